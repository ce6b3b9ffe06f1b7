/*
 * Edits text inside the selected frame and keeps that selection on the frame that shows the caret.
 * Points go from client pixels to paper units to a frame's own units, then through a TextHitTest
 * into the view's text selection. Caret and composition events lead back to ShowCaretFrame, which
 * may select another frame of the chain; m_bSelectionGuard and m_bSuppressFrameSwitch hold back
 * that feedback while a hit is applied. The link state is cached in m_nLinkState, and
 * UpdateButtons must run after it changes, because drawing and hit testing read the rectangles it
 * builds. Column guide drags rebuild each step from boxes saved at the start.
 */
#include "tools/text/FrameEditTool.h"

#include <QCursor>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <climits>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/text/AutoFlowCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/text/FrameMarginsCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/TextHitTest.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/KeyState.h"

// Creation through the runtime class needs the default constructor, so it must stay available.
IMPLEMENT_DYNCREATE(FrameEditTool, TextEditTool)

namespace {

constexpr LONG kHintTextSelection = 16;
constexpr UINT kAutoFlowString = 2888;
constexpr UINT kHtmlFrameLinkString = 2893;
constexpr UINT kClickToSelectFrame = 3034;
constexpr UINT kDragColumnMargin = 3035;
constexpr UINT kDragColumnBlind = 3036;
// Indexed by link state. Slot 0 is a filler, since state 0 means there is no frame layout to
// describe; state 4, for example, gives 2891.
constexpr UINT kLinkStrings[] = {0, 2894, 2895, 2896, 2891, 2892};
// Holds each id that UpdateButtons can register, so old tips can be removed without knowing which
// were shown. A new button string has to be added here too, or its tip would stay behind.
constexpr UINT kLinkTooltips[] = {2894, 2895, 2896, 2891, 2892, 2893, 2888};
// Button sizes are in client pixels; ButtonRect converts them, so the buttons keep their size on
// screen at different zooms.
constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 11;

// GetKeyState sets the high bit while a key is down, which makes the value negative. The toggle
// bit is the low one and does not count here.
bool Held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

// The frame's own rectangle, before its transform.
CRect OwnRect(const Frame& frame)
{
    return CRect(0, 0, frame.GetSize().cx, frame.GetSize().cy);
}

// A transform that mirrors or turns can swap a rectangle's edges. The argument is a copy, so the
// caller's rectangle stays as it was.
CRect Normalised(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

} // namespace

FrameEditTool::FrameEditTool() = default;

FrameEditTool::~FrameEditTool() = default;

// Null when there is no selection or its single object is not a Frame, so callers have to test the
// result.
Frame* FrameEditTool::GetSelectedFrame()
{
    Selection* selection = GetSelection();
    return selection ? dynamic_cast<Frame*>(selection->GetSingleObject()) : nullptr;
}

Story::CLayout* FrameEditTool::GetTextLayout()
{
    // The override set by SetCaret, such as a note layout, wins over the selected frame's layout
    // until ResetLayoutOverride or OnSelectionChanged drops it.
    if (m_pLayoutOverride)
        return m_pLayoutOverride;
    Frame* frame = GetSelectedFrame();
    return frame ? frame->GetFrameLayout() : nullptr;
}

// ---- Link state ----

int FrameEditTool::GetLinkState()
{
    // The result is 0 without a frame layout, 1 to 3 for a frame with no next frame, and 4 or 5
    // for one that is linked onwards. In the last frame overflow outranks overset: both together
    // give 2, overset alone 3. In a linked frame either one gives 5.
    Frame* frame = GetSelectedFrame();
    if (!frame || !frame->GetFrameLayout())
        return 0;
    FrameLayout* layout = frame->GetFrameLayout();
    const bool overflowing = layout->IsOverflowed();
    const bool overset = layout->IsOverset();
    if (!frame->GetNextFrame()) {
        if (overflowing)
            return 2;
        return overset ? 3 : 1;
    }
    return overflowing || overset ? 5 : 4;
}

UINT FrameEditTool::GetLinkStateString(int state)
{
    // An HTML frame has one string whatever its state. For other frames a state outside 1 to 5
    // gives 0, which keeps the table index in range.
    Frame* frame = GetSelectedFrame();
    if (frame && frame->IsHtmlFrame())
        return kHtmlFrameLinkString;
    return state >= 1 && state <= 5 ? kLinkStrings[state] : 0;
}

// ---- Hit testing into the chain ----

bool FrameEditTool::HitTestAndSelect(Frame* frame, const CPoint& paper, int mode, bool extending, bool multiRange,
                                     bool keepInside)
{
    TileEngine* engine = GetTileEngine();
    Story::CSelection* selection = GetTextSelectionOfView();
    // All refusals come before the selection is touched, so a caller can go on to try the next
    // frame of the chain.
    if (!frame || !engine || !selection || !engine->IsSpreadShown(dynamic_cast<Spread*>(frame->GetSpread())))
        return false;
    const CPoint point = engine->ViewPointToObject(paper, frame);
    // Four client pixels of slack, in the frame's own units.
    CSize tolerance = PixelsToPaper(4);
    {
        POINT size{tolerance.cx, tolerance.cy};
        POINT origin{0, 0};
        const V2DLtGeneral inverse = engine->GetInverseObjectTransform(frame, true);
        V2DLtGeneral toFrame = inverse;
        // A size sent through the transform as a point also picks up its shift. Sending the origin
        // through as well and subtracting it leaves only the scaling and turning. With a transform
        // that halves and shifts by 100, a size of 8 becomes 104 and the origin 100, so the
        // tolerance is 4. The absolute value covers turned and mirrored frames.
        POINT spreadOrigin{0, 0};
        toFrame.ApplyTo(size);
        toFrame.ApplyTo(spreadOrigin);
        (void)origin;
        tolerance = CSize(std::abs(size.x - spreadOrigin.x), std::abs(size.y - spreadOrigin.y));
    }
    TextHitTest hit(point, extending, extending ? selection->GetLayout() : nullptr);
    // Only lines within the tolerance count here; a point further away
    // goes to the nearest column of the chain.
    hit.SetStrictness(1);
    hit.SetMaxColumnDistance(tolerance.cx);
    hit.SetPlaceholderHits(!keepInside);
    hit.HitTestFrame(*frame);
    if (!hit.HadHit())
        return false;
    if (keepInside) {
        const Story::CLayPos result = hit.GetResult();
        if (const Story::CLinePart* line = result.GetLine()) {
            // The line's box is widened to the column's flow box, so a point beside a short line
            // still counts, while one above or below the line is refused. With baseline 200,
            // ascent 20 and descent 5 the accepted y runs from 180 to 204, since PtInRect leaves
            // out the bottom edge.
            const CRect lineBox(line->GetX(), line->GetBaseline() - line->GetAscent(),
                                line->GetX() + line->GetUsedWidth(), line->GetBaseline() + line->GetDescent());
            const CRect flow = result.GetColumn() ? result.GetColumn()->GetFlowBox() : CRect();
            CRect box = lineBox;
            box.left = std::min(box.left, flow.left);
            box.right = std::max(box.right, flow.right);
            if (!box.PtInRect(point))
                return false;
        }
        const Story::CLogPos logical = result.GetLogPos();
        // A point inside the selected range counts as a hit but is not applied. Applying it would
        // collapse the range that a right press wants to act on.
        if (!selection->IsEmpty() && logical.GetStory() && selection->Contains(logical))
            return true;
    }
    // While the guard is set InitSelection returns at once, and while the switch is suppressed
    // ShowCaretFrame does. A fresh click therefore cannot change frames halfway through; an
    // extending one may, so that the frame follows the range. The guard is restored rather than
    // cleared because a caller may already have set it.
    const bool guard = m_bSelectionGuard;
    m_bSelectionGuard = true;
    m_bSuppressFrameSwitch = !extending;
    hit.ApplyToSelection(*selection, Story::SelectMode::Type(mode), multiRange);
    m_bSuppressFrameSwitch = false;
    m_bSelectionGuard = guard;
    return true;
}

void FrameEditTool::HitTestInFrames(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside)
{
    Frame* selected = GetSelectedFrame();
    if (!selected)
        return;
    // The selected frame is tried first, then the rest of the chain in layout order, stopping at
    // the first hit. Where frames overlap, the one being edited therefore wins.
    bool hit = HitTestAndSelect(selected, paper, mode, extending, multiRange, keepInside);
    if (!hit)
        if (FrameLayout* layout = selected->GetFrameLayout())
            for (int i = 0; i < layout->GetFrameCount() && !hit; ++i)
                if (Frame* other = layout->GetFrame(i); other != selected)
                    hit = HitTestAndSelect(other, paper, mode, extending, multiRange, keepInside);
    if (hit) {
        SetTextEditing(true);
        ShowCaretFrame();
        return;
    }
    Story::CSelection* selection = GetTextSelectionOfView();
    // With keepInside a miss leaves a caret alone that the selected frame already shows. Without
    // it, or when the caret stands elsewhere, the nearest column takes the point.
    if (selection && selection->HasPosition()) {
        const Story::CLayPos pos = GetCaretLayPos(*selection);
        if (pos.HasPosition() && IsPositionShown(pos) && keepInside)
            return;
    }
    HitTestNearestColumn(selected->GetFrameLayout(), paper, mode, extending, multiRange);
    ShowCaretFrame();
}

Story::CColumn* FrameEditTool::FindNearestColumn(Story::CLayout* layout, const CPoint& paper)
{
    // A cast from a null layout gives null, so callers may pass one. A layout that is not a
    // FrameLayout, such as one for notes, also finds no column.
    auto* frames = dynamic_cast<FrameLayout*>(layout);
    TileEngine* engine = GetTileEngine();
    if (!frames || !engine)
        return nullptr;
    Story::CColumn* best = nullptr;
    long long bestDistance = LLONG_MAX;
    for (int c = 0; c < layout->GetColumnCount(); ++c) {
        Story::CColumn* column = layout->GetColumn(c);
        Frame* frame = frames->GetFrameForColumn(column);
        if (!frame || !engine->IsSpreadShown(dynamic_cast<Spread*>(frame->GetSpread())))
            continue;
        CRect box = column->GetFlowBox();
        // Boxes are moved to paper units before they are measured, because columns of different
        // frames have no other common scale.
        engine->GetObjectTransform(frame, true).ApplyTo(box);
        box.NormalizeRect();
        // The distance is zero inside the box and otherwise the sum of both axes, not a straight
        // line. For a box from 100 to 200 both ways, the point (230, 90) gives 30 + 10 = 40. The
        // strict comparison below keeps the earlier column on a tie.
        const long long dx = paper.x < box.left ? box.left - paper.x : paper.x < box.right ? 0 : paper.x - box.right;
        const long long dy = paper.y < box.top ? box.top - paper.y : paper.y < box.bottom ? 0 : paper.y - box.bottom;
        if (dx + dy < bestDistance) {
            bestDistance = dx + dy;
            best = column;
        }
    }
    return best;
}

void FrameEditTool::HitTestNearestColumn(Story::CLayout* layout, const CPoint& paper, int mode, bool extending,
                                         bool multiRange)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    TileEngine* engine = GetTileEngine();
    auto* frames = dynamic_cast<FrameLayout*>(layout);
    if (!layout || !selection || !engine)
        return;
    // Composing comes before the search, since the search and the hit test both read the column
    // boxes that the layout produces.
    layout->ComposeClient();
    if (Story::CColumn* column = FindNearestColumn(layout, paper)) {
        Frame* frame = frames ? frames->GetFrameForColumn(column) : nullptr;
        const CPoint point = frame ? engine->ViewPointToObject(paper, frame) : paper;
        TextHitTest hit(point, extending, layout);
        hit.ForceVisitColumn(column);
        hit.VisitColumn(*column);
        if (hit.HadHit()) {
            // The earlier value is restored afterwards, so a call made while switching is already
            // suppressed does not lift that suppression too soon.
            const bool suppress = m_bSuppressFrameSwitch;
            m_bSuppressFrameSwitch = !extending;
            hit.ApplyToSelection(*selection, Story::SelectMode::Type(mode), multiRange);
            m_bSuppressFrameSwitch = suppress;
            return;
        }
    }
    // A miss while extending changes nothing. Setting a caret here would throw away the range that
    // is being extended.
    if (extending)
        return;
    selection->SetLayout(layout);
    Frame* selected = GetSelectedFrame();
    // The frame's text start counts only if the frame belongs to this layout; a position from
    // another layout would set the caret in the wrong story.
    const Story::CLayPos start = selected && selected->GetFrameLayout() == layout ? selected->GetTextStart()
                                                                                 : Story::CLayPos();
    // A frame the text has not reached yet starts where the text ends.
    Story::CLogPos at = layout->GetStory()->begin();
    // The frame's own text start comes first. Failing that, a later frame of the chain takes the
    // story's last position, and a first frame keeps the story's beginning.
    if (start.HasPosition())
        at = start.GetLogPos();
    else if (selected && selected->GetFrameLayout() == layout && selected->GetPrevFrame())
        at = layout->GetStory()->GetLast();
    selection->SetCaret(at, false);
}

bool FrameEditTool::HitTestText(const CPoint& paper, bool multiRange)
{
    // The search runs from the selected frame onwards and does not look at earlier frames. With
    // keepInside set, the point has to lie level with a line, so blank space below the text is not
    // a hit.
    for (Frame* frame = GetSelectedFrame(); frame; frame = frame->GetNextFrame())
        if (HitTestAndSelect(frame, paper, Story::SelectMode::Char, false, multiRange, true))
            return true;
    return false;
}

bool FrameEditTool::SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside)
{
    return HitTestAndSelect(GetSelectedFrame(), paper, mode, extending, multiRange, keepInside);
}

void FrameEditTool::PressSelect(UINT flags)
{
    // Shift extends the selection and Ctrl asks for a further range. keepInside is false, so a
    // press on selected text sets the selection afresh instead of keeping it.
    HitTestInFrames(GetDragStart(), GetClickMode(), (flags & ViewInput::MK_SHIFT) != 0,
                    (flags & ViewInput::MK_CONTROL) != 0, false);
}

void FrameEditTool::DragSelect(UINT flags)
{
    // A range the press began adding goes on being that range.
    Story::CSelection* text = GetTextSelectionOfView();
    const bool multiRange = (flags & ViewInput::MK_CONTROL) != 0 || (text && text->IsBuildingMultiRange());
    // Each attempt of a drag extends, which leaves frame switching on: when the range crosses into
    // another frame, that frame becomes the selected one and is tried first on the next move.
    bool hit = HitTestAndSelect(GetSelectedFrame(), GetDragPoint(), GetClickMode(), true, multiRange, false);
    // Out of the selected frame: the next (or previous) frame of the chain.
    if (!hit)
        if (Frame* selected = GetSelectedFrame())
            if (FrameLayout* layout = selected->GetFrameLayout())
                for (int i = 0; i < layout->GetFrameCount() && !hit; ++i)
                    if (Frame* other = layout->GetFrame(i); other != selected)
                        hit = HitTestAndSelect(other, GetDragPoint(), GetClickMode(), true, multiRange, false);
    // Outside the frames the nearest column takes the drag. The layout comes from the text
    // selection, because the range being extended lies there and not necessarily in the selected
    // frame's layout.
    if (!hit)
        if (Story::CSelection* selection = GetTextSelectionOfView())
            HitTestNearestColumn(selection->GetLayout(), GetDragPoint(), GetClickMode(), true, multiRange);
    ShowCaretFrame();
}

void FrameEditTool::ColumnSelect(const CPoint& paper, bool extend)
{
    Story::CLayout* layout = GetTextLayout();
    Story::CSelection* selection = GetTextSelectionOfView();
    TileEngine* engine = GetTileEngine();
    auto* frames = dynamic_cast<FrameLayout*>(layout);
    Story::CColumn* column = FindNearestColumn(layout, paper);
    if (!column || !selection || !engine || !frames)
        return;
    Frame* frame = frames->GetFrameForColumn(column);
    // Both corners are mapped into the frame of the column nearest the current point, even if the
    // drag began over another frame, because one rectangle needs one set of units. Without extend
    // both corners coincide and the rectangle is empty.
    const CPoint point = engine->ViewPointToObject(paper, frame);
    CPoint anchor = point;
    if (extend)
        anchor = engine->ViewPointToObject(GetDragStart(), frame);
    selection->SetLayout(layout);
    CRect rect(anchor, point);
    rect.NormalizeRect();
    selection->ColumnSelect(column, rect, false);
    ShowCaretFrame();
}

// Only looks up a position and leaves the text selection alone. The two output arguments are
// written only when it returns true; editedOnly limits the search to the selected frame.
bool FrameEditTool::FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool editedOnly)
{
    TileEngine* engine = GetTileEngine();
    Frame* selected = GetSelectedFrame();
    if (!engine || !selected || !selected->GetFrameLayout())
        return false;
    FrameLayout* layout = selected->GetFrameLayout();
    for (int i = 0; i < layout->GetFrameCount(); ++i) {
        Frame* frame = layout->GetFrame(i);
        if (editedOnly && frame != selected)
            continue;
        if (!engine->IsSpreadShown(dynamic_cast<Spread*>(frame->GetSpread())))
            continue;
        TextHitTest hit(engine->ViewPointToObject(paper, frame), false, nullptr);
        // Both this limit and the test for a best distance of 0 demand a direct hit. Here a near
        // miss must not count as being over text.
        hit.SetMaxColumnDistance(0);
        hit.HitTestFrame(*frame);
        if (hit.HadHit() && hit.GetBestDistance() == 0) {
            found = hit.GetResult();
            object = frame;
            return true;
        }
    }
    return false;
}

// ---- Where positions are shown ----

Frame* FrameEditTool::FrameOfPosition(const Story::CLayPos& position)
{
    // Overflowing text is shown by no frame, so such a position has no answer, and ShowCaretFrame
    // leaves the frame selection as it is.
    if (!position.HasPosition() || position.IsOverflow())
        return nullptr;
    auto* frames = dynamic_cast<FrameLayout*>(position.GetLayout());
    Story::CColumn* column = position.GetColumn();
    if (frames && column)
        return frames->GetFrameForColumn(column);
    // A note layout's column: the frame that holds it.
    Frame* selected = GetSelectedFrame();
    if (selected && column)
        if (FrameLayout* layout = selected->GetFrameLayout())
            for (int i = 0; i < layout->GetFrameCount(); ++i)
                for (const auto& note : layout->GetFrame(i)->GetNoteColumns())
                    if (note.get() == column)
                        return layout->GetFrame(i);
    return nullptr;
}

DrawObject* FrameEditTool::GetObjectOfPosition(const Story::CLayPos& position)
{
    return FrameOfPosition(position);
}

// The caret's column stays in a zoomed view, else the caret point.
bool FrameEditTool::CentreRectOnTarget(CRect& paper)
{
    TextEditTool::CentreRectOnTarget(paper);
    // KeepCaretColumnInRect may give no answer, which counts as true. It runs after the base class
    // so that it has the last word on the rectangle.
    return KeepCaretColumnInRect(paper).value_or(true);
}

bool FrameEditTool::GetCaretPoints(const Story::CLayPos& position, CPoint points[2])
{
    if (TextEditTool::GetCaretPoints(position, points))
        return true;
    Frame* frame = FrameOfPosition(position);
    TileEngine* engine = GetTileEngine();
    if (!frame || !engine)
        return false;
    // The caret rectangle is in the frame's own units and only its left edge is used. The two ends
    // are transformed separately, so the caret leans with a rotated frame.
    const CRect caret = position.GetCaretRect();
    POINT top{caret.left, caret.top};
    POINT bottom{caret.left, caret.bottom};
    const V2DLtGeneral transform = engine->GetObjectTransform(frame, true);
    transform.ApplyTo(top);
    transform.ApplyTo(bottom);
    points[0] = CPoint(top.x, top.y);
    points[1] = CPoint(bottom.x, bottom.y);
    return true;
}

bool FrameEditTool::IsPositionShown(const Story::CLayPos& position)
{
    if (!position.HasPosition())
        return false;
    // With no frame selected there is nothing to compare with, and the position counts as shown.
    // Otherwise its column must be one of the selected frame's own text or note columns.
    Frame* selected = GetSelectedFrame();
    if (!selected)
        return true;
    Story::CColumn* column = position.GetColumn();
    for (const auto& own : selected->GetTextColumns())
        if (own.get() == column)
            return true;
    for (const auto& note : selected->GetNoteColumns())
        if (note.get() == column)
            return true;
    return false;
}

void FrameEditTool::ShowCaretFrame()
{
    // This is where m_bSuppressFrameSwitch takes effect. At object level the user handles whole
    // frames, so the caret must not pull the selection to another one.
    if (m_bSuppressFrameSwitch || IsObjectLevel())
        return;
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection)
        return;
    const Story::CLayPos caret = GetCaretLayPos(*selection);
    if (!caret.HasPosition() && !selection->HasPosition())
        return;
    Frame* selected = GetSelectedFrame();
    if (selected && selected->GetFrameLayout() == selection->GetLayout() && !selected->HasText() &&
        selection->IsEmpty()) {
        // An empty frame at the end of a chain keeps the caret that stands
        // at the story's end in an earlier frame.
        const Story::CLayPos start = selected->GetTextStart();
        const Story::CLogPos logical = selection->GetCaret();
        Story::CStory* story = logical.GetStory();
        // Any one of three cases keeps the empty frame selected: the caret is at its start, it has
        // no start outside the overflow, or the caret is at the story's end and not past that
        // start. Without this test, selecting an empty linked frame would jump straight back to
        // the frame where the text ends.
        const bool atStart = start.HasPosition() && start.GetLogPos() == logical;
        const bool startInOverflow = !start.HasPosition() || start.IsOverflow();
        const bool atLastEnd = story && logical == story->GetLast() &&
                               (!start.HasPosition() || story->ToOffset(logical) <= story->ToOffset(start.GetLogPos()));
        if (atStart || startInOverflow || atLastEnd)
            return;
    }
    if (!caret.HasPosition())
        return;
    Frame* frame = FrameOfPosition(caret);
    if (frame && frame != selected) {
        // The caret is already where it belongs. The guard stops InitSelection from moving it to
        // the new frame's start if selecting the frame sets off a fresh start of the tool.
        const bool guard = m_bSelectionGuard;
        m_bSelectionGuard = true;
        SelectFrame(frame);
        m_bSelectionGuard = guard;
    }
    // SelectFrame can return without selecting, for instance when there is no view, so the result
    // is checked before scrolling to a caret in that frame.
    if (frame && frame == GetSelectedFrame())
        ScrollCaretIntoView(caret);
}

void FrameEditTool::SelectFrame(Frame* frame)
{
    DornelView* view = GetDornelView();
    // Asking for the frame that is already selected does nothing, so ShowCaretFrame and SetCaret
    // can call this freely without sending further updates.
    if (!frame || !view || frame == GetSelectedFrame())
        return;
    if (TileEngine* engine = GetTileEngine())
        if (auto* spread = dynamic_cast<Spread*>(frame->GetSpread()); spread && !engine->IsSpreadShown(spread))
            engine->GoToSpread(spread);
    // The selection changes under this tool, which stays current: the
    // text selection and a drag in progress go on.
    Selection* selection = GetSelection();
    if (!selection)
        return;
    // The caret is taken off while the old selection still stands and put back under the new one,
    // and only if it was showing before.
    const bool caret = IsCaretShown();
    if (caret)
        DrawCaret(false);
    selection->Select(frame, true, false, true);
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, 3, selection);
    if (caret)
        DrawCaret(true);
}

void FrameEditTool::SetCaret(Story::CLayout* layout, const Story::CLogPos* position)
{
    // With a position the guard keeps InitSelection from choosing a caret of its own during the
    // switch. Without one the call only changes the layout, and InitSelection stays free to run.
    const bool guard = m_bSelectionGuard;
    if (position)
        m_bSelectionGuard = true;
    // Worked out before the override is assigned, since the comparison would be false afterwards
    // and EndViewUpdate would not match BeginViewUpdate.
    const bool bracket = layout != m_pLayoutOverride;
    if (bracket)
        BeginViewUpdate();
    Frame* selected = GetSelectedFrame();
    if (selected && layout && layout->GetOwningLayout()) {
        // A note layout: the frame that shows its first column with text.
        Story::CColumn* column = layout->GetColumnCount() > 0 ? layout->GetColumn(0) : nullptr;
        if (position) {
            // The column that holds the requested position is preferred to the layout's first one,
            // so a long note leads to the frame where the caret will stand.
            const Story::CLayPos at = layout->MapToLayout(*position);
            if (at.GetColumn())
                column = at.GetColumn();
        }
        // Empty columns are passed over, but the last one is kept even if it is empty, so a note
        // without text still leads to a frame.
        while (column && column->IsEmpty() && column->GetNextColumn())
            column = column->GetNextColumn();
        if (FrameLayout* frames = selected->GetFrameLayout())
            for (int i = 0; column && i < frames->GetFrameCount(); ++i)
                for (const auto& note : frames->GetFrame(i)->GetNoteColumns())
                    if (note.get() == column)
                        SelectFrame(frames->GetFrame(i));
    }
    // Assigned only after SelectFrame has run, because OnSelectionChanged clears the override.
    // Text editing is then set up on the new layout before the caret goes in.
    m_pLayoutOverride = layout;
    SetUpTextEditing();
    if (position)
        if (Story::CSelection* selection = GetTextSelectionOfView()) {
            // A null layout falls back to the selected frame's own. The selection gets its layout
            // before its caret, so the position is looked up in the right one.
            selection->SetLayout(m_pLayoutOverride ? m_pLayoutOverride : GetTextLayout());
            selection->SetCaret(*position, false);
        }
    if (bracket)
        EndViewUpdate();
    m_bSelectionGuard = guard;
}

void FrameEditTool::ResetLayoutOverride()
{
    // Passing no position drops the override without moving the caret.
    SetCaret(nullptr, nullptr);
}

bool FrameEditTool::DeleteIfEmpty()
{
    Frame* frame = GetSelectedFrame();
    // The test is on the frame, not on its story: a frame without text at the end of a filled
    // chain counts as empty too. After a true result the caller should fetch the selected frame
    // again.
    if (!frame || frame->HasText())
        return false;
    DeleteSelection();
    return true;
}

// ---- Events ----

void FrameEditTool::OnComposed(Story::CColumn* column)
{
    TextEditTool::OnComposed(column);
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    // Composition elsewhere must not move the frame selection, so columns of other layouts are
    // ignored, as are calls during a tool update or with the pointer tool's flag set.
    if (!view || !column || !selection || view->GetToolUpdateCount() > 0 || view->PointerToolFlag() ||
        column->GetLayout() != selection->GetLayout())
        return;
    // Composing can push text out of the frame or bring it back, for example from state 1 to 2
    // when the last line no longer fits. The buttons and their tips are rebuilt only on such a
    // change, not on each composed column.
    if (const int state = GetLinkState(); state != m_nLinkState) {
        BeginViewUpdate();
        m_nLinkState = state;
        UpdateButtons();
        EndViewUpdate();
    }
    ShowCaretFrame();
}

void FrameEditTool::AfterCaretChange()
{
    if (const int state = GetLinkState(); state != m_nLinkState) {
        m_nLinkState = state;
        UpdateButtons();
    }
    ShowCaretFrame();
    UpdateRulerSelection();
}

void FrameEditTool::OnChangeCaret(Story::CSelection* selection)
{
    DornelView* view = GetDornelView();
    if (!view || view->GetToolUpdateCount() > 0 || view->PointerToolFlag() || selection != GetTextSelectionOfView())
        return;
    // The frame is switched first, so the ruler and the views notified next already see the frame
    // that holds the caret.
    ShowCaretFrame();
    UpdateRulerSelection();
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
}

void FrameEditTool::OnRemoveStory(Story::CStory* story)
{
    Story::CLayout* layout = GetTextLayout();
    // If the layout being edited shows the removed story, the override is dropped, so that
    // GetTextLayout does not go on returning a layout of that story.
    if (layout && layout->GetStory() == story)
        ResetLayoutOverride();
}

// ---- Activation ----

void FrameEditTool::Activate()
{
    // UpdateButtons reads the cached state, so the state is refreshed first and the buttons are
    // built last, once the selection has settled.
    m_nLinkState = GetLinkState();
    TextEditTool::Activate();
    InitSelection();
    UpdateButtons();
}

void FrameEditTool::InitSelection()
{
    DornelView* view = GetDornelView();
    // The guard test here is what lets SetCaret and ShowCaretFrame change the frame without losing
    // the caret they have chosen.
    if (!view || view->PointerToolFlag() || m_bSelectionGuard || IsObjectLevel())
        return;
    Frame* frame = GetSelectedFrame();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!frame || !frame->GetFrameLayout() || !selection)
        return;
    FrameLayout* layout = frame->GetFrameLayout();
    // A caret left in another story means nothing in this frame, so it first goes to the beginning
    // of the frame's story. The steps below may then move it on to this frame's own text.
    if (selection->GetStory() != layout->GetStory()) {
        const Story::CLogPos start = layout->GetStory()->begin();
        SetCaret(layout, &start);
    }
    Story::CColumn* first = frame->GetFirstColumn();
    if (!first)
        return;
    // The column is composed before the caret is mapped, because a column's lines come from
    // composing and the mapping depends on them.
    first->Compose(true);
    selection->SetLayout(layout);
    const Story::CLayPos caret = GetCaretLayPos(*selection);
    // A caret that already stands in this frame is kept, so coming back to the tool does not lose
    // the user's place. Otherwise it goes to the frame's text start, if there is one.
    if (caret.HasPosition() && FrameOfPosition(caret) == frame)
        return;
    const Story::CLayPos start = frame->GetTextStart();
    if (start.HasPosition())
        selection->SetCaret(start.GetLogPos(), false);
}

void FrameEditTool::Deactivate()
{
    TextEditTool::Deactivate();
    ResetLayoutOverride();
    if (DornelView* view = GetDornelView())
        for (UINT id : kLinkTooltips)
            view->RemoveToolTip(id);
    // Empty rectangles switch the buttons off: neither drawing nor hit testing accepts one.
    m_linkButtonRect.SetRectEmpty();
    m_autoFlowButtonRect.SetRectEmpty();
}

void FrameEditTool::ShowFeedback()
{
    m_nLinkState = GetLinkState();
    TextEditTool::ShowFeedback();
}

void FrameEditTool::OnSelectionChanged()
{
    // The override belongs to the frame that was selected before. It is cleared ahead of the base
    // class call, so that GetTextLayout already answers for the new frame.
    m_pLayoutOverride = nullptr;
    TextEditTool::OnSelectionChanged();
    m_nLinkState = GetLinkState();
    UpdateButtons();
}

// ---- Buttons ----

CRect FrameEditTool::ButtonRect(Frame* frame, int index)
{
    const CSize size = PixelsToPaper(kButtonWidth);
    const CSize height = PixelsToPaper(kButtonHeight);
    const CSize gap = PixelsToPaper(GetButtonGap());
    const CRect bounds = OwnRect(*frame);
    // Buttons hang below the frame's bottom edge in the frame's own units and are numbered from
    // the right. Each step is 1.1 widths, which leaves a small gap: with a right edge of 1000 and
    // a width of 100, button 0 starts at 899 and button 1 at 789.
    const int left = bounds.right - size.cx - 1 - int(1.1 * size.cx * index);
    const int top = bounds.bottom + gap.cy;
    return CRect(left, top, left + size.cx, top + height.cy);
}

void FrameEditTool::UpdateButtons()
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine)
        return;
    // Old tips and rectangles go before the early return below, so a selection without a frame
    // leaves no stale button behind.
    for (UINT id : kLinkTooltips)
        view->RemoveToolTip(id);
    m_linkButtonRect.SetRectEmpty();
    m_autoFlowButtonRect.SetRectEmpty();
    Frame* frame = GetSelectedFrame();
    if (!frame || m_nLinkState == 0)
        return;
    // The stored rectangles stay in the frame's units for later drawing and hit testing. Only the
    // tool tip area is converted to client pixels.
    auto toClient = [&](const CRect& rect) {
        CRect paper = rect;
        engine->GetObjectTransform(frame, true).ApplyTo(paper);
        paper.NormalizeRect();
        return Normalised(view->PaperToClientRect(paper));
    };
    const bool html = frame->IsHtmlFrame();
    // An HTML frame gets the link button only when it is last in the chain and its text does not
    // fit; other frames get it in each state from 1 to 5.
    if (!html || m_nLinkState == 2 || m_nLinkState == 3) {
        m_linkButtonRect = ButtonRect(frame, 0);
        const UINT string = GetLinkStateString(m_nLinkState);
        view->AddToolTip(string, LoadResString(string), toClient(m_linkButtonRect), false);
    }
    // Auto flow is offered only where the text runs out of the last frame, as there is then text
    // left to place.
    if (!html && m_nLinkState == 2) {
        m_autoFlowButtonRect = ButtonRect(frame, 1);
        view->AddToolTip(kAutoFlowString, LoadResString(kAutoFlowString), toClient(m_autoFlowButtonRect), false);
    }
}

bool FrameEditTool::IsPointInButton(const CRect& rect, const CPoint& client)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Frame* frame = GetSelectedFrame();
    if (rect.IsRectEmpty() || !view || !engine || !frame)
        return false;
    const V2DLtGeneral transform = engine->GetObjectTransform(frame, true);
    // The corners go round the rectangle in order, so that the polygon does not cross itself.
    // Testing the transformed polygon instead of its bounding box keeps the hit exact on a rotated
    // frame.
    POINT corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    QPolygonF polygon;
    for (POINT& corner : corners) {
        transform.ApplyTo(corner);
        const CPoint at = view->PaperToClient(CPoint(corner.x, corner.y));
        polygon << QPointF(at.x, at.y);
    }
    return polygon.containsPoint(QPointF(client.x, client.y), Qt::OddEvenFill);
}

void FrameEditTool::DrawButtons(QPainter& painter)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Frame* frame = GetSelectedFrame();
    if (!view || !engine || !frame)
        return;
    auto draw = [&](const CRect& rect, bool link) {
        if (rect.IsRectEmpty())
            return;
        // The rectangle is transformed afresh at each drawing, so the button follows the frame
        // when the view scrolls or zooms.
        CRect paper = rect;
        engine->GetObjectTransform(frame, true).ApplyTo(paper);
        paper.NormalizeRect();
        const CRect client = Normalised(view->PaperToClientRect(paper));
        const QRect box(client.left, client.top, client.Width(), client.Height());
        painter.fillRect(box, QColor(255, 255, 255));
        painter.setPen(QColor(0, 0, 128));
        // A one-pixel outline covers one pixel more than the rectangle's width and height.
        // Shrinking by one keeps it inside the filled box: a width of 26 is drawn as 25 and covers
        // 26 pixels.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        const QPoint centre = box.center();
        if (link) {
            // Chain links; a plus for text that does not fit, an arrow
            // for text that goes on.
            painter.drawEllipse(QPoint(centre.x() - 4, centre.y()), 3, 2);
            painter.drawEllipse(QPoint(centre.x() + 1, centre.y()), 3, 2);
            // In state 5 both marks appear, the plus here and the line below, because the text
            // goes on to a next frame and still does not fit.
            if (m_nLinkState == 2 || m_nLinkState == 3 || m_nLinkState == 5)
                painter.drawText(QRect(centre.x() + 5, box.top(), 8, box.height()), Qt::AlignCenter, QStringLiteral("+"));
            if (m_nLinkState >= 4)
                painter.drawLine(centre.x() + 6, centre.y(), centre.x() + 10, centre.y());
        } else {
            painter.drawLine(centre.x() - 6, centre.y(), centre.x() + 6, centre.y());
            painter.drawLine(centre.x() + 3, centre.y() - 3, centre.x() + 6, centre.y());
            painter.drawLine(centre.x() + 3, centre.y() + 3, centre.x() + 6, centre.y());
        }
    };
    draw(m_linkButtonRect, true);
    draw(m_autoFlowButtonRect, false);
}

void FrameEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    TextEditTool::DrawTransients(surface, invalidate);
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    // The buttons are painted straight into a screen bitmap, so an invalidation pass or another
    // kind of surface has nothing to paint on. The base class has drawn by now, which puts the
    // buttons on top.
    if (invalidate || !screen || !screen->GetBitmap())
        return;
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    DrawButtons(painter);
}

void FrameEditTool::RunAutoFlow()
{
    DornelView* view = GetDornelView();
    Frame* frame = GetSelectedFrame();
    if (!view || !frame)
        return;
    DornelDoc* document = view->GetDornelDoc();
    Kernel::CPtr<AutoFlowCmd> command(new AutoFlowCmd(document, view));
    // The command takes its layout from the frame, so this has to come before the transaction runs
    // it.
    command->SetLayoutFromFrame(frame);
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
}

// ---- Column guides ----

bool FrameEditTool::HitTestColumnGuides(Frame* frame, const CPoint& paper, UINT)
{
    TileEngine* engine = GetTileEngine();
    // At text level guides answer only while Ctrl is held, so that ordinary clicks near a column's
    // edge still reach the text. At object level they need no key.
    if ((!Held(VK_CONTROL) && !IsObjectLevel()) || !frame || !engine)
        return false;
    // The frame is remembered even if no guide is hit. The column index of -1 marks that case, and
    // RestoreGuideDragStart refuses to work with it.
    m_pGuideFrame = frame;
    m_nGuideColumn = -1;
    if (frame->IsHtmlFrame())
        return false;
    const CPoint point = engine->ViewPointToObject(paper, frame);
    const CSize tolerance = PixelsToPaper(2);
    const int tx = tolerance.cx * 2;
    const int ty = tolerance.cy * 2;
    const auto& columns = frame->GetTextColumns();
    for (size_t i = 0; i < columns.size(); ++i) {
        const CRect box = Normalised(columns[i]->GetFlowBox());
        int state = 0;
        // The sides are tested before top and bottom and win just inside a corner. With a box of
        // 1000 by 500 and a tolerance of 20, the point (5, 5) takes the left margin, (500, 5) the
        // top, and (5, -5) the top as well, because the sides need a y inside the box. Where
        // columns meet, the lower index wins.
        if (std::abs(point.x - box.left) <= tx && point.y > box.top && point.y < box.bottom)
            state = StateColumnMarginLeft;
        else if (std::abs(point.x - box.right) <= tx && point.y > box.top && point.y < box.bottom)
            state = StateColumnMarginRight;
        else if (std::abs(point.y - box.top) <= ty && point.x >= box.left && point.x < box.right)
            state = StateColumnBlindTop;
        else if (std::abs(point.y - box.bottom) <= ty && point.x >= box.left && point.x < box.right)
            state = StateColumnBlindBottom;
        if (state) {
            SetDragState(state);
            m_nGuideColumn = int(i);
            return true;
        }
    }
    return false;
}

void FrameEditTool::BeginColumnGuideDrag()
{
    // Paired with the EndViewUpdate in EndColumnGuideDrag, which also closes a cancelled drag.
    BeginViewUpdate();
    // The saved boxes are indexed like the frame's text columns; later steps rely on that match
    // when they write a box back.
    m_guideStartBoxes.clear();
    if (m_pGuideFrame)
        for (const auto& column : m_pGuideFrame->GetTextColumns())
            m_guideStartBoxes.push_back(column->GetFlowBox());
}

void FrameEditTool::EndColumnGuideDrag()
{
    EndViewUpdate();
    m_guideStartBoxes.clear();
}

void FrameEditTool::CancelColumnGuideDrag()
{
    // The live steps ran unrecorded: the columns go back as they were.
    if (m_pGuideFrame)
        for (size_t i = 0; i < m_guideStartBoxes.size() && i < m_pGuideFrame->GetTextColumns().size(); ++i)
            m_pGuideFrame->SetColumnFlowBox(int(i), m_guideStartBoxes[i]);
    // Comes last because it clears the saved boxes that the loop above has just put back.
    EndColumnGuideDrag();
}

namespace {

// The drag offset as a size in the frame's own units.
CSize OffsetInFrame(TileEngine& engine, Frame& frame, const CPoint& from, const CPoint& to)
{
    // Both ends are mapped and then subtracted, so the frame's position cancels out and the offset
    // runs along the frame's own axes, even if it is rotated.
    const CPoint a = engine.ViewPointToObject(from, &frame);
    const CPoint b = engine.ViewPointToObject(to, &frame);
    return CSize(b.x - a.x, b.y - a.y);
}

void RunMargins(DornelView& view, Selection& selection, std::vector<std::pair<int, CRect>> changes, bool record)
{
    // All changes share one transaction, so a margin between two columns moves both sides as one
    // step. The record flag goes straight to the transaction; live steps run unrecorded.
    CmdTransaction transaction(view.GetDornelDoc(), record, CString());
    for (const auto& [column, rect] : changes)
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(column, rect)), &selection);
}

} // namespace

bool FrameEditTool::RestoreGuideDragStart(CSize& offset)
{
    TileEngine* engine = GetTileEngine();
    // Without a guide, or with an index beyond the saved boxes, the step is refused before a
    // column is touched. The callers index the saved boxes only after a true result.
    if (!GetDornelView() || !engine || !GetSelection() || !m_pGuideFrame || m_nGuideColumn < 0 ||
        size_t(m_nGuideColumn) >= m_guideStartBoxes.size())
        return false;
    // The offset covers the whole drag, not just the last move, which is why each step needs the
    // saved boxes: pointer offsets of 10 and then 15 must end at 15, not 25.
    offset = OffsetInFrame(*engine, *m_pGuideFrame, GetDragStart(), GetDragPoint());
    // Each step starts again from the columns as the drag found them.
    for (size_t i = 0; i < m_guideStartBoxes.size(); ++i)
        m_pGuideFrame->SetColumnFlowBox(int(i), m_guideStartBoxes[i]);
    return true;
}

void FrameEditTool::ResizeColumnBlind(bool record)
{
    CSize offset;
    if (!RestoreGuideDragStart(offset))
        return;
    CRect rect = m_guideStartBoxes[size_t(m_nGuideColumn)];
    if (GetHitState() == StateColumnBlindTop) {
        // The top edge stops at the bottom edge, then anything below 1 becomes 0, the frame's own
        // edge. A top of 50 moved by -80 gives -30 and ends at 0.
        rect.top = std::min(rect.top + offset.cy, rect.bottom);
        if (rect.top < 1)
            rect.top = 0;
    } else {
        // The bottom edge is held to the frame's height and then to the column's top. In a frame
        // 1000 high, a bottom of 900 moved by 300 ends at 1000.
        rect.bottom = std::max(std::min(rect.bottom + offset.cy, m_pGuideFrame->GetSize().cy), rect.top);
    }
    RunMargins(*GetDornelView(), *GetSelection(), {{m_nGuideColumn, rect}}, record);
}

void FrameEditTool::ResizeColumnMargin(bool record)
{
    CSize offset;
    if (!RestoreGuideDragStart(offset))
        return;
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    const CRect own = OwnRect(*m_pGuideFrame);
    const int last = int(m_guideStartBoxes.size()) - 1;
    const bool left = GetHitState() == StateColumnMarginLeft;
    // The outermost edges have no neighbour, so only one column changes. The left edge stays
    // between the frame's left side and the column's right edge.
    if (left && m_nGuideColumn == 0) {
        CRect rect = m_guideStartBoxes[0];
        rect.left = std::max(std::min(rect.left + offset.cx, rect.right), own.left);
        RunMargins(*view, *selection, {{0, rect}}, record);
        return;
    }
    if (!left && m_nGuideColumn == last) {
        CRect rect = m_guideStartBoxes[size_t(last)];
        // The mirror case for the last column: its right edge stays between its own left edge and
        // the frame's right side.
        rect.right = std::max(std::min(rect.right + offset.cx, own.right), rect.left);
        RunMargins(*view, *selection, {{last, rect}}, record);
        return;
    }
    // Dragging a column's left edge and dragging the right edge of the one before it move the same
    // pair. The left edge of column 2 gives k = 1 and changes columns 1 and 2. As the outer edges
    // have returned already, k and k + 1 are both valid.
    const int k = left ? m_nGuideColumn - 1 : m_nGuideColumn;
    CRect before = m_guideStartBoxes[size_t(k)];
    CRect after = m_guideStartBoxes[size_t(k + 1)];
    // Neither column may get a negative width. With widths of 300 and 200, an offset of 250 is cut
    // to 200 and leaves the second column empty. Both edges take the same shift, so the gap
    // between the columns stays the same.
    const int shift = std::clamp(int(offset.cx), -before.Width(), after.Width());
    before.right += shift;
    after.left += shift;
    RunMargins(*view, *selection, {{k, before}, {k + 1, after}}, record);
}

// ---- Pointer ----

int FrameEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The state from the last pointer position is cleared first, so that a stale button or guide
    // does not outlive the move away from it.
    SetDragState(StateNone);
    int state = TextEditTool::HitTestAt(client, flags);
    Frame* frame = GetSelectedFrame();
    if (!frame)
        return state;
    const CPoint paper = ToPaper(client);
    // The buttons come before guides and text, so a press on one is not taken for anything beneath
    // it.
    if (!frame->IsHtmlFrame() && IsPointInButton(m_linkButtonRect, client)) {
        SetDragState(StateLinkButton);
        return StateLinkButton;
    }
    if ((m_nLinkState == 2 || m_nLinkState == 3) && !frame->IsHtmlFrame() &&
        IsPointInButton(m_autoFlowButtonRect, client)) {
        SetDragState(StateAutoFlowButton);
        return StateAutoFlowButton;
    }
    state = GetHitState();
    // Ctrl on the frame's edge band copies the frame, as with the pointer
    // tool, although a column's edge lies there too: in object mode such a
    // guide is dragged without Ctrl.
    const bool copyByEdge = state == StateMoveBand && Held(VK_CONTROL);
    // A resize handle wins over a guide at the same place; otherwise a column that fills its frame
    // could make the handles hard to reach.
    if (state != StateResizeHandle && !copyByEdge && HitTestColumnGuides(frame, paper, flags))
        return GetHitState();
    state = GetHitState();
    // Text is looked for only when nothing more specific was found, so it cannot replace a handle,
    // button or guide.
    if (state == StateNone || state == StateSelectedBounds || state == StateLocked)
        HitTestTextState(paper);
    return GetHitState();
}

void FrameEditTool::OnPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    const int state = GetHitState();
    switch (state) {
    case StateRightPress:
        TextEditTool::OnPress(flags, client);
        // The base class may have changed the tool or the hit state, so both are checked again. A
        // right press on selected content keeps the selection; elsewhere it moves the caret, with
        // keepInside set so that a near miss does not disturb a caret on view.
        if (view && view->GetCurrentTool() == this && GetHitState() != StateOverSelectedText &&
            GetHitState() != StateOverSelectedObject)
            HitTestInFrames(ToPaper(client), ClickSingle, false, false, true);
        return;
    case StateLinkButton:
        // Linking is the frame-linking tool's, which makes itself current.
        if (view && GetSelectedFrame())
            if (const CRuntimeClass* linking = CRuntimeClass::FromName("FrameConnectTool"))
                view->SetCurrentToolByClass(linking, true, true);
        return;
    case StateAutoFlowButton:
        RunAutoFlow();
        return;
    case StateColumnBlindTop:
    case StateColumnBlindBottom:
    case StateColumnMarginLeft:
    case StateColumnMarginRight:
        // Guide drags bypass the base class press, so the press does not also place a caret or
        // move the frame.
        BeginDragInState(state, flags, client.x, client.y);
        return;
    default:
        TextEditTool::OnPress(flags, client);
        return;
    }
}

bool FrameEditTool::GetCursor(QCursor& cursor)
{
    switch (GetHitState()) {
    case StateLinkButton:
    case StateAutoFlowButton:
        cursor = QCursor(Qt::ArrowCursor);
        return true;
    case StateColumnBlindTop:
    case StateColumnBlindBottom:
        cursor = QCursor(Qt::SizeVerCursor);
        return true;
    case StateColumnMarginLeft:
    case StateColumnMarginRight:
        cursor = QCursor(Qt::SizeHorCursor);
        return true;
    case StateOverSelectedText:
    case StateOverSelectedObject:
        // During a drag the choice of cursor is left to the caller, so the arrow does not replace
        // the one for the drag.
        if (IsDragging())
            return false;
        cursor = QCursor(Qt::ArrowCursor);
        return true;
    case StateOverText:
    case StateOverField:
        cursor = QCursor(Qt::IBeamCursor);
        return true;
    default:
        return TextEditTool::GetCursor(cursor);
    }
}

bool FrameEditTool::GetStatusText(CString& text)
{
    switch (GetHitState()) {
    case StateLinkButton:
        // Uses the cached state, as the button's tool tip does, so the two texts agree.
        text = LoadResString(GetLinkStateString(m_nLinkState));
        return true;
    case StateAutoFlowButton:
        text = LoadResString(kAutoFlowString);
        return true;
    case StateColumnBlindTop:
    case StateColumnBlindBottom:
        text = LoadResString(kDragColumnBlind);
        return true;
    case StateColumnMarginLeft:
    case StateColumnMarginRight:
        text = LoadResString(kDragColumnMargin);
        return true;
    case StateMoveBand:
        // While text is being edited, the frame's edge band serves to select the frame as an
        // object. Once at object level that hint no longer applies, and the base class supplies
        // the text.
        if (!IsObjectLevel()) {
            text = LoadResString(kClickToSelectFrame);
            return true;
        }
        return TextEditTool::GetStatusText(text);
    default:
        return TextEditTool::GetStatusText(text);
    }
}

void FrameEditTool::BuildContextToolbar()
{
    for (UINT id : {35112u, 35108u, 35111u, 0u, 34224u, 34259u, 34307u, 0u, 34222u, 34219u, 34223u, 34221u, 0u,
                    34505u, 34517u, 0u, 34230u, 34252u, 0u, 35426u, 0u, 34289u, 0u, 34513u, 34512u, 0u, 34510u,
                    34511u, 0u, 35113u, 34069u, 0u, 34514u, 34538u})
        AddContextControl(id);
    // The base class adds its controls after the ones above.
    TextEditTool::BuildContextToolbar();
}
