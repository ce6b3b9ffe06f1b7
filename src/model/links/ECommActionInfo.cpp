#include "model/links/ECommActionInfo.h"

#include <QUrl>

#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/forms/NameValueList.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommActionInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;

constexpr Kernel::EnumName kProviderNames[] = {{ECommActionInfo::NotSpecified, u"NotSpecified"},
                                               {ECommActionInfo::PayPal, u"PayPal"},
                                               {ECommActionInfo::Roman, u"Roman"},
                                               {ECommActionInfo::Mals, u"Mals"}};

CString UrlEscape(const CString& text)
{
    return CString(QString::fromLatin1(QUrl::toPercentEncoding(text.ToQString())));
}

} // namespace

ECommActionInfo::ECommActionInfo() = default;

ECommActionInfo::ECommActionInfo(const ECommActionInfo* other)
{
    if (other)
        CopyFrom(*other);
}

ECommActionInfo::ECommActionInfo(const ECommActionInfo& other) : VCObject(other)
{
    CopyFrom(other);
}

ECommActionInfo::~ECommActionInfo() = default;

ECommActionInfo* ECommActionInfo::Clone() const
{
    return new ECommActionInfo(*this);
}

ECommActionInfo& ECommActionInfo::CopyFrom(const ECommActionInfo& other)
{
    if (this == &other)
        return *this;
    m_nProvider = other.m_nProvider;
    m_strScriptUrl = other.m_strScriptUrl;
    m_nButtonType = other.m_nButtonType;
    m_strDescription = other.m_strDescription;
    SetAdvancedOptions(other.m_pAdvancedOptions.get());
    m_bPaypalUseDefaultEmail = other.m_bPaypalUseDefaultEmail;
    m_bRomanUseDefaultStoreId = other.m_bRomanUseDefaultStoreId;
    m_nRomanAlternateStoreId = other.m_nRomanAlternateStoreId;
    m_bMalsUseAlternateStoreId = other.m_bMalsUseAlternateStoreId;
    m_strMalsAlternateStoreId = other.m_strMalsAlternateStoreId;
    m_strMalsAlternateDomain = other.m_strMalsAlternateDomain;
    m_strMalsCurrencySymbol = other.m_strMalsCurrencySymbol;
    return *this;
}

bool ECommActionInfo::IsEqual(const ECommActionInfo& other) const
{
    if (m_nProvider != other.m_nProvider || m_nButtonType != other.m_nButtonType ||
        m_strScriptUrl != other.m_strScriptUrl || m_strDescription != other.m_strDescription)
        return false;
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

CString ECommActionInfo::BuildLinkUrl(const Hyperlink& link) const
{
    if (m_nProvider == PayPal || m_nProvider == Roman || m_nProvider == Mals)
        return CString();
    NameValueList parameters;
    if (const NameValueList* list = link.GetNameValueList())
        parameters.Assign(*list);
    if (m_pAdvancedOptions)
        parameters.SetValues(*m_pAdvancedOptions);
    CString url = m_strScriptUrl;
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

void ECommActionInfo::SetAdvancedOptions(const NameValueList* options)
{
    m_pAdvancedOptions.reset(options ? new NameValueList(*options) : nullptr);
}

void ECommActionInfo::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    LONG provider = m_nProvider;
    LONG buttonType = m_nButtonType;
    CString scriptUrl = m_strScriptUrl;
    CString description = m_strDescription;
    bool paypalDefault = m_bPaypalUseDefaultEmail;
    bool romanDefault = m_bRomanUseDefaultStoreId;
    LONG romanStore = m_nRomanAlternateStoreId;
    bool malsDefault = m_bMalsUseAlternateStoreId;
    CString malsStore = m_strMalsAlternateStoreId;
    CString malsDomain = m_strMalsAlternateDomain;
    CString malsCurrency = m_strMalsCurrencySymbol;
    VCFF::Serialize(ar, provider);
    VCFF::Serialize(ar, buttonType);
    VCFF::Serialize(ar, scriptUrl);
    VCFF::Serialize(ar, description);
    VCFF::Serialize(ar, paypalDefault);
    VCFF::Serialize(ar, romanDefault);
    VCFF::Serialize(ar, romanStore);
    VCFF::Serialize(ar, malsDefault);
    VCFF::Serialize(ar, malsStore);
    VCFF::Serialize(ar, malsDomain);
    VCFF::Serialize(ar, malsCurrency);
    if (ar.IsLoading()) {
        m_nProvider = provider;
        m_nButtonType = buttonType;
        m_strScriptUrl = scriptUrl;
        m_strDescription = description;
        m_bPaypalUseDefaultEmail = paypalDefault;
        m_bRomanUseDefaultStoreId = romanDefault;
        m_nRomanAlternateStoreId = romanStore;
        m_bMalsUseAlternateStoreId = malsDefault;
        m_strMalsAlternateStoreId = malsStore;
        m_strMalsAlternateDomain = malsDomain;
        m_strMalsCurrencySymbol = malsCurrency;
    }
}

IMPLEMENT_PROPERTY_EXCHANGE(ECommActionInfo)

bool ECommActionInfo::ExchangeProperties(PropertyExchange& ex)
{
    ExchangeEnumOrDefault(ex, u"Provider", m_nProvider, NotSpecified, kProviderNames);
    Exchange(ex, u"ButtonType", m_nButtonType, 0);
    Exchange(ex, u"ScriptUrl", m_strScriptUrl);
    Exchange(ex, u"Description", m_strDescription);
    ExchangeObject(ex, u"AdvancedOptions", m_pAdvancedOptions);
    Exchange(ex, u"PaypalUseDefaultEmail", m_bPaypalUseDefaultEmail, true);
    Exchange(ex, u"RomanUseDefaultStoreId", m_bRomanUseDefaultStoreId, true);
    Exchange(ex, u"RomanAlternateStoreId", m_nRomanAlternateStoreId, 0);
    Exchange(ex, u"MalsUseAlternateStoreId", m_bMalsUseAlternateStoreId, true);
    Exchange(ex, u"MalsAlternateStoreId", m_strMalsAlternateStoreId);
    Exchange(ex, u"MalsAlternateDomain", m_strMalsAlternateDomain);
    Exchange(ex, u"MalsCurrencySymbol", m_strMalsCurrencySymbol);
    return true;
}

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
