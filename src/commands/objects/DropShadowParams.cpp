#include "commands/objects/DropShadowParams.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/AttributeRows.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

IMPLEMENT_SERIAL(DropShadowParams, VCObject, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr double kShownIntensity = 0;
constexpr double kShownOpacity = 0.4;
constexpr double kShownBlur = 7.0;

// Red and blue change places between the interface's colour and the effect's.
DWORD SwapRedBlue(DWORD colour)
{
    return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}

} // namespace

DropShadowParams::DropShadowParams() = default;

DropShadowParams::DropShadowParams(const DropShadowParams& other) : VCObject(other)
{
    CopyFrom(other);
}

DropShadowParams& DropShadowParams::operator=(const DropShadowParams& other)
{
    CopyFrom(other);
    return *this;
}

DropShadowParams::~DropShadowParams() = default;

bool DropShadowParams::operator==(const DropShadowParams& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void DropShadowParams::CopyFrom(const DropShadowParams& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// The archive's order; schema 1 ended before the last two rows.
const AttributeTable<DropShadowParams>& DropShadowParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = DropShadowParams;
    static const AttributeTable<Self> table(RUNTIME_CLASS(DropShadowParams), nullptr,
        Field(&Self::m_bOn, u"On", Plain<bool>{}, true, Stored),
        Field(&Self::m_dDistance, u"Distance", Plain<double>{}, 0.0, Stored),
        Field(&Self::m_dAngle, u"Angle", Plain<double>{}, 0.0, Stored),
        Field(&Self::m_dShearX, u"ShearX", Plain<double>{}, 0.0, Stored),
        Field(&Self::m_dShearY, u"ShearY", Plain<double>{}, 0.0, Stored),
        Field(&Self::m_dScaleX, u"ScaleX", Plain<double>{}, 1.0, Stored),
        Field(&Self::m_dScaleY, u"ScaleY", Plain<double>{}, 1.0, Stored),
        Field(&Self::m_dwColour, u"Colour", Plain<DWORD>{}, DWORD(0), Stored),
        Field(&Self::m_dIntensity, u"Intensity", Plain<double>{}, 0.0, Stored),
        Field(&Self::m_dOpacity, u"Opacity", Plain<double>{}, 1.0, Stored),
        Field(&Self::m_dBlur, u"Blur", Plain<double>{}, 7.0, Stored),
        Field(&Self::m_nLock, u"Lock", Long{}, -1, Stored),
        Field(&Self::m_bForceRegenerate, u"ForceRegenerate", Plain<bool>{}, false, Stored));
    return table;
}

void DropShadowParams::SetOn(bool on)
{
    if (on && !m_bOn) {
        m_dIntensity = kShownIntensity;
        m_dOpacity = kShownOpacity;
        m_dBlur = kShownBlur;
    }
    m_bOn = on;
}

void DropShadowParams::ToEffect(CShadowEffect& effect)
{
    effect.SetEnabled(m_bOn);
    effect.SetAngleAndDistance(m_dAngle, m_dDistance);
    effect.SetShearX(m_dShearX);
    effect.SetShearY(m_dShearY);
    effect.SetScaleX(m_dScaleX);
    effect.SetScaleY(m_dScaleY);
    effect.SetColour(SwapRedBlue(m_dwColour));
    // The interface's 0 to 1 is the effect's 1 to 10.
    effect.SetIntensity(m_dIntensity * 100 * 0.09 + 1);
    effect.SetRadius(m_dBlur);
    // Out-of-range opacities are held to 0..1 before the byte is taken.
    const double opacity = std::isfinite(m_dOpacity) ? std::clamp(m_dOpacity, 0.0, 1.0) : 1.0;
    effect.SetOpacity(static_cast<BYTE>(opacity * 255));
    effect.SetLock(static_cast<int>(m_nLock));
    m_bForceRegenerate = false;
}

void DropShadowParams::FromEffect(const CShadowEffect& effect)
{
    m_bOn = effect.IsEnabled();
    m_dAngle = effect.GetAngle();
    m_dDistance = effect.GetDistance();
    m_dShearX = effect.GetShearX();
    m_dShearY = effect.GetShearY();
    m_dScaleX = effect.GetScaleX();
    m_dScaleY = effect.GetScaleY();
    m_dwColour = SwapRedBlue(effect.GetColour());
    m_dIntensity = std::round(effect.GetIntensity() - 1) / 0.09 / 100;
    m_dOpacity = effect.GetOpacity() / 255.0;
    m_dBlur = effect.GetRadius();
    m_nLock = effect.GetLock();
    m_bForceRegenerate = true;
}

void DropShadowParams::ReadFrom(DrawObject& object)
{
    object.GetEffects(true);
    ReadFrom(static_cast<const DrawObject&>(object));
}

void DropShadowParams::ReadFrom(const DrawObject& object)
{
    const CLayerEffects* effects = object.GetEffects();
    if (const auto* shadow =
            effects ? dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow)) : nullptr) {
        FromEffect(*shadow);
    } else {
        CShadowEffect none;
        none.SetEnabled(false);
        FromEffect(none);
    }
    m_bForceRegenerate = false;
}

void DropShadowParams::ApplyTo(DrawObject& object)
{
    if (m_bForceRegenerate) {
        object.CleanEffects(true);
        m_bForceRegenerate = false;
    }
    CLayerEffects* effects = object.GetEffects(true);
    const auto* current = dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow));
    CShadowEffect shadow = current ? CShadowEffect(*current) : CShadowEffect();
    ToEffect(shadow);
    effects->SetEffect(shadow);
    object.InvalidateEffects(true);
}

void DropShadowParams::Serialize(CArchive& ar)
{
    const auto& rows = GetAttributeTable().Rows();
    if (ar.IsStoring()) {
        Attributes::Serialize(GetAttributeTable(), ar, *this);
        return;
    }
    const UINT schema = ar.GetObjectSchema();
    // Read without a class tag (schema -1), the data counts as current.
    const std::size_t count = schema >= 2 ? rows.size() : rows.size() - 2;
    // Read into a copy, so that a short archive leaves the record as it was.
    Attributes::ReadWhole(*this, false, [&](DropShadowParams& read) {
        for (std::size_t row = 0; row < count; ++row)
            rows[row]->Serialize(ar, read);
        return true;
    });
}

bool DropShadowParams::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
