/*
 * Hands the selected cells to the clipboard through an OLE data source. Do stores the selection
 * and runs Redo, which asks for the table and range anew, so a redo copies the cells as they stand
 * then.
 */
#include "commands/tables/TableCopyCmd.h"

#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/CCell.h"
#include "platform/table/CExporter.h"

IMPLEMENT_DYNAMIC(TableCopyCmd, TableSelectionCmd)

CString TableCopyCmd::GetDescription(int) const
{
    return LoadResString(1561);
}

void TableCopyCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void TableCopyCmd::Redo()
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    auto* source = new COleDataSource;
    Table::CExporter().CacheData(*source, *table, GetCellRange());
    // The clipboard owns it from now on.
    source->SetClipboard();
}
