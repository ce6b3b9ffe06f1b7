#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "platform/table/CRange.h"

namespace Table {
class CTable;
}

// The two-page sort sheet ("TableSortSheet"): the keys, their directions,
// header, case, numbers and the order of the first key.
class ITableSortDlg
{
public:
    virtual ~ITableSortDlg() = default;

    // True for OK. The lines of the range are offered as keys, the
    // current cell's column first.
    virtual bool Run(const Table::CTable& table, const Table::CRange& range, const CPoint& current) = 0;
    // Sort by columns: rows move and the keys are columns.
    virtual bool IsByColumns() const = 0;
    // The first key is a column (row) index; the others are 0 for none, k
    // for column (row) k - 1.
    virtual int GetKey(int key) const = 0;
    virtual bool IsAscending(int key) const = 0;
    virtual bool HasHeader() const = 0;
    virtual bool IsCaseSensitive() const = 0;
    virtual bool IsNumbersAsText() const = 0;
    // The text of the first key's order: "Normal" or the names separated
    // by commas.
    virtual CString GetOrder() const = 0;
};
