/*
 * Gives each line of the span the average size, saving the old sizes first; Before and After run
 * even when there is no table.
 */
#include "commands/tables/TableDistributeCellsCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableDistributeCellsCmd, TableResizeBaseCmd)

TableDistributeCellsCmd::TableDistributeCellsCmd(bool columns, const Table::CRange& range)
    : TableResizeBaseCmd(columns, range)
{
}

CString TableDistributeCellsCmd::GetDescription(int) const
{
    return LoadResString(m_bColumns ? 1574 : 1575);
}

void TableDistributeCellsCmd::Redo()
{
    Before();
    if (GetTable()) {
        SaveSizes();
        int first = 0, end = 0;
        GetSpan(first, end);
        // An empty span would divide by zero below.
        if (end > first) {
            long long total = 0;
            for (int i = first; i < end; ++i)
                total += GetSize(i);
            // Sizes 100, 101 and 103 add up to 304, so each becomes 101 and the span shrinks to
            // 303.
            const int each = int(total / (end - first));
            for (int i = first; i < end; ++i)
                SetSize(i, each);
        }
    }
    After();
}
