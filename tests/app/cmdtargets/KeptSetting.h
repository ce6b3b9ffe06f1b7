/*
 * Scope guard over the shared application attributes: construction saves and removes one key,
 * destruction drops whatever was stored under it since and writes the saved value back.
 */
#pragma once

#include <optional>

#include "platform/kernel/CVariant.h"
#include "settings/AppAttributesMgr.h"

// An application setting cleared for a test and given back as it was.
class KeptSetting
{
public:
    explicit KeptSetting(const char16_t* key) : m_key(key)
    {
        CVariant value;
        if (GetAppAttributes()->Get(m_key, value))
            m_value = value;
        GetAppAttributes()->RemoveKey(m_key);
    }
    ~KeptSetting()
    {
        GetAppAttributes()->RemoveKey(m_key);
        if (m_value)
            GetAppAttributes()->Set(m_key, *m_value);
    }
    KeptSetting(const KeptSetting&) = delete;
    KeptSetting& operator=(const KeptSetting&) = delete;

private:
    CString m_key;
    // Empty when Get found no value; the destructor then leaves the key removed.
    std::optional<CVariant> m_value;
};
