/*
 * Runs the story editor's view: a main text control, two note controls that take turns in a strip
 * at the foot, style-name panes beside them and the splitters between. One selection serves the
 * three text controls, and m_nCurrent says which of them holds the caret; caret moves, story
 * changes, the note box and focus events change it through ActivateControl. Commands enter at
 * OnCmdMsg, which tries the story bar's boxes, the command targets, the text commands and the base
 * view in turn, then refreshes the controls. OnInitialUpdate joins the view to its document, and
 * OnDestroy undoes that once, while the document is still set.
 */
#include "app/story/StoryView.h"
#include "app/story/StoryViewNavigator.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>

#include <algorithm>

#include "app/DornelApp.h"
#include "app/story/DNXTPStoryNameCombo.h"
#include "app/story/DNXTPStoryZoomCombo.h"
#include "app/story/StoryFrame.h"
#include "app/story/StoryViewFindOwner.h"
#include "app/cmdtargets/StoryViewCmdTarget.h"
#include "app/cmdtargets/StoryViewUndoCmdTarget.h"
#include "dialogs/InsertSymbolDlg.h"
#include "document/DornelDoc.h"
#include "platform/common/VorelACC.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/common/ResourceStrings.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"
#include "text/ui/StoryStyleNotePane.h"
#include "text/ui/StoryStylePane.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "text/ui/StoryViewExpander.h"
#include "text/ui/TextoraEditCtrl.h"
#include "text/ui/TextoraNoteCtrl.h"

namespace {
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FIND_REPLACE = 34247;
constexpr UINT ID_STORY_COMBO = 35047;
constexpr UINT ID_ZOOM_COMBO = 35048;
// The box notifications the view hears.
constexpr int kComboDropDown = 7;
constexpr int kComboCloseUp = 8;
// Kept outside the view, so a width set in one editor window is there for the next one in the same
// run.
int g_nStylePaneWidth = StoryView::kDefaultStylePaneWidth;
// A value not above zero means no height was chosen, and a third of the view is used: 200 pixels
// of a 600-pixel view.
int g_nNotePaneHeight = -1;
// A splitter stays this far from the view's edges.
constexpr int kSplitterMin = 5;
} // namespace

// The text commands' view of the editor: its selection, document and caret.
class StoryView::TextOwner : public TextCmdHelperOwner
{
public:
    explicit TextOwner(StoryView& view) : m_view(view) {}
    Story::CSelection* GetSelection() override { return m_view.GetSelection(); }
    DornelDoc* GetDocument() override { return m_view.GetDornelDoc(); }
    CView* GetView() override { return &m_view; }
    // Uses the start of the range alone. A throwaway selection collapsed there turns the logical
    // position into a layout position, and the foot of the caret at that spot is moved to screen
    // coordinates. The point (-1, -1) tells the caller that there is no layout or no position to
    // show.
    CPoint GetRangeScreenPoint(const Story::CLogRange& range) override
    {
        CPoint top, bottom;
        Story::CLayout* layout = m_view.GetCurrentLayout();
        if (!layout)
            return CPoint(-1, -1);
        Story::CSelection probe(range.GetFrom(), range.GetFrom());
        if (!m_view.GetScreenPosition(probe.MapToLayout(layout), top, bottom))
            return CPoint(-1, -1);
        const QPoint screen = m_view.GetMainControl()->mapToGlobal(QPoint(bottom.x, bottom.y));
        return CPoint(screen.x(), screen.y());
    }
    void SetCaret(Story::CLayout* layout, const Story::CLayPos& pos) override { m_view.SetCaret(layout, pos); }
    InsertSymbolDlgOwner* GetInsertSymbolDlgOwner() override { return &m_view; }
    // A new navigator at each call, owned by the caller.
    std::unique_ptr<StoryNavigator> NewStoryNavigator() override
    {
        return std::make_unique<StoryViewNavigator>(m_view.GetDornelDoc(), &m_view);
    }

private:
    // The view owns this object through m_pTextOwner, so the reference holds for as long as the
    // object is used.
    StoryView& m_view;
};

int StoryView::GetStylePaneWidthShared()
{
    return g_nStylePaneWidth;
}

// May be -1, so a caller must not take the result as a pixel count unchecked.
int StoryView::GetNotePaneHeightShared()
{
    return g_nNotePaneHeight;
}

// The order matters: the options are loaded before the zoom is read from them at the end, and each
// text control is made before the style pane that takes a reference to it. The text owner gets the
// view half built, which works because its constructor does no more than keep the reference.
StoryView::StoryView(QWidget* parent)
    : QWidget(parent), m_pTextOwner(std::make_unique<TextOwner>(*this)),
      m_pSelection(std::make_unique<Story::CSelection>(nullptr, true))
{
    setObjectName(QStringLiteral("StoryView"));
    setFocusPolicy(Qt::StrongFocus);
    GetStoryViewOptions().LoadDefaultConfiguration();
    m_pSelection->Show(true);
    m_pMain = new TextoraEditCtrl(*this, this);
    m_pStylePane = new StoryStylePane(*m_pMain, this);
    // Lets eventFilter see focus and clicks that go to the child control, which the view itself
    // would not receive.
    m_pMain->installEventFilter(this);
    // The type doubles as the array index and as the row in the note box: 0 is footnotes, 1 is
    // endnotes. Both start hidden until LayoutPanes decides what shows.
    for (int type = 0; type < 2; ++type) {
        m_pNotes[type] = new TextoraNoteCtrl(type, *this, this);
        m_pNotePanes[type] = new StoryStyleNotePane(*m_pNotes[type], this);
        m_pNotes[type]->installEventFilter(this);
        m_pNotes[type]->hide();
        m_pNotePanes[type]->hide();
    }
    m_pNoteCombo = new QComboBox(this);
    m_pNoteCombo->setObjectName(QString::number(kNoteComboId));
    m_pNoteCombo->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    m_pNoteCombo->addItem(LoadResString(kStrFootnotes).ToQString());
    m_pNoteCombo->addItem(LoadResString(kStrEndnotes).ToQString());
    m_pNoteCombo->setCurrentIndex(m_nNoteType);
    m_pNoteCombo->hide();
    // Qt sends this signal for a choice by the user, not for setCurrentIndex, so the box update
    // inside ActivateControl does not come back here.
    connect(m_pNoteCombo, &QComboBox::activated, this, [this](int index) {
        if (index == 0 || index == 1)
            ActivateControl(index);
    });
    m_pCmdHelper = std::make_unique<TextCmdHelper>(m_pTextOwner.get());
    m_pFindOwner = std::make_unique<StoryViewFindOwner>(*this);
    // Goes through SetZoom, although the value comes from the options, so that it is clamped and
    // reaches the three controls.
    SetZoom(GetStoryViewOptions().GetZoom());
}

// Does nothing more if OnDestroy has run already.
StoryView::~StoryView()
{
    OnDestroy();
}

// Null when there is no document or it is of another type; callers check.
DornelDoc* StoryView::GetDornelDoc() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

Story::CSelection* StoryView::GetSelection()
{
    return m_pSelection.get();
}

// An index other than 0 or 1 means the main control, so no number can reach outside m_pNotes.
VuiStory::CBaseCtrl* StoryView::GetControl(int index) const
{
    if (index == 0 || index == 1)
        return m_pNotes[index];
    return m_pMain;
}

Story::CLayout* StoryView::GetCurrentLayout() const
{
    VuiStory::CBaseCtrl* control = GetControl(m_nCurrent);
    return control ? control->GetCurrentLayout() : nullptr;
}

Story::CStory* StoryView::GetCurrentStory() const
{
    VuiStory::CBaseCtrl* control = GetControl(m_nCurrent);
    return control ? control->GetCurrentStory() : nullptr;
}

// Answers for stories this view shows: a note through the control of its type, anything else only
// if it is the main control's story. Null makes MoveCaretTo and SetCaret do nothing. The "& 1"
// keeps the index within the two note controls.
Story::CLayout* StoryView::GetLayoutForStory(Story::CStory* story) const
{
    if (!story || !m_pMain)
        return nullptr;
    if (story->IsNote())
        return m_pNotes[story->GetNoteType() & 1]->GetLayout(story);
    return story == m_pMain->GetStory() ? m_pMain->GetLayout() : nullptr;
}

// Three things must hold: the option is on, the main story can hold notes, and there is at least
// one note. A note of either type is enough, even when the type picked in the box has none.
bool StoryView::IsNotePaneShown() const
{
    Story::CStory* shown = m_pMain ? m_pMain->GetStory() : nullptr;
    return GetStoryViewOptions().GetIsNotePaneVisible() && shown && shown->HoldsNotes() &&
           (m_pNotes[0]->GetNoteCount() > 0 || m_pNotes[1]->GetNoteCount() > 0);
}

void StoryView::OnInitialUpdate()
{
    DornelDoc* document = GetDornelDoc();
    if (document) {
        m_pSelection->SetRoot(document->GetStoryRoot());
        document->AddListener(this);
        // Remembered apart from GetDocument, so OnDestroy takes the listener off the same document
        // it was added to.
        m_pListened = document;
    }
    m_pMain->Init();
    for (TextoraNoteCtrl* notes : m_pNotes)
        notes->Init();
    ApplyDisplayOptions();
    CView::OnInitialUpdate();
    // The check keeps a second initial update from adding the targets twice, which would offer
    // each command to two copies.
    if (m_targets.IsEmpty()) {
        m_targets.AddCommandTarget(new StoryViewCmdTarget, document, this);
        m_targets.AddCommandTarget(new StoryViewUndoCmdTarget, document, this);
    }
    ListenToRoot(true);
    LayoutPanes();
}

// Old listeners go first, so repeated calls with true leave a single one. The root is found
// through the document, so turning listening off has to happen before the document is cleared.
void StoryView::ListenToRoot(bool on)
{
    DornelDoc* document = GetDornelDoc();
    Story::CRoot* root = document ? document->GetStoryRoot() : nullptr;
    if (!root || !root->GetEventRouter())
        return;
    root->GetEventRouter()->RemoveListeners(this);
    if (!on)
        return;
    // The edited story left the document: the editor closes.
    root->GetEventRouter()->AddListener<Story::CStory>(Story::EventType::RemoveStory, this, [this](Story::CStory* story) {
        if (!story || story != m_pMain->GetStory())
            return;
        // SetStory gave the note controls the main control's layout; they let go of it before the
        // main control drops its story.
        for (TextoraNoteCtrl* notes : m_pNotes)
            notes->SetOwningLayout(nullptr);
        m_pMain->SetStory(nullptr);
        // Closing waits for the next turn of the event loop, so the window is not torn down while
        // the root is still sending this event. The window is also the timer's context object: if
        // it is destroyed first, the call is dropped.
        if (CFrameWnd* frame = GetParentFrame())
            if (QWidget* window = frame->GetWidget())
                QTimer::singleShot(0, window, [window] { window->close(); });
    });
}

// Switches the editor to a story, or empties it on null. The shared selection is hidden while
// controls and layouts change under it and is shown again at the end.
void StoryView::SetStory(Story::CStory* story, const Story::CSelection* selection)
{
    // The story being edited is left as it is, and the selection passed in is then ignored too.
    if (story && story == GetCurrentStory())
        return;
    m_pSelection->Show(false);
    if (story) {
        // A note is edited beside its main text: the main control gets the story that owns the
        // note in the end, and the note control gets the note itself.
        Story::CStory* shown = story->GetFinalOwningStory();
        m_pMain->SetStory(shown ? shown : story);
        // A note's story is in no root of its own: its main story's.
        Story::CRoot* root = (shown ? shown : story)->GetRoot();
        m_pStylePane->SetRoot(root);
        for (int type = 0; type < 2; ++type) {
            // Read after the main control took its story, so the notes hang from the layout of the
            // new story.
            m_pNotes[type]->SetOwningLayout(m_pMain->GetLayout());
            m_pNotePanes[type]->SetRoot(root);
        }
        if (story->IsNote())
            m_pNotes[story->GetNoteType() & 1]->SetCurrentStory(story);
        // This may put the caret at the start of a note by itself; the layout and position set
        // further down have the last word.
        ActivateControl(story->IsNote() ? story->GetNoteType() & 1 : kMainControl);
        m_pStylePane->SetColumn(m_pMain->GetColumn());
        m_pStylePane->SetTransform(m_pMain->GetLtColumnToDevice());
        // Composed for the same kind of target as on the page.
        if (Story::CLayout* page = selection ? selection->GetLayout() : nullptr;
            page && page->GetStory() == story && m_pMain->GetLayout())
            m_pMain->GetLayout()->SetComposeTarget(page->GetComposeTarget());
        // The layout must belong to the control that holds the story, since the selection's
        // positions are mapped through it.
        Story::CLayout* layout =
            story->IsNote() ? m_pNotes[story->GetNoteType() & 1]->GetCurrentLayout() : m_pMain->GetLayout();
        m_pSelection->SetRoot(root);
        m_pSelection->SetLayout(layout);
        bool placed = false;
        // The number of ranges kept decides the call. Of three ranges with two in this story,
        // those two become a multiple selection; with one left it is set as a plain range; with
        // none the caret goes to the start of the story.
        if (selection && selection->HasPosition()) {
            // Only the ranges in this story come over.
            std::vector<Story::CLogRange> ranges;
            for (const Story::CLogRange& range : selection->GetRanges())
                if (range.GetFrom().GetStory() == story && range.GetTo().GetStory() == story)
                    ranges.push_back(range);
            if (ranges.size() == 1) {
                m_pSelection->SetRange(ranges.front());
                placed = true;
            } else if (ranges.size() > 1) {
                m_pSelection->StartMultiRange();
                for (const Story::CLogRange& range : ranges)
                    m_pSelection->AddRange(range);
                m_pSelection->CompleteMultiRange();
                placed = true;
            }
        }
        if (!placed)
            m_pSelection->SetCaret(Story::CLogPos(story, 0, 0));
        // The panes get their places first, so the control has its new size when it composes its
        // text.
        LayoutPanes();
        GetControl(m_nCurrent)->Compose();
        GetControl(m_nCurrent)->AfterCaretMove();
    } else {
        // Taken down from the outside in: the panes drop the column and root, the notes drop the
        // owning layout, the selection loses its position and layout, and the main control lets go
        // of its story last, when those links to it are gone.
        m_pStylePane->SetColumn(nullptr);
        m_pStylePane->SetRoot(nullptr);
        for (int type = 0; type < 2; ++type) {
            m_pNotePanes[type]->SetColumn(nullptr);
            m_pNotePanes[type]->SetRoot(nullptr);
            m_pNotes[type]->SetOwningLayout(nullptr);
        }
        ActivateControl(kMainControl);
        m_pSelection->SetNoPosition();
        m_pSelection->SetLayout(nullptr);
        m_pMain->SetStory(nullptr);
    }
    m_pSelection->Show(true);
    update();
}

void StoryView::EnsureCaretOnScreen(const Story::CLayPos& position)
{
    if (!m_pMain)
        return;
    m_pMain->EnsureCaretOnScreen(position);
    for (TextoraNoteCtrl* notes : m_pNotes)
        notes->EnsureCaretOnScreen(position);
}

bool StoryView::GetScreenPosition(const Story::CLayPos& position, CPoint& top, CPoint& bottom) const
{
    return m_pMain && m_pMain->GetPosition(position, top, bottom);
}

// A collapsed throwaway selection does the mapping to a layout position; the real selection
// changes in SetCaret. A story that is not shown here leaves the caret where it was.
void StoryView::MoveCaretTo(const Story::CLogPos& position)
{
    Story::CLayout* layout = GetLayoutForStory(position.GetStory());
    if (!layout)
        return;
    Story::CSelection probe(position, position);
    SetCaret(layout, probe.MapToLayout(layout));
}

// The single way in for caret moves that may cross from one control to another. A layout that is
// not one of this view's is ignored.
void StoryView::SetCaret(Story::CLayout* layout, const Story::CLayPos& position)
{
    Story::CStory* story = layout ? layout->GetStory() : nullptr;
    if (!story || layout != GetLayoutForStory(story))
        return;
    // Nothing to do when the caret already stands there. IsEmpty is part of the test because a
    // selection whose caret is at this spot must still be collapsed.
    if (layout == GetCurrentLayout() && position.HasPosition() && m_pSelection->IsEmpty() &&
        m_pSelection->GetCaret() == position.GetLogPos())
        return;
    const int index = story->IsNote() ? story->GetNoteType() & 1 : kMainControl;
    // The note control must hold the right note before it is activated, since ActivateControl may
    // send the caret to that control's current story.
    if (index != kMainControl)
        m_pNotes[index]->SetCurrentStory(story);
    ActivateControl(index);
    m_pSelection->SetLayout(layout);
    // Without a position the control and layout still change, but the selection's place is kept.
    if (position.HasPosition())
        m_pSelection->SetCaret(position.GetLogPos());
    GetControl(index)->AfterCaretMove();
}

// The clamped value is what goes into the options, so a caller can read back the zoom really in
// use, as the zoom box does. The null checks let it work on controls that are not made yet.
void StoryView::SetZoom(double percent)
{
    percent = std::clamp(percent, VuiStory::CBaseCtrl::kMinZoom, VuiStory::CBaseCtrl::kMaxZoom);
    GetStoryViewOptions().SetZoom(percent);
    if (m_pMain)
        m_pMain->SetZoom(percent);
    for (TextoraNoteCtrl* notes : m_pNotes)
        if (notes)
            notes->SetZoom(percent);
}

void StoryView::ApplyDisplayOptions()
{
    if (Story::CLayout* layout = m_pMain ? m_pMain->GetLayout() : nullptr) {
        // The expander's deltas come from the options as they are now.
        m_pMain->SetFieldExpander(Kernel::CPtr<Story::CFieldExpander>(new StoryViewExpander));
        // The flags are set before the full update, so that the update works with the new ones.
        // Panes are laid out afterwards because the same options decide which of them show.
        StoryViewExpander::ApplyLayoutFlags(*layout);
        layout->FullUpdate();
    }
    LayoutPanes();
    RefreshControls();
}

// A style pane lines up with its text through the control's column-to-device transform, so it
// takes the transform again when the text area changes. For the main control the column is passed
// on as well.
void StoryView::OnControlTextAreaChanged(VuiStory::CBaseCtrl* control)
{
    for (int type = 0; type < 2; ++type)
        if (control && control == m_pNotes[type]) {
            m_pNotePanes[type]->SetTransform(m_pNotes[type]->GetLtColumnToDevice());
            m_pNotePanes[type]->update();
        }
    if (!control || control != m_pMain)
        return;
    m_pStylePane->SetTransform(m_pMain->GetLtColumnToDevice());
    m_pStylePane->SetColumn(m_pMain->GetColumn());
    m_pStylePane->update();
}

void StoryView::ShowStylePane(bool on)
{
    GetStoryViewOptions().SetShowStyleNameMode(on);
    LayoutPanes();
    update();
}

// Works one way: false changes nothing. It also moves the editing into the notes, not just the
// display.
void StoryView::ShowNotePane(bool on)
{
    if (!on)
        return;
    TextoraNoteCtrl* notes = m_pNotes[m_nNoteType];
    // Coming from the main text, the caret goes to the note edited last; if it is in a note
    // already, it stays there.
    if (m_pSelection->HasPosition() && m_pSelection->GetStory() && !m_pSelection->GetStory()->IsNote()) {
        // The first note when none was edited yet.
        if (!notes->GetCurrentStory())
            notes->SetCurrentStory(notes->GetNoteStory(0));
        if (Story::CStory* note = notes->GetCurrentStory())
            MoveCaretTo(Story::CLogPos(note, 0, 0));
    }
    // Has no effect if MoveCaretTo has already switched the control; it is needed when there was
    // no note to move the caret to.
    ActivateControl(m_nNoteType);
    GetStoryViewOptions().SetIsNotePaneVisible(true);
    LayoutPanes();
    update();
}

// Makes one of the three controls the current one. Entering a note control also updates the note
// box, turns the note area on and brings the caret over from the main text.
void StoryView::ActivateControl(int index)
{
    if (index != 0 && index != 1)
        index = kMainControl;
    if (index == m_nCurrent)
        return;
    VuiStory::CBaseCtrl* old = GetControl(m_nCurrent);
    // Asked before the switch. Focus is handed on only if the old control had it, so a switch made
    // by code does not take the keyboard from a dialog or a toolbar box.
    const bool hadFocus = old && old->hasFocus();
    // Worked out here because m_nNoteType is overwritten below.
    const bool typeChanged = index != kMainControl && index != m_nNoteType;
    if (old)
        old->OnActivate(false);
    // Set before the caret moves: MoveCaretTo leads through SetCaret back into this method, and
    // the nested call must find the index unchanged and return, or the two would call each other
    // without end.
    m_nCurrent = index;
    if (index != kMainControl) {
        m_nNoteType = index;
        m_pNoteCombo->setCurrentIndex(index);
        TextoraNoteCtrl* notes = m_pNotes[index];
        if (m_pSelection->HasPosition() && m_pSelection->GetStory() && !m_pSelection->GetStory()->IsNote() &&
            notes->GetCurrentStory())
            MoveCaretTo(Story::CLogPos(notes->GetCurrentStory(), 0, 0));
        GetStoryViewOptions().SetIsNotePaneVisible(true);
        LayoutPanes();
        update();
        if (typeChanged)
            LayoutPanes();
    }
    VuiStory::CBaseCtrl* now = GetControl(index);
    // Comes after the layout, because a control that is still hidden cannot take the focus at
    // once.
    if (hadFocus)
        now->setFocus();
    // Passes the view's own state, so a control chosen while the view is inactive does not behave
    // as active.
    now->OnActivate(m_bActive);
}

// Takes the number as given; the limits for dragging are kept in mouseMoveEvent.
void StoryView::SetStylePaneWidth(int pixels)
{
    if (pixels == g_nStylePaneWidth)
        return;
    g_nStylePaneWidth = pixels;
    LayoutPanes();
    update();
}

// Accepts -1 to go back to a third of the view.
void StoryView::SetNotePaneHeight(int pixels)
{
    if (pixels == g_nNotePaneHeight)
        return;
    g_nNotePaneHeight = pixels;
    LayoutPanes();
    update();
}

// The style pane starts at the left edge, so its width is also the splitter's left side.
QRect StoryView::GetStyleSplitter() const
{
    return QRect(g_nStylePaneWidth, 0, kSplitterWidth, height());
}

// The strip with the note box serves as the splitter. An empty rectangle while notes are hidden
// makes the hit tests fail without a check of their own. In a view 600 high with no chosen height
// the notes take 200, so the strip ends at 400.
QRect StoryView::GetNoteSplitter() const
{
    if (!IsNotePaneShown())
        return QRect();
    const int noteHeight = g_nNotePaneHeight > 0 ? g_nNotePaneHeight : height() / 3;
    return QRect(0, height() - noteHeight - kNoteHeaderHeight, width(), kNoteHeaderHeight);
}

// Places the children from the options, the shared sizes and the view's rectangle. It calls none
// of the size setters, so they can call it freely.
void StoryView::LayoutPanes()
{
    if (!m_pMain)
        return;
    const QRect r = rect();
    const bool styles = GetStoryViewOptions().GetShowStyleNameMode();
    m_pStylePane->setGeometry(r.left(), r.top(), g_nStylePaneWidth - r.left(), r.height());
    m_pStylePane->setVisible(styles);
    const int left = styles ? r.left() + g_nStylePaneWidth + kSplitterWidth : r.left();
    // The note area, when shown, takes the foot of the view.
    const bool notes = IsNotePaneShown();
    const int noteHeight = g_nNotePaneHeight > 0 ? g_nNotePaneHeight : r.height() / 3;
    // The notes and their strip come off the text's height; the floor of 0 covers a view too low
    // to hold them.
    const int textHeight = notes ? std::max(0, r.height() - noteHeight - kNoteHeaderHeight) : r.height();
    // Set again now that the text height is known, so the pane ends with the text and does not run
    // down beside the notes.
    m_pStylePane->setGeometry(r.left(), r.top(), g_nStylePaneWidth - r.left(), textHeight);
    // QRect's right is the last pixel inside, hence the + 1: in a view 800 wide with the text
    // starting at 104, right is 799 and the width is 696.
    m_pMain->setGeometry(left, r.top(), std::max(0, r.right() + 1 - left), textHeight);
    m_pMain->show();
    // Read after the control was placed, since its new geometry can change the transform.
    m_pStylePane->SetTransform(m_pMain->GetLtColumnToDevice());
    const int strip = r.bottom() + 1 - noteHeight - kNoteHeaderHeight;
    m_pNoteCombo->setGeometry(r.left() + 2, strip + 2, 100, kNoteHeaderHeight - 4);
    m_pNoteCombo->setVisible(notes);
    // Both types are placed, but just the one picked in the box is visible, and its style pane
    // also needs the style names switched on.
    for (int type = 0; type < 2; ++type) {
        const bool shown = notes && type == m_nNoteType;
        m_pNotePanes[type]->setGeometry(r.left(), strip + kNoteHeaderHeight, g_nStylePaneWidth - r.left(), noteHeight);
        m_pNotePanes[type]->setVisible(shown && styles);
        m_pNotes[type]->setGeometry(left, strip + kNoteHeaderHeight, std::max(0, r.right() + 1 - left), noteHeight);
        m_pNotes[type]->setVisible(shown);
        m_pNotePanes[type]->SetTransform(m_pNotes[type]->GetLtColumnToDevice());
    }
}

// Composes each control before asking for its repaint, so the new text is what gets drawn.
void StoryView::RefreshControls()
{
    if (!m_pMain)
        return;
    m_pMain->Compose();
    m_pMain->update();
    m_pStylePane->update();
    for (int type = 0; type < 2; ++type) {
        m_pNotes[type]->Compose();
        m_pNotes[type]->update();
        m_pNotePanes[type]->update();
    }
    // A note added or taken out may show or hide the note area.
    if (m_pNoteCombo->isVisible() != IsNotePaneShown())
        LayoutPanes();
}

void StoryView::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    m_targets.OnUpdate(sender, hint, hintObject);
    RefreshControls();
}

// The dialogs hear about changes from this view too, but the controls skip those: a command run
// here refreshes them at the end of OnCmdMsg.
void StoryView::OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    if (m_pFindOwner)
        m_pFindOwner->OnDocumentUpdate(hint);
    if (m_pSymbolDlg)
        m_pSymbolDlg->OnDocumentHint(hint);
    if (sender != this)
        OnUpdate(sender, hint, hintObject);
}

void StoryView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    // The story editor's keys while it is active, the page's again after.
    if (activate) {
        // SetContext returns the context it replaced. The comparison keeps a second activation
        // from saving the editor's own context as the one to restore.
        const int previous = VorelACC::SetContext(kStoryEditorContext);
        if (previous != kStoryEditorContext)
            m_nSavedContext = previous;
    } else if (m_nSavedContext != -1) {
        VorelACC::SetContext(m_nSavedContext);
        m_nSavedContext = -1;
    }
    // The counter is above zero while HideAll runs, so an activation change that it sets off stops
    // here and does not start a second round.
    if (activate == m_bActive || m_nDeactivating)
        return;
    if (activate)
        if (DornelApp* app = DornelApp::Get())
            app->SetActiveTextView(this);
    m_bActive = activate;
    GetControl(m_nCurrent)->OnActivate(activate);
    // The engine searches from the active view.
    if (m_pFindOwner)
        m_pFindOwner->AttachFindDialog(activate);
    if (m_pSymbolDlg)
        m_pSymbolDlg->OnViewActivated(activate);
    if (activate) {
        ShowAll();
    } else {
        ++m_nDeactivating;
        HideAll();
        --m_nDeactivating;
    }
}

// Made on first request, and not at all once the view is being taken down. It is told the view's
// state right away, since it missed the activations before it existed.
IInsertSymbolDlg* StoryView::GetInsertSymbolDlg()
{
    if (!m_pSymbolDlg && !m_bDestroyed) {
        m_pSymbolDlg = new InsertSymbolDlg(this, window());
        m_pSymbolDlg->InitDialog();
        m_pSymbolDlg->OnViewActivated(m_bActive);
    }
    return m_pSymbolDlg.data();
}

// Unlike GetInsertSymbolDlg, this makes nothing; null means that there is no dialog now.
InsertSymbolDlg* StoryView::GetInsertSymbolWindow() const
{
    return m_pSymbolDlg.data();
}

bool StoryView::InsertSymbol(const ::InsertSymbol& symbol)
{
    return OfferToCommands(*this, symbol);
}

VCFontMap* StoryView::GetFontMap()
{
    const DornelDoc* document = GetDornelDoc();
    return document ? document->GetFontMap() : nullptr;
}

// Offers the command to one handler after another until one takes it. A non-null info marks a
// probe that asks whether a handler exists, so the steps run here directly must have no effect
// then.
bool StoryView::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    // The text commands drive the editor's own style, font and size boxes.
    auto* frame = dynamic_cast<StoryFrame*>(GetParentFrame());
    // Lives until the method returns, so the editor's boxes are in force for the handlers called
    // below. Outside a StoryFrame the finder is empty.
    const ITextToolbarCombo::ScopedFinder boxes(frame ? frame->GetComboFinder() : ITextToolbarCombo::Finder());
    if (!info && OnStoryBarControl(id, code, extra))
        return true;
    bool handled = m_targets.OnCmdMsg(id, code, extra, info);
    if (!handled && m_pCmdHelper && m_pSelection)
        handled = m_pCmdHelper->OnCmdMsg(id, code, extra, info);
    // The command shows the view's own find dialog; its update is the
    // editor's command target's.
    if (!handled && id == ID_FIND_REPLACE && code == CN_COMMAND && m_pFindOwner) {
        // A probe for a handler (the keys ask first) only hears there is one.
        if (!info)
            m_pFindOwner->ShowFindDialog();
        // Set for a probe as well, so the asker learns that the command would be taken.
        handled = true;
    }
    if (!handled && id == ID_FILE_CLOSE) {
        // The close is put off to the event loop because this view is still in the middle of
        // handling the command.
        if (code == CN_COMMAND && !info) {
            if (CFrameWnd* frame = GetParentFrame())
                if (QWidget* window = frame->GetWidget())
                    QTimer::singleShot(0, window, [window] { window->close(); });
        } else if (code == CN_UPDATE_COMMAND_UI && extra) {
            static_cast<CCmdUI*>(extra)->Enable(TRUE);
        }
        // Claimed whatever the code, so the base view does not get this id.
        handled = true;
    }
    if (!handled)
        handled = CView::OnCmdMsg(id, code, extra, info);
    // What a command changed shows at once.
    if (handled && code == CN_COMMAND && !info)
        RefreshControls();
    return handled;
}

// Serves the story and zoom boxes. False lets the command go on to the other handlers: for other
// ids, without data, and for a plain CN_COMMAND. Otherwise it is true, even if the control is not
// of the expected type.
bool StoryView::OnStoryBarControl(UINT id, int code, void* extra)
{
    if ((id != ID_STORY_COMBO && id != ID_ZOOM_COMBO) || !extra || code == CN_COMMAND)
        return false;
    CXTPControl* control = nullptr;
    CCmdUI* ui = nullptr;
    // The code decides what extra points to: a CCmdUI for an update, else a CmdNotifyInfo whose
    // data is the control. Mixing them up would cast to the wrong type.
    if (code == CN_UPDATE_COMMAND_UI) {
        ui = static_cast<CCmdUI*>(extra);
        if (auto* bar = dynamic_cast<CXTPControlCmdUI*>(ui))
            control = bar->GetControl();
    } else {
        control = static_cast<CXTPControl*>(static_cast<CmdNotifyInfo*>(extra)->m_pData);
    }
    if (id == ID_ZOOM_COMBO) {
        auto* zoom = dynamic_cast<DNXTPStoryZoomCombo*>(control);
        if (ui) {
            ui->Enable(m_pMain && m_pMain->GetStory());
            // A box with the focus is left alone, or idle updates would overwrite a number being
            // typed.
            if (zoom && !zoom->HasFocus())
                zoom->SetValue(GetStoryViewOptions().GetZoom());
        } else if (zoom && (code == DNXTPStoryZoomCombo::kNotifyExecute ||
                            code == DNXTPStoryZoomCombo::kNotifySelectionChanged)) {
            SetZoom(zoom->GetValue());
            // SetZoom may have clamped the number, so the box takes back the zoom really set: a
            // value above kMaxZoom turns into kMaxZoom.
            zoom->SetValue(GetStoryViewOptions().GetZoom());
            FocusText();
        } else if (code == kComboCloseUp) {
            FocusText();
        }
        return true;
    }
    auto* names = dynamic_cast<DNXTPStoryNameCombo*>(control);
    Story::CStory* shown = m_pMain ? m_pMain->GetStory() : nullptr;
    if (ui) {
        ui->Enable(TRUE);
        // The list is not touched while the user edits or has it open, nor when it already names
        // the right story.
        if (!names || names->IsEditing() || names->IsDroppedDown() || names->GetSelectedStory() == shown)
            return true;
        if (!shown) {
            names->SetCurSel(-1);
            names->SetEditText(QString());
        } else if (!names->SelectStory(shown)) {
            names->Fill(GetDornelDoc());
            names->SelectStory(shown);
        }
        return true;
    }
    if (!names)
        return true;
    // Filled afresh at each opening, so stories added, removed or renamed since the last time show
    // correctly.
    if (code == kComboDropDown) {
        names->Fill(GetDornelDoc());
        names->SelectStory(shown);
    } else if (code == kComboCloseUp) {
        FocusText();
    } else if (code == DNXTPStoryNameCombo::kNotifySelectionChanged) {
        Story::CStory* chosen = names->GetSelectedStory();
        Story::CStory* current = GetCurrentStory();
        // Compared with the owning story, so picking the main story whose note is being edited
        // leaves the caret in the note.
        if (chosen && current && current->GetFinalOwningStory() != chosen)
            SetStory(chosen, nullptr);
        FocusText();
    } else if (code == DNXTPStoryNameCombo::kNotifyExecute && shown) {
        // A name typed and Enter: the story shown takes it.
        shown->SetName(CString(names->GetEnteredName()));
        FocusText();
    }
    return true;
}

// Called after a choice in a toolbar box, so that typing goes on where the caret is.
void StoryView::FocusText()
{
    if (VuiStory::CBaseCtrl* control = GetControl(m_nCurrent))
        control->setFocus();
}

// Looks without taking: the base result is returned, so the control still gets the event. A filter
// runs before its target, so the control is already the current one when it handles the click.
bool StoryView::eventFilter(QObject* watched, QEvent* event)
{
    // The control the user types or clicks into holds the caret.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        for (int index : {0, 1, kMainControl})
            if (watched == GetControl(index))
                ActivateControl(index);
    return QWidget::eventFilter(watched, event);
}

void StoryView::OnDestroy()
{
    if (m_bDestroyed)
        return;
    // Set first, so a call that comes back here returns and no new symbol dialog is made during
    // the teardown.
    m_bDestroyed = true;
    if (DornelApp* app = DornelApp::Get())
        app->ReleaseTextView(this);
    // Covers a view destroyed while active, which would otherwise leave the editor's keys in
    // force.
    if (m_nSavedContext != -1) {
        VorelACC::SetContext(m_nSavedContext);
        m_nSavedContext = -1;
    }
    SetStory(nullptr, nullptr);
    ListenToRoot(false);
    if (m_pListened) {
        m_pListened->RemoveListener(this);
        m_pListened = nullptr;
    }
    m_targets.DestroyCommandTargets();
    // The helper holds a plain pointer to m_pTextOwner, so it goes while that object still exists.
    m_pCmdHelper.reset();
    m_pFindOwner.reset();
    delete m_pSymbolDlg.data();
    GetStoryViewOptions().SaveDefaultConfiguration();
    // Last, because the steps above find the root through the document.
    SetDocument(nullptr);
}

void StoryView::resizeEvent(QResizeEvent*)
{
    LayoutPanes();
}

void StoryView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Window));
    if (GetStoryViewOptions().GetShowStyleNameMode()) {
        // Light, face and shadow columns of the splitter.
        const QRect splitter = GetStyleSplitter();
        painter.fillRect(QRect(splitter.left(), 0, 1, height()), colours.color(QPalette::Light));
        // Two pixels less than the splitter, leaving one at each side for the light and shadow
        // lines.
        painter.fillRect(QRect(splitter.left() + 1, 0, splitter.width() - 2, height()), colours.color(QPalette::Button));
        painter.fillRect(QRect(splitter.right(), 0, 1, height()), colours.color(QPalette::Shadow));
    }
    if (m_nDragMode)
        painter.fillRect(m_tracker, QBrush(colours.color(QPalette::Text), Qt::Dense4Pattern));
}

void StoryView::focusInEvent(QFocusEvent*)
{
    FocusText();
}

void StoryView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // Tested first, so the style splitter wins where it crosses the note strip.
    if (GetStoryViewOptions().GetShowStyleNameMode() && GetStyleSplitter().contains(at)) {
        m_nDragMode = 1;
        m_trackerStart = m_tracker = GetStyleSplitter();
    } else if (GetNoteSplitter().contains(at)) {
        m_nDragMode = 2;
        m_trackerStart = m_tracker = GetNoteSplitter();
    } else {
        return;
    }
    m_pressPoint = at;
    update();
}

// A drag moves the tracker alone; panes are resized on release. With no drag on, the cursor shows
// what a press here would do.
void StoryView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_nDragMode == 2) {
        // At least 5 pixels from the top, and the strip short of the foot.
        const int top = std::clamp(m_trackerStart.top() + (at.y() - m_pressPoint.y()), kSplitterMin,
                                   std::max(kSplitterMin, height() - kNoteHeaderHeight - kSplitterMin - 1));
        m_tracker.moveTop(top);
        update();
        return;
    }
    if (m_nDragMode != 1) {
        if (GetStoryViewOptions().GetShowStyleNameMode() && GetStyleSplitter().contains(at))
            setCursor(Qt::SizeHorCursor);
        else if (GetNoteSplitter().contains(at))
            setCursor(Qt::SizeVerCursor);
        else
            setCursor(Qt::IBeamCursor);
        return;
    }
    // At least 5 pixels, and short of half the view.
    const int half = width() / 2;
    // In a view 800 wide the result lies between 5 and 399. The max again keeps the limits in
    // order when the view is very narrow.
    const int left = std::clamp(m_trackerStart.left() + (at.x() - m_pressPoint.x()), kSplitterMin, std::max(kSplitterMin, half - 1));
    m_tracker.moveLeft(left);
    update();
}

void StoryView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_nDragMode)
        return;
    const int mode = m_nDragMode;
    m_nDragMode = 0;
    // The tracker's left is the pane width as it stands. The note height is what remains below the
    // strip, the reverse of the sum in GetNoteSplitter.
    if (mode == 1)
        SetStylePaneWidth(m_tracker.left());
    else
        SetNotePaneHeight(height() - (m_tracker.top() + kNoteHeaderHeight));
    update();
}

void StoryView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (GetNoteSplitter().contains(at))
        SetNotePaneHeight(-1);
    else if (GetStoryViewOptions().GetShowStyleNameMode() && GetStyleSplitter().contains(at))
        SetStylePaneWidth(kDefaultStylePaneWidth);
}

void StoryView::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu* menu = MakeContextMenu())
        menu->exec(event->globalPos());
}

// Null when the view is not in a StoryFrame with command bars, or when neither menu could be had;
// contextMenuEvent then shows nothing.
QMenu* StoryView::MakeContextMenu()
{
    auto* frame = dynamic_cast<StoryFrame*>(GetParentFrame());
    VUICommandBars* bars = frame ? frame->GetCommandBars() : nullptr;
    if (!bars)
        return nullptr;
    // Over a misspelt word its suggestions come first, sent to this window
    // as the rest of the menu.
    QMenu* menu = m_pCmdHelper ? m_pCmdHelper->ShowSpellingMenu(nullptr, bars) : nullptr;
    QMenu* text = VUIMenuMgr::Instance()->GetDefaultMenuWithGarbageCollect(CString(u"TextStoryView"), *bars, this);
    // With both menus the text menu hangs under the spelling one as a submenu; without a spelling
    // menu it is shown by itself.
    if (menu && text) {
        menu->addSeparator();
        text->setTitle(LoadResString(3751).ToQString());
        menu->addMenu(text);
    } else if (!menu) {
        menu = text;
    }
    return menu;
}
