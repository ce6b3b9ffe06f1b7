/*
 * Hands the stored value to each cell as its designation, then recomposes that cell so its layout
 * is built again.
 */
#include "commands/tables/TableCellDesignationCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"


IMPLEMENT_DYNAMIC(TableCellDesignationCmd, TableCellAttributeCmd)

CString TableCellDesignationCmd::GetDescription(int) const
{
    return LoadResString(1573);
}

void TableCellDesignationCmd::Apply(Table::CCell& cell)
{
    cell.SetDesignation(m_value);
    cell.ReCompose();
}
