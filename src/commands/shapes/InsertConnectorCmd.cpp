#include "commands/shapes/InsertConnectorCmd.h"

#include <cmath>

#include "commands/web/LinkCmd.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Port.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "settings/Snapper.h"

namespace {

// The connector's first and last points, in its parent's coordinates;
// false for a connector without points.
bool EndPoints(DrawObject& connector, CPoint& first, CPoint& last)
{
    V2DPolyCurve curves;
    if (auto* path = dynamic_cast<PolyCurveObject*>(&connector))
        curves = path->GetPolyCurve();
    else
        connector.GetCurves(curves);
    if (curves.GetCount() == 0 || curves.GetCurve(0).IsEmpty())
        return false;
    const V2DCurve& end = curves.GetCurve(curves.GetCount() - 1);
    if (end.IsEmpty())
        return false;
    POINT a = curves.GetCurve(0).GetPoint(0);
    POINT b = end.GetPoint(end.GetPointCount() - 1);
    const V2DLtGeneral transform = connector.GetLocalTransform();
    transform.ApplyTo(a);
    transform.ApplyTo(b);
    first = a;
    last = b;
    return true;
}

// Whether one of the object's ports stands at the spread point: the
// snapper also takes points on outlines, which are no ports.
bool HasPortAt(DrawObject& object, const CPoint& point)
{
    const V2DLtGeneral toSpread = object.GetWorldTransform();
    for (int i = 0; i < object.GetPortCount(); ++i) {
        double x = object.GetPort(i)->GetPosition().x;
        double y = object.GetPort(i)->GetPosition().y;
        toSpread.ApplyTo(x, y);
        if (std::lround(x) == point.x && std::lround(y) == point.y)
            return true;
    }
    return false;
}

} // namespace

InsertConnectorCmd::InsertConnectorCmd(ISnapView& view, DrawObject* connector, Layer* parent, bool rehome)
    : InsertObject(connector, parent, rehome), m_View(view)
{
}

InsertConnectorCmd::~InsertConnectorCmd() = default;

void InsertConnectorCmd::JoinEnd(int end, const CPoint& point)
{
    Layer* parent = GetParentLayer();
    auto* spread = parent ? dynamic_cast<Spread*>(parent->GetSpread()) : nullptr;
    if (!spread)
        return;
    CPoint snapped = point;
    DrawObject* target = nullptr;
    if (!Snapper::SnapConnectorSpreadPoint(m_View, spread, snapped, Snapper::kObjectOutlines, 0, 3, true, &target) ||
        !target || target->GetSpread() != spread || !HasPortAt(*target, snapped))
        return;
    Kernel::CPtr<LinkCmd> join(new LinkCmd(LinkCmd::Attach, end, target, snapped));
    Selection connector(GetDocument(), GetObject());
    join->Do(&connector);
    m_Joins.push_back(join);
}

void InsertConnectorCmd::Do()
{
    if (!CanAct())
        return;
    m_Joins.clear();
    CPoint first;
    CPoint last;
    if (EndPoints(*GetObject(), first, last)) {
        JoinEnd(0, first);
        JoinEnd(1, last);
    }
    InsertObject::Do();
}

void InsertConnectorCmd::Undo()
{
    // Each join taken back, last first, takes away any port it added.
    for (auto it = m_Joins.rbegin(); it != m_Joins.rend(); ++it)
        (*it)->Undo();
    InsertObject::Undo();
}

void InsertConnectorCmd::Redo()
{
    // The same joins again, not a new search: the view may snap otherwise
    // by now.
    for (const Kernel::CPtr<LinkCmd>& join : m_Joins)
        join->Redo();
    InsertObject::Redo();
}
