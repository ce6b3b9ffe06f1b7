#pragma once

// A row of a kind's table for a number a new object of the kind takes from
// the application's defaults (a column count, a margin, an alignment),
// through the kind's setter, kept as the object's. A missing key gives the
// row's missing value; a number outside the row's range is clamped into
// it, or read as missing where the kind says so.

#include <climits>

#include "model/DefaultOnlyAttribute.h"
#include "platform/common/VCAttributesMgr.h"

template <typename Owner> class NumberDefaultAttribute final : public DefaultOnlyAttribute<Owner, int, int, int>
{
    using Base = DefaultOnlyAttribute<Owner, int, int, int>;

public:
    enum OutOfRange
    {
        Clamped,
        ReadAsMissing
    };

    NumberDefaultAttribute(const char16_t* key, const char16_t* defaultsKey, typename Base::Getter get,
                           typename Base::Setter set, int missing = 0, int lowest = INT_MIN, int highest = INT_MAX,
                           OutOfRange outside = Clamped)
        : Base(key, defaultsKey, get, set), m_missing(missing), m_lowest(lowest), m_highest(highest),
          m_outside(outside)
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
        this->Set(owner, value);
        return found;
    }
    void StoreDefault(const Owner& owner, VCAttributesMgr& attributes, const CString& key) const override
    {
        attributes.Set(key, this->Get(owner));
    }
    void StoreOther(VCAttributesMgr& attributes, const CString& key, int seed) const override
    {
        attributes.Set(key, Other(seed));
    }

private:
    // Inside the range and other than the missing value.
    int Other(int seed) const override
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

    int m_missing;
    int m_lowest;
    int m_highest;
    OutOfRange m_outside;
};
