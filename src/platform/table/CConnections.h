#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

namespace Table {

class CCell;
class CTable;

// One row or column a delete took out of a table: its own cell objects,
// with their stories, and its size.
class CLineConnection
{
public:
    CLineConnection(const CTable& table, bool column, int index);
    virtual ~CLineConnection() = default;
    bool IsColumn() const { return m_bColumn; }
    int GetIndex() const { return m_nIndex; }
    int GetSize() const { return m_nSize; }
    const std::vector<Kernel::CPtr<CCell>>& GetCells() const { return m_cells; }

private:
    bool m_bColumn;
    int m_nIndex;
    int m_nSize;
    std::vector<Kernel::CPtr<CCell>> m_cells;
};

class CColConnection : public CLineConnection
{
public:
    CColConnection(const CTable& table, int column) : CLineConnection(table, true, column) {}
};

class CRowConnection : public CLineConnection
{
public:
    CRowConnection(const CTable& table, int row) : CLineConnection(table, false, row) {}
};

// Rows or columns deleted from a table, kept so that undo can put the
// very same cells back, with the merges and formulas the delete changed.
class CConnections
{
public:
    // Deletes `count` columns (rows) from `position`, keeping them; false,
    // nothing changed, when the table refuses the delete.
    bool Disconnect(CTable& table, bool columns, int count, int position);
    // Puts them back; false when the table no longer fits them (its other
    // size changed).
    bool Reconnect(CTable& table);
    bool IsEmpty() const { return m_lines.empty(); }
    void Clear();

private:
    std::vector<std::unique_ptr<CLineConnection>> m_lines;
    int m_nAcross = 0;
    // Every place's merges and every formula before the delete.
    std::vector<unsigned char> m_breaks;
    std::vector<CString> m_formulas;
};

} // namespace Table
