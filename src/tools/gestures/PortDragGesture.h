#pragma once

#include "platform/mfc/CPoint.h"
#include "tools/gestures/DragGesture.h"

class Port;
class PortTool;

// Dragging a custom connection point: it follows the snapped pointer (plus
// the grab offset) live, and the release records one "Move Connection
// Point" step from where it was pressed. Cancel puts it back.
class PortDragGesture : public DragGesture
{
public:
    PortDragGesture(PortTool& tool, Port* port);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    PortTool& m_tool;
    Port* m_pPort;
    CPoint m_pressPosition;
};
