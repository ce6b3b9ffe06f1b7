/*
 * Keeps an elliptical arc twice: as parameters, and as the single curve made from them, which the
 * base class holds. SetArc and RebuildArc go from the parameters to the curve; Transform goes the
 * other way and measures the angles on the transformed curve. The archive and the property form
 * share one attribute table, exchanged after the base's part, and Sanitise then limits what was
 * read. Neither way of loading calls RebuildArc, so the parameters and the curve are read
 * separately.
 */
#include "model/shapes/ArcObject.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/AttributeRows.h"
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
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

// Schema 11 stores the parameters after the curve object's part; 10 did not.
IMPLEMENT_SERIAL(ArcObject, PolyCurveObject, VERSIONABLE_SCHEMA | 11)

namespace {
// Has to agree with the schema in IMPLEMENT_SERIAL: it marks the table rows and decides in
// Serialize whether the parameters are read.
constexpr UINT kParametersSchema = 11;

// Radii are lengths, and stay within the reach of any document.
int MagnitudeOf(long long value)
{
    const long long magnitude = std::llabs(value);
    return magnitude > VCRect::kFar ? VCRect::kFar : static_cast<int>(magnitude);
}

// A parameter read as its default when its key is missing, whatever the
// pass fills: an arc read from properties holds what they say alone.
template <typename T> struct ReadOrDefault : Attr::PlainValue<T>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, T& value, const T& def) const
    {
        if (ex.IsLoading())
            value = def;
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, T& value) const
    {
        if constexpr (std::is_same_v<T, int>)
            Attr::SerializeAsLong(ar, value);
        else
            VCFF::Serialize(ar, value);
    }
    // Gives a value that differs from the default for any seed from 0 up: with seed 1 a radius of
    // 0 becomes 8, a full turn becomes about 4.28, and a bool is flipped whatever the seed.
    T Other(const T& def, int seed) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return !def;
        else if constexpr (std::is_same_v<T, int>)
            return def + 7 + seed;
        else
            return def - 1.5 - 0.5 * seed; // within a turn either way
    }
};

// The centre: a point value, left out at the origin unless every value is
// written; one that is missing or no point reads as the origin.
struct Centre : Attr::PlainValue<CPoint>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CPoint& value, const CPoint&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (node->WritesAllValues() || value != CPoint(0, 0))
                node->SetValue(key, CVariant(POINT(value)));
            return true;
        }
        CVariant stored;
        POINT centre{0, 0};
        // A missing key leaves the centre at its initial 0, 0; the reset is for a stored value
        // that ToPoint refuses, so that nothing half converted gets through.
        if (node->GetValue(key, stored) && !stored.ToPoint(centre))
            centre = POINT{0, 0};
        value = centre;
        return true;
    }
    void Serialize(CArchive& ar, CPoint& value) const
    {
        POINT point = value;
        VCFF::Serialize(ar, point);
        value = point;
    }
    CPoint Other(const CPoint& def, int seed) const { return CPoint(def.x + 3 + seed, def.y + 5); }
};
} // namespace

// The parameters came with schema 11.
const AttributeTable<ArcObject>& ArcObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = ArcObject;
    // A missing ArcLen reads as a full turn and the other numbers as 0, which are also the values
    // of a new arc.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ArcObject), &PolyCurveObject::GetAttributeTable(),
        Field(&Self::m_ptCentre, u"Centre", Centre{}, CPoint(0, 0), Stored).Stored(kParametersSchema),
        Field(&Self::m_nRadius1, u"Radius1", ReadOrDefault<int>{}, 0, Stored).Stored(kParametersSchema),
        Field(&Self::m_nRadius2, u"Radius2", ReadOrDefault<int>{}, 0, Stored).Stored(kParametersSchema),
        Field(&Self::m_dStartAngle, u"StartAngle", ReadOrDefault<double>{}, 0.0, Stored).Stored(kParametersSchema),
        Field(&Self::m_dArcLen, u"ArcLen", ReadOrDefault<double>{}, FullTurn, Stored).Stored(kParametersSchema),
        // Read as false when absent, although a new arc is a pie.
        Field(&Self::m_bIsPie, u"IsPie", ReadOrDefault<bool>{}, false, Stored).Stored(kParametersSchema));
    return table;
}

ArcObject::ArcObject() = default;

// The base starts out empty because CopyFrom brings over its part as well.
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
    if (other)
        Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

// The sweep may run either way within one turn: -1.5 stays, while 7 and -7 both become a full
// turn. The start angle only has to be finite and is not reduced to one turn.
void ArcObject::Sanitise()
{
    m_nRadius1 = MagnitudeOf(m_nRadius1);
    m_nRadius2 = MagnitudeOf(m_nRadius2);
    if (!std::isfinite(m_dStartAngle))
        m_dStartAngle = 0;
    // The isfinite test is needed beside the comparison, since a NaN compares false and would slip
    // past it.
    if (!std::isfinite(m_dArcLen) || std::fabs(m_dArcLen) > FullTurn)
        m_dArcLen = FullTurn;
}

// The values are stored as given and limited by RebuildArc, so a radius of -300 ends up as 300.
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
        // The pivot is the middle of the curve's box, not the arc's centre: for a quarter pie of
        // radius 100 that starts at angle 0, the two lie 50 apart along each axis.
        const CPoint middle = curve.GetBBox().CenterPoint();
        // Moves the middle to the origin, turns, and moves back; in another order the arc would
        // swing about the wrong point.
        V2DLtGeneral turn{V2DLtTranslate(-middle.x, -middle.y)};
        turn += V2DLtRotate(rotation);
        turn += V2DLtTranslate(middle.x, middle.y);
        ApplyTransform(turn, 0);
    }
    // Comes last, as both the new curve and the turn can change the bounds.
    InvalidateBounds(InvalidateDelay);
}

// Without a curve the centre stands in for the rim point. The count is tested first because
// GetArcCurve takes sub-curve 0.
CPoint ArcObject::RimPoint(bool first) const
{
    if (GetSubCurveCount() == 0 || GetArcCurve().IsEmpty())
        return m_ptCentre;
    const V2DCurve& curve = GetArcCurve();
    const int end = first ? 0 : curve.GetPointCount() - 1;
    if (curve.GetPoint(end) != m_ptCentre)
        return curve.GetPoint(end);
    // The curve's end lies on the centre, as it can in a pie, so the neighbouring on-curve point
    // is taken; if there is none in range, the end itself is returned.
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

// The base goes first, since RimPoint below reads the curve as the base leaves it. The centre must
// also be moved before the angles are measured from it.
void ArcObject::Transform(const V2DLtGeneral& transform)
{
    PolyCurveObject::Transform(transform);
    POINT centre = m_ptCentre;
    transform.ApplyTo(centre);
    m_ptCentre = centre;
    SIZE radii{m_nRadius1, m_nRadius2};
    transform.ApplyTo(radii);
    // A transformed size can come out negative, as with mirroring, but a radius may not.
    m_nRadius1 = MagnitudeOf(radii.cx);
    m_nRadius2 = MagnitudeOf(radii.cy);
    // The angles are measured on the curve itself: the rim points and the
    // centre in the same coordinates.
    m_dStartAngle = V2DGeometry::CalcAngle(RimPoint(true), m_ptCentre);
    const double end = V2DGeometry::CalcAngle(RimPoint(false), m_ptCentre);
    m_dArcLen = end - m_dStartAngle;
    // An end angle that has passed zero is brought back by a turn: from 5.5 to 0.5 gives -5, which
    // becomes about 1.28. Coinciding ends give 0, which becomes a full turn.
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
    // The first box includes the width of the line, the second is the bare outline; with no line
    // style both are the same.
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
    // In an older archive the object ends with the curve object's part; reading on would consume
    // the data that follows. The parameters keep the values they had.
    if (schema < kParametersSchema)
        return;
    Attributes::Serialize(GetAttributeTable(), ar, *this, int(schema));
    if (ar.IsLoading())
        Sanitise();
}

bool ArcObject::ExchangeArcProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        Sanitise();
    return true;
}

bool ArcObject::ExchangeProperties(PropertyExchange& ex)
{
    // A failure here stops before any parameter is touched.
    if (!ExchangeCompatProperties(ex))
        return false;
    return ExchangeArcProperties(ex);
}

// Any nonzero mode asks for the full snapshot.
ObjectPosition* ArcObject::CreatePosition(int mode)
{
    return new ArcObjectPosition(this, mode != 0);
}

const CRuntimeClass* ArcObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::ArcEditTool);
}
