/*
 * Sets or clears a number format on each table cell passed to Apply, using the command's own
 * clone.
 */
#include "commands/tables/CTableFormatAdjustCmd.h"

#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(CTableFormatAdjustCmd, TableCellAttributeCmd)

CTableFormatAdjustCmd::CTableFormatAdjustCmd(const Table::CRange& range, const Table::CTableFormat* format)
    : TableCellAttributeCmd(range), m_format(format ? format->Clone() : nullptr)
{
}

CString CTableFormatAdjustCmd::GetDescription(int) const
{
    return LoadResString(1724);
}

void CTableFormatAdjustCmd::Apply(Table::CCell& cell)
{
    cell.SetFormat(m_format.get());
    // Comes after SetFormat so that the cell is composed with the new format.
    cell.ReCompose();
}
