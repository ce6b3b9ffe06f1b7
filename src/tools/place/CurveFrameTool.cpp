/*
 * Combines frame text editing with node editing of the frame's curved outline, and lets the drag
 * state decide which half gets each event. HitTestAt sets that state: 44 over the outline and 45
 * while it is dragged go to PolyCurveEditor, while the rest goes to FrameEditTool. The node editor
 * calls back through GetCurves to read the outline and through ApplyEdit to change it, both
 * working on the single selected frame. Entering or leaving text editing also swaps the context
 * toolbar between the text controls and the node commands.
 */
#include "tools/place/CurveFrameTool.h"

#include <QCursor>

#include "commands/shapes/CurveFrameCmd.h"
#include "model/Selection.h"
#include "model/text/frames/CurveFrame.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/curve/OutsideHandles.h"

IMPLEMENT_DYNCREATE(CurveFrameTool, FrameEditTool)

namespace {
constexpr int kOverRotateHandle = 10;
// States above this one do not belong to the frame tool's own handling; kOverOutline (44) and
// kDraggingOutline (45) are both above it, so OnDragStart and OnDragEnd can sort them out with one
// comparison.
constexpr int kLastFrameState = 43;
constexpr UINT kClear = 57632;
constexpr int kDrawnHandle = 6;
constexpr int kEnlargedHandle = 8;
constexpr UINT kDeleteNode = 34127;
constexpr UINT kReverseCurves = 34129;
constexpr UINT kNodeToolbar[] = {34123, 34127, 0,     34124, 34128, 0,     34133, 34130,
                                 34132, 34134, 34131, 0,     34126, 34125, 34129};
} // namespace

CurveFrameTool::CurveFrameTool()
{
    // The handlers run long after this loop has ended, so each lambda captures its id by value.
    // Reversing is enabled unconditionally, while the other node commands ask UpdateNodeCommand
    // each time.
    for (int i = 0; i < kNodeCommandCount; ++i) {
        const UINT id = kNodeCommandIds[i];
        if (id == kDeleteNode)
            GetMessageMap().OnCommand(id, [this] { DeleteSelectedNodes(-1, -1); });
        else
            GetMessageMap().OnCommand(id, [this, id] { RunNodeCommand(id); });
        if (id == kReverseCurves)
            GetMessageMap().OnUpdate(id, [](CCmdUI* ui) { ui->Enable(true); });
        else
            GetMessageMap().OnUpdate(id, [this, id](CCmdUI* ui) { UpdateNodeCommand(id, ui); });
    }
    GetMessageMap().OnCommand(kClear, [this] { DeleteSelectedNodes(); });
}

CurveFrameTool::~CurveFrameTool() = default;

bool CurveFrameTool::IsNodeState() const
{
    return GetDragState() == kOverOutline || GetDragState() == kDraggingOutline;
}

CurveFrame* CurveFrameTool::GetCurveFrame() const
{
    // Null when there is no single selected object or when it is another kind of object; callers
    // use this as the test for whether there is an outline to edit.
    return dynamic_cast<CurveFrame*>(GetSingleSelectedObject());
}

bool CurveFrameTool::IsEditingText()
{
    return IsTextEditing();
}

// ---- The node editor's owner ----

DrawObject* CurveFrameTool::GetEditObject()
{
    return GetCurveFrame();
}

void CurveFrameTool::GetStatusPrefix(CString& text)
{
    text = GetSelectionPrefix();
}

bool CurveFrameTool::GetCurves(V2DPolyCurve& out)
{
    const CurveFrame* frame = GetCurveFrame();
    // False tells the node editor that there is no outline, and out is left untouched.
    if (!frame)
        return false;
    out = frame->GetCurve();
    return true;
}

void CurveFrameTool::ApplyEdit(int kind, V2DPolyCurve& curves)
{
    Selection* selection = GetSelection();
    if (!selection || !GetCurveFrame())
        return;
    // The new outline reaches the frame as a command run on the selection, not by writing to the
    // frame here. The kind passes through unchanged from the node editor.
    Kernel::CPtr<SelectionCmd> command(new CurveFrameCmd(kind, curves));
    command->Execute(selection, true);
}

// ---- Switching between text and outline ----

void CurveFrameTool::EnterTextEditing()
{
    if (IsEditingText())
        return;
    // Node selection belongs to outline editing only, so it is dropped before the text mode
    // starts. The toolbar is refreshed last because BuildContextToolbar looks at the text editing
    // flag to choose its controls.
    ClearNodeSelection();
    InvalidateSelection();
    SetTextEditing(true);
    ShowFeedback();
    RefreshContextToolbar(true);
}

void CurveFrameTool::LeaveTextEditing()
{
    if (!IsEditingText())
        return;
    // Feedback is hidden while the tool still counts as editing text, the reverse of the order in
    // EnterTextEditing. The early return above makes repeated calls harmless to the toolbar.
    HideFeedback();
    SetTextEditing(false);
    RefreshContextToolbar(true);
}

// ---- Framework ----

bool CurveFrameTool::GetStatusText(CString& text)
{
    if (IsHandleHit())
        return PolyCurveEditor::GetStatusText(text);
    return FrameEditTool::GetStatusText(text);
}

bool CurveFrameTool::GetCursor(QCursor& cursor)
{
    if (IsNodeState()) {
        const int id = GetCursorId();
        // An id of 0 means the node editor has no special cursor here, and the plain arrow is
        // shown instead of falling back to the frame tool's cursor.
        cursor = id ? CXTPCursorManager::LoadCursorW(UINT(id)) : QCursor(Qt::ArrowCursor);
        return true;
    }
    return FrameEditTool::GetCursor(cursor);
}

void CurveFrameTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (IsEditingText()) {
        FrameEditTool::OnKeyDown(key, repeat, flags);
        return;
    }
    // With no node selected and the frame held as an object, keys act on the whole object.
    // SelectTool is called by name to skip FrameEditTool, whose key handling is wanted only while
    // text is edited.
    if (GetNodeSelection().empty() && IsObjectLevel()) {
        SelectTool::OnKeyDown(key, repeat, flags);
        return;
    }
    // The node editor has first refusal; a key it does not use still reaches the general selection
    // handling.
    if (!PolyCurveEditor::OnKeyDown(key))
        SelectTool::OnKeyDown(key, repeat, flags);
}

void CurveFrameTool::Cancel()
{
    if (!IsNodeState()) {
        FrameEditTool::Cancel();
        return;
    }
    // The outline goes back as it was and node editing goes on.
    if (IsDragging())
        CancelDrag();
    PolyCurveEditor::Cancel();
    // Going back to 44 rather than to an idle state keeps IsNodeState true, so the next event is
    // still treated as node editing.
    SetDragState(kOverOutline);
    InvalidateSelection();
    UpdateCursor();
}

void CurveFrameTool::Activate()
{
    // The node editor gets its owner before the frame half activates, because it reaches the
    // selected frame only through this object's callbacks.
    Attach(this);
    FrameEditTool::Activate();
}

void CurveFrameTool::Deactivate()
{
    FrameEditTool::Deactivate();
}

void CurveFrameTool::BuildContextToolbar()
{
    if (IsEditingText()) {
        FrameEditTool::BuildContextToolbar();
        return;
    }
    ClearContextToolbar();
    for (const UINT id : kNodeToolbar)
        AddContextControl(id);
}

void CurveFrameTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    DrawFeedback(surface, invalidate);
    FrameEditTool::DrawTransients(surface, invalidate);
}

void CurveFrameTool::SnapPoint(CPoint& paper)
{
    PolyCurveEditor::SnapPoint(paper);
}

void CurveFrameTool::SnapStartPoint(CPoint& paper)
{
    ConstrainPressPoint(paper);
}

void CurveFrameTool::SnapMovePoint(CPoint& paper)
{
    ConstrainDragPoint(paper);
}

void CurveFrameTool::OnPress(UINT flags, const CPoint& client)
{
    if (!IsNodeState()) {
        FrameEditTool::OnPress(flags, client);
        return;
    }
    PolyCurveEditor::OnPress(flags, client);
    // The outline is the object's: its toolbar is the node one.
    SetObjectLevel(true, true);
    // The press starts in 44, not 45: OnDragStart moves to 45 once a real drag begins, and only
    // then does DrawDragFeedback draw the outline being dragged.
    BeginDragInState(kOverOutline, flags, client.x, client.y);
}

void CurveFrameTool::OnDragStart(UINT flags)
{
    const int state = GetDragState();
    if (state > kLastFrameState) {
        LeaveTextEditing();
        InvalidateSelection();
        // States above 43 other than 44 and 45 also leave text editing, but start no node drag.
        if (IsNodeState()) {
            PolyCurveEditor::BeginDrag();
            MouseTool::OnDragStart(flags);
            SetDragState(kDraggingOutline);
        }
        return;
    }
    if (state == StateOverText) {
        SetObjectLevel(false, true);
        EnterTextEditing();
    }
    // This covers the frame states other than StateOverText, which skip EnterTextEditing and so
    // get the flag without its feedback and toolbar changes. FrameEditTool then starts the drag
    // with text editing on.
    SetTextEditing(true);
    FrameEditTool::OnDragStart(flags);
}

void CurveFrameTool::OnDragMove(UINT flags)
{
    if (IsNodeState()) {
        PolyCurveEditor::OnDrag();
        return;
    }
    FrameEditTool::OnDragMove(flags);
}

void CurveFrameTool::OnDragEnd(UINT flags)
{
    const int state = GetDragState();
    if (IsNodeState()) {
        PolyCurveEditor::EndDrag();
        SetDragState(kOverOutline);
        return;
    }
    // The outline states have already returned, so only other states above 43 arrive here, and
    // they finish by returning to the text.
    if (state > kLastFrameState) {
        EnterTextEditing();
        return;
    }
    FrameEditTool::OnDragEnd(flags);
}

void CurveFrameTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    FrameEditTool::DrawDragFeedback(surface);
    if (GetDragState() == kDraggingOutline)
        PolyCurveEditor::DrawDragFeedback(surface);
}

void CurveFrameTool::OnDoubleClick(UINT flags, int x, int y)
{
    const int state = GetDragState();
    if (state == kOverRotateHandle)
        SelectTool::OnDoubleClick(flags, x, y);
    else if (state == kOverOutline)
        PolyCurveEditor::OnDoubleClick(flags, CPoint(x, y));
    else
        FrameEditTool::OnDoubleClick(flags, x, y);
}

int CurveFrameTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The outline is tested before the frame, so a point on both counts as outline. The state is
    // stored as well as returned, since OnPress and GetCursor read it from the drag state.
    if (GetCurveFrame() && PolyCurveEditor::HitTest(client) != HitNothing) {
        SetDragState(kOverOutline);
        return kOverOutline;
    }
    return FrameEditTool::HitTestAt(client, flags);
}

void CurveFrameTool::GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                          bool enlarged)
{
    // The outline's nodes lie on the box: the handles stand clear of it.
    bounds = object ? CRect(object->GetBBox(true)) : CRect();
    // Sizes are given in screen pixels and converted to paper units, so handles keep their size on
    // screen: 8 pixels when enlarged, 6 otherwise. A null object gives an empty box.
    PlaceHandlesOutside(bounds, SelectTool::PixelsToPaper(enlarged ? kEnlargedHandle : kDrawnHandle), handles);
}
