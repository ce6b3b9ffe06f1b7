/*
 * Holds the AutoCorrect switches and replacement list and moves them to and from the user's file.
 * Lookup, Add and Remove lower the key first, so a word is found however it was typed. Serialize
 * and ExchangeProperties each carry the list and all eight switches, in both directions, and
 * insert keys just as they were stored, relying on Add having lowered them. A new switch therefore
 * has to be added to both, and to the comparison and the defaults.
 */
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"

#include <QVector>

#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AppAutoCorrectCfgOptions, VCObject, 0)

namespace {

// These names are part of the stored format: after a change, lists already saved under the old
// names would not be found.
constexpr const char16_t* kMapKey = u"TextReplacementMap";
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kFirstKey = u"_first";
constexpr const char16_t* kSecondKey = u"_second";

CString Lowered(const CString& key)
{
    CString lowered = key;
    lowered.MakeLower();
    return lowered;
}

} // namespace

AppAutoCorrectCfgOptions& GetAutoCorrectOptions()
{
    static AppAutoCorrectCfgOptions options;
    return options;
}

// When the key is not found, the caller's entry is left untouched.
bool AppAutoCorrectCfgOptions::Lookup(const CString& key, AtCorrectReplacementText& entry) const
{
    const auto found = m_map.find(Lowered(key));
    if (found == m_map.end())
        return false;
    entry = found->second;
    return true;
}

void AppAutoCorrectCfgOptions::Add(const CString& key, const AtCorrectReplacementText& entry)
{
    // The symbol name keeps the case given while the map key is lowered: "Abc" is stored under
    // "abc" with the symbol name "Abc". Working on a copy leaves the caller's entry unchanged.
    AtCorrectReplacementText copy = entry;
    copy.SetSymbolName(key);
    m_map[Lowered(key)] = copy;
}

bool AppAutoCorrectCfgOptions::Remove(const CString& key)
{
    return m_map.erase(Lowered(key)) > 0;
}

bool AppAutoCorrectCfgOptions::operator==(const AppAutoCorrectCfgOptions& other) const
{
    return m_map == other.m_map && m_bTwoInitialCaps == other.m_bTwoInitialCaps && m_bSentence == other.m_bSentence &&
           m_bDayNames == other.m_bDayNames && m_bReplaceText == other.m_bReplaceText &&
           m_bSmartQuotes == other.m_bSmartQuotes && m_bOrdinals == other.m_bOrdinals &&
           m_bFractions == other.m_bFractions && m_bCapsLock == other.m_bCapsLock;
}

CString AppAutoCorrectCfgOptions::GetConfigFile() const
{
    return VCAppUserFile::GetUserRegFile(CString(u"Directories"), CString(u"AutoCorrect"),
                                         CString(u"Data\\AutoCorrect.zip"));
}

void AppAutoCorrectCfgOptions::SetDefaults()
{
    m_map.clear();
    m_bTwoInitialCaps = m_bSentence = m_bDayNames = m_bReplaceText = m_bSmartQuotes = m_bCapsLock = true;
    m_bOrdinals = m_bFractions = false;
}

bool AppAutoCorrectCfgOptions::ReadConfigFile(const CString& path)
{
    return SettingsArchive::Load(path, *this);
}

bool AppAutoCorrectCfgOptions::WriteConfigFile(const CString& path)
{
    return SettingsArchive::Save(path, *this);
}

void AppAutoCorrectCfgOptions::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    // The archive holds the switches by position, without names, so this order is part of the
    // format. Reordering the array would load old values into the wrong switches.
    bool* switches[] = {&m_bTwoInitialCaps, &m_bSentence, &m_bDayNames, &m_bReplaceText,
                        &m_bSmartQuotes,    &m_bOrdinals, &m_bFractions, &m_bCapsLock};
    if (ar.IsStoring()) {
        // The count goes first because the reader needs it to know where the entries end and the
        // switches begin.
        ar << DWORD(m_map.size());
        for (auto& [key, entry] : m_map) {
            ar << key;
            const_cast<AtCorrectReplacementText&>(entry).Serialize(ar);
        }
        for (bool* on : switches)
            ar << LONG(*on ? 1 : 0);
        return;
    }
    m_map.clear();
    DWORD count = 0;
    ar >> count;
    for (DWORD i = 0; i < count; ++i) {
        CString key;
        ar >> key;
        AtCorrectReplacementText entry;
        entry.Serialize(ar);
        m_map[key] = entry;
    }
    // Any value other than zero reads as on.
    for (bool* on : switches) {
        LONG value = 0;
        ar >> value;
        *on = value != 0;
    }
}

bool AppAutoCorrectCfgOptions::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // An empty list writes no node unless all values are asked for. Nothing is lost, since
        // reading without the node also gives an empty list.
        if (!m_map.empty() || node->WritesAllValues()) {
            IClassProperty* map = node->AddChild(kMapKey);
            for (auto& [key, entry] : m_map) {
                IClassProperty* item = map->AddChild(kItemKey);
                Kernel::Props::WriteString(item, kFirstKey, key);
                Kernel::Props::WriteObject(item, kSecondKey, const_cast<AtCorrectReplacementText*>(&entry));
            }
        }
    } else {
        // Cleared before the node is looked for, so a missing node empties the list instead of
        // keeping the old entries.
        m_map.clear();
        if (IClassProperty* map = node->FindChild(kMapKey)) {
            QVector<IClassProperty*> items;
            map->GetChildren(kItemKey, items);
            for (IClassProperty* item : items) {
                CVariant first;
                CString key;
                // An item whose key is missing or cannot be turned into text is skipped, and
                // reading goes on with the next.
                if (!item->GetValue(kFirstKey, first) || !first.ToString(key))
                    continue;
                bool found = false;
                std::unique_ptr<AtCorrectReplacementText> entry =
                    Kernel::Props::ReadOwnedObject<AtCorrectReplacementText>(item, kSecondKey, found);
                // An entry that does not read is left out; the others stay.
                if (entry)
                    m_map[key] = *entry;
            }
        }
    }
    // Every flag is read even after one that is refused.
    bool read = Kernel::Props::Exchange(ex, u"CorrectTwoInitialCaps", m_bTwoInitialCaps, true);
    // The last argument is the default for the switch and matches what SetDefaults assigns; keep
    // the two in step.
    read &= Kernel::Props::Exchange(ex, u"CapitaliseFirstLetterOfSentence", m_bSentence, true);
    read &= Kernel::Props::Exchange(ex, u"CapitaliseDayNames", m_bDayNames, true);
    read &= Kernel::Props::Exchange(ex, u"ReplaceTextAsYouType", m_bReplaceText, true);
    read &= Kernel::Props::Exchange(ex, u"ApplySmartQuotes", m_bSmartQuotes, true);
    read &= Kernel::Props::Exchange(ex, u"CorrectCapsLock", m_bCapsLock, true);
    read &= Kernel::Props::Exchange(ex, u"ReplaceOrdinalsWithSuperscript", m_bOrdinals, false);
    read &= Kernel::Props::Exchange(ex, u"ReplaceFractionsWidthSymbol", m_bFractions, false);
    return read;
}
