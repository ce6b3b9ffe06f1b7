/*
 * Stores, copies and compares the two things a text component holds itself: its id and its
 * advanced flag. The property's value is not kept here, so equality says nothing about it. The
 * archive and the property exchange both run the base part first and then this class's single
 * attribute row.
 */
#include "model/styles/ObStyleAtt_TextComponent.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_TextComponent, ObStyleAtt_Component, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr const char16_t* kAdvancedKey = u"Advanced";
// The id a component made by its run-time class starts with.
constexpr int kEmptyId = 100;
} // namespace

ObStyleAtt_TextComponent::ObStyleAtt_TextComponent() : ObStyleAtt_Component(nullptr, kEmptyId)
{
}

void ObStyleAtt_TextComponent::CopyFrom(const ObStyleAtt_TextComponent& other)
{
    // The parent is not touched, so a component can take another's id and stay with its own owner.
    CopyId(other);
    m_bAdvanced = other.m_bAdvanced;
}

bool ObStyleAtt_TextComponent::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Component::IsEqual(other))
        return false;
    const auto* component = dynamic_cast<const ObStyleAtt_TextComponent*>(other);
    return component && component->m_bAdvanced == m_bAdvanced;
}

ObStyleAtt* ObStyleAtt_TextComponent::CreateCopy() const
{
    // Derived components override this to keep their class; the null parent waits for the list
    // that adopts the copy.
    return new ObStyleAtt_TextComponent(nullptr, m_nKindId, m_bAdvanced);
}

const AttributeTable<ObStyleAtt_TextComponent>& ObStyleAtt_TextComponent::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_TextComponent> table(
        RUNTIME_CLASS(ObStyleAtt_TextComponent), &ObStyleAtt_Component::GetAttributeTable(),
        Attr::Field(&ObStyleAtt_TextComponent::m_bAdvanced, kAdvancedKey, Attr::Bool{}, true, Attr::Stored));
    return table;
}

void ObStyleAtt_TextComponent::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt_Component::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool ObStyleAtt_TextComponent::ExchangeProperties(PropertyExchange& ex)
{
    const bool ok = ObStyleAtt_Component::ExchangeProperties(ex);
    // Runs even when the base reported a failure, so the flag is still exchanged.
    return Attributes::Exchange(GetAttributeTable(), ex, *this) && ok;
}
