/*
 * Keeps a feather's on state, opacity and blur and moves them between an object's layer effects,
 * an archive and a property exchange. ReadFrom takes them from the object through FromEffect, and
 * ApplyTo writes them back through ToEffect. Neither conversion touches the regenerate flag:
 * ReadFrom lowers it, and ApplyTo acts on it once and then lowers it.
 */
#include "commands/FeatherParams.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"

IMPLEMENT_SERIAL(FeatherParams, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr double kShownOpacity = 1.0;
constexpr double kShownBlur = 5.0;

const CFeatherEffect* FeatherOf(const CLayerEffects* effects)
{
    // Gives null for missing effects, a missing feather or an effect of another type, so callers
    // need a single test.
    return effects ? dynamic_cast<const CFeatherEffect*>(effects->GetEffect(CLayerEffect::Feather)) : nullptr;
}

} // namespace

FeatherParams::FeatherParams() = default;

FeatherParams::FeatherParams(DrawObject& object)
{
    ReadFrom(object);
}

FeatherParams::FeatherParams(const FeatherParams& other) : VCObject(other)
{
    CopyFrom(other);
}

FeatherParams& FeatherParams::operator=(const FeatherParams& other)
{
    CopyFrom(other);
    return *this;
}

FeatherParams::~FeatherParams() = default;

bool FeatherParams::operator==(const FeatherParams& other) const
{
    return m_bOn == other.m_bOn && m_dOpacity == other.m_dOpacity && m_dBlur == other.m_dBlur &&
           m_bForceRegenerate == other.m_bForceRegenerate;
}

void FeatherParams::CopyFrom(const FeatherParams& other)
{
    m_bOn = other.m_bOn;
    m_dOpacity = other.m_dOpacity;
    m_dBlur = other.m_dBlur;
    m_bForceRegenerate = other.m_bForceRegenerate;
}

void FeatherParams::SetOn(bool on)
{
    // The starting look is loaded only when the feather goes from off to on; an edited feather
    // that is already on keeps its values.
    if (on && !m_bOn) {
        m_dOpacity = kShownOpacity;
        m_dBlur = kShownBlur;
    }
    m_bOn = on;
}

void FeatherParams::ToEffect(CFeatherEffect& effect) const
{
    effect.SetEnabled(m_bOn);
    effect.SetBlur(m_dBlur);
    // Out-of-range opacities are held to 0..1 so that the byte cannot wrap.
    const double opacity = std::isfinite(m_dOpacity) ? std::clamp(m_dOpacity, 0.0, 1.0) : 1.0;
    // The cast cuts off the fraction, so 0.999 becomes 254 and only 1.0 reaches 255. NaN is
    // replaced beforehand because the clamp would let it through.
    effect.SetOpacity(static_cast<BYTE>(opacity * 255));
}

void FeatherParams::FromEffect(const CFeatherEffect& effect)
{
    m_bOn = effect.IsEnabled();
    m_dOpacity = effect.GetOpacity() / 255.0;
    m_dBlur = effect.GetBlur();
}

void FeatherParams::ReadFrom(DrawObject& object)
{
    // Only read: an object without effects is given none here.
    if (const CFeatherEffect* feather = FeatherOf(object.GetEffects())) {
        FromEffect(*feather);
    } else {
        // A default feather, switched off, supplies the values here, so the record keeps nothing
        // from what it held before.
        CFeatherEffect none;
        none.SetEnabled(false);
        FromEffect(none);
    }
    m_bForceRegenerate = false;
}

void FeatherParams::ApplyTo(DrawObject& object)
{
    if (m_bForceRegenerate) {
        // The feather is computed from the prepared input: drop it so that
        // the next draw builds the feather afresh.
        object.CleanEffects(true);
        m_bForceRegenerate = false;
    }
    CLayerEffects* effects = object.GetEffects(true);
    const CFeatherEffect* current = FeatherOf(effects);
    // Copies the object's own feather if it has one, so that anything ToEffect does not set is
    // kept.
    CFeatherEffect feather = current ? CFeatherEffect(*current) : CFeatherEffect();
    ToEffect(feather);
    effects->SetEffect(feather);
    // Comes after SetEffect, so that the object is marked stale with the new feather already in
    // place.
    object.InvalidateEffects(true);
}

void FeatherParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The reading below must follow this same order, as the values carry no names.
        ar << m_bOn << m_dOpacity << m_dBlur << m_bForceRegenerate;
        return;
    }
    // The result is not used: the four values are read the same way for any schema.
    ar.GetObjectSchema();
    // Read into a copy, so that a short archive leaves the record as it was.
    FeatherParams read(*this);
    ar >> read.m_bOn >> read.m_dOpacity >> read.m_dBlur >> read.m_bForceRegenerate;
    CopyFrom(read);
}

IMPLEMENT_PROPERTY_EXCHANGE(FeatherParams)

bool FeatherParams::ExchangeProperties(PropertyExchange& ex)
{
    // Every value is written, defaults too.
    const FeatherParams def;
    ExchangeAlways(ex, u"On", m_bOn, def.m_bOn);
    ExchangeAlways(ex, u"Opacity", m_dOpacity, def.m_dOpacity);
    ExchangeAlways(ex, u"Blur", m_dBlur, def.m_dBlur);
    ExchangeAlways(ex, u"ForceRegenerate", m_bForceRegenerate, def.m_bForceRegenerate);
    return true;
}
