#pragma once

#include "platform/geom/V2DCurve.h"
#include "tools/gestures/DragGesture.h"

class ConnectorEditTool;
class ConnectorObject;

// Dragging an inner segment of a connector sideways: both its nodes
// follow the pointer across the segment, the neighbouring segments
// stretch, and the release records one "Move Curve Segment" step. No route
// is made: the segment stays where the user put it until the connector is
// routed again.
class ConnectorSegmentDragGesture : public DragGesture
{
public:
    ConnectorSegmentDragGesture(ConnectorEditTool& tool, ConnectorObject* connector, int segment);

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

private:
    // The drag point in the connector's own space.
    CPoint LocalDragPoint() const;

    ConnectorEditTool& m_tool;
    ConnectorObject* m_pConnector;
    int m_nSegment;
    // The working curve, in the connector's own space.
    V2DCurve m_curve;
};
