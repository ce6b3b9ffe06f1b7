/*
 * Lists the document's typefaces and edits the substitutes its font map holds for them.
 * GatherFonts walks the document into m_AllRows, which owns the records; ShowFontRows then shows
 * those matching the current page filter, so the shown rows only point at records. The two edit
 * paths work on a separate map, write to the document's map after OK, and finish in
 * OnFontMapChanged. On a later activation ticked records are set aside in m_KeptRows before
 * gathering, and their ticks are restored once the new rows are shown.
 */
#include "web/sitemanager/ui/WebSiteManagerFontListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

#include "dialogs/FontMapperDlg.h"
#include "document/DornelDoc.h"
#include "document/PageTypefaceVisitor.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

namespace {

// The prefixed full face of one substitute.
CString SubstituteName(const VCMappedFont& font)
{
    // Both marks can apply: an embedded face that is not installed reads "?!" before its name.
    CString name;
    if (!VCFontMap::IsInstalled(font.GetFaceName()))
        name += u"?";
    if (font.GetKind() == VCMappedFont::KindEmbedded)
        name += u"!";
    return name + font.GetFullFace();
}

// The font of a substitution entry: the face at 12 units, default set.
LOGFONT PlainFont(const CString& face)
{
    LOGFONT font;
    font.lfHeight = 12;
    font.lfFaceName = face;
    return font;
}

UINT StatusOf(const TypefaceVisitor::UsedTypeface& used)
{
    // A missing face is reported as missing even when hasMissingChar is set; that flag counts only
    // for an available face.
    if (!used.IsAvailable())
        return WebSiteManagerFontListCtrl::IDS_MISSING;
    return used.hasMissingChar ? WebSiteManagerFontListCtrl::IDS_UNSUPPORTED_CHARACTERS : WebSiteManagerFontListCtrl::IDS_OK;
}

int ThreeWay(const CString& a, const CString& b)
{
    // Reduced to -1, 0 or 1 so that SortByColumn can negate the result for a descending sort.
    const int c = a.Compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

WebSiteManagerFontListCtrl::FontData::FontData(const TypefaceVisitor::UsedTypeface& used)
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), typeface(used)
{
}

WebSiteManagerFontListCtrl::FontData::~FontData() = default;

bool WebSiteManagerFontListCtrl::FontData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const FontData*>(&other);
    return data && data->typeface.name == typeface.name;
}

std::optional<std::size_t> WebSiteManagerFontListCtrl::FontData::SameKey() const
{
    // Hashes the same name that RefersToSame compares, so equal rows get equal keys. Different
    // names may still collide, so the key can only narrow a search and RefersToSame has to decide.
    // Change both together.
    return qHash(typeface.name.ToQString());
}

WebSiteManagerFontListCtrl::WebSiteManagerFontListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

WebSiteManagerFontListCtrl::~WebSiteManagerFontListCtrl()
{
    // In a destructor the virtual call resolves to this class's version, and it runs while
    // m_AllRows and m_KeptRows still exist.
    FreeRowData();
}

std::array<int, WebSiteManagerFontListCtrl::ColumnCount>& WebSiteManagerFontListCtrl::ColumnWidths()
{
    // One array serves every list of this class: RememberWidths writes to it through the reference
    // and CreateColumns reads it for the next list.
    static std::array<int, ColumnCount> widths = {200, 150, 300};
    return widths;
}

void WebSiteManagerFontListCtrl::RememberWidths()
{
    auto& widths = ColumnWidths();
    // With fewer columns than expected, for instance before CreateColumns has run, the remaining
    // widths keep their earlier values.
    for (int column = 0; column < ColumnCount && column < GetColumnCount(); ++column)
        widths[size_t(column)] = columnWidth(column);
}

void WebSiteManagerFontListCtrl::CreateColumns()
{
    static const ColumnDefinition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Name", u"Name of font resource"},
        {ColumnKind::Edit, 1, u"Status", u"Status of font resource", false},
        {ColumnKind::DialogButton, 0, u"Substitutions", u"Sets the font substitutions"},
    };
    InsertColumns(kColumns, ColumnCount, ColumnWidths().data());
}

WebSiteManagerFontListCtrl::FontData* WebSiteManagerFontListCtrl::GetFontData(int row) const
{
    return GetRowDataAs<FontData>(row);
}


CString WebSiteManagerFontListCtrl::SubstitutionsText(const VCFontMap& map, const CString& face)
{
    const VCMappedFonts* mapped = map.GetMap(face);
    CString text;
    // A face without an entry gives an empty text. Substitutes A and B, with B not installed, give
    // "A, ?B".
    for (int i = 0; mapped && i < mapped->GetCount(); ++i) {
        if (i > 0)
            text += u", ";
        text += SubstituteName(mapped->Get(i));
    }
    return text;
}

void WebSiteManagerFontListCtrl::GatherFonts()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    PageTypefaceVisitor faces(true);
    faces.VisitDocument(document);
    // Appends without clearing, so on a repeated activation KeepTickedRows has to deal with the
    // old records first.
    for (const TypefaceVisitor::UsedTypeface& used : faces.GetTypefaces())
        m_AllRows.push_back(std::make_unique<FontData>(used));
}

void WebSiteManagerFontListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // The order matters: old ticks are kept before new records are gathered, and restored only
    // after ShowFontRows, because they are matched against shown rows. m_Filter survives between
    // activations, so the same page filter applies again.
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    GatherFonts();
    ShowFontRows(m_Filter.page);
    if (firstActivation) {
        BuildFooter();
        if (auto* edit = dynamic_cast<QLineEdit*>(GetFooter()->GetFooterControl(ColumnKind::Edit, 1)))
            edit->setText(QStringLiteral("Status"));
        LayoutFooter();
        UpdateTickCount(true);
    } else {
        RestoreTicks();
    }
    UpdateCheckHeaders();
    // Rows were added in the order of m_AllRows, so the header's chosen column and direction are
    // applied last.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerFontListCtrl::KeepTickedRows()
{
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerFontListCtrl::RestoreTicks()
{
    // A font ticked before stays ticked while the site still uses it.
    SiteListRecords::RestoreTicks(
        *this, m_KeptRows, SiteListRecords::ShownOf<FontData>(*this, [this](int row) { return GetFontData(row); }));
}

void WebSiteManagerFontListCtrl::FreeRowData()
{
    SiteListRecords::Free(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerFontListCtrl::SetIncludeMaster(bool include)
{
    m_Filter.includeMaster = include;
    ShowFontRows(m_Filter.page);
}

void WebSiteManagerFontListCtrl::ShowFontRows(Spread* filter)
{
    ClearShownRows();
    DornelDoc* document = GetDocument();
    // Has to run before m_Filter.master is read below; PageHasMaster also reports from this
    // filter.
    m_Filter.Narrow(filter, document);
    std::vector<CString> names;
    if (filter && document) {
        // The spread itself narrows the walk; the master's objects lie on
        // another spread.
        PageTypefaceVisitor faces(true);
        faces.SetFontMap(document->GetFontMap());
        faces.VisitSpread(filter);
        if (m_Filter.includeMaster && m_Filter.master)
            faces.VisitSpread(m_Filter.master);
        faces.GetNames(names);
    }
    // A null filter shows every record. With a filter, only names found on the spread, or on its
    // master when included, get a row: records A, B and C with names B and C found show two rows.
    // The other records stay in m_AllRows for the next filter.
    for (const auto& data : m_AllRows)
        if (!filter || std::find(names.begin(), names.end(), data->typeface.name) != names.end())
            AddFontRow(*data);
    FinishRefill();
}

void WebSiteManagerFontListCtrl::AddFontRow(FontData& data)
{
    // The row keeps a pointer to the record, so the record must outlive the row; ShowFontRows
    // clears the rows but leaves the records alone.
    const int row = InsertRow(GetItemCount(), &data, data.typeface.name, kNoImage);
    SetItemText(row, StatusColumn, LoadResString(StatusOf(data.typeface)));
    data.GetCells()[StatusColumn].enabled = 0;
    RefreshSubstitutions(data, row);
}

void WebSiteManagerFontListCtrl::RefreshSubstitutions(FontData& data, int row)
{
    // The text is cached in the record because SortByColumn compares it there. Without a document
    // the last text is shown again.
    if (DornelDoc* document = GetDocument())
        data.substitutions = SubstitutionsText(*document->GetFontMap(), data.typeface.name);
    SetItemText(row, SubstitutionsColumn, data.substitutions);
    RedrawRow(row);
}

void WebSiteManagerFontListCtrl::OnFontMapChanged()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    document->GetStoryRoot()->OnFontMapChanged();
    // The map is no command: only the modified flag keeps a close from
    // losing it.
    document->SetModifiedFlag(true);
}

void WebSiteManagerFontListCtrl::EditSubstitutions(int row)
{
    CommitEditors();
    FontData* data = GetFontData(row);
    DornelDoc* document = GetDocument();
    if (!data || !document)
        return;
    // Working on a copy means that Cancel leaves the document's map untouched, including any entry
    // added below. That entry must exist before SelectFont, which dereferences the result of
    // GetMap.
    VCFontMap copy(*document->GetFontMap());
    // The dialog edits the font's entry, made here when it has none yet.
    if (!copy.GetMap(data->typeface.name))
        copy.SetMap(VCMappedFonts(VCMappedFont(PlainFont(data->typeface.name))));
    FontMapperDlg dialog(this, copy, data->typeface.name, false);
    dialog.SelectFont(copy.GetMap(data->typeface.name)->GetFont().GetFullFace());
    dialog.setWindowTitle(data->typeface.name.ToQString());
    if (DialogService::RunModal(dialog) == IDOK) {
        *document->GetFontMap() = copy;
        OnFontMapChanged();
    }
    // Runs after Cancel too, when it rebuilds the text from the unchanged map.
    RefreshSubstitutions(*data, row);
    CommitEditors();
}

void WebSiteManagerFontListCtrl::EditTickedSubstitutions()
{
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    std::vector<int> rows;
    CString names;
    // Takes only rows that are ticked and whose substitutions cell is enabled. The row numbers are
    // used again after the dialog, and the joined names are what the dialog is given to show.
    for (int row = 0; row < GetRowCount(false); ++row)
        if (FontData* data = GetFontData(row);
            data && data->GetCells()[TickColumn].value && data->GetCells()[SubstitutionsColumn].enabled) {
            if (!rows.empty())
                names += u", ";
            names += data->typeface.name;
            rows.push_back(row);
        }
    if (rows.empty())
        return;
    // The choice is made for a stand-in face and then given to each font.
    const CString standIn = LoadResString(IDS_DIALOG_FACE);
    VCFontMap chosen;
    chosen.SetMap(VCMappedFonts(VCMappedFont(PlainFont(standIn))));
    FontMapperDlg dialog(this, chosen, names, true);
    dialog.SelectFont(chosen.GetMap(standIn)->GetFont().GetFullFace());
    dialog.setWindowTitle(standIn.ToQString());
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    // An empty choice ends here, before the document's map is touched or the document is marked
    // modified.
    const VCMappedFonts* result = chosen.GetMap(standIn);
    if (!result || result->IsEmpty())
        return;
    VCFontMap& map = *document->GetFontMap();
    for (int row : rows) {
        FontData* data = GetFontData(row);
        // A font without substitutions yet gets its entry here.
        VCMappedFonts entry = map.GetMap(data->typeface.name) ? *map.GetMap(data->typeface.name)
                                                              : VCMappedFonts(VCMappedFont(PlainFont(data->typeface.name)));
        // Adds to a font's substitutes and never replaces them: if the entry holds A and B and the
        // choice is B and C, only C is appended. Find returns a negative index for a font not yet
        // in the entry.
        for (int i = 0; i < result->GetCount(); ++i)
            if (entry.Find(result->Get(i).GetLogFont()) < 0)
                entry.Add(result->Get(i));
        map.SetMap(entry);
        RefreshSubstitutions(*data, row);
    }
    // Called once after the loop, so the story root is notified a single time however many fonts
    // were ticked.
    OnFontMapChanged();
}

bool WebSiteManagerFontListCtrl::OnDialogButton0(int column, QWidget*)
{
    // The in-place button edits the row being edited; any other column value means the change is
    // for all ticked rows.
    if (column == InPlaceButtonId)
        EditSubstitutions(GetEditRow());
    else
        EditTickedSubstitutions();
    return true;
}

void WebSiteManagerFontListCtrl::ShowFontUse(int row)
{
    FontData* data = GetFontData(row);
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    if (!data || !navigator)
        return;
    const TypefaceVisitor::UsedTypeface& used = data->typeface;
    // A use without a story position has no text to select, so its object is shown if there is
    // one.
    if (!used.start.GetStory()) {
        if (used.object)
            navigator->ShowObject(used.object);
        return;
    }
    // Follows the precedence of StatusOf: the first missing character is selected only when the
    // face itself is available. The range covers one glyph, so a character at glyph 7 is selected
    // from 7 to 8.
    if (used.IsAvailable() && used.hasMissingChar) {
        const Story::CLogPos& at = used.missingCharAt;
        navigator->SelectRange(at, Story::CLogPos(at.GetStory(), at.GetIPara(), at.GetIGlyph() + 1));
        return;
    }
    navigator->SelectRange(used.start, used.end);
}

void WebSiteManagerFontListCtrl::SortByColumn(int column, bool ascending)
{
    // A column outside the list, such as -1, sorts by name.
    if (column < 0 || column >= ColumnCount)
        column = NameColumn;
    SortItems([column, ascending](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Blank rows are settled before the casts to FontData, and their result is returned
        // without negation, so the sort direction does not flip it.
        if (CompareBlankRows(a, b, result))
            return result;
        const auto& fa = static_cast<const FontData&>(*a);
        const auto& fb = static_cast<const FontData&>(*b);
        int c = 0;
        switch (column) {
        case StatusColumn:
            // Sorts by the status text the user sees, not by the order of the resource numbers.
            c = ThreeWay(LoadResString(StatusOf(fa.typeface)), LoadResString(StatusOf(fb.typeface)));
            break;
        case SubstitutionsColumn:
            c = ThreeWay(fa.substitutions, fb.substitutions);
            break;
        default:
            c = ThreeWay(fa.typeface.name, fb.typeface.name);
            break;
        }
        return ascending ? c : -c;
    });
}

void WebSiteManagerFontListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    const int command = RunRowMenu(event, CmdSelectRow, CmdDeselectRow,
                                   {{CmdDisplay, "&Display"}, {CmdSubstitutions, "S&ubstitutions"}}, row);
    // The row starts at -1 and is set by RunRowMenu; without font data there is nothing to act on.
    // The select and deselect commands have no case below and fall through to the default.
    if (!GetFontData(row))
        return;
    switch (command) {
    case CmdDisplay:
        ShowFontUse(row);
        break;
    case CmdSubstitutions:
        EditSubstitutions(row);
        break;
    default:
        break;
    }
}
