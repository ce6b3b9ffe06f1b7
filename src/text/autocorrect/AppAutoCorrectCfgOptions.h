#pragma once

#include <map>

#include "platform/common/properties/VCConfigurableFile.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "text/autocorrect/AtCorrectReplacementText.h"

class CArchive;

// The AutoCorrect settings of the process: which rules are on and the
// replacement list, kept in the user's data file "Data\AutoCorrect.zip"
// (the value "Directories\AutoCorrect" may name another). Loaded at the end
// of start-up and saved at exit; the rules read it at every typed
// character.
class AppAutoCorrectCfgOptions : public VCObject, public PropertyExchangeHandler, public VCConfigurableFile
{
    DECLARE_SERIAL(AppAutoCorrectCfgOptions)

public:
    // Keys are lower case.
    using ReplacementMap = std::map<CString, AtCorrectReplacementText>;

    // Every switch off and the list empty, until loaded or reset.
    AppAutoCorrectCfgOptions() = default;

    bool GetCorrectTwoInitialCaps() const { return m_bTwoInitialCaps; }
    void SetCorrectTwoInitialCaps(bool on) { m_bTwoInitialCaps = on; }
    bool GetCapitaliseFirstLetterOfSentence() const { return m_bSentence; }
    void SetCapitaliseFirstLetterOfSentence(bool on) { m_bSentence = on; }
    bool GetCapitaliseDayNames() const { return m_bDayNames; }
    void SetCapitaliseDayNames(bool on) { m_bDayNames = on; }
    bool GetReplaceTextAsYouType() const { return m_bReplaceText; }
    void SetReplaceTextAsYouType(bool on) { m_bReplaceText = on; }
    bool GetApplySmartQuotes() const { return m_bSmartQuotes; }
    void SetApplySmartQuotes(bool on) { m_bSmartQuotes = on; }
    bool GetReplaceOrdinalsWithSuperscript() const { return m_bOrdinals; }
    void SetReplaceOrdinalsWithSuperscript(bool on) { m_bOrdinals = on; }
    bool GetReplaceFractionsWithSymbol() const { return m_bFractions; }
    void SetReplaceFractionsWithSymbol(bool on) { m_bFractions = on; }
    bool GetCorrectCapsLock() const { return m_bCapsLock; }
    void SetCorrectCapsLock(bool on) { m_bCapsLock = on; }

    const ReplacementMap& GetReplacementMap() const { return m_map; }
    // Copies the entry found under the lowered key.
    bool Lookup(const CString& key, AtCorrectReplacementText& entry) const;
    // The entry's symbol name becomes the key as given; a copy is stored
    // under the lowered key, replacing what was there.
    void Add(const CString& key, const AtCorrectReplacementText& entry);
    bool Remove(const CString& key);

    bool operator==(const AppAutoCorrectCfgOptions& other) const;

    // The file, and the reset state: the list empty, every switch on except
    // ordinals and fractions.
    CString GetConfigFile() const override;
    void SetDefaults() override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool ReadConfigFile(const CString& path) override;
    bool WriteConfigFile(const CString& path) override;

private:
    ReplacementMap m_map;
    bool m_bTwoInitialCaps = false;
    bool m_bSentence = false;
    bool m_bDayNames = false;
    bool m_bReplaceText = false;
    bool m_bSmartQuotes = false;
    bool m_bOrdinals = false;
    bool m_bFractions = false;
    bool m_bCapsLock = false;
};

// The process's one instance, made on the first call.
AppAutoCorrectCfgOptions& GetAutoCorrectOptions();
