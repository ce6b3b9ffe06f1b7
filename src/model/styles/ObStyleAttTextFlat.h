#pragma once

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Text.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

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
        bool hasValue = true;
        VCFF::SerializeAsBool(ar, hasValue);
        if (hasValue)
            m_Flat.Serialize(ar);
    }
    bool ExchangeProperties(PropertyExchange& ex) override
    {
        bool ok = ObStyleAtt_Text::ExchangeProperties(ex);
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring())
            WriteEmbeddedProperties(node, &m_Flat, Derived::kFlatKey);
        else if (IClassProperty* flat = node->FindChild(Derived::kFlatKey))
            ok = m_Flat.SetProperties(flat) && ok;
        return ok;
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
