/*
 * Builds the full list of rule switches from the rule table and overlays the values stored in the
 * registry. Loading starts from an empty list and adds one rule per table row, so stored data can
 * change flags but not the number or order of rules. Without a registry the defaults are still
 * filled in, though the load returns false.
 */
#include "text/proofing/ProofReaderRules.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {
constexpr UINT kProofReaderKey = 4937;
constexpr UINT kRulesKey = 4955;
} // namespace

ProofReaderRules::ProofReaderRules()
{
    LoadDefaultConfiguration();
}

CString ProofReaderRules::GetDefaultKey() const
{
    return CString(LoadResString(kProofReaderKey).ToQString() + u'\\' + LoadResString(kRulesKey).ToQString());
}

bool ProofReaderRules::LoadDefaultConfiguration()
{
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (registry)
        return LoadConfiguration(*registry);
    clear();
    for (int i = 0; i < ProofReaderRule::GetTableSize(); ++i)
        emplace_back(ProofReaderRule::GetTableId(i));
    return false;
}

bool ProofReaderRules::SaveDefaultConfiguration()
{
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    return registry && SaveConfiguration(*registry);
}

bool ProofReaderRules::LoadConfiguration(const VCRegistry& registry)
{
    // Clearing destroys the old elements, so pointers from FindRule do not outlive a load.
    clear();
    const CString key = GetDefaultKey();
    for (int i = 0; i < ProofReaderRule::GetTableSize(); ++i) {
        ProofReaderRule rule(ProofReaderRule::GetTableId(i));
        // A value that is missing or of another type leaves the defaults. With a stored 4, a rule
        // that is on at levels 0 and 1 by default ends up on at level 2 alone. Values are found by
        // the rule's name text, so a changed name no longer matches its old value.
        if (registry.GetValueType(key, rule.GetName()) == VCRegistry::ValueType::Int)
            rule.SetBits(registry.GetInt(key, rule.GetName(), rule.GetBits()));
        push_back(rule);
    }
    return true;
}

bool ProofReaderRules::SaveConfiguration(VCRegistry& registry) const
{
    const CString key = GetDefaultKey();
    bool ok = true;
    // Every rule is written, even one at its defaults, and a failed write does not stop the rest.
    for (const ProofReaderRule& rule : *this)
        ok = registry.Set(key, rule.GetName(), rule.GetBits()) && ok;
    return ok;
}

ProofReaderRule* ProofReaderRules::FindRule(int id)
{
    for (ProofReaderRule& rule : *this)
        if (rule.GetId() == id)
            return &rule;
    return nullptr;
}

const ProofReaderRule* ProofReaderRules::FindRule(int id) const
{
    // The cast lets both overloads share one search, which changes nothing itself.
    return const_cast<ProofReaderRules*>(this)->FindRule(id);
}

void ProofReaderRules::ResetAll(int level)
{
    for (ProofReaderRule& rule : *this)
        rule.ResetFlag(level);
}
