/*
 * Turns presses, drags, double clicks and commands into selecting and changing objects. The hit
 * state decides what OnPress does: start a drag, send a command to the main frame, pass the press
 * to another tool, or leave it to GeneralPress. A running drag is carried by m_pGesture, created
 * in OnDragStart, stepped in OnDragMove and released in OnDragEnd or Cancel. Selecting may replace
 * the view's current tool, so the code asks the view for that tool again before it passes a press
 * on. Update hints from the document refresh the cached bounds and the resize constraint.
 */
#include "tools/SelectTool.h"
#include "tools/SelectToolShared.h"
#include "tools/HatchedBandPainter.h"

#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/ObjectEditCommand.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "document/DornelDoc.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/KeyState.h"
#include "tools/shape/PageHintViewAdapter.h"
#include "tools/gestures/DragGesture.h"

IMPLEMENT_DYNCREATE(SelectTool, MouseTool)

using SelectToolShared::AltHeld;

namespace {

constexpr UINT kSelectAll = 34283;
constexpr UINT kSelectSimilar = 34284;
constexpr UINT kGroupUngroup = 34054;
constexpr UINT kAttachToText = 35453;
constexpr UINT kHyperlink = 34646;
constexpr UINT kOptions = 35254;
constexpr LONG kHintSelectionChanged = 3;
constexpr UINT kDeleteObject = 34152;
constexpr UINT kAddHorizontalGuide = 34985;
constexpr UINT kAddVerticalGuide = 34986;
constexpr LONG kHintObjectsRemoved = 5;
constexpr LONG kHintObjectsChanged = 7;
constexpr LONG kHintDeselectAll = 13;
// The site checker's "report again" bit.
constexpr DWORD kRecheckAction = 2;
constexpr UINT kPressWait = 250;
constexpr UINT kMessageButtonUp = 0x0202;

// The entry with bitmap -1 ends the table. The counting loops look for nothing else, so a table
// without it would be read past its end.
const SelectTool::ButtonRecord kButtons[] = {
    {19005, SelectTool::StateGroupButton, 3018, 19005},
    {19446, SelectTool::StateUngroupButton, 3026, 19446},
    {15489, SelectTool::StateAttachedButton, 0, 15489},
    {-1, 0, 0, 0},
};

bool AppSettingOn(const char16_t* key)
{
    // Stays 0 when there are no application attributes, so the setting then counts as off.
    int value = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value != 0;
}

Spread* SpreadOf(DrawObject* object)
{
    return object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
}

LayerInfo* LayerInfoOf(DrawObject* object)
{
    auto* layer = object ? dynamic_cast<Layer*>(object->GetLayer()) : nullptr;
    return layer ? layer->GetInfo() : nullptr;
}

// Priority of a hit for click selection: labelled pictures, then
// labelled text, then everything else.
int ClickPriority(const DrawObject* object)
{
    // The labels are compared with resource strings, so a picture or text object gets its priority
    // only while its label equals the loaded text exactly.
    const CString& label = object->GetLabel();
    if (DrawObject::IsKindOfNamed(object, "PictureObject") &&
        (label == LoadResString(3991) || label == LoadResString(3990)))
        return 2;
    if (DrawObject::IsKindOfNamed(object, "TextObject") && label == LoadResString(3992))
        return 1;
    return 0;
}

} // namespace

SelectTool::SelectTool()
    : m_pButtons(kButtons)
{
    while (m_pButtons[m_nButtonCount].bitmap != -1)
        ++m_nButtonCount;
    m_buttonRects.resize(std::size_t(m_nButtonCount));
    RegisterCommands();
}

SelectTool::~SelectTool() = default;

const SelectTool::ButtonRecord* SelectTool::GetButtonRecords()
{
    return kButtons;
}

// Keeps the pointer and does not copy the table, so the table must outlive its use by this tool.
// Null brings back kButtons, which has three entries before its end mark and so gives a count of 3
// and three empty rectangles.
void SelectTool::SetButtonTable(const ButtonRecord* buttons)
{
    m_pButtons = buttons ? buttons : kButtons;
    m_nButtonCount = 0;
    while (m_pButtons[m_nButtonCount].bitmap != -1)
        ++m_nButtonCount;
    m_buttonRects.assign(std::size_t(m_nButtonCount), CRect());
    // An index into the former table may lie beyond the end of the new one.
    m_nHoveredButton = -1;
}

// Converts a screen distance to paper units for use as a margin. The signs are dropped because a
// margin must not be negative, whichever way the paper axes run. Without a view the pixel count
// comes back unchanged.
CSize SelectTool::PixelsToPaper(int pixels) const
{
    DornelView* view = GetDornelView();
    if (!view)
        return CSize(pixels, pixels);
    const CSize size = view->V2DScrollView32::ClientToPaper(CSize(pixels, pixels));
    return CSize(std::abs(size.cx), std::abs(size.cy));
}

// ---- Added operations ----

bool SelectTool::IsObjectLevel()
{
    Selection* selection = GetSelection();
    return selection && selection->IsObjectLevel();
}

void SelectTool::ResetSelectionCache(bool)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection)
        return;
    // The rotation centre, the bounds and the pending transform are saved first, because
    // ResetCachedState below would lose them; they are put back afterwards.
    const bool hadCentre = selection->HasRotationCentre();
    const CPoint centre = hadCentre ? selection->GetRotationCentre() : CPoint();
    const bool cached = selection->HasCachedBounds();
    const CRect bounds = cached ? selection->GetBounds() : CRect();
    const V2DLtGeneral pending = selection->GetPendingTransform();
    if (engine)
        if (Spread* first = selection->GetFirstSpread())
            engine->GoToSpread(first);
    selection->ResetCachedState();
    if (hadCentre)
        selection->SetRotationCentre(centre);
    // The bounds and the pending transform go back as a pair, and only if bounds were cached
    // before. Otherwise the selection stays without cached bounds.
    if (cached) {
        selection->SetCachedBounds(bounds);
        selection->SetPendingTransform(pending);
    }
}

void SelectTool::SetObjectLevel(bool level, bool bracket)
{
    Selection* selection = GetSelection();
    // Asking for the level already in force does nothing, not even the view update bracket.
    if (!selection || selection->IsObjectLevel() == level)
        return;
    if (bracket)
        BeginViewUpdate();
    selection->SetObjectLevel(level);
    if (bracket)
        EndViewUpdate();
}

bool SelectTool::UpdateResizeConstraint()
{
    Selection* selection = GetSelection();
    // Without a selection the constraint is off. The result is stored as well as returned, so
    // callers may ignore the return value.
    m_bResizeConstraint = selection && !selection->CanResizeFreely();
    return m_bResizeConstraint;
}

void SelectTool::InvalidateSelection()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return;
    // Eighteen client pixels are converted at the current scale, so the extra border keeps its
    // size on the screen at any zoom.
    const CSize margin = PixelsToPaper(18);
    // A selection may span spreads, and each spread has its own part of the bounds to repaint.
    for (Spread* spread = selection->GetFirstSpread(); spread; spread = selection->GetNextSpread(spread)) {
        CRect bounds = selection->GetBoundsOnSpread(spread, V2DLtGeneral());
        bounds.InflateRect(margin.cx, margin.cy);
        view->InvalidateSpreadRect(spread, bounds);
    }
    if (GlyphObject* glyph = GetAttachedGlyph())
        InvalidateAttachMarker(glyph->GetLayPos());
}

// ---- Handles ----

// ---- Press ----

void SelectTool::SendFrameCommand(UINT id, bool post)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (!post) {
        frame->OnCmdMsg(id, CN_COMMAND);
        return;
    }
    // A posted command runs from the event loop, after the current mouse event has been handled.
    // The frame's widget is the timer's context object, so the call is dropped if that widget is
    // destroyed first.
    QTimer::singleShot(0, frame->GetWidget(), [frame, id] { frame->OnCmdMsg(id, CN_COMMAND); });
}

bool SelectTool::SelectWithPointerFlag(UINT flags, const CPoint& client, bool cycle)
{
    DornelView* view = GetDornelView();
    // The flag is up only while SelectAtPoint runs, and goes down whether or not the selection
    // changed.
    if (view)
        view->PointerToolFlag() = 1;
    const bool changed = SelectAtPoint(flags, client, cycle);
    if (view)
        view->PointerToolFlag() = 0;
    return changed;
}

// Acts on the hit state. Handles, guides and the rotation centre start a drag in their own state,
// the small buttons send commands, and states not listed go to GeneralPress.
void SelectTool::OnPress(UINT flags, const CPoint& client)
{
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    if (!selection || !view)
        return;
    if (m_nHoveredButton >= 0)
        InvalidateButtons();
    const int state = GetHitState();
    switch (state) {
    case StatePressFromCode:
        if (selection->IsEmpty()) {
            BeginDragInState(StateMarquee, flags, client.x, client.y);
            return;
        }
        {
            // A release inside the wait is a click and leaves the selection alone. Otherwise the
            // point is hit-tested again, and the drag begins in the state found there. An answer
            // of 0 over the selection's bounds or move band gives StateHeldMove instead.
            const UINT answer = WaitForDrag(kPressWait);
            if (answer == kMessageButtonUp) {
                SetDragState(StateSelectedBounds);
                return;
            }
            OnHover(flags, client);
            int next = GetHitState();
            if (answer == 0 && (next == StateSelectedBounds || next == StateMoveBand))
                next = StateHeldMove;
            BeginDragInState(next, flags, client.x, client.y);
        }
        return;
    case StateRightPress: {
        const int hit = HitTestAt(client, flags);
        bool changed = false;
        if (hit == StateNone) {
            changed = SelectWithPointerFlag(flags, client, false);
        } else if (hit == StatePageHintOpen || hit == StatePageHintOther) {
            // Called for its effect on the current tool; the return value is not used. The next
            // line checks whether the page hint tool has taken over.
            GetSelectionToolClass();
            changed = view->IsCurrentToolOfClass(CRuntimeClass::FromName("PageHintEditTool"));
        }
        if (changed)
            if (auto* current = dynamic_cast<SelectTool*>(view->GetCurrentTool())) {
                // The right press is repeated on the tool that is now current. SelectAtPoint runs
                // here without cycling, so it returns false for an object that is already
                // selected, and the press is not passed on again.
                current->SetDragState(StateRightPress);
                current->OnPress(flags, client);
            }
        return;
    }
    case StateResizeHandle:
    case StateRotateHandle:
    case StateHorizontalGuide:
    case StateVerticalGuide:
    case StateHorizontalGuideOut:
    case StateVerticalGuideOut:
    case StateColumnGuide:
    case StateRowGuide:
    case StateRotationCentre:
    case StateAttachPoint:
        BeginDragInState(state, flags, client.x, client.y);
        return;
    case StatePageHintOther:
        // Selection objects other than the hit page hint are let go first; an open page hint keeps
        // its selection.
        view->ClearSelection(false);
        [[fallthrough]];
    case StatePageHintOpen:
        GetSelectionToolClass();
        // Looked up after the call above, because the press belongs to the tool that suits the
        // selection now, which need not be this one.
        if (Tool* current = view->GetCurrentTool())
            current->BeginPress(flags, client);
        return;
    case StateGroupButton:
    case StateUngroupButton:
        // Both buttons send the same command id.
        SendFrameCommand(kGroupUngroup, false);
        return;
    case StateAttachedButton:
        SendFrameCommand(kAttachToText, false);
        return;
    case StateLocked:
        // The drag state is set before Alt is tested. With Alt held, GeneralPress can still select
        // at the point, and if it selects nothing, StateLockedDrag keeps it from starting a
        // marquee.
        BeginDragInState(StateLockedDrag, flags, client.x, client.y);
        if (!AltHeld())
            return;
        GeneralPress(flags, client);
        return;
    case StateLinkTag:
        SendFrameCommand(kHyperlink, false);
        return;
    case StatePossibleSticky:
    case StateSticky:
        if (ToggleStickinessMarker()) {
            // The marker flips between the two states only if the object really changed, so a
            // second press on it toggles back.
            SetDragState(state == StateSticky ? StatePossibleSticky : StateSticky);
            UpdateCursor();
        }
        return;
    default:
        GeneralPress(flags, client);
        return;
    }
}

// First tells a click from a drag, then tries to select by clicking, and falls back to a marquee.
// Holding Alt skips the wait, so an Alt press on the selected bounds goes straight to click
// selection.
void SelectTool::GeneralPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    const bool shift = (flags & ViewInput::MK_SHIFT) != 0;
    int state = GetHitState();
    if (state == StateMoveBand)
        SetObjectLevel(true, true);
    if (!AltHeld() && (state == StateSelectedBounds || state == StateMoveBand || shift)) {
        // Only a release inside the wait goes on to click selection. Without Shift, other answers
        // move the selection, as a held move if the answer is 0; with Shift they start a marquee,
        // even over a selected object.
        const UINT answer = WaitForDrag(kPressWait);
        if (answer != kMessageButtonUp) {
            if (!shift) {
                BeginDragInState(answer == 0 ? StateHeldMove : state, flags, client.x, client.y);
                return;
            }
            BeginDragInState(StateMarquee, flags, client.x, client.y);
            return;
        }
    }
    // A click on the move band has done its work by setting the object level above.
    if (state == StateMoveBand)
        return;
    if (CanClickSelect() && SelectWithPointerFlag(flags, client, true)) {
        // The new selection may have brought in another tool, and that one gets the press, so that
        // the same press can go on to drag the object just selected.
        if (Tool* current = view ? view->GetCurrentTool() : nullptr)
            current->BeginPress(flags, client);
        return;
    }
    // Read again, because the selection attempt may have changed the state. Over the bounds or a
    // locked object the press ends here instead of starting a marquee.
    state = GetHitState();
    if (m_nHoveredButton >= 0 || state == StateSelectedBounds || state == StateLockedDrag)
        return;
    BeginDragInState(StateMarquee, flags, client.x, client.y);
}

// ---- Selecting ----

void SelectTool::MakeSpreadAtPointCurrent(const CPoint& paper)
{
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread)
        return;
    // The engine sets its current spread by index, so the spread found at the point is searched
    // for in the list.
    for (int i = 0; i < engine->GetSpreadCount(); ++i)
        if (engine->GetSpread(i) == spread) {
            engine->SetCurrentSpread(i);
            return;
        }
}

// Selects one object at the point and returns whether the selection changed. Control is passed on
// to the hit test, and Shift adds to the selection instead of replacing it.
bool SelectTool::SelectAtPoint(UINT flags, const CPoint& client, bool cycle)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return false;
    const bool ctrl = (flags & ViewInput::MK_CONTROL) != 0;
    const bool replace = (flags & ViewInput::MK_SHIFT) == 0;
    const CPoint paper = ToPaper(client);
    MakeSpreadAtPointCurrent(paper);
    Selection hits(selection->GetDocument());
    engine->HitTest(hits, paper, ctrl, -1, 0);
    // A press on nothing clears the selection, but with Shift held it keeps it and returns false.
    if (hits.IsEmpty())
        return replace && view->ClearSelection(false);
    std::vector<DrawObject*> ordered;
    for (int i = 0; i < hits.GetCount(); ++i)
        ordered.push_back(hits.GetAt(i));
    // The sort is stable, so objects of equal priority stay in the order in which the hit test
    // gave them.
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrawObject* a, const DrawObject* b) {
        return ClickPriority(a) > ClickPriority(b);
    });
    DrawObject* candidate = ordered.front();
    // With hits A, B, C and only B selected, cycling takes C; with C selected it starts again at
    // A. Without cycling the selected object stays the candidate. Cycling needs a single selected
    // object, so otherwise the first hit is taken.
    if (ordered.size() >= 2 && selection->GetCount() == 1) {
        const auto found = std::find(ordered.begin(), ordered.end(), selection->GetAt(0));
        const int i = found == ordered.end() ? -1 : int(found - ordered.begin());
        if (cycle)
            candidate = i >= 0 && i < int(ordered.size()) - 1 ? ordered[std::size_t(i + 1)] : ordered.front();
        else
            candidate = i >= 0 ? ordered[std::size_t(i)] : ordered.front();
    }
    if (cycle || !selection->IsSelected(candidate))
        return view->SelectObject(candidate, replace);
    return false;
}

bool SelectTool::SelectInRect(UINT flags, const CRect& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return false;
    const bool ctrl = (flags & ViewInput::MK_CONTROL) != 0;
    const bool shift = (flags & ViewInput::MK_SHIFT) != 0;
    Selection found(selection->GetDocument());
    // Hits go into a selection of their own, so the current one is untouched until it is known
    // whether anything lies in the rectangle.
    engine->HitTestRect(found, paper, ctrl, 4, true);
    bool changed = false;
    // An empty rectangle clears the selection, unless Shift is held, which leaves it as it was.
    if (!found.IsEmpty())
        changed = view->SelectObjects(found, !shift, !shift);
    else if (!shift)
        changed = view->ClearSelection(false);
    if (changed) {
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, kHintSelectionChanged, view->GetSelection());
        // The level is set through the current tool, because selecting may have replaced this one.
        if (auto* current = dynamic_cast<SelectTool*>(view->GetCurrentTool()))
            current->SetObjectLevel(true, true);
    }
    return changed;
}

void SelectTool::OnDoubleClick(UINT flags, int x, int y)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return;
    const CPoint paper(x, y);
    if (flags & ViewInput::MK_CONTROL) {
        // The point arrives in paper units, but SelectSimilarAt takes client coordinates and
        // converts them back itself.
        SelectSimilarAt(flags, view->PaperToClient(paper));
        return;
    }
    switch (GetHitState()) {
    case StateSelectedBounds:
        if (!(flags & ViewInput::MK_SHIFT) && selection->GetCount() == 1) {
            Selection hits(selection->GetDocument());
            engine->HitTest(hits, paper, false, -1, 0);
            if (hits.GetCount() >= 2) {
                // Steps back one hit, since a click on overlapping objects cycles forward. With
                // hits A, B, C and B selected, A is selected again. If the object is first or not
                // among the hits, the first hit is taken.
                const int i = hits.IndexOf(selection->GetAt(0));
                view->SelectObject(i > 0 ? hits.GetAt(i - 1) : hits.GetAt(0), true);
            }
        }
        // Asks the view for the selection again, since the step back above may have changed it.
        // Only a single object that has an edit command leads to a posted command.
        if (DrawObject* single = view->GetSelection()->GetSingleObject())
            if (const UINT command = GetObjectEditCommand(single))
                SendFrameCommand(command, true);
        return;
    case StateRotateHandle:
        ToggleRotation();
        return;
    case StateRotationCentre:
        ResetRotationCentre();
        return;
    default:
        if (engine->IsOverPasteboard(paper))
            SendFrameCommand(kOptions, true);
        return;
    }
}

void SelectTool::SelectSimilarAt(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return;
    const bool replace = (flags & ViewInput::MK_SHIFT) == 0;
    const CPoint paper = ToPaper(client);
    MakeSpreadAtPointCurrent(paper);
    Selection hits(selection->GetDocument());
    // Hit-tests with true where SelectAtPoint passes the state of Control, then uses the first hit
    // without sorting by ClickPriority.
    engine->HitTest(hits, paper, true, -1, 0);
    if (!hits.IsEmpty())
        SelectSimilar(hits.GetAt(0), replace);
    else if (replace)
        view->ClearSelection(false);
}

void SelectTool::SelectSimilar(DrawObject* object, bool replace)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    Spread* spread = SpreadOf(object);
    if (!view || !selection || !spread)
        return;
    InfoVisitor visitor(selection->GetDocument(), false, false);
    visitor.VisitSpread(spread);
    const bool editAllLayers = AppSettingOn(u"Edit All Layers");
    const DrawObject* layer = object->GetLayer();
    Selection taken(selection->GetDocument());
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        DrawObject* candidate = visitor.Objects.GetAt(i);
        const LayerInfo* info = LayerInfoOf(candidate);
        // A candidate must have exactly the same run-time class, so a derived class does not count
        // as similar. It must also be on an unlocked layer, and on the same layer unless "Edit All
        // Layers" is on. When adding, objects already selected are skipped.
        if ((candidate->GetLayer() == layer || editAllLayers) && !(info && info->m_Locked) &&
            candidate->GetRuntimeClass() == object->GetRuntimeClass() &&
            (replace || !selection->IsSelected(candidate)))
            taken.AddCollectedObject(candidate);
    }
    // If nothing qualifies, the present selection stays, even in replace mode.
    if (!taken.IsEmpty())
        view->SelectObjects(taken, replace, true);
}

void SelectTool::SelectAll()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection)
        return;
    const auto collect = [&](Spread* spread) {
        SelectAllVisitor visitor(selection->GetDocument(), false, false);
        if (spread)
            visitor.VisitSpread(spread);
        return visitor.Objects;
    };
    // With nothing selected, the current spread is taken; otherwise each spread that the selection
    // touches is filled.
    if (selection->IsEmpty()) {
        view->SelectObjects(collect(view->GetCurrentSpread()), true, true);
        return;
    }
    // The spreads are listed before anything is selected, because the loop below changes the very
    // selection being walked through.
    std::vector<Spread*> spreads;
    for (Spread* spread = selection->GetFirstSpread(); spread; spread = selection->GetNextSpread(spread))
        spreads.push_back(spread);
    // The first spread replaces the old selection and later ones add to it. For two spreads the
    // calls pass true, then false; passing true twice would leave only the second spread's
    // objects.
    bool first = true;
    for (Spread* spread : spreads) {
        view->SelectObjects(collect(spread), first, true);
        first = false;
    }
}

// ---- Drags ----

void SelectTool::OnDragStart(UINT flags)
{
    Selection* selection = GetSelection();
    m_bSpansSpreads = selection && selection->SpansSpreads();
    MouseTool::OnDragStart(flags);
    const int state = GetHitState();
    // The hit state picks the kind of gesture. No gesture may result, which is why later steps
    // test the pointer.
    m_pGesture = DragGesture::Create(state, *this);
    m_lastDragPoint = GetDragPoint();
    const bool movesSelection = state == StateSelectedBounds || state == StateMoveBand || state == StateHeldMove;
    // With a drag-and-drop service, moves of the selection go through DragSelectionOut and the
    // gesture's Start is not called here. Other drags, such as resizing, start the gesture
    // directly.
    if (movesSelection && m_pGesture && DragDropService::IsAvailable()) {
        DragSelectionOut(flags);
        return;
    }
    if (m_pGesture)
        m_pGesture->Start(flags);
}

void SelectTool::OnDragMove(UINT flags)
{
    MouseTool::OnDragMove(flags);
    if (m_pGesture)
        m_pGesture->Step(flags);
    // Updated last, so that during Step it still holds the previous point and the gesture can work
    // out the distance moved.
    m_lastDragPoint = GetDragPoint();
}

void SelectTool::OnDragEnd(UINT flags)
{
    // The stack hears of a drag only through the command the gesture
    // records; selecting, a refused move and a cancel leave its modified
    // flag and the redo list be.
    // The gesture stays current while it finishes: the entry points that
    // derived tools override reach it through the tool.
    if (m_pGesture)
        m_pGesture->Finish(flags);
    // Released before the base class ends the drag, so from here on MoveSelection and the methods
    // like it do nothing.
    m_pGesture.reset();
    MouseTool::OnDragEnd(flags);
    UpdateObjectSnap(GetDragPoint());
}

void SelectTool::Cancel()
{
    // Read before MouseTool::Cancel, which may end the drag and change the answer.
    const bool dragging = IsDragging();
    // Escape outside a drag lets go of the selection.
    if (!dragging) {
        MouseTool::Cancel();
        if (DornelView* view = GetDornelView())
            view->ClearSelection(false);
        return;
    }
    // The feedback goes first, while the gesture still draws what it drew.
    MouseTool::Cancel();
    // Moved out of the member first, so the tool has no current gesture while Cancel runs on it.
    // The local pointer destroys the gesture when the block ends.
    if (std::unique_ptr<DragGesture> gesture = std::move(m_pGesture); gesture && dragging) {
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
    }
}

void SelectTool::ToggleRotation()
{
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!single || !single->CanRotate() || single->IsLocked())
        return;
    // Straightens a turned object; the next time puts the turn back.
    int angle = V2DLtRotate(single->GetWorldTransform().GetRotation()).GetDeg();
    // An upright object takes the remembered angle. From 30 degrees, the first toggle turns by -30
    // and remembers -30; the next reads 0, takes -30 and so turns by 30, back to where it was.
    if (angle == 0)
        angle = m_nRememberedRotation;
    if (angle == 0)
        return;
    Kernel::CPtr<RotateCmd> command(new RotateCmd(-angle, 9, false));
    command->Execute(selection, true);
    ClearObjectWebErrorAction(*single, kRecheckAction);
    // Stored after the command has run, because OnSelectionChanged sets it to 0.
    m_nRememberedRotation = -angle;
}

void SelectTool::ResetRotationCentre()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    // Repainted here at the old position and again at the end at the new one; with one call
    // missing, the other place would not be marked for repainting.
    InvalidateRotationCentre();
    selection->ResetRotationCentre();
    // The selection is reset first, so the centre read here and given to the command is the
    // default one.
    Kernel::CPtr<MoveRotationCentreCmd> command(new MoveRotationCentreCmd(selection->GetRotationCentre(), false));
    command->Execute(selection, true);
    InvalidateRotationCentre();
}

// This and the three methods after it are separate entry points with the same body. Which
// transform is applied depends on the current gesture, not on the method called, and without a
// gesture nothing happens.
void SelectTool::MoveSelection(bool inProgress)
{
    if (m_pGesture)
        m_pGesture->ApplyTransformStep(inProgress);
}

void SelectTool::ResizeSelection(bool inProgress)
{
    if (m_pGesture)
        m_pGesture->ApplyTransformStep(inProgress);
}

void SelectTool::RotateSelection(bool inProgress)
{
    if (m_pGesture)
        m_pGesture->ApplyTransformStep(inProgress);
}

void SelectTool::MoveRotationCentre(bool inProgress)
{
    if (m_pGesture)
        m_pGesture->ApplyTransformStep(inProgress);
}

bool SelectTool::IsSolidDrag()
{
    // A move that began by holding the button counts as solid, whatever the base class answers.
    return MouseTool::IsSolidDrag() || GetHitState() == StateHeldMove;
}

void SelectTool::UpdateObjectSnap(const CPoint& paper)
{
    if (IsDragging())
        MouseTool::UpdateObjectSnap(paper);
    else
        ClearSnapTarget();
}

// Swaps a handle between resizing and rotating when Alt goes down or up. True means that the key
// was used, and the callers then keep it from the base class. A running drag is left alone, so its
// state does not change halfway.
bool SelectTool::SwapHandleStateForAlt(UINT key, int from, int to)
{
    Selection* selection = GetSelection();
    if (key != VK_MENU || IsDragging() || GetHitState() != from || !selection ||
        !selection->CanTransformAll())
        return false;
    SetDragState(to);
    UpdateCursor();
    return true;
}

void SelectTool::OnSysKeyDown(UINT key, UINT repeat, UINT flags)
{
    // The pair of states is the reverse of the one in OnSysKeyUp, so letting go of Alt undoes what
    // pressing it did.
    if (!SwapHandleStateForAlt(key, StateResizeHandle, StateRotateHandle))
        MouseTool::OnSysKeyDown(key, repeat, flags);
}

void SelectTool::OnSysKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (!SwapHandleStateForAlt(key, StateRotateHandle, StateResizeHandle))
        MouseTool::OnSysKeyUp(key, repeat, flags);
}

// ---- Drawing ----

// ---- Activation, commands ----

void SelectTool::Activate()
{
    UpdateResizeConstraint();
    MouseTool::Activate();
    // Activating may already have led to another tool, in which case the text selection is not
    // touched from here.
    if (DornelView* view = GetDornelView(); view && view->GetCurrentTool() == this) {
        BeginViewUpdate();
        RefreshTextSelection();
        EndViewUpdate();
    }
}

void SelectTool::RefreshTextSelection()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || view->IsNoteCaretSuppressed())
        return;
    Story::CSelection* text = selection->GetTextSelection();
    if (!text)
        return;
    // The layout it showed its caret in may be gone with its object: the
    // selected objects' text brings its own.
    text->SetNoPosition();
    // Cleared before the selected objects' text is added, so no pointer to the former layout is
    // carried along.
    text->SetLayout(nullptr);
    selection->AddTextToSelection(text, 255);
}

void SelectTool::Deactivate()
{
    MouseTool::Deactivate();
    CloseNudgeBracket();
}

void SelectTool::BuildContextToolbar()
{
    MouseTool::BuildContextToolbar();
}

void SelectTool::OnSelectionChanged()
{
    MouseTool::OnSelectionChanged();
    UpdateResizeConstraint();
    // The remembered turn belongs to the object that was selected. Kept, it would turn the next
    // upright object by an angle it never had.
    m_nRememberedRotation = 0;
}

void SelectTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    MouseTool::OnUpdate(sender, hint, hintObject);
    DornelView* view = GetDornelView();
    switch (hint) {
    case kHintObjectsRemoved:
        GetSelectionToolClass();
        // A null sender reaches all views, this tool's own included. The hint sent is the
        // selection hint, which this switch does not handle, so the update does not repeat itself.
        if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr)
            document->UpdateAllViews(nullptr, kHintSelectionChanged, hintObject);
        break;
    case kHintObjectsChanged:
        // The hint object may be null or not a selection; then only the resize constraint is
        // worked out again.
        if (auto* changed = dynamic_cast<Selection*>(hintObject)) {
            changed->ResetCachedState();
            // A command changes its own copy of the selection: the view's
            // box of several objects is measured again, or its handles stay
            // where the objects were. A drag keeps the box it is moving.
            Selection* shown = view ? view->GetSelection() : nullptr;
            if (shown && shown != changed && GetDragState() == kIdle && changed->ContainsAnyOf(shown))
                shown->ResetCachedState();
            UpdateResizeConstraint();
            RecomputeStickiness(*changed);
        } else {
            UpdateResizeConstraint();
        }
        break;
    case kHintDeselectAll:
        if (view)
            view->ClearSelection(false);
        break;
    default:
        break;
    }
}

// Each handler captures this tool, so none of them may run after it is destroyed. State is looked
// up when a command runs or its item is updated, not when it is registered.
void SelectTool::RegisterCommands()
{
    GetMessageMap().OnCommand(kAddHorizontalGuide, [this] { AddGuideAtPointer(false); });
    GetMessageMap().OnCommand(kAddVerticalGuide, [this] { AddGuideAtPointer(true); });
    for (const UINT id : {kAddHorizontalGuide, kAddVerticalGuide})
        GetMessageMap().OnUpdate(id, [this](CCmdUI* ui) {
            TileEngine* engine = GetTileEngine();
            ui->Enable(engine && engine->GetCurrentSpread());
        });
    GetMessageMap().OnCommand(kDeleteObject, [this] { DeleteSelection(); });
    GetMessageMap().OnUpdate(kDeleteObject, [this](CCmdUI* ui) {
        Selection* selection = GetSelection();
        ui->Enable(selection && !selection->IsEmpty());
    });
    GetMessageMap().OnCommand(kSelectAll, [this] { SelectAll(); });
    // Enabled without a look at the selection, since SelectAll also works when nothing is
    // selected.
    GetMessageMap().OnUpdate(kSelectAll, [](CCmdUI* ui) { ui->Enable(TRUE); });
    GetMessageMap().OnCommand(kSelectSimilar, [this] {
        if (Selection* selection = GetSelection(); selection && !selection->IsEmpty())
            SelectSimilar(selection->GetAt(0), true);
    });
    GetMessageMap().OnUpdate(kSelectSimilar, [this](CCmdUI* ui) {
        Selection* selection = GetSelection();
        // The menu item needs exactly one object, while the handler above takes the first object
        // of a larger selection as its model.
        ui->Enable(selection && selection->GetCount() == 1);
    });
}

// Toggles the marker last hit on a single selected object. Returns false and changes nothing if
// there is no single object or the marker has no bit.
bool SelectTool::ToggleStickinessMarker()
{
    Selection* selection = GetSelection();
    DrawObject* object = selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
    const BYTE mine = GetStickinessMarkerBit(m_nHitMarker);
    if (!object || !mine)
        return false;
    static constexpr BYTE kOpposite[12] = {2, 2, 4, 4, 1, 1, 8, 8, 0, 0, 0, 0};
    // Read only after the test above has turned away markers without a bit. A 0 here means that
    // the marker has no opposite.
    const BYTE opposite = kOpposite[m_nHitMarker];
    // Both masks are read before the searches below, which overwrite the stored values while they
    // try candidates.
    const BYTE possible = object->GetWorldPossStickiness(), sticky = object->GetWorldStickiness();
    // If the marker is already sticky and its opposite is possible, both bits flip together. With
    // mine 1, opposite 2, possible 2 and sticky 1, the toggle is 3, which gives possible 1 and
    // sticky 2: the two sides change places.
    const BYTE toggle = (sticky & mine) && (possible & opposite) ? BYTE(mine | opposite) : mine;
    // The masks are kept in the object's own orientation: the stored mask
    // whose view the toggled view is.
    const auto stored = [object](BYTE (DrawObject::*world)() const, void (DrawObject::*set)(BYTE), BYTE wanted) {
        // Tries the 64 values of six bits on the object itself and stops at the one whose world
        // view equals the wanted mask. The conversion therefore needs no inverse formula, but the
        // object holds trial values meanwhile.
        for (int mask = 0; mask < 64; ++mask) {
            (object->*set)(BYTE(mask));
            if ((object->*world)() == wanted)
                return;
        }
    };
    stored(&DrawObject::GetWorldPossStickiness, &DrawObject::SetPossStickiness, BYTE(possible ^ toggle));
    stored(&DrawObject::GetWorldStickiness, &DrawObject::SetStickiness, BYTE(sticky ^ toggle));
    InvalidateSelection();
    return true;
}


// ---- Keeping the target in view ----

namespace {

// On each axis on which the box is the smaller, the rectangle moves so that
// the box lies in its middle; the other axis stays.
void CentreOnSmallerAxes(CRect& rect, const CRect& box)
{
    // For a rectangle from 0 to 100 and a box from 150 to 170 the shift is 150 - 40 - 0 = 110,
    // giving 110 to 210 with the box in the middle. Equal widths cause no shift.
    if (box.Width() < rect.Width())
        rect.OffsetRect(box.left - (rect.Width() - box.Width()) / 2 - rect.left, 0);
    if (box.Height() < rect.Height())
        rect.OffsetRect(0, box.top - (rect.Height() - box.Height()) / 2 - rect.top);
}

} // namespace

bool SelectTool::CentreBoxInRect(CRect& rect, const CRect& box)
{
    const auto inside = [&] {
        return rect.left <= box.left && box.right <= rect.right && rect.top <= box.top && box.bottom <= rect.bottom;
    };
    // A box already inside leaves the rectangle where it is, so the view does not jump without
    // need.
    if (inside())
        return true;
    CentreOnSmallerAxes(rect, box);
    // False if the box still sticks out, as when it is larger than the rectangle on one axis. The
    // rectangle may have moved on the other axis even then.
    return inside();
}

bool SelectTool::CentreRectOnTarget(CRect& paper)
{
    const Selection* selection = GetSelection();
    const TileEngine* engine = GetTileEngine();
    CRect bounds;
    // A missing selection or engine ends the loop before it starts, so the bounds stay empty and
    // the result is false.
    for (int i = 0; selection && engine && i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (!object)
            continue;
        // Through the object's spread placement: a selection may span spreads.
        CRect box(object->GetBBox(true));
        box.NormalizeRect();
        engine->GetObjectTransform(object, false).ApplyTo(box);
        // Normalised again because a turn or flip in the transform can swap the edges, and an
        // inverted rectangle would count as empty in the union.
        box.NormalizeRect();
        // The first box replaces the empty start value, so the point 0, 0 does not become part of
        // the bounds.
        bounds = bounds.IsRectEmpty() ? box : bounds | box;
    }
    if (bounds.IsRectEmpty())
        return false;
    // True means that there was a target, not that the rectangle moved: on an axis where the
    // bounds are as large as the rectangle or larger, it stays.
    CentreOnSmallerAxes(paper, bounds);
    return true;
}
