/*
 * Manages a list of curves and passes the geometry itself, such as boxes, flattening and point
 * storage, on to V2DCurve. Polygons come in through AddCurves as one curve each and leave through
 * ExpandAdaptive as one polygon each, so positions match both ways. Serialize and
 * ExchangeProperties delegate to each curve in turn.
 */
#include "platform/geom/V2DPolyCurve.h"

#include <algorithm>
#include <cstddef>

#include "platform/geom/ExtentUnion.h"
#include "platform/geom/GeomFormat.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtBase.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

void V2DPolyCurve::AddCurves(const V2DPolyCurve& other)
{
    // Inserting a vector's own range into itself is undefined, so a self-append goes through a
    // copy.
    if (&other == this) {
        const V2DPolyCurve copy(other);
        AddCurves(copy);
        return;
    }
    m_curves.insert(m_curves.end(), other.m_curves.begin(), other.m_curves.end());
}

void V2DPolyCurve::AddCurves(const V2DPolyPolygon& polygons, bool closed)
{
    // The polygons share one point array; the pointer moves on by each count, so counts 4 and 3
    // start at points 0 and 4.
    const CPoint* points = polygons.GetPoints().data();
    for (const int count : polygons.GetCounts()) {
        V2DCurve curve;
        curve.AddPolyline(points, count);
        curve.SetIsClosed(closed);
        m_curves.push_back(std::move(curve));
        points += count;
    }
}

bool V2DPolyCurve::IsClosed() const
{
    // all_of is true for an empty list, hence the separate test.
    return !m_curves.empty() &&
           std::all_of(m_curves.begin(), m_curves.end(), [](const V2DCurve& c) { return c.IsClosed(); });
}

bool V2DPolyCurve::HasPoints() const
{
    return std::any_of(m_curves.begin(), m_curves.end(), [](const V2DCurve& c) { return !c.IsEmpty(); });
}

CRect V2DPolyCurve::GetBBox(const V2DLtBase* transform, int index) const
{
    if (index != -1) {
        return GetCurve(index).GetBBox(transform);
    }
    ExtentUnion box;
    for (const V2DCurve& curve : m_curves) {
        // Curves without points have no extent to add to the box.
        if (!curve.IsEmpty()) {
            box.Add(curve.GetBBox(transform));
        }
    }
    return box.Get();
}

void V2DPolyCurve::Transform(const V2DLtBase& transform)
{
    transform.ApplyTo(*this);
}

void V2DPolyCurve::ExpandAdaptive(V2DPolyPolygon& out, double tolerance, const V2DLtBase* transform) const
{
    for (const V2DCurve& curve : m_curves) {
        // A fresh array per curve keeps the curves apart as separate polygons.
        V2DArrayPoint points;
        curve.ExpandAdaptive(points, tolerance, transform);
        out += points;
    }
}

void V2DPolyCurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        GeomFormat::WriteVersion(ar);
        ar.WriteCount(m_curves.size());
        for (V2DCurve& curve : m_curves) {
            curve.Serialize(ar);
        }
        return;
    }
    GeomFormat::ReadVersion(ar);
    // A curve holds at least its version word, closed flag and count.
    const int count = GeomFormat::ReadCount(ar, 5);
    // Grown as curves arrive, so that memory follows what the archive holds.
    std::vector<V2DCurve> curves;
    for (int i = 0; i < count; ++i) {
        V2DCurve curve;
        curve.Serialize(ar);
        curves.push_back(std::move(curve));
    }
    // Reached only once every curve has been read, so a failed read changes nothing.
    m_curves = std::move(curves);
}

bool V2DPolyCurve::ExchangeProperties(PropertyExchange& ex)
{
    return Kernel::Props::ExchangeItems(ex, u"_item", m_curves, [](PropertyExchange& item, V2DCurve& curve) {
        return curve.ExchangeProperties(item);
    });
}
