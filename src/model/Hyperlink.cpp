/*
 * Holds one web link whose kind number decides which of its fields count, and copies, compares,
 * describes and stores it. The setters that choose a kind go through SetType, which clears what
 * belonged to another kind before the new value is put in. One attribute table lists the fields
 * for copying, for the property form and for the archive; Serialize walks it by archive place and
 * schema number, ExchangeProperties by slices of row numbers. Both finish a read with
 * KeepKindRecords, so file and e-commerce records stay only with their own kinds. The output file
 * exists from construction on and is used without a null check.
 */
#include "model/Hyperlink.h"

#include <QFileInfo>

#include "model/ArchivedObjectRows.h"
#include "model/AttributeRows.h"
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
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

// The 10 is the class schema that the archive keeps beside the class name. The layout of the
// fields follows a separate number, which Serialize reads or writes itself, so a new field needs a
// new kSchema and not a change here.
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

// The property form holds these texts instead of numbers, so a renamed entry no longer matches
// forms written earlier.
constexpr Kernel::EnumName kPopupNames[] = {
    {Hyperlink::PopupNoSize, u"NoSize"}, {Hyperlink::PopupFixed, u"Fixed"}, {Hyperlink::PopupImage, u"Image"}};

// NavUp is also the default of the NavAction row.
constexpr Kernel::EnumName kNavNames[] = {{Hyperlink::NavUp, u"Up"},
                                          {Hyperlink::NavDown, u"Down"},
                                          {Hyperlink::NavLeft, u"Left"},
                                          {Hyperlink::NavRight, u"Right"},
                                          {Hyperlink::NavPrevious, u"Previous"}};

// Used by the property form alone, since the viewer type has no place in the archive.
constexpr Kernel::EnumName kVwrNames[] = {
    {Hyperlink::VwrNormal, u"Normal"}, {Hyperlink::VwrChildren, u"Children"}, {Hyperlink::VwrReplace, u"Replace"}};

// Ids of string resources. Those named Format are templates filled in by Formatted; those named
// Prefix are loaded as they are and put in front of a title or name.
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

// The resource text is itself the format, so it needs exactly one text placeholder, where the
// value goes.
CString Formatted(UINT format, const CString& value)
{
    CString text;
    text.Format(LoadResString(format), value);
    return text;
}

// The resource as a nested object; reading never shares with what the link
// held before.
void ExchangeResource(PropertyExchange& ex, const char16_t* key, Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), key, resource.get());
        return;
    }
    // The old reference is let go and the read starts from a null pointer, because other links may
    // share the old resource and must not see it refilled. If the node yields no object, the link
    // ends up without a file.
    resource = nullptr;
    VorelGDI::DocResource* read = nullptr;
    ReadObjectProperty(ex.GetNode(), key, read);
    resource = read;
}

// Older archives stored the target window as text or as a type and a name.
void ReadOldTarget(CArchive& ar, int schema, HyperlinkTarget& target)
{
    // Schemas 3 to 6 held a single text, which the target takes apart itself; 7 to 16 held a type
    // word followed by a name. For a schema outside both ranges nothing is read.
    if (schema >= 3 && schema <= 6) {
        CString window;
        ar >> window;
        target.SetFromTargetString(window);
    } else if (schema >= 7 && schema <= 16) {
        WORD type = 0;
        CString name;
        ar >> type >> name;
        // A type number above Default is not one we know and becomes Self, so a strange archive
        // still gives a usable target. The name is kept either way.
        target.SetTargetType(type <= HyperlinkTarget::Default ? type : HyperlinkTarget::Self);
        target.SetTargetName(name);
    }
}


// Optional records the link owns alone: in the archive whether the record
// follows, then the record's own form.
template <typename T, T* (*MakeOther)(int)> struct OptionalRecordTraits
{
    // Equal and Clone take references, so a null record has to be dealt with before they are
    // called. Clone and Other return new objects that the caller owns.
    static bool Equal(const T& a, const T& b) { return a.IsEqual(b); }
    static T* Clone(const T& record) { return new T(record); }
    static T* Other(int seed) { return MakeOther(seed); }
};

template <typename T, T* (*MakeOther)(int)>
struct OptionalRecord : Attr::Owned<std::unique_ptr<T>, OptionalRecordTraits<T, MakeOther>>
{
    void Serialize(CArchive& ar, std::unique_ptr<T>& record) const
    {
        // When storing, the flag says whether there is a record; when loading, it is overwritten
        // from the archive. A loaded false therefore drops a record held before, and a loaded true
        // starts from a new one, so no old contents survive.
        bool present = record != nullptr;
        VCFF::Serialize(ar, present);
        if (ar.IsLoading())
            record.reset(present ? new T : nullptr);
        if (record)
            record->Serialize(ar);
    }
};

// Builds a sample record that varies with the seed: seed 2 gives a height of 242. The valid flag
// is set along with the height to mark that value as given.
WebPopupInfo* OtherPopup(int seed)
{
    auto* info = new WebPopupInfo;
    info->m_nValidFlags = WebPopupInfo::HeightValid;
    info->m_nHeight = 240 + seed;
    return info;
}

// A sample action with a fixed provider; only the description varies with the seed.
ECommActionInfo* OtherAction(int seed)
{
    auto* action = new ECommActionInfo;
    action->m_nProvider = ECommActionInfo::PayPal;
    action->m_strDescription = Attr::OtherText(u"action", seed);
    return action;
}

// A sample list with one pair, whose value varies with the seed while its name stays the same.
NameValueList* OtherValues(int seed)
{
    auto* values = new NameValueList;
    values->AppendValue(CString(u"item_name"), Attr::OtherText(u"item", seed));
    return values;
}

using PopupRecord = OptionalRecord<WebPopupInfo, &OtherPopup>;
using ActionRecord = OptionalRecord<ECommActionInfo, &OtherAction>;
using ValuesRecord = OptionalRecord<NameValueList, &OtherValues>;

// The linked file: a nested object in the property form (a read never
// shares with what the link held before), an object reference in the
// archive; files compare by their own equality.
struct LinkFile : Attr::SharedObject<VorelGDI::DocResource>
{
    // The unnamed last argument, the default value, is not used: the resource is exchanged
    // whatever it is, and the result is true in both directions.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeResource(ex, key, value);
        return true;
    }
    Value Other(const Value&, int seed) const
    {
        Value file(new VorelGDI::DocResource);
        file->SetFileName(Attr::OtherText(u"file.pdf", seed));
        return file;
    }
};

// Supplies a named target whose window name depends on the seed.
struct TargetTraits
{
    static HyperlinkTarget Other(int seed)
    {
        return HyperlinkTarget(HyperlinkTarget::Named, Attr::OtherText(u"window", seed).GetString());
    }
};

// The output file the link always holds: its own properties in a child,
// always written; inline in the archive.
struct OutputFile : Attr::AlwaysHeld<WebOutputFile>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        // Works on the held object in place instead of replacing it, which relies on the pointer
        // never being null.
        ExchangeEmbedded(ex, key, value.get());
        return true;
    }
    // No presence flag goes before the record, unlike OptionalRecord, so adding a null case here
    // would change the archive layout.
    void Serialize(CArchive& ar, Value& value) const { value->Serialize(ar); }
    Value Other(const Value&, int seed) const
    {
        // Seed 0 gives "link3.html" and seed 2 gives "link5.html".
        return std::make_unique<WebOutputFile>(CString(QStringLiteral("link%1.html").arg(seed + 3)), nullptr);
    }
};

// The access key: a one-character text in the property form (none for no
// key), a long in the archive of which only the low word is the character.
struct AccessKey : Attr::ArchivedCharacter
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, char16_t& value, const char16_t&) const
    {
        // A key of 0 becomes an empty text and 'A' becomes "A". On a read the value changes only
        // if the exchange reports success; then an empty text gives 0, and a longer text such as
        // "AB" keeps just its first character.
        CString text = value ? CString(value) : CString();
        if (::Exchange(ex, key, text) && ex.IsLoading())
            value = text.IsEmpty() ? 0 : text[0];
        return true;
    }
};

// Schema 9 held a pop-up size no later schema reads.
void ReadOldPopupSize(CArchive& ar, Hyperlink&, int)
{
    // The two numbers are read and dropped so that the archive stands at the start of the next
    // row. Storing writes nothing.
    LONG ignored = 0;
    if (ar.IsLoading())
        ar >> ignored >> ignored;
}

// The first schema that holds each field. Fields use these as an inclusive start; the steps for
// old layouts also use them as an end that is not included. The old target step runs from 3 up to
// 17, so schema 16 still takes it and schema 17 reads the Target field instead. Changing a number
// makes existing archives read out of step.
constexpr int kFirstObjectFileSchema = 1;
constexpr int kFirstTargetWindowSchema = 3;
constexpr int kFirstPopupFlagSchema = 4;
constexpr int kFirstOutputFileSchema = 5;
constexpr int kFirstECommSchema = 8;
constexpr int kFirstTitleSchema = 9;
constexpr int kFirstNavSchema = 11;
constexpr int kFirstAccessKeySchema = 12;
constexpr int kFirstUserDataSchema = 13;
constexpr int kFirstRecordSchema = 15;
constexpr int kFirstEmbedSchema = 16;
constexpr int kFirstTargetSchema = 17;
constexpr int kFirstOptionalECommSchema = 18;
constexpr int kFirstForceAbsoluteSchema = 19;
constexpr int kFirstViewerSchema = 20;

// The rows the property form holds for every kind, those only an
// e-commerce, a navigation and a database link write, then the viewer's
// rows again for every kind.
constexpr std::size_t kECommRows = 18;
// Row numbers count from 0 and include the steps: 18 to 20 are the e-commerce step and its two
// records, 21 is NavAction, 22 is DbFileEmbed, and 23 onwards are the viewer rows. Adding,
// removing or moving a row in the table means adjusting these numbers as well, or a kind would
// write another kind's row.
constexpr std::size_t kNavRow = 21;
constexpr std::size_t kDbRow = 22;
constexpr std::size_t kViewerRows = 23;

} // namespace

// The property form's order; the archive's order is each row's place. A
// kind's records are not copied as rows: only an e-commerce link keeps
// them. The viewer type is held by the property form alone.
const AttributeTable<Hyperlink>& Hyperlink::GetAttributeTable()
{
    using namespace Attr;
    using Self = Hyperlink;
    // Built once, on the first call, and shared by all links. Rows stand in property order and
    // ArchivedAt gives the archive order: Title is listed before the e-commerce rows but has place
    // 11, after their places 8 to 10. Two rows may share a place, as at 3 and 14, because their
    // schema ranges do not overlap.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(Hyperlink), nullptr, ArchiveByPlace{},
        Field(&Self::m_nType, u"Type", Enum{{}, kTypeNames, true}, int(NoLink), Stored).ArchivedAt(0),
        Field(&Self::m_strLinkText, u"LinkText", String{}, CString(), Stored).ArchivedAt(1),
        Field(&Self::m_nLinkPage, u"LinkPage", Int{}, 0, Stored).ArchivedAt(2),
        // Before schema 1 the file followed inline after whether there was one.
        Step<Self>(u"InlineFile", 0, kFirstObjectFileSchema,
                   [](CArchive& ar, Self& link, int) {
                       // Stays false when storing, so this old layout is never written.
                       bool hasFile = false;
                       if (ar.IsLoading())
                           ar >> hasFile;
                       if (!hasFile)
                           return;
                       // The inline data goes into a resource of its own, which the link takes
                       // over only after it has been read.
                       Kernel::CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
                       file->Serialize(ar);
                       link.m_pLinkFile = file;
                   })
            .ArchivedAt(3),
        Field(&Self::m_pLinkFile, u"LinkFile", LinkFile{}, nullptr, Stored)
            .Stored(kFirstObjectFileSchema)
            .ArchivedAt(3),
        Step<Self>(u"OldTarget", kFirstTargetWindowSchema, kFirstTargetSchema,
                   [](CArchive& ar, Self& link, int schema) {
                       // One step covers both old forms; ReadOldTarget picks between them by
                       // schema.
                       if (ar.IsLoading())
                           ReadOldTarget(ar, schema, link.m_Target);
                   })
            .ArchivedAt(4),
        Field(&Self::m_Target, u"Target", EmbeddedHeld<HyperlinkTarget, TargetTraits>{}, HyperlinkTarget(), Stored)
            .Stored(kFirstTargetSchema)
            .ArchivedAt(5),
        // Schemas 4 to 8 held only whether the link opened a picture's pop-up.
        Step<Self>(u"PopupFlag", kFirstPopupFlagSchema, kFirstTitleSchema,
                   [](CArchive& ar, Self& link, int) {
                       // A false flag leaves the pop-up type as it was, which for a link being
                       // loaded is the value it was constructed with.
                       bool popup = false;
                       if (ar.IsLoading())
                           ar >> popup;
                       if (popup)
                           link.m_nPopupType = PopupImage;
                   })
            .ArchivedAt(6),
        Field(&Self::m_pOutputFile, u"WebOutputFile", OutputFile{}, std::make_unique<WebOutputFile>(), Stored)
            .Stored(kFirstOutputFileSchema)
            .ArchivedAt(7),
        Field(&Self::m_strTitle, u"Title", String{}, CString(), Stored).Stored(kFirstTitleSchema).ArchivedAt(11),
        Field(&Self::m_nPopupType, u"PopupType", Enum{{}, kPopupNames}, int(PopupNoSize), Stored)
            .Stored(kFirstTitleSchema)
            .ArchivedAt(12),
        Step<Self>(u"OldPopupSize", kFirstTitleSchema, kFirstTitleSchema + 1, &ReadOldPopupSize).ArchivedAt(13),
        // Schema 10 held the pop-up's settings where schema 12 holds them again.
        Step<Self>(u"FirstPopupInfo", kFirstTitleSchema + 1, kFirstNavSchema,
                   [](CArchive& ar, Self& link, int) { PopupRecord{}.Serialize(ar, link.m_pPopupInfo); })
            .ArchivedAt(14),
        Field(&Self::m_pPopupInfo, u"PopupInfo", PopupRecord{}, nullptr, Stored)
            .Stored(kFirstAccessKeySchema)
            .ArchivedAt(14),
        Field(&Self::m_cAccessKey, u"AccessKey", AccessKey{}, char16_t(0), Stored)
            .Stored(kFirstAccessKeySchema)
            .ArchivedAt(16),
        Field(&Self::m_nUserDataIndex, u"UserDataIndex", Int{}, 21, Stored).Stored(kFirstUserDataSchema).ArchivedAt(17),
        Field(&Self::m_nRecordNum, u"RecordNum", Int{}, -1, Stored).Stored(kFirstRecordSchema).ArchivedAt(18),
        Field(&Self::m_bForceAbsolute, u"ForceAbsolute", Bool{}, false, Stored)
            .Stored(kFirstForceAbsoluteSchema)
            .ArchivedAt(20),
        // Before schema 18 both records followed whatever the kind.
        Step<Self>(u"ECommRecords", kFirstECommSchema, kFirstOptionalECommSchema,
                   [](CArchive& ar, Self& link, int) {
                       // There is nothing to write for this layout.
                       if (ar.IsStoring())
                           return;
                       // These schemas held no presence flags, so both records are made and read
                       // even for a plain page link, the action first and the values second.
                       // KeepKindRecords drops them afterwards when the kind is not ECommerce.
                       link.m_pECommActionInfo = std::make_unique<ECommActionInfo>();
                       link.m_pNameValueList = std::make_unique<NameValueList>();
                       link.m_pECommActionInfo->Serialize(ar);
                       link.m_pNameValueList->Serialize(ar);
                   })
            .ArchivedAt(8),
        Field(&Self::m_pECommActionInfo, u"ECommActionInfo", ActionRecord{}, nullptr, Property | Archive)
            .Stored(kFirstOptionalECommSchema)
            .ArchivedAt(9),
        Field(&Self::m_pNameValueList, u"NameValueList", ValuesRecord{}, nullptr, Property | Archive)
            .Stored(kFirstOptionalECommSchema)
            .ArchivedAt(10),
        Field(&Self::m_nNavAction, u"NavAction", Enum{{}, kNavNames}, int(NavUp), Stored)
            .Stored(kFirstNavSchema)
            .ArchivedAt(15),
        Field(&Self::m_bDbFileEmbed, u"DbFileEmbed", Always<bool>{}, true, Stored)
            .Stored(kFirstEmbedSchema)
            .ArchivedAt(19),
        Field(&Self::m_strVWRName, u"VWRName", String{}, CString(), Stored).Stored(kFirstViewerSchema).ArchivedAt(22),
        Field(&Self::m_strVWRHash, u"VWRHash", String{}, CString(), Stored).Stored(kFirstViewerSchema).ArchivedAt(21),
        Field(&Self::m_iVwrType, u"iVwrType", Enum{{}, kVwrNames}, int(VwrNormal), Property | Copied));
    return table;
}

// SetType, IsEqual and the output file setters use m_pOutputFile without a check, so each
// constructor has to make one.
Hyperlink::Hyperlink() : m_pOutputFile(std::make_unique<WebOutputFile>()) {}

// The copy gets its own output file before the assignment, which expects a fully constructed link
// on its left side.
Hyperlink::Hyperlink(const Hyperlink& other) : VCObject(other), m_pOutputFile(std::make_unique<WebOutputFile>())
{
    *this = other;
}

// Defined here because the unique_ptr members need the complete record classes to delete them.
Hyperlink::~Hyperlink() = default;

// The e-commerce records are copied by hand after the table's rows, as the table does not mark
// them as copied. Each link ends up with records of its own.
Hyperlink& Hyperlink::operator=(const Hyperlink& other)
{
    // Without this check, assigning a link to itself would delete its e-commerce records before
    // they could be copied.
    if (this == &other)
        return *this;
    Attributes::Copy(GetAttributeTable(), *this, other);
    m_pECommActionInfo.reset();
    m_pNameValueList.reset();
    // The type has already come across with the rows, so this tests the kind of the source link.
    if (m_nType == ECommerce) {
        m_pECommActionInfo = CopyOf(other.m_pECommActionInfo);
        m_pNameValueList = CopyOf(other.m_pNameValueList);
    }
    return *this;
}

Hyperlink* Hyperlink::Clone() const
{
    // A kind that cannot be made by its class record is copied as the base.
    CObject* made = GetRuntimeClass()->CreateObject();
    // A class record that cannot create objects returns null, and then a plain Hyperlink takes its
    // place. The caller receives a new object that nothing here keeps hold of.
    auto* clone = made ? static_cast<Hyperlink*>(made) : new Hyperlink;
    *clone = *this;
    return clone;
}

// Compares the fields that matter for the kind, so values left over from an earlier kind do not
// count: two URL links with the same text are not told apart by link pages 0 and 3. Text, access
// key, output file, target, title and viewer fields count for every kind.
bool Hyperlink::IsEqual(const Hyperlink& other) const
{
    if (this == &other)
        return true;
    if (m_nType != other.m_nType || m_strLinkText != other.m_strLinkText)
        return false;
    if ((m_nType == SitePage || m_nType == HtmlPageItem) && m_nLinkPage != other.m_nLinkPage)
        return false;
    // Two file links need a file on both sides to be equal; if either is missing, they differ.
    if (m_nType == File && (!m_pLinkFile || !other.m_pLinkFile || *m_pLinkFile != *other.m_pLinkFile))
        return false;
    // Pop-up settings are ignored for e-mail and title-only links.
    if (m_nType != Email && m_nType != TitleOnly &&
        (m_nPopupType != other.m_nPopupType || !BothEqual(m_pPopupInfo, other.m_pPopupInfo)))
        return false;
    if (m_cAccessKey != other.m_cAccessKey || !m_pOutputFile->IsEqual(*other.m_pOutputFile))
        return false;
    if (m_nType == ECommerce) {
        // As with files, a missing record on either side makes the links differ, and the check
        // also guards the dereferences below.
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

// Clears the link text every time, even when the kind stays the same, so a caller has to set the
// text after this call. Page number, title, target, access key and navigation action are left
// alone. File and e-commerce records survive only if the new kind uses them.
void Hyperlink::SetType(int type)
{
    m_nType = type;
    m_strLinkText.Empty();
    // A link to nothing also loses its pop-up and the name of its output file. The output file
    // object itself stays, since other methods count on it.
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

// Joins page index and name with '#': page 2 and name "top" are stored as "2#top", the text that
// ParseAnchor takes apart again.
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

// The reference is kept as text; GetDescription hashes it to find the feed in the document.
void Hyperlink::SetRSSFeed(const CString& reference)
{
    SetKindText(RssFeed, reference);
}

// The order matters: SetType empties m_strLinkText, so the text would be lost if it were stored
// first.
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

// Uses the same member as SetSitePage, but here it holds the number of an HTML page item and not a
// page index. Readers have to look at the type before using it.
void Hyperlink::SetSitePageIndex(int htmlPageItem)
{
    SetType(HtmlPageItem);
    m_nLinkPage = htmlPageItem;
}

// SetType keeps a file already held for this kind; it is then replaced by the new one. The folder
// path goes to the output file, not to the resource.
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

// When the link is already an e-commerce link, SetType leaves its records in place and
// SetECommRecords updates them from the two arguments.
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

// The description of this kind comes from m_strTitle, which SetType does not touch, so the title
// may be set before or after this call.
void Hyperlink::SetTitleOnly()
{
    SetType(TitleOnly);
}

void Hyperlink::SetUserData(int field)
{
    SetType(UserDetails);
    m_nUserDataIndex = field;
}

// The field name goes into the link text. The embed flag is compared for this kind, and the
// property form writes its row for this kind alone.
void Hyperlink::SetDatabaseField(const CString& field, bool embedFiles, const CString& folderPath)
{
    SetKindText(DatabaseField, field);
    m_bDbFileEmbed = embedFiles;
    SetOutputFolderPath(folderPath);
}

// Also switches the viewer type to VwrChildren. SetType does not reset that, so it stays when the
// link later changes to another kind.
void Hyperlink::SetVwrFeed(const CString& text)
{
    SetKindText(HostedFeed, text);
    m_iVwrType = VwrChildren;
}

// Takes a copy of the settings; a null pointer removes those held. The copy is made before the old
// record is deleted, so info may point to the link's own settings.
void Hyperlink::SetPopup(int popupType, const WebPopupInfo* info)
{
    m_nPopupType = popupType;
    m_pPopupInfo.reset(info ? new WebPopupInfo(*info) : nullptr);
}

void Hyperlink::SetOutputFolderPath(const CString& folderPath)
{
    m_pOutputFile->SetSavedPath(folderPath);
}

// Assigns into the file already held, which keeps the pointer non-null.
void Hyperlink::SetOutputFile(const WebOutputFile& file)
{
    *m_pOutputFile = file;
}

// Gives the text for five kinds only. Database fields and both feed kinds also keep text in
// m_strLinkText, but get an empty string here.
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

// Both results are reset first, so a link of another kind or an empty anchor gives page 0 and an
// empty name.
void Hyperlink::ParseAnchor(int& pageIndex, CString& name) const
{
    pageIndex = 0;
    name.Empty();
    if (m_nType != Anchor || m_strLinkText.IsEmpty())
        return;
    ::ParseAnchorText(m_strLinkText, pageIndex, name);
}

// A result of 0 can mean the first page, an anchor without text, or a kind that has no page, so
// callers should check the type first.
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

// Without a document nothing can be checked and the link counts as valid. Page indexes start at 0:
// in a document of 3 pages, 0 to 2 are valid. For an anchor only the page is checked, not the
// name, and kinds without a page or item in the document count as valid.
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

// The text is emptied first, so a kind with nothing to say in the chosen form leaves it empty. The
// short form is bare, without the resource template; several kinds, such as URLs and feeds, have
// none. E-mail and e-commerce links give the same text in both forms.
void Hyperlink::GetDescription(CString& text, const ILinkDocument* document, bool shortForm) const
{
    text.Empty();
    switch (m_nType) {
    case InternetPage:
        if (!shortForm)
            text = Formatted(kUrlFormat, m_strLinkText);
        break;
    case SitePage: {
        // Without a document the name is empty, so the long form shows the template with nothing
        // filled in.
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
            // For a path "docs/a.pdf" the short form is "a.pdf", while the long form shows the
            // whole path.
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
            // An anchor "top" on a page named "Home" is shown as "Home#top" inside the template.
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
            // Needs the document, the feed and its first channel; if one of them is missing, the
            // text stays empty. The channel decides between the podcast and the feed prefix.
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
    // Without an action record the result is empty and targetName is left as the caller passed it.
    return m_pECommActionInfo ? m_pECommActionInfo->BuildLinkUrl(document, *this, targetName) : CString();
}

// Restores after a read the rule SetType keeps while editing, since stored data can bring records
// along that the kind does not use.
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
    // The schema number comes first in the archive, because the rows need it to know which of them
    // are present.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const auto& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
    } else {
        // Read into a fresh link so that a refused archive leaves this one
        // as it was.
        Hyperlink read;
        // An exception in here leaves before the assignment below. Fields an older schema lacks,
        // and the viewer type, which is not archived, take the fresh link's values instead of
        // keeping those of this link.
        Attributes::Serialize(table, ar, read, schema);
        read.KeepKindRecords();
        *this = read;
    }
    VCTranslate::Translate(m_strLinkText, VCTranslate::LinkText);
}

bool Hyperlink::ExchangeProperties(PropertyExchange& ex)
{
    const auto& table = GetAttributeTable();
    const bool storing = ex.IsStoring();
    // Type is among these first rows, so they have to come before the slices that depend on it.
    // When storing, a kind's slice is written only for that kind; when reading, all slices are
    // tried, and KeepKindRecords then removes records that do not fit the type. Unlike Serialize,
    // a read goes straight into this link.
    Attributes::Exchange(table, ex, *this, 0, kECommRows);
    if (!storing || m_nType == ECommerce)
        Attributes::Exchange(table, ex, *this, kECommRows, kNavRow);
    if (!storing || m_nType == NavElement)
        Attributes::Exchange(table, ex, *this, kNavRow, kDbRow);
    if (!storing || m_nType == DatabaseField)
        Attributes::Exchange(table, ex, *this, kDbRow, kViewerRows);
    Attributes::Exchange(table, ex, *this, kViewerRows, table.Rows().size());
    if (!storing)
        KeepKindRecords();
    return true;
}

// A null pointer counts as empty. A link of any other kind does not, even if its text or file is
// missing.
bool IsEmptyLink(const Hyperlink* link)
{
    return !link || link->GetType() == Hyperlink::NoLink;
}
