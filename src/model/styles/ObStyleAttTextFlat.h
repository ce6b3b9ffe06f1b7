#pragma once

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Text.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

// The flat set of a text kind: in the property form a child of the key with
// its own properties, always written; in the archive a flag that a value
// follows, then the set. Derived gives a set unlike the default (OtherFlat).
template <class Flat, class Derived> struct TextFlatRow : Attr::PlainValue<Flat>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Flat& value, const Flat&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            WriteEmbeddedProperties(node, &value, key);
            return true;
        }
        IClassProperty* flat = node->FindChild(key);
        return !flat || value.SetProperties(flat);
    }
    void Serialize(CArchive& ar, Flat& value) const
    {
        bool hasValue = true;
        VCFF::SerializeAsBool(ar, hasValue);
        if (hasValue)
            value.Serialize(ar);
    }
    Flat Other(const Flat&, int seed) const { return Derived::OtherFlat(seed); }
};

// A text style attribute holding a complete flat set of the text engine's
// attributes (the character and paragraph kinds), of which the style's
// defined components are applied. Derived is the registered class and gives
// the property key (kFlatKey); Component puts one component's value into a
// Delta, which ApplyCmd applies.
template <class Derived, class Flat, class Atts, class Delta, class Component, class ApplyCmd>
class ObStyleAttTextFlat : public ObStyleAtt_Text
{
public:
    // CopyValuesFrom, then the flat set.
    void Assign(const Derived& other)
    {
        CopyValuesFrom(other);
        m_Flat = other.m_Flat;
    }
    const Flat& GetFlat() const { return m_Flat; }
    Flat& GetFlat() { return m_Flat; }

protected:
    // Each component the style defines, in order, puts its values into the
    // delta; a null delta takes nothing.
    void FillDelta(const ObStyle& style, Delta* delta) const
    {
        if (!delta)
            return;
        for (const auto& component : m_Components) {
            const auto* own = dynamic_cast<const Component*>(component.get());
            if (own && style.Defines(own->GetKindId()))
                own->ApplyToDelta(*delta);
        }
    }
public:
    // The text engine's command applying the defined components.
    Story::CCmd* CreateApplyCommand(const ObStyle& style, bool build) const override
    {
        if (!build)
            return nullptr;
        Delta delta;
        FillDelta(style, &delta);
        return new ApplyCmd(&delta);
    }

    ObStyleAtt& CopyFrom(const ObStyleAtt& other) override
    {
        if (const auto* same = dynamic_cast<const Derived*>(&other))
            Assign(*same);
        else
            ObStyleAtt_Text::CopyFrom(other);
        return *this;
    }
    // The components, then equal flat sets.
    bool IsEqual(const ObStyleAtt* other) const override
    {
        if (!ObStyleAtt_Text::IsEqual(other))
            return false;
        const auto* same = dynamic_cast<const Derived*>(other);
        return same && same->m_Flat == m_Flat;
    }
    ObStyleAtt* CreateCopy() const override { return new Derived(static_cast<const Derived&>(*this)); }

    // Schema 2: the text record, a flag that a value follows, the flat set.
    void Serialize(CArchive& ar) override
    {
        VCFF::SerializeSchema(ar, kSchema, kSchema);
        ObStyleAtt_Text::Serialize(ar);
        Attributes::Serialize(Derived::GetAttributeTable(), ar, static_cast<Derived&>(*this));
    }
    bool ExchangeProperties(PropertyExchange& ex) override
    {
        const bool ok = ObStyleAtt_Text::ExchangeProperties(ex);
        return Attributes::Exchange(Derived::GetAttributeTable(), ex, static_cast<Derived&>(*this)) && ok;
    }

protected:
    // The values of the attributes (none for null).
    ObStyleAttTextFlat(int kindId, const Atts* atts) : ObStyleAtt_Text(kindId)
    {
        if (atts)
            m_Flat = Flat(*atts);
    }
    // Derived's copy assigns in its own body, where building its components
    // reaches its own BuildComponents.
    ObStyleAttTextFlat(const ObStyleAttTextFlat& other) : ObStyleAtt_Text(other) {}
    ~ObStyleAttTextFlat() override = default;

    Flat m_Flat;

private:
    static constexpr int kSchema = 2;
};
