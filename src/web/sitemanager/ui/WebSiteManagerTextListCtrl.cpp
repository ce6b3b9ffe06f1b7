/*
 * Lists a document's stories and turns cell, footer and menu actions into undoable commands on
 * them. GatherStories fills m_AllRows, ShowTextRows puts the rows of the filtered page in the
 * list, and RefreshRow derives each cell from the story. Cell edits act at once on one row; footer
 * edits first collect their ticked rows in m_PendingRows and then act on them in one go.
 * m_bRebuild is a one-shot flag: an edit clears it so that the next refill is skipped and the rows
 * stay in place. Refills keep the ticks by saving them before the gathering and restoring them
 * after the rows are shown.
 */
#include "web/sitemanager/ui/WebSiteManagerTextListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QComboBox>
#include <QContextMenuEvent>

#include <algorithm>
#include <cmath>
#include <map>

#include "commands/CmdTransaction.h"
#include "commands/text/FrameCmd.h"
#include "commands/styles/ObjectStyleDetachCmd.h"
#include "commands/SelectionHints.h"
#include "commands/text/StoryNameCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "document/DornelDoc.h"
#include "document/TypefaceVisitor.h"
#include "document/text/StoryNavigator.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "model/styles/ObStyleAttBools.h"
#include "model/tables/TableObject.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/StoryFinder.h"
#include "model/webinfo/IWebEditHost.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/ui/CView.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdSetStyle.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/gdi/fonts/VCFontCollection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "settings/AppAttributesMgr.h"
#include "text/commands/TextCmdHelper.h"
#include "web/export/visitors/HtmlTextFixVisitor.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

const CString kClearFormatting(u"Clear Formatting");
const CString kReapplyStyles(u"Reapply Styles");
const CString kMixedStyles(u"Mixed Styles");
const CString kNoFontsUsed(u"No Fonts Used");
constexpr int kDisplayNameLength = 26;

int ThreeWay(const CString& a, const CString& b)
{
    const int c = a.Compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int ThreeWay(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The objects that show each story: a frame its own, a table its cells'.
class StoryOwnerVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override
    {
        auto* text = dynamic_cast<TextObject*>(object);
        // GetStory is asked for index 0, 1, 2 and so on until it returns null, so a frame or table
        // with several stories is entered once for each. emplace keeps the first owner found when
        // a story turns up again.
        if (text && (dynamic_cast<Frame*>(object) || dynamic_cast<TableObject*>(object)))
            for (int i = 0; Story::CStory* story = text->GetStory(i); ++i)
                owners.emplace(story, text);
        return Visitor::VisitDrawObject(object);
    }
    // Warp and 3D objects go through the same handler, which tests for text and then continues
    // with the base visit.
    int VisitWarpObject(WarpObject* object) override { return VisitDrawObject(object); }
    int VisitThreeDObject(ThreeDObject* object) override { return VisitDrawObject(object); }

    std::map<const Story::CStory*, TextObject*> owners;
};

bool IsHtmlStory(const Story::CStory* story)
{
    // A story that is not a CStoryProxy counts as not HTML, so the edits below skip the HTML
    // fixing for it.
    const auto* proxy = dynamic_cast<const CStoryProxy*>(story);
    return proxy && proxy->IsHtmlFrame();
}

Story::CStyleSheet* StyleSheetOf(DornelDoc* document)
{
    return document && document->GetStoryRoot() ? document->GetStoryRoot()->GetStyleSheet() : nullptr;
}

} // namespace

WebSiteManagerTextListCtrl::TextData::TextData(Story::CStory* story_, TextObject* object_)
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), story(story_), object(object_)
{
}

WebSiteManagerTextListCtrl::TextData::~TextData() = default;

// Two records are the same row when they hold the same story object, whatever their page or cells.
// SameKey hashes that same pointer, and the two must stay in agreement or ticks could not be
// matched after a refill.
bool WebSiteManagerTextListCtrl::TextData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const TextData*>(&other);
    return data && data->story.get() == story.get();
}

std::optional<std::size_t> WebSiteManagerTextListCtrl::TextData::SameKey() const
{
    return qHash(static_cast<const void*>(story.get()));
}

WebSiteManagerTextListCtrl::WebSiteManagerTextListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

WebSiteManagerTextListCtrl::~WebSiteManagerTextListCtrl()
{
    // Runs here because m_AllRows and m_KeptRows belong to this class and are already gone when
    // the base destructor runs.
    FreeRowData();
}

std::array<int, WebSiteManagerTextListCtrl::ColumnCount>& WebSiteManagerTextListCtrl::ColumnWidths()
{
    // One set of widths for the whole process, in column order. The first entry is not read, since
    // the Page column takes its width from the value shared through GetSharedFirstColumnWidth.
    static std::array<int, ColumnCount> widths = {110, 95, 140, 200, 125, 70, 120, 140};
    return widths;
}

void WebSiteManagerTextListCtrl::RememberWidths()
{
    auto& widths = ColumnWidths();
    // Starts at 1 because the Page column is stored separately below. The check against
    // GetColumnCount leaves the remembered widths alone when the columns have not been created
    // yet.
    for (int column = 1; column < ColumnCount && column < GetColumnCount(); ++column)
        widths[size_t(column)] = columnWidth(column);
    if (GetColumnCount() > 0)
        SetSharedFirstColumnWidth(columnWidth(PageColumn));
}

void WebSiteManagerTextListCtrl::CreateColumns()
{
    struct Definition
    {
        ColumnKind kind;
        int slot;
        const char16_t* title;
        const char16_t* tip;
        bool footer;
    };
    // Indexed by column, so the order must follow the column constants. Kind and slot together
    // pick the control and its handlers: Edit slot 0 is the story name, checked by ValidateText0,
    // and slot 1 the font size, checked by ValidateText1; combo slot 0 holds fonts and slot 1
    // styles. Changing a slot means changing those handlers and the GetCombo calls too.
    static const Definition kColumns[ColumnCount] = {
        {ColumnKind::CheckBox, 0, u"Page", u"Web site page", true},
        {ColumnKind::CheckBox, 1, u"Auto Name", u"Sets an automatic name for the story or a user defined name", true},
        {ColumnKind::Edit, 0, u"Story Name", u"Sets name of the story", false},
        {ColumnKind::DialogButton, 0, u"Edit Story", u"Launches Textora to edit the story", true},
        {ColumnKind::ComboBox, 0, u"Font Type", u"Sets the font type of the story", true},
        {ColumnKind::Edit, 1, u"Font Size", u"Sets the font size of the story", true},
        {ColumnKind::ComboBox, 1, u"Named Style", u"Sets the named style for the story", true},
        {ColumnKind::CheckBox, 2, u"HTML Compatibility", u"Sets the text objects HTML Compatibility on or off", true},
    };
    const auto& widths = ColumnWidths();
    for (int column = 0; column < ColumnCount; ++column) {
        const Definition& d = kColumns[column];
        const int width = column == PageColumn ? GetSharedFirstColumnWidth() : widths[size_t(column)];
        InsertColumn(column, d.kind, d.slot, CString(d.title), 0, width, CString(d.tip), d.footer, true, false);
    }
    FillFontCombo(CreateCombo(0, false));
    FillStyleCombo(CreateCombo(1, false));
}

void WebSiteManagerTextListCtrl::FillFontCombo(QComboBox* combo) const
{
    if (!combo)
        return;
    // Cleared first, because the same function fills both the in-place combo and the footer's, and
    // a second call must not double the entries.
    combo->clear();
    for (const VCFont& font : VCFontCollections::Instance().InstalledFontCollection().GetFonts())
        combo->addItem(font.GetFaceName().ToQString());
}

void WebSiteManagerTextListCtrl::FillStyleCombo(QComboBox* combo) const
{
    if (!combo)
        return;
    combo->clear();
    // The two actions come first and are offered even without a style sheet, in which case the
    // combo holds nothing else.
    combo->addItem(kClearFormatting.ToQString());
    combo->addItem(kReapplyStyles.ToQString());
    DornelDoc* document = GetDocument();
    Story::CStyleSheet* sheet = StyleSheetOf(document);
    if (!sheet)
        return;
    // Stays false when there are no application attributes, so the recommended styles are the
    // default choice. Without a recommended list the whole sheet is used in either case.
    bool showAll = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Show All Text Styles"), showAll);
    Story::RecommendedTextStyles* recommended = document->GetRecommendedTextStyles();
    const std::vector<const Story::CStyle*> styles =
        showAll || !recommended ? sheet->GetStyles() : recommended->GetStyles();
    // Character styles first, then paragraph styles.
    for (const bool paragraph : {false, true})
        for (const Story::CStyle* style : styles)
            if (style && style->IsPara() == paragraph)
                combo->addItem(style->GetName().ToQString());
}

WebSiteManagerTextListCtrl::TextData* WebSiteManagerTextListCtrl::GetTextData(int row) const
{
    return GetRowDataAs<TextData>(row);
}

int WebSiteManagerTextListCtrl::FindRow(const Story::CStory* story) const
{
    // Searches the shown rows only; a story the page filter leaves out gives NoRow, just like an
    // unknown one.
    for (int row = 0; row < GetRowCount(false); ++row)
        if (TextData* data = GetTextData(row); data && data->story.get() == story)
            return row;
    return NoRow;
}


void WebSiteManagerTextListCtrl::GatherStories()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // Two walks over the document are needed: the finder decides which stories are listed and in
    // what order, while the second visitor tells which object shows each of them.
    StoryFinder finder(StoryFinder::FinalOwner | StoryFinder::EnterWarp | StoryFinder::EnterThreeD |
                       StoryFinder::SkipBrokenCells);
    finder.VisitDocument(document);
    StoryOwnerVisitor owners;
    owners.VisitDocument(document);
    for (Story::CStory* story : finder.Stories) {
        if (!story)
            continue;
        // A story without a frame or table still gets a row, with a null object: it has no page
        // name or image, and its HTML box is disabled. An object that is not on a spread gets
        // kNoPageKey instead of a page.
        const auto found = owners.owners.find(story);
        auto data = std::make_unique<TextData>(story, found == owners.owners.end() ? nullptr : found->second);
        if (data->object) {
            int image = 0;
            data->spread = dynamic_cast<Spread*>(data->object->GetSpread());
            if (data->spread)
                PlaceSpread(data->spread, data->pageName, image, data->pageKey);
            else
                data->pageKey = kNoPageKey;
        }
        // Appends and does not clear, so callers have to deal with the former rows first, as
        // KeepTickedRows does before a refill.
        m_AllRows.push_back(std::move(data));
    }
}

void WebSiteManagerTextListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // The first activation goes through the base set-up. Later ones keep the ticked rows before
    // the stories are gathered anew, so that RestoreTicks has something to match the new rows
    // against.
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    GatherStories();
    // Forces the refill: an earlier edit may have left the flag false, and ShowTextRows would then
    // keep showing the old rows.
    m_bRebuild = true;
    ShowTextRows(m_pFilter);
    if (firstActivation) {
        // The footer is built once and survives later activations, so its labels and combos are
        // set only here. Its style combo is filled again each time it is about to open, in
        // OnPreActivationFtComboMsg.
        BuildFooter();
        if (auto* box = dynamic_cast<QAbstractButton*>(GetFooter()->GetFooterControl(ColumnKind::CheckBox, 1)))
            box->setText(QStringLiteral("Auto Name"));
        if (auto* edit = dynamic_cast<QLineEdit*>(GetFooter()->GetFooterControl(ColumnKind::Edit, 0)))
            edit->setText(QStringLiteral("Story Name"));
        if (auto* button = dynamic_cast<QAbstractButton*>(GetFooter()->GetColumnControl(EditStoryColumn)))
            button->setText(QStringLiteral("Find and Replace"));
        FillFontCombo(dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(FontTypeColumn)));
        FillStyleCombo(dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(NamedStyleColumn)));
        LayoutFooter();
        UpdateTickCount(true);
    } else {
        RestoreTicks();
    }
    UpdateCheckHeaders();
    // Comes last because the rows were inserted in gathering order; this puts back the order
    // chosen in the header.
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

void WebSiteManagerTextListCtrl::KeepTickedRows()
{
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerTextListCtrl::RestoreTicks()
{
    SiteListRecords::RestoreTicks(
        *this, m_KeptRows, SiteListRecords::ShownOf<TextData>(*this, [this](int row) { return GetTextData(row); }));
}

void WebSiteManagerTextListCtrl::FreeRowData()
{
    SiteListRecords::Free(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerTextListCtrl::ShowTextRows(Spread* filter)
{
    // The filter is stored even when the refill is skipped, so a later Rebuild uses the new page.
    // A null filter shows every row, including those without a spread, which no page filter
    // matches.
    m_pFilter = filter;
    if (m_bRebuild) {
        ClearShownRows();
        for (const auto& data : m_AllRows)
            if (!filter || data->spread == filter)
                AddTextRow(*data);
        FinishRefill();
    }
    // Whether or not the rows were refilled, the flag is set again, so one edit holds back one
    // refill at most.
    m_bRebuild = true;
}

void WebSiteManagerTextListCtrl::Rebuild()
{
    // An edit made in this list clears m_bRebuild, and the first call after it only sets the flag
    // again. The rows, and the cell the user is working in, stay as they are; the next call does
    // the full refill.
    if (!m_bRebuild) {
        m_bRebuild = true;
        return;
    }
    // The order matters: ticks are saved while the old rows are still known, the new rows are
    // gathered and shown, and only then can the ticks be put back on them.
    KeepTickedRows();
    GatherStories();
    ShowTextRows(m_pFilter);
    RestoreTicks();
}

void WebSiteManagerTextListCtrl::AddTextRow(TextData& data)
{
    // The list gets a plain pointer to the record, which m_AllRows goes on owning, so the record
    // must stay there as long as the row is shown.
    const int image = data.object ? GetSpreadImage(data.pageKey) : kNoImage;
    const int row = InsertRow(GetItemCount(), &data, data.pageName, image);
    RefreshRow(row);
}

void WebSiteManagerTextListCtrl::RefreshRow(int row)
{
    TextData* data = GetTextData(row);
    if (!data)
        return;
    Story::CStory& story = *data->story;
    CellState* cells = data->GetCells();
    // An empty stored name means automatic naming: the Auto Name box is then ticked and the Story
    // Name cell disabled, though it still shows a name made from the text.
    const bool ownName = !story.GetName().IsEmpty();
    cells[AutoNameColumn].value = ownName ? 0 : 1;
    SetItemText(row, AutoNameColumn, CString(u"Auto Name"));
    SetItemText(row, StoryNameColumn, ShownName(story));
    cells[StoryNameColumn].enabled = ownName ? 1 : 0;
    SetItemText(row, EditStoryColumn, PreviewOf(story));
    const CString faces = TypefacesOf(story);
    SetItemText(row, FontTypeColumn, faces);
    // The match is exact, so several faces such as "Arial, Verdana", or a face marked with "?" or
    // "!", find no entry and leave the selection at -1.
    if (WTLCCombo* combo = GetCombo(0))
        cells[FontTypeColumn].comboSelection = combo->findText(faces.ToQString(), Qt::MatchExactly);
    // Sizes are stored in thousandths of a point and shown in tenths: 10540 divided by 100 is
    // 105.4, rounds to 105 and becomes "10.5 pt". A story without a readable size gives 0 and
    // shows "0.0 pt".
    SetItemText(row, FontSizeColumn, SizeText(std::round(FontSizeOf(story) / 100.0) / 10.0));
    const CString style = NamedStyleOf(story);
    SetItemText(row, NamedStyleColumn, style);
    if (WTLCCombo* combo = GetCombo(1))
        cells[NamedStyleColumn].comboSelection = combo->findText(style.ToQString(), Qt::MatchExactly);
    SetItemText(row, HtmlColumn, CString(u"HTML Compatibility"));
    // The box follows the object and not the story, so all cells of a table show the same state.
    // Without an object there is nothing to switch.
    cells[HtmlColumn].value = data->object && data->object->IsHtmlFrame() ? 1 : 0;
    cells[HtmlColumn].enabled = data->object ? 1 : 0;
    RedrawRow(row);
}

CString WebSiteManagerTextListCtrl::ShownName(const Story::CStory& story)
{
    // Three steps: the story's own name, then the display name asked for with a length of 26, then
    // "Untitled" when even that is empty, as for a story without text.
    CString name = story.GetName().IsEmpty() ? story.GetDisplayName(kDisplayNameLength) : story.GetName();
    return name.IsEmpty() ? CString(u"Untitled") : name;
}

CString WebSiteManagerTextListCtrl::PreviewOf(const Story::CStory& story)
{
    QString preview;
    // The story's end paragraph counts when it holds text: a story of one
    // paragraph would otherwise show nothing.
    int count = story.GetParagraphCount();
    if (count > 1 && story.GetParagraph(count - 1)->GetText().IsEmpty())
        --count;
    for (int p = 0; p < count; ++p) {
        // Stops unless there is room for a paragraph mark and at least one more character, so the
        // text does not end in a bare mark for want of space. With a limit of 50, a preview of 48
        // characters still takes another paragraph and one of 49 does not.
        if (preview.size() > kPreviewLength - 2)
            break;
        // The mark goes between paragraphs and not before the first text. Paragraphs "A", "" and
        // "B" give "A¶¶B", while empty paragraphs at the start leave no trace.
        if (!preview.isEmpty())
            preview += QChar(0x00B6);
        const QString text = story.GetParagraph(p)->GetText().ToQString();
        preview += text.left(std::max<qsizetype>(0, kPreviewLength - preview.size()));
    }
    return CString(preview);
}

CString WebSiteManagerTextListCtrl::TypefacesOf(Story::CStory& story) const
{
    // The document form: only faces the text shows, not the one an empty
    // paragraph end would type in.
    const VCFontMap* map = GetDocument() ? GetDocument()->GetFontMap() : nullptr;
    TypefaceVisitor faces(0, false);
    faces.SetFontMap(map);
    // The qualified call runs CVisitorLogical's own walk over the story, even if TypefaceVisitor
    // overrides VisitStory.
    faces.Story::CVisitorLogical::VisitStory(story);
    std::vector<QString> names;
    for (const TypefaceVisitor::UsedTypeface& used : faces.GetTypefaces()) {
        const QString name = used.name.ToQString();
        // Each face is named once, in the order of first use.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    CString text;
    for (const QString& name : names) {
        if (!text.IsEmpty())
            text += u", ";
        // A face that is not installed is marked "?", and an installed one that the document's
        // font map replaces is marked "!". The first test wins, so a missing face with a map entry
        // shows "?".
        if (!VCFontMap::IsInstalled(CString(name)))
            text += u"?";
        else if (map && map->GetMap(CString(name)))
            text += u"!";
        text += CString(name);
    }
    return text.IsEmpty() ? kNoFontsUsed : text;
}

int WebSiteManagerTextListCtrl::FontSizeOf(const Story::CStory& story)
{
    // The cast is there because a selection takes a story that can be changed; here it is only
    // read. An empty story or range gives 0.
    std::unique_ptr<Story::CSelection> whole = WholeStory(const_cast<Story::CStory*>(&story));
    const Kernel::CPtr<Story::CGlyphAttsRange> range = whole ? whole->GetGlyphAttsRange() : nullptr;
    return range && !range->IsEmpty() ? range->Get(Story::GlyphInt::Size) : 0;
}

CString WebSiteManagerTextListCtrl::NamedStyleOf(const Story::CStory& story) const
{
    std::unique_ptr<Story::CSelection> whole = WholeStory(const_cast<Story::CStory*>(&story));
    if (!whole)
        return kMixedStyles;
    Story::CStyleSheet* sheet = StyleSheetOf(GetDocument());
    const Kernel::CPtr<Story::CGlyphAttsRange> glyphs = whole->GetGlyphAttsRange();
    // A character style is reported first, but only if the whole story has the same one and it is
    // not the default. Text in paragraph style "Body" that carries "Emphasis" throughout gives
    // "Emphasis"; if just one word carries it, the range is mixed and "Body" is returned.
    if (glyphs && !glyphs->IsEmpty() && !glyphs->IsMixed(Story::CAttKey(Story::GlyphString::CharStyleName))) {
        const CString name = glyphs->Get(Story::GlyphString::CharStyleName);
        if (!name.IsEmpty() && (!sheet || name != sheet->GetDefaultCharStyleName()))
            return name;
    }
    const Kernel::CPtr<Story::CParaAttsRange> paragraphs = whole->GetParaAttsRange();
    // Reached when no single character style stands out. Paragraphs that differ in style give
    // "Mixed Styles", which SetNamedStyle then sees as different from the chosen name.
    if (paragraphs && !paragraphs->IsEmpty() && !paragraphs->IsMixed(Story::CAttKey(Story::ParaString::StyleName)))
        return paragraphs->Get(Story::ParaString::StyleName);
    return kMixedStyles;
}

CString WebSiteManagerTextListCtrl::SizeText(double points)
{
    return CString(QString::asprintf("%.1f pt", points));
}

bool WebSiteManagerTextListCtrl::ReadFontSize(const CString& text, double& points)
{
    QString typed = text.ToQString().trimmed();
    if (typed.endsWith(QStringLiteral("pt")))
        typed.chop(2);
    bool ok = false;
    const double value = typed.trimmed().toDouble(&ok);
    if (!ok || value < 1)
        return false;
    points = std::clamp(value, kMinimumSize, kMaximumSize);
    return true;
}

std::unique_ptr<Story::CSelection> WebSiteManagerTextListCtrl::WholeStory(Story::CStory* story)
{
    if (!story || story->GetParagraphCount() == 0)
        return nullptr;
    const int last = story->GetParagraphCount() - 1;
    // The end is the last position inside the last paragraph: size 5 gives 4. An empty paragraph
    // would give -1, so it is held at 0.
    const int end = std::max(0, story->GetParagraph(last)->size() - 1);
    return std::make_unique<Story::CSelection>(Story::CLogPos(story, 0, 0), Story::CLogPos(story, last, end));
}

// ---- Edits ----

bool WebSiteManagerTextListCtrl::RenameStory(int row, const CString& name)
{
    TextData* data = GetTextData(row);
    DornelDoc* document = GetDocument();
    // An empty name is refused because it is the stored sign for automatic naming; SetAutoName is
    // the way to take a name away.
    if (!data || !document || name.IsEmpty())
        return false;
    // The command's change must not refill the list while its cell is being edited, so the next
    // refill is turned into a mere re-arming of the flag.
    m_bRebuild = false;
    if (name == data->story->GetName())
        return true;
    CmdTransaction transaction(document, CString(u"Story Name"));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new StoryNameCmd(data->story.get(), name)));
    return true;
}

void WebSiteManagerTextListCtrl::SetAutoName(const std::vector<int>& rows, bool autoName)
{
    DornelDoc* document = GetDocument();
    if (!document || rows.empty())
        return;
    // The new cell states below are set by hand, and a refill caused by the commands would
    // overwrite them.
    m_bRebuild = false;
    {
        // Ticking takes the story's own name away; clearing it only lets
        // the user type one.
        CmdTransaction transaction(document, CString(u"Story Name"));
        for (int row : rows)
            if (TextData* data = GetTextData(row); data && autoName && !data->story->GetName().IsEmpty())
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new StoryNameCmd(data->story.get(), CString())));
    }
    for (int row : rows)
        if (TextData* data = GetTextData(row)) {
            CellState* cells = data->GetCells();
            // RefreshRow cannot be used here: after unticking, the story still has no name of its
            // own, and RefreshRow would tick the box again and disable the name cell before the
            // user could type. The name cell is left blank and enabled instead, until RenameStory
            // stores something.
            cells[AutoNameColumn].value = autoName ? 1 : 0;
            cells[StoryNameColumn].enabled = autoName ? 0 : 1;
            SetItemText(row, StoryNameColumn,
                        autoName ? data->story->GetDisplayName(kDisplayNameLength) : CString());
            RedrawRow(row);
        }
}

void WebSiteManagerTextListCtrl::ApplyGlyphDelta(CmdTransaction& transaction, Story::CStory* story,
                                                 const Story::CGlyphAttsDelta* delta)
{
    // A null or empty story gives no selection and is left out, without touching m_bRebuild. The
    // delta itself may be null, which is how ApplyStyle asks for styles to be reapplied.
    std::unique_ptr<Story::CSelection> whole = WholeStory(story);
    if (!whole)
        return;
    HtmlTextFixVisitor fixes(GetDocument(), &transaction);
    // The page view's selected objects stop taking from their object style
    // what the text now sets itself.
    if (auto* view = dynamic_cast<IDornelView*>(GetView()))
        if (Selection* objects = view->GetSelection(); objects && objects->GetCount() > 0) {
            const ObStyleAttBools detach = TextCmdHelper::DetachedStyleIds(delta);
            if (!detach.IsEmpty())
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(detach)), objects);
        }
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(delta)), whole.get());
    // The fixing runs after the attributes are in place and inside the same transaction, so one
    // undo takes back both.
    if (IsHtmlStory(story))
        fixes.FixStory(story);
    m_bRebuild = false;
}

void WebSiteManagerTextListCtrl::ApplyParaDelta(CmdTransaction& transaction, Story::CStory* story,
                                                const Story::CParaAttsDelta* delta)
{
    // Works like ApplyGlyphDelta but does not detach object styles from the selected objects.
    std::unique_ptr<Story::CSelection> whole = WholeStory(story);
    if (!whole)
        return;
    HtmlTextFixVisitor fixes(GetDocument(), &transaction);
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(delta)), whole.get());
    if (IsHtmlStory(story))
        fixes.FixStory(story);
    m_bRebuild = false;
}

bool WebSiteManagerTextListCtrl::SetFontSize(const std::vector<int>& rows, double points)
{
    DornelDoc* document = GetDocument();
    if (!document || rows.empty() || points < 1)
        return false;
    Story::CGlyphAttsDelta delta;
    // Points become thousandths: 10.5 is stored as 10500. RefreshRow and the sort turn this back
    // into tenths.
    delta.Add(Story::GlyphInt::Size, int(std::lround(points * 1000)));
    // One immutable delta serves all the rows, and one transaction holds all the changes, so a
    // footer edit over many stories is a single undo step.
    const Kernel::CPtr<const Story::CGlyphAttsDelta> shared = delta.GetImmutable();
    {
        CmdTransaction transaction(document, CString(u"Font Size"));
        for (int row : rows)
            if (TextData* data = GetTextData(row))
                ApplyGlyphDelta(transaction, data->story.get(), shared.get());
        transaction.FullUpdate(false);
    }
    // Done after the inner block, when the transaction object has gone out of scope, so the cells
    // are read from the finished text.
    for (int row : rows)
        RefreshRow(row);
    return true;
}

void WebSiteManagerTextListCtrl::SetFont(const std::vector<int>& rows, const VCFont& font)
{
    DornelDoc* document = GetDocument();
    if (!document || rows.empty())
        return;
    Story::CGlyphAttsDelta delta;
    // Character set and pitch and family go in together with the name; otherwise the text would
    // keep those of its former font next to the new face.
    delta.Add(Story::GlyphString::FontName, font.GetFaceName());
    delta.Add(Story::GlyphInt::CharSet, int(font.GetLogFont().lfCharSet));
    delta.Add(Story::GlyphInt::PitchAndFamily, int(font.GetLogFont().lfPitchAndFamily));
    const Kernel::CPtr<const Story::CGlyphAttsDelta> shared = delta.GetImmutable();
    {
        CmdTransaction transaction(document, CString(u"Font"));
        for (int row : rows)
            if (TextData* data = GetTextData(row))
                ApplyGlyphDelta(transaction, data->story.get(), shared.get());
        transaction.FullUpdate(false);
    }
    for (int row : rows)
        RefreshRow(row);
}

void WebSiteManagerTextListCtrl::ApplyStyle(CmdTransaction& transaction, Story::CStory* story, const CString& name)
{
    Story::CStyleSheet* sheet = StyleSheetOf(GetDocument());
    if (!sheet)
        return;
    // A whole story is always whole paragraphs.
    if (name == kClearFormatting) {
        // Clearing sets both default styles, paragraph first and then character, each through its
        // own delta. GetImmutable returns a temporary that lives until the end of the call, so the
        // raw pointer passed on is valid just that long.
        Story::CParaAttsDelta para;
        para.Add(Story::ParaString::StyleName, sheet->GetDefaultParaStyleName());
        ApplyParaDelta(transaction, story, para.GetImmutable().get());
        Story::CGlyphAttsDelta glyph;
        glyph.Add(Story::GlyphString::CharStyleName, sheet->GetDefaultCharStyleName());
        ApplyGlyphDelta(transaction, story, glyph.GetImmutable().get());
        return;
    }
    if (name == kReapplyStyles) {
        // A null delta carries no attributes of its own; the commands get it for the paragraphs
        // first and then for the characters.
        ApplyParaDelta(transaction, story, nullptr);
        ApplyGlyphDelta(transaction, story, nullptr);
        return;
    }
    const Story::CStyle* style = sheet->Get(name);
    // A name the sheet does not hold is treated as a paragraph style. CCmdSetStyle then runs with
    // that name before the delta below refers to it.
    const bool paragraph = !style || style->IsPara();
    if (!style)
        if (std::unique_ptr<Story::CSelection> whole = WholeStory(story))
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdSetStyle(name, paragraph)), whole.get());
    if (paragraph) {
        Story::CParaAttsDelta delta;
        delta.Add(Story::ParaString::StyleName, name);
        ApplyParaDelta(transaction, story, delta.GetImmutable().get());
    } else {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphString::CharStyleName, name);
        ApplyGlyphDelta(transaction, story, delta.GetImmutable().get());
    }
}

void WebSiteManagerTextListCtrl::SetNamedStyle(const std::vector<int>& rows, const CString& name)
{
    DornelDoc* document = GetDocument();
    if (!document || rows.empty() || name.IsEmpty())
        return;
    // Rows that already show the style are dropped before a transaction is opened, so choosing the
    // same style again leaves no undo step. Clear Formatting and Reapply Styles are let through
    // because they can change text whatever style name it shows.
    std::vector<int> changing;
    for (int row : rows)
        if (TextData* data = GetTextData(row))
            // The styles named in the combo are compared as they are; the two
            // actions always run.
            if (name == kClearFormatting || name == kReapplyStyles || NamedStyleOf(*data->story) != name)
                changing.push_back(row);
    if (changing.empty())
        return;
    const CString description =
        name == kClearFormatting || name == kReapplyStyles ? name : CString(u"Apply Style");
    {
        CmdTransaction transaction(document, description);
        // GetTextData needs no check here: only rows that had a record were put in the list.
        for (int row : changing)
            ApplyStyle(transaction, GetTextData(row)->story.get(), name);
        transaction.FullUpdate(false);
    }
    for (int row : changing)
        RefreshRow(row);
}

void WebSiteManagerTextListCtrl::SwitchHtml(CmdTransaction& transaction, TextObject* object, bool html)
{
    DornelDoc* document = GetDocument();
    if (auto* frame = dynamic_cast<Frame*>(object)) {
        HtmlTextFixVisitor fixes(document, &transaction);
        // The contents are treated before the flag is changed by the command below. Switching on
        // converts the frame's text; switching off scans it, and a scan that returns true is
        // followed by one more with a fresh visitor.
        if (html) {
            fixes.MakeFrameHtmlCompatible(frame, false);
        } else if (fixes.ScanFrame(frame, false)) {
            // A removal can leave work for a second pass.
            HtmlTextFixVisitor again(document, &transaction);
            again.ScanFrame(frame, false);
        }
        // The command works on a selection, so a temporary one holding just this frame is made,
        // and the user's own selection is not involved.
        Selection selection(document, frame);
        Kernel::CPtr<FrameCmd> command(new FrameCmd);
        command->SetHtmlFrame(html);
        transaction.DoSelectionCmd(command, &selection);
        frame->InvalidateBounds(DrawObject::InvalidateDelay);
        frame->Uncompose();
    } else if (auto* table = dynamic_cast<TableObject*>(object)) {
        // Same order as for a frame: contents first, then the flag, here through a table format
        // command.
        HtmlTextFixVisitor fixes(document, &transaction);
        if (html) {
            fixes.MakeTableHtmlCompatible(table, false);
        } else if (fixes.ScanTable(table, false)) {
            HtmlTextFixVisitor again(document, &transaction);
            again.ScanTable(table, false);
        }
        Selection selection(document, table);
        transaction.DoSelectionCmd(TableFormatCmd::MakeHtmlTable(html), &selection);
    }
}

void WebSiteManagerTextListCtrl::SetHtmlCompatible(const std::vector<int>& rows, bool html)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // Objects are collected once each and only if their state differs. A table with three ticked
    // cell stories gives three rows but one entry, so it is converted once.
    std::vector<TextObject*> objects;
    for (int row : rows)
        if (TextData* data = GetTextData(row); data && data->object && data->object->IsHtmlFrame() != html)
            if (std::find(objects.begin(), objects.end(), data->object) == objects.end())
                objects.push_back(data->object);
    if (!objects.empty()) {
        CmdTransaction transaction(document, CString(html ? u"Set Text to HTML Compatible"
                                                          : u"Remove Text HTML Compatibility"));
        for (TextObject* object : objects)
            SwitchHtml(transaction, object, html);
        transaction.FullUpdate(false);
    }
    // Every row's box follows its object again (a table's cells share one).
    for (int row = 0; row < GetRowCount(false); ++row)
        if (TextData* data = GetTextData(row); data && data->object) {
            data->GetCells()[HtmlColumn].value = data->object->IsHtmlFrame() ? 1 : 0;
            RedrawRow(row);
        }
}

// ---- The story editor and Display ----

void WebSiteManagerTextListCtrl::EditStory(int row)
{
    TextData* data = GetTextData(row);
    IWebEditHost* host = IWebEditHost::Get();
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    if (!data || !host || !host->HasEditor(IWebEditHost::Editor::StoryEditor))
        return;
    // An open cell editor is finished first. Committing a name or size clears m_bRebuild, so the
    // flag has to be set after this call and not before it.
    CommitEditors();
    // The editor's close must show what was typed in it.
    m_bRebuild = true;
    IWebEditHost::Request request;
    request.editor = IWebEditHost::Editor::StoryEditor;
    // Both ends are the same position, so the editor opens with the caret at the start of the
    // story and nothing selected.
    request.from = Story::CLogPos(data->story.get(), 0, 0);
    request.to = request.from;
    // The list is disabled only if the editor really opened; otherwise no closing hint would come
    // to enable it again.
    if (host->OpenEditor(navigator.get(), request))
        EnableList(false);
}

void WebSiteManagerTextListCtrl::EnableList(bool enable)
{
    WebSiteManagerListCtrl::EnableList(enable);
    // Lets the page's combo follow the list, so the filter cannot be changed while the list is
    // waiting.
    emit ListEnabled(enable);
}

void WebSiteManagerTextListCtrl::DisplayRow(int row)
{
    TextData* data = GetTextData(row);
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    if (!data || !navigator)
        return;
    DrawObject* object = navigator->FindObjectAt(Story::CLogPos(data->story.get(), 0, 0));
    DrawObject* wrapper = nullptr;
    // The walk goes on to the top without stopping at the first match, so the outermost wrapper
    // wins: for a frame in a warp inside a 3D object, the 3D object is shown. If no object is
    // found the loop does not run, and the story itself is shown.
    for (DrawObject* up = object; up; up = up->GetParentDrawObject())
        if (dynamic_cast<WarpObject*>(up) || dynamic_cast<ThreeDObject*>(up))
            wrapper = up;
    if (wrapper)
        navigator->ShowObject(wrapper);
    else
        navigator->ShowStory(data->story.get());
}

// ---- Cell edits ----

std::vector<int> WebSiteManagerTextListCtrl::TakePendingRows()
{
    // Swapping hands over the rows and empties the member in one step, so rows collected for one
    // footer action cannot leak into the next.
    std::vector<int> rows;
    rows.swap(m_PendingRows);
    return rows;
}

bool WebSiteManagerTextListCtrl::ValidateText0(CString& text)
{
    // The Story Name cell: an empty name is refused.
    return RenameStory(GetEditRow(), text);
}

bool WebSiteManagerTextListCtrl::ValidateText1(CString& text)
{
    // Accepts the same input as ReadFontSize and writes the value back in its shown form, so "12"
    // becomes "12.0 pt", or the nearest limit if it lies outside the range.
    double points = 0;
    if (!ReadFontSize(text, points))
        return false;
    text = SizeText(points);
    return SetFontSize({GetEditRow()}, points);
}

bool WebSiteManagerTextListCtrl::CanApplyFooterText(int row, int column, CellState*, const CString& text)
{
    if (column == StoryNameColumn) {
        // One name for one story only.
        if (GetTickedCount() != 1 || text.IsEmpty())
            return false;
        // Nothing is changed yet: rows are only noted here, and OnFooterTextApplied makes the
        // change for all of them together.
        m_PendingRows.push_back(row);
        return true;
    }
    if (column != FontSizeColumn)
        return false;
    QString typed = text.ToQString().trimmed();
    if (typed.endsWith(QStringLiteral("pt")))
        typed.chop(2);
    bool ok = false;
    const double value = typed.trimmed().toDouble(&ok);
    // Stricter than the cell: 3 is refused here, while ReadFontSize would accept it and raise it
    // to the minimum. Values just inside these bounds are still clamped when they are applied.
    if (!ok || value < 4.9 || value > 250.1)
        return false;
    m_PendingRows.push_back(row);
    return true;
}

void WebSiteManagerTextListCtrl::OnFooterTextApplied(const CString& text, int column)
{
    // Taken before the column is looked at, so the pending list is empty again whichever branch
    // runs.
    const std::vector<int> rows = TakePendingRows();
    if (column == StoryNameColumn) {
        for (int row : rows)
            RenameStory(row, text);
        for (int row : rows)
            RefreshRow(row);
        return;
    }
    QString typed = text.ToQString().trimmed();
    if (typed.endsWith(QStringLiteral("pt")))
        typed.chop(2);
    // The conversion result is not checked again, because CanApplyFooterText noted rows only for
    // text that it could read.
    const double value = typed.trimmed().toDouble();
    SetFontSize(rows, std::clamp(value, kMinimumSize, kMaximumSize));
}

bool WebSiteManagerTextListCtrl::CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                                                     QComboBox* combo)
{
    if (column != FontTypeColumn && column != NamedStyleColumn)
        return false;
    // From the footer a row is only noted and accepted; OnFooterComboApplied then does the work in
    // one undo step.
    if (fromFooter) {
        m_PendingRows.push_back(row);
        return true;
    }
    WTLCCombo* inPlace = GetCombo(column == FontTypeColumn ? 0 : 1);
    // -1 means that the cell matches no entry, as with mixed styles, and there is then nothing to
    // apply.
    const int selection = cells ? cells[column].comboSelection : -1;
    if (!inPlace || selection < 0 || selection >= inPlace->count())
        return false;
    const CString text(inPlace->itemText(selection));
    if (column == FontTypeColumn) {
        if (const VCFont* font = VCFontCollections::Instance().InstalledFontCollection().Find(text))
            SetFont({row}, *font);
    } else {
        SetNamedStyle({row}, text);
    }
    // The cell shows what the story now holds.
    RefreshRow(row);
    // Refuses the change although it has been made: the commands have done it and RefreshRow has
    // written the cell, so the caller has nothing left to store.
    return false;
}

void WebSiteManagerTextListCtrl::OnFooterComboApplied(int selection, int column, QComboBox* combo)
{
    // The rows are taken before the choice is checked, so that an invalid choice does not leave
    // them waiting for a later action.
    const std::vector<int> rows = TakePendingRows();
    if (!combo || selection < 0)
        return;
    const CString text(combo->itemText(selection));
    if (column == FontTypeColumn) {
        if (const VCFont* font = VCFontCollections::Instance().InstalledFontCollection().Find(text))
            SetFont(rows, *font);
    } else if (column == NamedStyleColumn) {
        SetNamedStyle(rows, text);
    }
    // SetNamedStyle refreshes only the rows it changes, so the rest are brought back to what their
    // story holds here.
    for (int row : rows)
        RefreshRow(row);
}

void WebSiteManagerTextListCtrl::OnCheckChanged(int row, int column, CellState*, int value, bool fromFooter, bool)
{
    // The Page column's box is the row's tick and changes nothing in the document.
    if (column != AutoNameColumn && column != HtmlColumn)
        return;
    if (fromFooter) {
        // The footer reports row by row; applying at once would give an undo step for each story.
        m_PendingRows.push_back(row);
        return;
    }
    if (column == AutoNameColumn)
        SetAutoName({row}, value != 0);
    else
        SetHtmlCompatible({row}, value != 0);
}

void WebSiteManagerTextListCtrl::OnFooterCheckApplied(int value, int column, bool)
{
    // The collected rows go to the same functions as a single cell click, so both ways follow the
    // same rules.
    const std::vector<int> rows = TakePendingRows();
    if (column == AutoNameColumn)
        SetAutoName(rows, value != 0);
    else if (column == HtmlColumn)
        SetHtmlCompatible(rows, value != 0);
}

bool WebSiteManagerTextListCtrl::OnDialogButton0(int column, QWidget*)
{
    // The handler serves two buttons: the one in a row opens the story editor, and the footer's,
    // relabelled "Find and Replace", sends a signal, since the page owns that dialog.
    if (column == InPlaceButtonId) {
        EditStory(GetEditRow());
        return true;
    }
    emit FindAndReplaceAsked();
    return true;
}

void WebSiteManagerTextListCtrl::PrepareCombo(int row, int column)
{
    if (column == NamedStyleColumn)
        if (WTLCCombo* combo = GetCombo(1)) {
            // Styles may have been added since the last filling, so the list is made again just
            // before it opens. That can move entries, so the cell's index is looked up anew from
            // its text.
            FillStyleCombo(combo);
            if (CellState* cells = GetRowCells(row))
                cells[column].comboSelection = combo->findText(GetItemText(row, column).ToQString(), Qt::MatchExactly);
        }
}

int WebSiteManagerTextListCtrl::OnPreActivationFtComboMsg(int column)
{
    if (column == NamedStyleColumn) {
        // The footer's style combo is refilled for the same reason; the other columns are left to
        // the base class.
        FillStyleCombo(dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(NamedStyleColumn)));
        return 0;
    }
    return WebSiteManagerListCtrl::OnPreActivationFtComboMsg(column);
}

// ---- Sorting and the context menu ----

void WebSiteManagerTextListCtrl::SortByColumn(int column, bool ascending)
{
    if (column < 0 || column >= ColumnCount)
        column = PageColumn;
    // The typeface and style texts need the document: the shown cells hold them.
    std::map<const void*, CString> texts;
    // Gathered before the sort and keyed by record, because the comparison gets records and not
    // rows, and row numbers change while sorting.
    if (column == FontTypeColumn || column == NamedStyleColumn)
        for (int row = 0; row < GetItemCount(); ++row)
            texts[GetItemData(row)] = GetItemText(row, column);
    SortItems([column, ascending, &texts](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Blank rows are settled before the operands are swapped, so their place does not depend
        // on the sort direction.
        if (CompareBlankRows(a, b, result))
            return result;
        if (!ascending)
            std::swap(a, b);
        const auto* ta = static_cast<const TextData*>(a);
        const auto* tb = static_cast<const TextData*>(b);
        const CellState* ca = ta->GetCells();
        const CellState* cb = tb->GetCells();
        switch (column) {
        case AutoNameColumn:
            // The operands are turned round so that ticked rows come first in ascending order: 1
            // against 0 compares as 0 against 1 and gives -1. The HTML column does the same.
            return ThreeWay(cb[AutoNameColumn].value, ca[AutoNameColumn].value);
        case StoryNameColumn:
            return ThreeWay(ShownName(*ta->story), ShownName(*tb->story));
        case EditStoryColumn:
            return ThreeWay(PreviewOf(*ta->story), PreviewOf(*tb->story));
        case FontTypeColumn:
        case NamedStyleColumn:
            return ThreeWay(texts[a], texts[b]);
        case FontSizeColumn:
            // Compared in tenths of a point, as shown: 10040 and 10000 both become 100 and count
            // as equal, just as both cells read "10.0 pt".
            return ThreeWay(int(std::lround(FontSizeOf(*ta->story) / 100.0)),
                            int(std::lround(FontSizeOf(*tb->story) / 100.0)));
        case HtmlColumn:
            return ThreeWay(cb[HtmlColumn].value, ca[HtmlColumn].value);
        // Keys 5, -3, 2 and -1 come out as -1, -3, 2, 5: negative keys stand before the others and
        // run away from zero.
        default:
            // Pages by key; among negative keys the order turns round.
            if (ta->pageKey < 0 && tb->pageKey < 0)
                return ThreeWay(tb->pageKey, ta->pageKey);
            return ThreeWay(ta->pageKey, tb->pageKey);
        }
    });
}

void WebSiteManagerTextListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    // The lambda's row is the one the menu is being built for and hides the outer variable, which
    // TrackRowMenu fills for the commands below. Select and Deselect are enabled in turn,
    // according to the row's tick.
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
        DisplayRow(row);
        break;
    case CmdModify:
        // Modify opens the same story editor as the button in the Edit Story cell.
        EditStory(row);
        break;
    default:
        break;
    }
}
