/*
 * Gives layer effects their neutral defaults and fixes the order in which the data of one effect
 * is stored and read. A derived class supplies its own fields through SerializeFields and
 * ExchangeFields; both paths run these after the shared enabled flag and end a read with IsValid.
 * Static helpers keep lengths and scale factors finite.
 */
#include "platform/raster/CLayerEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/EffectRows.h"

IMPLEMENT_DYNAMIC(CLayerEffect, VCObject)

const AttributeTable<CLayerEffect>& CLayerEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CLayerEffect;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CLayerEffect), nullptr,
        Field(&Self::m_bEnabled, u"Enabled", EffectRows::Flag{}, true, Stored));
    return table;
}

bool CLayerEffect::IsEqual(const CLayerEffect& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && Attributes::Equal(GetAttributeTable(), *this, other);
}

void CLayerEffect::ScaleBy(const V2DLtScale&, CLayerEffects*)
{
}

QRect CLayerEffect::GetVisibleArea(const QRect&, double, double) const
{
    return QRect();
}

void CLayerEffect::RenderBehind(const CEffectInput&, QImage&, QPoint) const
{
}

void CLayerEffect::RenderOnObject(const CEffectInput&, QImage&, QPoint) const
{
}

void CLayerEffect::RenderFront(const CEffectInput&, QImage&, QPoint) const
{
}

void CLayerEffect::Serialize(CArchive& ar)
{
    // The schema goes into the member before SerializeFields runs, so that GetArchiveSchema
    // answers for the archive at hand there.
    m_nArchiveSchema = VCFF::SerializeSchema(ar, 1, ar.IsStoring() ? GetStoredSchema() : GetNewestSchema());
    EffectRows::Serialize(GetAttributeTable(), ar, *this, m_nArchiveSchema);
    SerializeFields(ar);
    if (ar.IsLoading() && !IsValid())
        throw CArchiveException(CArchiveException::genericException);
}

bool CLayerEffect::ExchangeProperties(PropertyExchange& ex)
{
    if (!ex.GetNode())
        return false;
    const bool enabled = Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        ExchangeFields(ex);
        return true;
    }
    // A read stops at the first refusal, so ExchangeFields is skipped when the flag fails.
    return enabled && ExchangeFields(ex) && IsValid();
}

double CLayerEffect::ToPixels(double length, double scale)
{
    const double v = length * scale;
    if (!std::isfinite(v))
        return 0;
    // 1500 at scale 2 is 3000 and is cut to 2048; the sign is kept, so -3000 gives -2048.
    return std::clamp(v, -c_dMaxPixels, c_dMaxPixels);
}

bool CLayerEffect::IsFiniteValue(double value)
{
    return std::isfinite(value);
}

double CLayerEffect::ScaleFactor(const V2DLtScale& scale)
{
    // A uniform scale exactly, so that unit conversions round-trip.
    const double f = std::fabs(scale.GetX()) == std::fabs(scale.GetY())
                         ? std::fabs(scale.GetX())
                         : std::sqrt(std::fabs(scale.GetX() * scale.GetY()));
    // Factors 2 and 8 give 4, and signs are dropped; a NaN or infinite result falls back to 1,
    // which leaves lengths unchanged.
    return std::isfinite(f) ? f : 1.0;
}
