/*
 * Keeps one owned value in a text attribute and moves it through copying, comparing, scaling and
 * both stored forms. Whatever depends on the value's type is asked of the static Traits. The
 * attribute's one-row table drives loading and saving: the table calls the row, the row calls the
 * handler, and the handler works on the attribute's own pointer. After construction, each path
 * that replaces the value ends in ValueChanged, so data a Derived computes from the value stays in
 * step with it.
 */
#pragma once

// The members of OneValueAtt, for the source files that instantiate it.

#include "model/PropertyFunctions.h"
#include "model/text/attributes/OneValueAtt.h"
#include "model/text/attributes/TextAttGraphics.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"

// Does not call OnValueChanged: the Derived part does not exist yet while this base is being
// built. A Derived that keeps something computed from the value has to set it up in its own
// constructor.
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
    // Runs after the copy, so the hook sees the new value, which may be null.
    ValueChanged();
}

template <typename Derived, typename T, typename Traits, typename Base>
size_t OneValueAtt<Derived, T, Traits, Base>::GetHash() const
{
    // The pointer may be null, so each Traits function that takes the value must accept null.
    return Traits::Hash(m_pValue.get());
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::IsEqual(const Story::CAtt& other) const
{
    // The cast is unchecked: the caller must already know that both attributes are of the same
    // class.
    return Traits::Equal(m_pValue.get(), static_cast<const OneValueAtt&>(other).m_pValue.get());
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::IsScalable(double sx, double sy) const
{
    // The factors are ignored. The answer depends on the value alone, so even a scale of 1 by 1
    // can report true.
    return Traits::IsScalable(m_pValue.get());
}

template <typename Derived, typename T, typename Traits, typename Base>
Kernel::CPtr<Story::CAtt> OneValueAtt<Derived, T, Traits, Base>::MakeScaled(double sx, double sy) const
{
    // Null means there was nothing to scale, and the attribute is then cloned as it is. Otherwise
    // Derived must have a constructor taking the value by reference and keeping its own copy,
    // because this scaled object dies when the function returns. That constructor gets only the
    // value, so no other state of this attribute is passed on.
    const auto scaled = Traits::Scaled(m_pValue.get(), sx, sy);
    const auto& self = static_cast<const Derived&>(*this);
    return Kernel::CPtr<Story::CAtt>(scaled ? new Derived(*scaled) : self.Clone());
}

// The held value's handler: the property form by the traits' key, written
// where the traits say and read as they say; the archive by the value's
// class.
template <typename T, typename Traits> struct OneValueHandler
{
    using Value = Kernel::ClonePtr<T>;

    bool Equal(const Value& a, const Value& b) const { return Traits::Equal(a.get(), b.get()); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const { return Value(Traits::Other(seed)); }
    // The row's default goes unused: what a missing key means is left to Traits::ReadProperty. The
    // result is true whatever was found, so a missing value does not make the exchange fail.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsLoading())
            Traits::ReadProperty(node, key, value);
        else if (Traits::IsWritten(value.get(), node))
            WriteObjectProperty(node, key, value.get());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        // Storing writes the object together with its class, so loading can recreate the right
        // derived kind. On loading, Traits::Read finishes before reset is called, so if it throws,
        // the old value is still held.
        if (ar.IsStoring())
            ar.WriteObject(value.get());
        else
            value.reset(Traits::Read(ar).release());
    }
};

// The row of the held value: read and written in place, every change
// followed by the attribute's OnValueChanged. Its default is the value a
// new attribute holds.
template <typename Derived, typename H> class OneValueRow final : public Attr::ValueAttribute<Derived, H, OneValueRow<Derived, H>>
{
    using Row = Attr::ValueAttribute<Derived, H, OneValueRow<Derived, H>>;

public:
    using Value = typename H::Value;

    OneValueRow(const char16_t* key, Value def) : Row(key, H{}, std::move(def), Attr::Stored, nullptr) {}

    const Value& Get(const Derived& owner) const { return owner.m_pValue; }
    // Goes through TakeValue so that the hook runs. The two overrides below write to the pointer
    // directly and therefore call ValueChanged themselves.
    void Set(Derived& owner, Value value) const { owner.TakeValue(std::move(value)); }

    bool Exchange(PropertyExchange& ex, Derived& owner) const override
    {
        const bool read = this->Handler().Exchange(ex, this->Key(), owner.m_pValue, this->Default());
        // Only loading can change the value. The hook runs whatever the result was.
        if (ex.IsLoading())
            owner.ValueChanged();
        return read;
    }
    void Serialize(CArchive& ar, Derived& owner) const override
    {
        this->Handler().Serialize(ar, owner.m_pValue);
        if (ar.IsLoading())
            owner.ValueChanged();
    }
};

template <typename Derived, typename T, typename Traits, typename Base>
void OneValueAtt<Derived, T, Traits, Base>::TakeValue(Kernel::ClonePtr<T> value)
{
    m_pValue = std::move(value);
    ValueChanged();
}

template <typename Derived, typename T, typename Traits, typename Base>
void OneValueAtt<Derived, T, Traits, Base>::ReadOldestForm(CArchive& ar, Derived& att, int)
{
    // Traits without an OldestSchema need not define ReadOldest, because this branch is then not
    // instantiated for them.
    if constexpr (requires { Traits::OldestSchema; })
        att.TakeValue(Kernel::ClonePtr<T>(Traits::ReadOldest(ar).release()));
}

template <typename Derived, typename T, typename Traits, typename Base>
const AttributeTable<Derived>& OneValueAtt<Derived, T, Traits, Base>::GetAttributeTable()
{
    using Row = OneValueRow<Derived, OneValueHandler<T, Traits>>;
    // The default is taken from a newly constructed Derived, so it cannot drift from what the
    // constructor sets. The explicit ClonePtr makes a copy that outlives the temporary. Derived's
    // default constructor must not call GetAttributeTable, as it runs while the static table is
    // still being initialised.
    const auto fresh = [] { return Kernel::ClonePtr<T>(Derived().m_pValue); };
    if constexpr (requires { Traits::OldestSchema; }) {
        static const AttributeTable<Derived> table(
            RUNTIME_CLASS(Derived), nullptr,
            Attr::Step<Derived>(Traits::OldestKey, Traits::OldestSchema, Traits::Schema, &ReadOldestForm),
            Row(Traits::Key, fresh()).Stored(Traits::Schema));
        return table;
    } else {
        static const AttributeTable<Derived> table(RUNTIME_CLASS(Derived), nullptr, Row(Traits::Key, fresh()));
        return table;
    }
}

// The schema, the attribute's own part, then the rows the schema holds.
template <typename Derived, typename T, typename Traits, typename Base>
void OneValueAtt<Derived, T, Traits, Base>::Serialize(CArchive& ar)
{
    // The lowest schema accepted on reading. Traits with only Schema = 0 give 0 here, so the
    // accepted range is 0 to 0.
    constexpr int oldest = [] {
        if constexpr (requires { Traits::OldestSchema; })
            return int(Traits::OldestSchema);
        else
            return int(Traits::Schema);
    }();
    const int schema = VCFF::SerializeSchema(ar, oldest, Traits::Schema);
    // The order of these calls is the archive layout: schema, base part, rows. Swapping them would
    // make stored data unreadable.
    Base::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, static_cast<Derived&>(*this), schema);
}

template <typename Derived, typename T, typename Traits, typename Base>
bool OneValueAtt<Derived, T, Traits, Base>::ExchangeProperties(PropertyExchange& ex)
{
    // The base's exchange is passed as a callable, so ExchangeLevel decides when it runs.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, static_cast<Derived&>(*this),
                                     [&] { return Base::ExchangeProperties(ex); });
}

// What most values share: always written (a null one writes nothing), and
// only a value of the class replaces the one held.
struct OneValueDefaults
{
    // Traits inherit these as plain static functions. One that declares the same name hides the
    // version here, with no virtual call involved.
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
    // The seed moves only the first component: seed 0 gives 20, 90, 160 and seed 1 gives 21, 90,
    // 160.
    static VorelGDI::CFill* Other(int seed) { return new VorelGDI::CFillSolid(VorelGDI::MakeColourWord(20 + seed, 90, 160)); }
};
