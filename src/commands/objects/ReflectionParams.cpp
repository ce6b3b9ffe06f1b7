/*
 * Carries reflection settings between an object's effects and a plain record that can be compared,
 * copied and stored. ReadFrom fills the record through FromEffect, and ApplyTo writes it back
 * through ToEffect. One attribute table drives comparison, copying, the archive and the property
 * form, so a field missing from it would be missing from all four. m_bForceRegenerate passes
 * between these steps as a request for ApplyTo to clean the old effects first.
 */
#include "commands/objects/ReflectionParams.h"

#include <cmath>

#include "model/DrawObject.h"
#include "model/AttributeRows.h"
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
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void ReflectionParams::CopyFrom(const ReflectionParams& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// Every value is written to the property form, defaults too.
const AttributeTable<ReflectionParams>& ReflectionParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = ReflectionParams;
    // Built on the first call and shared by all records. The defaults repeat the member
    // initialisers in the class, so a change to one belongs in the other too.
    static const AttributeTable<Self> table(RUNTIME_CLASS(ReflectionParams), nullptr,
        Field(&Self::m_bOn, u"On", Always<bool>{}, true, Stored),
        Field(&Self::m_dOpacity, u"Opacity", Always<double>{}, 0.5, Stored),
        Field(&Self::m_dHeight, u"Height", Always<double>{}, 0.8, Stored),
        Field(&Self::m_bForceRegenerate, u"ForceRegenerate", Always<bool>{}, false, Stored));
    return table;
}

void ReflectionParams::ToEffect(CReflectionEffect& effect, DrawObject& object)
{
    // The distance comes from the box and is not a setting: a top of 1500 and a bottom of 0 give
    // 1500 / 750 = 2 effect pixels. It therefore goes out of date when the object's height
    // changes, until the settings are applied again.
    const VCRect box = object.GetBBox(true);
    effect.SetAngle(kDownwards);
    // The distance is set in effect pixels directly: scaling the whole
    // effect would shrink its offset and blur again at every application.
    effect.SetDistance((static_cast<double>(box.top) - box.bottom) / kUnitsPerPixel);
    effect.SetEnabled(m_bOn);
    effect.SetHeight(m_dHeight);
    effect.SetOpacity(m_dOpacity);
    // The request is used up once the values are in an effect, which is why this method cannot be
    // const.
    m_bForceRegenerate = false;
}

void ReflectionParams::FromEffect(const CReflectionEffect& effect)
{
    m_bOn = effect.IsEnabled();
    m_dHeight = effect.GetHeight();
    m_dOpacity = effect.GetOpacity();
    // A record filled directly from an effect asks for a clean rebuild at the next ApplyTo. Both
    // ReadFrom overloads lower the flag again after their call.
    m_bForceRegenerate = true;
}

void ReflectionParams::ReadFrom(DrawObject& object)
{
    CLayerEffects* effects = object.GetEffects(true);
    if (const auto* reflection =
            dynamic_cast<const CReflectionEffect*>(effects->GetEffect(CLayerEffect::Reflection))) {
        FromEffect(*reflection);
    } else {
        // Height and opacity come from the effect's own defaults here, so nothing is left over
        // from what the record held before.
        CReflectionEffect none;
        none.SetEnabled(false);
        FromEffect(none);
    }
    m_bForceRegenerate = false;
}

void ReflectionParams::ReadFrom(const DrawObject& object)
{
    const CLayerEffects* effects = object.GetEffects();
    // A null effects set and a set without a reflection end in the same branch.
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
    // Cleaning has to come before the effects are fetched and set below, or it would act on the
    // new reflection. The flag is lowered at once, so a second ApplyTo does not clean again.
    if (m_bForceRegenerate) {
        object.CleanEffects(true);
        m_bForceRegenerate = false;
    }
    CLayerEffects* effects = object.GetEffects(true);
    const auto* current =
        dynamic_cast<const CReflectionEffect*>(effects->GetEffect(CLayerEffect::Reflection));
    // Starting from a copy of the current reflection keeps the properties that ToEffect does not
    // set.
    CReflectionEffect reflection = current ? CReflectionEffect(*current) : CReflectionEffect();
    ToEffect(reflection, object);
    effects->SetEffect(reflection);
    object.InvalidateEffects(true);
}

void ReflectionParams::Serialize(CArchive& ar)
{
    // The schema number is fetched when loading, but its value does not change how the fields are
    // read.
    if (ar.IsLoading())
        ar.GetObjectSchema();
    // A short archive leaves the record as it was.
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool ReflectionParams::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
