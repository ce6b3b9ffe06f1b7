/*
 * Holds a drop shadow's settings as plain values and carries them between a drawing object's layer
 * effects, an archive and a property exchange. ReadFrom looks up the object's shadow and hands it
 * to FromEffect; ApplyTo goes the other way through ToEffect and stores the result in the object.
 * The two conversions change the form of colour, intensity and opacity, so a round trip can shift
 * a value slightly. A regenerate flag travels with the settings: FromEffect raises it, ReadFrom
 * lowers it, and ApplyTo cleans the object's effects when it finds it raised.
 */
#include "commands/DropShadowParams.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

// Schema 2 has the lock and the regenerate flag at its end; Serialize still accepts schema 1 data
// without them.
IMPLEMENT_SERIAL(DropShadowParams, VCObject, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr double kShownIntensity = 0;
constexpr double kShownOpacity = 0.4;
constexpr double kShownBlur = 7.0;

// Red and blue change places between the interface's colour and the effect's.
DWORD SwapRedBlue(DWORD colour)
{
    // The top byte and the green byte stay in place: 0x00112233 becomes 0x00332211. Swapping twice
    // gives the first value back, so one function serves both directions.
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
    // The doubles are compared exactly, and the regenerate flag counts too, so two records that
    // describe the same shadow can still differ.
    return m_bOn == other.m_bOn && m_dDistance == other.m_dDistance && m_dAngle == other.m_dAngle &&
           m_dShearX == other.m_dShearX && m_dShearY == other.m_dShearY && m_dScaleX == other.m_dScaleX &&
           m_dScaleY == other.m_dScaleY && m_dwColour == other.m_dwColour &&
           m_dIntensity == other.m_dIntensity && m_dOpacity == other.m_dOpacity && m_dBlur == other.m_dBlur &&
           m_nLock == other.m_nLock && m_bForceRegenerate == other.m_bForceRegenerate;
}

void DropShadowParams::CopyFrom(const DropShadowParams& other)
{
    if (&other == this)
        return;
    m_bOn = other.m_bOn;
    m_dDistance = other.m_dDistance;
    m_dAngle = other.m_dAngle;
    m_dShearX = other.m_dShearX;
    m_dShearY = other.m_dShearY;
    m_dScaleX = other.m_dScaleX;
    m_dScaleY = other.m_dScaleY;
    m_dwColour = other.m_dwColour;
    m_dIntensity = other.m_dIntensity;
    m_dOpacity = other.m_dOpacity;
    m_dBlur = other.m_dBlur;
    m_nLock = other.m_nLock;
    m_bForceRegenerate = other.m_bForceRegenerate;
}

void DropShadowParams::SetOn(bool on)
{
    // Only the step from off to on loads the starting look. Switching on a shadow that is already
    // on keeps its values, and so does switching it off.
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
    // The cast drops the fraction: 0.5 gives 127, which FromEffect reads back as about 0.498. A
    // NaN would pass through the clamp, so non-finite values become 1.0 first.
    effect.SetOpacity(static_cast<BYTE>(opacity * 255));
    effect.SetLock(static_cast<int>(m_nLock));
    // Lowering the flag here is why this method cannot be const. ApplyTo has to test the flag
    // before it calls this.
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
    // Rounds to whole steps of the effect's scale. An intensity of 0.3 goes out as 3.7; coming
    // back, 2.7 rounds to 3 and gives 0.333.
    m_dIntensity = std::round(effect.GetIntensity() - 1) / 0.09 / 100;
    m_dOpacity = effect.GetOpacity() / 255.0;
    m_dBlur = effect.GetRadius();
    m_nLock = effect.GetLock();
    m_bForceRegenerate = true;
}

void DropShadowParams::ReadFrom(DrawObject& object)
{
    object.GetEffects(true);
    // The cast selects the const overload; without it this method would call itself without end.
    ReadFrom(static_cast<const DrawObject&>(object));
}

void DropShadowParams::ReadFrom(const DrawObject& object)
{
    const CLayerEffects* effects = object.GetEffects();
    if (const auto* shadow =
            effects ? dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow)) : nullptr) {
        FromEffect(*shadow);
    } else {
        // Without a shadow, a default effect that is switched off goes through the same
        // conversion, so no setting from an earlier object stays behind in the record.
        CShadowEffect none;
        none.SetEnabled(false);
        FromEffect(none);
    }
    m_bForceRegenerate = false;
}

void DropShadowParams::ApplyTo(DrawObject& object)
{
    // Comes before ToEffect, which lowers the flag and would lose the request.
    if (m_bForceRegenerate) {
        object.CleanEffects(true);
        m_bForceRegenerate = false;
    }
    CLayerEffects* effects = object.GetEffects(true);
    const auto* current = dynamic_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow));
    // Starting from the object's own shadow keeps whatever the effect holds beyond the settings
    // that ToEffect writes.
    CShadowEffect shadow = current ? CShadowEffect(*current) : CShadowEffect();
    ToEffect(shadow);
    effects->SetEffect(shadow);
    object.InvalidateEffects(true);
}

void DropShadowParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // This order is the stored format and must match the reading below. The schema 2 fields
        // stay last, so that older data can simply end before them.
        ar << m_bOn << m_dDistance << m_dAngle << m_dShearX << m_dShearY << m_dScaleX << m_dScaleY
           << m_dwColour << m_dIntensity << m_dOpacity << m_dBlur;
        ar << m_nLock << m_bForceRegenerate;
        return;
    }
    // Read into a copy, so that a short archive leaves the record as it was.
    const UINT schema = ar.GetObjectSchema();
    // Because the copy starts from this record, schema 1 data leaves the lock and the flag at
    // their present values. The schema is unsigned, so -1 is its largest value and passes the test
    // for 2.
    DropShadowParams read(*this);
    ar >> read.m_bOn >> read.m_dDistance >> read.m_dAngle >> read.m_dShearX >> read.m_dShearY >>
        read.m_dScaleX >> read.m_dScaleY >> read.m_dwColour >> read.m_dIntensity >> read.m_dOpacity >>
        read.m_dBlur;
    // Read without a class tag (schema -1), the data counts as current.
    if (schema >= 2)
        ar >> read.m_nLock >> read.m_bForceRegenerate;
    CopyFrom(read);
}

IMPLEMENT_PROPERTY_EXCHANGE(DropShadowParams)

bool DropShadowParams::ExchangeProperties(PropertyExchange& ex)
{
    // The defaults come from a default-built record, so they cannot drift from the members' own
    // initial values.
    const DropShadowParams def;
    Exchange(ex, u"On", m_bOn, def.m_bOn);
    Exchange(ex, u"Distance", m_dDistance, def.m_dDistance);
    Exchange(ex, u"Angle", m_dAngle, def.m_dAngle);
    Exchange(ex, u"ShearX", m_dShearX, def.m_dShearX);
    Exchange(ex, u"ShearY", m_dShearY, def.m_dShearY);
    Exchange(ex, u"ScaleX", m_dScaleX, def.m_dScaleX);
    Exchange(ex, u"ScaleY", m_dScaleY, def.m_dScaleY);
    Exchange(ex, u"Colour", m_dwColour, def.m_dwColour);
    Exchange(ex, u"Intensity", m_dIntensity, def.m_dIntensity);
    Exchange(ex, u"Opacity", m_dOpacity, def.m_dOpacity);
    Exchange(ex, u"Blur", m_dBlur, def.m_dBlur);
    ExchangeLong(ex, u"Lock", m_nLock, def.m_nLock);
    Exchange(ex, u"ForceRegenerate", m_bForceRegenerate, def.m_bForceRegenerate);
    return true;
}
