/*
 * Holds an object's reflection settings and carries them to and from the reflection among its
 * layer effects. ReadFrom fills the settings from an object, and ApplyTo writes them back and
 * invalidates the object's effects. A regenerate flag, raised by FromEffect and cleared by
 * ToEffect, makes the next ApplyTo clean the object's effects first. The settings can also be
 * stored in an archive or exchanged as named properties.
 */
#include "commands/ReflectionParams.h"

#include <cmath>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CReflectionEffect.h"

IMPLEMENT_SERIAL(ReflectionParams, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Three half turns: the reflection hangs below the object.
constexpr double kDownwards = 4.71238898038469;
// Page units per effect pixel.
constexpr double kUnitsPerPixel = 750.0;

} // namespace

ReflectionParams::ReflectionParams() = default;

ReflectionParams::ReflectionParams(const ReflectionParams& other) : VCObject(other)
{
    CopyFrom(other);
}

ReflectionParams& ReflectionParams::operator=(const ReflectionParams& other)
{
    CopyFrom(other);
    return *this;
}

ReflectionParams::~ReflectionParams() = default;

bool ReflectionParams::operator==(const ReflectionParams& other) const
{
    // The doubles are compared exactly, and a differing regenerate flag alone makes two sets
    // unequal.
    return m_bOn == other.m_bOn && m_dOpacity == other.m_dOpacity && m_dHeight == other.m_dHeight &&
           m_bForceRegenerate == other.m_bForceRegenerate;
}

void ReflectionParams::CopyFrom(const ReflectionParams& other)
{
    m_bOn = other.m_bOn;
    m_dOpacity = other.m_dOpacity;
    m_dHeight = other.m_dHeight;
    m_bForceRegenerate = other.m_bForceRegenerate;
}

void ReflectionParams::ToEffect(CReflectionEffect& effect, DrawObject& object)
{
    const VCRect box = object.GetBBox(true);
    effect.SetAngle(kDownwards);
    // The distance is set in effect pixels directly: scaling the whole
    // effect would shrink its offset and blur again at every application.
    effect.SetDistance((static_cast<double>(box.top) - box.bottom) / kUnitsPerPixel);
    effect.SetEnabled(m_bOn);
    effect.SetHeight(m_dHeight);
    effect.SetOpacity(m_dOpacity);
    m_bForceRegenerate = false;
}

void ReflectionParams::FromEffect(const CReflectionEffect& effect)
{
    m_bOn = effect.IsEnabled();
    m_dHeight = effect.GetHeight();
    m_dOpacity = effect.GetOpacity();
    // Settings taken straight from an effect ask for regeneration. Both ReadFrom versions clear
    // the flag again, since their values already match the object.
    m_bForceRegenerate = true;
}

void ReflectionParams::ReadFrom(DrawObject& object)
{
    CLayerEffects* effects = object.GetEffects(true);
    if (const auto* reflection =
            dynamic_cast<const CReflectionEffect*>(effects->GetEffect(CLayerEffect::Reflection))) {
        FromEffect(*reflection);
    } else {
        // An object without a reflection reads as switched off, with the height and opacity of a
        // default effect.
        CReflectionEffect none;
        none.SetEnabled(false);
        FromEffect(none);
    }
    m_bForceRegenerate = false;
}

void ReflectionParams::ReadFrom(const DrawObject& object)
{
    const CLayerEffects* effects = object.GetEffects();
    // This version cannot ask for effects to be created, so it must allow for an object that has
    // none.
    if (const auto* reflection =
            effects ? dynamic_cast<const CReflectionEffect*>(effects->GetEffect(CLayerEffect::Reflection)) : nullptr) {
        FromEffect(*reflection);
    } else {
        CReflectionEffect none;
        none.SetEnabled(false);
        FromEffect(none);
    }
    m_bForceRegenerate = false;
}

void ReflectionParams::ApplyTo(DrawObject& object)
{
    // Cleaning comes before the effects are fetched below, so that no pointer into them is held
    // across it.
    if (m_bForceRegenerate) {
        object.CleanEffects(true);
        m_bForceRegenerate = false;
    }
    CLayerEffects* effects = object.GetEffects(true);
    const auto* current =
        dynamic_cast<const CReflectionEffect*>(effects->GetEffect(CLayerEffect::Reflection));
    // Starting from the current effect keeps whatever ToEffect does not set.
    CReflectionEffect reflection = current ? CReflectionEffect(*current) : CReflectionEffect();
    ToEffect(reflection, object);
    effects->SetEffect(reflection);
    object.InvalidateEffects(true);
}

void ReflectionParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_bOn << m_dOpacity << m_dHeight << m_bForceRegenerate;
        return;
    }
    ar.GetObjectSchema();
    // Reading into a copy leaves this object unchanged if the archive throws halfway. The order
    // must match the one used for storing.
    ReflectionParams read(*this);
    ar >> read.m_bOn >> read.m_dOpacity >> read.m_dHeight >> read.m_bForceRegenerate;
    CopyFrom(read);
}

IMPLEMENT_PROPERTY_EXCHANGE(ReflectionParams)

bool ReflectionParams::ExchangeProperties(PropertyExchange& ex)
{
    // Every value is written, defaults too.
    const ReflectionParams def;
    ExchangeAlways(ex, u"On", m_bOn, def.m_bOn);
    ExchangeAlways(ex, u"Opacity", m_dOpacity, def.m_dOpacity);
    ExchangeAlways(ex, u"Height", m_dHeight, def.m_dHeight);
    ExchangeAlways(ex, u"ForceRegenerate", m_bForceRegenerate, def.m_bForceRegenerate);
    return true;
}
