#pragma once

#include <map>

#include "platform/mfc/CString.h"

// Names to values of one kind, looked up through a chain of fallback maps
// of the same kind (an object's, its definition's, its set's, the store's).
template <typename T> class ThemeGraphicParamMap
{
public:
    struct Less
    {
        bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
    };
    using Entries = std::map<CString, T, Less>;

    Entries& GetEntries() { return m_entries; }
    const Entries& GetEntries() const { return m_entries; }
    T& operator[](const CString& name) { return m_entries[name]; }
    bool IsEmpty() const { return m_entries.empty(); }

    // Not owned; the owners chain the maps just before each look-up.
    const ThemeGraphicParamMap* GetFallback() const { return m_pFallback; }
    void SetFallback(const ThemeGraphicParamMap* fallback) { m_pFallback = fallback; }

    // The first map along the chain that holds the name wins, whatever its
    // value; false leaves the output as it was.
    bool Lookup(const CString& name, T& out, bool follow) const
    {
        for (const ThemeGraphicParamMap* map = this; map; map = follow ? map->m_pFallback : nullptr) {
            if (auto found = map->m_entries.find(name); found != map->m_entries.end()) {
                out = found->second;
                return true;
            }
        }
        return false;
    }

    void Swap(ThemeGraphicParamMap& other)
    {
        m_entries.swap(other.m_entries);
        std::swap(m_pFallback, other.m_pFallback);
    }

private:
    Entries m_entries;
    const ThemeGraphicParamMap* m_pFallback = nullptr;
};
