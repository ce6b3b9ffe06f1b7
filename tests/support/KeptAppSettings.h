/*
 * Takes a snapshot of the listed settings on construction and writes it back on destruction, so
 * the object must exist before the test changes any of them.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/kernel/CVariant.h"
#include "platform/mfc/CString.h"
#include "settings/AppAttributesMgr.h"

// The application's settings under the keys as a test found them, given
// back when it ends (a key that was missing is removed again).
class KeptAppSettings
{
public:
    explicit KeptAppSettings(std::span<const char16_t* const> keys)
    {
        for (const char16_t* key : keys) {
            CVariant value;
            // An empty optional marks a key that Get did not find, keeping it apart from one found
            // with an empty value.
            m_kept.emplace_back(CString(key), GetAppAttributes()->Get(CString(key), value)
                                                  ? std::optional(value)
                                                  : std::nullopt);
        }
    }
    KeptAppSettings(std::initializer_list<const char16_t*> keys)
        : KeptAppSettings(std::span<const char16_t* const>(keys.begin(), keys.size()))
    {
    }
    ~KeptAppSettings()
    {
        for (const auto& [key, value] : m_kept) {
            // Removal is unconditional, so whatever the test stored is gone before a found value
            // is set again.
            GetAppAttributes()->RemoveKey(key);
            if (value)
                GetAppAttributes()->Set(key, *value);
        }
    }
    // A copy would restore the same keys a second time, at its own end.
    KeptAppSettings(const KeptAppSettings&) = delete;
    KeptAppSettings& operator=(const KeptAppSettings&) = delete;

private:
    std::vector<std::pair<CString, std::optional<CVariant>>> m_kept;
};
