#pragma once

// The kinds of rows of attribute tables: a row binds a value handler to a
// member, or to a getter and setter, of the owner. A handler knows one
// stored type: how the property form and the archive write and read it,
// how it compares, and how to make a value other than a default (which the
// test of every registered class sets). Each layer brings the handlers of
// its own stored types.
//
// A handler's Exchange answers false only to refuse the whole read (a
// stored value that is there but cannot be read); a missing key is not a
// refusal.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

namespace Attr {

// What most handlers share: equality by ==, a copy by assignment, no
// defaults key of their own type unless they say so.
template <typename T> struct PlainValue
{
    using Value = T;
    bool Equal(const T& a, const T& b) const { return a == b; }
    T Clone(const T& value) const { return value; }
};

// A text other than the default, different for each seed.
inline CString OtherText(const CString& def, int seed)
{
    return def + u"other" + CString(QString::number(seed));
}

// A text through the kernel's property values (a stored value that is not
// a text refuses the read), archived as the archive's string; the empty
// text is left out of the property form.
struct CheckedText : PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        return Kernel::Props::Exchange(ex, CString(key), value);
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    CString Other(const CString& def, int seed) const { return OtherText(def, seed); }
};

// A value kept only in memory (copied, compared, kept by snapshots); the
// forms that store it do so by hand.
template <typename T> struct Kept : PlainValue<T>
{
    T Other(const T& def, int seed) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return !def;
        else if constexpr (std::is_arithmetic_v<T>)
            return T(def + 3 + seed);
        else
            return T(def.x + 3 + seed, def.y + 5);
    }
};

namespace Detail {
template <typename H>
concept Transforms = requires(const H& h, typename H::Value& v, const V2DLtGeneral& t) { h.Transform(v, t); };
template <typename H>
concept Assigns = requires(const H& h, typename H::Value& to, const typename H::Value& from) { h.Assign(to, from); };
template <typename H>
concept Exchanges = requires(const H& h, PropertyExchange& ex, typename H::Value& v) { h.Exchange(ex, u"", v, v); };
template <typename H>
concept Archives = requires(const H& h, CArchive& ar, typename H::Value& v) { h.Serialize(ar, v); };
template <typename H>
concept HasDefaults = requires(const H& h, const VCAttributesMgr& a, const CString& k, typename H::Value& v) {
    h.Load(a, k, v);
};

template <typename T> class Held final : public AttributeValue
{
public:
    explicit Held(T value) : m_value(std::move(value)) {}
    const T& Get() const { return m_value; }

private:
    T m_value;
};
} // namespace Detail

// The operations every row kind shares, on a value reached by Get/Set of
// the derived row.
template <typename Owner, typename H, typename Self> class ValueAttribute : public Attribute<Owner>
{
public:
    using T = typename H::Value;

    ValueAttribute(const char16_t* key, H handler, T def, unsigned flags, const char16_t* defaultsKey)
        : Attribute<Owner>(key, flags, defaultsKey), m_handler(std::move(handler)), m_default(std::move(def))
    {
    }

    const H& Handler() const { return m_handler; }
    const T& Default() const { return m_default; }

    // The row as stored from that archive schema on (and, where a later
    // schema dropped it, until the first that does not hold it).
    Self&& Stored(int since, int until = 0) &&
    {
        this->SetSchemas(since, until);
        return static_cast<Self&&>(*this);
    }
    // The row's place in an archive ordered by place.
    Self&& ArchivedAt(int place) &&
    {
        this->SetPlace(place);
        return static_cast<Self&&>(*this);
    }

    void Copy(Owner& to, const Owner& from) const override { self().Set(to, m_handler.Clone(self().Get(from))); }
    bool Equal(const Owner& a, const Owner& b) const override
    {
        return m_handler.Equal(self().Get(a), self().Get(b));
    }
    void Transform(Owner& owner, const V2DLtGeneral& transform) const override
    {
        if constexpr (Detail::Transforms<H>) {
            T value = m_handler.Clone(self().Get(owner));
            m_handler.Transform(value, transform);
            self().Set(owner, std::move(value));
        }
    }
    void Reset(Owner& owner) const override { self().Set(owner, m_handler.Clone(m_default)); }
    bool IsDefault(const Owner& owner) const override { return m_handler.Equal(self().Get(owner), m_default); }
    void SetOther(Owner& owner, int seed) const override { self().Set(owner, m_handler.Other(m_default, seed)); }
    void StoreOther(VCAttributesMgr& attributes, const CString& key, int seed) const override
    {
        if constexpr (Detail::HasDefaults<H>)
            m_handler.Store(attributes, key, m_handler.Other(m_default, seed));
    }
    bool LoadDefault(Owner& owner, const VCAttributesMgr& attributes, const CString& key) const override
    {
        if constexpr (Detail::HasDefaults<H>) {
            T value = m_handler.Clone(self().Get(owner));
            if (!m_handler.Load(attributes, key, value))
                return false;
            self().Set(owner, std::move(value));
            return true;
        } else {
            return false;
        }
    }
    void StoreDefault(const Owner& owner, VCAttributesMgr& attributes, const CString& key) const override
    {
        if constexpr (Detail::HasDefaults<H>)
            m_handler.Store(attributes, key, self().Get(owner));
    }
    std::unique_ptr<AttributeValue> Record(const Owner& owner) const override
    {
        return std::make_unique<Detail::Held<T>>(m_handler.Clone(self().Get(owner)));
    }
    void Restore(Owner& owner, const AttributeValue& value) const override
    {
        self().Set(owner, m_handler.Clone(static_cast<const Detail::Held<T>&>(value).Get()));
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }

    H m_handler;
    T m_default;
};

// A row over a data member. With a setter, a snapshot puts the value back
// through it, as undo does, so that what the owner ties to the value
// follows; everything else reads and writes the member.
template <typename Owner, typename H, typename Setter = std::nullptr_t>
class MemberAttribute final : public ValueAttribute<Owner, H, MemberAttribute<Owner, H, Setter>>
{
    using Base = ValueAttribute<Owner, H, MemberAttribute<Owner, H, Setter>>;

public:
    using T = typename H::Value;

    MemberAttribute(T Owner::*member, const char16_t* key, H handler, T def, unsigned flags,
                    const char16_t* defaultsKey, Setter setter = nullptr)
        : Base(key, std::move(handler), std::move(def), flags, defaultsKey), m_member(member), m_setter(setter)
    {
    }

    void Restore(Owner& owner, const AttributeValue& value) const override
    {
        const T& kept = static_cast<const Detail::Held<T>&>(value).Get();
        if constexpr (std::is_same_v<Setter, std::nullptr_t>)
            owner.*m_member = this->Handler().Clone(kept);
        else
            (owner.*m_setter)(this->Handler().Clone(kept));
    }

    const T& Get(const Owner& owner) const { return owner.*m_member; }
    void Set(Owner& owner, T value) const { owner.*m_member = std::move(value); }

    bool Exchange(PropertyExchange& ex, Owner& owner) const override
    {
        if constexpr (Detail::Exchanges<H>)
            return this->Handler().Exchange(ex, this->Key(), owner.*m_member, this->Default());
        else
            return true;
    }
    void Serialize(CArchive& ar, Owner& owner) const override
    {
        if constexpr (Detail::Archives<H>)
            this->Handler().Serialize(ar, owner.*m_member);
    }
    // In place, so that a value shared until written is written once.
    void Transform(Owner& owner, const V2DLtGeneral& transform) const override
    {
        if constexpr (Detail::Transforms<H>)
            this->Handler().Transform(owner.*m_member, transform);
    }
    // The member alone changes, so the table may copy it out of row order;
    // plain values and texts without a handler's own assignment are copied
    // by the table itself.
    CopyPlace PlaceIn(const Owner& sample) const override
    {
        if constexpr (Detail::Assigns<H>) {
            return {CopyPlace::Member};
        } else {
            const auto* member = reinterpret_cast<const unsigned char*>(std::addressof(sample.*m_member));
            const auto offset = std::size_t(member - reinterpret_cast<const unsigned char*>(std::addressof(sample)));
            if constexpr (std::is_trivially_copyable_v<T> && std::is_copy_assignable_v<T>)
                return {CopyPlace::Bytes, offset, sizeof(T)};
            else if constexpr (std::is_same_v<T, CString>)
                return {CopyPlace::Text, offset, sizeof(T)};
            else
                return {CopyPlace::Member};
        }
    }
    // Direct, without the clone of the generic path: rows copy often.
    void Copy(Owner& to, const Owner& from) const override
    {
        if constexpr (Detail::Assigns<H>)
            this->Handler().Assign(to.*m_member, from.*m_member);
        else if constexpr (std::is_copy_assignable_v<T>)
            to.*m_member = from.*m_member;
        else
            to.*m_member = this->Handler().Clone(from.*m_member);
    }

private:
    T Owner::*m_member;
    Setter m_setter;
};

// A row over a getter and a setter: the setter keeps what the owner ties
// to the value (invalidation, coupled values).
template <typename Owner, typename H, typename Getter, typename Setter>
class AccessorAttribute final : public ValueAttribute<Owner, H, AccessorAttribute<Owner, H, Getter, Setter>>
{
    using Base = ValueAttribute<Owner, H, AccessorAttribute<Owner, H, Getter, Setter>>;

public:
    using T = typename H::Value;

    AccessorAttribute(Getter getter, Setter setter, const char16_t* key, H handler, T def, unsigned flags,
                      const char16_t* defaultsKey)
        : Base(key, std::move(handler), std::move(def), flags, defaultsKey), m_getter(getter), m_setter(setter)
    {
    }

    T Get(const Owner& owner) const { return (owner.*m_getter)(); }
    void Set(Owner& owner, T value) const { (owner.*m_setter)(value); }

    bool Exchange(PropertyExchange& ex, Owner& owner) const override
    {
        if constexpr (Detail::Exchanges<H>) {
            T value = Get(owner);
            const bool answer = this->Handler().Exchange(ex, this->Key(), value, this->Default());
            if (ex.IsLoading())
                Set(owner, std::move(value));
            return answer;
        } else {
            return true;
        }
    }
    void Serialize(CArchive& ar, Owner& owner) const override
    {
        if constexpr (Detail::Archives<H>) {
            T value = Get(owner);
            this->Handler().Serialize(ar, value);
            if (ar.IsLoading())
                Set(owner, std::move(value));
        }
    }

private:
    Getter m_getter;
    Setter m_setter;
};

// A row over a data member whose default each kind of owner gives through
// a virtual of the owner (a line style's width): the property form leaves
// out the kind's own default, and a reset takes it.
template <typename Owner, typename H>
class KindDefaultAttribute final : public ValueAttribute<Owner, H, KindDefaultAttribute<Owner, H>>
{
    using Base = ValueAttribute<Owner, H, KindDefaultAttribute<Owner, H>>;

public:
    using T = typename H::Value;
    using DefaultOf = T (Owner::*)() const;

    KindDefaultAttribute(T Owner::*member, DefaultOf defaultOf, const char16_t* key, H handler, unsigned flags)
        : Base(key, std::move(handler), T(), flags, nullptr), m_member(member), m_defaultOf(defaultOf)
    {
    }

    const T& Get(const Owner& owner) const { return owner.*m_member; }
    void Set(Owner& owner, T value) const { owner.*m_member = std::move(value); }

    void Reset(Owner& owner) const override { owner.*m_member = (owner.*m_defaultOf)(); }
    bool IsDefault(const Owner& owner) const override
    {
        return this->Handler().Equal(owner.*m_member, (owner.*m_defaultOf)());
    }
    void SetOther(Owner& owner, int seed) const override
    {
        owner.*m_member = this->Handler().Other((owner.*m_defaultOf)(), seed);
    }
    bool Exchange(PropertyExchange& ex, Owner& owner) const override
    {
        return this->Handler().Exchange(ex, this->Key(), owner.*m_member, (owner.*m_defaultOf)());
    }
    void Serialize(CArchive& ar, Owner& owner) const override { this->Handler().Serialize(ar, owner.*m_member); }

private:
    T Owner::*m_member;
    DefaultOf m_defaultOf;
};

template <typename Owner, typename H>
KindDefaultAttribute<Owner, H> FieldWithKindDefault(typename H::Value Owner::*member,
                                                    typename H::Value (Owner::*defaultOf)() const,
                                                    const char16_t* key, H handler, unsigned flags)
{
    return KindDefaultAttribute<Owner, H>(member, defaultOf, key, std::move(handler), flags);
}

// The row makers: Field(&Owner::m_member, key, handler, default, flags
// [, defaults key]) and Accessor(&Owner::Get, &Owner::Set, ...).
template <typename Owner, typename H>
MemberAttribute<Owner, H> Field(typename H::Value Owner::*member, const char16_t* key, H handler,
                                typename H::Value def, unsigned flags, const char16_t* defaultsKey = nullptr)
{
    return MemberAttribute<Owner, H>(member, key, std::move(handler), std::move(def), flags, defaultsKey);
}

// The same with the setter a snapshot restores through.
template <typename Owner, typename H, typename S>
MemberAttribute<Owner, H, S Owner::*> FieldSetBy(typename H::Value Owner::*member, S Owner::*setter,
                                                 const char16_t* key, H handler, typename H::Value def,
                                                 unsigned flags)
{
    return MemberAttribute<Owner, H, S Owner::*>(member, key, std::move(handler), std::move(def), flags, nullptr,
                                                 setter);
}

template <typename Owner, typename H, typename G, typename S>
AccessorAttribute<Owner, H, G Owner::*, S Owner::*> Accessor(G Owner::*getter, S Owner::*setter,
                                                               const char16_t* key, H handler,
                                                               typename H::Value def, unsigned flags,
                                                               const char16_t* defaultsKey = nullptr)
{
    return AccessorAttribute<Owner, H, G Owner::*, S Owner::*>(getter, setter, key, std::move(handler),
                                                               std::move(def), flags, defaultsKey);
}

// A hand-written part of the archive form, walked at its place among the
// rows of its schemas: what no handler expresses (a nested object, a value
// whose stored form changed between schemas, one read and dropped). It has
// no value of its own for the other forms.
template <typename Owner> class ArchiveStepAttribute final : public Attribute<Owner>
{
public:
    using Routine = void (*)(CArchive& ar, Owner& owner, int schema);

    ArchiveStepAttribute(const char16_t* key, int since, int until, Routine routine)
        : Attribute<Owner>(key, ArchiveStep, nullptr), m_routine(routine)
    {
        this->SetSchemas(since, until);
    }
    ArchiveStepAttribute&& ArchivedAt(int place) &&
    {
        this->SetPlace(place);
        return std::move(*this);
    }

    void Archive(CArchive& ar, Owner& owner, int schema) const override { m_routine(ar, owner, schema); }
    void Serialize(CArchive& ar, Owner& owner) const override { m_routine(ar, owner, this->Since()); }
    bool Exchange(PropertyExchange&, Owner&) const override { return true; }
    void Copy(Owner&, const Owner&) const override {}
    bool Equal(const Owner&, const Owner&) const override { return true; }
    void Transform(Owner&, const V2DLtGeneral&) const override {}
    void Reset(Owner&) const override {}
    void SetOther(Owner&, int) const override {}
    void StoreOther(VCAttributesMgr&, const CString&, int) const override {}
    bool LoadDefault(Owner&, const VCAttributesMgr&, const CString&) const override { return false; }
    void StoreDefault(const Owner&, VCAttributesMgr&, const CString&) const override {}
    std::unique_ptr<AttributeValue> Record(const Owner&) const override { return nullptr; }
    void Restore(Owner&, const AttributeValue&) const override {}

private:
    Routine m_routine;
};

// A step of the version byte a level writes before its values; a read
// of another version is refused.
template <typename Owner, BYTE Version> void VersionByte(CArchive& ar, Owner&, int)
{
    if (ar.IsStoring()) {
        ar << Version;
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != Version)
        throw CArchiveException(CArchiveException::badSchema);
}

// Step(key, since[, until], routine): the routine reads or writes the
// step's part of the archive of the schema it is given.
template <typename Owner>
ArchiveStepAttribute<Owner> Step(const char16_t* key, int since, int until,
                                 typename ArchiveStepAttribute<Owner>::Routine routine)
{
    return ArchiveStepAttribute<Owner>(key, since, until, routine);
}
template <typename Owner>
ArchiveStepAttribute<Owner> Step(const char16_t* key, int since,
                                 typename ArchiveStepAttribute<Owner>::Routine routine)
{
    return ArchiveStepAttribute<Owner>(key, since, 0, routine);
}

} // namespace Attr

namespace Attributes {

// The archive rows, written in row order or read as a whole: a failed read
// leaves the object as it was.
template <typename Owner> void SerializeWhole(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner)
{
    if (ar.IsStoring()) {
        Serialize(table, ar, owner);
        return;
    }
    ReadWhole(owner, false, [&](Owner& read) {
        Serialize(table, ar, read);
        return true;
    });
}

// The archive of a schema, a failed read leaving the rows as they were.
template <typename Owner>
void SerializeKeeping(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner, int schema)
{
    if (ar.IsStoring()) {
        Serialize(table, ar, owner, schema);
        return;
    }
    Snapshot kept = Record(table, owner, Attr::Archive);
    try {
        Serialize(table, ar, owner, schema);
    } catch (...) {
        Restore(table, owner, kept, Attr::Archive);
        throw;
    }
}

} // namespace Attributes
