/*
 * Holds the cart provider settings of one form, button or link and combines them with the site's
 * account when a page is published. ApplySiteSettings does this for forms and BuildLinkUrl for
 * links; both choose between the record's own account and the site's through the same helpers,
 * then add the advanced options last. An attribute table drives copying, archiving and property
 * exchange, while equality and hashing are written by hand per provider.
 */
#include "model/links/ECommActionInfo.h"

#include <QUrl>

#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "model/links/ILinkDocument.h"
#include "platform/kernel/Hash.h"
#include "model/AttributeRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommActionInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;
// Schema 2 adds the advanced options after the rest. It is written only for
// a record that has them, so every other record keeps its schema-1 bytes.
constexpr int kSchemaWithOptions = 2;

// Names used for stored provider values, also by ECommConfigInfo through GetProviderNames. They
// differ from the names GetECommProviderName returns, such as "Roman" against "RomanCart".
constexpr Kernel::EnumName kProviderNames[] = {{ECommActionInfo::NotSpecified, u"NotSpecified"},
                                               {ECommActionInfo::PayPal, u"PayPal"},
                                               {ECommActionInfo::Roman, u"Roman"},
                                               {ECommActionInfo::Mals, u"Mals"}};

// Tells the attribute table how to handle the owned options list: compare by content and copy
// deeply. Other builds a list that varies with the seed, so 7 gives item=7.
struct OptionsTraits
{
    static bool Equal(const NameValueList& a, const NameValueList& b) { return a.IsEqual(b); }
    static NameValueList* Clone(const NameValueList& list) { return new NameValueList(list); }
    static NameValueList* Other(int seed)
    {
        auto* list = new NameValueList;
        list->SetValue(u"item", CString(QString::number(seed)));
        return list;
    }
};

// Every text can be escaped: percent-encoded UTF-8.
CString UrlEscape(const CString& text)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing: "a b&c" becomes
    // "a%20b%26c".
    return CString(QString::fromLatin1(QUrl::toPercentEncoding(text.ToQString())));
}

// Falls back to one shared default configuration when there is no document or it has no settings,
// so callers need no null check.
const ECommConfigInfo& ConfigOf(const ILinkDocument* document)
{
    static const ECommConfigInfo newSite;
    const ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    return config ? *config : newSite;
}

// PayPal's "add to cart" form and link carry the site's handling charge.
bool CarriesCartHandling(int buttonType)
{
    // These numbers hold for PayPal alone: under Roman, ApplySiteSettings gives button type 3
    // another meaning.
    return buttonType == 2 || buttonType == 3;
}

// Overwrites a field the list already has but doesn't add one, so a form with only "business"
// gains no "alias".
void SetIfPresent(NameValueList& values, const char16_t* name, const CString& value)
{
    if (values.HasValue(name))
        values.SetValue(name, value);
}

CString ReplaceAll(const CString& text, const CString& from, const CString& to)
{
    // QString::replace with an empty search text would insert the replacement around each
    // character.
    if (from.IsEmpty())
        return text;
    QString replaced = text.ToQString();
    return CString(replaced.replace(from.ToQString(), to.ToQString(), Qt::CaseSensitive));
}

// Leaves the address fields alone when the record uses an account of its own.
void SetPaypalAccount(const ECommActionInfo& action, const ECommConfigInfo& config, NameValueList& values)
{
    if (action.m_bPaypalUseDefaultEmail) {
        SetIfPresent(values, u"alias", config.m_strPaypalEmail);
        SetIfPresent(values, u"business", config.m_strPaypalEmail);
    }
    // Written with two decimals, so 1.5 becomes "1.50". In the other cases the field is removed,
    // so that a charge left in the list from before does not stay.
    if (CarriesCartHandling(action.m_nButtonType) && config.m_dPaypalCartHandling != 0.0)
        values.SetValue(u"handling_cart", CString(QString::asprintf("%.2f", config.m_dPaypalCartHandling)));
    else
        values.RemoveValue(u"handling_cart");
}

// Gives an empty address when the site's account is wanted but none is set. Otherwise the sandbox
// address is used only if the site asks for it and the caller does not ignore it.
CString PaypalAction(const ECommActionInfo& action, const ECommConfigInfo& config, bool ignoreSandbox)
{
    if (action.m_bPaypalUseDefaultEmail && config.m_strPaypalEmail.IsEmpty())
        return CString();
    return config.m_bSandbox && !ignoreSandbox ? ECommProviderHosts::PaypalSandboxUrl()
                                               : ECommProviderHosts::PaypalLiveUrl();
}

CString RomanStoreId(const ECommActionInfo& action, const ECommConfigInfo& config)
{
    const int id = action.m_bRomanUseDefaultStoreId ? config.m_nRomanStoreId : action.m_nRomanAlternateStoreId;
    return CString(QString::number(id));
}

// One flag switches both halves, so a store id is not paired with the other account's domain.
// Despite its name, the flag being set picks the site's account.
void MalsAccount(const ECommActionInfo& action, const ECommConfigInfo& config, CString& user, CString& server)
{
    user = action.m_bMalsUseAlternateStoreId ? config.m_strMalStoreId : action.m_strMalsAlternateStoreId;
    server = action.m_bMalsUseAlternateStoreId ? config.m_strMalsDomain : action.m_strMalsAlternateDomain;
}

// Null for a record without a known provider, so a caller must either test the result or be in one
// of the three provider cases.
const char16_t* WindowName(int provider)
{
    switch (provider) {
    case ECommActionInfo::PayPal:
        return u"paypal";
    case ECommActionInfo::Roman:
        return u"romancart";
    case ECommActionInfo::Mals:
        return u"malscart";
    default:
        return nullptr;
    }
}

} // namespace

ECommActionInfo::ECommActionInfo() = default;

// A null source leaves the defaults.
ECommActionInfo::ECommActionInfo(const ECommActionInfo* other)
{
    if (other)
        CopyFrom(*other);
}

// The options are held by a unique_ptr, so the members can't be copied by default; they start at
// their defaults and CopyFrom fills them through the table.
ECommActionInfo::ECommActionInfo(const ECommActionInfo& other) : VCObject(other), PropertyExchangeHandler(other)
{
    CopyFrom(other);
}

ECommActionInfo::~ECommActionInfo() = default;

// The caller owns the new record.
ECommActionInfo* ECommActionInfo::Clone() const
{
    return new ECommActionInfo(*this);
}

ECommActionInfo& ECommActionInfo::CopyFrom(const ECommActionInfo& other)
{
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// A new field needs a row here to be copied, archived and exchanged. IsEqual and GetHash don't use
// the table and have to be extended separately.
const AttributeTable<ECommActionInfo>& ECommActionInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommActionInfo;
    // The advanced options go into the archive form by hand, after the
    // rest, under a schema of their own.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ECommActionInfo), nullptr,
        Field(&Self::m_nProvider, u"Provider", Enum{{}, kProviderNames, true}, int(NotSpecified), Stored),
        Field(&Self::m_nButtonType, u"ButtonType", Int{}, 0, Stored),
        Field(&Self::m_strScriptUrl, u"ScriptUrl", String{}, CString(), Stored),
        Field(&Self::m_strDescription, u"Description", String{}, CString(), Stored),
        Field(&Self::m_pAdvancedOptions, u"AdvancedOptions", Owned<std::unique_ptr<NameValueList>, OptionsTraits>{},
              nullptr, Property | Copied),
        Field(&Self::m_bPaypalUseDefaultEmail, u"PaypalUseDefaultEmail", Bool{}, true, Stored),
        Field(&Self::m_bRomanUseDefaultStoreId, u"RomanUseDefaultStoreId", Bool{}, true, Stored),
        Field(&Self::m_nRomanAlternateStoreId, u"RomanAlternateStoreId", Int{}, 0, Stored),
        Field(&Self::m_bMalsUseAlternateStoreId, u"MalsUseAlternateStoreId", Bool{}, true, Stored),
        Field(&Self::m_strMalsAlternateStoreId, u"MalsAlternateStoreId", String{}, CString(), Stored),
        Field(&Self::m_strMalsAlternateDomain, u"MalsAlternateDomain", String{}, CString(), Stored),
        Field(&Self::m_strMalsCurrencySymbol, u"MalsCurrencySymbol", String{}, CString(), Stored));
    return table;
}

// Settings of providers other than the record's own are ignored: two PayPal records that differ
// only in m_nRomanAlternateStoreId are equal.
bool ECommActionInfo::IsEqual(const ECommActionInfo& other) const
{
    if (m_nProvider != other.m_nProvider || m_nButtonType != other.m_nButtonType ||
        m_strScriptUrl != other.m_strScriptUrl || m_strDescription != other.m_strDescription)
        return false;
    // Negating both pointers compares presence alone; past this test either both records have
    // options or neither does, which makes the dereference below valid.
    if (!m_pAdvancedOptions != !other.m_pAdvancedOptions)
        return false;
    if (m_pAdvancedOptions && !m_pAdvancedOptions->IsEqual(*other.m_pAdvancedOptions))
        return false;
    switch (m_nProvider) {
    case PayPal:
        return m_bPaypalUseDefaultEmail == other.m_bPaypalUseDefaultEmail;
    case Roman:
        return m_bRomanUseDefaultStoreId == other.m_bRomanUseDefaultStoreId &&
               m_nRomanAlternateStoreId == other.m_nRomanAlternateStoreId;
    case Mals:
        return m_bMalsUseAlternateStoreId == other.m_bMalsUseAlternateStoreId &&
               m_strMalsAlternateStoreId == other.m_strMalsAlternateStoreId &&
               m_strMalsAlternateDomain == other.m_strMalsAlternateDomain &&
               m_strMalsCurrencySymbol == other.m_strMalsCurrencySymbol;
    default:
        return true;
    }
}

std::span<const Kernel::EnumName> ECommActionInfo::GetProviderNames()
{
    return kProviderNames;
}

CString ECommActionInfo::GetECommProviderName(int provider)
{
    switch (provider) {
    case PayPal:
        return u"PayPal";
    case Roman:
        return u"RomanCart";
    case Mals:
        return u"Mal's-E";
    default:
        return CString();
    }
}

// Mixes in only fields that IsEqual compares for the same provider. Hashing a field that IsEqual
// ignores would give equal records different hashes.
std::uint32_t ECommActionInfo::GetHash() const
{
    std::uint32_t h = std::uint32_t(m_nProvider) + Kernel::GetHash(m_strScriptUrl);
    h ^= std::uint32_t(m_nButtonType) << 11;
    h += Kernel::GetHash(m_strDescription);
    if (m_pAdvancedOptions)
        h ^= m_pAdvancedOptions->GetHash();
    switch (m_nProvider) {
    case PayPal:
        if (m_bPaypalUseDefaultEmail)
            h ^= 0x80000u;
        break;
    case Roman:
        if (m_bRomanUseDefaultStoreId)
            h += std::uint32_t(m_nRomanAlternateStoreId);
        break;
    case Mals:
        if (m_bMalsUseAlternateStoreId)
            h += Kernel::GetHash(m_strMalsAlternateStoreId) + Kernel::GetHash(m_strMalsAlternateDomain);
        h += Kernel::GetHash(m_strMalsCurrencySymbol);
        break;
    default:
        break;
    }
    return h;
}

// The form parts are references, so the writes reach the caller's form although the struct is
// passed by value. Without a known provider, the action and target stay as they were and only the
// advanced options are added.
void ECommActionInfo::ApplySiteSettings(const ILinkDocument* document, ECommFormParts form, bool ignoreSandbox) const
{
    const ECommConfigInfo& config = ConfigOf(document);
    NameValueList& hidden = form.hiddenValues;
    // Resets the target first, so a window chosen earlier is dropped even when the site uses no
    // named window. The name is not null here, as only the three provider cases call this.
    const auto cartWindow = [&] {
        form.target = HyperlinkTarget();
        if (config.m_bNamedWindow) {
            form.target.SetTargetType(HyperlinkTarget::Named);
            form.target.SetTargetName(WindowName(m_nProvider));
        }
    };
    switch (m_nProvider) {
    case PayPal:
        SetPaypalAccount(*this, config, hidden);
        form.action = PaypalAction(*this, config, ignoreSandbox);
        cartWindow();
        break;
    case Roman:
        // Unlike the PayPal address fields, the store id is added even if the form had none. The
        // action is left as the form has it.
        hidden.SetValue(u"storeid", RomanStoreId(*this, config));
        // The product search form keeps its own window.
        if (m_nButtonType != 3)
            cartWindow();
        break;
    case Mals: {
        CString user, server;
        MalsAccount(*this, config, user, server);
        hidden.SetValue(u"userid", user);
        // Starts from the stored script address rather than the form's current action, so applying
        // the settings again after a change of server still finds the main host to replace.
        form.action = ReplaceAll(m_strScriptUrl, ECommProviderHosts::MalsMainHost(), server);
        cartWindow();
        break;
    }
    default:
        break;
    }
    // Comes after the provider's fields have been set, in the same order as in BuildLinkUrl.
    if (m_pAdvancedOptions)
        hidden.SetValues(*m_pAdvancedOptions);
}

// Works on a copy of the link's parameters, so the link itself is not changed. The sandbox setting
// is honoured here, as PaypalAction is called without ignoring it.
CString ECommActionInfo::BuildLinkUrl(const ILinkDocument* document, const Hyperlink& link, CString& targetName) const
{
    const ECommConfigInfo& config = ConfigOf(document);
    NameValueList parameters;
    if (const NameValueList* list = link.GetNameValueList())
        parameters.Assign(*list);
    CString url = m_strScriptUrl;
    switch (m_nProvider) {
    case PayPal:
        // Returns before the target name is touched, so the caller's value stays.
        if (m_nButtonType == 13 || m_nButtonType == 14)
            return CString();
        SetPaypalAccount(*this, config, parameters);
        // Replaces the script address, which the other providers keep or only adapt.
        url = PaypalAction(*this, config, false);
        break;
    case Roman:
        parameters.SetValue(u"storeid", RomanStoreId(*this, config));
        break;
    case Mals: {
        CString user, server;
        MalsAccount(*this, config, user, server);
        parameters.SetValue(u"userid", user);
        url = ReplaceAll(url, ECommProviderHosts::MalsMainHost(), server);
        break;
    }
    default:
        break;
    }
    // Without a named window or a known provider, the target name is left as passed in.
    if (config.m_bNamedWindow && WindowName(m_nProvider))
        targetName = WindowName(m_nProvider);
    if (m_pAdvancedOptions)
        parameters.SetValues(*m_pAdvancedOptions);
    // The first pair is joined with "?" and later ones with "&": item=Tea cup and qty=2 append
    // "?item=Tea%20cup&qty=2". An empty list appends nothing.
    bool first = true;
    for (const NameValueList::Pair& pair : parameters.GetPairs()) {
        url += first ? u'?' : u'&';
        first = false;
        url += UrlEscape(pair.first);
        url += u'=';
        url += UrlEscape(pair.second);
    }
    return url;
}

void ECommActionInfo::GetAccountText(const ILinkDocument* document, const NameValueList* values, CString& text) const
{
    if (!values)
        return;
    const ECommConfigInfo& config = ConfigOf(document);
    switch (m_nProvider) {
    case PayPal:
        // With an account of its own, the record has no address field; it is read from the
        // object's form values.
        text = m_bPaypalUseDefaultEmail ? config.m_strPaypalEmail : values->GetValue(u"business");
        break;
    case Roman:
        text = RomanStoreId(*this, config);
        break;
    case Mals: {
        CString user, server;
        MalsAccount(*this, config, user, server);
        text = user + u" (" + server + u")";
        break;
    }
    default:
        break;
    }
}

void ECommActionInfo::SetAdvancedOptions(const NameValueList* options)
{
    // The copy is made before the old list is released, so passing this record's own options works
    // too.
    m_pAdvancedOptions.reset(options ? new NameValueList(*options) : nullptr);
}

void ECommActionInfo::Serialize(CArchive& ar)
{
    // Concerns storing only: on loading it is false, so schema 2 is passed and the schema returned
    // decides whether options follow.
    const bool plain = ar.IsStoring() && !m_pAdvancedOptions;
    const int schema = VCFF::SerializeSchema(ar, kSchema, plain ? kSchema : kSchemaWithOptions);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
    if (schema < kSchemaWithOptions) {
        // A record of the older form has none: a read replaces what was held.
        if (ar.IsLoading())
            m_pAdvancedOptions.reset();
        return;
    }
    if (ar.IsStoring()) {
        // Storing gets here only under schema 2, which is chosen when options exist, so the
        // pointer is not null.
        m_pAdvancedOptions->Serialize(ar);
        return;
    }
    // Read into a separate list first: if the read throws, the new list is freed and the options
    // held before remain.
    auto options = std::make_unique<NameValueList>();
    options->Serialize(ar);
    m_pAdvancedOptions = std::move(options);
}

bool ECommActionInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

// Null arguments leave the matching record's contents alone, or at the defaults if it was just
// created. Both pointers are set afterwards.
void SetECommRecords(std::unique_ptr<NameValueList>& values, std::unique_ptr<ECommActionInfo>& action,
                     const NameValueList* newValues, const ECommActionInfo* newAction)
{
    if (!values)
        values = std::make_unique<NameValueList>();
    if (!action)
        action = std::make_unique<ECommActionInfo>();
    if (newValues)
        values->Assign(*newValues);
    if (newAction)
        action->CopyFrom(*newAction);
}
