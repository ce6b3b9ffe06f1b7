/*
 * Finds what lies under the pointer on a set of poly-curves, keeps the node selection, and handles
 * the keys and gesture objects that work on them. Attach supplies the host tool through which
 * view, document and engine are reached; until then their getters return null. Handles are
 * compared with the pointer in paper units, segments in object units. HitTest leaves its result in
 * m_nHitKind, m_hot and, for segments, m_dHotParameter. The selection holds point indices sorted
 * by curve and then node, and SyncSelection fits them to curves whose points have changed.
 */
#include "tools/curve/PolyCurveEditor.h"

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/KeyState.h"
#include "tools/MouseTool.h"
#include "tools/SelectTool.h"
#include "tools/gestures/CurveGesture.h"

namespace {

constexpr UINT kShiftFlag = 4;
constexpr UINT kKeyTab = 0x09;
constexpr UINT kKeyDelete = 0x2E;

// The range check runs before GetType, so a reserved index such as kEndReserve is neither a node
// nor a control.
bool IsNode(const V2DCurve& curve, int index)
{
    return index >= 0 && index < curve.GetPointCount() && V2DCurve::GetKind(curve.GetType(index)) == V2DCurve::Node;
}

bool IsControl(const V2DCurve& curve, int index)
{
    return index >= 0 && index < curve.GetPointCount() && V2DCurve::GetKind(curve.GetType(index)) != V2DCurve::Node;
}

CRect SquareAround(const CPoint& centre, const CSize& size)
{
    // Adding the full size to the near edge keeps odd sizes exact: 7 wide around 100 runs from 97
    // to 104, where two halves would give only 6.
    return CRect(centre.x - size.cx / 2, centre.y - size.cy / 2, centre.x - size.cx / 2 + size.cx,
                 centre.y - size.cy / 2 + size.cy);
}

} // namespace

PolyCurveEditor::PolyCurveEditor()
{
    SetLastKey(0);
}

PolyCurveEditor::~PolyCurveEditor() = default;

// ---- Host slots and their defaults ----

bool PolyCurveEditor::AppendEscapeHint(CString& text)
{
    // The first state that holds decides: a drag outranks a node selection, which outranks an
    // extend hit.
    if (m_bDragging)
        text += LoadResString(2912);
    else if (!m_selection.empty())
        text += LoadResString(2997);
    else if (m_nHitKind == HitExtend)
        text += LoadResString(2922);
    else
        text += LoadResString(2917);
    return true;
}

DrawObject* PolyCurveEditor::GetEditObject()
{
    // Null stands for a curve that has no object yet; HitTest and GetControlHandles branch on it.
    return nullptr;
}

void PolyCurveEditor::GetStatusPrefix(CString&)
{
}

bool PolyCurveEditor::TakeSplitCurves(V2DPolyCurve&)
{
    return false;
}

bool PolyCurveEditor::IsDrawing()
{
    return m_bDrawingMode;
}

bool PolyCurveEditor::TestsSegmentsWhileDrawing()
{
    return false;
}

// ---- Set-up ----

void PolyCurveEditor::Attach(MouseTool* tool)
{
    // State tied to the former host's gesture is dropped here, while the creation type, the curve
    // restriction and the switches for nodes, controls and drawing mode carry over.
    m_pHost = tool;
    m_pWorking.reset();
    m_pGesture.reset();
    m_nGestureKind = -1;
    m_selection.clear();
    m_hot = HandleIndex();
    m_dHotParameter = 0;
    m_nHitKind = HitNothing;
    m_nPressKind = -1;
    m_bCusp = false;
    m_bClickPending = false;
    m_bMirror = false;
    m_bDragging = false;
    m_nLastKey = 0;
    m_nOffsetX = m_nOffsetY = 0;
    m_bNewCurveTransform = false;
    m_bObjectHandlesShown = true;
}

void PolyCurveEditor::SetCreationType(int type)
{
    // GetControlHandles gives the handles at a drawn end for CreateBezier only, so what is shown
    // depends on the type and the change sits inside the update bracket.
    if (m_pHost)
        m_pHost->BeginViewUpdate();
    m_nCreationType = type;
    if (m_pHost)
        m_pHost->EndViewUpdate();
}

void PolyCurveEditor::SetLastKey(UINT key)
{
    m_nLastKey = key;
}

DornelView* PolyCurveEditor::GetView() const
{
    return m_pHost ? dynamic_cast<DornelView*>(static_cast<BaseCmdTarget*>(m_pHost)->GetDornelView()) : nullptr;
}

DornelDoc* PolyCurveEditor::GetDoc() const
{
    return m_pHost ? dynamic_cast<DornelDoc*>(m_pHost->GetDocument()) : nullptr;
}

TileEngine* PolyCurveEditor::GetEngine() const
{
    return m_pHost ? m_pHost->GetTileEngine() : nullptr;
}

V2DLtGeneral PolyCurveEditor::GetObjectToPaper()
{
    TileEngine* engine = GetEngine();
    if (!engine)
        return V2DLtGeneral();
    // The edited object's own transform comes first. The transform stored for a new curve outranks
    // the spread under the pointer, so a curve begun on one spread keeps its coordinates when the
    // pointer moves over another.
    if (DrawObject* object = GetEditObject())
        return engine->GetObjectTransform(object, false);
    if (m_bNewCurveTransform)
        return m_newCurveTransform;
    const CPoint at = m_pHost ? m_pHost->GetCurrentPaperPoint() : CPoint();
    if (Spread* spread = engine->GetSpreadAtPoint(at))
        return engine->GetSpreadTransform(spread);
    return V2DLtGeneral();
}

CPoint PolyCurveEditor::PaperToObject(const CPoint& paper)
{
    CPoint point = paper;
    GetPaperToObject().ApplyTo(static_cast<POINT&>(point));
    return point;
}

CPoint PolyCurveEditor::ObjectToPaper(const CPoint& object)
{
    CPoint point = object;
    GetObjectToPaper().ApplyTo(static_cast<POINT&>(point));
    return point;
}

CSize PolyCurveEditor::PixelsToPaper(int pixels) const
{
    DornelView* view = GetView();
    if (!view)
        return CSize(pixels, pixels);
    // The qualified call picks the V2DScrollView32 version without virtual dispatch. Lengths may
    // come back negative where an axis is flipped, hence the absolute values.
    const CSize size = view->V2DScrollView32::ClientToPaper(CSize(pixels, pixels));
    return CSize(std::abs(size.cx), std::abs(size.cy));
}

bool PolyCurveEditor::ReadCurves(V2DPolyCurve& out)
{
    // During a gesture the working copy hides the host's curves, so hit tests and handles follow
    // the unfinished edit.
    if (m_pWorking) {
        out = *m_pWorking;
        return true;
    }
    return GetCurves(out);
}

CPoint PolyCurveEditor::CurrentObjectPoint()
{
    return PaperToObject(m_pHost ? m_pHost->GetDragPoint() : CPoint());
}

CPoint PolyCurveEditor::PressObjectPoint()
{
    return PaperToObject(m_pHost ? m_pHost->GetDragStart() : CPoint());
}

// ---- Handles ----

std::map<PolyCurveEditor::HandleIndex, CRect> PolyCurveEditor::GetNodeHandles(const V2DPolyCurve& curves,
                                                                               bool forHitTest)
{
    // Builds the squares for nodes on the curves the restriction admits. With m_bAllNodes off,
    // just the first and last point of each curve qualify.
    std::map<HandleIndex, CRect> handles;
    const CSize size = PixelsToPaper(forHitTest ? 8 : 6);
    const V2DLtGeneral toPaper = GetObjectToPaper();
    for (int c = 0; c < curves.GetCount(); ++c) {
        if (m_nRestriction >= 0 && c != m_nRestriction)
            continue;
        const V2DCurve& curve = curves.GetCurve(c);
        const int count = curve.GetPointCount();
        for (int i = 0; i < count; ++i) {
            if (!IsNode(curve, i))
                continue;
            if (!m_bAllNodes && i != 0 && i != count - 1)
                continue;
            // Only the centre goes through the object transform, so a scaled or rotated object
            // still gets upright squares of constant pixel size.
            CPoint at = curve.GetPoint(i);
            toPaper.ApplyTo(static_cast<POINT&>(at));
            handles.emplace(HandleIndex{i, c}, SquareAround(at, size));
        }
    }
    return handles;
}

std::map<PolyCurveEditor::HandleIndex, CRect> PolyCurveEditor::GetControlHandles(const V2DPolyCurve& curves,
                                                                                  bool forHitTest)
{
    // Collects handles from two sources: the levers at the end being drawn in Bezier mode, then
    // the controls around the selected nodes.
    std::map<HandleIndex, CRect> handles;
    const CSize size = PixelsToPaper(forHitTest ? 8 : 6);
    const V2DLtGeneral toPaper = GetObjectToPaper();
    auto add = [&](const HandleIndex& key, CPoint at) {
        toPaper.ApplyTo(static_cast<POINT&>(at));
        // emplace keeps the first rectangle for a key, so a lever added at the drawn end wins over
        // the same control found again through the selection.
        handles.emplace(key, SquareAround(at, size));
    };
    DrawObject* object = GetEditObject();
    // This points into m_selection, which must not change while it is in use.
    const HandleIndex* end = GetFirstSelectedEnd(curves);
    if (IsDrawing() && m_nCreationType == CreateBezier && (end || !object) && curves.GetCount() > 0) {
        const int c = end ? end->curve : 0;
        const V2DCurve& curve = curves.GetCurve(std::min(c, curves.GetCount() - 1));
        const int count = curve.GetPointCount();
        const bool nothingYet = !object;
        // A single point that already belongs to an object has no neighbour: the index taken below
        // would be 1, past the only point.
        if (count > 0 && !(count == 1 && object)) {
            // With no end selected, which happens here only before an object exists, the curve is
            // treated as drawn from its start.
            const bool atStart = !end || end->node == 0;
            const int e = atStart ? 0 : count - 1;
            const CPoint ePoint = curve.GetPoint(e);
            const bool closed = curve.IsClosed();
            const CPoint dragPoint = m_pHost ? PaperToObject(m_pHost->GetDragPoint()) : ePoint;
            const CPoint offset(m_nOffsetX, m_nOffsetY);
            CPoint inner;
            int innerIndex;
            // The first and last points of a closed curve are one node, so its two neighbours are
            // the points 1 and count - 2, for example 1 and 5 of 7 points.
            if (closed) {
                innerIndex = 1;
                inner = count > 1 ? curve.GetPoint(1) : ePoint;
            } else if (nothingYet && count == 1) {
                innerIndex = kStartReserve;
                // The lever is mirrored through the point: with the node at (100, 100) and the
                // drag at (130, 110), inner is (70, 90).
                inner = m_bDragging ? CPoint(2 * ePoint.x - dragPoint.x, 2 * ePoint.y - dragPoint.y)
                                    : CPoint(ePoint.x - offset.x, ePoint.y - offset.y);
            } else {
                innerIndex = atStart ? 1 : count - 2;
                inner = curve.GetPoint(innerIndex);
            }
            CPoint outer;
            int outerIndex;
            if (closed) {
                outerIndex = count - 2;
                outer = count > 1 ? curve.GetPoint(count - 2) : ePoint;
            } else {
                outerIndex = (atStart || nothingYet) ? kStartReserve : kEndReserve;
                if (m_bCusp || (nothingYet && count == 1)) {
                    outer = m_bDragging ? dragPoint : CPoint(ePoint.x + offset.x, ePoint.y + offset.y);
                } else {
                    // Without a cusp the outer lever continues the inner one straight through the
                    // end: end (100, 100) and inner (80, 90) give (120, 110).
                    double dx = ePoint.x - inner.x, dy = ePoint.y - inner.y;
                    // A neighbouring node means a straight segment, whose full length would make
                    // an overlong lever. From (0, 100) to (100, 100) the step of 100 shrinks to
                    // 30, giving (130, 100).
                    if (IsNode(curve, innerIndex)) {
                        dx *= 0.3;
                        dy *= 0.3;
                    }
                    outer = CPoint(int(ePoint.x + dx), int(ePoint.y + dy));
                }
            }
            // Equal points mean a lever of no length, as for a first node with a zero offset and
            // no drag, so no handle is added.
            if (inner != outer) {
                // The inner neighbour may be a node of a straight segment; it must not be offered
                // as a control then. Reserved indices count as controls although no such point
                // exists in the curve.
                const bool innerIsControl =
                    IsReserved(innerIndex) || (innerIndex >= 0 && innerIndex < count && IsControl(curve, innerIndex));
                if (innerIsControl && (!closed || IsControl(curve, 1)))
                    add(HandleIndex{innerIndex, c}, inner);
                if (!closed || IsControl(curve, count - 2))
                    add(HandleIndex{outerIndex, c}, outer);
            }
        }
    }
    if (m_bShowSelectedControls) {
        for (const HandleIndex& node : m_selection) {
            if (node.curve < 0 || node.curve >= curves.GetCount())
                continue;
            const V2DCurve& curve = curves.GetCurve(node.curve);
            V2DCurve piece;
            // indices runs parallel to the points of piece and gives each one's index in the whole
            // curve, which the handle key needs.
            std::vector<int> indices;
            if (!curve.GetNeighbors(node.node, piece, indices))
                continue;
            for (int i = 0; i < piece.GetPointCount(); ++i)
                if (V2DCurve::GetKind(piece.GetType(i)) != V2DCurve::Node)
                    add(HandleIndex{indices[std::size_t(i)], node.curve}, piece.GetPoint(i));
        }
    }
    return handles;
}

bool PolyCurveEditor::IsEndNode(const V2DPolyCurve& curves, const HandleIndex& handle) const
{
    // Closed curves pass this test too, so callers that need an open end check IsClosed
    // themselves.
    if (handle.curve < 0 || handle.curve >= curves.GetCount())
        return false;
    const int count = curves.GetCurve(handle.curve).GetPointCount();
    return count > 0 && (handle.node == 0 || handle.node == count - 1);
}

const PolyCurveEditor::HandleIndex* PolyCurveEditor::GetFirstSelectedEnd(const V2DPolyCurve& curves) const
{
    // The selection is sorted, so the end on the lowest curve is found first. The returned pointer
    // becomes invalid once m_selection changes.
    for (const HandleIndex& handle : m_selection)
        if (IsEndNode(curves, handle))
            return &handle;
    return nullptr;
}

// ---- Hit testing ----

bool PolyCurveEditor::FindJoinTarget(const CPoint& paper, CPoint& target, JoinTarget& out)
{
    // Looks for an end that the one selected end could be joined to. It needs exactly one selected
    // node, at an end of an open curve. target is in object coordinates, and both results are
    // written only when true is returned.
    V2DPolyCurve curves;
    if (m_selection.size() != 1 || !ReadCurves(curves))
        return false;
    const HandleIndex selected = m_selection.front();
    if (selected.curve < 0 || selected.curve >= curves.GetCount())
        return false;
    const V2DCurve& own = curves.GetCurve(selected.curve);
    const int ownCount = own.GetPointCount();
    if (own.IsClosed() || ownCount < 1 || (selected.node != 0 && selected.node != ownCount - 1))
        return false;
    // On a one-point curve node 0 is also the last point; it counts as the start.
    const bool selectedIsLast = selected.node == ownCount - 1 && selected.node != 0;
    const CSize size = PixelsToPaper(8);
    const V2DLtGeneral toPaper = GetObjectToPaper();
    auto hits = [&](const V2DCurve& curve, int index) {
        CPoint at = curve.GetPoint(index);
        toPaper.ApplyTo(static_cast<POINT&>(at));
        return SquareAround(at, size).PtInRect(paper);
    };
    for (int c = 0; c < curves.GetCount(); ++c) {
        const V2DCurve& curve = curves.GetCurve(c);
        const int count = curve.GetPointCount();
        if (curve.IsClosed() || count < 2)
            continue;
        if (c == selected.curve) {
            const int nodes = curve.GetOnCurveCount();
            // Closing a curve on itself takes more than this many nodes. Two nodes are enough
            // while drawing Bezier curves, since 2 > 1, but otherwise a third is needed.
            const int needed = (IsDrawing() && m_nCreationType == CreateBezier) ? 1 : 2;
            if (nodes <= needed)
                continue;
            const int opposite = selected.node == 0 ? count - 1 : 0;
            if (hits(curve, opposite)) {
                target = curve.GetPoint(opposite);
                out = JoinTarget{c, opposite, opposite == 0};
                return true;
            }
            continue;
        }
        // If both ends of the other curve lie under the pointer, the one that keeps the direction
        // wins: a selected last point prefers a first point, and a selected first point prefers a
        // last one.
        const int first = selectedIsLast ? 0 : count - 1;
        const int second = selectedIsLast ? count - 1 : 0;
        for (const int index : {first, second})
            if (hits(curve, index)) {
                target = curve.GetPoint(index);
                out = JoinTarget{c, index, index == 0};
                return true;
            }
    }
    return false;
}

int PolyCurveEditor::FindSegmentAt(const V2DPolyCurve& curves, const CPoint& paper, V2DCurve::HitInfo& hit)
{
    const CPoint point = PaperToObject(paper);
    const CSize tolerancePaper = PixelsToPaper(6);
    // The tolerance in object units: the object transform may scale.
    const V2DLtGeneral toObject = GetPaperToObject();
    double sx = 1, sy = 1;
    toObject.GetScale(sx, sy);
    // The wider axis decides. A paper tolerance of 60 by 60 with scales 0.5 and 0.25 gives 30
    // object units, not 15.
    const double tolerance = std::max(tolerancePaper.cx * sx, tolerancePaper.cy * sy);
    // The first curve within tolerance wins, not the nearest one.
    for (int c = 0; c < curves.GetCount(); ++c)
        if (curves.GetCurve(c).HitTest(point, tolerance, hit) && hit.segment >= 0)
            return c;
    return -1;
}

int PolyCurveEditor::SegmentHitTest(const V2DPolyCurve& curves, const CPoint& paper, bool forDoubleClick)
{
    DrawObject* object = GetEditObject();
    // The segments of a locked object cannot be hit; HitTest still finds its nodes and controls.
    if (object && object->IsLocked())
        return HitNothing;
    V2DCurve::HitInfo hit;
    const int c = FindSegmentAt(curves, paper, hit);
    if (c < 0)
        return HitNothing;
    const V2DCurve& curve = curves.GetCurve(c);
    // hit.segment is the index of the point where the segment starts, which is why segment + 1
    // tells a curved segment from a straight one below. m_hot is set even if the result turns out
    // to be HitNothing.
    m_hot = HandleIndex{hit.segment, c};
    m_dHotParameter = hit.t;
    if (IsControl(curve, hit.segment + 1))
        return HitCurvedSegment;
    // A plain two-point line has no segment to drag: 2 > 2 fails. A double click still finds it,
    // as 2 > 1 holds.
    if (curve.GetPointCount() > (forDoubleClick ? 1 : 2))
        return HitStraightSegment;
    return HitNothing;
}

bool PolyCurveEditor::IsOnCurveLine(const CPoint& client)
{
    V2DPolyCurve curves;
    DornelView* view = GetView();
    if (!GetEditObject() || !ReadCurves(curves))
        return false;
    // The hit stays local, so unlike HitTest this query leaves m_hot and m_nHitKind alone, and a
    // locked object or a two-point line still counts.
    V2DCurve::HitInfo hit;
    return FindSegmentAt(curves, view ? view->ClientToPaper(client) : client, hit) >= 0;
}

// Tests in order of priority: nodes, then controls, then segments. While drawing, segments count
// only if the host asks for them, and a miss means a new curve or an extension rather than
// nothing.
int PolyCurveEditor::HitTest(const CPoint& client, bool forDoubleClick)
{
    // m_dHotParameter is not reset, so it is meaningful only after a segment hit.
    m_hot = HandleIndex();
    DornelView* view = GetView();
    V2DPolyCurve curves;
    const bool haveCurves = ReadCurves(curves);
    if (!GetEditObject()) {
        // Before an object exists, a working copy shows that a curve has been started, and a press
        // anywhere extends it.
        m_nHitKind = IsDrawing() ? (m_pWorking ? HitExtend : HitNewCurve) : HitNothing;
        return m_nHitKind;
    }
    const CPoint paper = view ? view->ClientToPaper(client) : client;
    if (!haveCurves) {
        m_nHitKind = IsDrawing() ? HitNewCurve : HitNothing;
        return m_nHitKind;
    }
    // The node handles in map order (curve, then node), tested as they
    // are met: a long curve builds no map for a hover.
    const CSize size = PixelsToPaper(8);
    const V2DLtGeneral toPaper = GetObjectToPaper();
    for (int c = 0; c < curves.GetCount(); ++c) {
        if (m_nRestriction >= 0 && c != m_nRestriction)
            continue;
        const V2DCurve& curve = curves.GetCurve(c);
        const int count = curve.GetPointCount();
        for (int i = 0; i < count; ++i) {
            if (!m_bAllNodes && i != 0 && i != count - 1)
                continue;
            if (!IsNode(curve, i))
                continue;
            CPoint at = curve.GetPoint(i);
            toPaper.ApplyTo(static_cast<POINT&>(at));
            if (!SquareAround(at, size).PtInRect(paper))
                continue;
            m_hot = HandleIndex{i, c};
            CPoint target;
            JoinTarget join;
            // m_hot names the node under the pointer, while the join test starts from the selected
            // end. Hovering over that selected end alone therefore stays HitNode.
            m_nHitKind = (IsDrawing() && FindJoinTarget(paper, target, join)) ? HitJoin : HitNode;
            return m_nHitKind;
        }
    }
    // Controls come after nodes, so a control lying on top of a node cannot hide it.
    if (m_bControlsHittable)
        for (const auto& [key, rect] : GetControlHandles(curves, true))
            if (rect.PtInRect(paper)) {
                m_hot = key;
                m_nHitKind = HitControl;
                return m_nHitKind;
            }
    if (IsDrawing()) {
        if (TestsSegmentsWhileDrawing()) {
            const int kind = SegmentHitTest(curves, paper, forDoubleClick);
            // HitNothing falls through, so a point on a two-point line still leads to a new curve
            // or an extension.
            if (kind == HitCurvedSegment || kind == HitStraightSegment) {
                m_nHitKind = kind;
                return kind;
            }
        }
        const HandleIndex* end = GetFirstSelectedEnd(curves);
        m_nHitKind = HitNewCurve;
        // A selected end of a closed curve cannot grow, so the result stays HitNewCurve.
        if (end && !curves.GetCurve(end->curve).IsClosed())
            m_nHitKind = HitExtend;
        return m_nHitKind;
    }
    m_nHitKind = SegmentHitTest(curves, paper, forDoubleClick);
    return m_nHitKind;
}

// ---- Node selection ----

bool PolyCurveEditor::IsNodeSelected(const HandleIndex& handle) const
{
    return std::find(m_selection.begin(), m_selection.end(), handle) != m_selection.end();
}

void PolyCurveEditor::InsertSorted(const HandleIndex& handle)
{
    if (IsNodeSelected(handle))
        return;
    // lower_bound relies on the selection being sorted already, and inserting at its result keeps
    // it so. The test above keeps duplicates out.
    m_selection.insert(std::lower_bound(m_selection.begin(), m_selection.end(), handle), handle);
}

void PolyCurveEditor::SelectNode(UINT flags, const HandleIndex& handle)
{
    const bool shift = (flags & kShiftFlag) != 0;
    // Shift takes a selected node out, but never the last one left. Without Shift a press on a
    // selected node keeps the others, so a selection of several nodes survives it.
    if (IsNodeSelected(handle)) {
        if (shift && m_selection.size() > 1)
            m_selection.erase(std::find(m_selection.begin(), m_selection.end(), handle));
        return;
    }
    // While drawing, Shift does not add to the selection. Clearing comes before the handle is
    // checked, so a plain call with an invalid handle leaves nothing selected.
    if (!shift || IsDrawing())
        m_selection.clear();
    V2DPolyCurve curves;
    if (!ReadCurves(curves) || handle.curve < 0 || handle.curve >= curves.GetCount())
        return;
    const V2DCurve& curve = curves.GetCurve(handle.curve);
    if (!IsNode(curve, handle.node))
        return;
    if (!m_bAllNodes && handle.node != 0 && handle.node != curve.GetPointCount() - 1)
        return;
    InsertSorted(handle);
}

bool PolyCurveEditor::ClearNodeSelection()
{
    const bool had = !m_selection.empty();
    m_selection.clear();
    return had;
}

void PolyCurveEditor::RestrictToCurve(int curve)
{
    m_nRestriction = curve;
    // A negative index lifts the restriction and leaves the selection as it is.
    if (curve >= 0)
        m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                         [curve](const HandleIndex& h) { return h.curve != curve; }),
                          m_selection.end());
}

// Moves each selected index to a valid node of the given curves and drops those whose curve is
// gone or empty.
void PolyCurveEditor::SyncSelection(const V2DPolyCurve& curves)
{
    std::vector<HandleIndex> repaired;
    for (HandleIndex handle : m_selection) {
        if (handle.curve < 0 || handle.curve >= curves.GetCount())
            continue;
        const V2DCurve& curve = curves.GetCurve(handle.curve);
        const int count = curve.GetPointCount();
        if (count == 0)
            continue;
        if (handle.node < 0)
            handle.node = 0;
        if (handle.node >= count)
            handle.node = count - 1;
        // A control moves on to the next node. With nodes at 0, 3 and 6 of 7 points, index 4
        // becomes 6, and 9 is first cut to 6.
        while (handle.node < count && !IsNode(curve, handle.node))
            ++handle.node;
        if (handle.node >= count)
            handle.node = count - 1;
        // The last point of a closed curve is its first node again, so the example's 6 becomes 0
        // and the node has a single address.
        if (curve.IsClosed() && handle.node == count - 1)
            handle.node = 0;
        // Several indices can end on one node, as 4 and 5 both do above.
        if (std::find(repaired.begin(), repaired.end(), handle) == repaired.end())
            repaired.push_back(handle);
    }
    // The step to node 0 can break the order: 3 and 6 on a closed curve become 3 and 0.
    // InsertSorted needs them sorted again.
    std::sort(repaired.begin(), repaired.end());
    m_selection = repaired;
}

void PolyCurveEditor::CycleHandles(bool backwards)
{
    // A running gesture works on the selected nodes, so they must not change under it.
    if (m_bDragging || !m_pHost)
        return;
    V2DPolyCurve curves;
    if (!ReadCurves(curves))
        return;
    m_pHost->BeginViewUpdate();
    std::vector<HandleIndex> moved;
    for (HandleIndex handle : m_selection) {
        if (handle.curve < 0 || handle.curve >= curves.GetCount())
            continue;
        const V2DCurve& curve = curves.GetCurve(handle.curve);
        const int count = curve.GetPointCount();
        if (m_bAllNodes) {
            int next = backwards ? curve.GetPrevOnCurvePoint(handle.node) : curve.GetNextOnCurvePoint(handle.node);
            // A negative result means there is no further node that way, so the step wraps round
            // to the other end.
            if (next < 0)
                next = backwards ? count - 1 : 0;
            handle.node = next;
        } else {
            // With only the ends selectable, node 0 and the last point swap places.
            handle.node = handle.node == 0 ? count - 1 : 0;
        }
        if (std::find(moved.begin(), moved.end(), handle) == moved.end())
            moved.push_back(handle);
    }
    std::sort(moved.begin(), moved.end());
    m_selection = moved;
    InvalidateFeedback();
    m_pHost->EndViewUpdate();
}

void PolyCurveEditor::SetObjectHandlesShown(bool shown)
{
    if (m_bObjectHandlesShown == shown)
        return;
    // With no host there is nothing to redraw, and the flag alone is kept.
    if (!m_pHost) {
        m_bObjectHandlesShown = shown;
        return;
    }
    m_pHost->BeginViewUpdate();
    m_bObjectHandlesShown = shown;
    if (auto* select = dynamic_cast<SelectTool*>(m_pHost))
        select->InvalidateSelection();
    m_pHost->EndViewUpdate();
}

bool PolyCurveEditor::AreObjectHandlesShown() const
{
    Selection* selection = m_pHost ? m_pHost->GetSelection() : nullptr;
    // A missing host or selection also answers true, and OnKeyDown then leaves the keys to the
    // host if the creation type is CreateNone.
    if (m_bObjectHandlesShown || !selection || selection->GetCount() > 1)
        return true;
    const DrawObject* single = selection->GetSingleObject();
    return single && single->IsKindOf(RUNTIME_CLASS(GroupObject));
}

// ---- Keys ----

bool PolyCurveEditor::OnKeyDown(UINT key)
{
    // False means the key was not used up here. Tab and Delete return true, while the digits
    // change the creation type and still return false, so the host can act on them too.
    if (m_nCreationType == CreateNone && AreObjectHandlesShown())
        return false;
    if (key == kKeyTab) {
        // GetKeyState sets the high bit for a key that is down, which makes the value negative.
        CycleHandles(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    if (key == kKeyDelete) {
        DeleteSelectedNodes();
        return true;
    }
    // Holding a key down repeats it, and the repeats are ignored until SetLastKey or Attach stores
    // another value. Tab and Delete are handled above, so they do repeat.
    if (key == m_nLastKey)
        return false;
    // The type stays fixed during a drag, so the gesture does not change its kind of segment
    // midway.
    if (IsDrawing() && !m_bDragging) {
        if (key == '1')
            SetCreationType(CreateLine);
        else if (key == '2')
            SetCreationType(CreateBezier);
        else if (key == '3')
            SetCreationType(CreateSmart);
    }
    SetLastKey(key);
    return false;
}

// ---- Gestures' classes ----

CurveGesture* PolyCurveEditor::GestureForKind(int kind)
{
    // One gesture is kept and reused until the kind changes or Attach drops it. The editor owns
    // it, so a caller must not hold the pointer beyond that. A host that is not a SelectTool gives
    // null, and the next call tries again.
    if (!m_pGesture || m_nGestureKind != kind) {
        auto* tool = dynamic_cast<SelectTool*>(m_pHost);
        m_pGesture = tool ? CurveGesture::Create(kind, *tool, *this) : nullptr;
        m_nGestureKind = kind;
    }
    return m_pGesture.get();
}
