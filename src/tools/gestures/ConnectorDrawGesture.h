#pragma once

#include <memory>

#include "platform/geom/V2DCurve.h"
#include "tools/gestures/DragGesture.h"

class ConnectorObject;
class ConnectorTool;
class Spread;

// Drawing a new connector from the press to the pointer, both snapped to
// connection points: the working line in paper space is routed at every
// step for an elbow connector; the release inserts the connector, its ends
// joined to the ports they lie on, as one step. A release where the press
// was makes nothing.
class ConnectorDrawGesture : public DragGesture
{
public:
    explicit ConnectorDrawGesture(ConnectorTool& tool);
    ~ConnectorDrawGesture() override;

    void Start(UINT flags) override;
    void Step(UINT flags) override;
    void Finish(UINT flags) override;
    void Cancel() override;
    void DrawFeedback(VorelGDI::CRenderContextStack& surface) override;

    const V2DCurve& GetWorkingCurve() const { return m_curve; }

private:
    void RouteTo(const CPoint& point);

    ConnectorTool& m_tool;
    std::unique_ptr<ConnectorObject> m_pConnector;
    V2DCurve m_curve;
    Spread* m_pSpread = nullptr;
};
