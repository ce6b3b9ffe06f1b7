#pragma once

// The members of OneValueAtt, for the source files that instantiate it.

#include "model/PropertyFunctions.h"
#include "model/text/attributes/OneValueAtt.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/mfc/CArchive.h"

template <typename Derived, typename T, typename Traits, typename Base>
OneValueAtt<Derived, T, Traits, Base>::OneValueAtt(T* owned) : m_pValue(owned)
{
}

template <typename Derived, typename T, typename Traits, typename Base>
OneValueAtt<Derived, T, Traits, Base>::OneValueAtt(const OneValueAtt& other) : Base(other), m_pValue(other.m_pValue)
{
}

template <typename Derived, typename T, typename Traits, typename Base> OneValueAtt<Derived, T, Traits, Base>::~OneValueAtt() = default;

template <typename Derived, typename T, typename Traits, typename Base>
void OneValueAtt<Derived, T, Traits, Base>::SetValue(const T* value)
{
    m_pValue.CopyFrom(value);
    static_cast<Derived&>(*this).OnValueChanged();
}

template <typename Derived, typename T, typename Traits, typename Base>
size_t OneValueAtt<Derived, T, Traits, Base>::GetHash() const
{
    return Traits::Hash(m_pValue.get());
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::IsEqual(const Story::CAtt& other) const
{
    return Traits::Equal(m_pValue.get(), static_cast<const OneValueAtt&>(other).m_pValue.get());
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::IsScalable(double sx, double sy) const
{
    return Traits::IsScalable(m_pValue.get());
}

template <typename Derived, typename T, typename Traits, typename Base>
Kernel::CPtr<Story::CAtt> OneValueAtt<Derived, T, Traits, Base>::MakeScaled(double sx, double sy) const
{
    const auto scaled = Traits::Scaled(m_pValue.get(), sx, sy);
    const auto& self = static_cast<const Derived&>(*this);
    return Kernel::CPtr<Story::CAtt>(scaled ? new Derived(*scaled) : self.Clone());
}

// The schema, the attribute's own part, then the value object. Traits that
// read older schemas name the oldest and read the value by schema.
template <typename Derived, typename T, typename Traits, typename Base>
void OneValueAtt<Derived, T, Traits, Base>::Serialize(CArchive& ar)
{
    constexpr int oldest = [] {
        if constexpr (requires { Traits::OldestSchema; })
            return int(Traits::OldestSchema);
        else
            return int(Traits::Schema);
    }();
    const int schema = VCFF::SerializeSchema(ar, oldest, Traits::Schema);
    Base::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pValue.get());
        return;
    }
    if constexpr (requires { Traits::Read(ar, schema); })
        m_pValue.reset(Traits::Read(ar, schema).release());
    else
        m_pValue.reset(Traits::Read(ar).release());
    static_cast<Derived&>(*this).OnValueChanged();
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::GetProperties(IClassProperty* node)
{
    if (!Base::GetProperties(node))
        return false;
    if (Traits::IsWritten(m_pValue.get(), node))
        WriteObjectProperty(node, Traits::Key, m_pValue.get());
    return true;
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::SetProperties(IClassProperty* node)
{
    if (!Base::SetProperties(node))
        return false;
    Traits::ReadProperty(node, Traits::Key, m_pValue);
    static_cast<Derived&>(*this).OnValueChanged();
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

// A fill that paints the text: hashed, compared and scaled as a fill.
struct PaintingFillTraits : OneValueDefaults
{
    static size_t Hash(const VorelGDI::CFill* fill) { return TextAttGraphics::FillHash(fill); }
    static bool Equal(const VorelGDI::CFill* a, const VorelGDI::CFill* b) { return TextAttGraphics::FillsEqual(a, b); }
    static bool IsScalable(const VorelGDI::CFill* fill) { return TextAttGraphics::IsScalableFill(fill); }
    static auto Scaled(const VorelGDI::CFill* fill, double sx, double sy)
    {
        return TextAttGraphics::ScaledFill(fill, sx, sy);
    }
};
