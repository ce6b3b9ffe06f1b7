#pragma once

// A row of a kind's table for a number a new object of the kind takes from
// the application's defaults (a column count, a margin, an alignment). The
// kind's own forms store the value; the row only reads the default through
// the kind's setter and keeps the object's value as the default for the
// next. A missing key gives the row's missing value; a number outside the
// row's range is clamped into it, or read as missing where the kind says so.

#include <climits>
#include <memory>

#include "platform/common/VCAttributesMgr.h"
#include "platform/kernel/AttributeRowKinds.h"

template <typename Owner> class NumberDefaultAttribute final : public Attribute<Owner>
{
public:
    using Getter = int (*)(const Owner&);
    using Setter = void (*)(Owner&, int);
    enum OutOfRange
    {
        Clamped,
        ReadAsMissing
    };

    NumberDefaultAttribute(const char16_t* key, const char16_t* defaultsKey, Getter get, Setter set, int missing = 0,
                           int lowest = INT_MIN, int highest = INT_MAX, OutOfRange outside = Clamped)
        : Attribute<Owner>(key, 0, defaultsKey), m_get(get), m_set(set), m_missing(missing), m_lowest(lowest),
          m_highest(highest), m_outside(outside)
    {
    }

    bool LoadDefault(Owner& owner, const VCAttributesMgr& attributes, const CString& key) const override
    {
        int value = m_missing;
        const bool found = attributes.Get(key, value);
        if (!found)
            value = m_missing;
        else if (value < m_lowest || value > m_highest)
            value = m_outside == ReadAsMissing ? m_missing : (value < m_lowest ? m_lowest : m_highest);
        m_set(owner, value);
        return found;
    }
    void StoreDefault(const Owner& owner, VCAttributesMgr& attributes, const CString& key) const override
    {
        attributes.Set(key, m_get(owner));
    }
    void StoreOther(VCAttributesMgr& attributes, const CString& key, int seed) const override
    {
        attributes.Set(key, Other(seed));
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
        return std::make_unique<Attr::Detail::Held<int>>(m_get(owner));
    }
    void Restore(Owner& owner, const AttributeValue& value) const override
    {
        m_set(owner, static_cast<const Attr::Detail::Held<int>&>(value).Get());
    }

private:
    // Inside the range and other than the missing value, different for
    // neighbouring seeds.
    int Other(int seed) const
    {
        if (m_lowest == INT_MIN || m_highest == INT_MAX)
            return m_missing + 3 + seed;
        const long long span = (long long)m_highest - m_lowest + 1;
        for (long long step = 1; step < span; ++step) {
            const int value = int(m_lowest + (m_missing - m_lowest + step + seed) % span);
            if (value != m_missing)
                return value;
        }
        return m_missing;
    }

    Getter m_get;
    Setter m_set;
    int m_missing;
    int m_lowest;
    int m_highest;
    OutOfRange m_outside;
};
