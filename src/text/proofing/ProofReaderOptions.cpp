/*
 * Keeps three proof reader settings in step with the user's registry. The constructor loads them
 * at once, and the default load and save pass the application's registry on to LoadConfiguration
 * and SaveConfiguration, which use one shared key. Without a registry both return false and the
 * members keep their values, at construction level 0, range 0 and spelling on.
 */
#include "text/proofing/ProofReaderOptions.h"

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {
constexpr UINT kProofReaderKey = 4937;
constexpr UINT kCheckSpellingValue = 4928;
constexpr UINT kFormalityValue = 4929;
const char16_t* const kCheckRange = u"Check Range";
} // namespace

ProofReaderOptions::ProofReaderOptions()
{
    LoadDefaultConfiguration();
}

CString ProofReaderOptions::GetDefaultKey() const
{
    return LoadResString(kProofReaderKey);
}

bool ProofReaderOptions::LoadDefaultConfiguration()
{
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    return registry && LoadConfiguration(*registry);
}

bool ProofReaderOptions::SaveDefaultConfiguration()
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    return registry && SaveConfiguration(*registry);
}

bool ProofReaderOptions::LoadConfiguration(const VCRegistry& registry)
{
    const CString key = GetDefaultKey();
    // A stored level outside the three is read as the nearest one.
    m_nFormality = std::clamp(registry.GetInt(key, LoadResString(kFormalityValue), 0), 0, 2);
    // Limited like the level above: a stored 7 is read as 2, a stored -1 as 0.
    m_nCheckRange = std::clamp(registry.GetInt(key, CString(kCheckRange), 0), 0, 2);
    m_bCheckSpelling = registry.GetBool(key, LoadResString(kCheckSpellingValue), true);
    return true;
}

bool ProofReaderOptions::SaveConfiguration(VCRegistry& registry) const
{
    const CString key = GetDefaultKey();
    bool ok = registry.Set(key, CString(kCheckRange), m_nCheckRange);
    // Set stands before "&& ok" so that a failed write does not stop the later ones; the result is
    // true when all three succeed.
    ok = registry.Set(key, LoadResString(kCheckSpellingValue), int(m_bCheckSpelling)) && ok;
    ok = registry.Set(key, LoadResString(kFormalityValue), m_nFormality) && ok;
    return ok;
}
