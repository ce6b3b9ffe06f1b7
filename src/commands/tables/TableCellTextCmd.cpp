/*
 * Sets the stored text in each cell, has the table refresh its changed cells, then recomposes the
 * cell.
 */
#include "commands/tables/TableCellTextCmd.h"

#include "model/tables/CTableProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"

IMPLEMENT_DYNAMIC(TableCellTextCmd, TableCellAttributeCmd)

TableCellTextCmd::TableCellTextCmd(const Table::CRange& range, const CString& text)
    : TableCellAttributeCmd(range), m_strText(text)
{
    // Undo must bring back the old input, so the states are saved with PasteAll, not PasteFormat.
    SetSavesInput(true);
}

CString TableCellTextCmd::GetDescription(int) const
{
    return LoadResString(1725);
}

void TableCellTextCmd::Apply(Table::CCell& cell)
{
    cell.SetText(m_strText);
    if (CTableProxy* table = GetTable())
        table->RefreshChangedCells();
    cell.ReCompose();
}
