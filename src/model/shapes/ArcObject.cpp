#include "model/shapes/ArcObject.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/PropertyFunctions.h"
#include "model/shapes/ArcObjectPosition.h"
#include "model/shapes/ToolClasses.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRect.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/VCAngle.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

// Schema 11 stores the parameters after the curve object's part; 10 did not.
IMPLEMENT_SERIAL(ArcObject, PolyCurveObject, VERSIONABLE_SCHEMA | 11)

namespace {
constexpr UINT kParametersSchema = 11;

// Radii are lengths, and stay within the reach of any document.
int MagnitudeOf(long long value)
{
    const long long magnitude = std::llabs(value);
    return magnitude > VCRect::kFar ? VCRect::kFar : static_cast<int>(magnitude);
}
} // namespace

ArcObject::ArcObject() = default;

ArcObject::ArcObject(const ArcObject& other) : PolyCurveObject()
{
    CopyFrom(&other);
}

DrawObject* ArcObject::Clone() const
{
    return new ArcObject(*this);
}

void ArcObject::CopyFrom(const DrawObject* other)
{
    PolyCurveObject::CopyFrom(other);
    if (const auto* arc = dynamic_cast<const ArcObject*>(other); arc && arc != this) {
        m_ptCentre = arc->m_ptCentre;
        m_nRadius1 = arc->m_nRadius1;
        m_nRadius2 = arc->m_nRadius2;
        m_dStartAngle = arc->m_dStartAngle;
        m_dArcLen = arc->m_dArcLen;
        m_bIsPie = arc->m_bIsPie;
    }
}

void ArcObject::Sanitise()
{
    m_nRadius1 = MagnitudeOf(m_nRadius1);
    m_nRadius2 = MagnitudeOf(m_nRadius2);
    if (!std::isfinite(m_dStartAngle))
        m_dStartAngle = 0;
    if (!std::isfinite(m_dArcLen) || std::fabs(m_dArcLen) > FullTurn)
        m_dArcLen = FullTurn;
}

void ArcObject::SetArc(const CPoint& centre, int radius1, int radius2, double startAngle, double arcLength,
                       double rotation, bool isPie)
{
    m_ptCentre = centre;
    m_nRadius1 = radius1;
    m_nRadius2 = radius2;
    m_dStartAngle = startAngle;
    m_dArcLen = arcLength;
    m_bIsPie = isPie;
    RebuildArc(rotation);
}

void ArcObject::RebuildArc(double rotation)
{
    Sanitise();
    V2DCurve curve;
    curve.AppendEllipse(m_nRadius1, m_nRadius2, VCAngle::FromRadians(m_dStartAngle),
                        VCAngle::FromRadians(m_dArcLen), m_ptCentre.x, m_ptCentre.y, m_bIsPie);
    SetSingleCurve(curve);
    if (std::isfinite(rotation) && rotation != 0) {
        const CPoint middle = curve.GetBBox().CenterPoint();
        V2DLtGeneral turn{V2DLtTranslate(-middle.x, -middle.y)};
        turn += V2DLtRotate(rotation);
        turn += V2DLtTranslate(middle.x, middle.y);
        ApplyTransform(turn, 0);
    }
    InvalidateBounds(InvalidateDelay);
}

CPoint ArcObject::RimPoint(bool first) const
{
    if (GetSubCurveCount() == 0 || GetArcCurve().IsEmpty())
        return m_ptCentre;
    const V2DCurve& curve = GetArcCurve();
    const int end = first ? 0 : curve.GetPointCount() - 1;
    if (curve.GetPoint(end) != m_ptCentre)
        return curve.GetPoint(end);
    const int next = first ? curve.GetNextOnCurvePoint(end) : curve.GetPrevOnCurvePoint(end);
    return next >= 0 && next < curve.GetPointCount() ? curve.GetPoint(next) : curve.GetPoint(end);
}

CPoint ArcObject::GetArcStartPoint() const
{
    POINT point = RimPoint(true);
    GetWorldTransform().ApplyTo(point);
    return point;
}

CPoint ArcObject::GetArcEndPoint() const
{
    POINT point = RimPoint(false);
    GetWorldTransform().ApplyTo(point);
    return point;
}

void ArcObject::Transform(const V2DLtGeneral& transform)
{
    PolyCurveObject::Transform(transform);
    POINT centre = m_ptCentre;
    transform.ApplyTo(centre);
    m_ptCentre = centre;
    SIZE radii{m_nRadius1, m_nRadius2};
    transform.ApplyTo(radii);
    m_nRadius1 = MagnitudeOf(radii.cx);
    m_nRadius2 = MagnitudeOf(radii.cy);
    // The angles are measured on the curve itself: the rim points and the
    // centre in the same coordinates.
    m_dStartAngle = V2DGeometry::CalcAngle(RimPoint(true), m_ptCentre);
    const double end = V2DGeometry::CalcAngle(RimPoint(false), m_ptCentre);
    m_dArcLen = end - m_dStartAngle;
    if (m_dArcLen <= 0)
        m_dArcLen += FullTurn;
}

void ArcObject::RecalcBoundingBoxes()
{
    PolyCurveObject::RecalcBoundingBoxes();
    V2DCurve ellipse;
    ellipse.AppendEllipse(m_nRadius1, m_nRadius2, VCAngle(0), VCAngle::FromRadians(FullTurn), m_ptCentre.x,
                          m_ptCentre.y, false);
    V2DArrayPoint points;
    ellipse.ExpandAdaptive(points, FlattenTolerance);
    const VorelGDI::CLineStyle& style = GetEffectiveLineStyle();
    SetCurveBounds(style.IsNone() ? points.GetBBox() : style.GetBBox(points, true), points.GetBBox());
}

// ---------------------------------------------------------------- storing

void ArcObject::Serialize(CArchive& ar)
{
    UINT schema = kParametersSchema;
    if (ar.IsLoading()) {
        schema = ar.GetObjectSchema();
        // Read directly rather than through ReadObject: the current form.
        if (schema == static_cast<UINT>(-1))
            schema = kParametersSchema;
    }
    PolyCurveObject::Serialize(ar);
    if (schema < kParametersSchema)
        return;
    POINT centre = m_ptCentre;
    LONG radius1 = m_nRadius1;
    LONG radius2 = m_nRadius2;
    VCFF::Serialize(ar, centre);
    VCFF::Serialize(ar, radius1);
    VCFF::Serialize(ar, radius2);
    VCFF::Serialize(ar, m_dStartAngle);
    VCFF::Serialize(ar, m_dArcLen);
    VCFF::Serialize(ar, m_bIsPie);
    if (ar.IsLoading()) {
        m_ptCentre = centre;
        m_nRadius1 = MagnitudeOf(radius1);
        m_nRadius2 = MagnitudeOf(radius2);
        Sanitise();
    }
}

bool ArcObject::ExchangeArcProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (node->WritesAllValues() || m_ptCentre != CPoint(0, 0))
            node->SetValue(u"Centre", CVariant(POINT(m_ptCentre)));
    } else {
        // Absent keys read as their defaults, whatever the arc held.
        m_nRadius1 = m_nRadius2 = 0;
        m_dStartAngle = 0;
        m_dArcLen = FullTurn;
        m_bIsPie = false;
        CVariant value;
        POINT centre{0, 0};
        if (node->GetValue(u"Centre", value) && !value.ToPoint(centre))
            centre = POINT{0, 0};
        m_ptCentre = centre;
    }
    Exchange(ex, u"Radius1", m_nRadius1, 0);
    Exchange(ex, u"Radius2", m_nRadius2, 0);
    Exchange(ex, u"StartAngle", m_dStartAngle, 0.0);
    Exchange(ex, u"ArcLen", m_dArcLen, FullTurn);
    // Read as false when absent, although a new arc is a pie.
    Exchange(ex, u"IsPie", m_bIsPie, false);
    if (ex.IsLoading())
        Sanitise();
    return true;
}

bool ArcObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!ExchangeCompatProperties(ex))
        return false;
    return ExchangeArcProperties(ex);
}

ObjectPosition* ArcObject::CreatePosition(int mode)
{
    return new ArcObjectPosition(this, mode != 0);
}

const CRuntimeClass* ArcObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::ArcEditTool);
}
