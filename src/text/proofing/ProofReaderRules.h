#pragma once

#include <vector>

#include "platform/common/properties/VCConfigurable.h"
#include "text/proofing/ProofReaderRule.h"

class VCRegistry;

// The proof reader's rule switches, in the user's registry under
// "Proof Reader\Rules": one value per rule, named by the rule's name, bit i
// its flag at level of formality i. Always the table's rules in table
// order, whatever the registry holds.
class ProofReaderRules : public VCConfigurable, public std::vector<ProofReaderRule>
{
public:
    // Loaded from the user's registry.
    ProofReaderRules();

    CString GetDefaultKey() const override;
    bool LoadDefaultConfiguration() override;
    bool SaveDefaultConfiguration() override;
    bool LoadConfiguration(const VCRegistry& registry);
    bool SaveConfiguration(VCRegistry& registry) const;

    ProofReaderRule* FindRule(int id);
    const ProofReaderRule* FindRule(int id) const;
    // Every rule back to its default at the level; the other levels stay.
    void ResetAll(int level);
};
