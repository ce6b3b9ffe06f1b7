#include "platform/raster/CLayerEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/common/VCFF.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNAMIC(CLayerEffect, VCObject)

bool CLayerEffect::IsEqual(const CLayerEffect& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_bEnabled == other.m_bEnabled;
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
    m_nArchiveSchema = VCFF::SerializeSchema(ar, 1, ar.IsStoring() ? GetStoredSchema() : GetNewestSchema());
    VCFF::Serialize(ar, m_bEnabled);
    SerializeFields(ar);
    if (ar.IsLoading() && !IsValid())
        throw CArchiveException(CArchiveException::genericException);
}

bool CLayerEffect::GetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    WriteBool(node, u"Enabled", m_bEnabled, true);
    WriteFields(node);
    return true;
}

bool CLayerEffect::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    bool enabled = m_bEnabled;
    if (!ReadBool(node, u"Enabled", enabled, true))
        return false;
    m_bEnabled = enabled;
    return ReadFields(node) && IsValid();
}

double CLayerEffect::ToPixels(double length, double scale)
{
    const double v = length * scale;
    if (!std::isfinite(v))
        return 0;
    return std::clamp(v, -c_dMaxPixels, c_dMaxPixels);
}

void CLayerEffect::WriteDouble(IClassProperty* node, const char16_t* key, double value, double def)
{
    if (value != def || node->WritesAllValues())
        node->SetValue(CString(key), CVariant(value));
}

bool CLayerEffect::ReadDouble(IClassProperty* node, const char16_t* key, double& value, double def)
{
    CVariant v;
    if (!node->GetValue(CString(key), v)) {
        if (node->FillsDefaults())
            value = def;
        return true;
    }
    double d;
    if (!v.ToDouble(d) || !std::isfinite(d))
        return false;
    value = d;
    return true;
}

void CLayerEffect::WriteBool(IClassProperty* node, const char16_t* key, bool value, bool def)
{
    if (value != def || node->WritesAllValues())
        node->SetValue(CString(key), CVariant(value));
}

bool CLayerEffect::ReadBool(IClassProperty* node, const char16_t* key, bool& value, bool def)
{
    CVariant v;
    if (!node->GetValue(CString(key), v)) {
        if (node->FillsDefaults())
            value = def;
        return true;
    }
    bool b;
    if (!v.ToBool(b))
        return false;
    value = b;
    return true;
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
    return std::isfinite(f) ? f : 1.0;
}
