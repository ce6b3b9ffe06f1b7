#pragma once

#include "platform/mfc/CString.h"
#include "platform/table/CRange.h"

class COleDataObject;

namespace Table {

class CTable;
class CUndoCells;

// One way of reading a block of cells from clipboard or dropped data:
// tab-separated text, comma-separated text or the program's own form.
class CImportFormat
{
public:
    // Every format keeps at most this many cells.
    static constexpr int kMaxCells = 65536;

    virtual ~CImportFormat() = default;
    // Reads the data; false, with nothing kept, when it holds none of this
    // format.
    virtual bool SetData(const COleDataObject& data) = 0;
    virtual int GetDataWidth() const = 0;
    virtual int GetDataHeight() const = 0;
    // Writes the block into the table from the range's first cell, what
    // falls outside the table dropped; the cells written first go into the
    // undo copy when one is given. Answers the block written.
    virtual CRange Import(CTable& table, CUndoCells* undo, const CRange& at) const = 0;
    virtual CString GetDescription() const = 0;
    virtual CImportFormat* Clone() const = 0;
    // Whether the cells take the formatting the data brings, not only its
    // text.
    virtual bool KeepsFormatting() const { return false; }

protected:
    // The block of the size at the range's first cell, cut to the table,
    // its cells first stored in the undo copy when one is given.
    static CRange PrepareImport(CTable& table, CUndoCells* undo, const CRange& at, int width, int height);
};

} // namespace Table
