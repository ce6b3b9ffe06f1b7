#pragma once

// Two rectangles on a spread of one page and connectors between their
// ports, for the link and connector tests.

#include <memory>

#include "model/Layer.h"
#include "model/LayerTestSupport.h"
#include "model/connect/Link.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"

namespace ConnectorTests {

// A rectangle whose corner ports come first: top left, top right, bottom
// right, bottom left (and the closing point again).
inline PolyCurveObject* MakeRect(const CRect& box)
{
    auto* rect = new PolyCurveObject;
    V2DCurve curve;
    curve.AddRect(box);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    rect->SetCurve(curves);
    return rect;
}

inline ConnectorObject* MakeConnector(const CPoint& start, const CPoint& end, int type)
{
    auto* connector = new ConnectorObject;
    V2DCurve line;
    line.StartCurve(start);
    line.AddLine(end);
    connector->SetCurve(line);
    connector->SetType(type);
    return connector;
}

// Both halves of the link between the connector's end and the object's port.
inline void Join(ConnectorObject* connector, int end, DrawObject* object, int port, const CPoint& point)
{
    connector->AddLink(new Link(connector, end, object, port, point));
    object->AddLink(new Link(object, port, connector, end, point));
}

inline std::vector<CPoint> Points(const V2DCurve& curve)
{
    std::vector<CPoint> points;
    for (int i = 0; i < curve.GetPointCount(); ++i)
        points.push_back(curve.GetPoint(i));
    return points;
}

class ConnectorFixture
{
public:
    ConnectorFixture()
        : m_spread(LayerTests::MakeSpread(&m_document, 1)), m_layer(new Layer(1))
    {
        m_spread->AppendChild(m_layer);
        m_left = MakeRect(CRect(100000, 100000, 200000, 200000));
        m_right = MakeRect(CRect(400000, 300000, 500000, 400000));
        m_layer->AppendChild(m_left);
        m_layer->AppendChild(m_right);
        // Default ports are made with the bounds.
        m_left->GetBBox(true);
        m_right->GetBBox(true);
    }

    // A connector from the left rectangle's top right corner (port 1) to
    // the right rectangle's top left corner (port 0), linked at both ends.
    ConnectorObject* AddLinkedConnector(int type)
    {
        ConnectorObject* connector = MakeConnector(CPoint(200000, 100000), CPoint(400000, 300000), type);
        m_layer->AppendChild(connector);
        connector->GetBBox(true);
        Join(connector, 0, m_left, 1, CPoint(200000, 100000));
        Join(connector, 1, m_right, 0, CPoint(400000, 300000));
        return connector;
    }

    // Moves the object as an editing command does and validates as the
    // view does on the change hint.
    static void Move(DrawObject* object, int dx, int dy)
    {
        object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(dx, dy)), 0);
        object->ValidateLinks(true);
    }

    LayerTests::RedrawDocument m_document;
    std::unique_ptr<Spread> m_spread;
    Layer* m_layer;
    PolyCurveObject* m_left;
    PolyCurveObject* m_right;
};

} // namespace ConnectorTests
