/*
 * Wraps the stored angle in a V2DLtRotate (9000 is a quarter turn), sets it as each cell's
 * rotation and recomposes the cell.
 */
#include "commands/tables/TableCellOrientationCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "platform/geom/V2DLtRotate.h"

IMPLEMENT_DYNAMIC(TableCellOrientationCmd, TableCellAttributeCmd)

CString TableCellOrientationCmd::GetDescription(int) const
{
    return LoadResString(1679);
}

void TableCellOrientationCmd::Apply(Table::CCell& cell)
{
    cell.SetRotation(V2DLtRotate(m_value));
    cell.ReCompose();
}
