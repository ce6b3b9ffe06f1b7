#pragma once

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"

class DrawObject;

// What a connector needs of the tool that draws or edits it to route in the
// view's paper space: snapping to connection points and the view's
// transforms. The tools implement it; the model knows no view.
class IConnectorRouteTool
{
public:
    virtual ~IConnectorRouteTool() = default;

    // Snaps a paper point to a connection point (or an outline) of the view;
    // the snapped point comes back in any case. Answers the object snapped
    // to, or null.
    virtual DrawObject* SnapToConnectionPoint(const CPoint& point, CPoint& snapped) = 0;
    // The spread under the point the tool was pressed at, or null.
    virtual DrawObject* GetPressSpread() = 0;
    // From an object's own space to paper space.
    virtual V2DLtGeneral GetObjectTransform(DrawObject* object) = 0;
    // From a spread's space to paper space.
    virtual V2DLtGeneral GetSpreadTransform(DrawObject* spread) = 0;
};
