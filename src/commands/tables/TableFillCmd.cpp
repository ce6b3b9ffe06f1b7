/*
 * Passes the range to the table's Fill; one flag chooses both the direction and the description
 * string.
 */
#include "commands/tables/TableFillCmd.h"

#include "model/tables/CTableProxy.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(TableFillCmd, TableSnapshotCmd)

CString TableFillCmd::GetDescription(int) const
{
    return LoadResString(m_bDown ? 1592 : 1593);
}

void TableFillCmd::Change(CTableProxy& table, const Table::CRange& range)
{
    table.Fill(range, m_bDown);
}
