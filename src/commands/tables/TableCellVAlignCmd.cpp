/*
 * Stores the given vertical alignment value in each cell; unlike the text and orientation
 * commands, it does not call ReCompose.
 */
#include "commands/tables/TableCellVAlignCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"


IMPLEMENT_DYNAMIC(TableCellVAlignCmd, TableCellAttributeCmd)

CString TableCellVAlignCmd::GetDescription(int) const
{
    return LoadResString(1738);
}

void TableCellVAlignCmd::Apply(Table::CCell& cell)
{
    cell.SetVAlignType(m_value);
}
