#pragma once

#include "platform/common/properties/VCConfigurable.h"

class VCRegistry;

// The proof reader's options in the user's registry under "Proof Reader":
// the level of formality (0 Formal, 1 Standard, 2 Informal), which stories
// the dialogs check (shared with the spelling options) and whether the
// Proof Reader dialog also reports spelling errors.
class ProofReaderOptions : public VCConfigurable
{
public:
    // Loaded from the user's registry.
    ProofReaderOptions();

    CString GetDefaultKey() const override;
    bool LoadDefaultConfiguration() override;
    bool SaveDefaultConfiguration() override;
    bool LoadConfiguration(const VCRegistry& registry);
    bool SaveConfiguration(VCRegistry& registry) const;

    int GetFormality() const { return m_nFormality; }
    void SetFormality(int formality) { m_nFormality = formality; }
    int GetCheckRange() const { return m_nCheckRange; }
    void SetCheckRange(int range) { m_nCheckRange = range; }
    bool GetCheckSpelling() const { return m_bCheckSpelling; }
    void SetCheckSpelling(bool on) { m_bCheckSpelling = on; }

private:
    int m_nFormality = 0;
    int m_nCheckRange = 0;
    bool m_bCheckSpelling = true;
};
