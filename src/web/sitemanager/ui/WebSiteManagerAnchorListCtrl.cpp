/*
 * Collects the anchors of a document into records, shows those the page filter lets through, and
 * writes the changed ones back through commands. GatherAnchors fills m_AllRows from two walks,
 * text first and then objects, and ShowAnchorRows builds the visible rows, which point at those
 * records. Edits, renames and deletions alter only the record and set its changed flag.
 * ApplyChanges later turns each flagged record that has a holder into one command of the
 * transaction. Row numbers therefore hold only until the next refill, while records last until the
 * rows are gathered again or freed.
 */
#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/text/StoryAnchorCmd.h"
#include "dialogs/AnchorRemoveDlg.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorDlg.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorRenameDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

namespace {

// Stands in for an empty title, in the cell and in the settings alike.
const CString kNone(u"None");

// The text anchors of the walk with the text object each was met in.
class HeldAnchorVisitor : public GlyphAnchorVisitor
{
public:
    int VisitTextObject(TextObject* object) override
    {
        GlyphAnchorVisitor::VisitTextObject(object);
        // The base call may add several anchors or none, so this fills holders up to the same
        // length. With two anchors in a first object and one in a second, holders becomes first,
        // first, second, and holders[i] belongs to Anchors[i].
        while (holders.size() < Anchors.size())
            holders.push_back(object);
        return 0;
    }
    std::vector<DrawObject*> holders;
};

int ThreeWay(const CString& a, const CString& b)
{
    // Compare promises only a sign, so the result is brought to -1, 0 or 1, which SortByColumn can
    // negate for a descending sort.
    const int c = a.Compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

// The settings are created here and later only assigned through, never replaced, so the other
// methods dereference them without a null test.
WebSiteManagerAnchorListCtrl::AnchorData::AnchorData()
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), settings(std::make_unique<AnchorInfo>())
{
}

// Defined here because the header only forward declares AnchorInfo, and unique_ptr needs the
// complete type to delete it.
WebSiteManagerAnchorListCtrl::AnchorData::~AnchorData() = default;

bool WebSiteManagerAnchorListCtrl::AnchorData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const AnchorData*>(&other);
    return data && data->pageName == pageName && data->name == name;
}

std::optional<std::size_t> WebSiteManagerAnchorListCtrl::AnchorData::SameKey() const
{
    // Hashes the same two fields that RefersToSame compares, so rows that match always share a
    // key. A field added to one must be added to the other, or matching rows could get different
    // keys.
    return qHashMulti(0, pageName.ToQString(), name.ToQString());
}

WebSiteManagerAnchorListCtrl::WebSiteManagerAnchorListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

WebSiteManagerAnchorListCtrl::~WebSiteManagerAnchorListCtrl()
{
    // Called from this destructor because the base destructor could no longer reach this override,
    // and the row vectors are still alive here.
    FreeRowData();
}

std::array<int, WebSiteManagerAnchorListCtrl::ColumnCount>& WebSiteManagerAnchorListCtrl::ColumnWidths()
{
    // One array for all lists of the process: widths saved by one page are what the next list
    // starts its columns with.
    static std::array<int, ColumnCount> widths = {150, 130, 200, 150, 130, 130, 130};
    return widths;
}

void WebSiteManagerAnchorListCtrl::RememberWidths()
{
    auto& widths = ColumnWidths();
    widths[0] = GetSharedFirstColumnWidth();
    // Stops at the columns that really exist, so a list without columns does not overwrite the
    // remembered widths of columns 1 to 6.
    for (int column = 1; column < ColumnCount && column < GetColumnCount(); ++column)
        widths[size_t(column)] = columnWidth(column);
}

void WebSiteManagerAnchorListCtrl::CreateColumns()
{
    // The order must follow the Column enum, since cells, widths and sorting all go by index. The
    // number after the kind tells columns of one kind apart: the footer is asked for check boxes 1
    // to 3 by it, for Include In Navigation and the two separators.
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
        {ColumnKind::DialogButton, 0, u"Anchor", u"Sets anchor name"},
        {ColumnKind::Edit, 0, u"Placed On", u"Page item upon which the anchor has been placed", false},
        {ColumnKind::CheckBox, 1, u"Include In Navigation", u"Sets whether to include anchor in site navigation"},
        {ColumnKind::Edit, 1, u"Title", u"Sets the anchor title"},
        {ColumnKind::CheckBox, 2, u"Separator Before", u"Show a separator before the anchor in navigation bars"},
        {ColumnKind::CheckBox, 3, u"Separator After", u"Show a separator after the anchor in navigation bars"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

WebSiteManagerAnchorListCtrl::AnchorData* WebSiteManagerAnchorListCtrl::GetAnchorData(int row) const
{
    return GetRowDataAs<AnchorData>(row);
}


void WebSiteManagerAnchorListCtrl::Place(AnchorData& data) const
{
    int image = 0;
    // A record without a holder, or whose holder is on no Spread, gets a null spread. The key set
    // below is what later decides whether two anchors are on the same page.
    data.spread = data.holder ? dynamic_cast<Spread*>(data.holder->GetSpread()) : nullptr;
    PlaceSpread(data.spread, data.pageName, image, data.key);
}

void WebSiteManagerAnchorListCtrl::GatherAnchors()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    HeldAnchorVisitor text;
    text.VisitDocument(document);
    // The index also looks up the holder, so an entry without a glyph is skipped here and not
    // removed from the list, which would shift the pairs.
    for (size_t i = 0; i < text.Anchors.size(); ++i) {
        const GlyphAnchorVisitor::Anchor& found = text.Anchors[i];
        if (!found.Glyph)
            continue;
        auto data = std::make_unique<AnchorData>();
        data->textAnchor = found.Glyph;
        data->position = found.Position;
        // The frame whose column shows the anchor, else the first object
        // that shows its story.
        data->holder = navigator ? navigator->GetObjectAt(found.Position) : nullptr;
        if (!data->holder)
            data->holder = i < text.holders.size() ? text.holders[i] : nullptr;
        // The hidden test needs a range, so it spans the single glyph of the anchor: for glyph 4
        // it runs from 4 to 5. Without a navigator or a story the row counts as not hidden.
        if (navigator && found.Position.GetStory()) {
            const Story::CLogPos next(found.Position.GetStory(), found.Position.GetIPara(),
                                      found.Position.GetIGlyph() + 1);
            data->hidden = navigator->IsRangeHidden(found.Position.GetStory(), found.Position, next);
        }
        data->name = found.Glyph->GetAnchorName();
        // Only a WebGlyphAnchor carries navigation settings; other glyph anchors keep the defaults
        // made by the AnchorData constructor.
        if (const auto* web = dynamic_cast<const WebGlyphAnchor*>(found.Glyph))
            *data->settings = web->GetInfo();
        Place(*data);
        // The vector owns the records through pointers, so a record keeps its address when the
        // vector grows and the shown rows can point at it.
        m_AllRows.push_back(std::move(data));
    }
    ObjectAnchorVisitor objects;
    objects.VisitDocument(document);
    // For an object anchor the holder is the anchored object itself. textAnchor stays null, and
    // that is how DisplayAnchor and ApplyChanges tell the two kinds apart.
    for (DrawObject* object : objects.Anchors) {
        if (!object)
            continue;
        auto data = std::make_unique<AnchorData>();
        data->holder = object;
        data->name = object->GetAnchorName();
        if (const AnchorInfo* info = object->GetAnchorInfo())
            *data->settings = *info;
        Place(*data);
        m_AllRows.push_back(std::move(data));
    }
}

void WebSiteManagerAnchorListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // GatherAnchors only appends to m_AllRows, so on a later activation the old rows and their
    // ticks are dealt with first. The ticks come back after the new rows have been shown.
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    GatherAnchors();
    ShowAnchorRows(m_Filter.page);
    if (firstActivation) {
        BuildFooter();
        if (auto* edit = dynamic_cast<QLineEdit*>(GetFooter()->GetFooterControl(ColumnKind::Edit, 0)))
            edit->setText(QStringLiteral("Placed On"));
        // Footer check boxes 1, 2 and 3 take their labels from the headings of columns 3, 5 and 6,
        // so the wording is kept in one place.
        for (int slot = 1; slot <= 3; ++slot)
            if (auto* box = dynamic_cast<QAbstractButton*>(GetFooter()->GetFooterControl(ColumnKind::CheckBox, slot)))
                box->setText(GetHeader()->GetHeadingText(slot == 1 ? NavigationColumn : slot == 2 ? BeforeColumn
                                                                                                    : AfterColumn)
                                 .ToQString());
        LayoutFooter();
        UpdateTickCount(true);
    } else {
        RestoreTicks();
    }
    UpdateCheckHeaders();
    // Gathering leaves the rows in document order, text anchors before object anchors, so the sort
    // the user had chosen is applied again at the end.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerAnchorListCtrl::KeepTickedRows()
{
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerAnchorListCtrl::RestoreTicks()
{
    SiteListRecords::RestoreTicks(*this, m_KeptRows, SiteListRecords::AllOf(m_AllRows));
}

void WebSiteManagerAnchorListCtrl::FreeRowData()
{
    SiteListRecords::Free(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerAnchorListCtrl::SetIncludeMaster(bool include)
{
    // The flag is set before the refill because the filter decides there which rows to show.
    m_Filter.includeMaster = include;
    ShowAnchorRows(m_Filter.page);
}

void WebSiteManagerAnchorListCtrl::ShowAnchorRows(Spread* filter)
{
    ClearShownRows();
    m_Filter.Narrow(filter, GetDocument());
    // Deleted records stay in m_AllRows for ApplyChanges and are only left out of the view. The
    // refill gives rows new numbers, so a row index taken before this call must not be used after
    // it.
    for (const auto& data : m_AllRows)
        if (!data->deleted && m_Filter.Shows(data->spread))
            AddAnchorRow(*data);
    FinishRefill();
}

void WebSiteManagerAnchorListCtrl::AddAnchorRow(AnchorData& data)
{
    int image = 0;
    CString name;
    int key = 0;
    // Asked again for the image alone, which the record does not store; the name and key it
    // returns here are dropped in favour of those in the record.
    PlaceSpread(data.spread, name, image, key);
    const int row = InsertRow(GetItemCount(), &data, data.pageName, image);
    CString placed = data.holder ? data.holder->GetDescription() : CString();
    if (data.hidden)
        placed = CString(u"(Hidden) ") + placed;
    SetItemText(row, PlacedOnColumn, placed);
    // Each check cell repeats its column heading as its label.
    for (int column : {NavigationColumn, BeforeColumn, AfterColumn})
        SetItemText(row, column, GetHeader()->GetHeadingText(column));
    // Text no frame shows stands out.
    for (CellState& cell : data.GetCellBlock()->cells)
        cell.flagged = data.hidden ? 1 : 0;
    RefreshAnchorRow(row);
}

void WebSiteManagerAnchorListCtrl::RefreshAnchorRow(int row)
{
    AnchorData* data = GetAnchorData(row);
    if (!data)
        return;
    CellState* cells = data->GetCells();
    AnchorInfo& settings = *data->settings;
    SetItemText(row, AnchorColumn, data->name);
    cells[NavigationColumn].value = settings.GetIncludeAnchorInNav() ? 1 : 0;
    // This writes the word into the settings but does not mark the record as changed, so merely
    // showing a row sends nothing to the document.
    if (settings.GetAnchorTitle().IsEmpty())
        settings.SetAnchorTitle(kNone);
    SetItemText(row, TitleColumn, settings.GetAnchorTitle());
    cells[BeforeColumn].value = settings.GetSeparatorBefore() ? 1 : 0;
    cells[AfterColumn].value = settings.GetSeparatorAfter() ? 1 : 0;
    // Title and separators mean something only for an anchor in the navigation. Turning navigation
    // off disables the three cells but keeps their values, so turning it on again brings them
    // back.
    for (int column : {TitleColumn, BeforeColumn, AfterColumn})
        cells[column].enabled = settings.GetIncludeAnchorInNav() ? 1 : 0;
    cells[PlacedOnColumn].enabled = 0;
    RedrawRow(row);
}

int WebSiteManagerAnchorListCtrl::RowOf(const AnchorData* data) const
{
    for (int row = 0; row < GetRowCount(false); ++row)
        if (GetAnchorData(row) == data)
            return row;
    return -1;
}

void WebSiteManagerAnchorListCtrl::OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter,
                                                  bool)
{
    AnchorData* data = GetAnchorData(row);
    if (!data || !cells)
        return;
    switch (column) {
    case NavigationColumn:
        data->settings->SetIncludeAnchorInNav(value != 0);
        // Same rule as in RefreshAnchorRow, applied at once so that the dependent cells follow the
        // tick without a full refresh of the row.
        for (int each : {TitleColumn, BeforeColumn, AfterColumn})
            cells[each].enabled = value ? 1 : 0;
        break;
    case BeforeColumn:
        data->settings->SetSeparatorBefore(value != 0);
        break;
    case AfterColumn:
        data->settings->SetSeparatorAfter(value != 0);
        break;
    default:
        break;
    }
    // Ticking a row only chooses it.
    if (column != TickColumn)
        data->changed = true;
    // A change that came from the footer does not update the footer in turn.
    if (!fromFooter)
        UpdateFooter(column);
    RedrawRow(row);
}

bool WebSiteManagerAnchorListCtrl::ValidateText1(CString& text)
{
    AnchorData* data = GetAnchorData(GetEditRow());
    if (!data)
        return false;
    data->settings->SetAnchorTitle(text.IsEmpty() ? kNone : text);
    // The caller's text is changed along with the settings, so the cell and the record agree when
    // the user clears the title.
    if (text.IsEmpty())
        text = kNone;
    data->changed = true;
    return true;
}

bool WebSiteManagerAnchorListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    AnchorData* data = GetAnchorData(row);
    if (!data || column != TitleColumn)
        return false;
    data->settings->SetAnchorTitle(text.IsEmpty() ? kNone : text);
    data->changed = true;
    // Here the text is const, unlike in ValidateText1, so the replacement word is put into the
    // cell directly.
    if (text.IsEmpty())
        SetItemText(row, TitleColumn, kNone);
    return true;
}

bool WebSiteManagerAnchorListCtrl::OnDialogButton0(int column, QWidget*)
{
    // The button in the edited row modifies that one anchor; the other button renames all checked
    // rows together.
    if (column == InPlaceButtonId)
        ModifyAnchor(GetEditRow());
    else
        RenameCheckedAnchors();
    return true;
}

void WebSiteManagerAnchorListCtrl::UpdateFooter(int)
{
    EnableFooterByRows(TitleColumn);
}

void WebSiteManagerAnchorListCtrl::RefreshFooter()
{
    UpdateFooter(PageColumn);
}

bool WebSiteManagerAnchorListCtrl::IsNameOnPage(const CString& name, int row) const
{
    const AnchorData* data = GetAnchorData(row);
    if (!data)
        return false;
    // Looks only at shown rows, with names as edited so far, so a rename still waiting to be
    // applied counts and a deleted row does not. The match is exact, including case.
    for (int other = 0; other < GetRowCount(false); ++other)
        if (const AnchorData* shown = GetAnchorData(other); shown && shown != data && shown->key == data->key &&
                                                            shown->name == name)
            return true;
    return false;
}

int WebSiteManagerAnchorListCtrl::FindRenameConflict(const CString& name) const
{
    const int rows = GetRowCount(false);
    // Say rows 0 and 2 are checked and row 1 is not, all on one page. If row 1 is already called
    // "top", the new name "top" gives NameExists at r = 0, s = 1. If row 1 has another name, the
    // scan reaches checked row 2 and gives TwoOnOnePage, since both would receive the name.
    for (int r = 0; r < rows; ++r) {
        const AnchorData* checked = GetAnchorData(r);
        if (!checked || !checked->GetCells()[TickColumn].value)
            continue;
        for (int s = 0; s < rows; ++s) {
            const AnchorData* other = GetAnchorData(s);
            if (!other || other == checked || other->key != checked->key)
                continue;
            // The name is tested before the tick, so a checked row that already has the name is
            // reported as NameExists.
            if (other->name == name)
                return NameExists;
            if (other->GetCells()[TickColumn].value)
                return TwoOnOnePage;
        }
    }
    return NoConflict;
}

void WebSiteManagerAnchorListCtrl::RenameChecked(const CString& name)
{
    // Makes no conflict test of its own: the rename dialog has called FindRenameConflict before it
    // closes with OK. Checked rows that the filter leaves out keep their names.
    for (int row = 0; row < GetRowCount(false); ++row)
        if (AnchorData* data = GetAnchorData(row); data && data->GetCells()[TickColumn].value) {
            data->name = name;
            data->changed = true;
            SetItemText(row, AnchorColumn, name);
        }
    viewport()->update();
}

void WebSiteManagerAnchorListCtrl::RenameCheckedAnchors()
{
    // An open cell editor is closed first, so its text is in the record before names are compared
    // and replaced.
    CommitEditors();
    WebSiteManagerAnchorRenameDlg dialog(*this, this);
    if (DialogService::RunModal(dialog) == IDOK)
        RenameChecked(dialog.GetName());
}

void WebSiteManagerAnchorListCtrl::ModifyAnchor(int row)
{
    CommitEditors();
    AnchorData* data = GetAnchorData(row);
    DornelDoc* document = GetDocument();
    if (!data || !data->holder || !document)
        return;
    // These walks see the names in the document, not renames still held in the rows.
    // WebSiteManagerAnchorDlg adds the check against the rows.
    ObjectAnchorVisitor objects;
    objects.VisitDocument(document);
    GlyphAnchorVisitor text;
    text.VisitDocument(document);
    WebSiteManagerAnchorDlg dialog(*this, row, data->name);
    const AnchorInfo& settings = *data->settings;
    dialog.SetAnchor(data->name, settings.GetAnchorTitle(), &settings, objects, text, *data->holder);
    dialog.SetShowRemove(false);
    if (dialog.Run(this)) {
        data->name = dialog.GetName();
        // The dialog hands over ownership of the settings; null means none were chosen, and the
        // record goes back to defaults.
        std::unique_ptr<AnchorInfo> chosen(dialog.TakeSettings());
        *data->settings = chosen ? *chosen : AnchorInfo();
        data->changed = true;
        RefreshAnchorRow(row);
    }
    CommitEditors();
}

void WebSiteManagerAnchorListCtrl::DeleteAnchorRow(int row)
{
    AnchorData* data = GetAnchorData(row);
    if (!data)
        return;
    AnchorRemoveDlg dialog(this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    // Nothing is removed from the document yet. The record is marked, and changed must be set as
    // well, because ApplyChanges skips records without it. The refill below then drops the row
    // from view.
    data->deleted = true;
    data->changed = true;
    data->name.Empty();
    *data->settings = AnchorInfo();
    data->deleteLinks = dialog.GetChoice() == AnchorRemoveDlg::DeleteLinks;
    data->redirectLinks = dialog.GetChoice() == AnchorRemoveDlg::RedirectLinks;
    ShowAnchorRows(m_Filter.page);
}

void WebSiteManagerAnchorListCtrl::DisplayAnchor(int row)
{
    AnchorData* data = GetAnchorData(row);
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    if (!data || !navigator)
        return;
    // Text anchors are tested first because they usually have a holder too, and showing only the
    // holder would miss the place in the text.
    if (data->textAnchor)
        navigator->GoToPos(data->position);
    else if (data->holder)
        navigator->ShowObject(data->holder);
}

// Compares in ascending sense only; SortByColumn turns the result round for a descending sort.
// Check columns read the cells, so the column must be a valid index there.
int WebSiteManagerAnchorListCtrl::CompareAnchorRows(const AnchorData& a, const AnchorData& b, int column)
{
    switch (column) {
    case PageColumn:
        return a.key < b.key ? -1 : (a.key > b.key ? 1 : 0);
    case AnchorColumn:
        return ThreeWay(a.name, b.name);
    case PlacedOnColumn: {
        const CString da = a.holder ? a.holder->GetDescription() : CString();
        const CString db = b.holder ? b.holder->GetDescription() : CString();
        return ThreeWay(da, db);
    }
    case TitleColumn:
        return ThreeWay(a.settings->GetAnchorTitle(), b.settings->GetAnchorTitle());
    default: {
        // Set before unset.
        const int va = a.GetCells()[column].value ? 1 : 0;
        const int vb = b.GetCells()[column].value ? 1 : 0;
        return vb - va;
    }
    }
}

void WebSiteManagerAnchorListCtrl::SortByColumn(int column, bool ascending)
{
    // A column outside 0 to 6 would index past the cells in the comparison, so it falls back to
    // the page column.
    if (column < 0 || column >= ColumnCount)
        column = PageColumn;
    // A strict weak order: SortItems keeps rows that compare equal in order.
    SortItems([column, ascending](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Blank rows are settled before the casts to AnchorData below, and their result is
        // returned without regard to the sort direction.
        if (CompareBlankRows(a, b, result))
            return result;
        const int c = CompareAnchorRows(static_cast<const AnchorData&>(*a), static_cast<const AnchorData&>(*b), column);
        return ascending ? c : -c;
    });
}

void WebSiteManagerAnchorListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // An editor still open may hold the last change, so it is committed before the changed flags
    // are read.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    transaction.SetDescription(CString(u"Set Site Manager - Anchor"), true);
    for (const auto& data : m_AllRows) {
        if (!data->changed)
            continue;
        // Cleared before the command is built, so applying twice does not send the same change
        // again. A record without a holder has nothing to act on and is passed over.
        data->changed = false;
        if (!data->holder)
            continue;
        if (data->textAnchor) {
            Story::CStory* story = data->position.GetStory();
            if (!story)
                continue;
            // The selection covers just the anchor's glyph, from its index to the next one.
            const Story::CLogPos next(story, data->position.GetIPara(), data->position.GetIGlyph() + 1);
            Story::CSelection selection(data->position, next);
            // The text anchor's own name finds its links: the holder's
            // object anchor is another anchor.
            const CString current = data->textAnchor->GetAnchorName();
            Kernel::CPtr<VCCmd> command;
            if (data->deleted)
                command = Kernel::CPtr<VCCmd>(
                    new StoryAnchorCmd(document, data->holder, current, data->deleteLinks, data->redirectLinks));
            else
                command = Kernel::CPtr<VCCmd>(
                    new StoryAnchorCmd(document, false, data->holder, current, data->name, *data->settings));
            transaction.DoCmd(command, &selection);
        } else {
            Selection selection(document, data->holder);
            // For an object anchor the settings go along only when it is in the navigation;
            // otherwise null is passed, and title and separators are not. A text anchor above gets
            // its settings in either case.
            AnchorInfo* settings =
                data->settings->GetIncludeAnchorInNav() ? new AnchorInfo(*data->settings) : nullptr;
            Kernel::CPtr<SelectionCmd> command(
                data->deleted ? new ObjectAnchorCmd(data->deleteLinks ? 1 : 0, data->redirectLinks ? 1 : 0)
                              : new ObjectAnchorCmd(data->name, settings));
            transaction.DoSelectionCmd(command, &selection);
        }
    }
}

void WebSiteManagerAnchorListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    const int command =
        RunRowMenu(event, CmdSelectRow, CmdDeselectRow,
                   {{CmdDisplay, "&Display"}, {CmdModify, "&Modify"}, {CmdDelete, "Dele&te"}}, row);
    // row stays -1 unless the menu sets it, and without a record behind the row no command is run.
    if (!GetAnchorData(row))
        return;
    switch (command) {
    case CmdDisplay:
        DisplayAnchor(row);
        break;
    case CmdModify:
        ModifyAnchor(row);
        break;
    case CmdDelete:
        DeleteAnchorRow(row);
        break;
    // Selecting and deselecting are given to RunRowMenu as commands and have no case here.
    default:
        break;
    }
}
