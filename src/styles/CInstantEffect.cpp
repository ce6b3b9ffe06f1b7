/*
 * Stores and restores an instant-effect preset, made of a name, a set of layer effects and a
 * preview picture, in an archive or as named properties. One attribute table describes the fields,
 * and Serialize, GetProperties and SetProperties all run through it, so they cannot drift apart.
 * The Effects type tells the table how to exchange, compare, copy and vary the effect set, for
 * which null and an empty set mean the same.
 */
#include "styles/CInstantEffect.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapRows.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"

IMPLEMENT_SERIAL(CInstantEffect, VCObject, 1)

namespace {
constexpr int kSchema = 1;

// The preset's effects: a child object of the key when there are any, a
// read starting from a fresh set (a child of another class refuses it);
// inline in the archive, an empty set when there are none. No effects and
// an empty set are alike.
struct Effects
{
    using Value = std::unique_ptr<CLayerEffects>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (value)
                VorelGDI::Props::WriteObject(node, key, value.get());
            return true;
        }
        // Made before the key is looked up, so a missing key yields an empty set rather than null.
        auto effects = std::make_unique<CLayerEffects>();
        bool found = false;
        if (IPropHandler* read = VorelGDI::Props::ReadObject(node, key, RUNTIME_CLASS(CLayerEffects), found))
            effects.reset(dynamic_cast<CLayerEffects*>(read));
        else if (found)
            return false;
        value = std::move(effects);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            // The archive form has no mark for absent effects, so null writes an empty set and a
            // later read still finds the data it expects.
            if (value) {
                value->Serialize(ar);
            } else {
                CLayerEffects none;
                none.Serialize(ar);
            }
            return;
        }
        auto effects = std::make_unique<CLayerEffects>();
        effects->Serialize(ar);
        value = std::move(effects);
    }
    bool Equal(const Value& a, const Value& b) const
    {
        const CLayerEffects none;
        return (a ? *a : none) == (b ? *b : none);
    }
    Value Clone(const Value& value) const { return value ? std::make_unique<CLayerEffects>(*value) : nullptr; }
    // The given value is ignored and the seed alone sets the shadow's opacity: seeds 5 and 6 give
    // 15 and 16, hence two unequal sets.
    Value Other(const Value&, int seed) const
    {
        auto effects = std::make_unique<CLayerEffects>();
        CShadowEffect shadow;
        shadow.SetOpacity(BYTE(10 + seed));
        effects->SetEffect(shadow);
        return effects;
    }
};

// An old flag with no meaning left: written false, read and dropped.
void LegacyFlag(CArchive& ar, CInstantEffect&, int)
{
    bool legacy = false;
    // The flag still takes up its place in the archive; without this call, reading and writing
    // would fall out of step with stored presets.
    VCFF::Serialize(ar, legacy);
}
} // namespace

const AttributeTable<CInstantEffect>& CInstantEffect::GetAttributeTable()
{
    using namespace Attr;
    using Self = CInstantEffect;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CInstantEffect), nullptr,
        Field(&Self::m_strName, u"Name", CheckedText{}, CString(), Stored),
        Field(&Self::m_pEffects, u"Effects", Effects{}, nullptr, Stored),
        Field(&Self::m_pPreview, u"Preview", VorelGDI::BitmapRows::SharedPicture<VorelGDI::CLtBitmap>{}, Kernel::CPtr<VorelGDI::CLtBitmap>(), Stored),
        Step<Self>(u"Legacy", 0, &LegacyFlag));
    return table;
}

CInstantEffect::CInstantEffect() = default;

CInstantEffect::~CInstantEffect() = default;

void CInstantEffect::SetEffects(CLayerEffects* effects)
{
    // Takes ownership and deletes the set held before; null clears it. The pointer must come from
    // new and must not be the one already held, which reset would delete.
    m_pEffects.reset(effects);
}

void CInstantEffect::SetPreview(VorelGDI::CLtBitmap* preview)
{
    m_pPreview = preview;
}

void CInstantEffect::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // Thrown before the fields are read, so data of another schema leaves the preset as it was.
    if (ar.IsLoading() && schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    // Reading changes the preset only once all of it has been read.
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, kSchema);
}

bool CInstantEffect::GetProperties(IClassProperty* node)
{
    // Get is meant from the node's side: the preset's values are stored into it here, and
    // SetProperties loads them back.
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

bool CInstantEffect::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}
