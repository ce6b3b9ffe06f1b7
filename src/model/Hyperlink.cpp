#include "model/Hyperlink.h"

#include <QFileInfo>

#include "model/PropertyFunctions.h"
#include "model/OwnedRecords.h"
#include "model/forms/NameValueList.h"
#include "model/links/AnchorText.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ILinkDocument.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/webinfo/WebLinkNames.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(Hyperlink, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Our own names of the kinds in the property form.
constexpr Kernel::EnumName kTypeNames[] = {
    {Hyperlink::NoLink, u"None"},           {Hyperlink::InternetPage, u"URL"},
    {Hyperlink::SitePage, u"SitePage"},     {Hyperlink::Email, u"Email"},
    {Hyperlink::File, u"File"},             {Hyperlink::Anchor, u"Anchor"},
    {Hyperlink::Image, u"Image"},           {Hyperlink::HtmlPageItem, u"HtmlPage"},
    {Hyperlink::ECommerce, u"ECommerce"},   {Hyperlink::NavElement, u"NavElement"},
    {Hyperlink::TitleOnly, u"TitleOnly"},   {Hyperlink::UserDetails, u"UserDetails"},
    {Hyperlink::DatabaseField, u"DatabaseField"}, {Hyperlink::SmartObject, u"SmartObject"},
    {Hyperlink::RssFeed, u"RSSFeed"},       {Hyperlink::HostedFeed, u"HostedFeed"}};

constexpr Kernel::EnumName kPopupNames[] = {
    {Hyperlink::PopupNoSize, u"NoSize"}, {Hyperlink::PopupFixed, u"Fixed"}, {Hyperlink::PopupImage, u"Image"}};

constexpr Kernel::EnumName kNavNames[] = {{Hyperlink::NavUp, u"Up"},
                                          {Hyperlink::NavDown, u"Down"},
                                          {Hyperlink::NavLeft, u"Left"},
                                          {Hyperlink::NavRight, u"Right"},
                                          {Hyperlink::NavPrevious, u"Previous"}};

constexpr Kernel::EnumName kVwrNames[] = {
    {Hyperlink::VwrNormal, u"Normal"}, {Hyperlink::VwrChildren, u"Children"}, {Hyperlink::VwrReplace, u"Replace"}};

constexpr UINT kUrlFormat = 3346;
constexpr UINT kEmailFormat = 3347;
constexpr UINT kFileFormat = 3348;
constexpr UINT kAnchorFormat = 3349;
constexpr UINT kPageFormat = 3350;
constexpr UINT kTitleOnlyFormat = 3351;
constexpr UINT kDatabaseFieldFormat = 3353;
constexpr UINT kPodcastPrefix = 6263;
constexpr UINT kFeedPrefix = 6264;
constexpr UINT kSmartObjectPrefix = 6265;

CString Formatted(UINT format, const CString& value)
{
    CString text;
    text.Format(LoadResString(format), value);
    return text;
}

// An optional record: whether it follows, then the record's own form.
template <typename T> void SerializeOptional(CArchive& ar, std::unique_ptr<T>& record)
{
    bool present = record != nullptr;
    VCFF::Serialize(ar, present);
    if (ar.IsLoading())
        record.reset(present ? new T : nullptr);
    if (record)
        record->Serialize(ar);
}

// The resource as a nested object; reading never shares with what the link
// held before.
void ExchangeResource(PropertyExchange& ex, const char16_t* key, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), key, resource.get());
        return;
    }
    resource = nullptr;
    VorelGDI::DocResource* read = nullptr;
    ReadObjectProperty(ex.GetNode(), key, read);
    resource = read;
}

// Older archives stored the target window as text or as a type and a name.
void ReadOldTarget(CArchive& ar, int schema, HyperlinkTarget& target)
{
    if (schema >= 3 && schema <= 6) {
        CString window;
        ar >> window;
        target.SetFromTargetString(window);
    } else if (schema >= 7 && schema <= 16) {
        WORD type = 0;
        CString name;
        ar >> type >> name;
        target.SetTargetType(type <= HyperlinkTarget::Default ? type : HyperlinkTarget::Self);
        target.SetTargetName(name);
    }
}

} // namespace

Hyperlink::Hyperlink() : m_pOutputFile(std::make_unique<WebOutputFile>()) {}

Hyperlink::Hyperlink(const Hyperlink& other) : VCObject(other), m_pOutputFile(std::make_unique<WebOutputFile>())
{
    *this = other;
}

Hyperlink::~Hyperlink() = default;

Hyperlink& Hyperlink::operator=(const Hyperlink& other)
{
    if (this == &other)
        return *this;
    m_nType = other.m_nType;
    m_strLinkText = other.m_strLinkText;
    m_nLinkPage = other.m_nLinkPage;
    m_Target = other.m_Target;
    m_strTitle = other.m_strTitle;
    m_nPopupType = other.m_nPopupType;
    m_pPopupInfo = CopyOf(other.m_pPopupInfo);
    m_pLinkFile = other.m_pLinkFile;
    *m_pOutputFile = *other.m_pOutputFile;
    m_pECommActionInfo.reset();
    m_pNameValueList.reset();
    if (m_nType == ECommerce) {
        m_pECommActionInfo = CopyOf(other.m_pECommActionInfo);
        m_pNameValueList = CopyOf(other.m_pNameValueList);
    }
    m_nNavAction = other.m_nNavAction;
    m_nUserDataIndex = other.m_nUserDataIndex;
    m_cAccessKey = other.m_cAccessKey;
    m_nRecordNum = other.m_nRecordNum;
    m_bDbFileEmbed = other.m_bDbFileEmbed;
    m_bForceAbsolute = other.m_bForceAbsolute;
    m_strVWRHash = other.m_strVWRHash;
    m_strVWRName = other.m_strVWRName;
    m_iVwrType = other.m_iVwrType;
    return *this;
}

Hyperlink* Hyperlink::Clone() const
{
    // A kind that cannot be made by its class record is copied as the base.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* clone = made ? static_cast<Hyperlink*>(made) : new Hyperlink;
    *clone = *this;
    return clone;
}

bool Hyperlink::IsEqual(const Hyperlink& other) const
{
    if (this == &other)
        return true;
    if (m_nType != other.m_nType || m_strLinkText != other.m_strLinkText)
        return false;
    if ((m_nType == SitePage || m_nType == HtmlPageItem) && m_nLinkPage != other.m_nLinkPage)
        return false;
    if (m_nType == File && (!m_pLinkFile || !other.m_pLinkFile || *m_pLinkFile != *other.m_pLinkFile))
        return false;
    if (m_nType != Email && m_nType != TitleOnly &&
        (m_nPopupType != other.m_nPopupType || !BothEqual(m_pPopupInfo, other.m_pPopupInfo)))
        return false;
    if (m_cAccessKey != other.m_cAccessKey || !m_pOutputFile->IsEqual(*other.m_pOutputFile))
        return false;
    if (m_nType == ECommerce) {
        if (!m_pECommActionInfo || !m_pNameValueList || !other.m_pECommActionInfo || !other.m_pNameValueList)
            return false;
        if (!m_pECommActionInfo->IsEqual(*other.m_pECommActionInfo) ||
            !m_pNameValueList->IsEqual(*other.m_pNameValueList))
            return false;
    }
    if (m_nType == NavElement && m_nNavAction != other.m_nNavAction)
        return false;
    if (m_nType == UserDetails && m_nUserDataIndex != other.m_nUserDataIndex)
        return false;
    if ((m_nType == Anchor || m_nType == DatabaseField) &&
        (m_nRecordNum != other.m_nRecordNum || m_bDbFileEmbed != other.m_bDbFileEmbed))
        return false;
    if (!m_Target.IsEqual(other.m_Target))
        return false;
    return m_strTitle == other.m_strTitle && m_strVWRHash == other.m_strVWRHash &&
           m_strVWRName == other.m_strVWRName && m_iVwrType == other.m_iVwrType;
}

void Hyperlink::SetType(int type)
{
    m_nType = type;
    m_strLinkText.Empty();
    if (type == NoLink) {
        m_nPopupType = PopupNoSize;
        m_pPopupInfo.reset();
        m_pOutputFile->SetName(CString());
    }
    if (type != ECommerce) {
        m_pECommActionInfo.reset();
        m_pNameValueList.reset();
    }
    if (type != File)
        m_pLinkFile = nullptr;
}

void Hyperlink::SetURL(const CString& url)
{
    SetKindText(InternetPage, url);
}

void Hyperlink::SetEmail(const CString& address)
{
    SetKindText(Email, address);
}

void Hyperlink::SetAnchor(const CString& anchor)
{
    SetKindText(Anchor, anchor);
}

void Hyperlink::SetAnchor(int pageIndex, const CString& name)
{
    CString text;
    text.Format(u"%d#%s", pageIndex, name);
    SetAnchor(text);
}

void Hyperlink::SetSmartObject(const CString& text)
{
    SetKindText(SmartObject, text);
}

void Hyperlink::SetRSSFeed(const CString& reference)
{
    SetKindText(RssFeed, reference);
}

void Hyperlink::SetKindText(int type, const CString& text)
{
    SetType(type);
    m_strLinkText = text;
}

void Hyperlink::SetSitePage(int pageIndex)
{
    SetType(SitePage);
    m_nLinkPage = pageIndex;
}

void Hyperlink::SetSitePageIndex(int htmlPageItem)
{
    SetType(HtmlPageItem);
    m_nLinkPage = htmlPageItem;
}

void Hyperlink::SetFile(VorelGDI::DocResource* resource, const CString& folderPath)
{
    SetType(File);
    m_pLinkFile = resource;
    SetOutputFolderPath(folderPath);
}

void Hyperlink::SetImage(const CString& text)
{
    SetKindText(Image, text);
}

void Hyperlink::SetECommAction(const NameValueList* values, const ECommActionInfo* action)
{
    SetType(ECommerce);
    SetECommRecords(m_pNameValueList, m_pECommActionInfo, values, action);
}

void Hyperlink::SetNavElement(int navAction)
{
    SetType(NavElement);
    m_nNavAction = navAction;
}

void Hyperlink::SetTitleOnly()
{
    SetType(TitleOnly);
}

void Hyperlink::SetUserData(int field)
{
    SetType(UserDetails);
    m_nUserDataIndex = field;
}

void Hyperlink::SetDatabaseField(const CString& field, bool embedFiles, const CString& folderPath)
{
    SetKindText(DatabaseField, field);
    m_bDbFileEmbed = embedFiles;
    SetOutputFolderPath(folderPath);
}

void Hyperlink::SetVwrFeed(const CString& text)
{
    SetKindText(HostedFeed, text);
    m_iVwrType = VwrChildren;
}

void Hyperlink::SetPopup(int popupType, const WebPopupInfo* info)
{
    m_nPopupType = popupType;
    m_pPopupInfo.reset(info ? new WebPopupInfo(*info) : nullptr);
}

void Hyperlink::SetOutputFolderPath(const CString& folderPath)
{
    m_pOutputFile->SetSavedPath(folderPath);
}

void Hyperlink::SetOutputFile(const WebOutputFile& file)
{
    *m_pOutputFile = file;
}

CString Hyperlink::GetLinkText() const
{
    switch (m_nType) {
    case InternetPage:
    case Email:
    case Anchor:
    case Image:
    case SmartObject:
        return m_strLinkText;
    default:
        return CString();
    }
}

void Hyperlink::ParseAnchor(int& pageIndex, CString& name) const
{
    pageIndex = 0;
    name.Empty();
    if (m_nType != Anchor || m_strLinkText.IsEmpty())
        return;
    ::ParseAnchorText(m_strLinkText, pageIndex, name);
}

int Hyperlink::GetTargetPage() const
{
    if (m_nType == SitePage || m_nType == HtmlPageItem)
        return m_nLinkPage;
    if (m_nType == Anchor) {
        int page = 0;
        CString name;
        ParseAnchor(page, name);
        return page;
    }
    return 0;
}

bool Hyperlink::IsTargetValid(const ILinkDocument* document) const
{
    if (!document)
        return true;
    if (m_nType == SitePage || m_nType == Anchor) {
        const int page = GetTargetPage();
        return page >= 0 && page < document->GetPageCount();
    }
    if (m_nType == HtmlPageItem) {
        CString name;
        return document->FindHtmlPageItem(m_nLinkPage, name);
    }
    return true;
}

void Hyperlink::GetDescription(CString& text, const ILinkDocument* document, bool shortForm) const
{
    text.Empty();
    switch (m_nType) {
    case InternetPage:
        if (!shortForm)
            text = Formatted(kUrlFormat, m_strLinkText);
        break;
    case SitePage: {
        const CString name = document ? document->GetPageName(m_nLinkPage) : CString();
        text = shortForm ? name : Formatted(kPageFormat, name);
        break;
    }
    case Email:
        text = Formatted(kEmailFormat, m_strLinkText);
        break;
    case File:
        if (m_pLinkFile) {
            const CString& path = m_pLinkFile->GetFileName();
            text = shortForm ? CString(QFileInfo(path.ToQString()).fileName()) : Formatted(kFileFormat, path);
        }
        break;
    case Anchor: {
        int page = 0;
        CString name;
        ParseAnchor(page, name);
        if (shortForm) {
            text = name;
        } else {
            const CString pageName = document ? document->GetPageName(page) : CString();
            text = Formatted(kAnchorFormat, pageName + u'#' + name);
        }
        break;
    }
    case HtmlPageItem: {
        CString name;
        if (document)
            document->FindHtmlPageItem(m_nLinkPage, name);
        text = shortForm ? name : Formatted(kPageFormat, name);
        break;
    }
    case ECommerce:
        if (m_pECommActionInfo)
            text = m_pECommActionInfo->m_strDescription;
        break;
    case NavElement:
        GetNavElementLinkName(m_nNavAction, shortForm, text);
        break;
    case TitleOnly:
        if (!shortForm)
            text = Formatted(kTitleOnlyFormat, m_strTitle);
        break;
    case UserDetails:
        if (!shortForm)
            GetUserDataLinkName(m_nUserDataIndex, text);
        break;
    case DatabaseField:
        if (!shortForm)
            text = Formatted(kDatabaseFieldFormat, m_strLinkText);
        break;
    case SmartObject:
        if (!shortForm)
            text = LoadResString(kSmartObjectPrefix) + m_strVWRName;
        break;
    case RssFeed:
        if (!shortForm && document) {
            const RSSFeed* feed = document->FindRSSFeed(GetRSSFeedLinkHash(m_strLinkText));
            if (const RSSChannel* channel = feed ? feed->GetChannel(0) : nullptr)
                text = LoadResString(channel->IsPodcast() ? kPodcastPrefix : kFeedPrefix) +
                       channel->m_strTitle;
        }
        break;
    case HostedFeed:
        if (!shortForm)
            text = m_strLinkText;
        break;
    default:
        break;
    }
}

CString Hyperlink::GetECommActionUrl(const ILinkDocument* document, CString& targetName) const
{
    return m_pECommActionInfo ? m_pECommActionInfo->BuildLinkUrl(document, *this, targetName) : CString();
}

void Hyperlink::KeepKindRecords()
{
    if (m_nType != ECommerce) {
        m_pECommActionInfo.reset();
        m_pNameValueList.reset();
    }
    if (m_nType != File)
        m_pLinkFile = nullptr;
}

void Hyperlink::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        SerializeStore(ar);
    } else {
        // Read into a fresh link so that a refused archive leaves this one
        // as it was.
        Hyperlink read;
        read.SerializeLoad(ar, schema);
        *this = read;
    }
    VCTranslate::Translate(m_strLinkText, VCTranslate::LinkText);
}

void Hyperlink::SerializeStore(CArchive& ar)
{
    ar << static_cast<LONG>(m_nType) << m_strLinkText << static_cast<LONG>(m_nLinkPage);
    ar.WriteObject(m_pLinkFile.get());
    m_Target.Serialize(ar);
    m_pOutputFile->Serialize(ar);
    SerializeOptional(ar, m_pECommActionInfo);
    SerializeOptional(ar, m_pNameValueList);
    ar << m_strTitle << static_cast<LONG>(m_nPopupType);
    SerializeOptional(ar, m_pPopupInfo);
    ar << static_cast<LONG>(m_nNavAction) << static_cast<LONG>(static_cast<DWORD>(m_cAccessKey));
    ar << static_cast<LONG>(m_nUserDataIndex) << static_cast<LONG>(m_nRecordNum);
    ar << m_bDbFileEmbed << m_bForceAbsolute << m_strVWRHash << m_strVWRName;
}

void Hyperlink::SerializeLoad(CArchive& ar, int schema)
{
    LONG type = 0;
    LONG page = 0;
    ar >> type >> m_strLinkText >> page;
    m_nType = type;
    m_nLinkPage = page;
    if (schema == 0) {
        bool hasFile = false;
        ar >> hasFile;
        if (hasFile) {
            Kernel::CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
            file->Serialize(ar);
            m_pLinkFile = file;
        }
    } else {
        ar >> m_pLinkFile;
    }
    ReadOldTarget(ar, schema, m_Target);
    if (schema >= 17)
        m_Target.Serialize(ar);
    if (schema >= 4 && schema <= 8) {
        bool popup = false;
        ar >> popup;
        if (popup)
            m_nPopupType = PopupImage;
    }
    if (schema >= 5)
        m_pOutputFile->Serialize(ar);
    if (schema >= 8 && schema <= 17) {
        m_pECommActionInfo = std::make_unique<ECommActionInfo>();
        m_pNameValueList = std::make_unique<NameValueList>();
        m_pECommActionInfo->Serialize(ar);
        m_pNameValueList->Serialize(ar);
    } else if (schema >= 18) {
        SerializeOptional(ar, m_pECommActionInfo);
        SerializeOptional(ar, m_pNameValueList);
    }
    if (schema >= 9) {
        LONG popupType = 0;
        ar >> m_strTitle >> popupType;
        m_nPopupType = popupType;
    }
    if (schema == 9) {
        LONG ignored = 0;
        ar >> ignored >> ignored;
    }
    if (schema == 10 || schema >= 12)
        SerializeOptional(ar, m_pPopupInfo);
    LONG value = 0;
    if (schema >= 11) {
        ar >> value;
        m_nNavAction = value;
    }
    if (schema >= 12) {
        ar >> value;
        m_cAccessKey = static_cast<char16_t>(static_cast<DWORD>(value) & 0xFFFF);
    }
    if (schema >= 13) {
        ar >> value;
        m_nUserDataIndex = value;
    }
    if (schema >= 15) {
        ar >> value;
        m_nRecordNum = value;
    }
    if (schema >= 16)
        ar >> m_bDbFileEmbed;
    if (schema >= 19)
        ar >> m_bForceAbsolute;
    if (schema >= 20)
        ar >> m_strVWRHash >> m_strVWRName;
    KeepKindRecords();
}

bool Hyperlink::ExchangeProperties(PropertyExchange& ex)
{
    const bool storing = ex.IsStoring();
    // A missing or unknown name is no link.
    ExchangeEnumOrDefault(ex, u"Type", m_nType, NoLink, kTypeNames);
    Exchange(ex, u"LinkText", m_strLinkText);
    Exchange(ex, u"LinkPage", m_nLinkPage, 0);
    ExchangeResource(ex, u"LinkFile", m_pLinkFile);
    ExchangeEmbedded(ex, u"Target", &m_Target);
    ExchangeEmbedded(ex, u"WebOutputFile", m_pOutputFile.get());
    Exchange(ex, u"Title", m_strTitle);
    ExchangeEnum(ex, u"PopupType", m_nPopupType, PopupNoSize, kPopupNames);
    ExchangeObject(ex, u"PopupInfo", m_pPopupInfo);
    CString accessKey = m_cAccessKey ? CString(m_cAccessKey) : CString();
    if (Exchange(ex, u"AccessKey", accessKey) && !storing)
        m_cAccessKey = accessKey.IsEmpty() ? 0 : accessKey[0];
    Exchange(ex, u"UserDataIndex", m_nUserDataIndex, 21);
    Exchange(ex, u"RecordNum", m_nRecordNum, -1);
    Exchange(ex, u"ForceAbsolute", m_bForceAbsolute, false);
    if (!storing || m_nType == ECommerce) {
        ExchangeObject(ex, u"ECommActionInfo", m_pECommActionInfo);
        ExchangeObject(ex, u"NameValueList", m_pNameValueList);
    }
    if (!storing || m_nType == NavElement)
        ExchangeEnum(ex, u"NavAction", m_nNavAction, NavUp, kNavNames);
    if (storing && m_nType == DatabaseField)
        ExchangeAlways(ex, u"DbFileEmbed", m_bDbFileEmbed, true);
    else if (!storing)
        Exchange(ex, u"DbFileEmbed", m_bDbFileEmbed, true);
    Exchange(ex, u"VWRName", m_strVWRName);
    Exchange(ex, u"VWRHash", m_strVWRHash);
    ExchangeEnum(ex, u"iVwrType", m_iVwrType, VwrNormal, kVwrNames);
    if (!storing)
        KeepKindRecords();
    return true;
}

bool IsEmptyLink(const Hyperlink* link)
{
    return !link || link->GetType() == Hyperlink::NoLink;
}
