/*
 * Loads and saves the spelling switches and the check range as values under one registry key. The
 * constructor loads them at once from the application's registry 0, while saving waits for a
 * caller to ask. Both directions take their names from the same string resources and two literals,
 * so what one writes the other finds.
 */
#include "document/text/SpellCheckerOptions.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {
// Ids of string resources: this one gives the key's name, the other five give value names. If such
// a string changes, values stored under the old name are no longer found.
constexpr UINT IDS_PROOF_READER_KEY = 4937;
constexpr UINT IDS_NUMBERS_RULE = 4975;
constexpr UINT IDS_INITIAL_CAPITAL_RULE = 4973;
constexpr UINT IDS_ALL_CAPITAL_RULE = 4972;
constexpr UINT IDS_MIXED_CAPITAL_RULE = 4974;
constexpr UINT IDS_DOMAIN_NAMES_RULE = 4971;
const char16_t* const kIgnoreLinks = u"Ignore Links";
const char16_t* const kCheckRange = u"Check Range";
} // namespace

SpellCheckerOptions::SpellCheckerOptions()
{
    // With no registry this returns false and the members keep their initial values from the
    // header.
    LoadDefaultConfiguration();
}

CString SpellCheckerOptions::GetDefaultKey() const
{
    return LoadResString(IDS_PROOF_READER_KEY);
}

bool SpellCheckerOptions::LoadDefaultConfiguration()
{
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    return registry && LoadConfiguration(*registry);
}

bool SpellCheckerOptions::SaveDefaultConfiguration()
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    return registry && SaveConfiguration(*registry);
}

bool SpellCheckerOptions::LoadConfiguration(const VCRegistry& registry)
{
    const CString key = GetDefaultKey();
    // The last argument is the fallback for a value that is not stored. It repeats the member's
    // initial value in the header, so change both together.
    m_bIgnoreNumbers = registry.GetBool(key, LoadResString(IDS_NUMBERS_RULE), false);
    m_bIgnoreInitialCaps = registry.GetBool(key, LoadResString(IDS_INITIAL_CAPITAL_RULE), false);
    m_bIgnoreAllCaps = registry.GetBool(key, LoadResString(IDS_ALL_CAPITAL_RULE), false);
    m_bIgnoreMixedCaps = registry.GetBool(key, LoadResString(IDS_MIXED_CAPITAL_RULE), false);
    m_bIgnoreDomainNames = registry.GetBool(key, LoadResString(IDS_DOMAIN_NAMES_RULE), true);
    m_bIgnoreLinks = registry.GetBool(key, CString(kIgnoreLinks), true);
    m_nCheckRange = registry.GetInt(key, CString(kCheckRange), 0);
    return true;
}

bool SpellCheckerOptions::SaveConfiguration(VCRegistry& registry) const
{
    const CString key = GetDefaultKey();
    bool ok = registry.Set(key, LoadResString(IDS_NUMBERS_RULE), int(m_bIgnoreNumbers));
    // The write stands before "&& ok" so that it still runs after an earlier failure: one failed
    // value makes the result false, but the others are still attempted.
    ok = registry.Set(key, LoadResString(IDS_INITIAL_CAPITAL_RULE), int(m_bIgnoreInitialCaps)) && ok;
    ok = registry.Set(key, LoadResString(IDS_ALL_CAPITAL_RULE), int(m_bIgnoreAllCaps)) && ok;
    ok = registry.Set(key, LoadResString(IDS_MIXED_CAPITAL_RULE), int(m_bIgnoreMixedCaps)) && ok;
    ok = registry.Set(key, LoadResString(IDS_DOMAIN_NAMES_RULE), int(m_bIgnoreDomainNames)) && ok;
    ok = registry.Set(key, CString(kIgnoreLinks), int(m_bIgnoreLinks)) && ok;
    ok = registry.Set(key, CString(kCheckRange), m_nCheckRange) && ok;
    return ok;
}
