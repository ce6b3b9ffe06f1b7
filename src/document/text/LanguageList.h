#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class VCRegistry;

// The languages the installation has proofing data for, each under its own
// key below "Languages": the key name, the language id the text engine
// stores, and the name shown. "None" (id 0) is always first; the others
// follow by display name.
class LanguageList
{
public:
    // Id of no language.
    static constexpr int kNone = 0;
    // The user-default language id: what every lookup answers for nothing.
    static constexpr int kUnknown = 1024;
    // German in the spelling from before the reform.
    static constexpr int kGermanPreReform = 0x1000001;

    struct Entry
    {
        CString keyName;
        int id = kUnknown;
        CString displayName;
    };

    // The key names from the installation's registry, the ids from the
    // user's (the application's registries).
    LanguageList();
    // The same from the given registries; either may be null.
    LanguageList(const VCRegistry* install, const VCRegistry* user);

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // Appends every display name in list order.
    void GetDisplayNames(std::vector<CString>& out) const;
    const Entry* FindById(int id) const;
    const Entry* FindByDisplayName(const CString& name) const;
    // The entry's display name, else the system's name of the id.
    CString GetLanguageName(int id) const;
    // "Unknown" when no entry has the id.
    CString GetKeyName(int id) const;
    // 1024 when no entry has the name.
    int GetIdByDisplayName(const CString& name) const;
    int GetIdByKeyName(const CString& name) const;

    // "Languages\<key name>": where every value of a language is read.
    static CString GetLanguageKey(const Entry& entry);
    static CString GetLanguageKey(const CString& keyName);
    // The display name the system gives an id; an unknown sublanguage shows
    // its language's name followed by " (Unknown)".
    static CString GetSystemLanguageName(int id);

private:
    void Build(const VCRegistry* install, const VCRegistry* user);

    std::vector<Entry> m_entries;
};
