#pragma once

// The members of OneValueAtt, for the source files that instantiate it.

#include "model/PropertyFunctions.h"
#include "model/text/attributes/OneValueAtt.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

template <typename Derived, typename T, typename Traits>
OneValueAtt<Derived, T, Traits>::OneValueAtt(T* owned) : m_pValue(owned)
{
}

template <typename Derived, typename T, typename Traits>
OneValueAtt<Derived, T, Traits>::OneValueAtt(const OneValueAtt& other) : Story::CAtt(other), m_pValue(other.m_pValue)
{
}

template <typename Derived, typename T, typename Traits> OneValueAtt<Derived, T, Traits>::~OneValueAtt() = default;

template <typename Derived, typename T, typename Traits>
void OneValueAtt<Derived, T, Traits>::SetValue(const T* value)
{
    m_pValue.CopyFrom(value);
}

template <typename Derived, typename T, typename Traits>
size_t OneValueAtt<Derived, T, Traits>::GetHash() const
{
    return Traits::Hash(m_pValue.get());
}

template <typename Derived, typename T, typename Traits>
bool OneValueAtt<Derived, T, Traits>::IsEqual(const Story::CAtt& other) const
{
    return Traits::Equal(m_pValue.get(), static_cast<const OneValueAtt&>(other).m_pValue.get());
}

template <typename Derived, typename T, typename Traits>
bool OneValueAtt<Derived, T, Traits>::IsScalable(double sx, double sy) const
{
    return Traits::IsScalable(m_pValue.get());
}

template <typename Derived, typename T, typename Traits>
Kernel::CPtr<Story::CAtt> OneValueAtt<Derived, T, Traits>::MakeScaled(double sx, double sy) const
{
    const auto scaled = Traits::Scaled(m_pValue.get(), sx, sy);
    const auto& self = static_cast<const Derived&>(*this);
    return Kernel::CPtr<Story::CAtt>(scaled ? new Derived(*scaled) : self.Clone());
}

// The schema, the attribute's own part, then the value object.
template <typename Derived, typename T, typename Traits>
void OneValueAtt<Derived, T, Traits>::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, Traits::Schema, Traits::Schema);
    Story::CAtt::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteObject(m_pValue.get());
    else
        m_pValue.reset(Traits::Read(ar).release());
}

template <typename Derived, typename T, typename Traits>
bool OneValueAtt<Derived, T, Traits>::GetProperties(IClassProperty* node)
{
    if (!Story::CAtt::GetProperties(node))
        return false;
    if (Traits::IsWritten(m_pValue.get(), node))
        WriteObjectProperty(node, Traits::Key, m_pValue.get());
    return true;
}

template <typename Derived, typename T, typename Traits>
bool OneValueAtt<Derived, T, Traits>::SetProperties(IClassProperty* node)
{
    if (!Story::CAtt::SetProperties(node))
        return false;
    Traits::ReadProperty(node, Traits::Key, m_pValue);
    return true;
}

// What most values share: always written (a null one writes nothing), and
// only a value of the class replaces the one held.
struct OneValueDefaults
{
    static bool IsWritten(const void*, IClassProperty*) { return true; }
    template <typename P> static void ReadProperty(IClassProperty* node, const char16_t* key, P& held)
    {
        ReadHeldObjectProperty(node, key, held);
    }
};
