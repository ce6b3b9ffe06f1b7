/*
 * Keeps a connector's curve, its two ends and its links in step. A move of an end works on a copy
 * of the curve in spread space: the links on the old point go along, Route lays out an elbow anew,
 * and the result is mapped back into the object's own space. For each end Route needs an exit
 * direction and an obstacle outline, taken from the linked object first and otherwise from what
 * the tool snaps to. The links must therefore be settled before a route is asked for.
 */
#include "model/shapes/ConnectorObject.h"

#include <algorithm>
#include <cstdlib>

#include "model/AttributeRows.h"
#include "model/LogoSpread.h"
#include "model/connect/Link.h"
#include "model/connect/OrthogonalRouter.h"
#include "model/connect/Port.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/IConnectorRouteTool.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ConnectorObject, PolyCurveObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(ConnectorObject)

namespace {

// The connector's own schema, stored ahead of the poly-curve part and separate from the class
// schema given to IMPLEMENT_SERIAL.
constexpr int kSchema = 1;
// The end of a move is drawn after this delay.
constexpr int kMoveInvalidateDelay = 250;

constexpr Kernel::EnumName kTypeNames[] = {{ConnectorObject::Straight, u"Straight"},
                                           {ConnectorObject::Elbow, u"Elbow"}};

// The normalised box of the rectangle's four corners through the transform.
CRect MapBox(const RECT& rect, const V2DLtBase& transform)
{
    // All four corners are mapped because a rotation can put any of them outermost: a box 10 wide
    // and 20 high turned by 90 degrees comes out 20 wide and 10 high.
    V2DArrayPoint corners(rect, false);
    transform.ApplyTo(corners);
    return corners.GetBBox();
}

// The direction of a point lying on an edge of the box, left first, then
// top, right and bottom; (0, 0) off every edge.
CPoint EdgeDirection(const CRect& box, const CPoint& point)
{
    // A corner belongs to two edges and takes the one tested first: the top left corner gives (-1,
    // 0), the top right one (0, -1) and the bottom right one (1, 0).
    if (point.x == box.left)
        return CPoint(-1, 0);
    if (point.y == box.top)
        return CPoint(0, -1);
    if (point.x == box.right)
        return CPoint(1, 0);
    if (point.y == box.bottom)
        return CPoint(0, 1);
    return CPoint(0, 0);
}

// The object's outline, or its path box when it has none, in its own space.
void OutlineOf(DrawObject& object, V2DPolyPolyCurve& outline)
{
    outline.DeleteAll();
    object.GetOutline(outline);
    // An outline whose box has no width or no height, such as a single level line, encloses
    // nothing to route around, so the path box replaces it as well.
    if (outline.IsEmpty() || outline.GetBBox().IsRectEmpty()) {
        outline.DeleteAll();
        V2DCurve box;
        box.AddRect(object.GetPathBBox(true));
        V2DPolyCurve curves;
        curves.AddCurve(box);
        outline.AddCurves(curves);
    }
}

} // namespace

std::span<const Kernel::EnumName> ConnectorObject::GetTypeNames()
{
    return kTypeNames;
}

const AttributeTable<ConnectorObject>& ConnectorObject::GetAttributeTable()
{
    using namespace Attr;
    // The archive holds the type by schema, written by hand.
    static const AttributeTable<ConnectorObject> table(
        RUNTIME_CLASS(ConnectorObject), &PolyCurveObject::GetAttributeTable(),
        Field(&ConnectorObject::m_nType, u"Type", Enum{{}, kTypeNames, true}, int(Straight), Property | Copied));
    return table;
}

ConnectorObject::ConnectorObject() = default;

ConnectorObject::ConnectorObject(const ConnectorObject& other) : PolyCurveObject()
{
    // The base is default constructed because CopyFrom fills the base part and the type together.
    // Called from a constructor, it runs this class's version even while a derived object is being
    // built.
    CopyFrom(&other);
}

ConnectorObject::~ConnectorObject() = default;

void ConnectorObject::CopyFrom(const DrawObject* other)
{
    if (!other || other == this)
        return;
    PolyCurveObject::CopyFrom(other);
    // The type travels through the attribute table, where its row is marked Copied. A source that
    // is a poly-curve but no connector leaves the type as it was.
    if (const auto* connector = dynamic_cast<const ConnectorObject*>(other))
        Attributes::Copy(GetAttributeTable(), *this, *connector);
}

DrawObject* ConnectorObject::Clone() const
{
    return new ConnectorObject(*this);
}

void ConnectorObject::SetCurve(const V2DCurve& curve)
{
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    PolyCurveObject::SetCurve(curves);
}

CPoint ConnectorObject::GetStartPoint() const
{
    // A connector without points reports (0, 0), which a caller cannot tell from a real end at
    // that place.
    if (GetSubCurveCount() == 0 || GetSubCurve(0).GetPointCount() == 0)
        return CPoint();
    CPoint point = GetSubCurve(0).GetPoint(0);
    GetWorldTransform().ApplyTo(point);
    return point;
}

CPoint ConnectorObject::GetEndPoint() const
{
    if (GetSubCurveCount() == 0 || GetSubCurve(0).GetPointCount() == 0)
        return CPoint();
    const V2DCurve& curve = GetSubCurve(0);
    CPoint point = curve.GetPoint(curve.GetPointCount() - 1);
    GetWorldTransform().ApplyTo(point);
    return point;
}

Link* ConnectorObject::GetStartLink() const
{
    for (int i = 0; i < GetLinkCount(); ++i) {
        if (GetLink(i)->GetPort() == 0)
            return GetLink(i);
    }
    return nullptr;
}

Link* ConnectorObject::GetEndLink() const
{
    for (int i = 0; i < GetLinkCount(); ++i) {
        if (GetLink(i)->GetPort() == 1)
            return GetLink(i);
    }
    return nullptr;
}

void ConnectorObject::MoveStart(const CPoint& point)
{
    MoveEndPoint(true, point);
}

void ConnectorObject::MoveEnd(const CPoint& point)
{
    MoveEndPoint(false, point);
}

void ConnectorObject::MoveEndPoint(bool start, const CPoint& point)
{
    if (GetSubCurveCount() == 0 || GetSubCurve(0).GetPointCount() == 0)
        return;
    // The given point and the links' points are in spread space, and so is a route without a tool,
    // so the curve is taken there for the whole change. The inverse of the same transform brings
    // it back before it is stored.
    const V2DLtGeneral world = GetWorldTransform();
    V2DCurve curve = GetSubCurve(0);
    world.ApplyTo(curve);
    const int index = start ? 0 : curve.GetPointCount() - 1;
    const CPoint old = curve.GetPoint(index);
    if (old == point)
        return;
    // Links are matched by position and not by port number, so when both ends share a point the
    // links of both move. They move before ValidateLinks runs, so that it sees them at the new
    // point.
    for (int i = 0; i < GetLinkCount(); ++i) {
        if (GetLink(i)->GetPoint() == old)
            GetLink(i)->SetPoint(point);
    }
    curve.SetPoint(index, point);
    ValidateLinks(false);
    // Comes after the links are settled, because Route reads them for directions and obstacles.
    // With no tool, an end without a link gets direction (0, 0) and an empty obstacle.
    Route(nullptr, curve, nullptr);
    world.GetInverse().ApplyTo(curve);
    ReplaceSubCurve(0, curve);
    InvalidateBounds(kMoveInvalidateDelay);
}

bool ConnectorObject::MoveEndAt(const CPoint& end, const CPoint& to)
{
    // The last point is tested first, so it is the one that moves when both ends lie on the same
    // point. True means that the point was an end, even if it already was at its target.
    if (IsEndPoint(end)) {
        MoveEnd(to);
        return true;
    }
    if (IsStartPoint(end)) {
        MoveStart(to);
        return true;
    }
    return false;
}

void ConnectorObject::TransformPorts(const V2DLtGeneral& transform)
{
    PolyCurveObject::TransformPorts(transform);
    auto* group = dynamic_cast<GroupObject*>(GetParent());
    if (!group)
        return;
    // Counts down because TakeLink shortens the list; counting up would skip the link that follows
    // a removed one.
    for (int i = GetLinkCount() - 1; i >= 0; --i) {
        Link* link = GetLink(i);
        const DrawObject* other = link->GetOtherObject();
        // Only the same direct parent counts. A link to an object in a group nested inside this
        // one is dropped, and so is a link with no other object.
        if (other && other->GetParent() == group)
            continue;
        // The mirror on the other side goes first, while this link still exists to find it by.
        // TakeLink then hands the link over, and it is deleted here.
        RemoveMirrorLink(link);
        delete TakeLink(i);
    }
}

// ---------------------------------------------------------------- routing

DrawObject* ConnectorObject::GetRoutingSpread(IConnectorRouteTool* tool) const
{
    auto* self = const_cast<ConnectorObject*>(this);
    if (DrawObject* spread = self->GetSpread())
        return spread;
    // Null when the connector is on no spread and no tool is given.
    return tool ? tool->GetPressSpread() : nullptr;
}

CPoint ConnectorObject::GetExitDirection(DrawObject* object, IConnectorRouteTool* tool, const CPoint& point)
{
    if (!object || object->IsConnector())
        return CPoint(0, 0);
    const V2DLtGeneral toSpace = tool ? tool->GetObjectTransform(object) : object->GetWorldTransform();
    V2DLtGeneral sizeTransform = object->GetScale();
    // The size is unscaled, so the object's scale has to act before the transform into the target
    // space. The bounding box below goes through toSpace alone.
    sizeTransform += toSpace;
    const CSize size = object->GetSize();
    const CRect sizeBox = MapBox(CRect(0, 0, size.cx, size.cy), sizeTransform);
    if (const CPoint d = EdgeDirection(sizeBox, point); d != CPoint(0, 0))
        return d;
    const CRect box = MapBox(object->GetBBox(true), toSpace);
    if (const CPoint d = EdgeDirection(box, point); d != CPoint(0, 0))
        return d;
    // Widened before subtracting, since the difference of two far apart 32-bit coordinates can
    // overflow a LONG.
    const long long dl = std::llabs(static_cast<long long>(point.x) - box.left);
    const long long dt = std::llabs(static_cast<long long>(point.y) - box.top);
    const long long dr = std::llabs(static_cast<long long>(point.x) - box.right);
    const long long db = std::llabs(static_cast<long long>(point.y) - box.bottom);
    // With distances of 30 to the left, 10 to the top, 50 to the right and 40 to the bottom, 30 <
    // 10 fails and 10 < 40 gives (0, -1). A tie between left and right goes right, one between top
    // and bottom goes to the bottom.
    if (std::min(dl, dr) < std::min(dt, db))
        return dl < dr ? CPoint(-1, 0) : CPoint(1, 0);
    return dt < db ? CPoint(0, -1) : CPoint(0, 1);
}

CPoint ConnectorObject::GetExitDirectionAt(IConnectorRouteTool* tool, const CPoint& point) const
{
    if (!tool)
        return CPoint(0, 0);
    CPoint snapped;
    DrawObject* object = tool->SnapToConnectionPoint(point, snapped);
    if (!object)
        return CPoint(0, 0);
    DrawObject* spread = GetRoutingSpread(tool);
    // The snapped object has to be on the spread being routed on; when that is a LogoSpread,
    // objects of other spreads are accepted too.
    if (object->GetSpread() != spread && !dynamic_cast<LogoSpread*>(spread))
        return CPoint(0, 0);
    return GetExitDirection(object, tool, snapped);
}

CPoint ConnectorObject::GetLinkDirection(IConnectorRouteTool* tool, const V2DCurve& curve, bool start) const
{
    // A link outranks snapping. If its other object or that object's port is gone, the end is
    // treated like a free one and the tool is asked.
    if (const Link* link = start ? GetStartLink() : GetEndLink()) {
        DrawObject* other = link->GetOtherObject();
        if (const Port* port = other ? other->GetPort(link->GetOtherPort()) : nullptr) {
            CPoint position = port->GetPosition();
            other->GetWorldTransform().ApplyTo(position);
            // The port position was just taken to spread space, so no tool is passed even if the
            // curve is in paper space; point and box must share one space for the edge tests to
            // match.
            return GetExitDirection(other, nullptr, position);
        }
    }
    if (!tool || curve.GetPointCount() == 0)
        return CPoint(0, 0);
    return GetExitDirectionAt(tool, curve.GetPoint(start ? 0 : curve.GetPointCount() - 1));
}

CPoint ConnectorObject::GetStartDirection(IConnectorRouteTool* tool, const V2DCurve& curve) const
{
    return GetLinkDirection(tool, curve, true);
}

CPoint ConnectorObject::GetEndDirection(IConnectorRouteTool* tool, const V2DCurve& curve) const
{
    return GetLinkDirection(tool, curve, false);
}

void ConnectorObject::GetObstacleAt(IConnectorRouteTool* tool, const CPoint& point, V2DPolyPolyCurve& outline) const
{
    outline.DeleteAll();
    if (!tool)
        return;
    CPoint snapped;
    DrawObject* object = tool->SnapToConnectionPoint(point, snapped);
    if (!object || object->IsConnector())
        return;
    DrawObject* spread = GetRoutingSpread(tool);
    if (object->GetSpread() != spread && !dynamic_cast<LogoSpread*>(spread))
        return;
    OutlineOf(*object, outline);
    outline.Transform(tool->GetObjectTransform(object));
}

void ConnectorObject::GetEndObstacle(IConnectorRouteTool* tool, const V2DCurve& curve, bool start,
                                     V2DPolyPolyCurve& outline) const
{
    outline.DeleteAll();
    // Here a link decides alone, unlike in GetLinkDirection: when its other object is missing or
    // is this connector, the obstacle stays empty and nothing is snapped to.
    if (const Link* link = start ? GetStartLink() : GetEndLink()) {
        DrawObject* other = link->GetOtherObject();
        if (!other || other == this)
            return;
        OutlineOf(*other, outline);
        // First from the object's own space to spread space, then with a tool on to paper space.
        // The second transform starts from spread space, so the two cannot change places.
        outline.Transform(other->GetWorldTransform());
        if (tool)
            outline.Transform(tool->GetSpreadTransform(other->GetSpread()));
        return;
    }
    if (curve.GetPointCount() > 0)
        GetObstacleAt(tool, curve.GetPoint(start ? 0 : curve.GetPointCount() - 1), outline);
}

void ConnectorObject::Route(IConnectorRouteTool* tool, V2DCurve& curve, V2DArrayPoint*)
{
    if (m_nType != Elbow || curve.GetPointCount() == 0)
        return;
    OrthogonalRouter router;
    // Directions and obstacles are read from the ends of the curve as it came in, so all of this
    // has to happen before the curve is emptied for the new route.
    router.SetUp(curve, GetStartDirection(tool, curve), GetEndDirection(tool, curve));
    V2DPolyPolyCurve obstacle;
    GetEndObstacle(tool, curve, true, obstacle);
    router.SetStartObstacle(obstacle);
    // The same outline is used again; GetEndObstacle empties it first, so nothing of the start's
    // obstacle mixes into the end's.
    GetEndObstacle(tool, curve, false, obstacle);
    router.SetEndObstacle(obstacle);
    const V2DCurve& route = router.Route(false);
    curve.RemoveAll();
    curve.AddCurve(route, V2DCurve::AppendAll);
}

// ---------------------------------------------------------------- the drawable

void ConnectorObject::CreatePorts(PortArray& ports)
{
    if (GetSubCurveCount() == 0 || GetSubCurve(0).GetPointCount() == 0)
        return;
    const V2DCurve& curve = GetSubCurve(0);
    // The order fixes the port numbers: the start has to be appended first to be port 0, which
    // GetStartLink looks for, and the end second to be port 1. Positions are in the object's own
    // space.
    ports.append(new Port(this, curve.GetPoint(0)));
    ports.append(new Port(this, curve.GetPoint(curve.GetPointCount() - 1)));
}

const CRuntimeClass* ConnectorObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::ConnectorEditTool);
}

void ConnectorObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    PolyCurveObject::ApplyDefaultAttributes(attributes, rect);
    if (!attributes)
        return;
    // Follows the base call, so that a default brush set there does not stay on the connector.
    const VorelGDI::CFillNone none;
    SetBrushFill(&none);
}

void ConnectorObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    PolyCurveObject::Serialize(ar);
    // Reset before the schema is tested, so a stored form without a type loads as straight even
    // into an object that was an elbow.
    if (ar.IsLoading())
        m_nType = Straight;
    // The test names schema 1 exactly, so a higher kSchema needs this condition changed with it.
    if (schema == 1)
        VCFF::SerializeAsWord(ar, m_nType);
}

bool ConnectorObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!PolyCurveObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        Attributes::Exchange(GetAttributeTable(), ex, *this);
        return true;
    }
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
