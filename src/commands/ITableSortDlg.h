#pragma once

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

    // True for OK.
    virtual bool Run(const Table::CTable& table, const Table::CRange& selection) = 0;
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
