/*
 * Sets one size over the whole span; the base class's Undo writes back the separate sizes that
 * SaveSizes kept.
 */
#include "commands/tables/TableResizeRangeCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableResizeRangeCmd, TableResizeBaseCmd)

TableResizeRangeCmd::TableResizeRangeCmd(bool columns, int size, const Table::CRange& range)
    : TableResizeBaseCmd(columns, range), m_nSize(size)
{
}

CString TableResizeRangeCmd::GetDescription(int) const
{
    return LoadResString(m_bColumns ? 1712 : 1713);
}

void TableResizeRangeCmd::Redo()
{
    Before();
    if (GetTable()) {
        // Has to come before the loop, or the saved sizes would be the new ones.
        SaveSizes();
        int first = 0, end = 0;
        GetSpan(first, end);
        for (int i = first; i < end; ++i)
            SetSize(i, m_nSize);
    }
    After();
}
