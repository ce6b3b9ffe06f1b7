/*
 * Holds the spelling options in memory between the registry and the code that applies them, such
 * as SpellSession::ApplyOptions. Making an object loads the stored values; the getters and setters
 * then work on that copy alone. Objects made earlier do not notice a later save.
 */
#pragma once

#include "platform/common/properties/VCConfigurable.h"

class VCRegistry;

// The spelling options, in the user's registry under "Proof Reader"; read
// once when made. "Check Range" is shared with the proof reader's options.
class SpellCheckerOptions : public VCConfigurable
{
public:
    SpellCheckerOptions();

    CString GetDefaultKey() const override;
    bool LoadDefaultConfiguration() override;
    bool SaveDefaultConfiguration() override;
    bool LoadConfiguration(const VCRegistry& registry);
    bool SaveConfiguration(VCRegistry& registry) const;

    bool GetIgnoreNumbers() const { return m_bIgnoreNumbers; }
    // Like the other setters, this changes only the object; SaveDefaultConfiguration or
    // SaveConfiguration must follow for the value to last.
    void SetIgnoreNumbers(bool on) { m_bIgnoreNumbers = on; }
    bool GetIgnoreInitialCaps() const { return m_bIgnoreInitialCaps; }
    void SetIgnoreInitialCaps(bool on) { m_bIgnoreInitialCaps = on; }
    bool GetIgnoreAllCaps() const { return m_bIgnoreAllCaps; }
    void SetIgnoreAllCaps(bool on) { m_bIgnoreAllCaps = on; }
    bool GetIgnoreMixedCaps() const { return m_bIgnoreMixedCaps; }
    void SetIgnoreMixedCaps(bool on) { m_bIgnoreMixedCaps = on; }
    bool GetIgnoreDomainNames() const { return m_bIgnoreDomainNames; }
    void SetIgnoreDomainNames(bool on) { m_bIgnoreDomainNames = on; }
    bool GetIgnoreLinks() const { return m_bIgnoreLinks; }
    void SetIgnoreLinks(bool on) { m_bIgnoreLinks = on; }
    int GetCheckRange() const { return m_nCheckRange; }
    void SetCheckRange(int range) { m_nCheckRange = range; }

private:
    // These initial values count when no registry is available, and match the fallbacks in
    // LoadConfiguration.
    bool m_bIgnoreNumbers = false;
    bool m_bIgnoreInitialCaps = false;
    bool m_bIgnoreAllCaps = false;
    bool m_bIgnoreMixedCaps = false;
    bool m_bIgnoreDomainNames = true;
    bool m_bIgnoreLinks = true;
    int m_nCheckRange = 0;
};
