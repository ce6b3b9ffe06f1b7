/*
 * Shows the site's script navigation bars as rows, collects tree and style choices made in their
 * cells, and turns them into document commands. GatherBars makes one record per bar in m_AllRows,
 * which owns them; the rows on display point at the records that pass the page filter, so a new
 * filter refills the list without visiting the document again. A combo choice changes the record
 * and marks it, and AfterApplyChanges writes the marked ones. On a reload the ticks must be kept
 * before gathering and restored once the new rows are shown.
 */
#include "web/sitemanager/ui/WebSiteManagerNavBarListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QComboBox>
#include <QContextMenuEvent>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/site/SiteNavigation.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleNaming.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/assets/NavTreeNaming.h"
#include "web/navbars/commands/ScriptNavBarCmd.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

// The kinds in the order the tree combo offers them.
constexpr int kKindOrder[] = {0, 1, 2, 4, 5, 3, 6, 7, 8, 11, 12, 9};

// The text also serves as a key: AddBarRow finds the combo entry by it, and CanApplyComboChange
// knows a custom tree by its prefix. A null tree gives the prefix and colon alone.
CString CustomTreeText(const NavTree* tree)
{
    return CString(LoadResString(WebSiteManagerNavBarListCtrl::IDS_CUSTOM).ToQString() + u':' +
                   (tree ? tree->GetName().ToQString() : QString()));
}

int ThreeWay(const CString& a, const CString& b)
{
    const int c = a.Compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

WebSiteManagerNavBarListCtrl::NavBarData::NavBarData(ScriptNavBarObject* bar)
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), object(bar)
{
}

WebSiteManagerNavBarListCtrl::NavBarData::~NavBarData() = default;

// A reload builds new records, so two records match by bar pointer and page label; a bar whose
// page label has changed no longer matches its old record.
bool WebSiteManagerNavBarListCtrl::NavBarData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const NavBarData*>(&other);
    return data && data->object == object && data->pageLabel == pageLabel;
}

std::optional<std::size_t> WebSiteManagerNavBarListCtrl::NavBarData::SameKey() const
{
    // Hashes the two fields RefersToSame compares, so matching records get equal keys; a field
    // added to one belongs in the other too.
    return qHashMulti(0, static_cast<const void*>(object), pageLabel.ToQString());
}

WebSiteManagerNavBarListCtrl::WebSiteManagerNavBarListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

WebSiteManagerNavBarListCtrl::~WebSiteManagerNavBarListCtrl()
{
    FreeRowData();
}

std::array<int, WebSiteManagerNavBarListCtrl::ColumnCount>& WebSiteManagerNavBarListCtrl::ColumnWidths()
{
    static std::array<int, ColumnCount> widths = {150, 130, 140, 140};
    return widths;
}

void WebSiteManagerNavBarListCtrl::RememberWidths()
{
    auto& widths = ColumnWidths();
    for (int column = 0; column < ColumnCount && column < GetColumnCount(); ++column)
        widths[size_t(column)] = columnWidth(column);
}

void WebSiteManagerNavBarListCtrl::CreateColumns()
{
    const auto& widths = ColumnWidths();
    InsertColumn(PageColumn, ColumnKind::CheckBox, 0, CString(u"Page"), 0, widths[0], CString(u"Web site page"), true,
                 true, false);
    InsertColumn(NavBarColumn, ColumnKind::DialogButton, 0, CString(u"Navigation Bar"), 0, widths[1],
                 CString(u"The Navigation Bar"), true, true, false);
    // The tree is chosen in its cell; the footer has no choice for it.
    InsertColumn(TreeColumn, ColumnKind::ComboBox, 0, CString(u"Navigation Tree"), 0, widths[2],
                 CString(u"The links that are included in the navigation bar"), false, true, false);
    InsertColumn(StyleColumn, ColumnKind::ComboBox, 1, CString(u"Style"), 0, widths[3],
                 CString(u"The style applied to the navigation bar"), false, true, false);
    // Combo 0 serves the tree cells and combo 1 the style cells. Combo 0 has to exist before
    // FillTreeCombo, which otherwise returns without filling anything.
    CreateCombo(0, false);
    FillTreeCombo();
    // The entry is replaced by PrepareCombo when a style cell is opened, since the styles on offer
    // depend on the bar.
    CreateCombo(1, false)->addItem(QStringLiteral("Placeholder"));
}

void WebSiteManagerNavBarListCtrl::FillTreeCombo()
{
    WTLCCombo* combo = GetCombo(0);
    if (!combo)
        return;
    combo->clear();
    // A kind's item data is the kind, a custom tree's is its index in m_TreeChoices, so the values
    // overlap: position 0 holds kind 0, and position 12, the first after the twelve kinds, holds
    // tree index 0. Kind 10 is left out because the tree entries stand for it.
    for (int kind : kKindOrder)
        combo->addItem(GetNavigationKindName(kind).ToQString(), kind);
    ListNavTreeAssets(GetDocument(), m_TreeChoices);
    for (int i = 0; i < int(m_TreeChoices.size()); ++i)
        combo->addItem(CustomTreeText(m_TreeChoices[size_t(i)]->GetNavTree()).ToQString(), i);
}

WebSiteManagerNavBarListCtrl::NavBarData* WebSiteManagerNavBarListCtrl::GetNavBarData(int row) const
{
    return GetRowDataAs<NavBarData>(row);
}

// Searches the rows on display, so a bar the page filter hides gives NoRow even though its record
// exists.
int WebSiteManagerNavBarListCtrl::FindRow(const ScriptNavBarObject* bar) const
{
    for (int row = 0; row < GetRowCount(false); ++row)
        if (NavBarData* data = GetNavBarData(row); data && data->object == bar)
            return row;
    return NoRow;
}

void WebSiteManagerNavBarListCtrl::ReadBar(NavBarData& data) const
{
    ScriptNavBarObject* bar = data.object;
    data.kind = bar->GetFactoryType();
    data.tree = data.kind == kCustomKind ? bar->GetNavTreeDocAsset() : nullptr;
    if (data.kind == kCustomKind)
        data.treeText = bar->GetNavTree() ? CustomTreeText(bar->GetNavTree()) : CString();
    else
        data.treeText = GetNavigationKindName(data.kind);
    data.style = bar->GetNavBarStyleDocAsset();
    data.styleName = bar->GetNavBarStyle() ? bar->GetNavBarStyle()->GetName() : CString();
}

// Appends without clearing, so m_AllRows must be empty on entry or bars would be listed twice.
void WebSiteManagerNavBarListCtrl::GatherBars()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    DrawObjectListVisitor bars(RUNTIME_CLASS(ScriptNavBarObject));
    bars.VisitDocument(document);
    for (int i = 0; i < int(bars.Objects.GetSize()); ++i) {
        auto* bar = dynamic_cast<ScriptNavBarObject*>(bars.Objects.GetAt(i));
        if (!bar)
            continue;
        auto data = std::make_unique<NavBarData>(bar);
        // PlaceSpread needs somewhere to put the image, but it is dropped here: AddBarRow gets the
        // image from pageKey.
        int image = 0;
        data->spread = dynamic_cast<Spread*>(bar->GetSpread());
        PlaceSpread(data->spread, data->pageLabel, image, data->pageKey);
        ReadBar(*data);
        m_AllRows.push_back(std::move(data));
    }
}

void WebSiteManagerNavBarListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // On a later visit the list is already set up, so just the ticked rows are put aside before
    // the bars are gathered afresh.
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    GatherBars();
    // AddBarRow looks up each tree text in this combo, so it is filled before the rows are shown.
    FillTreeCombo();
    ShowNavBarRows(m_Filter.page);
    if (firstActivation) {
        BuildFooter();
        UpdateTickCount(true);
    } else {
        RestoreTicks();
    }
    ShowFooter(false);
    GetHeader()->SetShowCheckBoxes(false);
    UpdateCheckHeaders();
    // Rows were added in the order the document visit found the bars, so the header's current
    // order is applied last.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerNavBarListCtrl::KeepTickedRows()
{
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerNavBarListCtrl::RestoreTicks()
{
    SiteListRecords::RestoreTicks(
        *this, m_KeptRows, SiteListRecords::ShownOf<NavBarData>(*this, [this](int row) { return GetNavBarData(row); }));
}

void WebSiteManagerNavBarListCtrl::FreeRowData()
{
    SiteListRecords::Free(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerNavBarListCtrl::SetIncludeMaster(bool include)
{
    m_Filter.includeMaster = include;
    ShowNavBarRows(m_Filter.page);
}

void WebSiteManagerNavBarListCtrl::ShowNavBarRows(Spread* filter)
{
    // Clears the display, not m_AllRows: choices waiting in records that drop out of view are
    // kept.
    ClearShownRows();
    m_Filter.Narrow(filter, GetDocument());
    for (const auto& data : m_AllRows)
        if (m_Filter.Shows(data->spread))
            AddBarRow(*data);
    FinishRefill();
}

void WebSiteManagerNavBarListCtrl::AddBarRow(NavBarData& data)
{
    // The row refers to the record by address. The record stays put when m_AllRows grows because
    // the vector holds unique pointers, but it must outlive the row.
    const int row = InsertRow(GetItemCount(), &data, data.pageLabel, GetSpreadImage(data.pageKey));
    SetItemText(row, NavBarColumn, data.object->GetDescription());
    SetItemText(row, TreeColumn, data.treeText);
    if (WTLCCombo* combo = GetCombo(0))
        data.GetCells()[TreeColumn].comboSelection = combo->findText(data.treeText.ToQString(), Qt::MatchExactly);
    SetItemText(row, StyleColumn, data.styleName);
}

void WebSiteManagerNavBarListCtrl::PrepareCombo(int row, int column)
{
    NavBarData* data = GetNavBarData(row);
    WTLCCombo* combo = GetCombo(1);
    if (column != StyleColumn || !data || !combo)
        return;
    combo->clear();
    m_StyleChoices.clear();
    NavBarStyleAssets styles;
    const NavBarStyle* own = data->object->GetNavBarStyle();
    // The choice is limited to styles of the bar's own style type; a bar with no style falls back
    // to its script name as the type.
    CollectStylesOfType(GetDocument(), own ? own->GetType() : data->object->GetScriptName(), styles, nullptr);
    data->GetCells()[StyleColumn].comboSelection = -1;
    for (const Kernel::CPtr<NavBarStyleDocAsset>& style : styles) {
        // Skipped assets enter neither the combo nor m_StyleChoices, which keeps their indexes
        // equal: if the second of three assets has no style, the third becomes entry 1 in both.
        if (!style->GetStyle())
            continue;
        if (style.get() == data->style.get())
            data->GetCells()[StyleColumn].comboSelection = int(m_StyleChoices.size());
        m_StyleChoices.push_back(style);
        combo->addItem(style->GetStyle()->GetName().ToQString());
    }
    combo->setCurrentIndex(combo->findText(data->styleName.ToQString(), Qt::MatchExactly));
}

// Updates the record and leaves the bar alone. The result is true on every path; a selection out
// of range simply changes nothing.
bool WebSiteManagerNavBarListCtrl::CanApplyComboChange(int row, int column, CellState* cells, bool, QComboBox*)
{
    NavBarData* data = GetNavBarData(row);
    if (!data || !cells)
        return true;
    const int selection = cells[column].comboSelection;
    if (column == TreeColumn) {
        WTLCCombo* combo = GetCombo(0);
        if (!combo || selection < 0 || selection >= combo->count())
            return true;
        data->treeText = CString(combo->itemText(selection));
        const int item = combo->itemData(selection).toInt();
        // Item data alone cannot tell a kind from a tree index, so the text prefix decides.
        // Position 5 has data 3 and gives kind 3 with no tree; position 12 has data 0, like
        // position 0, but its prefix makes it kind 10 with m_TreeChoices[0].
        if (data->treeText.ToQString().startsWith(LoadResString(IDS_CUSTOM).ToQString()) &&
            item < int(m_TreeChoices.size())) {
            data->kind = kCustomKind;
            data->tree = m_TreeChoices[size_t(item)];
        } else {
            data->kind = item;
            data->tree = nullptr;
        }
    } else if (column == StyleColumn) {
        if (selection < 0 || selection >= int(m_StyleChoices.size()))
            return true;
        data->style = m_StyleChoices[size_t(selection)];
        data->styleName = data->style->GetStyle() ? data->style->GetStyle()->GetName() : CString();
    }
    // Early returns for unusable selections skip this mark, so they lead to no command.
    data->changed = true;
    return true;
}

void WebSiteManagerNavBarListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // Just names the step; the commands are issued in AfterApplyChanges.
    transaction.SetDescription(CString(u"Set Site Manager- Navigation Bar"), true);
}

void WebSiteManagerNavBarListCtrl::AfterApplyChanges(CmdTransaction& transaction)
{
    WebSiteManagerListCtrl::AfterApplyChanges(transaction);
    // Goes through m_AllRows, not the displayed rows, so a change made before the filter moved to
    // another page is written too.
    for (const auto& data : m_AllRows) {
        if (!data->changed)
            continue;
        Selection selection(GetDocument(), data->object);
        Kernel::CPtr<ScriptNavBarCmd> command(new ScriptNavBarCmd);
        command->SetNavTree(data->kind, data->tree.get());
        command->SetStyle(data->style.get());
        transaction.DoSelectionCmd(command, &selection);
        data->changed = false;
    }
}

void WebSiteManagerNavBarListCtrl::OnRowActivated(int row)
{
    NavBarData* data = GetNavBarData(row);
    IWebEditHost* host = IWebEditHost::Get();
    std::unique_ptr<StoryNavigator> navigator = host && GetDocument() ? host->MakeNavigator(GetDocument()) : nullptr;
    if (data && navigator)
        navigator->ShowObject(data->object);
}

void WebSiteManagerNavBarListCtrl::ModifyRow(int row)
{
    NavBarData* data = GetNavBarData(row);
    IWebEditHost* host = IWebEditHost::Get();
    if (data && host && host->HasEditor(IWebEditHost::Editor::ObjectInPlace)) {
        std::unique_ptr<StoryNavigator> navigator = host->MakeNavigator(GetDocument());
        IWebEditHost::Request request;
        request.editor = IWebEditHost::Editor::ObjectInPlace;
        request.object = data->object;
        if (host->OpenEditor(navigator.get(), request)) {
            // The editor works on the bar itself, so the record is read again, and the tree
            // entries are rebuilt before the rows look them up.
            ReadBar(*data);
            FillTreeCombo();
            ShowNavBarRows(m_Filter.page);
        }
    }
    RefreshFooter();
    CommitEditors();
}

bool WebSiteManagerNavBarListCtrl::OnDialogButton0(int column, QWidget*)
{
    if (column == InPlaceButtonId)
        ModifyRow(GetEditRow());
    return true;
}

void WebSiteManagerNavBarListCtrl::SortByColumn(int column, bool ascending)
{
    if (column < 0 || column >= ColumnCount)
        column = PageColumn;
    SortItems([column, ascending](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Decided before the swap, so a blank row's place does not depend on the direction. It
        // also keeps blank rows away from the NavBarData casts below.
        if (CompareBlankRows(a, b, result))
            return result;
        if (!ascending)
            std::swap(a, b);
        const auto* na = static_cast<const NavBarData*>(a);
        const auto* nb = static_cast<const NavBarData*>(b);
        switch (column) {
        case NavBarColumn:
            return ThreeWay(na->object->GetDescription(), nb->object->GetDescription());
        case TreeColumn:
            return ThreeWay(na->treeText, nb->treeText);
        case StyleColumn:
            return ThreeWay(na->styleName, nb->styleName);
        default:
            // Pages compare by numeric key rather than label, as text would put 10 before 2.
            return na->pageKey < nb->pageKey ? -1 : (na->pageKey > nb->pageKey ? 1 : 0);
        }
    });
}

void WebSiteManagerNavBarListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    // Select and Deselect are never enabled together; the row's tick decides which one is.
    const int command = TrackRowMenu(event, [this](int row) {
        return std::vector<RowMenuItem>{
            {CmdSelectRow, "&Select Row", !IsRowTicked(row)},
            {CmdDeselectRow, "D&eselect Row", IsRowTicked(row)},
            {0, nullptr, false},
            {CmdDisplay, "&Display", true},
            {CmdModify, "&Modify", true}
        };
    }, row);
    switch (command) {
    case CmdSelectRow:
        TickContextRow();
        break;
    case CmdDeselectRow:
        UntickContextRow();
        break;
    case CmdDisplay:
        OnRowActivated(row);
        break;
    case CmdModify:
        ModifyRow(row);
        break;
    default:
        break;
    }
}
