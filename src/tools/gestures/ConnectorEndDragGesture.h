#pragma once

#include <memory>

#include "platform/geom/V2DCurve.h"
#include "tools/gestures/DragGesture.h"

class CmdTransaction;
class ConnectorEditTool;
class ConnectorObject;

// Dragging one end of a selected connector: it comes off what it was
// attached to when the drag starts, follows the pointer (an elbow routed
// live) and, released on a connection point, is attached there. Detach,
// attach and the new shape are one step; cancelling gives back the old
// attachment and shape.
class ConnectorEndDragGesture : public DragGesture
{
public:
    ConnectorEndDragGesture(ConnectorEditTool& tool, ConnectorObject* connector, int end);
    ~ConnectorEndDragGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    void MoveEndTo(const CPoint& paper);

    ConnectorEditTool& m_tool;
    ConnectorObject* m_pConnector;
    int m_nEnd;
    std::unique_ptr<CmdTransaction> m_pTransaction;
    V2DCurve m_curve;
};
