#pragma once

#include "platform/mfc/CObject.h"
#include "platform/table/CRange.h"

// The object of hint 38: the table edit tool selects the range, keeping
// its current cell and clipping it into the range.
class TableRangeHint : public CObject
{
public:
    static constexpr LONG kHint = 38;

    explicit TableRangeHint(const Table::CRange& range) : m_range(range) {}
    const Table::CRange& GetRange() const { return m_range; }

private:
    Table::CRange m_range;
};
