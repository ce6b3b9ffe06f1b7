/*
 * Shows each master page's width and height in pixels and writes changed sizes back as commands.
 * AddMasterPageRow stores the master's key in the record, and ApplyChanges uses that key to find
 * the master again instead of keeping a pointer to it.
 */
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerGeneralListCtrl.h"

#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "model/Spread.h"

WebMasterManagerGeneralListCtrl::WebMasterManagerGeneralListCtrl(QWidget* parent)
    : WebBaseManagerGeneralListCtrl(parent)
{
}

std::array<int, WebMasterManagerGeneralListCtrl::ColumnCount>& WebMasterManagerGeneralListCtrl::ColumnWidths()
{
    // One array for the whole run, shared by all lists of this class, so widths put into it are
    // used when the columns are next created.
    static std::array<int, ColumnCount> widths = {110, 80, 80};
    return widths;
}

void WebMasterManagerGeneralListCtrl::CreateColumns()
{
    // The number after the kind counts columns of that kind, so Width is edit 0 and Height edit 1.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::Edit, 0, u"Width (pix)", u"Sets page width in pixels"},
        {ColumnKind::Edit, 1, u"Height (pix)", u"Sets page height in pixels"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

void WebMasterManagerGeneralListCtrl::AddMasterPageRow(int row, const CString& name, int image, Spread* masterSpread)
{
    GeneralData* data = AddRecord(row, name, image, 0, SpreadKey(masterSpread));
    LoadSize(row, *data, masterSpread);
}

void WebMasterManagerGeneralListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Master Page General"), true);
}

void WebMasterManagerGeneralListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Closes any open editor first, so that its text counts among the changes below.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    for (const auto& record : GetRecords())
    {
        std::vector<CellState>& cells = record->GetInfo()->cells;
        if (AnyModified(cells, WidthCol, HeightCol))
        {
            Spread* master = FindSpreadByKey(record->GetInfo()->key);
            // One command carries both sizes, so both must be positive even if only one was
            // edited. The record holds pixels: 800 wide is sent as 800 * kUnitsPerPixel.
            if (master && record->width > 0 && record->height > 0)
                transaction.DoDocumentCmd(new ChangePageSizeCmd(document, master, record->width * kUnitsPerPixel,
                                                                record->height * kUnitsPerPixel));
        }
        // Cleared so that a second apply does not send the same sizes again.
        for (CellState& cell : cells)
            cell.modified = 0;
    }
}
