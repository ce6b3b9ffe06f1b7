/*
 * Keeps a site's e-commerce settings: the chosen provider, its account details and the saved
 * option sets. ECommActionInfo reads them when it builds forms and links. One attribute table
 * drives copying, comparison, archiving and property exchange. The named-window flag takes extra
 * work, as older data kept it per provider: two table steps handle it in archives, and
 * ExchangeProperties handles it in properties.
 */
#include "model/links/ECommConfigInfo.h"

#include <QString>

#include "model/AttributeRows.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommConfigInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Before the settings were kept, our files held a bare schema 0 here.
constexpr int kStandInSchema = 0;

// Lets a memory of saved sets be a table field by passing reading and writing on to the memory's
// own methods. Memory must offer RecordType and Append; Other uses them to build a memory with one
// set, named "Saved 3" for seed 3.
template <typename Memory> struct SavedSets : Attr::PlainValue<Memory>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Memory& value, const Memory&) const
    {
        return value.Exchange(ex, key);
    }
    void Serialize(CArchive& ar, Memory& value) const { value.Serialize(ar); }
    Memory Other(const Memory&, int seed) const
    {
        Memory memory;
        typename Memory::RecordType set;
        set.SetSaveName(CString(QStringLiteral("Saved %1").arg(seed)));
        memory.Append(set);
        return memory;
    }
};

// The archive has no place for the named window but two bytes that older
// files kept it in, one per provider: both carry it, and a reader takes
// the byte of its provider.
template <int Provider> void LegacyNamedWindow(CArchive& ar, ECommConfigInfo& config, int)
{
    // The byte is read even for another provider, to keep the archive position right. With Roman
    // chosen and bytes 1 and 0, the Roman step sets the flag and the Mals step discards its 0. The
    // provider must be known by then, so its row has to stay ahead of both steps.
    bool stored = config.m_bNamedWindow;
    VCFF::Serialize(ar, stored);
    if (ar.IsLoading() && config.m_nProvider == Provider)
        config.m_bNamedWindow = stored;
}

// Only the presence of the key matters; the value read is dropped.
bool HasValue(IClassProperty* node, const char16_t* key)
{
    CVariant value;
    return node->GetValue(key, value);
}

} // namespace

// Uses the same mirror as the table's default for MalsDomain; the two have to be changed together.
ECommConfigInfo::ECommConfigInfo() : m_strMalsDomain(ECommProviderHosts::MalsMirrorHost(kDefaultMalsMirror)) {}

ECommConfigInfo::ECommConfigInfo(const ECommConfigInfo& other) : VCObject(other), PropertyExchangeHandler(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

ECommConfigInfo& ECommConfigInfo::operator=(const ECommConfigInfo& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

ECommConfigInfo::~ECommConfigInfo() = default;

bool ECommConfigInfo::IsEqual(const ECommConfigInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

// Answers for the provider asked about, not the one chosen in m_nProvider. Mals needs both store
// id and domain; as the domain starts filled in, a new site lacks only the id.
bool ECommConfigInfo::IsProviderConfigured(int provider) const
{
    switch (provider) {
    case ECommActionInfo::PayPal:
        return !m_strPaypalEmail.IsEmpty();
    case ECommActionInfo::Roman:
        return m_nRomanStoreId != 0;
    case ECommActionInfo::Mals:
        return !m_strMalStoreId.IsEmpty() && !m_strMalsDomain.IsEmpty();
    default:
        return false;
    }
}

const AttributeTable<ECommConfigInfo>& ECommConfigInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommConfigInfo;
    // NamedWindow is not marked Stored, because the two byte steps carry it in the archive;
    // marking it would add a further value to the form. Provider names come from ECommActionInfo,
    // so both classes use the same ones.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommConfigInfo), nullptr,
        Field(&Self::m_nProvider, u"Provider", Enum{{}, ECommActionInfo::GetProviderNames(), true}, 0, Stored),
        Field(&Self::m_OptionMemory, u"ECommOptionMemory", SavedSets<ECommOptionMemory>{}, ECommOptionMemory(),
              Stored),
        Field(&Self::m_bNamedWindow, u"NamedWindow", Bool{}, false, Property | Copied),
        Field(&Self::m_bSandbox, u"Sandbox", Bool{}, false, Stored),
        Field(&Self::m_dPaypalCartHandling, u"PaypalCartHandling", FiniteReal{}, 0.0, Stored).Stored(2),
        Field(&Self::m_strPaypalEmail, u"PaypalEmail", String{}, CString(), Stored),
        Field(&Self::m_nRomanStoreId, u"RomanStoreId", Int{}, 0, Stored),
        Field(&Self::m_strRomanCurrency, u"RomanCurrency", String{}, CString(), Stored),
        Step<Self>(u"RomanNamedWindowByte", 1, &LegacyNamedWindow<ECommActionInfo::Roman>),
        Field(&Self::m_bRomanAdvancedTax, u"RomanAdvancedTax", Bool{}, false, Stored),
        Field(&Self::m_RomanPriceBreakMemory, u"RomanPriceBreakMemory", SavedSets<RomanPriceBreakMemory>{},
              RomanPriceBreakMemory(), Stored),
        Field(&Self::m_RomanShippingMethodMemory, u"RomanShippingMethodMemory",
              SavedSets<RomanShippingMethodMemory>{}, RomanShippingMethodMemory(), Stored),
        Field(&Self::m_strMalStoreId, u"MalStoreId", String{}, CString(), Stored),
        Field(&Self::m_strMalsDomain, u"MalsDomain", String{},
              ECommProviderHosts::MalsMirrorHost(kDefaultMalsMirror), Stored),
        Step<Self>(u"MalsNamedWindowByte", 1, &LegacyNamedWindow<ECommActionInfo::Mals>),
        Field(&Self::m_MalsPriceBreakMemory, u"MalsPriceBreakMemory", SavedSets<MalsPriceBreakMemory>{},
              MalsPriceBreakMemory(), Stored));
    return table;
}

void ECommConfigInfo::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kStandInSchema, kSchema);
    // Schema 0 has no fields after it, so reading on would take bytes that belong to the next
    // object. The settings keep the values they had.
    if (schema == kStandInSchema)
        return;
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, schema);
}

bool ECommConfigInfo::ExchangeProperties(PropertyExchange& ex)
{
    // Has to run before the fallback below, which depends on the provider it loads.
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    // Older sites kept the named window per provider.
    IClassProperty* node = ex.GetNode();
    // A stored NamedWindow wins, even when it is false. Only if it is absent is the older key of
    // the chosen provider tried, with false as its default; other providers have no older key.
    if (ex.IsLoading() && !HasValue(node, u"NamedWindow")) {
        if (m_nProvider == ECommActionInfo::Roman)
            ::Exchange(ex, u"RomanNamedWindow", m_bNamedWindow, false);
        else if (m_nProvider == ECommActionInfo::Mals)
            ::Exchange(ex, u"MalsNamedWindow", m_bNamedWindow, false);
    }
    return true;
}
