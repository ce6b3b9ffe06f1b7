/*
 * Gathers the site's hyperlinks from text, objects, elements inside objects and the site tree into
 * records, lists those that match a page and a kind, and turns changed records into commands.
 * Collect fills m_AllRows, and Rebuild inserts rows that point into it, so filtering and sorting
 * leave the records in place. The columns after the first three belong to the current kind, so
 * BuildColumns has to run before cells or texts of that kind are set. The same goes for m_Frames,
 * the active frames found in the site, against which targets are matched. Edits wait in the
 * records until ApplyChanges goes through the ones marked modified, whether or not the present
 * filter shows them.
 */
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/web/HyperlinkCmd.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "commands/web/ModifyOffsiteLinkCmd.h"
#include "dialogs/WebPopupSettingsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupIFrameControls.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "model/visitors/links/ObjectHyperlinkVisitor.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "platform/ui/services/DialogService.h"
#include "web/export/TypeCastCache.h"
#include "web/objects/IFrameObject.h"
#include "web/sitemanager/ui/WebHyperlinkManagerSearchReplaceDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using Definition = WebToolsListCtrl::ColumnDefinition;

// Columns 0 to 2 of every filter.
const Definition kCommonColumns[] = {
    {ColumnKind::CheckBox, 0, u"Page", u"Web site page"},
    {ColumnKind::Edit, 0, u"Hyperlink", u"Object associated with hyperlink", false},
    {ColumnKind::DialogButton, 0, u"Linked To", u"Configures hyperlink"},
};

// Columns 3 to 8 of the object and text filters. The number after the kind is a slot counted
// separately for each kind of control: combo slot 0 is filled with the target types and slot 1
// with the active frames, so these numbers have to agree with the CreateCombo and GetCombo calls
// below.
const Definition kObjectColumns[] = {
    {ColumnKind::ComboBox, 0, u"Target Type", u"Sets target window type"},
    {ColumnKind::Edit, 2, u"Target Name", u"Sets target window name"},
    {ColumnKind::ComboBox, 1, u"Active Frame", u"Sets up an active document frame"},
    {ColumnKind::CheckBox, 1, u"Use Popup", u"Use JavaScript popup code"},
    {ColumnKind::DialogButton, 1, u"Popup Settings", u"Sets the parameters of the popup window"},
    {ColumnKind::Edit, 3, u"Access Key", u"Sets the access key of the hyperlink"},
};

// Columns 9 to 11, which follow the object columns in the text filter. Their slots therefore go on
// from that table: edit 4 after Access Key's 3, check boxes 2 and 3 after Use Popup's 1. With them
// the filter has twelve columns, as many as the default widths give for a kind.
const Definition kTextColumns[] = {
    {ColumnKind::Edit, 4, u"Title", u"Sets title text for hyperlink"},
    {ColumnKind::CheckBox, 2, u"Standard Colors", u"Use the scheme hyperlink colors"},
    {ColumnKind::CheckBox, 3, u"Underlined", u"Underline the hyperlink text"},
};

// Columns 3 to 5 of the document frames filter. They are not combined with the object columns, so
// combo slot 0 can serve again, here for the scroll bar modes.
const Definition kFrameColumns[] = {
    {ColumnKind::CheckBox, 1, u"Active Document", u"Display active document frame"},
    {ColumnKind::CheckBox, 2, u"Show Border", u"Display borders for IFrames"},
    {ColumnKind::ComboBox, 0, u"Scroll Bars", u"Sets the scroll bar mode for IFrames"},
};

// Columns 3 to 6 of the site tree filter. The first three stand where the object filter has them,
// so the same column constants serve both; column 6 is Navigation here and Use Popup there.
const Definition kOffsiteColumns[] = {
    {ColumnKind::ComboBox, 0, u"Target Type", u"Sets target window type"},
    {ColumnKind::Edit, 2, u"Target Name", u"Sets target window name"},
    {ColumnKind::ComboBox, 1, u"Active Frame Name", u"Sets name of active document frame"},
    {ColumnKind::CheckBox, 1, u"Navigation", u"Include in navigation"},
};

// The filter's own columns after the common three.
std::vector<Definition> FilterColumns(int kind)
{
    // The all-links filter falls to the default case and gets an empty list, which leaves it with
    // the three common columns.
    std::vector<Definition> columns;
    switch (kind) {
    case WebSiteManagerHyperlinkListCtrl::ObjectLinks:
        columns.assign(std::begin(kObjectColumns), std::end(kObjectColumns));
        break;
    case WebSiteManagerHyperlinkListCtrl::TextLinks:
        columns.assign(std::begin(kObjectColumns), std::end(kObjectColumns));
        columns.insert(columns.end(), std::begin(kTextColumns), std::end(kTextColumns));
        break;
    case WebSiteManagerHyperlinkListCtrl::DocumentFrames:
        columns.assign(std::begin(kFrameColumns), std::end(kFrameColumns));
        break;
    case WebSiteManagerHyperlinkListCtrl::NavigationTree:
        columns.assign(std::begin(kOffsiteColumns), std::end(kOffsiteColumns));
        break;
    default:
        break;
    }
    return columns;
}

// Target types in the order the Target Type combo lists them; off-site
// links offer Default first.
const int kTargetOrder[] = {HyperlinkTarget::Self, HyperlinkTarget::New, HyperlinkTarget::Top,
                            HyperlinkTarget::Parent, HyperlinkTarget::Named};

// The one place that sets the order of the target types. FillTargetCombo makes the combo's items
// from it and TargetComboIndex counts through it, so an index worked out here always names the
// right item. A second list in another order would select wrong entries without any error.
template <typename Each>
void ForEachTargetType(int kind, Each each)
{
    if (kind == WebSiteManagerHyperlinkListCtrl::NavigationTree)
        each(int(HyperlinkTarget::Default));
    for (int type : kTargetOrder)
        each(type);
}

// The type's entry in the Target Type combo of the kind, or -1: worked out,
// where a search of the combo's items for every row of a fill cost more
// than the rest of the row.
int TargetComboIndex(int kind, int type)
{
    // For Top the count gives 2 in the object filter (Self 0, New 1, Top 2) and 3 in the site tree
    // filter, where Default comes first. IFrame is not in the order and would give -1, so SetCells
    // asks for Named in its place.
    int index = 0;
    int found = -1;
    ForEachTargetType(kind, [&](int each) {
        if (found < 0 && each == type)
            found = index;
        ++index;
    });
    return found;
}

// Gives exactly -1, 0 or 1, so a result can be negated for a descending sort without overflow,
// which a plain subtraction could not promise.
int ThreeWay(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

int ThreeWay(const CString& a, const CString& b)
{
    const int c = a.Compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Set before unset.
int OnFirst(bool a, bool b)
{
    // The arguments are swapped on purpose: for a set and b unset this compares 0 with 1 and gives
    // -1, which puts a first.
    return ThreeWay(b ? 1 : 0, a ? 1 : 0);
}

// The classes the list treats apart, looked up by name once per fill
// rather than for every link. An object's answers are its class's, worked
// out at the first object of each class: a walk meets few classes, and each
// test climbs the class tree.
class SpecialClasses
{
public:
    SpecialClasses()
    {
        // Found by name, so the headers of these classes are not needed here.
        for (const char* name : {"PhotoGalleryObject", "FlashPhotoGalleryObject", "FlashSlideGalleryObject"})
            m_Galleries.push_back(CRuntimeClass::FromName(name));
        m_pMarquee = CRuntimeClass::FromName("AnimatedMarqueeObject");
    }
    // The test results for one class; the pointer to the class is the key they are found by.
    struct Answers
    {
        const CRuntimeClass* of = nullptr;
        bool gallery = false;
        bool marquee = false;
        bool frame = false;
    };
    // The reference points into m_Answers and may dangle after the next call that meets a new
    // class, as the vector can then move. Callers use it for the object in hand and ask again for
    // the next.
    const Answers& AnswersFor(const DrawObject* object)
    {
        const CRuntimeClass* type = object->GetRuntimeClass();
        // Neighbouring objects are often of one class, so the last answer is tried before the
        // search. The size test also covers the first call, when there are no answers yet.
        if (m_nLast < m_Answers.size() && m_Answers[m_nLast].of == type)
            return m_Answers[m_nLast];
        // The member itself is the loop counter. A hit leaves it on the entry found; a miss leaves
        // it at the old size, which is the index the new entry gets. With two classes known, a
        // third leaves it at 2, and push_back fills index 2.
        for (m_nLast = 0; m_nLast < m_Answers.size(); ++m_nLast)
            if (m_Answers[m_nLast].of == type)
                return m_Answers[m_nLast];
        Answers answers;
        answers.of = type;
        // IsKindOf also accepts derived classes, so an object built on a gallery class is treated
        // as a gallery too.
        answers.gallery = std::any_of(m_Galleries.begin(), m_Galleries.end(),
                                      [object](const CRuntimeClass* gallery) { return object->IsKindOf(gallery); });
        answers.marquee = object->IsKindOf(m_pMarquee);
        answers.frame = dynamic_cast<const IFrameObject*>(object) != nullptr;
        m_Answers.push_back(answers);
        return m_Answers.back();
    }

private:
    std::vector<const CRuntimeClass*> m_Galleries;
    const CRuntimeClass* m_pMarquee = nullptr;
    std::vector<Answers> m_Answers;
    // Index of the answer given last. While a new class is being worked out it equals the size of
    // m_Answers for a moment.
    size_t m_nLast = 0;
};

// Every object carrying a link and, in the same walk, every object holding
// links of its own elements; it notes too whether it met an inline frame,
// and any object whose text the text links' walk would read (that walk
// reaches text only through them, dispatched as here).
class LinkedObjectVisitor : public ObjectHyperlinkVisitor
{
public:
    // Notes objects with element links before handing the object on. The base visitor must still
    // be called, here and in the overrides below, or its own collecting of linked objects would
    // stop. An object with both a link of its own and element links ends up in both lists and
    // gives separate rows.
    int VisitDrawObject(DrawObject* object) override
    {
        if (object && object->GetIndexedHyperlinkCount() > 0)
            indexed.push_back(object);
        return ObjectHyperlinkVisitor::VisitDrawObject(object);
    }
    int VisitIFrameObject(IFrameObject* frame) override
    {
        metFrame = true;
        return ObjectHyperlinkVisitor::VisitIFrameObject(frame);
    }
    int VisitFrame(Frame* frame) override
    {
        metText = true;
        return ObjectHyperlinkVisitor::VisitFrame(frame);
    }
    int VisitTableObject(TableObject* table) override
    {
        metText = true;
        return ObjectHyperlinkVisitor::VisitTableObject(table);
    }
    int VisitArtTextObject(ArtTextObject* object) override
    {
        metText = true;
        return ObjectHyperlinkVisitor::VisitArtTextObject(object);
    }
    int VisitPathTextObject(PathTextObject* object) override
    {
        metText = true;
        return ObjectHyperlinkVisitor::VisitPathTextObject(object);
    }
    // Borrowed pointers in the order of the walk; the objects belong to the document.
    std::vector<DrawObject*> indexed;
    bool metFrame = false;
    bool metText = false;
};

} // namespace

using HyperlinkData = WebSiteManagerHyperlinkListCtrl::HyperlinkData;

namespace {

// The row's target: its link's own (the link as the caller read it, null
// for a text row), or a text link's attribute's written into the scratch
// target, made only then. Read in place, as a copy for every row of a fill
// and both rows of every sort comparison cost more than the reading.
const HyperlinkTarget& TargetOf(const HyperlinkData& data, const Hyperlink* link,
                                std::optional<HyperlinkTarget>& scratch)
{
    // The result may refer to the scratch target, so the caller's scratch must live as long as the
    // reference is used. Comparing two rows takes two scratches, or the second text link would
    // overwrite the first.
    if (data.kind == WebSiteManagerHyperlinkListCtrl::TextLinks) {
        // Made afresh, so a text row without an attribute yields a default target instead of one
        // left over from an earlier call.
        scratch.emplace();
        if (data.textAttribute)
            data.textAttribute->GetTarget(*scratch);
        return *scratch;
    }
    // A row whose link is gone also gets a default target, which spares the callers a null test.
    return link ? link->GetWindowTarget() : scratch.emplace();
}

// For callers that have not read the link themselves; SetCells passes in the one it already has.
const HyperlinkTarget& TargetOf(const HyperlinkData& data, std::optional<HyperlinkTarget>& scratch)
{
    return TargetOf(data, WebSiteManagerHyperlinkListCtrl::ReadLink(data), scratch);
}

} // namespace

WebSiteManagerHyperlinkListCtrl::WebSiteManagerHyperlinkListCtrl(QWidget* parent)
    : WebSiteManagerListCtrl(parent)
{
    // A row's texts are made when the view or a reader first asks for them.
    SetTextSource([this](int row, std::vector<QString>& texts) {
        // A row without a link record keeps the texts it was handed.
        if (const HyperlinkData* data = GetLinkData(row))
            MakeRowTexts(*data, texts);
    });
}

WebSiteManagerHyperlinkListCtrl::~WebSiteManagerHyperlinkListCtrl()
{
    // Gives the document's frames their own Active values back in case some are still lent, before
    // the records go. The lent list points at document objects, which outlast this control's rows.
    LendPendingFrameValues(false);
    FreeRowData();
}

std::array<std::array<int, WebSiteManagerHyperlinkListCtrl::MaxColumns>,
           WebSiteManagerHyperlinkListCtrl::KindCount>&
WebSiteManagerHyperlinkListCtrl::ColumnWidths()
{
    // Shared by all lists of this class and kept while the program runs, so the widths survive
    // closing and reopening the page.
    static std::array<std::array<int, MaxColumns>, KindCount> widths;
    static bool set = false;
    if (!set) {
        // Raised before the defaults are stored, because ResetRemembered calls back into this
        // function. Were it set afterwards, the two would call each other without end.
        set = true;
        ResetRemembered();
    }
    return widths;
}

void WebSiteManagerHyperlinkListCtrl::ResetRemembered()
{
    // One line for each kind, indexed by the kind's number, with the width of column n at place n.
    // The places beyond a kind's own columns hold 10 and are not read while that kind is shown.
    static const std::array<std::array<int, MaxColumns>, KindCount> kDefaults = {{
        {105, 160, 160, 10, 10, 10, 10, 10, 10, 10, 10, 10},
        {105, 160, 160, 150, 87, 105, 95, 97, 95, 10, 10, 10},
        {105, 160, 160, 150, 87, 105, 95, 97, 95, 120, 130, 100},
        {105, 105, 160, 125, 105, 75, 10, 10, 10, 10, 10, 10},
        {105, 70, 160, 130, 87, 125, 95, 10, 10, 10, 10, 10},
    }};
    ColumnWidths() = kDefaults;
}

void WebSiteManagerHyperlinkListCtrl::RememberWidths()
{
    // Without a current kind, or before the common columns exist, there is nothing worth
    // remembering.
    if (m_nKind < 0 || GetColumnCount() < 3)
        return;
    auto& widths = ColumnWidths();
    // The three common columns are stored for every kind, so a Hyperlink column dragged to 200 in
    // one filter is 200 in the others too. The remaining columns are stored under the current kind
    // alone.
    for (int column = 0; column < 3; ++column) {
        // The first column is read from its shared width and not from the view; BuildColumns sets
        // that shared width in the same way.
        const int width = column == 0 ? GetSharedFirstColumnWidth() : columnWidth(column);
        for (auto& row : widths)
            row[size_t(column)] = width;
    }
    for (int column = 3; column < GetColumnCount() && column < MaxColumns; ++column)
        widths[size_t(m_nKind)][size_t(column)] = columnWidth(column);
}

void WebSiteManagerHyperlinkListCtrl::CreateColumns()
{
    const auto& widths = ColumnWidths()[size_t(m_nPresetKind)];
    InsertColumns(kCommonColumns, 3, widths.data());
    // No kind is current yet. BuildColumns would otherwise begin by remembering the widths just
    // inserted, and spread this kind's first three over all the others.
    m_nKind = -1;
    BuildColumns(m_nPresetKind);
}

void WebSiteManagerHyperlinkListCtrl::FillTargetCombo(QComboBox& combo) const
{
    combo.clear();
    // Each item carries its target type as data, so the type can be read without relying on the
    // item's position. The list of types depends on m_nKind, which BuildColumns therefore sets
    // before it comes here.
    ForEachTargetType(m_nKind, [&combo](int type) { combo.addItem(TargetTypeText(type).ToQString(), type); });
}

void WebSiteManagerHyperlinkListCtrl::BuildColumns(int kind)
{
    // Open editors are closed while their columns still exist. The steps after this depend on
    // their order as well: the old widths are stored under the old kind, and only then do the kind
    // and the columns change.
    CommitEditors();
    // Whether the footer already has its controls. If it has, the new columns need controls made
    // for them here; if not, only the list's side is built.
    const bool built = GetFooter() && GetFooter()->IsBuilt();
    if (m_nKind >= 0 && GetColumnCount() >= 3)
        RememberWidths();
    m_nKind = kind;
    // Deleting from the right keeps the remaining indexes valid, and stopping at three leaves the
    // common columns with their header and footer controls standing.
    while (GetColumnCount() > 3)
        DeleteColumn(GetColumnCount() - 1);
    const auto& widths = ColumnWidths()[size_t(kind)];
    for (int column = 0; column < 3 && column < GetColumnCount(); ++column)
        setColumnWidth(column, widths[size_t(column)]);
    if (GetColumnCount() > 0)
        SetSharedFirstColumnWidth(widths[0]);
    const std::vector<Definition> columns = FilterColumns(kind);
    for (size_t i = 0; i < columns.size(); ++i) {
        const Definition& d = columns[i];
        // The filter's columns start after the three common ones, so entry 0 of the table becomes
        // column 3.
        const int column = int(i) + 3;
        InsertColumn(column, d.kind, d.slot, CString(d.title), 0, widths[size_t(column)], CString(d.tip),
                     !(kind != DocumentFrames && column == AccessKeyColumn), d.editable, d.showsColour);
    }
    if (kind == DocumentFrames) {
        // The position of each item is the frame's scrolling type: 0 Auto, 1 Yes, 2 No. SetCells
        // uses the type as the selected index, and MakeRowTexts has the same order in its own
        // table.
        WTLCCombo* scroll = CreateCombo(0, false);
        for (const char* text : {"Auto", "Yes", "No"})
            scroll->addItem(QString::fromLatin1(text));
    } else if (kind != AllLinks) {
        // Slot 0 gets its target types at once. Slot 1 is left empty, as the active frames come
        // from RefillActiveFrames below and are narrowed for a single row by PrepareCombo. The
        // all-links filter has no combo columns and needs neither.
        FillTargetCombo(*CreateCombo(0, false));
        CreateCombo(1, false);
    }
    if (built) {
        for (int column = 3; column < GetColumnCount(); ++column)
            GetFooter()->CreateFooterControl(column, GetHeader()->GetColumnKind(column),
                                             GetHeader()->GetColumnSlot(column));
        for (int column = 3; column < GetColumnCount(); ++column) {
            QWidget* control = GetFooter()->GetColumnControl(column);
            const ColumnKind columnKind = GetHeader()->GetColumnKind(column);
            if (auto* combo = dynamic_cast<QComboBox*>(control)) {
                combo->clear();
                // A footer combo offers the same entries as the combo used inside the rows, so it
                // has to be copied after that one is filled. The Active Frame combo is still empty
                // at this point and is copied by RefillActiveFrames.
                if (WTLCCombo* inPlace = GetCombo(GetHeader()->GetColumnSlot(column)))
                    for (int i = 0; i < inPlace->count(); ++i)
                        combo->addItem(inPlace->itemText(i));
            } else if (auto* button = dynamic_cast<QAbstractButton*>(control);
                       button && columnKind != ColumnKind::Edit) {
                button->setText(GetHeader()->GetHeadingText(column).ToQString());
            }
        }
    }
    // Needs the combo of slot 1 and, where there is a footer, its new control, so it comes after
    // both.
    RefillActiveFrames();
    if (built) {
        if (auto* edit = dynamic_cast<QLineEdit*>(GetFooter()->GetFooterControl(ColumnKind::Edit, 0)))
            edit->setText(QStringLiteral("Hyperlink"));
        if (auto* button =
                dynamic_cast<QAbstractButton*>(GetFooter()->GetFooterControl(ColumnKind::DialogButton, 0)))
            button->setText(QStringLiteral("Find and Replace"));
        // Comes last, once the new controls have their entries and captions.
        LayoutFooter();
    }
}

void WebSiteManagerHyperlinkListCtrl::RefillActiveFrames()
{
    // The footer's Active Frame lists every frame of the site.
    if (m_nKind != ObjectLinks && m_nKind != TextLinks && m_nKind != NavigationTree)
        return;
    WTLCCombo* frames = GetCombo(1);
    if (!frames)
        return;
    // The same number as m_Frames holds. SetCells uses it to decide whether the Active Frame cells
    // are open for editing, so this must run before the rows are filled.
    m_nActiveFrames = FillActiveFrames(*frames);
    if (GetFooter() && GetFooter()->IsBuilt())
        if (auto* footer = dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(ActiveFrameColumn))) {
            footer->clear();
            for (int i = 0; i < frames->count(); ++i)
                footer->addItem(frames->itemText(i));
            // The combo holds None even for a site without frames, so its item count cannot tell
            // whether there is anything to choose; the number of frames can.
            footer->setEnabled(m_nActiveFrames > 0);
        }
}

void WebSiteManagerHyperlinkListCtrl::LendPendingFrameValues(bool lend)
{
    // Values are given back first, even when lending. A second call to lend would otherwise note a
    // lent value as the frame's own, and the pending edit would stay in the document.
    for (const auto& [frame, own] : m_LentFrames)
        frame->SetActive(own);
    m_LentFrames.clear();
    if (!lend)
        return;
    // Only records with a frame copy take part. The document's frame receives the copy's Active
    // value while its own is noted in m_LentFrames.
    for (const auto& data : m_AllRows)
        if (auto* frame = data->frameCopy ? dynamic_cast<IFrameObject*>(data->object) : nullptr) {
            m_LentFrames.emplace_back(frame, frame->GetActive());
            frame->SetActive(data->frameCopy->GetActive());
        }
}

int WebSiteManagerHyperlinkListCtrl::FillActiveFrames(QComboBox& combo)
{
    // Depends on m_bSiteHasFrames, which Collect sets, so Collect has to run first. The combo and
    // m_Frames are filled side by side.
    combo.clear();
    m_Frames.clear();
    // The collection walks every object the frames' walk would: a site in
    // which it met no inline frame has no active frame.
    if (DornelDoc* document = m_bSiteHasFrames ? GetDocument() : nullptr) {
        // The walk must see the pending Active Document edits.
        LendPendingFrameValues(true);
        ActiveIFrameVisitor visitor(0, 0);
        visitor.SetShowPagesAsFilenames(ShowsPagesAsFilenames());
        visitor.VisitDocument(document);
        // Given back straight after the walk, so the document holds the pending values no longer
        // than needed. The entries found are the visitor's own and can still be read.
        LendPendingFrameValues(false);
        for (const ActiveIFrameVisitor::Entry& entry : visitor.GetFrames()) {
            m_Frames.push_back({entry.PageIndex, entry.FrameName});
            combo.addItem(entry.Label());
        }
    }
    // Put in front after the frames, which moves them down by one: m_Frames[0] is combo entry 1.
    // SetCells and PrepareCombo count on this shift.
    combo.insertItem(0, QStringLiteral("None"));
    return int(m_Frames.size());
}

// Refills the shared Active Frame combo for the row about to be edited, since each row may offer
// different frames. m_CellFrames lists the frames offered, in combo order after None, because the
// combo no longer matches m_Frames once a frame is left out.
void WebSiteManagerHyperlinkListCtrl::PrepareCombo(int row, int column)
{
    HyperlinkData* data = GetLinkData(row);
    if (!data || column != ActiveFrameColumn || m_nKind == DocumentFrames || m_nKind == AllLinks)
        return;
    WTLCCombo* combo = GetCombo(1);
    if (!combo)
        return;
    combo->clear();
    m_CellFrames.clear();
    DornelDoc* document = GetDocument();
    // Stays -1 for a master spread or a row without a spread, and then no frame is left out.
    const int ownPage = document && data->spread && !data->spread->IsMasterSpread()
                            ? document->GetSpreadIndex(data->spread, false)
                            : -1;
    QComboBox* footer =
        GetFooter() ? dynamic_cast<QComboBox*>(GetFooter()->GetColumnControl(ActiveFrameColumn)) : nullptr;
    combo->addItem(QStringLiteral("None"));
    std::optional<HyperlinkTarget> scratch;
    const HyperlinkTarget& target = TargetOf(*data, scratch);
    int selection = 0;
    for (size_t i = 0; i < m_Frames.size(); ++i) {
        // A link cannot show its own page in a frame of that page.
        if (data->kind != NavigationTree && ownPage >= 0 && m_Frames[i].pageIndex == ownPage)
            continue;
        // With frames on pages 0, 1 and 2 and a link on page 1, the combo reads None, frame 0,
        // frame 2. Entry 2 is then m_CellFrames[1], which is m_Frames[2].
        m_CellFrames.push_back(m_Frames[i]);
        // The footer's combo still has the complete list, where entry i + 1 is m_Frames[i], so its
        // longer label can be reused. Without a footer entry the plain frame name is shown.
        combo->addItem(footer && int(i) + 1 < footer->count() ? footer->itemText(int(i) + 1)
                                                              : m_Frames[i].frameName.ToQString());
        if (target.GetActiveFramePage() == m_Frames[i].pageIndex &&
            target.GetActiveFrame() == m_Frames[i].frameName)
            selection = combo->count() - 1;
    }
    // From here the cell's selection counts within the shortened list, where SetCells had counted
    // within m_Frames. The two differ as soon as a frame before the selected one is left out.
    if (CellState* cells = data->GetCells())
        cells[column].comboSelection = selection;
}

HyperlinkData* WebSiteManagerHyperlinkListCtrl::GetLinkData(int row) const
{
    return GetRowDataAs<HyperlinkData>(row);
}

// Only adds to m_AllRows and clears nothing itself. It also settles m_bSiteHasFrames, which the
// frame search relies on.
void WebSiteManagerHyperlinkListCtrl::Collect()
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    SpecialClasses classes;
    // The objects' walk comes first: a site without text needs no walk of
    // its text. The rows keep their order, text links first.
    LinkedObjectVisitor objects;
    objects.Collect(document);
    m_bSiteHasFrames = objects.metFrame;
    // 1. Links in text.
    HyperLinkVisitor text(document, 1, true, false);
    if (objects.metText)
        text.Run(document);
    for (const TextLink& found : text.links) {
        // A find without an attribute or a start position could be neither shown nor changed
        // later, so it gets no record.
        if (!found.link || !found.start.HasPosition())
            continue;
        auto data = std::make_unique<HyperlinkData>();
        data->kind = TextLinks;
        data->hasRange = true;
        // The range gives the row its text and, in ApplyChanges, the selection that receives the
        // changed attribute.
        data->start = found.start.GetLogPos();
        data->end = found.end.GetLogPos();
        // Text has no page of its own; it is found through the frame that holds the text's column.
        // Without such a frame the spread stays null.
        DrawObject* frame = found.GetColumn() ? document->GetFrameOfColumn(found.GetColumn()) : nullptr;
        data->spread = frame ? dynamic_cast<Spread*>(frame->GetSpread()) : nullptr;
        if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(found.link.get())) {
            // A copy, so edits in the list do not show in the document before they are applied.
            // The popup settings below are copied for the same reason.
            data->textAttribute = Kernel::CPtr<HyperLinkAttProxy>(new HyperLinkAttProxy(*proxy));
            data->usePopup = proxy->GetPopupType() != 0;
            // For text both the link type and the popup type must say image; for objects
            // AddObjectRow looks at the popup type alone.
            data->picturePopup =
                proxy->GetType() == Hyperlink::Image && proxy->GetPopupType() == Hyperlink::PopupImage;
            if (proxy->GetPopupInfo())
                data->popup = std::make_unique<WebPopupInfo>(*proxy->GetPopupInfo());
        } else {
            // A plain engine attribute is edited like any other.
            data->textAttribute = Kernel::CPtr<HyperLinkAttProxy>(new HyperLinkAttProxy(*found.link));
        }
        PlaceSpread(data->spread, data->image, data->key);
        m_AllRows.push_back(std::move(data));
    }
    // 2. Links on objects; document frames. 3. Links of the elements inside
    // objects. One walk found both.
    HolderPlace place;
    for (INT_PTR i = 0; i < objects.Objects.GetSize(); ++i) {
        DrawObject* object = objects.Objects[i];
        const Hyperlink* link = object ? object->GetHyperlink() : nullptr;
        if (!link)
            continue;
        const SpecialClasses::Answers& is = classes.AnswersFor(object);
        if (is.gallery)
            continue;
        // The index -1 marks the object's own link; element links carry 0 or more. ApplyChanges
        // picks its command by this. The reference stays good while rows are added, as the vector
        // holds pointers and the records themselves do not move.
        HyperlinkData& data = AddObjectRow(object, *link, -1, place);
        data.marquee = is.marquee;
        if (is.frame) {
            // The row changes from an object link to a document frame, so the object filter does
            // not list it. Edits go to the clone, which the record owns, and the frame on the page
            // is left as it is.
            data.kind = DocumentFrames;
            data.frameCopy.reset(static_cast<IFrameObject*>(dynamic_cast<IFrameObject*>(object)->Clone()));
        }
    }
    for (DrawObject* object : objects.indexed) {
        const SpecialClasses::Answers& is = classes.AnswersFor(object);
        if (is.gallery)
            continue;
        // An element without a link is passed over, but the index still counts it, since the index
        // is what later finds the element again.
        for (int index = 0; index < object->GetIndexedHyperlinkCount(); ++index)
            if (const Hyperlink* link = object->GetIndexedHyperlink(index))
                AddObjectRow(object, *link, index, place).marquee = is.marquee;
    }
    // 4. Off-site links of the site tree.
    const int masters = document->GetMasterSpreadCount();
    // The nodes' keys are numbered after all master spreads and pages. With 2 masters and 5 pages,
    // the node counted third has index 2 and key 9.
    const int pages = document->GetSpreadCount();
    int nodeIndex = 0;
    // Siblings are handled in the loop and children by recursion, so nodes are counted parent
    // first. A std::function is used because the lambda has to call itself.
    std::function<void(Tree*)> walk = [&](Tree* node) {
        for (; node; node = node->GetNextSibling()) {
            if (auto* external = IsOfClass<WebTreeExternalLink>(node) ? dynamic_cast<WebTreeExternalLink*>(node)
                                                                      : nullptr;
                external && external->GetHyperlink()) {
                auto data = std::make_unique<HyperlinkData>();
                data->kind = NavigationTree;
                data->offsite = external;
                data->pageName = external->GetTitle();
                data->offsiteName = external->GetTitle();
                data->includeInNavigation = external->IsInNavigation();
                data->key = masters + pages + nodeIndex;
                data->image = ImageExternalLink;
                m_AllRows.push_back(std::move(data));
            }
            // Every node is counted, including those that give no row, so a key depends on the
            // node's place in the tree and not on how many off-site links come before it.
            ++nodeIndex;
            walk(node->GetFirstChild());
        }
    };
    walk(document->GetFirstSiteNode());
}

// The caller gets the new record back to mark it as marquee or frame. The place is carried from
// one call to the next, also from the objects' loop into the elements' loop.
WebSiteManagerHyperlinkListCtrl::HyperlinkData&
WebSiteManagerHyperlinkListCtrl::AddObjectRow(DrawObject* object, const Hyperlink& link, int internalIndex,
                                              HolderPlace& place)
{
    auto data = std::make_unique<HyperlinkData>();
    data->kind = ObjectLinks;
    data->object = object;
    data->internalIndex = internalIndex;
    data->usePopup = link.GetPopupType() != 0;
    data->picturePopup = link.GetPopupType() == Hyperlink::PopupImage;
    if (link.GetPopupInfo())
        data->popup = std::make_unique<WebPopupInfo>(*link.GetPopupInfo());
    // Objects come page by page: the place of the last one's spread mostly
    // serves the next, found without climbing to the spread when the object
    // shares the last one's parent.
    if (!place.known || object->GetParent() != place.parent) {
        DrawObject* holder = object->GetSpread();
        place.parent = object->GetParent();
        if (!place.known || holder != place.holder) {
            place.known = true;
            place.holder = holder;
            // Null if the holder is not a Spread; PlaceSpread is handed the result either way.
            place.spread = dynamic_cast<Spread*>(holder);
            PlaceSpread(place.spread, place.image, place.key);
        }
    }
    data->spread = place.spread;
    data->image = place.image;
    data->key = place.key;
    m_AllRows.push_back(std::move(data));
    return *m_AllRows.back();
}

void WebSiteManagerHyperlinkListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    // Lives until the function ends, so page names asked for during the fill are looked up once.
    SpreadPlaces places(*this);
    // On a later showing the ticks are saved before Collect makes new records, as they could not
    // be matched to rows afterwards.
    if (firstActivation)
        WebSiteManagerListCtrl::InitForDocument(document, view, firstActivation);
    else
        KeepTickedRows();
    Collect();
    // The footer is built before the columns, so that BuildColumns finds it and can add the
    // controls for the filter's own columns.
    if (firstActivation)
        BuildFooter();
    // The active frames are found again with the rows; the columns are
    // built again only for the first showing or another kind.
    if (firstActivation || m_nPresetKind != m_nKind)
        BuildColumns(m_nPresetKind);
    else
        RefillActiveFrames();
    // The rebuild counts the ticks and sets the footer by the rows.
    Rebuild(m_nPageKey, m_nPresetKind);
    if (!firstActivation)
        RestoreTicks();
    UpdateCheckHeaders();
}

// Stores the filters and does nothing else; InitForDocument applies them at the next showing. The
// kind is clamped because it is later used as an index into the remembered widths.
void WebSiteManagerHyperlinkListCtrl::PresetFilters(int pageKey, int kind)
{
    m_nPageKey = pageKey;
    m_nPresetKind = std::clamp(kind, 0, KindCount - 1);
}

void WebSiteManagerHyperlinkListCtrl::KeepTickedRows()
{
    // An editor still open is closed first, while the row and record it belongs to are in place.
    CommitEditors();
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerHyperlinkListCtrl::RestoreTicks()
{
    // No tick to give back: the rows and the footer stand as the refill left them.
    if (m_KeptRows.empty())
        return;
    SiteListRecords::RestoreTicks(*this, m_KeptRows, SiteListRecords::AllOf(m_AllRows));
}

void WebSiteManagerHyperlinkListCtrl::FreeRowData()
{
    SiteListRecords::Free(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerHyperlinkListCtrl::Rebuild(int pageKey, int kind)
{
    CommitEditors();
    // Remembers page names for as long as the fill lasts.
    SpreadPlaces places(*this);
    m_bRefreshing = true;
    m_nPageKey = pageKey;
    kind = std::clamp(kind, 0, KindCount - 1);
    // A change of kind brings new columns, combos and frames, and these must be ready before
    // AddLinkRow sets the cells of the first row.
    if (kind != m_nKind && GetColumnCount() >= 3)
        BuildColumns(kind);
    m_nKind = kind;
    m_nPresetKind = kind;
    FreeBlankRows();
    // This empties the view only. The link records belong to m_AllRows and are inserted again just
    // below.
    DeleteAllItems();
    const FillScope filling(*this);
    for (const auto& data : m_AllRows)
        if ((pageKey == kAllPages || data->key == pageKey) && (kind == AllLinks || data->kind == kind))
            AddLinkRow(*data);
    FinishRefill();
    viewport()->update();
    m_bRefreshing = false;
}

int WebSiteManagerHyperlinkListCtrl::LinkTypeOf(const HyperlinkData& data)
{
    return LinkTypeOf(data, ReadLink(data));
}

// Text rows hold an attribute and no link, so they give null here, and LinkTypeOf and TargetOf
// turn to the attribute instead.
const Hyperlink* WebSiteManagerHyperlinkListCtrl::ReadLink(const HyperlinkData& data)
{
    return data.kind == TextLinks ? nullptr : data.Link();
}

// Takes the type from the attribute for text and from the link otherwise. A row that has lost its
// link or attribute gives 0.
int WebSiteManagerHyperlinkListCtrl::LinkTypeOf(const HyperlinkData& data, const Hyperlink* link)
{
    if (data.kind == TextLinks)
        return data.textAttribute ? data.textAttribute->GetType() : 0;
    return link ? link->GetType() : 0;
}

void WebSiteManagerHyperlinkListCtrl::AddLinkRow(HyperlinkData& data)
{
    // The link is read once for the row's type and its cells.
    const Hyperlink* link = ReadLink(data);
    const int type = LinkTypeOf(data, link);
    // The row is not shown, but its record stays in m_AllRows, so a modified one still reaches
    // ApplyChanges.
    if (type == Hyperlink::NoLink)
        return;
    // The row's texts, the page name too, are the text source's from the
    // start: thousands of rows each holding a share of their page's name
    // cost more than the fill's other work on a row.
    InsertRow(GetItemCount(), &data, CString(), data.image);
    SetCells(data, link, type);
}

CString WebSiteManagerHyperlinkListCtrl::LinkedToText(const HyperlinkData& data) const
{
    // The list's own form of an e-mail target, which find and replace
    // accepts pasted back.
    if (LinkTypeOf(data) == Hyperlink::Email)
        return CString(u"Mail: ") +
               (data.kind == TextLinks ? data.textAttribute->GetString() : data.Link()->GetEmail());
    CString text;
    if (data.kind == TextLinks) {
        if (data.textAttribute) {
            // The attribute's data are put into a temporary link, so that text links are described
            // by the same GetDescription as links on objects.
            std::unique_ptr<Hyperlink> link(new Hyperlink);
            link->SetType(data.textAttribute->GetType());
            // One string serves all types. For the two page types it holds a number as text, and
            // toInt gives 0 if it cannot be read as one; for the rest it is the link text itself.
            const CString stored = data.textAttribute->GetString();
            switch (data.textAttribute->GetType()) {
            case Hyperlink::SitePage:
                link->SetSitePage(stored.ToQString().toInt());
                break;
            case Hyperlink::HtmlPageItem:
                link->SetSitePageIndex(stored.ToQString().toInt());
                break;
            case Hyperlink::TitleOnly:
                link->SetTitleOnly();
                link->m_strTitle = data.textAttribute->m_strTitle;
                break;
            default:
                link->SetLinkText(stored);
                break;
            }
            // Returned without asking GetDescription: a stored "a.pdf" reads "File: a.pdf".
            if (data.textAttribute->GetType() == Hyperlink::File)
                return CString(u"File: ") + stored;
            link->GetDescription(text, GetDocument(), false);
        }
    } else if (const Hyperlink* link = data.Link()) {
        link->GetDescription(text, GetDocument(), false);
    }
    return text;
}

CString WebSiteManagerHyperlinkListCtrl::TargetTypeText(int type)
{
    switch (type) {
    case HyperlinkTarget::Self:
        return CString(u"Same Window");
    case HyperlinkTarget::Parent:
        return CString(u"Parent Frame");
    case HyperlinkTarget::Top:
        return CString(u"Top of Current Window");
    case HyperlinkTarget::New:
        return CString(u"New Window");
    case HyperlinkTarget::Default:
        return CString(u"Default");
    // Takes in Named and also IFrame, which has no entry of its own in the combo; SetCells
    // likewise selects Named for it.
    default:
        return CString(u"Named Window");
    }
}

// For these links a target window has no meaning, so SetCells closes their target, active frame
// and popup cells. Title-only counts just for text.
bool WebSiteManagerHyperlinkListCtrl::IsTargetless(int kind, int linkType)
{
    if (linkType == Hyperlink::Email || linkType == Hyperlink::ECommerce)
        return true;
    return kind == TextLinks && linkType == Hyperlink::TitleOnly;
}

void WebSiteManagerHyperlinkListCtrl::MakeRowTexts(const HyperlinkData& data, std::vector<QString>& texts) const
{
    const auto set = [&texts](int column, const CString& text) {
        // Texts for columns the caller did not provide room for are dropped, so the column
        // constants can be used without testing each one.
        if (column < static_cast<int>(texts.size()))
            texts[static_cast<size_t>(column)] = text.ToQString();
    };
    // A row on a spread shows the page's name as it is shown: a fill of
    // thousands of rows would otherwise hold a share of it in each.
    CString pageName = data.pageName;
    // A row of the site tree has no spread and keeps the node's title as its page name. The image
    // and key are filled in by the call but not used here.
    if (data.kind != NavigationTree) {
        int image = 0;
        int key = 0;
        PlaceSpread(data.spread, pageName, image, key);
    }
    set(PageColumn, pageName);
    if (data.kind == TextLinks)
        set(HyperlinkColumn,
            CString(u"Text \"") + Story::CVGlyphToCString::GetText(data.start, data.end) + CString(u"\""));
    else if (data.kind == NavigationTree)
        set(HyperlinkColumn, CString(u"Offsite Link"));
    else if (data.object)
        set(HyperlinkColumn, data.object->GetDescription());
    set(LinkedToColumn, LinkedToText(data));
    // Decided by the filter shown, not by the row's own kind. In the all-links filter neither
    // branch applies, and the row has its first three texts only.
    if (m_nKind == DocumentFrames && data.frameCopy) {
        static const char16_t* kScroll[] = {u"Auto", u"Yes", u"No"};
        set(ScrollBarsColumn, CString(kScroll[std::clamp(data.frameCopy->GetScrollingType(), 0, 2)]));
        set(ActiveDocumentColumn, CString(u"Active Document"));
        set(ShowBorderColumn, CString(u"Show Border"));
    } else if (m_nKind == ObjectLinks || m_nKind == TextLinks || m_nKind == NavigationTree) {
        std::optional<HyperlinkTarget> scratch;
        const HyperlinkTarget& target = TargetOf(data, scratch);
        const int type = target.GetTargetType();
        set(TargetTypeColumn, TargetTypeText(type));
        CString name = target.GetTargetName();
        // A text link shows its stored target string. If that is empty, or the link points into an
        // inline frame, the name of the active frame stands in its place.
        if (data.kind == TextLinks && data.textAttribute &&
            (data.textAttribute->GetTargetString().IsEmpty() || type == HyperlinkTarget::IFrame))
            name = target.GetActiveFrame();
        else if (data.kind == TextLinks && data.textAttribute)
            name = data.textAttribute->GetTargetString();
        set(TargetNameColumn, name);
        CString frame(u"None");
        // The name is taken from the frames the site has now, so a target whose frame is no longer
        // found reads None. Page and name must both match, as frames on two pages may share a
        // name.
        for (const ActiveIFrameData& offered : m_Frames)
            if (target.GetActiveFramePage() == offered.pageIndex && !target.GetActiveFrame().IsEmpty() &&
                target.GetActiveFrame() == offered.frameName)
                frame = offered.frameName;
        set(ActiveFrameColumn, frame);
        if (m_nKind == NavigationTree) {
            set(NavigationColumn, CString(u"Navigation"));
        } else {
            set(UsePopupColumn, CString(u"Use Popup"));
            const bool hasSettings = data.kind == TextLinks
                                         ? data.textAttribute && data.textAttribute->GetPopupInfo()
                                         : data.Link() && data.Link()->GetPopupInfo();
            set(PopupSettingsColumn, CString(hasSettings ? u"Popup" : u"No Popup"));
            // The value 0 means that no key is set, for a missing link or attribute too.
            const char16_t key = data.kind == TextLinks
                                     ? (data.textAttribute ? data.textAttribute->m_cAccessKey : 0)
                                     : (data.Link() ? data.Link()->m_cAccessKey : 0);
            set(AccessKeyColumn, key ? CString(QString(QChar(key))) : CString(u"No Access Key"));
            if (m_nKind == TextLinks && data.textAttribute) {
                set(TitleColumn, data.textAttribute->m_strTitle);
                set(StandardColoursColumn, CString(u"Standard Colors"));
                set(UnderlinedColumn, CString(u"Underlined"));
            }
        }
    }
}

void WebSiteManagerHyperlinkListCtrl::RefreshCells(int row, bool redraw)
{
    HyperlinkData* data = GetLinkData(row);
    if (!data)
        return;
    // Read again, as the edit before this call may have put another link in the record. The texts
    // are then left to be made anew when they are next asked for.
    const Hyperlink* link = ReadLink(*data);
    SetCells(*data, link, LinkTypeOf(*data, link));
    LeaveTextsToSource(row);
    if (redraw)
        RedrawRow(row);
}

void WebSiteManagerHyperlinkListCtrl::SetCells(HyperlinkData& data, const Hyperlink* link, int linkType)
{
    CellState* cells = data.GetCells();
    // The object or text behind a link is shown for information and cannot be edited here.
    cells[HyperlinkColumn].enabled = 0;
    if (m_nKind == DocumentFrames && data.frameCopy) {
        cells[ActiveDocumentColumn].value = data.frameCopy->GetActive() ? 1 : 0;
        cells[ShowBorderColumn].value = data.frameCopy->GetBorder() ? 1 : 0;
        cells[ScrollBarsColumn].comboSelection = std::clamp(data.frameCopy->GetScrollingType(), 0, 2);
    } else if (m_nKind == ObjectLinks || m_nKind == TextLinks || m_nKind == NavigationTree) {
        std::optional<HyperlinkTarget> scratch;
        const HyperlinkTarget& target = TargetOf(data, link, scratch);
        const int type = target.GetTargetType();
        // The combo has no entry for IFrame, so such a target shows as Named: index 4 in the
        // object filter, where Self is 0. Without a combo the selection is -1.
        const int index =
            GetCombo(0) ? TargetComboIndex(m_nKind, type == HyperlinkTarget::IFrame ? int(HyperlinkTarget::Named) : type)
                        : -1;
        cells[TargetTypeColumn].comboSelection = index;
        cells[ActiveFrameColumn].comboSelection = 0;
        // The selection is the frame's place in m_Frames plus one, as None is entry 0. It stays 0
        // if the frame is not found.
        for (size_t i = 0; i < m_Frames.size(); ++i)
            if (target.GetActiveFramePage() == m_Frames[i].pageIndex && !target.GetActiveFrame().IsEmpty() &&
                target.GetActiveFrame() == m_Frames[i].frameName)
                cells[ActiveFrameColumn].comboSelection = int(i) + 1;
        const bool targetless = IsTargetless(data.kind, linkType);
        const bool marquee = data.marquee;
        cells[TargetTypeColumn].enabled = !targetless && !marquee;
        // Which types allow a name differs by kind: text also allows it for Default, while objects
        // and the site tree allow it for IFrame.
        const bool named = data.kind == TextLinks
                               ? (type == HyperlinkTarget::Named || type == HyperlinkTarget::Default)
                               : (type == HyperlinkTarget::Named || type == HyperlinkTarget::IFrame);
        cells[TargetNameColumn].enabled = !targetless && !marquee && named;
        cells[ActiveFrameColumn].enabled = !targetless && !marquee && m_nActiveFrames > 0;
        if (m_nKind == NavigationTree) {
            cells[NavigationColumn].value = data.includeInNavigation ? 1 : 0;
            // The off-site command carries the node's name and link only, so
            // a changed navigation flag would be lost when the page is left.
            cells[NavigationColumn].enabled = 0;
        } else {
            // A popup needs a window of its own, so New and Named qualify, and Same Window, Parent
            // Frame or an inline frame do not. The settings button also needs Use Popup to be
            // ticked.
            const bool popupAllowed =
                !targetless && !marquee && (type == HyperlinkTarget::New || type == HyperlinkTarget::Named);
            cells[UsePopupColumn].enabled = popupAllowed;
            cells[UsePopupColumn].value = data.usePopup ? 1 : 0;
            cells[PopupSettingsColumn].enabled = popupAllowed && data.usePopup;
            cells[AccessKeyColumn].enabled = !marquee;
            if (m_nKind == TextLinks && data.textAttribute) {
                const bool plain = linkType != Hyperlink::TitleOnly;
                // Replaces the value set just above. A title-only text link leads nowhere, so its
                // access key, colours and underline are closed, while its title stays open.
                cells[AccessKeyColumn].enabled = plain;
                cells[StandardColoursColumn].value = data.textAttribute->IsUsingHyperLinkColour() ? 1 : 0;
                cells[UnderlinedColumn].value = data.textAttribute->IsUnderlined() ? 1 : 0;
                cells[StandardColoursColumn].enabled = plain;
                cells[UnderlinedColumn].enabled = plain;
            }
        }
    }
}

int WebSiteManagerHyperlinkListCtrl::CompareRows(const HyperlinkData& a, const HyperlinkData& b,
                                                 int column) const
{
    switch (column) {
    case PageColumn:
        // Two negative keys are compared the other way round, so -1 comes before -2. Any negative
        // key still comes before 0 and above.
        if (a.key < 0 && b.key < 0)
            return ThreeWay(b.key, a.key);
        return ThreeWay(a.key, b.key);
    case HyperlinkColumn:
    case LinkedToColumn: {
        // During a sort the texts come from the table made by SortByColumn, which has an entry for
        // each link row; at() would throw for a record without one. Outside a sort the rows are
        // searched for instead, which is slow but needs no table.
        if (m_pSortTexts)
            return ThreeWay(m_pSortTexts->at(&a), m_pSortTexts->at(&b));
        const int ra = RowOfData(&a);
        const int rb = RowOfData(&b);
        return ThreeWay(GetItemText(ra, column), GetItemText(rb, column));
    }
    default:
        break;
    }
    if (m_nKind == DocumentFrames) {
        if (!a.frameCopy || !b.frameCopy)
            return 0;
        if (column == ActiveDocumentColumn)
            return OnFirst(a.frameCopy->GetActive(), b.frameCopy->GetActive());
        if (column == ShowBorderColumn)
            return OnFirst(a.frameCopy->GetBorder(), b.frameCopy->GetBorder());
        // The document frames filter has three columns of its own, so what is left at this point
        // is Scroll Bars.
        return ThreeWay(a.frameCopy->GetScrollingType(), b.frameCopy->GetScrollingType());
    }
    std::optional<HyperlinkTarget> scratchA;
    std::optional<HyperlinkTarget> scratchB;
    const HyperlinkTarget& ta = TargetOf(a, scratchA);
    const HyperlinkTarget& tb = TargetOf(b, scratchB);
    switch (column) {
    case TargetTypeColumn:
        return ThreeWay(ta.GetTargetType(), tb.GetTargetType());
    case TargetNameColumn:
        // Two rows without a target name are ordered by target type, so they still fall into
        // groups.
        if (ta.GetTargetName().IsEmpty() && tb.GetTargetName().IsEmpty())
            return ThreeWay(ta.GetTargetType(), tb.GetTargetType());
        return ThreeWay(ta.GetTargetName(), tb.GetTargetName());
    case ActiveFrameColumn: {
        const bool fa = !ta.GetActiveFrame().IsEmpty();
        const bool fb = !tb.GetActiveFrame().IsEmpty();
        // Links without an active frame come before those with one.
        if (fa != fb)
            return fa ? 1 : -1;
        return ThreeWay(ta.GetActiveFrame(), tb.GetActiveFrame());
    }
    // One column number with two meanings: Navigation in the site tree filter, Use Popup in the
    // object and text filters.
    case 6:
        if (m_nKind == NavigationTree)
            return OnFirst(a.includeInNavigation, b.includeInNavigation);
        return OnFirst(a.usePopup, b.usePopup);
    case PopupSettingsColumn: {
        const Hyperlink* la = a.Link();
        const Hyperlink* lb = b.Link();
        const bool pa = la ? la->GetPopupInfo() != nullptr
                           : a.textAttribute && a.textAttribute->GetPopupInfo() != nullptr;
        const bool pb = lb ? lb->GetPopupInfo() != nullptr
                           : b.textAttribute && b.textAttribute->GetPopupInfo() != nullptr;
        // Rows without settings come first here, the reverse of OnFirst, which is used for the
        // check box columns.
        return ThreeWay(pa ? 1 : 0, pb ? 1 : 0);
    }
    case AccessKeyColumn: {
        const Hyperlink* la = a.Link();
        const Hyperlink* lb = b.Link();
        // Compared by character code. No key counts as 0, so those rows come first when ascending.
        const int ka = la ? la->m_cAccessKey : (a.textAttribute ? a.textAttribute->m_cAccessKey : 0);
        const int kb = lb ? lb->m_cAccessKey : (b.textAttribute ? b.textAttribute->m_cAccessKey : 0);
        return ThreeWay(ka, kb);
    }
    case TitleColumn:
        // Rows that cannot be compared count as equal, so they do not upset the order of the rest.
        if (!a.textAttribute || !b.textAttribute)
            return 0;
        return ThreeWay(a.textAttribute->m_strTitle, b.textAttribute->m_strTitle);
    case StandardColoursColumn:
        if (!a.textAttribute || !b.textAttribute)
            return 0;
        return OnFirst(a.textAttribute->IsUsingHyperLinkColour(), b.textAttribute->IsUsingHyperLinkColour());
    case UnderlinedColumn:
        if (!a.textAttribute || !b.textAttribute)
            return 0;
        return OnFirst(a.textAttribute->IsUnderlined(), b.textAttribute->IsUnderlined());
    default:
        return 0;
    }
}

// Goes through the rows one by one, and gives -1 for a record the present filter does not show.
int WebSiteManagerHyperlinkListCtrl::RowOfData(const HyperlinkData* data) const
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetRowData(row) == data)
            return row;
    return -1;
}

void WebSiteManagerHyperlinkListCtrl::SortByColumn(int column, bool ascending)
{
    // A sort column remembered from another filter may no longer exist; the list is then sorted by
    // page.
    if (column < 0 || column >= GetColumnCount())
        column = PageColumn;
    // Texts made meanwhile ask each page's name once.
    SpreadPlaces places(*this);
    // Texts are read once, before the rows move: finding a row's text by its
    // record on every comparison made a sort of thousands of rows crawl.
    std::unordered_map<const HyperlinkData*, CString> texts;
    if (column == HyperlinkColumn || column == LinkedToColumn) {
        for (int row = 0; row < GetItemCount(); ++row)
            if (const HyperlinkData* data = GetLinkData(row))
                texts.emplace(data, GetItemText(row, column));
        // Lends CompareRows a table that lives on this function's stack, so the pointer has to be
        // cleared again before the function returns.
        m_pSortTexts = &texts;
    }
    SortItems([this, column, ascending](void* x, void* y) {
        auto* a = static_cast<WebSiteManagerListCtrlData*>(x);
        auto* b = static_cast<WebSiteManagerListCtrlData*>(y);
        int result = 0;
        // Blank rows are settled first, because the casts below hold for link records only. Their
        // result is returned as it is, without being turned round for a descending sort.
        if (CompareBlankRows(a, b, result))
            return result;
        const int c =
            CompareRows(static_cast<const HyperlinkData&>(*a), static_cast<const HyperlinkData&>(*b), column);
        return ascending ? c : -c;
    });
    m_pSortTexts = nullptr;
}

void WebSiteManagerHyperlinkListCtrl::ApplyChanges(CmdTransaction& transaction)
{
    // A value still being typed is taken into its record first, or it would be missing from the
    // commands.
    CommitEditors();
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    transaction.SetDescription(CString(u"Set Site Manager - Hyperlink"), true);
    // Goes through all records and not just the rows shown, so edits made under another filter are
    // applied as well.
    for (const auto& data : m_AllRows) {
        if (!data->modified)
            continue;
        // Cleared as the command is made, so that a second call does not apply the same edit
        // again.
        data->modified = false;
        if (data->kind == DocumentFrames && data->object && data->frameCopy) {
            // A second clone is handed to the command, and the record keeps its own copy for
            // further editing.
            auto* copy = static_cast<IFrameObject*>(data->frameCopy->Clone());
            // Setting a link leaves the old one to the caller.
            std::unique_ptr<Hyperlink> former(copy->GetHyperlink());
            // The frame copy still has the link it was cloned with; a changed link is kept in the
            // record, so it is set here. One command then carries both the frame's settings and
            // its link.
            copy->SetHyperlink(data->Link() ? data->Link()->Clone() : nullptr);
            Selection selection(document, data->object);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(
                                           copy, data->object, CString(u"Edit Framed Document Object"))),
                                       &selection);
        } else if (data->kind == ObjectLinks && data->object) {
            Selection selection(document, data->object);
            Hyperlink* link = data->Link() ? data->Link()->Clone() : nullptr;
            // An index of 0 or more names an element inside the object, and -1 the object's own
            // link. The link passed on is a clone, or null if the row has none.
            if (data->internalIndex >= 0)
                transaction.DoSelectionCmd(
                    Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(data->internalIndex, link)),
                    &selection);
            else
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(link)), &selection);
        } else if (data->kind == NavigationTree && data->offsite) {
            auto* command = new ModifyOffsiteLinkCmd(*document, *data->offsite);
            Hyperlink* link = data->Link() ? data->Link()->Clone() : nullptr;
            if (!link) {
                // The node stays in the tree with its target cleared.
                link = data->offsite->GetHyperlink() ? data->offsite->GetHyperlink()->Clone() : new Hyperlink;
                link->Clear();
            }
            command->SetLink(link);
            command->SetText(data->offsiteName);
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        } else if (data->kind == TextLinks && data->hasRange && data->textAttribute) {
            Story::CSelection selection(data->start, data->end);
            Story::CGlyphAttsDelta delta;
            // A fresh copy of the attribute goes into the delta, so later edits in the list cannot
            // reach text it was already applied to.
            delta.Add(Story::GlyphAtt::HyperLink,
                      Kernel::CPtr<const Story::CAtt>(new HyperLinkAttProxy(*data->textAttribute)));
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &selection);
        }
    }
}

void WebSiteManagerHyperlinkListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    int row = -1;
    const int command =
        RunRowMenu(event, CmdSelectRow, CmdDeselectRow,
                   {{CmdDisplay, "&Display"}, {CmdModify, "&Modify"}, {CmdDelete, "Dele&te"}}, row);
    // The row is filled in by RunRowMenu. If it stays -1 or names a row without a link record,
    // there is no link to act on.
    if (!GetLinkData(row))
        return;
    switch (command) {
    case CmdDisplay:
        DisplayLink(row);
        break;
    case CmdModify:
        ModifyLink(row);
        break;
    case CmdDelete:
        DeleteLink(row);
        break;
    // The select and deselect commands end up here, as they need no work on a link.
    default:
        break;
    }
}
