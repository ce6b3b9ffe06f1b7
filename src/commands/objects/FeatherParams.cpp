/*
 * Holds the feather settings and moves them between the dialog's form, a CFeatherEffect, an
 * archive and a property exchange. Copying, comparing, serializing and exchanging all walk one
 * attribute table, so a setting has to be in that table to take part in them. ReadFrom and ApplyTo
 * connect the record with an object by way of FromEffect and ToEffect. Force regenerate is no part
 * of the effect: it is a request that ApplyTo uses up.
 */
#include "commands/objects/FeatherParams.h"

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "model/AttributeRows.h"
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
    // Null stands both for an object without an effects set and for a set without a feather, so
    // callers need one test for the two.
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
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void FeatherParams::CopyFrom(const FeatherParams& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// Every value is written to the property form, defaults too.
const AttributeTable<FeatherParams>& FeatherParams::GetAttributeTable()
{
    using namespace Attr;
    using Self = FeatherParams;
    // The table is built on the first call and shared by all records. Its defaults match the
    // member initialisers of the class.
    static const AttributeTable<Self> table(RUNTIME_CLASS(FeatherParams), nullptr,
        Field(&Self::m_bOn, u"On", Always<bool>{}, true, Stored),
        Field(&Self::m_dOpacity, u"Opacity", Always<double>{}, 1.0, Stored),
        Field(&Self::m_dBlur, u"Blur", Always<double>{}, 5.0, Stored),
        Field(&Self::m_bForceRegenerate, u"ForceRegenerate", Always<bool>{}, false, Stored));
    return table;
}

void FeatherParams::SetOn(bool on)
{
    // A record that is off with opacity 0.2 comes on with 1.0 and blur 5.0; one that is already on
    // keeps its 0.2.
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
    // The cast drops the fraction: 0.5 gives 127.5, is stored as 127 and reads back as about
    // 0.498. A NaN or infinite opacity has already become 1.0, because clamping alone does not
    // catch a NaN.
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
        // Opacity and blur come from a default CFeatherEffect here, not from the defaults of this
        // class.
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
        // Clearing the flag makes the request count once: applying the record again does not drop
        // the input a second time.
        m_bForceRegenerate = false;
    }
    CLayerEffects* effects = object.GetEffects(true);
    const CFeatherEffect* current = FeatherOf(effects);
    // Starting from the present feather keeps whatever the effect holds besides the enabled state,
    // blur and opacity that ToEffect writes.
    CFeatherEffect feather = current ? CFeatherEffect(*current) : CFeatherEffect();
    ToEffect(feather);
    effects->SetEffect(feather);
    object.InvalidateEffects(true);
}

void FeatherParams::Serialize(CArchive& ar)
{
    // A versionable class has to fetch its schema number while loading. The number is not used, so
    // every accepted schema is read with the same layout.
    if (ar.IsLoading())
        ar.GetObjectSchema();
    // A short archive leaves the record as it was.
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool FeatherParams::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
