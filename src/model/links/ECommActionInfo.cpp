#include "model/links/ECommActionInfo.h"

#include <QUrl>

#include "model/Hyperlink.h"
#include "model/AttributeRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ECommActionInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 1;

constexpr Kernel::EnumName kProviderNames[] = {{ECommActionInfo::NotSpecified, u"NotSpecified"},
                                               {ECommActionInfo::PayPal, u"PayPal"},
                                               {ECommActionInfo::Roman, u"Roman"},
                                               {ECommActionInfo::Mals, u"Mals"}};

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

ECommActionInfo::ECommActionInfo(const ECommActionInfo& other) : VCObject(other), PropertyExchangeHandler(other)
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
    if (this != &other)
        Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

const AttributeTable<ECommActionInfo>& ECommActionInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = ECommActionInfo;
    // The advanced options are not part of the archive form.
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
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool ECommActionInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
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
