// The pointer gestures of the curve engine: press, drag, release, Esc,
// double click, the drawing of new segments and the point constraints.
#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/ui/services/KeyState.h"
#include "settings/Snapper.h"
#include "tools/MouseTool.h"
#include "tools/curve/CurvePointTypes.h"
#include "tools/curve/PolyCurveEditor.h"
#include "tools/gestures/CurveGesture.h"

namespace {

// Turns presses, moves and releases into edits of m_pWorking, a private copy of the curves that
// ApplyEdit receives only at release, so Cancel can drop a drag by discarding the copy. m_nHitKind
// steers each step and may change during a drag, while m_nPressKind keeps the first kind and
// decides which edit is recorded. BeginDrag opens a view update bracket that EndDrag or Cancel
// closes through m_bDragBracket. While drawing, a first release may leave the click pending with
// m_pWorking alive, and the next press then adds the segment. The constraint methods adjust paper
// points, using m_original as the state before the drag.
constexpr UINT kPressWait = 250;
constexpr UINT kMessageButtonUp = 0x0202;
constexpr UINT kSnapKinds = 7423;

// False for an index outside the curve too, so neighbour indices may be passed unchecked; a caller
// that wants to know whether a point is a control has to test the range itself.
bool IsNodePoint(const V2DCurve& curve, int index)
{
    return index >= 0 && index < curve.GetPointCount() && V2DCurve::GetKind(curve.GetType(index)) == V2DCurve::Node;
}

// The point on the nearest ray from the centre in steps of the angle
// (15 or 90 degrees), while Shift is down.
CPoint ConstrainToSteps(const ISnapView* view, const CPoint& point, const CPoint& centre, double stepDegrees)
{
    CPoint constrained = point;
    // Shift is tested by the callers in this file before they come here. The angle only selects a
    // flag: 15 passes false and 90 passes true. Without a view the point comes back unchanged.
    if (view)
        Snapper::ConstrainAngle(*view, centre.x, centre.y, constrained, stepDegrees >= 90);
    return constrained;
}

// The projection of the point onto the line through a and b.
bool ProjectOnLine(const CPoint& point, const CPoint& a, const CPoint& b, CPoint& out)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    // Equal points a and b define no line; out is left untouched and the caller must not use it.
    if (length == 0)
        return false;
    // t is not clamped, so the whole line counts and not just the stretch between a and b. With a
    // (0, 0), b (10, 0) and the point (4, 3), t is 0.4 and the result (4, 0); the point (15, 3)
    // gives (15, 0).
    const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / length;
    out = CPoint(int(std::lround(a.x + t * dx)), int(std::lround(a.y + t * dy)));
    return true;
}

// The squared distance is enough for finding the nearest candidate and spares the square root.
double Distance2(const CPoint& a, const CPoint& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

// ---- Press ----

bool PolyCurveEditor::OnPress(UINT flags, const CPoint&)
{
    if (!m_pHost)
        return false;
    const int state = m_pHost->GetDragState();
    if (state == MouseTool::kLeftDrag || state == MouseTool::kRightPress)
        return false;
    if (m_nHitKind == HitNewCurve && GetEditObject())
        if (DornelView* view = GetView())
            view->ClearSelection(false);
    const bool handleHit = IsHandleHit();
    bool buttonUp = false;
    // Only a hit on a handle waits here; the result tells a plain click, with the button released
    // before a drag began, from the start of a drag.
    if (handleHit)
        buttonUp = m_pHost->WaitForDrag(kPressWait) == kMessageButtonUp;
    if (m_nHitKind == HitNode) {
        InvalidateFeedback();
        SelectNode(flags, m_hot);
        // HitClicked keeps a plain click from counting as a move: OnDrag does not store this kind
        // in m_nPressKind, so EndDrag finds no edit to apply.
        if (buttonUp)
            m_nHitKind = HitClicked;
    }
    // While the curve is worked on, the object's own handles hide; a click
    // on a segment hides them too.
    if (!IsDrawing())
        SetObjectHandlesShown(!handleHit);
    if (handleHit && m_nHitKind != HitNode && m_nHitKind != HitClicked)
        return true;
    if (!handleHit) {
        // Invalidated before and after the change, so that both the marks of the old selection and
        // the state without it are covered.
        InvalidateFeedback();
        ClearNodeSelection();
        InvalidateFeedback();
        return false;
    }
    return true;
}

// ---- Drag ----

bool PolyCurveEditor::BeginDrag()
{
    if (!m_pHost || !IsHandleHit())
        return false;
    m_pHost->BeginViewUpdate();
    // Records that a view update is open. Whoever closes it clears the flag first, so the matching
    // EndViewUpdate runs once.
    m_bDragBracket = true;
    m_bDragging = false;
    m_pGesture.reset();
    m_nGestureKind = -1;
    // The transform kept from a new curve survives into the next press only while there is still
    // no edit object, as between the two presses of a pending first segment.
    if (GetEditObject() || !m_bNewCurveTransform) {
        m_bNewCurveTransform = false;
    }
    if (m_nHitKind == HitNewCurve) {
        // Stored before the kind changes to HitExtend below, so the release still knows that this
        // drag began a new curve.
        m_nPressKind = HitNewCurve;
        if (GetEditObject())
            if (DornelView* view = GetView())
                view->ClearSelection(false);
        // The transform of the new curve stays that of the spread it began on.
        m_newCurveTransform = GetObjectToPaper();
        m_bNewCurveTransform = true;
        m_pWorking = std::make_unique<V2DPolyCurve>();
        V2DCurve curve;
        // The working curve starts with a single point at the press; AddSegment recognises this by
        // the point count and builds the first segment from it.
        curve.StartCurve(PressObjectPoint(), m_nCreationType == CreateSmart ? V2DCurve::Smart : V2DCurve::Sharp);
        m_pWorking->AddCurve(curve);
        m_selection.clear();
        m_nHitKind = HitExtend;
    } else if (m_nHitKind == HitExtend && m_pWorking) {
        // A working copy that outlived the last release belongs to a pending click; this second
        // press supplies the end of its segment.
        AddSegment();
    } else {
        // Loaded into a separate object first, so m_pWorking is replaced only when the curves
        // could be read.
        auto curves = std::make_unique<V2DPolyCurve>();
        if (GetCurves(*curves))
            m_pWorking = std::move(curves);
    }
    // While a click is pending the snapshot of the first press is kept, because m_pWorking may
    // already hold the segment just added. ConstrainDragPoint measures against this snapshot.
    if (m_pWorking && !m_bClickPending)
        m_original = *m_pWorking;
    else if (!m_pWorking)
        GetCurves(m_original);
    if (m_nHitKind == HitJoin) {
        m_nPressKind = HitJoin;
        // A press on a join target closes the curve at once rather than at release. The rest of
        // the drag then pulls the handle at the joint for Bezier drawing, or moves the node for
        // the other types.
        CloseOrJoin(true);
        m_bMirror = m_nCreationType == CreateBezier;
        m_nHitKind = m_bMirror ? HitPullHandle : HitNode;
    }
    if (m_nHitKind == HitCurvedSegment || m_nHitKind == HitStraightSegment) {
        const CPoint press = PressObjectPoint();
        // For a segment drag the offset fields hold the press point itself, in object coordinates.
        // Elsewhere they hold a control point's distance from its node, so EndDrag sets them back
        // to zero.
        m_nOffsetX = press.x;
        m_nOffsetY = press.y;
    }
    return true;
}

bool PolyCurveEditor::OnDrag()
{
    if (!m_pWorking || !m_pHost)
        return false;
    // Only ever set here, not cleared: once the host has reported a drag, it stays one until the
    // release or Cancel.
    if (m_pHost->IsDragging())
        m_bDragging = true;
    // In Bezier drawing, dragging the selected node shapes the curve by its handle instead of
    // moving the node.
    if (IsDrawing() && m_nCreationType == CreateBezier && m_bDragging &&
        (m_nHitKind == HitNode || m_nHitKind == HitJoin) && IsNodeSelected(m_hot))
        m_nHitKind = HitPullHandle;
    if (m_nHitKind == HitNode || m_nHitKind == HitJoin) {
        CPoint target;
        JoinTarget join;
        // Decided anew on each move, so a node that leaves the join target goes back to a plain
        // move.
        m_nHitKind = FindJoinTarget(m_pHost->GetDragPoint(), target, join) ? HitJoin : HitNode;
    }
    // The first move fixes the press kind; later changes of m_nHitKind do not alter which edit is
    // recorded.
    if (m_nHitKind != HitClicked && m_nPressKind == -1)
        m_nPressKind = m_nHitKind;
    // A kind may hand over to another within one move (a straight segment
    // becomes a curved one, a pulled handle a control point).
    for (int guard = 0; guard < 3; ++guard) {
        const int kind = m_nHitKind;
        CurveGesture* gesture = GestureForKind(kind);
        if (!gesture)
            break;
        gesture->Step(0);
        // Step may have changed m_nHitKind. Only a change away from HitStraightSegment runs the
        // next gesture within this move; after another handover the new kind takes its first step
        // at the next call.
        if (m_nHitKind == kind || m_nHitKind == HitNode || m_nHitKind == HitJoin)
            break;
        if (kind == HitStraightSegment)
            continue;
        break;
    }
    return true;
}

bool PolyCurveEditor::EndDrag()
{
    if (!m_pHost || !IsHandleHit())
        return false;
    V2DPolyCurve curves;
    const HandleIndex* end = m_pWorking ? GetFirstSelectedEnd(*m_pWorking) : nullptr;
    const bool moved = m_bDragging;
    // Without a selected end there is no finished segment yet. A Bezier curve waits here even
    // after a drag, the other types only when the pointer did not move. m_pWorking, m_nPressKind
    // and the offsets are deliberately not reset: AddSegment adds the offsets to the start point
    // to place the first control.
    if (IsDrawing() && !m_bClickPending && !end && (m_nCreationType == CreateBezier || !moved)) {
        m_bClickPending = true;
        m_bDragging = false;
        m_bMirror = false;
        m_pGesture.reset();
        m_nGestureKind = -1;
        if (m_bDragBracket) {
            m_bDragBracket = false;
            m_pHost->EndViewUpdate();
        }
        return true;
    }
    const CPoint point = CurrentObjectPoint();
    switch (m_nHitKind) {
    case HitControl:
        if (m_bCusp && end && m_pWorking) {
            // The cusp handle is remembered relative to its node, for ExtendCurve to place the
            // next near control. Node (100, 50) and release at (120, 40) give the offset (20,
            // -10).
            const CPoint node = m_pWorking->GetCurve(end->curve).GetPoint(end->node);
            m_nOffsetX = point.x - node.x;
            m_nOffsetY = point.y - node.y;
        } else {
            m_nOffsetX = m_nOffsetY = 0;
        }
        break;
    case HitCurvedSegment:
    case HitStraightSegment:
        m_nOffsetX = m_nOffsetY = 0;
        break;
    case HitJoin:
        JoinAtRelease();
        break;
    case HitExtend:
        // AddSegment moves the kind on to HitNode or HitControl, so a release that still finds
        // HitExtend has its segment added here.
        AddSegment();
        break;
    default:
        break;
    }
    // Chosen by the press kind, not the current one. A drag that began as a node move is recorded
    // as EditMoveNodes even if it ended in a join, and -1 means that nothing is applied.
    int kind = -1;
    switch (m_nPressKind) {
    case -1:
        break;
    case HitCurvedSegment:
    case HitStraightSegment:
        kind = EditMoveSegment;
        break;
    case HitJoin:
        kind = EditClose;
        break;
    case HitNewCurve:
    case HitExtend:
        kind = EditInsertNode;
        break;
    default:
        kind = EditMoveNodes;
        break;
    }
    m_pGesture.reset();
    m_nGestureKind = -1;
    if (kind >= 0 && m_pWorking) {
        V2DPolyCurve result = *m_pWorking;
        ApplyEdit(kind, result);
    }
    m_nPressKind = -1;
    m_bClickPending = false;
    m_bDragging = false;
    m_bMirror = false;
    m_pWorking.reset();
    // Cleared only after ApplyEdit, so the transform of a new curve is still marked as valid while
    // the edit is applied.
    m_bNewCurveTransform = false;
    // Closed last, so the edit and the reset of the state fall within one view update.
    if (m_bDragBracket) {
        m_bDragBracket = false;
        m_pHost->EndViewUpdate();
    }
    return true;
}

int PolyCurveEditor::Cancel()
{
    if (!m_pHost)
        return -1;
    // Both answers must be taken before the resets below destroy what they are read from.
    const bool wasDrag = m_bDragging || m_bDragBracket;
    const bool hadSomething = !m_selection.empty() || m_pWorking != nullptr;
    m_bDragging = false;
    m_pGesture.reset();
    m_nGestureKind = -1;
    // This bracket is separate from the one of the drag, which may still be open; each gets its
    // own EndViewUpdate below.
    m_pHost->BeginViewUpdate();
    m_nHitKind = HitNothing;
    m_nPressKind = -1;
    m_bCusp = false;
    m_nOffsetX = m_nOffsetY = 0;
    m_bClickPending = false;
    // With no drag running, or no object to return to, the node selection goes as well. Cancelling
    // a drag on an existing object keeps it.
    if (!wasDrag || !GetEditObject()) {
        if (ClearNodeSelection())
            InvalidateFeedback();
        if (!IsDrawing())
            SetObjectHandlesShown(true);
    } else if (m_selection.size() == 1 && m_pWorking) {
        // The drag may have added points, so a selected last node is mapped to the last node of
        // the stored curve: with 7 working and 4 stored points, node 6 becomes node 3.
        V2DPolyCurve curves;
        HandleIndex& only = m_selection.front();
        if (GetCurves(curves) && curves.GetCount() == m_pWorking->GetCount() && only.curve < curves.GetCount() &&
            only.node == m_pWorking->GetCurve(only.curve).GetPointCount() - 1)
            only.node = curves.GetCurve(only.curve).GetPointCount() - 1;
    }
    m_pWorking.reset();
    m_bNewCurveTransform = false;
    InvalidateFeedback();
    m_pHost->EndViewUpdate();
    if (m_bDragBracket) {
        m_bDragBracket = false;
        m_pHost->EndViewUpdate();
    }
    return hadSomething ? 0 : -1;
}

// ---- Double click ----

bool PolyCurveEditor::OnDoubleClick(UINT, const CPoint& paper)
{
    if (!m_pHost)
        return false;
    if (IsDrawing()) {
        V2DPolyCurve curves;
        // A double click finishes the drawing only when the first curve has at least two points;
        // otherwise it is reported as not handled.
        if (GetCurves(curves) && curves.GetCount() > 0 && curves.GetCurve(0).GetPointCount() > 1) {
            Cancel();
            return true;
        }
        return false;
    }
    if (!GetEditObject())
        return false;
    DornelView* view = GetView();
    if (!IsHandleHit() && view)
        HitTest(view->PaperToClient(paper), true);
    const int kind = m_nHitKind;
    if (kind != HitCurvedSegment && kind != HitStraightSegment && kind != HitNode && kind != HitControl &&
        kind != HitClicked)
        return false;
    V2DPolyCurve curves;
    if (!GetCurves(curves) || m_hot.curve < 0 || m_hot.curve >= curves.GetCount())
        return false;
    m_pHost->BeginViewUpdate();
    if (kind == HitCurvedSegment || kind == HitStraightSegment) {
        V2DCurve& curve = curves.GetCurve(m_hot.curve);
        const int added = curve.AppendNode(m_hot.node, PaperToObject(paper), m_dHotParameter);
        if (added >= 0) {
            // The inserted node is the next on-curve point after the start of the segment;
            // controls in between are skipped.
            const int node = curve.GetNextOnCurvePoint(m_hot.node);
            int selected = node;
            // A control after the new node means that the segment is curved, and the node becomes
            // Smart. The selection uses the index returned by the type change; on a straight
            // segment the node keeps its type.
            if (node >= 0 && node + 1 < curve.GetPointCount() && !IsNodePoint(curve, node + 1))
                selected = curve.ChangeOnCurveType(node, V2DCurve::Smart);
            curve.UpdateSmartPoints(true);
            ApplyEdit(EditInsertNode, curves);
            // Replaced after ApplyEdit, because the old indices do not count the inserted node.
            m_selection.clear();
            if (selected >= 0)
                m_selection.push_back(HandleIndex{selected, m_hot.curve});
        }
    } else {
        DeleteSelectedNodes(m_hot.curve, m_hot.node);
    }
    m_nHitKind = HitNothing;
    m_pHost->EndViewUpdate();
    return true;
}

// ---- Constraints ----

void PolyCurveEditor::SnapPoint(CPoint& paper)
{
    DornelView* view = GetView();
    TileEngine* engine = GetEngine();
    // Points outside every spread are left as they are, and so is a point when no handle is hit.
    if (!view || !engine || !IsHandleHit() || !engine->GetSpreadAtPoint(paper))
        return;
    Snapper::SnapPoint(*view, paper, kSnapKinds, 0, 3, false, false);
}

void PolyCurveEditor::ConstrainPressPoint(CPoint& paper)
{
    V2DPolyCurve curves;
    HandleIndex handle = m_hot;
    // With no usable hot node, the first selected one serves as the reference; kStartReserve is
    // exempt because it names a handle of its own.
    if (handle.node < 0 && handle.node != kStartReserve && !m_selection.empty())
        handle = m_selection.front();
    if (!ReadCurves(curves) || handle.curve < 0 || handle.curve >= curves.GetCount()) {
        SnapPoint(paper);
        return;
    }
    const V2DCurve& curve = curves.GetCurve(handle.curve);
    const int count = curve.GetPointCount();
    if (m_nHitKind == HitControl || m_nHitKind == HitNode || m_nHitKind == HitJoin || m_nHitKind == HitClicked) {
        if (IsReserved(handle.node)) {
            if (IsDrawing() && m_nCreationType == CreateBezier && m_nHitKind == HitControl && count > 0) {
                const bool atStart = handle.node == kStartReserve;
                const int e = atStart ? 0 : count - 1;
                const int n = atStart ? 1 : count - 2;
                const CPoint end = curve.GetPoint(e);
                const CPoint neighbour = n >= 0 && n < count ? curve.GetPoint(n) : end;
                // The reserved handle has no stored point, so its place is the neighbour mirrored
                // through the end: end (100, 100) and neighbour (80, 90) give (120, 110). A curve
                // of one point gives the end itself.
                paper = ObjectToPaper(CPoint(2 * end.x - neighbour.x, 2 * end.y - neighbour.y));
            }
            return;
        }
        // The press is moved exactly onto the point that was hit, so the drag does not start with
        // the small error of the pointer.
        if (handle.node >= 0 && handle.node < count)
            paper = ObjectToPaper(curve.GetPoint(handle.node));
        return;
    }
    if (m_nHitKind == HitExtend) {
        // Snapping comes first, so that with Shift down the angle has the last word.
        SnapPoint(paper);
        if (GetKeyState(VK_SHIFT) < 0 && handle.node >= 0 && handle.node < count)
            paper = ConstrainToSteps(GetView(), paper, ObjectToPaper(curve.GetPoint(handle.node)), 15);
        return;
    }
    SnapPoint(paper);
}

void PolyCurveEditor::ConstrainDragPoint(CPoint& paper)
{
    if (m_nHitKind == HitNothing || m_nHitKind == HitJoin)
        return;
    SnapPoint(paper);
    if (GetKeyState(VK_SHIFT) >= 0 || !m_pHost)
        return;
    const int kind = m_nHitKind;
    if (kind == HitCurvedSegment || kind == HitStraightSegment || kind == HitPullHandle) {
        // These kinds have no single node to turn about, so the angle is measured from where the
        // drag started.
        paper = ConstrainToSteps(GetView(), paper, m_pHost->GetDragStart(), 15);
        return;
    }
    V2DPolyCurve curves;
    const bool drawingKinds = kind == HitControl || kind == HitNode || kind == HitNewCurve || kind == HitExtend;
    const bool pressDrawing = m_nPressKind == HitNewCurve || m_nPressKind == HitExtend ||
                              m_nPressKind == HitPullHandle || m_nPressKind == -1;
    if (IsDrawing() && drawingKinds && (m_nCreationType == CreateBezier || pressDrawing)) {
        if (!ReadCurves(curves) || curves.GetCount() == 0)
            return;
        // The hot curve may lie outside the current list, so the nearest valid index is taken; -1
        // becomes 0.
        const int c = std::clamp(m_hot.curve, 0, curves.GetCount() - 1);
        const V2DCurve& curve = curves.GetCurve(c);
        if (curve.GetPointCount() == 0)
            return;
        // While drawing, the angle is measured from the end being extended. In a closed curve the
        // first point stands for both ends.
        const bool atStart = m_hot.node == 0 || m_hot.node == kStartReserve || curve.IsClosed();
        const CPoint end = curve.GetPoint(atStart ? 0 : curve.GetPointCount() - 1);
        paper = ConstrainToSteps(GetView(), paper, ObjectToPaper(end), 15);
        return;
    }
    // A node or a control point: the lines to its neighbours before the drag.
    const V2DPolyCurve& before = m_original;
    if (m_hot.curve < 0 || m_hot.curve >= before.GetCount())
        return;
    const V2DCurve& curve = before.GetCurve(m_hot.curve);
    const int count = curve.GetPointCount();
    if (m_hot.node < 0 || m_hot.node >= count)
        return;
    const CPoint h = ObjectToPaper(curve.GetPoint(m_hot.node));
    std::vector<CPoint> neighbours;
    // In a closed curve the last point repeats the first, so the search steps over it: with 7
    // points, node 0 has 5 before it and node 6 has 1 after it. A neighbour lying on the point
    // itself gives no direction and is dropped.
    auto neighbour = [&](int index) {
        if (curve.IsClosed()) {
            if (index < 0)
                index = count - 2;
            else if (index >= count)
                index = 1;
        }
        if (index >= 0 && index < count) {
            const CPoint p = ObjectToPaper(curve.GetPoint(index));
            if (p != h)
                neighbours.push_back(p);
        }
    };
    neighbour(m_hot.node - 1);
    neighbour(m_hot.node + 1);
    std::vector<CPoint> candidates;
    for (const CPoint& n : neighbours) {
        CPoint projected;
        if (ProjectOnLine(paper, h, n, projected))
            candidates.push_back(projected);
    }
    // A node may also move along the axes through its old place; a control point gets them only
    // when no neighbour line exists.
    if (kind == HitNode || candidates.empty())
        candidates.push_back(ConstrainToSteps(GetView(), paper, h, 90));
    // The candidate nearest the pointer wins, the earlier one on a tie. From (0, 0) with a
    // neighbour at (10, 10), the pointer (8, 6) projects to (7, 7), which beats a horizontal
    // candidate (8, 0).
    CPoint best = candidates.front();
    for (const CPoint& c : candidates)
        if (Distance2(c, paper) < Distance2(best, paper))
            best = c;
    paper = best;
}

// ---- Drawing mode ----

bool PolyCurveEditor::IsCuspHeld()
{
    if (!m_bDragging || m_nCreationType != CreateBezier || m_nLastKey != 'C' || !m_pWorking)
        return false;
    // The cusp applies only to the reserved handle of a selected end, not to a control already
    // stored in the curve.
    return GetFirstSelectedEnd(*m_pWorking) && IsReserved(m_hot.node);
}

bool PolyCurveEditor::UpdateControlType(V2DCurve& curve, int a)
{
    const int count = curve.GetPointCount();
    if (a < 0 || a >= count || IsNodePoint(curve, a))
        return false;
    const WORD type = curve.GetType(a);
    const bool first = V2DCurve::GetKind(type) == V2DCurve::FirstControl;
    // A first control follows its node and a second one precedes it. In node, control, control,
    // node, control, control, node, the control 4 has node 3 and opposite 2, and the control 2 has
    // node 3 and opposite 4.
    const int node = first ? a - 1 : a + 1;
    int opposite = first ? a - 2 : a + 2;
    if (curve.IsClosed()) {
        if (opposite < 0)
            opposite = count - 2;
        else if (opposite >= count)
            opposite = 1;
    } else if (opposite < 0 || opposite >= count) {
        // Point 0 is the start node, so this index makes the tests below treat the control as
        // having no opposite.
        opposite = 0;
    }
    auto setSmoothness = [&](int index, WORD smoothness) {
        if (index >= 0 && index < count && !IsNodePoint(curve, index)) {
            SetPointSmoothness(curve, index, smoothness);
        }
    };
    if (curve.IsClosed() && IsDrawing() && m_nCreationType == CreateBezier) {
        const WORD smoothness = m_nLastKey == 'C' ? V2DCurve::Sharp : V2DCurve::Symmetric;
        setSmoothness(a, smoothness);
        setSmoothness(opposite, smoothness);
        return true;
    }
    // Read before the type changes, since the opposite control is decided below by what the moved
    // one was.
    const WORD moved = curve.GetType(a) & V2DCurve::SmoothMask;
    if (m_bCusp) {
        setSmoothness(a, V2DCurve::Sharp);
    } else if (moved == V2DCurve::Smart) {
        const bool endNode = node == 0 || node == count - 1;
        // A Smart control moved by hand becomes Smooth only if a control lies across the node; at
        // an open end or beside a straight segment there is nothing to align with, and it becomes
        // Sharp.
        const bool otherStraight = IsNodePoint(curve, opposite) || opposite == node;
        setSmoothness(a, (endNode && !curve.IsClosed()) || otherStraight ? V2DCurve::Sharp : V2DCurve::Smooth);
    }
    if (!IsNodePoint(curve, opposite) && (curve.GetType(opposite) & V2DCurve::SmoothMask) == V2DCurve::Smart)
        setSmoothness(opposite, moved == V2DCurve::Sharp ? V2DCurve::Sharp : V2DCurve::Smooth);
    return true;
}

void PolyCurveEditor::AddSegment()
{
    if (!m_pWorking || m_pWorking->GetCount() == 0)
        return;
    const HandleIndex* end = GetFirstSelectedEnd(*m_pWorking);
    const int c = end ? end->curve : 0;
    if (c < 0 || c >= m_pWorking->GetCount())
        return;
    V2DCurve& curve = m_pWorking->GetCurve(c);
    // In a curve of one point, index 0 is also the last point; it is extended forwards.
    const bool atStart = end && end->node == 0 && !m_selection.empty() && curve.GetPointCount() > 1;
    const CPoint current = CurrentObjectPoint();
    const CPoint press = PressObjectPoint();
    if (curve.GetPointCount() < 2) {
        const CPoint from = curve.GetPointCount() == 1 ? curve.GetPoint(0) : press;
        const CPoint to = current;
        // A segment without length is not added. The kind stays unchanged, so a later move can try
        // again.
        if (from == to)
            return;
        V2DCurve fresh;
        fresh.StartCurve(from, m_nCreationType == CreateSmart ? V2DCurve::Smart : V2DCurve::Sharp);
        if (m_nCreationType == CreateLine) {
            fresh.AddLine(to);
        } else {
            CPoint control1 = from;
            if (m_nCreationType == CreateBezier && !end)
                control1 = CPoint(from.x + m_nOffsetX, from.y + m_nOffsetY);
            const WORD smoothness = m_nCreationType == CreateBezier ? V2DCurve::Symmetric : V2DCurve::Smart;
            fresh.AddCubic(control1, to, to, smoothness, smoothness);
        }
        curve = fresh;
    } else {
        ExtendCurve(atStart, c);
    }
    curve.UpdateSmartPoints(true);
    // Counted again, because the segment has just added points. The selection moves to the new
    // end, from which the next segment grows.
    const int last = m_pWorking->GetCurve(c).GetPointCount() - 1;
    if (!atStart) {
        m_selection.clear();
        m_selection.push_back(HandleIndex{last, c});
    } else {
        m_selection.clear();
        m_selection.push_back(HandleIndex{0, c});
    }
    if (m_nCreationType == CreateBezier) {
        // The pointer now holds the handle beyond the new end, which is not a stored point; the
        // other types go on dragging the new node itself.
        m_hot = HandleIndex{atStart ? kStartReserve : kEndReserve, c};
        m_dHotParameter = 0;
    }
    m_nHitKind = m_nCreationType == CreateBezier ? HitControl : HitNode;
    if (m_nCreationType != CreateBezier)
        m_hot = m_selection.front();
    // Filled only when empty, so a drag that began a new curve keeps HitNewCurve.
    if (m_nPressKind == -1)
        m_nPressKind = HitExtend;
}

void PolyCurveEditor::ExtendCurve(bool atStart, int c)
{
    if (!m_pWorking || c < 0 || c >= m_pWorking->GetCount())
        return;
    V2DCurve& curve = m_pWorking->GetCurve(c);
    const int count = curve.GetPointCount();
    if (count == 0)
        return;
    const CPoint current = CurrentObjectPoint();
    // In Bezier drawing the node stays at the press while the pointer pulls its handle; otherwise
    // the node follows the pointer.
    CPoint node = m_nCreationType == CreateBezier ? PressObjectPoint() : current;
    bool close = false;
    CPoint target;
    JoinTarget join;
    if (m_pHost && FindJoinTarget(ObjectToPaper(node), target, join)) {
        node = target;
        // A target on another curve only lends its position; the curve is closed only by its own
        // other end.
        close = join.curve == c;
    }
    const int endIndex = atStart ? 0 : count - 1;
    const int adjacent = atStart ? 1 : count - 2;
    const CPoint endPoint = curve.GetPoint(endIndex);
    CPoint nearControl = endPoint;
    WORD nearSmoothness = V2DCurve::Sharp;
    if (adjacent >= 0 && adjacent < count) {
        const CPoint adj = curve.GetPoint(adjacent);
        // The near control continues the direction of the old end. A control at (80, 10) beside
        // the end (100, 0) is mirrored to (120, -10); after a straight segment from (0, 0) it lies
        // 0.3 of the length ahead, at (130, 0).
        double dx = endPoint.x - adj.x, dy = endPoint.y - adj.y;
        const bool adjacentIsNode = IsNodePoint(curve, adjacent);
        if (adjacentIsNode) {
            dx *= 0.3;
            dy *= 0.3;
        } else {
            nearSmoothness = curve.GetType(adjacent) & V2DCurve::SmoothMask;
        }
        nearControl = CPoint(int(endPoint.x + dx), int(endPoint.y + dy));
    }
    if (m_bCusp)
        nearControl = CPoint(endPoint.x + m_nOffsetX, endPoint.y + m_nOffsetY);
    // At the end of the curve the pointer holds the outgoing handle, so the incoming control is
    // its mirror image: node (50, 50) and pointer (60, 50) give (40, 50). At the start the
    // pointer's own position is the control.
    const CPoint farControl = atStart ? current : CPoint(2 * node.x - current.x, 2 * node.y - current.y);
    WORD nearType = nearSmoothness, farType = V2DCurve::Sharp;
    if (m_nCreationType == CreateBezier) {
        farType = m_bDragging ? V2DCurve::Symmetric : V2DCurve::Sharp;
    } else if (m_nCreationType == CreateSmart) {
        nearType = (nearSmoothness != V2DCurve::Sharp && nearSmoothness != V2DCurve::Smart &&
                    !IsNodePoint(curve, adjacent))
                       ? nearSmoothness
                       : V2DCurve::Smart;
        farType = V2DCurve::Smart;
    }
    V2DCurve rebuilt;
    if (!atStart) {
        rebuilt = curve;
        if (m_nCreationType == CreateLine) {
            // A straight line does not follow the tangent of the curve before it, so the adjoining
            // control becomes Sharp unless it is Smart.
            if (adjacent >= 0 && !IsNodePoint(curve, adjacent) &&
                (curve.GetType(adjacent) & V2DCurve::SmoothMask) != V2DCurve::Smart)
                SetPointSmoothness(rebuilt, adjacent, V2DCurve::Sharp);
            rebuilt.AddLine(node);
        } else {
            rebuilt.AddPoint(nearControl, WORD(V2DCurve::FirstControl | nearType));
            rebuilt.AddPoint(farControl, WORD(V2DCurve::SecondControl | farType));
            rebuilt.AddPoint(node, WORD(V2DCurve::Node | (m_nCreationType == CreateSmart ? V2DCurve::Smart
                                                                                          : V2DCurve::Sharp)));
        }
    } else {
        // Growing at the start builds the new segment from the new node to the old start, with far
        // and near controls in swapped order, and then appends the old curve at the shared point.
        rebuilt.StartCurve(node, m_nCreationType == CreateSmart ? V2DCurve::Smart : V2DCurve::Sharp);
        if (m_nCreationType == CreateLine) {
            rebuilt.AddLine(endPoint);
        } else {
            rebuilt.AddPoint(farControl, WORD(V2DCurve::FirstControl | farType));
            rebuilt.AddPoint(nearControl, WORD(V2DCurve::SecondControl | nearType));
            rebuilt.AddPoint(endPoint, curve.GetType(0));
        }
        V2DCurve rest = curve;
        rebuilt.AddCurve(rest, V2DCurve::JoinShared);
    }
    if (close) {
        // A closed curve needs equal first and last points, so the new end copies the coordinates
        // of the old one before the flag is set.
        if (atStart) {
            rebuilt.SetPoint(0, rebuilt.GetPoint(rebuilt.GetPointCount() - 1));
        } else {
            rebuilt.SetPoint(rebuilt.GetPointCount() - 1, rebuilt.GetPoint(0));
        }
        rebuilt.SetIsClosed(true);
    }
    curve = rebuilt;
    SharpenClosingControls(curve);
}

void PolyCurveEditor::CloseOrJoin(bool atPress)
{
    if (!m_pWorking || !m_pHost)
        return;
    const HandleIndex* end = GetFirstSelectedEnd(*m_pWorking);
    if (!end)
        return;
    CPoint target;
    JoinTarget join;
    // Only an end meeting its own curve is handled here; joining two curves is left to
    // JoinAtRelease.
    if (!FindJoinTarget(m_pHost->GetDragPoint(), target, join) || join.curve != end->curve)
        return;
    const int c = end->curve;
    V2DCurve& curve = m_pWorking->GetCurve(c);
    if (atPress) {
        // At the press a closing segment is added. At release the end node has already been
        // dragged there, so below it is merely set onto the target.
        ExtendCurve(end->node == 0 && curve.GetPointCount() > 1, c);
        V2DCurve& closed = m_pWorking->GetCurve(c);
        closed.SetIsClosed(true);
        closed.UpdateSmartPoints(true);
        SharpenClosingControls(closed);
        m_selection.clear();
        m_selection.push_back(HandleIndex{0, c});
        return;
    }
    curve.SetPoint(end->node, target);
    curve.SetIsClosed(true);
    curve.UpdateSmartPoints(true);
    SharpenClosingControls(curve);
}

void PolyCurveEditor::JoinAtRelease()
{
    if (!m_pWorking || !m_pHost || m_selection.size() != 1)
        return;
    CPoint target;
    JoinTarget join;
    if (!FindJoinTarget(m_pHost->GetDragPoint(), target, join))
        return;
    // Copied, because the selection is cleared before the method ends.
    const HandleIndex selected = m_selection.front();
    if (join.curve == selected.curve) {
        // The same curve: closing already happened at the press when drawing.
        if (!m_pWorking->GetCurve(selected.curve).IsClosed())
            CloseOrJoin(false);
        return;
    }
    V2DCurve own = m_pWorking->GetCurve(selected.curve);
    V2DCurve other = m_pWorking->GetCurve(join.curve);
    const bool selectedIsLast = selected.node == own.GetPointCount() - 1;
    // The selected end moves onto the target.
    own.SetPoint(selected.node, target);
    int receiver, appended;
    V2DCurve receiving, tail;
    // The receiving curve must end at the joint and the tail must begin there. The receiver is the
    // curve whose end fits, and the target's curve is reversed when it runs the wrong way, so the
    // dragged curve keeps its direction.
    if (selectedIsLast) {
        receiver = selected.curve;
        appended = join.curve;
        receiving = own;
        tail = other;
        if (!join.atStart)
            tail.Reverse();
    } else {
        receiver = join.curve;
        appended = selected.curve;
        receiving = other;
        tail = own;
        if (join.atStart)
            receiving.Reverse();
    }
    // Taken before appending: two curves of 4 points have the joint at 3, make 8 points together,
    // and keep 7 once the repeated point 4 is deleted.
    const int joint = receiving.GetPointCount() - 1;
    receiving.AddCurve(tail, V2DCurve::AppendAll);
    // The appended curve's first point repeats the joint.
    receiving.DeleteNodes(joint + 1, 1);
    receiving.UpdateSmartPoints(true);
    m_pWorking->GetCurve(receiver) = receiving;
    V2DPolyCurve rebuilt;
    int newReceiver = 0;
    for (int i = 0; i < m_pWorking->GetCount(); ++i) {
        if (i == appended)
            continue;
        // Leaving out the appended curve shifts those after it: receiver 2 with curve 0 appended
        // becomes curve 1, and the selection needs this new index.
        if (i == receiver)
            newReceiver = rebuilt.GetCount();
        rebuilt.AddCurve(m_pWorking->GetCurve(i));
    }
    *m_pWorking = rebuilt;
    m_selection.clear();
    m_selection.push_back(HandleIndex{joint, newReceiver});
}
