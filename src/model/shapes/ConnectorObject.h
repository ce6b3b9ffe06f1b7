#pragma once

#include "model/shapes/PolyCurveObject.h"
#include "platform/kernel/EnumName.h"

#include <span>

class IConnectorRouteTool;
class Link;
class V2DArrayPoint;
class V2DPolyPolyCurve;
template <typename Owner> class AttributeTable;

// A line joining two objects: a poly-curve whose first and last points are
// its two connection points (ports 0 and 1). A straight connector keeps the
// curve it is given; an elbow connector re-routes it around the boxes of the
// objects its ends are attached to whenever an end moves.
class ConnectorObject : public PolyCurveObject
{
    DECLARE_SERIAL(ConnectorObject)

public:
    enum Type
    {
        Straight = 0,
        Elbow = 1
    };
    static std::span<const Kernel::EnumName> GetTypeNames();
    static const AttributeTable<ConnectorObject>& GetAttributeTable();

    ConnectorObject();
    ConnectorObject(const ConnectorObject& other);
    ~ConnectorObject() override;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }

    using PolyCurveObject::SetCurve;
    // The connector's only curve becomes a copy of this one.
    void SetCurve(const V2DCurve& curve);

    // The ends in spread space.
    CPoint GetStartPoint() const;
    CPoint GetEndPoint() const;
    bool IsStartPoint(const CPoint& point) const { return point == GetStartPoint(); }
    bool IsEndPoint(const CPoint& point) const { return point == GetEndPoint(); }
    // The first link on port 0 (start) or 1 (end), or null.
    Link* GetStartLink() const;
    Link* GetEndLink() const;

    // Moves one end to a spread point, with the links lying on it, and
    // re-routes; nothing when the end is already there.
    void MoveStart(const CPoint& point);
    void MoveEnd(const CPoint& point);

    // Re-routes a curve of this connector: in paper space when a tool is
    // given, else in spread space. Straight connectors leave it. The point
    // array is not filled.
    virtual void Route(IConnectorRouteTool* tool, V2DCurve& curve, V2DArrayPoint* points);

    // The side of the object a connector leaves it through at the point:
    // an edge of its size box, else of its bounding box, else the nearest
    // side of the bounding box, the horizontal sides losing ties. (0, 0)
    // for a connector. In paper space with a tool, else in spread space.
    static CPoint GetExitDirection(DrawObject* object, IConnectorRouteTool* tool, const CPoint& point);
    CPoint GetStartDirection(IConnectorRouteTool* tool, const V2DCurve& curve) const;
    CPoint GetEndDirection(IConnectorRouteTool* tool, const V2DCurve& curve) const;
    // The exit direction of what the paper point snaps to, (0, 0) when it
    // snaps to nothing or to an object of another spread.
    CPoint GetExitDirectionAt(IConnectorRouteTool* tool, const CPoint& point) const;
    // The outline (paper space) of what the paper point snaps to; empty
    // without a tool or a snapped object other than a connector.
    void GetObstacleAt(IConnectorRouteTool* tool, const CPoint& point, V2DPolyPolyCurve& outline) const;

    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    const CRuntimeClass* GetEditToolClass() const override;
    void CreatePorts(PortArray& ports) override;

    bool IsConnector() const override { return true; }
    bool MoveEndAt(const CPoint& end, const CPoint& to) override;
    // Inside a group, links to objects outside it are dropped.
    void TransformPorts(const V2DLtGeneral& transform) override;

private:
    void MoveEndPoint(bool start, const CPoint& point);
    CPoint GetLinkDirection(IConnectorRouteTool* tool, const V2DCurve& curve, bool start) const;
    // The outline of the object the end is linked to, or of what the end
    // snaps to, in the curve's space.
    void GetEndObstacle(IConnectorRouteTool* tool, const V2DCurve& curve, bool start,
                        V2DPolyPolyCurve& outline) const;
    // The spread a tool routes on: the connector's own, or the pressed one.
    DrawObject* GetRoutingSpread(IConnectorRouteTool* tool) const;

    int m_nType = Straight;
};
