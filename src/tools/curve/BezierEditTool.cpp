/*
 * Shares pointer, key and drawing events between the curve engine and the pointer tool. The drag
 * state is the switch: HitTestAt sets kEngineState over a curve handle, and the snapping, cursor
 * and drag methods read it to choose a side. The engine's return values matter as well, since a
 * refused press or drag is passed on to SelectTool. Activate attaches the engine before the base
 * activation runs.
 */
#include "tools/curve/BezierEditTool.h"
#include "tools/curve/OutsideHandles.h"

#include <QCursor>

#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

IMPLEMENT_DYNAMIC(BezierEditTool, SelectTool)

namespace {

constexpr int kDoubleClickState = 10;
constexpr int kDrawnHandle = 6;
constexpr int kEnlargedHandle = 8;

} // namespace

BezierEditTool::BezierEditTool()
{
    RegisterNodeCommands();
}

BezierEditTool::~BezierEditTool() = default;

void BezierEditTool::RegisterNodeCommands()
{
    // Clear has no update of its own: the next target's rule holds.
    AddNodeCommands(GetMessageMap());
}

// ---- Engine host ----

DrawObject* BezierEditTool::GetEditObject()
{
    return GetSingleSelectedObject();
}

void BezierEditTool::GetStatusPrefix(CString& text)
{
    text = GetSelectionPrefix();
}

bool BezierEditTool::TakeSplitCurves(V2DPolyCurve&)
{
    return false;
}

// ---- Framework ----

void BezierEditTool::AddFillMenuItems(QMenu*, const VorelGDI::CFill*)
{
}

bool BezierEditTool::GetCursor(QCursor& cursor)
{
    if (GetDragState() == kEngineState) {
        // A cursor id of 0 means that the engine has none to offer, and the pointer tool chooses
        // instead.
        if (const int id = GetCursorId()) {
            cursor = CXTPCursorManager::LoadCursorW(UINT(id));
            return true;
        }
    }
    return SelectTool::GetCursor(cursor);
}

bool BezierEditTool::GetStatusText(CString& text)
{
    if (IsHandleHit())
        return PolyCurveEditor::GetStatusText(text);
    return SelectTool::GetStatusText(text);
}

void BezierEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (!PolyCurveEditor::OnKeyDown(key))
        SelectTool::OnKeyDown(key, repeat, flags);
}

void BezierEditTool::Cancel()
{
    // A running drag lets go of the pointer first; its feedback goes while
    // the engine still has the curves it drew.
    if (IsDragging() && GetDragState() == kEngineState)
        CancelDrag();
    const int result = PolyCurveEditor::Cancel();
    // The value -1 hands the cancel to the pointer tool; any other result is itself the drag state
    // to go on with.
    if (result == -1) {
        SelectTool::Cancel();
        return;
    }
    SetDragState(result);
    UpdateCursor();
}

void BezierEditTool::OnToolActivated(bool active)
{
    // Switching off leaves the last colour target in place; it is worked out again at the next
    // activation.
    if (!active)
        return;
    const auto* curve = dynamic_cast<const PolyCurveObject*>(GetSingleSelectedObject());
    // A closed curve takes colours on its fill and an open one on its line. The cast gives null
    // for no single selection or another kind of object, and those also fall to the line.
    m_nColourTarget = curve && curve->GetPolyCurve().IsClosed() ? kColourToFill : kColourToLine;
    // The colour panel applies to what the view names.
    if (DornelView* view = GetDornelView())
        view->SetColourTarget(m_nColourTarget);
}

int BezierEditTool::GetColourTarget()
{
    return m_nColourTarget;
}

void BezierEditTool::Activate()
{
    Attach(this);
    OnToolActivated(true);
    SelectTool::Activate();
}

void BezierEditTool::Deactivate()
{
    OnToolActivated(false);
    SelectTool::Deactivate();
}

void BezierEditTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (GetDragState() == kEngineState)
        PolyCurveEditor::DrawDragFeedback(surface);
    // The base drawing runs in either case, so the engine's feedback is added to it and does not
    // replace it.
    SelectTool::DrawDragFeedback(surface);
}

void BezierEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // DrawFeedback stands first in the condition so that the engine draws even when the object
    // handles are hidden. When it returns true, the call goes straight to MouseTool and leaves out
    // what SelectTool would draw.
    if (!DrawFeedback(surface, invalidate) && AreObjectHandlesShown())
        SelectTool::DrawTransients(surface, invalidate);
    else
        MouseTool::DrawTransients(surface, invalidate);
}

void BezierEditTool::SnapPoint(CPoint& paper)
{
    PolyCurveEditor::SnapPoint(paper);
}

void BezierEditTool::SnapStartPoint(CPoint& paper)
{
    // Press and move points follow the engine's constraints only while it owns the pointer;
    // otherwise an object drag keeps the pointer tool's snapping.
    if (GetDragState() == kEngineState)
        ConstrainPressPoint(paper);
    else
        SelectTool::SnapStartPoint(paper);
}

void BezierEditTool::SnapMovePoint(CPoint& paper)
{
    if (GetDragState() == kEngineState)
        ConstrainDragPoint(paper);
    else
        SelectTool::SnapMovePoint(paper);
}

void BezierEditTool::OnPress(UINT flags, const CPoint& client)
{
    if (PolyCurveEditor::OnPress(flags, client)) {
        BeginDragInState(kEngineState, flags, client.x, client.y);
        return;
    }
    // HitTestAt may have left kEngineState behind although the engine refused the press. Without
    // the reset, the snapping and drag methods would still treat the pointer tool's drag as the
    // engine's.
    if (GetDragState() == kEngineState)
        SetDragState(StateNone);
    SelectTool::OnPress(flags, client);
}

void BezierEditTool::OnDragStart(UINT flags)
{
    if (GetDragState() == kEngineState && PolyCurveEditor::BeginDrag()) {
        // Calls MouseTool directly, so that SelectTool does not start an object drag on top of the
        // node drag.
        MouseTool::OnDragStart(flags);
        return;
    }
    SelectTool::OnDragStart(flags);
}

void BezierEditTool::OnDragMove(UINT flags)
{
    if (GetDragState() == kEngineState && PolyCurveEditor::OnDrag())
        return;
    SelectTool::OnDragMove(flags);
}

void BezierEditTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == kEngineState && PolyCurveEditor::EndDrag())
        return;
    SelectTool::OnDragEnd(flags);
}

void BezierEditTool::OnDoubleClick(UINT flags, int x, int y)
{
    if (GetDragState() == kDoubleClickState) {
        SelectTool::OnDoubleClick(flags, x, y);
        return;
    }
    PolyCurveEditor::OnDoubleClick(flags, CPoint(x, y));
}

void BezierEditTool::GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                          bool enlarged)
{
    // With no object the bounds are empty, and the handles are placed around that empty rectangle.
    bounds = object ? CRect(object->GetBBox(true)) : CRect();
    PlaceHandlesOutside(bounds, SelectTool::PixelsToPaper(enlarged ? kEnlargedHandle : kDrawnHandle), handles);
}

int BezierEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // During an engine drag the answer is fixed, so passing over other handles or objects cannot
    // change what is being dragged.
    if (IsHandleHit() && IsEngineDragging())
        return kEngineState;
    if (PolyCurveEditor::HitTest(client) != HitNothing) {
        // The hit is stored as well as returned, because GetCursor and OnPress read it from the
        // drag state. A miss leaves the state alone here and goes to the pointer tool.
        SetDragState(kEngineState);
        return kEngineState;
    }
    return SelectTool::HitTestAt(client, flags);
}
