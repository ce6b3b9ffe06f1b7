/*
 * Clears the range by mask: 255 for text and formatting, the Text flag alone otherwise; the same
 * switch picks the description.
 */
#include "commands/tables/TableClearCmd.h"

#include "model/tables/CTableProxy.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableClearCmd, TableSnapshotCmd)

CString TableClearCmd::GetDescription(int) const
{
    return LoadResString(m_bTextAndFormatting ? 1548 : 1549);
}

void TableClearCmd::Change(CTableProxy& table, const Table::CRange& range)
{
    table.Clear(range, m_bTextAndFormatting ? 255 : Table::PasteCell::Text);
}
