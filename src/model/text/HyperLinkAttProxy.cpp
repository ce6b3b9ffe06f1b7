/*
 * Extends the text engine's hyperlink attribute with a title, access key, pop-up settings, target
 * file, e-commerce records and database connection. The link type decides which of the owned
 * records may exist: SetType drops the others, and Assign copies only those that fit the source's
 * type. Equality and hash follow the same type rules and must stay in step. One attribute table
 * drives both the archive, by place and schema, and the property form, by row; records that need
 * special handling are dealt with beside it.
 */
#include "model/text/HyperLinkAttProxy.h"

#include "model/AttributeRows.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/OwnedRecords.h"
#include "model/PropertyFunctions.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ILinkDocument.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/Hash.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(HyperLinkAttProxy, Story::CHyperLinkAtt, 0)

namespace {

using namespace Story::GlyphHyperLink;

// Agrees with WebPopupInfo::IsEqual: a value counts only where it is valid.
size_t PopupHash(const WebPopupInfo& info)
{
    // A value that is not valid enters as 0, so two records that differ only in a left position
    // neither marks as valid get the same hash.
    const int flags = info.m_nValidFlags;
    size_t h = Story::HashCombine(size_t(unsigned(flags)), size_t(unsigned(info.m_nChromeFlags)));
    h = Story::HashCombine(h, (flags & WebPopupInfo::WidthValid) ? size_t(unsigned(info.m_nWidth)) : 0);
    h = Story::HashCombine(h, (flags & WebPopupInfo::HeightValid) ? size_t(unsigned(info.m_nHeight)) : 0);
    h = Story::HashCombine(h, (flags & WebPopupInfo::LeftValid) ? size_t(unsigned(info.m_nLeft)) : 0);
    return Story::HashCombine(h, (flags & WebPopupInfo::TopValid) ? size_t(unsigned(info.m_nTop)) : 0);
}

// The whole text as a decimal number; false for anything else.
bool ParseDecimal(const CString& text, int& number)
{
    bool ok = false;
    // The number is overwritten even on failure, with 0, so callers must look at the result and
    // not at the number they passed in.
    number = text.ToQString().toInt(&ok, 10);
    return ok;
}

CString Decimal(int number)
{
    return CString(QString::number(number));
}

// An owned record stored as a class-tagged object (null for none).
template <typename T> void SerializeObject(CArchive& ar, std::unique_ptr<T>& record)
{
    if (ar.IsStoring()) {
        ar.WriteObject(record.get());
        return;
    }
    // The record owns the object just read; the one it held before is deleted.
    record.reset(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
}

// A text whose placeholder words are stored as tokens.
struct PlaceholderText : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        // Works on a copy, so storing leaves the value with its readable words. The value changes
        // only when a load finds the key; a missing key is no failure.
        CString text = value;
        if (ex.IsStoring())
            EncodeHtmlPlaceholders(text);
        if (::Exchange(ex, key, text) && ex.IsLoading()) {
            DecodeHtmlPlaceholders(text);
            value = text;
        }
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        // The archive's own schema is not needed here: the title's row starts at schema 86, where
        // texts already hold tokens.
        HyperLinkAttProxy::SerializeUrlString(ar, HyperLinkAttProxy::kSchema, value);
    }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

// A character stored as a number: the property form's int, the archive's
// long, of which only the low word is the character.
struct AccessKey : Attr::ArchivedCharacter
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, char16_t& value, const char16_t& def) const
    {
        int number = value;
        ::Exchange(ex, key, number, int(def));
        // Drops all above the low 16 bits: 0x10041 becomes 0x0041, the letter A.
        value = char16_t(unsigned(number) & 0xFFFF);
        return true;
    }
};

struct PopupTraits
{
    static bool Equal(const WebPopupInfo& a, const WebPopupInfo& b) { return a.IsEqual(b); }
    static WebPopupInfo* Clone(const WebPopupInfo& info) { return new WebPopupInfo(info); }
    static WebPopupInfo* Other(int seed)
    {
        auto* info = new WebPopupInfo;
        // The width must be marked valid, or records made from different seeds would compare
        // equal. A seed of 1 gives a width of 201.
        info->m_nValidFlags = WebPopupInfo::WidthValid;
        info->m_nWidth = 200 + seed;
        return info;
    }
};

// The pop-up window's settings, archived as a class-tagged object.
struct PopupRecord : Attr::Owned<std::unique_ptr<WebPopupInfo>, PopupTraits>
{
    void Serialize(CArchive& ar, std::unique_ptr<WebPopupInfo>& value) const { SerializeObject(ar, value); }
};

// The rows from the active frame's page on are in the property form only
// for a link that names that page.
constexpr std::size_t kActiveFrameRows = 10;

} // namespace

HyperLinkAttProxy::HyperLinkAttProxy(int type) : Story::CHyperLinkAtt(type)
{
    m_TargetFile.Reset();
}

HyperLinkAttProxy::HyperLinkAttProxy(const HyperLinkAttProxy& other) : Story::CHyperLinkAtt(other)
{
    // The base constructor copies only the engine's part; Assign brings the proxy's members and
    // makes own copies of the records.
    Assign(other);
}

// Takes a plain link attribute or a proxy seen through its base; Assign finds out which at run
// time.
HyperLinkAttProxy::HyperLinkAttProxy(const Story::CHyperLinkAtt& other) : Story::CHyperLinkAtt(other)
{
    Assign(other);
}

// Translates a document hyperlink into the attribute's form. A null link gives an attribute with
// no more than its defaults.
HyperLinkAttProxy::HyperLinkAttProxy(const Hyperlink* link)
{
    m_TargetFile.Reset();
    if (!link)
        return;
    // The type comes before the content, because SetType clears what does not belong to it.
    SetType(link->GetType());
    switch (link->GetType()) {
    case Url:
    case SmartObject:
    case LinkText:
        SetString(link->GetURL());
        break;
    case PageIndex:
    case PageByReference:
        // Numbers travel as decimal text in the link's string: page 4 becomes "4", and
        // IsTargetValid parses it back.
        SetString(Decimal(link->GetTargetPage()));
        break;
    case Email:
        SetString(link->GetEmail());
        break;
    case File:
        // A link file that is no FileResource becomes null in the cast, which leaves the target
        // without a resource.
        m_TargetFile.SetResource(Kernel::CPtr<VorelGDI::DocResource>(dynamic_cast<FileResource*>(link->GetLinkFile())));
        m_TargetFile.SetOutputFile(WebOutputFile());
        break;
    case Story::GlyphHyperLink::Anchor:
        SetString(link->GetAnchorName());
        break;
    case ECommerce:
        // The records are copied, so the attribute does not depend on the hyperlink staying alive.
        m_pNameValueList = link->GetNameValueList() ? std::make_unique<NameValueList>(*link->GetNameValueList()) : nullptr;
        m_pECommActionInfo =
            link->GetECommActionInfo() ? std::make_unique<ECommActionInfo>(*link->GetECommActionInfo()) : nullptr;
        break;
    case Number9:
        SetString(Decimal(link->GetNavAction()));
        break;
    case Number11:
        SetString(Decimal(link->GetUserDataIndex()));
        break;
    case DatabaseFile:
        SetDatabaseFile(link->GetText(), link->GetDbFileEmbed());
        break;
    default:
        break;
    }
    // From here on the settings apply to whatever type the link has, including those the switch
    // passes over.
    SetTarget(link->m_Target);
    m_strTitle = link->m_strTitle;
    SetPopup(link->GetPopupType(), link->GetPopupInfo());
    m_cAccessKey = link->m_cAccessKey;
    m_nRecordNum = link->m_nRecordNum;
    m_bForceAbsolute = link->m_bForceAbsolute;
}

HyperLinkAttProxy::~HyperLinkAttProxy() = default;

// Puts the type-bound members back to their empty state, with the embed flag at true. Assign
// relies on this for everything it then does not copy.
void HyperLinkAttProxy::ClearOwned()
{
    m_pPopupInfo.reset();
    m_pDbConnection.reset();
    m_pNameValueList.reset();
    m_pECommActionInfo.reset();
    m_bDbFileEmbed = true;
    m_TargetFile.Reset();
}

void HyperLinkAttProxy::Assign(const Story::CHyperLinkAtt& source)
{
    // Without this check ClearOwned would delete the very records that are to be copied.
    if (&source == this)
        return;
    Story::CHyperLinkAtt::operator=(source);
    ClearOwned();
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(&source);
    // A plain engine attribute has none of these settings, so they go back to their defaults
    // instead of keeping what the previous link had.
    if (!proxy) {
        m_strTitle.Empty();
        m_nPopupType = 0;
        m_nRecordNum = -1;
        m_nActiveFramePage = -1;
        m_cAccessKey = 0;
        m_bForceAbsolute = false;
        return;
    }
    // Only the records of the source's type are copied; the rest stay as ClearOwned left them.
    // Title, pop-up, access key and record number are copied for every type.
    const int type = source.GetType();
    if (type == File)
        m_TargetFile = proxy->m_TargetFile;
    if (type == ECommerce) {
        m_pNameValueList = CopyOf(proxy->m_pNameValueList);
        m_pECommActionInfo = CopyOf(proxy->m_pECommActionInfo);
    }
    m_strTitle = proxy->m_strTitle;
    m_nPopupType = proxy->m_nPopupType;
    m_pPopupInfo = CopyOf(proxy->m_pPopupInfo);
    m_cAccessKey = proxy->m_cAccessKey;
    m_nRecordNum = proxy->m_nRecordNum;
    if (type == DatabaseFile) {
        m_pDbConnection = CopyOf(proxy->m_pDbConnection);
        m_bDbFileEmbed = proxy->m_bDbFileEmbed;
    }
    m_nActiveFramePage = proxy->m_nActiveFramePage;
    m_strActiveFrame = proxy->m_strActiveFrame;
    m_bForceAbsolute = proxy->m_bForceAbsolute;
}

// Tells for which types the absolute flag counts. SetType, IsEqual and GetHash all ask here; if
// the hash used the flag where equality ignores it, equal links could hash apart.
bool HyperLinkAttProxy::KeepsForceAbsolute(int type)
{
    switch (type) {
    case PageIndex:
    case File:
    case Story::GlyphHyperLink::Anchor:
    case 6:
    case PageByReference:
    case Number9:
    case LinkText:
        return true;
    default:
        return false;
    }
}

void HyperLinkAttProxy::SetType(int type)
{
    // Changing the type loses data for good: going from File to Url and back leaves an empty
    // target file. Title, access key and record number survive each change.
    Story::CHyperLinkAtt::SetType(type);
    if (type == None) {
        m_nPopupType = 0;
        m_pPopupInfo.reset();
    }
    if (type != ECommerce) {
        m_pNameValueList.reset();
        m_pECommActionInfo.reset();
    }
    if (type != File)
        m_TargetFile.Reset();
    if (type != DatabaseFile)
        m_pDbConnection.reset();
    if (!KeepsForceAbsolute(type))
        m_bForceAbsolute = false;
}

void HyperLinkAttProxy::SetPopup(int popupType, const WebPopupInfo* info)
{
    m_nPopupType = popupType;
    // The copy is made before the old record is deleted, so info may point to the attribute's own
    // record. Null leaves no record.
    m_pPopupInfo.reset(info ? new WebPopupInfo(*info) : nullptr);
}

void HyperLinkAttProxy::SetDatabaseFile(const CString& text, bool embed)
{
    // The type is set first so that records of the former type are gone; the connection always
    // starts new.
    SetType(DatabaseFile);
    SetString(text);
    m_bDbFileEmbed = embed;
    m_pDbConnection = std::make_unique<WebSiteDirectoryConnection>();
}

void HyperLinkAttProxy::SetECommAction(const NameValueList* values, const ECommActionInfo* action)
{
    SetECommRecords(m_pNameValueList, m_pECommActionInfo, values, action);
}

WebSiteDirectory* HyperLinkAttProxy::GetDbDirectory(const WebSiteDirectory* root) const
{
    return m_pDbConnection ? m_pDbConnection->GetDirectory(root) : nullptr;
}

// Turns the target into the string form of an HTML target. A named frame "main" gives "main", an
// inline frame "main" gives "-main", and an unlisted type gives "_self".
void HyperLinkAttProxy::SetTarget(const HyperlinkTarget& target)
{
    switch (target.GetTargetType()) {
    case HyperlinkTarget::Parent:
        SetTargetString(u"_parent");
        break;
    case HyperlinkTarget::Top:
        SetTargetString(u"_top");
        break;
    case HyperlinkTarget::New:
        SetTargetString(u"_blank");
        break;
    case HyperlinkTarget::Named:
        SetTargetString(target.GetTargetName());
        break;
    case HyperlinkTarget::IFrame:
        SetTargetString(CString(u"-") + target.GetTargetName());
        break;
    default:
        SetTargetString(u"_self");
        break;
    }
    // With the page at -1 the frame name is kept but does not count in IsEqual or GetHash.
    m_nActiveFramePage = -1;
    m_strActiveFrame = target.GetActiveFrame();
}

void HyperLinkAttProxy::GetTarget(HyperlinkTarget& target) const
{
    target.SetFromTargetString(GetTargetString());
    target.SetActiveFramePage(m_nActiveFramePage);
    target.SetActiveFrame(m_strActiveFrame);
}

bool HyperLinkAttProxy::IsTargetValid(const ILinkDocument* document) const
{
    // Without a document there is nothing to check against, so the target passes. Types that name
    // no page pass as well.
    if (!document)
        return true;
    int page = -1;
    switch (GetType()) {
    case PageIndex:
        // In a document of 3 pages "0" to "2" are valid; "3", "-1" and "abc" are not.
        return ParseDecimal(GetString(), page) && page >= 0 && page < document->GetPageCount();
    case Story::GlyphHyperLink::Anchor:
        page = GetAnchor().page;
        return page >= 0 && page < document->GetPageCount();
    case PageByReference: {
        CString name;
        // The number is a reference to look up and not an index, so no page range applies. The
        // name found is not used.
        return ParseDecimal(GetString(), page) && document->FindHtmlPageItem(page, name);
    }
    default:
        return true;
    }
}

void HyperLinkAttProxy::SerializeUrlString(CArchive& ar, int version, CString& text)
{
    if (ar.IsLoading()) {
        ar >> text;
        // Archives up to version 85 hold the text as it was, so there is nothing to decode.
        if (version > 85)
            DecodeHtmlPlaceholders(text);
        return;
    }
    // Encoding goes into a copy, so storing does not change the caller's text.
    CString stored = text;
    if (version > 85)
        EncodeHtmlPlaceholders(stored);
    ar << stored;
}

void HyperLinkAttProxy::SetUrlString(const CString& stored)
{
    // The counterpart of GetUrlString: tokens become words on the way in and words become tokens
    // on the way out, while the attribute holds the words.
    CString text = stored;
    DecodeHtmlPlaceholders(text);
    SetString(text);
}

CString HyperLinkAttProxy::GetUrlString() const
{
    CString text = GetString();
    EncodeHtmlPlaceholders(text);
    return text;
}

bool HyperLinkAttProxy::IsEqual(const Story::CAtt& other) const
{
    // The cast is unchecked: the caller must pass a proxy, not a plain link attribute.
    const auto& o = static_cast<const HyperLinkAttProxy&>(other);
    if (&o == this)
        return true;
    if (!Story::CHyperLinkAtt::IsEqual(other))
        return false;
    const int type = GetType();
    // Either e-commerce record being equal is enough.
    if (type == ECommerce && !BothEqual(m_pECommActionInfo, o.m_pECommActionInfo) &&
        !BothEqual(m_pNameValueList, o.m_pNameValueList))
        return false;
    if (m_strTitle != o.m_strTitle || m_nPopupType != o.m_nPopupType || !BothEqual(m_pPopupInfo, o.m_pPopupInfo))
        return false;
    if (m_cAccessKey != o.m_cAccessKey || (type == File && m_TargetFile != o.m_TargetFile) ||
        m_nRecordNum != o.m_nRecordNum || m_bDbFileEmbed != o.m_bDbFileEmbed)
        return false;
    if (type == DatabaseFile && !BothEqual(m_pDbConnection, o.m_pDbConnection))
        return false;
    // The frame name counts only where a page is set, so two links at -1 are equal whatever names
    // they hold.
    if (m_nActiveFramePage != o.m_nActiveFramePage ||
        (m_nActiveFramePage != -1 && m_strActiveFrame != o.m_strActiveFrame))
        return false;
    return !KeepsForceAbsolute(type) || m_bForceAbsolute == o.m_bForceAbsolute;
}

// The e-commerce records stay out: either one alone makes two links equal,
// so neither may tell their hashes apart.
size_t HyperLinkAttProxy::GetHash() const
{
    // Each part added here must be one that IsEqual compares, under the same condition on type or
    // page; otherwise equal links could get different hashes.
    const int type = GetType();
    size_t h = Story::CHyperLinkAtt::GetHash();
    // Access key 65 with pop-up type 1 gives 65 ^ 2 = 67, shifted to 536.
    h ^= size_t(unsigned(m_cAccessKey) ^ (2u * unsigned(m_nPopupType))) << 3;
    h += Kernel::GetHash(m_strTitle);
    if (m_pPopupInfo)
        h += PopupHash(*m_pPopupInfo);
    h ^= size_t(unsigned(m_nPopupType)) << 9;
    if (type == File)
        h += m_TargetFile.GetHash();
    h ^= size_t(unsigned(m_nRecordNum)) << 7;
    if (m_bDbFileEmbed)
        h ^= 0x1000;
    if (type == DatabaseFile && m_pDbConnection)
        h ^= m_pDbConnection->GetHash();
    h ^= size_t(unsigned(m_nActiveFramePage)) << 13;
    if (m_nActiveFramePage != -1)
        h ^= Kernel::GetHash(m_strActiveFrame);
    if (KeepsForceAbsolute(type) && m_bForceAbsolute)
        h ^= 0x800000;
    return h;
}

// The archive grew by schema in an order of its own; the property form
// keeps the rows' order.
const AttributeTable<HyperLinkAttProxy>& HyperLinkAttProxy::GetAttributeTable()
{
    using namespace Attr;
    using Self = HyperLinkAttProxy;
    // Built once, on the first call. ArchivedAt gives the place in the archive: AccessKey stands
    // before PopupType here but is archived at 5, after 3 and 4. The two title rows can share
    // place 2 because their schemas do not overlap: 83 to 85 and 86 onwards.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(HyperLinkAttProxy), &Story::CHyperLinkAtt::GetAttributeTable(), ArchiveByPlace{},
        // Before schema 91 only the resource, without its output.
        Step<Self>(u"TargetFile", 0,
                   [](CArchive& ar, Self& self, int schema) {
                       if (schema >= 91) {
                           self.m_TargetFile.Serialize(ar);
                       } else if (ar.IsLoading()) {
                           Kernel::CPtr<VorelGDI::DocResource> resource;
                           ar >> resource;
                           self.m_TargetFile.SetResource(resource);
                           self.m_TargetFile.ResetOutput();
                       }
                   })
            .ArchivedAt(0),
        // Before schema 90 the records themselves, without class tags; only
        // an e-commerce link keeps them.
        Step<Self>(u"ECommRecords", 82,
                   [](CArchive& ar, Self& self, int schema) {
                       // The order differs by schema: the action info comes first from schema 90
                       // on, the name-value list before that. Swapping either pair would misread
                       // existing archives.
                       if (schema >= 90) {
                           SerializeObject(ar, self.m_pECommActionInfo);
                           SerializeObject(ar, self.m_pNameValueList);
                       } else if (ar.IsLoading()) {
                           // Older archives hold bare contents with no mark for null, so both
                           // objects must exist before they can be read into.
                           self.m_pNameValueList = std::make_unique<NameValueList>();
                           self.m_pECommActionInfo = std::make_unique<ECommActionInfo>();
                           self.m_pNameValueList->Serialize(ar);
                           self.m_pECommActionInfo->Serialize(ar);
                       }
                       // The type is checked only after reading, since the bytes must be consumed
                       // for every type or all later rows would be read from the wrong place.
                       if (self.GetType() != ECommerce) {
                           self.m_pNameValueList.reset();
                           self.m_pECommActionInfo.reset();
                       }
                   })
            .ArchivedAt(1),
        Field(&Self::m_strTitle, u"Title", PlaceholderText{}, CString(), Stored).Stored(86).ArchivedAt(2),
        // Before schema 86 the title kept its placeholder words as they were.
        Step<Self>(u"TitleWithWords", 83, 86,
                   [](CArchive& ar, Self& self, int) {
                       if (ar.IsLoading())
                           ar >> self.m_strTitle;
                   })
            .ArchivedAt(2),
        Field(&Self::m_cAccessKey, u"AccessKey", AccessKey{}, char16_t(0), Stored).Stored(85).ArchivedAt(5),
        Field(&Self::m_nPopupType, u"PopupType", Int{}, 0, Stored).Stored(84).ArchivedAt(3),
        Field(&Self::m_pPopupInfo, u"PopupInfo", PopupRecord{}, nullptr, Stored).Stored(84).ArchivedAt(4),
        Field(&Self::m_nRecordNum, u"RecordNum", Int{}, -1, Stored).Stored(87).ArchivedAt(6),
        Field(&Self::m_bForceAbsolute, u"ForceAbsolute", Bool{}, false, Stored).Stored(92).ArchivedAt(10),
        Step<Self>(u"DatabaseLink", 88,
                   [](CArchive& ar, Self& self, int) {
                       // Flag and connection are in the archive for every link type, not only for
                       // database links.
                       VCFF::Serialize(ar, self.m_bDbFileEmbed);
                       SerializeObject(ar, self.m_pDbConnection);
                   })
            .ArchivedAt(7),
        Field(&Self::m_nActiveFramePage, u"ActiveFramePage", Int{}, -1, Stored).Stored(89).ArchivedAt(8),
        Field(&Self::m_strActiveFrame, u"ActiveFrame", String{}, CString(), Stored).Stored(89).ArchivedAt(9));
    return table;
}

void HyperLinkAttProxy::Serialize(CArchive& ar)
{
    const auto& table = GetAttributeTable();
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsStoring()) {
        // The engine's part comes before the table's rows, and loading keeps the same order.
        Story::CHyperLinkAtt::Serialize(ar);
        Attributes::Serialize(table, ar, *this, schema);
        return;
    }
    // Read into a fresh attribute so that a refused archive leaves this one
    // as it was.
    HyperLinkAttProxy read;
    read.Story::CHyperLinkAtt::Serialize(ar);
    Attributes::Serialize(table, ar, read, schema);
    // Nothing of this attribute changes before this point, where all reading is done; if a read
    // throws, only the temporary is lost.
    Story::CHyperLinkAtt::operator=(read);
    Attributes::Copy(table, *this, read);
    // These members are handled by Step rows alone and are carried over by hand; a new member of
    // that kind needs its own line here. The owned records are moved, not copied.
    m_TargetFile = read.m_TargetFile;
    m_pNameValueList = std::move(read.m_pNameValueList);
    m_pECommActionInfo = std::move(read.m_pECommActionInfo);
    m_bDbFileEmbed = read.m_bDbFileEmbed;
    m_pDbConnection = std::move(read.m_pDbConnection);
}

bool HyperLinkAttProxy::ExchangeProperties(PropertyExchange& ex)
{
    const auto& table = GetAttributeTable();
    // The proxy's own keys are read even where the link's were refused.
    Story::CHyperLinkAtt::ExchangeProperties(ex);
    const bool storing = ex.IsStoring();
    // Taken after the engine's exchange, because on loading that is what brings the type, and the
    // type selects the keys below.
    const int type = GetType();
    ExchangeEmbedded(ex, u"TargetFile", &m_TargetFile);
    // Steps count as rows, so the ten rows from 0 to 9 end with DatabaseLink and ActiveFramePage
    // is row 10. Inserting a row before it means raising kActiveFrameRows.
    Attributes::Exchange(table, ex, *this, 0, kActiveFrameRows);
    if (type == ECommerce) {
        ExchangeObject(ex, u"ECommActionInfo", m_pECommActionInfo);
        ExchangeObject(ex, u"NameValueList", m_pNameValueList);
        // After loading, an e-commerce link has both records, empty ones where the keys gave none.
        if (!storing) {
            if (!m_pECommActionInfo)
                m_pECommActionInfo = std::make_unique<ECommActionInfo>();
            if (!m_pNameValueList)
                m_pNameValueList = std::make_unique<NameValueList>();
        }
    }
    // Only a database link stores its embed flag; the others keep theirs.
    if (type == DatabaseFile) {
        ExchangeAlways(ex, u"DbFileEmbed", m_bDbFileEmbed, false);
        ExchangeObject(ex, u"DbFileWebSiteDirConn", m_pDbConnection);
    }
    // On loading the page is not known until its row is read, so the rows are always tried; on
    // storing a page of -1 leaves both keys out.
    if (!storing || m_nActiveFramePage != -1)
        Attributes::Exchange(table, ex, *this, kActiveFrameRows, table.Rows().size());
    return true;
}
