/*
 * Lists the site's pages with their navigation flag, alignment, master page and size, and turns
 * edited rows into commands. CreateColumns has to fill the combos before rows are added, because
 * LoadPageRowValues takes its texts from them. Edits stay in the cells and records until
 * ApplyChanges compares them with the document and sends only what differs. GetChosenMasterIndex
 * exposes a master page choice before it is applied.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"

#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "commands/web/WebTreeCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

// Looks only at the first layer and its first master. A null spread, a spread without layers and a
// layer without masters all give null, which callers take as "no master page".
Spread* WebPageManagerGeneralListCtrl::FirstLayerMaster(Spread* spread)
{
    Layer* layer = spread ? spread->GetNextLayer(nullptr) : nullptr;
    return layer && layer->GetMasterSpreadCount() > 0 ? layer->GetMasterSpread(0) : nullptr;
}

WebPageManagerGeneralListCtrl::WebPageManagerGeneralListCtrl(QWidget* parent) : WebBaseManagerGeneralListCtrl(parent) {}

std::array<int, WebPageManagerGeneralListCtrl::ColumnCount>& WebPageManagerGeneralListCtrl::ColumnWidths()
{
    // Initial widths in Column order, 600 in total.
    static std::array<int, ColumnCount> widths = {110, 135, 110, 85, 80, 80};
    return widths;
}

void WebPageManagerGeneralListCtrl::CreateColumns()
{
    // The number after the kind counts columns of that kind; it is the slot passed to CreateCombo
    // and GetCombo, so alignment is combo 0 and master page combo 1.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::CheckBox, 1, u"Navigation", u"Includes page in navigation"},
        {ColumnKind::ComboBox, 0, u"Page Alignment", u"Sets alignment of web page"},
        {ColumnKind::ComboBox, 1, u"Master Page", u"Sets Master web page"},
        {ColumnKind::Edit, 0, u"Width (pix)", u"Sets page width in pixels"},
        {ColumnKind::Edit, 1, u"Height (pix)", u"Sets page height in pixels"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
    WTLCCombo* alignment = CreateCombo(0, false);
    // The order matters: the index of an item is used directly as the page's centre value, both
    // when loading and when applying.
    for (const char16_t* text : {u"Use Site setting", u"Left", u"Centered"})
        alignment->addItem(CString(text).ToQString());
    WTLCCombo* masters = CreateCombo(1, false);
    // Each item carries its master spread's address as a number, with 0 for "(none)", so
    // ApplyChanges can get the spread back from the selection.
    masters->addItem(CString(u"(none)").ToQString(), QVariant::fromValue(quintptr(0)));
    if (DornelDoc* document = GetDocument())
    {
        std::vector<CString> names;
        document->GetPageNames(names, true);
        // Master i lands at index i + 1, after "(none)". A master without a name still gets an
        // item, with blank text, because leaving it out would shift the later ones.
        for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
            masters->addItem(i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)].ToQString() : QString(),
                             QVariant::fromValue(reinterpret_cast<quintptr>(document->GetMasterSpread(i))));
    }
}

void WebPageManagerGeneralListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                               WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    AddRecord(row, name, image, level, SpreadKey(spread));
    LoadPageRowValues(row, node);
}

void WebPageManagerGeneralListCtrl::LoadPageRowValues(int row, WebSiteDocPage* node)
{
    DornelDoc* document = GetDocument();
    GeneralData* data = GetGeneralData(row);
    CellState* cells = GetRowCells(row);
    if (!document || !data || !cells)
        return;
    // The first site node counts as the home page: it shows as included in navigation whatever its
    // flag says, and the box is disabled.
    const bool home = node == document->GetFirstSiteNode();
    SetItemText(row, NavigationColumn, CString(u"Include in Navigation"));
    cells[NavigationColumn].value = home || node->IsInNavigation() ? 1 : 0;
    if (home)
        cells[NavigationColumn].enabled = 0;

    const int centre = node->GetPageProperties() ? node->GetPageProperties()->GetCentre() : 0;
    // A centre value other than left or centred selects index 0, "Use Site setting".
    const int alignment = centre == WebPageProperties::CentreLeft || centre == WebPageProperties::CentreCentre ? centre : 0;
    cells[AlignmentColumn].comboSelection = alignment;
    SetItemText(row, AlignmentColumn, CString(GetCombo(0)->itemText(alignment)));

    Spread* spread = document->FindSpreadForSitePage(node);
    if (Spread* master = FirstLayerMaster(spread))
    {
        // The added 1 steps over "(none)": the document's master 0 is item 1.
        cells[MasterColumn].comboSelection = document->GetMasterIndex(master) + 1;
        SetItemText(row, MasterColumn, CString(GetCombo(1)->itemText(cells[MasterColumn].comboSelection)));
    }
    else
    {
        cells[MasterColumn].comboSelection = 0;
        SetItemText(row, MasterColumn, CString(u"(none)"));
    }
    LoadSize(row, *data, spread);
}

// Takes a row, not a page key. The answer is 0 for "(none)", i + 1 for master i, and -1 for a row
// that holds no page.
int WebPageManagerGeneralListCtrl::GetChosenMasterIndex(int row) const
{
    CellState* cells = GetRowCells(row);
    return IsRealRow(row) && cells ? cells[MasterColumn].comboSelection : -1;
}

bool WebPageManagerGeneralListCtrl::CanApplyComboChange(int row, int column, CellState*, bool fromFooter, QComboBox*)
{
    if (column == MasterColumn && !fromFooter)
    {
        RedrawRow(row);
        UpdateFooter(MasterColumn);
    }
    return true;
}

// The footer's edit 0, the width, is enabled while at least one row has no master page: choices 2,
// 0, 1 enable it, and 2, 1, 1 disable it.
void WebPageManagerGeneralListCtrl::UpdateFooter(int column)
{
    if (column != MasterColumn)
        return;
    bool anyWithoutMaster = false;
    for (int row = 0; row < GetRowCount(false); ++row)
        if (CellState* cells = GetRowCells(row); cells && cells[MasterColumn].comboSelection == 0)
            anyWithoutMaster = true;
    GetFooter()->EnableFooterControl(ColumnKind::Edit, 0, anyWithoutMaster);
}

int WebPageManagerGeneralListCtrl::CompareColumn(int column, const GeneralData& a, const GeneralData& b) const
{
    const CellState& x = a.GetInfo()->cells[static_cast<size_t>(column)];
    const CellState& y = b.GetInfo()->cells[static_cast<size_t>(column)];
    switch (column)
    {
    case NavigationColumn:
        // Reversed so that checked pages come first in ascending order: 1 against 0 gives -1.
        return y.value - x.value;
    case AlignmentColumn:
    case MasterColumn:
        // Master pages therefore sort in the document's order with "(none)" first, not by name.
        return x.comboSelection - y.comboSelection;
    default:
        return WebBaseManagerGeneralListCtrl::CompareColumn(column, a, b);
    }
}

void WebPageManagerGeneralListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Page General"), true);
}

void WebPageManagerGeneralListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Takes in the text of an open editor before the modified flags are read.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    for (const auto& record : GetRecords())
    {
        std::vector<CellState>& cells = record->GetInfo()->cells;
        if (!AnyModified(cells, NavigationColumn, HeightCol))
            continue;
        Spread* spread = FindSpreadByKey(record->GetInfo()->key);
        // The key leads to the spread and the spread to its site node; a row that lacks either is
        // passed over.
        WebSiteDocPage* node = spread ? document->FindSitePage(spread) : nullptr;
        if (!node)
            continue;
        const bool home = node == document->GetFirstSiteNode();

        Kernel::CPtr<WebTreeCmd> tree(new WebTreeCmd(*document, *node));
        const CellState& navigation = cells[NavigationColumn];
        // Being modified is not enough: a box switched off and on again equals the node's flag and
        // sends nothing. The home page's flag is never changed.
        if (navigation.modified && (navigation.value != 0) != node->IsInNavigation() && !home)
            tree->SetInNavigation(navigation.value != 0);
        Kernel::CPtr<WebPagePropertiesCmd> properties(
            new WebPagePropertiesCmd(*document, document->GetSpreadIndex(spread, false)));
        const CellState& alignment = cells[AlignmentColumn];
        if (alignment.modified && node->GetPageProperties() &&
            alignment.comboSelection != node->GetPageProperties()->GetCentre())
            properties->SetCentring(alignment.comboSelection);
        // Both commands are built for each changed row but run only if something was set in them,
        // which keeps empty commands out of the undo step.
        if (tree->HasChanges())
            transaction.DoDocumentCmd(tree);
        if (properties->GetChangeMask() != 0)
            transaction.DoDocumentCmd(properties);

        const CellState& master = cells[MasterColumn];
        if (master.modified)
        {
            // A negative selection is read as item 0, whose data is 0 and so gives a null spread,
            // meaning no master page.
            auto* chosen =
                reinterpret_cast<Spread*>(GetCombo(1)->itemData(std::max(0, master.comboSelection)).value<quintptr>());
            // Compares with the first master of the first layer, the same place the command writes
            // to, so choosing the present master again does nothing.
            if (chosen != FirstLayerMaster(spread))
                transaction.DoDocumentCmd(new ChangeMasterPageCmd(document, spread->GetNextLayer(nullptr), 0, chosen));
        }
        // Editing one size sends both, so both have to be positive; the record's pixels are
        // converted to document units here.
        if ((cells[WidthCol].modified || cells[HeightCol].modified) && record->width > 0 && record->height > 0)
            transaction.DoDocumentCmd(
                new ChangePageSizeCmd(document, spread, record->width * kUnitsPerPixel, record->height * kUnitsPerPixel));
        // Once cleared, a second apply passes over this row until it is edited again.
        for (CellState& cell : cells)
            cell.modified = 0;
    }
}
