/*
 * Builds a list of languages once, in the constructor, and answers lookups by id, display name or
 * key name from it. Key names come from one registry and ids from the other; the display name is
 * derived from the id, or falls back to the key name. Searches run in list order and take the
 * first match, and an id without an entry can still be named by the system.
 */
#include "document/text/LanguageList.h"

#include <algorithm>

#include "platform/common/strings/LocaleLanguageName.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {
constexpr UINT IDS_NONE = 3973;
constexpr UINT IDS_UNKNOWN = 5917;
constexpr UINT IDS_GERMAN_PRE_REFORM = 3559;
const char16_t* const kLanguagesKey = u"Languages";
} // namespace

LanguageList::LanguageList()
{
    VCAppRegistry* registries = VCAppRegistry::Instance();
    Build(registries->GetRegistry(2), registries->GetRegistry(0));
}

LanguageList::LanguageList(const VCRegistry* install, const VCRegistry* user)
{
    Build(install, user);
}

void LanguageList::Build(const VCRegistry* install, const VCRegistry* user)
{
    // Added before the null check, so the list always has a first entry; the sort below relies on
    // that when it starts at begin() + 1.
    m_entries.push_back({CString(u"None"), kNone, LoadResString(IDS_NONE)});
    if (!install)
        return;
    const CString unknown = LoadResString(IDS_UNKNOWN);
    for (const CString& name : install->GetKeyList(CString(kLanguagesKey))) {
        Entry entry;
        entry.keyName = name;
        // Without a user registry, or without a stored Id, the language stays listed under
        // kUnknown, so several entries may share that id.
        entry.id = user ? user->GetInt(GetLanguageKey(name), CString(u"Id"), kUnknown) : kUnknown;
        entry.displayName = GetSystemLanguageName(entry.id);
        // A language the system cannot name shows its key name, which keeps such entries apart in
        // the list.
        if (entry.displayName == unknown)
            entry.displayName = name;
        m_entries.push_back(entry);
    }
    // Ordinal and stable: keys of one display name keep the registry's order.
    std::stable_sort(m_entries.begin() + 1, m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.displayName.Compare(b.displayName) < 0;
    });
}

void LanguageList::GetDisplayNames(std::vector<CString>& out) const
{
    for (const Entry& entry : m_entries)
        out.push_back(entry.displayName);
}

// The pointer leads into m_entries and is valid only as long as this list is.
const LanguageList::Entry* LanguageList::FindById(int id) const
{
    for (const Entry& entry : m_entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const LanguageList::Entry* LanguageList::FindByDisplayName(const CString& name) const
{
    for (const Entry& entry : m_entries)
        if (entry.displayName == name)
            return &entry;
    return nullptr;
}

CString LanguageList::GetLanguageName(int id) const
{
    const Entry* entry = FindById(id);
    return entry ? entry->displayName : GetSystemLanguageName(id);
}

CString LanguageList::GetKeyName(int id) const
{
    const Entry* entry = FindById(id);
    return entry ? entry->keyName : CString(u"Unknown");
}

int LanguageList::GetIdByDisplayName(const CString& name) const
{
    const Entry* entry = FindByDisplayName(name);
    return entry ? entry->id : kUnknown;
}

int LanguageList::GetIdByKeyName(const CString& name) const
{
    for (const Entry& entry : m_entries)
        if (entry.keyName == name)
            return entry.id;
    return kUnknown;
}

CString LanguageList::GetLanguageKey(const Entry& entry)
{
    return GetLanguageKey(entry.keyName);
}

CString LanguageList::GetLanguageKey(const CString& keyName)
{
    return CString(kLanguagesKey) + CString(u"\\") + keyName;
}

CString LanguageList::GetSystemLanguageName(int id)
{
    // These three ids are settled before the system is asked: they stand for the list's own
    // meanings and have their own strings.
    if (id == kUnknown)
        return LoadResString(IDS_UNKNOWN);
    if (id == kNone)
        return LoadResString(IDS_NONE);
    if (id == kGermanPreReform)
        return LoadResString(IDS_GERMAN_PRE_REFORM);
    CString name = GetLocaleLanguageName(id);
    if (!name.IsEmpty())
        return name;
    // The language with its default sublanguage.
    name = GetLocaleLanguageName((id & ~0xFC00) | 0x400);
    // The sublanguage sits in the bits of 0xFC00, and 0x400 is the default one. An unlisted 0x7C09
    // is retried as 0x0409; a name such as "English (United States)" is cut at the bracket and
    // becomes "English (Unknown)".
    if (!name.IsEmpty()) {
        const int open = name.Find(CString(u" ("));
        if (open > 0)
            name = name.Left(open);
        return name + CString(u" (Unknown)");
    }
    return LoadResString(IDS_UNKNOWN);
}
