// The node commands of the curve engine, their update rules, and the
// commit through which every change becomes one undo step.
#include <algorithm>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/shapes/PolyCurveCmd.h"
#include "commands/objects/ThreeDCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DBezCurve.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/mfc/CCmdUI.h"
#include "tools/MouseTool.h"
#include "tools/curve/CurvePointTypes.h"
#include "tools/curve/PolyCurveEditor.h"

namespace {

// These are the menu ids the editor answers to. kClear stands apart from the others: it gets a
// command handler in AddNodeCommands but no update handler, and UpdateNodeCommand ignores it.
enum : UINT
{
    kAddNode = 34123,
    kCloseCurve = 34124,
    kFitCurves = 34125,
    kStraightenAll = 34126,
    kDeleteNode = 34127,
    kBreakCurve = 34128,
    kReverseCurves = 34129,
    kSharpCorner = 34130,
    kSmartCorner = 34131,
    kSmoothCorner = 34132,
    kStraightenLine = 34133,
    kSymmetricCorner = 34134,
    kClear = 57632,
};

// An index outside the curve gives false, so callers may probe a neighbour such as index - 1
// directly. The reverse test is weaker: a false result can mean a control point or no point at
// all, which is why callers that look for controls check the range as well.
bool IsNodePoint(const V2DCurve& curve, int index)
{
    return index >= 0 && index < curve.GetPointCount() && V2DCurve::GetKind(curve.GetType(index)) == V2DCurve::Node;
}

// Unlike a negated IsNodePoint, this is true only for a point that exists and is one of the two
// controls of a cubic segment.
bool IsCubicControl(const V2DCurve& curve, int index)
{
    if (index < 0 || index >= curve.GetPointCount())
        return false;
    const WORD kind = V2DCurve::GetKind(curve.GetType(index));
    return kind == V2DCurve::FirstControl || kind == V2DCurve::SecondControl;
}

void MakeSharp(V2DCurve& curve, int index)
{
    if (index >= 0 && index < curve.GetPointCount())
        SetPointSmoothness(curve, index, V2DCurve::Sharp);
}

} // namespace

// AddNodeCommands walks this table to bind both the command and its update handler, so a new node
// command needs an entry here as well as a case in UpdateNodeCommand and RunNodeCommand. kClear is
// left out because it is bound by hand.
const UINT PolyCurveEditor::kNodeCommandIds[] = {kAddNode,       kCloseCurve,    kFitCurves,    kStraightenAll,
                                                 kDeleteNode,    kBreakCurve,    kReverseCurves, kSharpCorner,
                                                 kSmartCorner,   kSmoothCorner,  kStraightenLine, kSymmetricCorner};
const int PolyCurveEditor::kNodeCommandCount = int(std::size(PolyCurveEditor::kNodeCommandIds));

// ---- Enable rules ----

bool PolyCurveEditor::CanAddNode()
{
    V2DPolyCurve curves;
    if (m_selection.size() != 1 || !ReadCurves(curves))
        return false;
    // The stored handle is checked against freshly read curves, since its indices mean nothing
    // once the curves have changed. A selected control point does not qualify; the new node is
    // placed relative to a node.
    const HandleIndex& node = m_selection.front();
    return node.curve >= 0 && node.curve < curves.GetCount() && IsNodePoint(curves.GetCurve(node.curve), node.node);
}

// This rule governs only the menu state. RunNodeCommand does not ask it, so a delete with an empty
// selection still runs, and DeleteSelectedNodes then takes every curve.
bool PolyCurveEditor::CanDeleteNode()
{
    return !m_selection.empty();
}

// With one handle selected, only its curve is judged; with none, a single closable curve is
// enough. Several selected handles refuse the command. CloseCurves picks its curves by the same
// test.
bool PolyCurveEditor::CanClose()
{
    V2DPolyCurve curves;
    if (m_selection.size() > 1 || !ReadCurves(curves))
        return false;
    // A lone node has nothing to close to, so an open curve needs at least two on-curve points.
    auto closable = [](const V2DCurve& curve) { return !curve.IsClosed() && curve.GetOnCurveCount() > 1; };
    if (m_selection.size() == 1) {
        const int c = m_selection.front().curve;
        return c >= 0 && c < curves.GetCount() && closable(curves.GetCurve(c));
    }
    for (int c = 0; c < curves.GetCount(); ++c)
        if (closable(curves.GetCurve(c)))
            return true;
    return false;
}

bool PolyCurveEditor::CanBreak()
{
    V2DPolyCurve curves;
    if (!ReadCurves(curves) || curves.GetCount() == 0)
        return false;
    HandleIndex at;
    // While drawing, the break point is the first node of the first curve whatever is selected,
    // the same choice BreakCurve makes. Index 0 is an end of an open curve, so during drawing only
    // a closed curve passes the last test.
    if (IsDrawing()) {
        at = HandleIndex{0, 0};
    } else {
        if (m_selection.size() != 1)
            return false;
        at = m_selection.front();
    }
    if (at.curve < 0 || at.curve >= curves.GetCount())
        return false;
    const V2DCurve& curve = curves.GetCurve(at.curve);
    if (!IsNodePoint(curve, at.node))
        return false;
    // A closed curve can be opened at any node, but an open one must leave a piece on both sides.
    // With points 0 to 6 and nodes at 0, 3 and 6, only node 3 qualifies.
    return curve.IsClosed() || (at.node > 0 && at.node < curve.GetPointCount() - 1);
}

bool PolyCurveEditor::CanStraighten()
{
    V2DPolyCurve curves;
    return !m_selection.empty() && ReadCurves(curves);
}

bool PolyCurveEditor::CanMakeSharp()
{
    return CanStraighten();
}

// An end of an open curve has a segment on one side only, so there is no second control to line up
// with. One such end in the selection disables the command for the whole selection.
bool PolyCurveEditor::CanMakeSmooth()
{
    V2DPolyCurve curves;
    if (!CanStraighten() || !ReadCurves(curves))
        return false;
    const HandleIndex* end = GetFirstSelectedEnd(curves);
    return !end || curves.GetCurve(end->curve).IsClosed();
}

bool PolyCurveEditor::CanMakeSymmetric()
{
    return CanMakeSmooth();
}

bool PolyCurveEditor::CanMakeSmart()
{
    return CanStraighten();
}

// The selection plays no part here, because StraightenAll replaces every curve of the object.
bool PolyCurveEditor::CanStraightenAll()
{
    V2DPolyCurve curves;
    return ReadCurves(curves);
}

bool PolyCurveEditor::CanFitCurves()
{
    V2DPolyCurve curves;
    return ReadCurves(curves);
}

// Zero is kept for "no such node". A node whose own move type is zero is reported as 16 instead,
// so the caller can tell the two apart; UpdateNodeCommand uses 16 to check the straighten item.
int PolyCurveEditor::GetNodeType(const HandleIndex& handle)
{
    V2DPolyCurve curves;
    if (!ReadCurves(curves) || handle.curve < 0 || handle.curve >= curves.GetCount())
        return 0;
    const V2DCurve& curve = curves.GetCurve(handle.curve);
    if (!IsNodePoint(curve, handle.node))
        return 0;
    const int type = curve.GetPointMoveType(handle.node);
    return type == 0 ? 16 : type;
}

void PolyCurveEditor::UpdateNodeCommand(UINT id, CCmdUI* ui)
{
    // Check marks describe a single node. With no handle or several selected, type stays 0 and the
    // plain comparisons below leave their items unchecked.
    const bool one = m_selection.size() == 1;
    const int type = one ? GetNodeType(m_selection.front()) : 0;
    switch (id) {
    case kAddNode:
        ui->Enable(CanAddNode());
        break;
    case kDeleteNode:
        ui->Enable(CanDeleteNode());
        break;
    case kCloseCurve:
        ui->Enable(CanClose());
        break;
    case kBreakCurve:
        ui->Enable(CanBreak());
        break;
    case kStraightenLine:
        ui->Enable(CanStraighten());
        ui->SetCheck(one && type == 16);
        break;
    case kSharpCorner: {
        ui->Enable(CanMakeSharp());
        bool check = one && type == V2DCurve::Sharp;
        V2DPolyCurve curves;
        // At an open end the smooth and symmetric items are disabled, so a stored type of Smooth
        // or Symmetric would leave no corner item checked. The sharp item then takes the check
        // mark. With several handles selected, the first one decides.
        if (!check && !CanMakeSmooth() && !m_selection.empty() && ReadCurves(curves) && GetFirstSelectedEnd(curves)) {
            const int first = GetNodeType(m_selection.front());
            check = first == V2DCurve::Smooth || first == V2DCurve::Symmetric;
        }
        ui->SetCheck(check);
        break;
    }
    case kSmoothCorner:
        ui->Enable(CanMakeSmooth());
        ui->SetCheck(one && type == V2DCurve::Smooth);
        break;
    case kSymmetricCorner:
        ui->Enable(CanMakeSymmetric());
        ui->SetCheck(one && type == V2DCurve::Symmetric);
        break;
    case kSmartCorner:
        ui->Enable(CanMakeSmart());
        ui->SetCheck(one && type == V2DCurve::Smart);
        break;
    case kStraightenAll:
        ui->Enable(CanStraightenAll());
        break;
    case kFitCurves:
        ui->Enable(CanFitCurves());
        break;
    case kReverseCurves:
        // No rule is needed: ReverseCurves returns without an edit when there are no curves to
        // read.
        ui->Enable(TRUE);
        break;
    default:
        break;
    }
}

// The result says whether the id belongs to the editor, not whether anything changed. A command
// refused by its enable rule still returns true, and only an unknown id returns false.
bool PolyCurveEditor::RunNodeCommand(UINT id)
{
    switch (id) {
    case kAddNode:
        if (CanAddNode())
            AddNode();
        return true;
    case kClear:
    case kDeleteNode:
        // Called without indices, so it works on the selection, or on the whole object when
        // nothing is selected.
        DeleteSelectedNodes();
        return true;
    case kCloseCurve:
        if (CanClose())
            CloseCurves();
        return true;
    case kBreakCurve:
        if (CanBreak())
            BreakCurve();
        return true;
    case kStraightenLine:
        if (CanStraighten())
            StraightenSegments();
        return true;
    case kSharpCorner:
        SetNodeType(V2DCurve::Sharp);
        return true;
    case kSmoothCorner:
        SetNodeType(V2DCurve::Smooth);
        return true;
    case kSymmetricCorner:
        SetNodeType(V2DCurve::Symmetric);
        return true;
    case kSmartCorner:
        SetNodeType(V2DCurve::Smart);
        return true;
    case kStraightenAll:
        StraightenAll();
        return true;
    case kFitCurves:
        FitCurves();
        return true;
    case kReverseCurves:
        ReverseCurves();
        return true;
    default:
        return false;
    }
}

// ---- Commands ----

void PolyCurveEditor::AddNode()
{
    V2DPolyCurve curves;
    if (m_selection.size() != 1 || !ReadCurves(curves))
        return;
    // This is a copy, not a reference, because the selection is cleared before node.curve is used
    // again at the end.
    const HandleIndex node = m_selection.front();
    if (node.curve < 0 || node.curve >= curves.GetCount())
        return;
    V2DCurve& curve = curves.GetCurve(node.curve);
    const int count = curve.GetPointCount();
    if (!IsNodePoint(curve, node.node) || count < 2)
        return;
    // The new node goes into the segment that starts at the selected node. The last node starts
    // none, so the segment before it is used: with 7 points and node 6, point 5 is a control and
    // start becomes 7 - 4 = 3; after a straight segment it would be 5.
    int start = node.node;
    if (start == count - 1)
        start = IsNodePoint(curve, count - 2) ? count - 2 : count - 4;
    if (start < 0)
        return;
    V2DBezCurve segment;
    // A node directly after start means a line. Otherwise the segment needs two controls and an
    // end node, so start + 3 must still lie inside the curve.
    if (IsNodePoint(curve, start + 1))
        segment.SetLine(curve.GetPoint(start), curve.GetPoint(start + 1));
    else if (start + 3 < count)
        segment.SetCubic(curve.GetPoint(start), curve.GetPoint(start + 1), curve.GetPoint(start + 2),
                         curve.GetPoint(start + 3));
    else
        return;
    // The middle is the point at parameter 0.5, which on a cubic need not be halfway along its
    // length. Coordinates are rounded to whole units, so a line from (0, 0) to (101, 40) gives
    // (50.5, 20) and the node lands on (51, 20).
    const V2DDblPoint middle = segment.PointAt(0.5);
    if (curve.AppendNode(start, CPoint(int(std::lround(middle.x)), int(std::lround(middle.y))), 0.5) < 0)
        return;
    // The index is asked from the curve after the insertion, because controls may now stand
    // between start and the new node.
    int added = curve.GetNextOnCurvePoint(start);
    // Only a node followed by a control, so one in a curved segment, becomes Smart; a node on a
    // line keeps its type. The type change can move the node, so its returned index replaces the
    // old one, and a negative result leaves nothing selected.
    if (added >= 0 && added + 1 < curve.GetPointCount() && !IsNodePoint(curve, added + 1))
        added = curve.ChangeOnCurveType(added, V2DCurve::Smart);
    // Smart controls must be brought up to date before the commit, as ApplyEdit hands these curves
    // to the command.
    curve.UpdateSmartPoints(true);
    ApplyEdit(EditInsertNode, curves);
    m_selection.clear();
    // HandleIndex takes the node first and the curve second, the opposite of the parameters of
    // DeleteSelectedNodes.
    if (added >= 0)
        m_selection.push_back(HandleIndex{added, node.curve});
}

void PolyCurveEditor::DeleteSelectedNodes(int curveIndex, int nodeIndex)
{
    DornelDoc* document = GetDoc();
    V2DPolyCurve curves;
    if (!m_pHost || !document || !ReadCurves(curves))
        return;
    // Two values of -1 stand for the selection. Any other pair names one node to delete, and the
    // selection is left empty afterwards.
    const bool useSelection = curveIndex == -1 && nodeIndex == -1;
    std::vector<HandleIndex> nodes = useSelection ? m_selection : std::vector<HandleIndex>{{nodeIndex, curveIndex}};
    // Emptying the curves here makes the final branch delete the object instead of committing an
    // edit.
    if (useSelection && nodes.empty())
        curves.DeleteAll();
    // From here to EndViewUpdate there must be no return, or the view update would stay open.
    m_pHost->BeginViewUpdate();
    HandleIndex last{-1, -1};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A copy is needed: the list is rebuilt below when a whole curve goes, and node is still
        // compared with the entries after it.
        const HandleIndex node = nodes[i];
        if (node.curve < 0 || node.curve >= curves.GetCount())
            continue;
        V2DCurve& curve = curves.GetCurve(node.curve);
        const int onCurve = curve.GetOnCurveCount();
        // Losing one more node would leave too little to draw, so the whole curve goes: an open
        // one with two on-curve points, or a closed one with three or fewer.
        if (onCurve == 2 || (curve.IsClosed() && onCurve <= 3)) {
            V2DPolyCurve rest;
            for (int c = 0; c < curves.GetCount(); ++c)
                if (c != node.curve)
                    rest.AddCurve(curves.GetCurve(c));
            curves = rest;
            // Entries up to and including i are kept so that the loop counter still fits the new
            // list. Later handles on the removed curve are dropped, and those on higher curves
            // move down by one: when curve 1 goes, a handle on curve 3 becomes one on curve 2.
            std::vector<HandleIndex> kept(nodes.begin(), nodes.begin() + std::ptrdiff_t(i) + 1);
            for (std::size_t j = i + 1; j < nodes.size(); ++j) {
                if (nodes[j].curve == node.curve)
                    continue;
                HandleIndex moved = nodes[j];
                if (moved.curve > node.curve)
                    --moved.curve;
                kept.push_back(moved);
            }
            nodes = kept;
            // The node remembered so far may lie on the removed curve or have a shifted curve
            // index, so it is forgotten.
            last = HandleIndex{-1, -1};
            continue;
        }
        if (!IsNodePoint(curve, node.node))
            continue;
        const int count = curve.GetPointCount();
        // Counts by how many places later handles on this curve move: the node itself plus the
        // controls that go with it. With points 0 to 6, deleting node 3 between two cubics counts
        // 1 + 1 + 1 = 3, so a selected node 6 becomes 3.
        int removed = 1;
        if (node.node > 0 && !IsNodePoint(curve, node.node - 1))
            ++removed;
        // The first node has no segment before it, so both controls of the segment after it go; an
        // inner node loses only the nearer one. The last node is treated the same way in the next
        // step.
        if (node.node + 1 < count && !IsNodePoint(curve, node.node + 1))
            removed += node.node == 0 ? 2 : 1;
        if (node.node == count - 1 && node.node > 0 && !IsNodePoint(curve, node.node - 1))
            ++removed;
        removed = std::min(removed, 3);
        // The removed count is worked out before this call, while the neighbours can still be
        // looked at. The returned index is the node to select afterwards.
        const int reported = curve.RemoveOnCurvePoint(node.node);
        curve.UpdateSmartPoints(true);
        last = HandleIndex{reported, node.curve};
        // Only handles still to be processed are shifted, and only those behind the deleted node
        // on the same curve.
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
            if (nodes[j].curve == node.curve && nodes[j].node > node.node)
                nodes[j].node -= removed;
    }
    // All deletions are committed together, so deleting several nodes is one undo step. The last
    // reported node is selected only when the selection was the input.
    if (curves.GetCount() > 0) {
        ApplyEdit(EditDeleteNode, curves);
        m_selection.clear();
        if (useSelection && last.node >= 0)
            m_selection.push_back(last);
    } else if (Selection* selection = m_pHost->GetSelection(); selection && !selection->IsEmpty()) {
        // No curve is left, so the object itself is deleted. The command acts on the host's whole
        // selection, and the node handles are cleared first because they refer to an object about
        // to go.
        m_selection.clear();
        Kernel::CPtr<SelectionCmd> command(new DeleteCmd(true));
        CmdTransaction transaction(document, true, CString());
        transaction.DoSelectionCmd(command, selection);
    }
    m_pHost->EndViewUpdate();
}

void PolyCurveEditor::CloseCurves()
{
    V2DPolyCurve curves;
    if (!ReadCurves(curves))
        return;
    bool closed = false;
    for (int c = 0; c < curves.GetCount(); ++c) {
        // With a selection, only the curve of its first handle is closed; without one, every
        // suitable curve is.
        if (!m_selection.empty() && c != m_selection.front().curve)
            continue;
        V2DCurve& curve = curves.GetCurve(c);
        if (curve.IsClosed() || curve.GetOnCurveCount() <= 1)
            continue;
        curve.AddClose();
        // This must follow AddClose, because SharpenClosingControls returns at once for an open
        // curve and looks at the points beside the new join.
        SharpenClosingControls(curve);
        closed = true;
    }
    if (closed)
        ApplyEdit(EditClose, curves);
}

void PolyCurveEditor::BreakCurve()
{
    V2DPolyCurve curves;
    if (!ReadCurves(curves))
        return;
    // The handle is copied out of the selection. Both helpers take it by reference, and
    // OpenClosedCurve clears the selection and then still reads at.curve.
    HandleIndex at = IsDrawing() ? HandleIndex{0, 0} : (m_selection.empty() ? HandleIndex{} : m_selection.front());
    if (at.curve < 0 || at.curve >= curves.GetCount() || !IsNodePoint(curves.GetCurve(at.curve), at.node))
        return;
    if (curves.GetCurve(at.curve).IsClosed())
        OpenClosedCurve(curves, at);
    else
        SplitOpenCurve(curves, at);
}

// Turns the point list so that it starts and ends at the chosen node. With 10 points, where point
// 9 repeats point 0, and node 3, the loops copy 3 to 9 and then 1 to 3, which is again 10 points.
void PolyCurveEditor::OpenClosedCurve(V2DPolyCurve& curves, const HandleIndex& at)
{
    V2DCurve& curve = curves.GetCurve(at.curve);
    // Sharpening comes before the copy so that the changed types travel with the points, and while
    // the curve is still closed, so that the neighbours are found across the join.
    SharpenNodeControls(curve, at.node);
    const int count = curve.GetPointCount();
    V2DCurve opened;
    for (int i = at.node; i < count; ++i)
        opened.AddPoint(curve.GetPoint(i), curve.GetType(i));
    // The start again up to the node, without the repeated first point.
    for (int i = 1; i <= at.node; ++i)
        opened.AddPoint(curve.GetPoint(i), curve.GetType(i));
    // Both of these indices are the join itself. The points already begin and end there, so the
    // order is kept and only the closed flag changes.
    if (at.node == 0 || at.node == count - 1) {
        opened = curve;
    }
    opened.SetIsClosed(false);
    // curve refers into curves, so this assignment puts the opened curve where ApplyEdit will pick
    // it up.
    curve = opened;
    ApplyEdit(EditOpenClosed, curves);
    m_selection.clear();
    m_selection.push_back(HandleIndex{0, at.curve});
}

// The node is written to both halves, so they still touch: 7 points split at node 3 give points 0
// to 3 and 3 to 6, four each. The halves take the place of the old curve, and every later curve
// moves up by one index.
void PolyCurveEditor::SplitOpenCurve(V2DPolyCurve& curves, const HandleIndex& at)
{
    // Works on a copy, so the curves passed in stay unsharpened until the result replaces them.
    V2DCurve curve = curves.GetCurve(at.curve);
    SharpenNodeControls(curve, at.node);
    V2DCurve first, second;
    for (int i = 0; i <= at.node; ++i)
        first.AddPoint(curve.GetPoint(i), curve.GetType(i));
    for (int i = at.node; i < curve.GetPointCount(); ++i)
        second.AddPoint(curve.GetPoint(i), curve.GetType(i));
    V2DPolyCurve result;
    for (int c = 0; c < curves.GetCount(); ++c) {
        if (c == at.curve) {
            result.AddCurve(first);
            result.AddCurve(second);
        } else {
            result.AddCurve(curves.GetCurve(c));
        }
    }
    curves = result;
    // When TakeSplitCurves accepts the result, no edit is committed here and the selection is left
    // as it finds it.
    if (TakeSplitCurves(curves))
        return;
    ApplyEdit(EditSplitOpen, curves);
    m_selection.clear();
}

void PolyCurveEditor::StraightenSegments()
{
    V2DPolyCurve curves;
    if (m_selection.empty() || !ReadCurves(curves))
        return;
    // The indices are adjusted in a copy, which becomes the selection only after the edit is
    // committed.
    std::vector<HandleIndex> nodes = m_selection;
    bool changed = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        HandleIndex node = nodes[i];
        if (node.curve < 0 || node.curve >= curves.GetCount())
            continue;
        V2DCurve& curve = curves.GetCurve(node.curve);
        const int count = curve.GetPointCount();
        if (!IsNodePoint(curve, node.node))
            continue;
        int start = node.node;
        // The last node stands for the segment before it. If that is already a line there is
        // nothing to do; otherwise 7 points give start = 3.
        if (start == count - 1) {
            if (IsNodePoint(curve, count - 2))
                continue;
            start = count - 4;
        }
        // A segment that is already straight has a node at start + 1 and is skipped, so it does
        // not count as a change.
        if (start < 0 || start + 3 >= count || !IsCubicControl(curve, start + 1))
            continue;
        const bool closedStart = curve.IsClosed() && start == 0;
        if (!closedStart) {
            // A node between a line and a curve no longer has controls on both sides to keep
            // aligned, so it becomes Sharp. This is done before the deletion, while the indices
            // still count the two controls.
            if (start > 0 && !IsNodePoint(curve, start - 1))
                SetPointSmoothness(curve, start, V2DCurve::Sharp);
            if (start + 4 < count && !IsNodePoint(curve, start + 4))
                SetPointSmoothness(curve, start + 3, V2DCurve::Sharp);
        }
        curve.DeleteNodes(start + 1, 2);
        changed = true;
        // Only the last node can now point past the end: with 7 points and node 6 straightened, 5
        // points remain and the handle becomes 4. A handle at start keeps its index.
        nodes[i].node = std::min(nodes[i].node, curve.GetPointCount() - 1);
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
            if (nodes[j].curve == node.curve && nodes[j].node > start)
                nodes[j].node -= 2;
    }
    if (!changed)
        return;
    ApplyEdit(EditChangeType, curves);
    m_selection = nodes;
}

void PolyCurveEditor::SetNodeType(int type)
{
    V2DPolyCurve curves;
    if (m_selection.empty() || !ReadCurves(curves))
        return;
    std::vector<HandleIndex> nodes = m_selection;
    bool changed = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The old index is kept in this copy, because nodes[i] gets the new one before the later
        // handles are compared.
        const HandleIndex node = nodes[i];
        if (node.curve < 0 || node.curve >= curves.GetCount())
            continue;
        V2DCurve& curve = curves.GetCurve(node.curve);
        // Nodes that already have the type are skipped. If that is true of all of them, no undo
        // step is made.
        if (!IsNodePoint(curve, node.node) || curve.GetPointMoveType(node.node) == type)
            continue;
        const int before = curve.GetPointCount();
        const int moved = curve.ChangeOnCurveType(node.node, type);
        if (moved < 0)
            continue;
        changed = true;
        nodes[i].node = moved;
        // Controls added before and after the node move the later nodes on.
        const int grown = curve.GetPointCount() - before;
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
            if (nodes[j].curve == node.curve && nodes[j].node > node.node)
                nodes[j].node += grown;
    }
    if (!changed)
        return;
    ApplyEdit(EditChangeType, curves);
    m_selection = nodes;
}

// Flattens each curve to points with the given precision and lets make build its replacement.
// Number and order of the curves stay the same, but the point indices do not, so the selection is
// cleared after the commit.
void PolyCurveEditor::ReplaceEveryCurve(int precision,
                                        const std::function<V2DCurve(const V2DArrayPoint&, bool closed)>& make)
{
    V2DPolyCurve curves;
    if (!ReadCurves(curves))
        return;
    V2DPolyCurve made;
    for (int c = 0; c < curves.GetCount(); ++c) {
        const V2DCurve& curve = curves.GetCurve(c);
        V2DArrayPoint points;
        curve.ExpandAdaptive(points, precision);
        made.AddCurve(make(points, curve.IsClosed()));
    }
    ApplyEdit(EditChangeType, made);
    m_selection.clear();
}

void PolyCurveEditor::StraightenAll()
{
    // The flattened points are joined by lines, and a closed source is closed again because a
    // polyline alone is open.
    ReplaceEveryCurve(2000, [](const V2DArrayPoint& points, bool closed) {
        V2DCurve line;
        line.AddPolyline(points);
        if (closed)
            line.AddClose();
        return line;
    });
}

void PolyCurveEditor::FitCurves()
{
    ReplaceEveryCurve(250, [](const V2DArrayPoint& points, bool closed) {
        V2DCurve fit;
        V2DGeometry::FitCurve(fit, points, closed, 500, 0, 80, -1, 1, 1000);
        // The closed state of the source is written back explicitly, for open curves as well as
        // closed ones.
        fit.SetIsClosed(closed);
        return fit;
    });
}

void PolyCurveEditor::ReverseCurves()
{
    V2DPolyCurve curves;
    if (!ReadCurves(curves))
        return;
    bool any = false;
    for (int c = 0; c < curves.GetCount(); ++c) {
        // The loop runs over curves rather than handles, so a curve with two selected nodes is
        // reversed once. Reversing it for each handle would turn it back again.
        const bool chosen = m_selection.empty() || std::any_of(m_selection.begin(), m_selection.end(),
                                                               [c](const HandleIndex& h) { return h.curve == c; });
        if (!chosen)
            continue;
        curves.GetCurve(c).Reverse();
        any = true;
    }
    if (any)
        ApplyEdit(EditReverse, curves);
    // Reversing puts node 0 of a 7-point curve at index 6, so the old handles would name other
    // points.
    m_selection.clear();
}

void PolyCurveEditor::SharpenClosingControls(V2DCurve& curve)
{
    const int count = curve.GetPointCount();
    if (!curve.IsClosed() || count <= 1)
        return;
    // The points on either side of the join: with 10 points these are 1 and 8.
    const int a = 1, b = count - 2;
    const bool bothNodes = IsNodePoint(curve, a) && IsNodePoint(curve, b);
    auto isSmart = [&](int i) {
        return !IsNodePoint(curve, i) && (curve.GetType(i) & V2DCurve::SmoothMask) == V2DCurve::Smart;
    };
    // Two straight sides have no controls to change, and two Smart sides can stay joined smoothly.
    // In every other case the controls found beside the join are made Sharp.
    if (bothNodes || (isSmart(a) && isSmart(b)))
        return;
    for (const int i : {a, b})
        if (i >= 0 && i < count && !IsNodePoint(curve, i))
            MakeSharp(curve, i);
}

void PolyCurveEditor::SharpenNodeControls(V2DCurve& curve, int node)
{
    const int count = curve.GetPointCount();
    int before = node - 1, after = node + 1;
    // On a closed curve the first and last points are the same place, so the search steps over the
    // repeat. With 10 points, node 0 has neighbours 8 and 1, and so has node 9. At the end of an
    // open curve the index stays out of range and IsCubicControl rejects it.
    if (curve.IsClosed()) {
        if (before < 0)
            before = count - 2;
        if (after >= count)
            after = 1;
    }
    for (const int i : {before, after})
        if (IsCubicControl(curve, i))
            MakeSharp(curve, i);
}

void PolyCurveEditor::AddNodeCommands(CMessageMap& map)
{
    for (int i = 0; i < kNodeCommandCount; ++i) {
        const UINT id = kNodeCommandIds[i];
        // The id is captured by value, so each handler keeps its own. The editor is captured by
        // pointer and must outlive the map.
        map.OnCommand(id, [this, id] { RunNodeCommand(id); });
        map.OnUpdate(id, [this, id](CCmdUI* ui) { UpdateNodeCommand(id, ui); });
    }
    map.OnCommand(kClear, [this] { DeleteSelectedNodes(); });
}

// ---- Commit ----

void PolyCurveEditor::ApplyEdit(int kind, V2DPolyCurve& curves)
{
    V2DPolyCurve current;
    // When GetCurves finds no curves, the object is created instead of edited. It is built from
    // m_pWorking, not from the curves passed in.
    if (!GetCurves(current)) {
        CreateObjectFromCurves();
        return;
    }
    DornelDoc* document = GetDoc();
    Selection* selection = m_pHost ? m_pHost->GetSelection() : nullptr;
    DrawObject* object = GetEditObject();
    if (!document || !selection || !object)
        return;
    CmdTransaction transaction(document, true, CString());
    // A 3D parent gets its own command first when the new curves are not closed. Both commands
    // share one transaction, so a single undo takes back both.
    if (auto* threeD = dynamic_cast<ThreeDObject*>(object->GetParent()); threeD && !curves.IsClosed()) {
        Selection parent(document, threeD);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(2)), &parent);
    }
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(kind, curves)), selection);
}

bool PolyCurveEditor::CreateObjectFromCurves()
{
    DornelView* view = GetView();
    TileEngine* engine = GetEngine();
    DornelDoc* document = GetDoc();
    // Exactly one working curve with at least two points can become an object. Every failing
    // return comes before the object is allocated, so none of them leaves an object without an
    // owner.
    if (!m_pWorking || m_pWorking->GetCount() != 1 || m_pWorking->GetCurve(0).GetPointCount() < 2 || !view ||
        !engine || !document || !m_pHost)
        return false;
    // The start of the drag decides on which spread the curve lands, even if the drag ended
    // elsewhere. The current point is tried only when the drag began outside every spread.
    Spread* spread = engine->GetSpreadAtPoint(m_pHost->GetDragStart());
    if (!spread)
        spread = engine->GetSpreadAtPoint(m_pHost->GetCurrentPaperPoint());
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!layer)
        return false;
    auto* object = new PolyCurveObject;
    object->SetCurve(*m_pWorking);
    object->ApplyDefaultAttributes(document->GetAttributesMgr(), m_pWorking->GetBBox());
    object->InvalidateBounds(250);
    {
        // The inner block ends the transaction before the object is selected.
        CmdTransaction transaction(document, true, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
    }
    // The drawing settings are saved and put back around SelectObject, so that selecting the new
    // object cannot change how the next segment is drawn.
    const int creation = m_nCreationType;
    const int offsetX = m_nOffsetX, offsetY = m_nOffsetY;
    const bool cusp = m_bCusp;
    view->SelectObject(object, true);
    m_nCreationType = creation;
    m_nOffsetX = offsetX;
    m_nOffsetY = offsetY;
    m_bCusp = cusp;
    m_selection.clear();
    // Selects the last point of the new curve, the end from which drawing can go on: a curve of 4
    // points selects node 3.
    m_selection.push_back(HandleIndex{object->GetSubCurve(0).GetPointCount() - 1, 0});
    return true;
}
