/*
 * Draws a new connector by mouse drag on top of the select tool's handling. A press enters the
 * drawing state, the drag start creates a gesture object, and moves and the release go to that
 * gesture; drags in other states fall back to the select tool. Hovering refreshes the ports under
 * the pointer. The gesture exists from drag start until drag end, cancel or deactivation.
 */
#include "tools/connectors/ConnectorTool.h"

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Spread.h"
#include "model/shapes/ConnectorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/ConnectionPointSnap.h"
#include "tools/gestures/ConnectorDrawGesture.h"

IMPLEMENT_DYNCREATE(ConnectorTool, SelectTool)

ConnectorTool::ConnectorTool() : ConnectorEditor(static_cast<SelectTool&>(*this))
{
}

ConnectorTool::~ConnectorTool() = default;

void ConnectorTool::SetChoiceOption(UINT commandId)
{
    // An id that is none of the three leaves the type as it was.
    if (commandId == kStraightCommand || commandId == kFlyoutCommand)
        m_nType = ConnectorObject::Straight;
    else if (commandId == kElbowCommand)
        m_nType = ConnectorObject::Elbow;
}

bool ConnectorTool::IsChoiceOption(UINT commandId) const
{
    return ((commandId == kStraightCommand || commandId == kFlyoutCommand) && m_nType == ConnectorObject::Straight) ||
           (commandId == kElbowCommand && m_nType == ConnectorObject::Elbow);
}

// ---- Framework ----

void ConnectorTool::Activate()
{
    ClearHover();
    SelectTool::Activate();
}

void ConnectorTool::Deactivate()
{
    m_pGesture.reset();
    SelectTool::Deactivate();
}

void ConnectorTool::BuildContextToolbar()
{
    // ConnectorEditor's method is not virtual, so this override is what lets a virtual call reach
    // it.
    ConnectorEditor::BuildContextToolbar();
}

bool ConnectorTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kCursor);
    return true;
}

bool ConnectorTool::GetStatusText(CString& text)
{
    text = LoadResString(kStatusText);
    return true;
}

// A drawing state survives the hit test; resetting it would break off a running drag.
int ConnectorTool::HitTestAt(const CPoint&, UINT)
{
    // Pressing never selects: every press draws.
    if (GetDragState() != kDrawing)
        SetDragState(StateNone);
    return GetDragState();
}

void ConnectorTool::OnHover(UINT, const CPoint& client)
{
    CPoint paper = ToPaper(client);
    TileEngine* engine = GetTileEngine();
    // Over another spread than the pressed one, the ports found last stay as they are.
    if (IsDragging() && engine && engine->GetSpreadAtPoint(paper) != GetPressSpread())
        return;
    // The first call covers the squares of the old hover, the second those of the new one. Without
    // the first, old ports would stay on screen.
    InvalidatePorts();
    UpdateHover(paper, false);
    InvalidatePorts();
}

void ConnectorTool::OnPress(UINT flags, const CPoint& client)
{
    const int state = GetDragState();
    if (state == StatePressFromCode || state == StateRightPress)
        return;
    BeginDragInState(kDrawing, flags, client.x, client.y);
}

void ConnectorTool::OnDragStart(UINT flags)
{
    if (GetDragState() != kDrawing) {
        SelectTool::OnDragStart(flags);
        return;
    }
    // This goes straight to MouseTool, because SelectTool's drag start is for its own states.
    MouseTool::OnDragStart(flags);
    m_pGesture = std::make_unique<ConnectorDrawGesture>(*this);
    m_pGesture->Start(flags);
}

void ConnectorTool::OnDragMove(UINT flags)
{
    if (GetDragState() != kDrawing) {
        SelectTool::OnDragMove(flags);
        return;
    }
    if (m_pGesture)
        m_pGesture->Step(flags);
}

void ConnectorTool::OnDragEnd(UINT flags)
{
    if (GetDragState() != kDrawing) {
        SelectTool::OnDragEnd(flags);
        return;
    }
    // The move empties the member before Finish runs, and the gesture is destroyed before
    // MouseTool ends the drag.
    if (std::unique_ptr<ConnectorDrawGesture> gesture = std::move(m_pGesture))
        gesture->Finish(flags);
    MouseTool::OnDragEnd(flags);
    SetDragState(StateNone);
}

void ConnectorTool::SnapPoint(CPoint& paper)
{
    // The point is taken over even when no object is returned, so the call has to fill it either
    // way.
    CPoint snapped;
    ConnectorEditor::SnapToConnectionPoint(paper, snapped);
    paper = snapped;
}

void ConnectorTool::Cancel()
{
    if (GetDragState() == kDrawing && IsDragging()) {
        // The gesture cancels while the state is still kDrawing; the drag and state are reset
        // after it.
        if (m_pGesture)
            m_pGesture->Cancel();
        m_pGesture.reset();
        CancelDrag();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    SelectTool::Cancel();
}

void ConnectorTool::DeleteSelection()
{
    ClearHover();
    SelectTool::DeleteSelection();
}

void ConnectorTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (GetDragState() == kDrawing && m_pGesture)
        m_pGesture->DrawFeedback(surface);
}

void ConnectorTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    SelectTool::DrawTransients(surface, invalidate);
    DrawPorts(surface, invalidate);
}
