#pragma once

namespace Table {

class CCell;

// The object that shows a table. The table asks it to prepare each cell it
// makes (default text attributes, margins).
class CTableFrame
{
public:
    virtual ~CTableFrame() = default;
    // `inserted` is set for cells made by inserting rows or columns, clear
    // for the cells of a new table.
    virtual void InitCell(CCell& cell, bool inserted) {}
};

} // namespace Table
