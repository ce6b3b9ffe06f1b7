#pragma once

// What the rows share that only give new objects a value from the
// application's defaults: the kind's own forms store the value, so the
// row takes no part in them; it copies, compares and keeps the value
// through the kind's getter and setter, and makes another value to test
// with. The kinds of rows say how the default is read and kept.

#include <memory>

#include "platform/kernel/AttributeRowKinds.h"

template <typename Owner, typename T, typename Got, typename Put>
class DefaultOnlyAttribute : public Attribute<Owner>
{
public:
    using Getter = Got (*)(const Owner&);
    using Setter = void (*)(Owner&, Put);

    DefaultOnlyAttribute(const char16_t* key, const char16_t* defaultsKey, Getter get, Setter set)
        : Attribute<Owner>(key, 0, defaultsKey), m_get(get), m_set(set)
    {
    }

    bool Exchange(PropertyExchange&, Owner&) const override { return true; }
    void Serialize(CArchive&, Owner&) const override {}
    void Copy(Owner& to, const Owner& from) const override { m_set(to, m_get(from)); }
    bool Equal(const Owner& a, const Owner& b) const override { return m_get(a) == m_get(b); }
    void Transform(Owner&, const V2DLtGeneral&) const override {}
    // The kind keeps its own starting values; nothing to reset here.
    void Reset(Owner&) const override {}
    void SetOther(Owner& owner, int seed) const override { m_set(owner, Other(seed)); }
    std::unique_ptr<AttributeValue> Record(const Owner& owner) const override
    {
        return std::make_unique<Attr::Detail::Held<T>>(m_get(owner));
    }
    void Restore(Owner& owner, const AttributeValue& value) const override
    {
        m_set(owner, static_cast<const Attr::Detail::Held<T>&>(value).Get());
    }

protected:
    // A value other than a new object's, different for neighbouring seeds.
    virtual T Other(int seed) const = 0;
    Got Get(const Owner& owner) const { return m_get(owner); }
    void Set(Owner& owner, Put value) const { m_set(owner, value); }

private:
    Getter m_get;
    Setter m_set;
};
