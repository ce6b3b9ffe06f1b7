#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "document/web/CRSSFeeds.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "document/print/BrevantPrintInfo.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/DocFillTableSolid.h"
#include "document/TableFormats.h"
#include "document/web/DocAssetManager.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CacheFolder.h"
#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "settings/DocAttributesMgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <span>
#include <functional>
#include <variant>

#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelBinaryMarshall.h"
#include "document/gallery/CGalleryManager.h"
#include "document/IDocumentHost.h"
#include "document/IPackageExtraction.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "document/web/SiteFolderTree.h"
#include "model/BookmarkManager.h"
#include "model/ColourScheme.h"
#include "model/ModelServices.h"
#include "model/ObjectNesting.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourcePrompts.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/site/WebSiteDocPage.h"
#include "model/styles/ObStyleSheet.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/BorderToDecorationVisitor.h"
#include "model/visitors/ConnectorValidateVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "model/visitors/ObjectStyleArchiveVisitor.h"
#include "model/visitors/ObjectStyleIdResolver.h"
#include "model/visitors/PictureFrameUpdateVisitor.h"
#include "model/visitors/TableFormatVisitor.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/threads/DeferredRelease.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/strings/VCFormatString.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/common/VCVersionString.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/kernel/DocumentLimitException.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/text/NoteNesting.h"

namespace {

// The objects standing in the root's text take the document they now
// belong to (their glyphs reach its move queue through it).
void RehomeGlyphObjects(Story::CRoot* root, IDornelDoc* document)
{
    for (int i = 0; root && i < root->GetStoryCount(); ++i) {
        Story::CStory* story = root->GetStory(i);
        for (int offset = 0; story && offset < story->size(); ++offset)
            if (auto* glyph = dynamic_cast<const GlyphObject*>(story->GetState(offset).GetGlyph()))
                const_cast<GlyphObject*>(glyph)->SetDocument(document);
    }
}

// The scheme state in which the pages are drawn in the site's scheme: a
// site that holds a scheme (read with it, or given one) has it in force.
constexpr int kColourSchemeInForce = 1;

// The site tree's pages read copies of their spreads' page settings in
// this form: each node takes its own spread's settings back, matched in
// order by file and page name, so that the tree and the pages stay one.
void RelinkSitePageNodes(Tree* node, std::vector<WebPageProperties*>& unclaimed)
{
    for (; node; node = node->GetNextSibling()) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node); page && page->GetPageProperties()) {
            const WebPageProperties* copy = page->GetPageProperties();
            const auto match = std::find_if(unclaimed.begin(), unclaimed.end(), [copy](const WebPageProperties* own) {
                return own == copy ||
                       (own->GetFileName() == copy->GetFileName() && own->GetPageName() == copy->GetPageName());
            });
            if (match != unclaimed.end()) {
                page->SetPageProperties(*match);
                unclaimed.erase(match);
            }
        }
        RelinkSitePageNodes(node->GetFirstChild(), unclaimed);
    }
}

void RelinkSitePages(DornelDoc& document)
{
    WebSiteProperties* site = document.GetWebSiteProperties();
    if (!site)
        return;
    std::vector<WebPageProperties*> unclaimed;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (WebPageProperties* own = document.GetSpread(i)->GetPageProperties())
            unclaimed.push_back(own);
    RelinkSitePageNodes(site->GetRoot()->GetFirstChild(), unclaimed);
}

} // namespace

namespace {

constexpr UINT IdsSaveFailed = 2394;
constexpr UINT IdsLoadProblems = 2334;
constexpr UINT IdsFewerObjects = 2336;
constexpr UINT IdsMissingResources = 3774;
constexpr UINT IdsExtractFolderTitle = 5418;
constexpr UINT IdsFailedToOpen = 61697;
constexpr LONG kHintDocumentReplaced = 15;
constexpr int kWizardSubDocument = 4;
// Save-mode bits of a package.
constexpr int kSaveLinkedResources = 1;
constexpr int kSaveFonts = 2;

const char16_t* const kAutoSaveStatus = u"AutoSaveStatus";
const char16_t* const kDocumentFork = u"document";
const char16_t* const kSummaryFork = u"summary";
const char16_t* const kWizardBase = u"wizard";

// The forks in the order the package holds them.
const char16_t* const kForkOrder[] = {u"document", u"summary", u"rss", u"fonts", u"story", u"schemetable",
                                      u"stylesheet", u"masterspreads", u"typedspreads", u"spreads"};

constexpr Kernel::EnumName kModelTypeNames[] = {
    {0, u"None"}, {1, u"Single"}, {2, u"Multiple"}, {3, u"Folding"}, {4, u"SpecialFolding"}};
constexpr Kernel::EnumName kAnalyticsNames[] = {{0, u"NoAnalytics"}, {1, u"GoogleAnalytics"}, {2, u"VorelAnalytics"}};
constexpr Kernel::EnumName kDocModeNames[] = {{0, u"Paper"}, {1, u"Web"}};

qint64 g_maxLoadItems = VCClassPropertySession::kDefaultMaxItems;

// A zip file's first local header.
bool StartsAsPackage(const CString& path)
{
    QFile file(path.ToQString());
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

CString Message(UINT id)
{
    return VCVersionString(LoadResString(id));
}

// Restores a flag or pointer when a pass ends, also by an exception.
template <typename T> class ScopedValue
{
public:
    ScopedValue(T& target, T value) : m_target(target), m_old(target) { m_target = value; }
    ~ScopedValue() { m_target = m_old; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_target;
    T m_old;
};

class ScopedBasePath
{
public:
    ScopedBasePath(VCCompressionArchive& archive, const CString& prefix)
        : m_archive(archive), m_old(archive.GetBasePath())
    {
        m_archive.SetBasePath(prefix);
    }
    ~ScopedBasePath() { m_archive.SetBasePath(m_old); }
    ScopedBasePath(const ScopedBasePath&) = delete;
    ScopedBasePath& operator=(const ScopedBasePath&) = delete;

private:
    VCCompressionArchive& m_archive;
    CString m_old;
};

// The objects standing in text that no frame holds in the tree: a site read
// back keeps them in its stories until its text is first laid out.
class UnplacedInlineObjects : public Story::CVisitorLogical
{
public:
    explicit UnplacedInlineObjects(InfoVisitor& info) : m_info(info) {}
    using Story::CVisitorLogical::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override
    {
        const int end = std::min(last, paragraph.size());
        for (int i = std::max(first, 0); i < end; ++i) {
            const auto* glyph = dynamic_cast<const GlyphObject*>(paragraph[i].GetGlyph());
            DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
            if (object && !object->GetParent())
                object->WalkVisitor(&m_info, true);
        }
    }

private:
    InfoVisitor& m_info;
};

int CountObjects(DornelDoc& document)
{
    InfoVisitor info(&document, true, false);
    info.VisitDocument(&document);
    if (Story::CRoot* root = document.GetStoryRoot())
        UnplacedInlineObjects(info).VisitRoot(*root);
    return info.ObjectCount + info.SpreadCount + info.PasteboardCount;
}

// The package is read back whole: every member must read through (CRC,
// size), in pieces that are not kept, and the document fork must be there.
bool VerifyPackageFile(const QString& path)
{
    VCCompressionArchive check;
    if (check.OpenArchive(CString(path)) != VCCompressionArchive::kOk)
        return false;
    bool good = check.FileExists(VCPropertyForkStore::GetMemberName(kDocumentFork));
    for (const QString& member : check.GetMemberNames())
        good = good && check.Check(CString(member));
    check.CloseArchive(true);
    return good;
}

CString FormatCountProblem(int expected, int loaded)
{
    QString text = LoadResString(IdsFewerObjects).ToQString();
    text.replace(QStringLiteral("%1!d!"), QString::number(expected));
    text.replace(QStringLiteral("%2!d!"), QString::number(loaded));
    text.remove(QStringLiteral("%0"));
    return VCVersionString(CString(text));
}

} // namespace

// --- the key table of the "document" fork

enum class KeyKind
{
    String,
    Bool,
    BoolAlways,
    Int,
    IntAlways,
    UInt,
    Enum,
    Hook,
    // A field of the document's FTP account (PackageKey::account).
    Account
};

// Keys that stand only in some saves.
enum class KeyWhen
{
    Always,
    FtpInDocument,
    OutsideWizardMode
};

// How one key carries a field of the FTP account, which the document holds
// once (FTPInfoContainer): a missing key reads as a blank account's value.
struct AccountKey
{
    void (*write)(const CFTPInfo&, IClassProperty* fork, const char16_t* key);
    void (*read)(CFTPInfo&, IClassProperty* fork, const char16_t* key);
};

template <auto Get, auto Set> struct AccountString
{
    static constexpr AccountKey key = {
        [](const CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            WriteStringProperty(fork, name, std::invoke(Get, account));
        },
        [](CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            CString value;
            ReadStringProperty(fork, name, value);
            std::invoke(Set, account, value);
        }};
};

// Flags are always written, so a reader never guesses them.
template <auto Get, auto Set> struct AccountFlag
{
    static constexpr AccountKey key = {
        [](const CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            const bool value = std::invoke(Get, account);
            Kernel::Props::WriteBool(fork, name, value, !value);
        },
        [](CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            bool value = false;
            if (!ReadBoolProperty(fork, name, value, false))
                value = false;
            std::invoke(Set, account, value);
        }};
};

constexpr AccountKey kAccountPort = {
    [](const CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
        WriteIntProperty(fork, name, account.GetPort());
    },
    [](CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
        int port = -1;
        if (!ReadIntProperty(fork, name, port, -1))
            port = -1;
        account.SetPort(port);
    }};

bool IsPassive(const CFTPInfo& account)
{
    return account.GetPassiveMode() == 1;
}

void SetPassive(CFTPInfo& account, bool passive)
{
    account.SetPassiveMode(passive ? 1 : 0);
}

struct DornelDoc::PackageKey
{
    using Ref = std::variant<CString*, bool*, int*, DWORD*>;
    const char16_t* key;
    KeyKind kind;
    int def = 0;
    Ref (*value)(DornelDoc&) = nullptr;
    KeyWhen when = KeyWhen::Always;
    std::span<const Kernel::EnumName> names = {};
    // A bool written from the program's state rather than the member.
    bool (*written)() = nullptr;
    // Hooks: embedded objects and the forks written in the key order.
    void (*write)(DornelDoc&, IClassProperty* fork) = nullptr;
    void (*read)(DornelDoc&, IClassProperty* fork) = nullptr;
    const AccountKey* account = nullptr;
};

const std::vector<DornelDoc::PackageKey>& DornelDoc::PackageKeys()
{
    using Ref = PackageKey::Ref;
    using K = KeyKind;
    static const std::vector<PackageKey> keys = {
        {u"CurrentDocModel", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"CurrentDocModel", d.m_pDocModel.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             std::unique_ptr<DocModel> model = Kernel::Props::ReadOwnedObject<DocModel>(fork, u"CurrentDocModel", found);
             if (!model)
                 throw CArchiveException(CArchiveException::badClass);
             d.SetDocModel(std::move(model));
         }},
        {u"ModelType", K::Enum, 1, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nModelType; }, KeyWhen::Always,
         kModelTypeNames},
        {u"ModelSubType", K::Int, -1, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nModelSubType; }},
        // The document's own colour schemes (a design template's choices),
        // one item each; the current scheme is stored apart.
        {u"schemetable", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) {
             IClassProperty* fork = d.m_pForkStore->GetFork(u"schemetable");
             for (const auto& scheme : d.m_schemes)
                 WriteObjectProperty(fork, u"_item", scheme.get(), kWriteObjectAlways);
         },
         [](DornelDoc& d, IClassProperty*) {
             d.m_schemes.clear();
             IClassProperty* fork = d.m_pForkStore->FindFork(u"schemetable");
             if (!fork)
                 return;
             QVector<IClassProperty*> items;
             fork->GetChildren(CString(u"_item"), items);
             for (IClassProperty* item : items) {
                 ColourScheme* scheme = nullptr;
                 if (ReadObjectProperty(item, nullptr, scheme) && scheme)
                     d.m_schemes.emplace_back(scheme);
             }
         }},
        {u"CurrentScheme", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"CurrentScheme", d.m_pColourScheme.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             std::unique_ptr<ColourScheme> scheme = Kernel::Props::ReadOwnedObject<ColourScheme>(fork, u"CurrentScheme", found);
             if (scheme) {
                 d.m_pColourScheme = scheme.release();
                 d.m_nColourSchemeState = kColourSchemeInForce;
             }
         }},
        // The document's own palette; a site without one keeps the palette
        // it started with.
        {u"ColourTable", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             WriteObjectProperty(fork, u"ColourTable", d.m_pColourTable.get(), kWriteObjectAlways);
         },
         [](DornelDoc& d, IClassProperty* fork) {
             if (IClassProperty* stored = fork->FindChild(u"ColourTable"))
                 d.m_pColourTable->SetProperties(stored);
         }},
        {u"ExportCachePath", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             if (!d.m_pExportCache)
                 return;
             // The folder's name under the cache root: the document names
             // its cache wherever the root lies on the machine that opens it.
             const QFileInfo folder(QDir::cleanPath(d.m_pExportCache->GetFolder().ToQString()));
             WriteStringProperty(fork, u"ExportCachePath", CString(folder.fileName()));
             // An autosave is not the user's document: its folder stays the
             // cache's to delete.
             if (!d.m_bAutoSaving)
                 d.m_pExportCache->MarkSaved();
         },
         [](DornelDoc& d, IClassProperty* fork) {
             CString stored;
             ReadStringProperty(fork, u"ExportCachePath", stored);
             const CString folder = CheckExportCachePath(stored);
             if (!folder.IsEmpty())
                 d.SetExportCacheFolder(folder);
         }},
        // The theme-graphic store comes before the spreads, whose objects
        // register their definitions with it as they are read.
        {u"ThemeGraphicMgr", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             // Sites without theme graphics keep the form they always had.
             if (d.m_pThemeGraphics && !d.m_pThemeGraphics->IsEmpty())
                 WriteObjectProperty(fork, u"ThemeGraphicMgr", d.m_pThemeGraphics.get());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto store = Kernel::Props::ReadOwnedObject<ThemeGraphicMgr>(fork, u"ThemeGraphicMgr", found)) {
                 store->SetDocument(&d);
                 d.m_pThemeGraphics = std::move(store);
             }
         }},
        // The document's settings (object defaults and site settings such as
        // the alignment and picture optimisation). Read over the ones the
        // document starts with, so keys the file lacks keep those.
        {u"DocDefaults", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"DocDefaults", d.m_pAttributes.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             // Read apart first: a damaged store changes nothing.
             if (Kernel::Props::ReadOwnedObject<DocAttributesMgr>(fork, u"DocDefaults", found))
                 d.m_pAttributes->SetProperties(fork->FindChild(u"DocDefaults"));
         }},
        {u"story", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) { d.m_pStoryRoot->GetProperties(d.m_pForkStore->GetFork(u"story")); },
         [](DornelDoc& d, IClassProperty*) {
             if (IClassProperty* story = d.m_pForkStore->FindFork(u"story"))
                 if (!d.m_pStoryRoot->SetProperties(story))
                     throw CArchiveException(CArchiveException::badClass);
             d.m_nStoriesFromFork = d.m_pStoryRoot->GetStoryCount();
         }},
        // The feeds and podcasts, each an item of their own fork; a site
        // without any writes no fork.
        {u"rss", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) {
             if (d.m_pRSSFeeds && d.m_pRSSFeeds->GetFeedCount() > 0)
                 d.m_pRSSFeeds->WriteProperties(d.m_pForkStore->GetFork(u"rss"));
         },
         [](DornelDoc& d, IClassProperty*) {
             if (IClassProperty* fork = d.m_pForkStore->FindFork(u"rss"))
                 if (!d.m_pRSSFeeds->ReadProperties(fork))
                     throw CArchiveException(CArchiveException::badClass);
         }},
        // Words "Ignore All" accepted in this site.
        {u"Ignore", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             if (d.m_spellChecker)
                 d.m_spellChecker->GetProperties(fork);
         },
         [](DornelDoc& d, IClassProperty* fork) {
             if (d.m_spellChecker)
                 d.m_spellChecker->SetProperties(fork);
         }},
        {u"WebSiteDescription", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteDescription; }},
        {u"WebSiteSearchWords", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteSearchWords; }},
        {u"WebPageFileExt", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_strPageFileExtension; }},
        {u"WebSiteAnalytics", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWebSiteAnalytics; }},
        {u"WebSiteAnalyticsType", K::Enum, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nWebSiteAnalyticsType; },
         KeyWhen::Always, kAnalyticsNames},
        {u"WebSiteAnalyticsName", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteAnalyticsName; }},
        {u"WebSiteAnalyticsHash", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteAnalyticsHash; }},
        {u"DocMode", K::Enum, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nDocMode; }, KeyWhen::Always,
         kDocModeNames},
        {u"HasMapsKey", K::BoolAlways, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bHasMapsKey; }},
        {u"MapsKey", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strMapsKey; }},
        {u"WebSiteFTPInfoINDOC", K::Account, 0, nullptr, KeyWhen::Always, {}, nullptr, nullptr, nullptr,
         &AccountFlag<&CFTPInfo::IsStoredInDocument, &CFTPInfo::SetStoredInDocument>::key},
        {u"WebSiteFTPInfoPORT", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &kAccountPort},
        {u"WebSiteFTPInfoSERVER", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetServer, &CFTPInfo::SetServer>::key},
        {u"WebSiteFTPInfoFRIENDLYNAME", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetFriendlyName, &CFTPInfo::SetFriendlyName>::key},
        {u"WebSiteFTPInfoSUBFOLDER", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetSubFolder, &CFTPInfo::SetSubFolder>::key},
        {u"WebSiteFTPInfoUSERNAME", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetUserName, &CFTPInfo::SetUserName>::key},
        {u"WebSiteFTPInfoTRANSFERTYPE", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetTranferTypeAsString, &CFTPInfo::SetTranferTypeFromString>::key},
        {u"WebSiteFTPInfoHTTPURL", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetHttpUrl, &CFTPInfo::SetHttpUrl>::key},
        {u"WebSiteFTPInfoPASSIVE", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountFlag<&IsPassive, &SetPassive>::key},
        // Absent in older files: those accounts are plain FTP.
        {u"WebSiteFTPInfoPROTOCOL", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountString<&CFTPInfo::GetProtocolAsString, &CFTPInfo::SetProtocolFromString>::key},
        // Whether the desktop keyring holds the password; never the password.
        {u"WebSiteFTPInfoSAVEPASSWORD", K::Account, 0, nullptr, KeyWhen::FtpInDocument, {}, nullptr, nullptr, nullptr,
         &AccountFlag<&CFTPInfo::IsSavePassword, &CFTPInfo::SetSavePassword>::key},
        {u"BrevantPrintInfo", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             WriteObjectProperty(fork, u"BrevantPrintInfo", d.m_pPrintServiceInfo.get());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto profile = Kernel::Props::ReadOwnedObject<BrevantPrintInfo>(fork, u"BrevantPrintInfo", found))
                 d.m_pPrintServiceInfo = std::move(profile);
         }},
        {u"CurrentDocPrintInfo", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"CurrentDocPrintInfo", d.m_pPrintInfo.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto print = Kernel::Props::ReadOwnedObject<DNDocPrintInfo>(fork, u"CurrentDocPrintInfo", found))
                 d.m_pPrintInfo = std::move(print);
         }},
        // The table-of-contents and index settings, written once made.
        {u"TocAtts", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"TocAtts", d.m_pTocAtts.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto atts = Kernel::Props::ReadOwnedObject<Story::CTocAtts>(fork, u"TocAtts", found))
                 d.m_pTocAtts = atts.release();
         }},
        {u"IndexAtts", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"IndexAtts", d.m_pIndexAtts.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto atts = Kernel::Props::ReadOwnedObject<Story::CIndexAtts>(fork, u"IndexAtts", found))
                 d.m_pIndexAtts = atts.release();
         }},
        {u"TableNameId", K::Int, 0, [](DornelDoc& d) -> Ref { return &d.m_nTableNameId; }},
        {u"WizardSavedPrevious", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWizardSavedPrevious; },
         KeyWhen::Always, {}, [] { return !IDocumentHost::WizardMode(); }},
        {u"IsTemplateDocument", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bIsTemplateDocument; },
         KeyWhen::Always, {}, [] { return IDocumentHost::TemplateMode(); }},
        {u"IsWizardDocument", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bIsWizardDocument; },
         KeyWhen::Always, {}, [] { return IDocumentHost::WizardMode(); }},
        // The shared navigation trees and bar styles.
        {u"DocAssetManager", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             if (d.m_pAssetManager && !d.m_pAssetManager->GetAssets().empty())
                 d.m_pAssetManager->GetProperties(fork->AddChild(u"DocAssetManager"));
         },
         [](DornelDoc& d, IClassProperty* fork) {
             if (IClassProperty* list = fork->FindChild(u"DocAssetManager"); list && d.m_pAssetManager)
                 d.m_pAssetManager->SetProperties(list);
         }},
        {u"BookmarkManager", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"BookmarkManager", d.m_pBookmarks.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto bookmarks = Kernel::Props::ReadOwnedObject<BookmarkManager>(fork, u"BookmarkManager", found))
                 d.m_pBookmarks = std::move(bookmarks);
         }},
        {u"stylesheet", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) {
             if (d.m_pObjectStyleSheet)
                 ObjectStyleArchiveVisitor(d.m_pObjectStyleSheet.get()).VisitDocument(&d);
             WriteObjectProperty(d.m_pForkStore->GetFork(u"stylesheet"), u"ObjectStyleSheet", d.m_pObjectStyleSheet.get());
         },
         [](DornelDoc& d, IClassProperty*) {
             IClassProperty* fork = d.m_pForkStore->FindFork(u"stylesheet");
             bool found = false;
             auto sheet = fork ? Kernel::Props::ReadOwnedObject<ObStyleSheet>(fork, u"ObjectStyleSheet", found) : nullptr;
             if (found && !sheet)
                 throw CArchiveException(CArchiveException::badClass);
             if (sheet)
                 d.m_pObjectStyleSheet = std::move(sheet);
         }},
        {u"Palette", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strPalette; }},
        // The sitemap's folder and name, which the user may rename.
        {u"SitemapOutputFile", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             if (d.m_pSitemapFile)
                 d.m_pSitemapFile->GetProperties(fork->AddChild(u"SitemapOutputFile"));
         },
         [](DornelDoc& d, IClassProperty* fork) {
             if (IClassProperty* file = fork->FindChild(u"SitemapOutputFile"); file && d.m_pSitemapFile)
                 d.m_pSitemapFile->SetProperties(file);
         }},
        // The navigation tree's script, which the user may move and rename.
        {u"GlobalNavTreeOutputFile", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             if (d.m_pGlobalNavTreeFile)
                 d.m_pGlobalNavTreeFile->GetProperties(fork->AddChild(u"GlobalNavTreeOutputFile"));
         },
         [](DornelDoc& d, IClassProperty* fork) {
             if (IClassProperty* file = fork->FindChild(u"GlobalNavTreeOutputFile"); file && d.m_pGlobalNavTreeFile)
                 d.m_pGlobalNavTreeFile->SetProperties(file);
         }},
        {u"WebSiteProp", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"WebSiteProp", d.m_pWebSiteProperties.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto site = Kernel::Props::ReadOwnedObject<WebSiteProperties>(fork, u"WebSiteProp", found))
                 d.m_pWebSiteProperties = std::move(site);
         }},
        {u"WebPictureOptions", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             WriteObjectProperty(fork, u"WebPictureOptions", d.m_pWebPictureOptions.get());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto options = Kernel::Props::ReadOwnedObject<WebPictureOptions>(fork, u"WebPictureOptions", found))
                 d.m_pWebPictureOptions = std::move(options);
         }},
        // The site's folders: the root with every folder below it, then the
        // pictures and scripts folders, which the root's tree also holds.
        {u"WebRootDir", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"WebRootDir", d.m_pWebRootDir.get()); }},
        {u"WebGeneratedDir", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             WriteObjectProperty(fork, u"WebGeneratedDir", d.m_pWebGeneratedDir.get());
         }},
        // The three are read together: the two folders are found again in
        // the tree read. A package without a readable tree (older ones have
        // none) keeps the folders a new site has.
        {u"WebScriptsDir", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"WebScriptsDir", d.m_pWebScriptsDir.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             std::unique_ptr<WebSiteDirectory> root = Kernel::Props::ReadOwnedObject<WebSiteDirectory>(fork, u"WebRootDir", found);
             if (!root)
                 return;
             auto generated = Kernel::Props::ReadOwnedObject<WebSiteDirectory>(fork, u"WebGeneratedDir", found);
             auto scripts = Kernel::Props::ReadOwnedObject<WebSiteDirectory>(fork, u"WebScriptsDir", found);
             TakeSiteFolderTree(d.m_pWebRootDir, d.m_pWebGeneratedDir, d.m_pWebScriptsDir, std::move(root), generated.get(),
                                scripts.get());
         }},
        {u"ECommConfigInfo", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             WriteObjectProperty(fork, u"ECommConfigInfo", d.m_pECommConfig.get());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             if (auto config = Kernel::Props::ReadOwnedObject<ECommConfigInfo>(fork, u"ECommConfigInfo", found))
                 d.m_pECommConfig = std::move(config);
         }},
        {u"SiteBaseUrl", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strSiteBaseUrl; }},
        {u"ForceAbsoluteLinks", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bForceAbsoluteLinks; }},
        {u"WebAuthor", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebAuthor; }},
        {u"WebCopyright", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebCopyright; }},
        {u"WebDateExport", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWebDateExport; }},
        {u"WebLanguage", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebLanguage; }},
        {u"CodePage", K::UInt, 65001, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nCodePage; }},
        {u"WriteIdObject", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWriteIdObject; }},
        {u"WriteIdColumn", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWriteIdColumn; }},
        {u"WriteIdRow", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWriteIdRow; }},
        {u"WriteIdCell", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWriteIdCell; }},
        {u"WarnAboutUpperCaseFileNames", K::Bool, 1,
         [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWarnAboutUpperCaseFileNames; }},
        {u"RemoveSymbolsFromResFileNames", K::Bool, 0,
         [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bRemoveSymbolsFromResFileNames; }},
        {u"RemoveSpacesFromResFileNames", K::Bool, 0,
         [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bRemoveSpacesFromResFileNames; }},
        {u"MakeResFileNamesLowerCase", K::Bool, 0,
         [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bMakeResFileNamesLowerCase; }},
        {u"VwrSchemeMatch", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bVwrSchemeMatch; }},
        {u"WriteWBRtag", K::Bool, 1, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bWriteWBRtag; }},
        {u"WebSearchEngineFlags", K::Int, 496, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nWebSearchEngineFlags; }},
        {u"SitemapFrequencyOption", K::Int, 4,
         [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nSitemapFrequencyOption; }},
        {u"SitemapPriorityOption", K::Int, 8, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nSitemapPriorityOption; }},
        {u"LastInitTemplate", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strLastInitTemplate; }},
        // Only the formats the tables use are stored; reading merges them
        // into the list, a refused list leaving it as it was.
        {u"TableFormats", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             TableFormatVisitor used;
             used.VisitDocument(&d);
             WriteObjectProperty(fork, u"TableFormats", &used.GetFormats());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             if (IClassProperty* stored = fork->FindChild(u"TableFormats"))
                 d.m_pTableFormats->SetProperties(stored);
         }},
        {u"LastPublishFolder", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strLastPublishFolder; },
         KeyWhen::OutsideWizardMode},
        {u"LastFTPAccount", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strLastFTPAccount; },
         KeyWhen::OutsideWizardMode},
        {u"WebSiteURL", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteURL; },
         KeyWhen::OutsideWizardMode},
        {u"WebSiteViewURL", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteViewURL; },
         KeyWhen::OutsideWizardMode},
        {u"WebSiteBrowser", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strWebSiteBrowser; },
         KeyWhen::OutsideWizardMode},
        {u"BackupDocument", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bBackupDocument; },
         KeyWhen::OutsideWizardMode},
        {u"LocalWebUrl", K::String, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_strLocalWebUrl; },
         KeyWhen::OutsideWizardMode},
        {u"InitFromTemplate", K::Bool, 0, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_bInitFromTemplate; },
         KeyWhen::OutsideWizardMode},
    };
    return keys;
}

void DornelDoc::WriteDocumentProperties(IClassProperty* fork, int objectCount)
{
    (void)objectCount;
    if (m_pStoryRoot->GetFontMap() && m_pStoryRoot->GetFontMap()->HasEmbedded())
        MarkEmbeddedFontsUsed();
    for (const PackageKey& row : PackageKeys()) {
        if (row.when == KeyWhen::FtpInDocument && !GetFTPInfo().IsStoredInDocument())
            continue;
        if (row.when == KeyWhen::OutsideWizardMode && IDocumentHost::WizardMode())
            continue;
        if (row.kind == KeyKind::Hook) {
            row.write(*this, fork);
            continue;
        }
        if (row.kind == KeyKind::Account) {
            row.account->write(GetFTPInfo(), fork, row.key);
            continue;
        }
        const PackageKey::Ref ref = row.value(*this);
        switch (row.kind) {
        case KeyKind::String:
            WriteStringProperty(fork, row.key, *std::get<CString*>(ref));
            break;
        case KeyKind::Bool:
            WriteBoolProperty(fork, row.key, row.written ? row.written() : *std::get<bool*>(ref), row.def != 0);
            break;
        case KeyKind::BoolAlways:
            Kernel::Props::WriteBool(fork, row.key, *std::get<bool*>(ref), !*std::get<bool*>(ref));
            break;
        case KeyKind::Int:
            WriteIntPropertyDefault(fork, row.key, *std::get<int*>(ref), row.def);
            break;
        case KeyKind::IntAlways:
            WriteIntProperty(fork, row.key, *std::get<int*>(ref));
            break;
        case KeyKind::UInt:
            WriteDwordPropertyDefault(fork, row.key, *std::get<DWORD*>(ref), DWORD(row.def));
            break;
        case KeyKind::Enum:
            CP_PutEnum(fork, row.key, *std::get<int*>(ref), row.def, row.names);
            break;
        case KeyKind::Hook:
        case KeyKind::Account:
            break;
        }
    }
    // The spread forks come last, masters first.
    m_pMasterSpreads->GetProperties(m_pForkStore->GetFork(u"masterspreads"));
    m_pSpecialSpreads->GetProperties(m_pForkStore->GetFork(u"typedspreads"));
    m_pSpreads->GetProperties(m_pForkStore->GetFork(u"spreads"));
}

void DornelDoc::ReadSpreadFork(IClassProperty* fork, SpreadArray& spreads)
{
    if (!fork)
        return;
    spreads.SetProperties(fork);
    // An entry that names a class but gave no spread (unknown, or not a
    // spread) is refused rather than dropped; an empty entry is a gap.
    QVector<IClassProperty*> items;
    fork->GetChildren(u"_item", items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (spreads.GetAt(i))
            continue;
        QVector<CString> values, children;
        items[i]->GetValueNames(values);
        items[i]->GetChildNames(children);
        if (!values.isEmpty() || !children.isEmpty())
            throw CArchiveException(CArchiveException::badClass);
    }
}

void DornelDoc::ReadDocumentProperties(IClassProperty* fork, int expectedCount)
{
    m_nStoriesFromFork = m_pStoryRoot->GetStoryCount();
    for (const PackageKey& row : PackageKeys()) {
        if (row.when == KeyWhen::FtpInDocument && !GetFTPInfo().IsStoredInDocument())
            continue;
        if (row.kind == KeyKind::Hook) {
            if (row.read)
                row.read(*this, fork);
            continue;
        }
        if (row.kind == KeyKind::Account) {
            row.account->read(GetFTPInfo(), fork, row.key);
            continue;
        }
        // A missing key is the key's default, whatever a new document holds.
        const PackageKey::Ref ref = row.value(*this);
        switch (row.kind) {
        case KeyKind::String:
            if (!ReadStringProperty(fork, row.key, *std::get<CString*>(ref)))
                *std::get<CString*>(ref) = CString();
            break;
        case KeyKind::Bool:
        case KeyKind::BoolAlways:
            if (!ReadBoolProperty(fork, row.key, *std::get<bool*>(ref), row.def != 0))
                *std::get<bool*>(ref) = row.def != 0;
            break;
        case KeyKind::Int:
        case KeyKind::IntAlways:
            if (!ReadIntProperty(fork, row.key, *std::get<int*>(ref), row.def))
                *std::get<int*>(ref) = row.def;
            break;
        case KeyKind::UInt:
            if (!ReadDwordPropertyDefault(fork, row.key, *std::get<DWORD*>(ref), DWORD(row.def)))
                *std::get<DWORD*>(ref) = DWORD(row.def);
            break;
        case KeyKind::Enum:
            if (!CP_GetEnum(fork, row.key, *std::get<int*>(ref), row.def, row.names))
                *std::get<int*>(ref) = row.def;
            break;
        case KeyKind::Hook:
        case KeyKind::Account:
            break;
        }
    }
    // Every document is a web site, whatever mode the file names.
    m_KeyValues.m_nDocMode = 1;
    // An account read from the file is kept in the document; its password
    // never comes from a file: a kept one is the keyring's, read by the
    // account manager.
    if (!GetFTPInfo().IsStoredInDocument())
        GetFTPInfo().Blank();
    SetSiteBaseUrl(CString(m_KeyValues.m_strSiteBaseUrl));
    // Page file names need an extension.
    if (m_strPageFileExtension.IsEmpty())
        m_strPageFileExtension = CString(u"html");

    ReadSpreadFork(m_pForkStore->FindFork(u"masterspreads"), *m_pMasterSpreads);
    ReadSpreadFork(m_pForkStore->FindFork(u"spreads"), *m_pSpreads);
    ReadSpreadFork(m_pForkStore->FindFork(u"typedspreads"), *m_pSpecialSpreads);
    SpreadArray::ResolveMasterSpreads(this);
    RelinkSitePages(*this);
    // Each object wrote its text with it as well as into the story fork.
    GetTextRoot().MergeCarriedStories(m_nStoriesFromFork);

    if (expectedCount >= 1 && !m_bSkipOpenChecks && m_nDocumentMode == 0 && !m_bContentReady) {
        const int loaded = CountObjects(*this);
        if (loaded < expectedCount)
            m_pForkStore->AddLoadProblem(FormatCountProblem(expectedCount, loaded));
    }
    // Picture frames placed the older way are fitted again, and connectors
    // find their objects by where their ports lie (links are not stored).
    PictureFrameUpdateVisitor().VisitDocument(this);
    ObjectStyleIdResolver(&GetObjectStyleSheet(), true).VisitDocument(this);
    ConnectorValidateVisitor().VisitDocument(this);
    // Older files drew borders that decorations now draw.
    BorderToDecorationVisitor().VisitDocument(this);
    m_bContentReady = true;
}

// --- saving

namespace {

// Why the last package save on this thread was refused for a limit, for
// its message; empty after any other outcome.
thread_local CString t_saveRefusal;

// Throws Kernel::DocumentLimitException for a document its reader would
// refuse: drawables or notes nested deeper than a file holds.
void CheckNesting(DornelDoc& document)
{
    for (SpreadArray* spreads : {&document.GetSpreads(), &document.GetMasterSpreads()})
        for (INT_PTR i = 0; i < spreads->GetSize(); ++i)
            ObjectNesting::CheckFits(0, ObjectNesting::DeepestLevel(spreads->GetAt(i)));
    if (Story::CRoot* root = document.GetStoryRoot())
        for (int i = 0; i < root->GetStoryCount(); ++i) {
            const Story::CStory* story = root->GetStory(i);
            if (Story::NoteNesting::LevelOf(story) + Story::NoteNesting::HeightOf(story) >
                Story::CGlyphNote::kMaxArchiveDepth)
                throw Kernel::DocumentLimitException(Kernel::DocumentLimit::NoteNesting);
        }
}

} // namespace

int DornelDoc::SavePackage(VCCompressionArchive& archive, DornelBinaryMarshall* marshall, bool ownsMarshall)
{
    t_saveRefusal = CString();
    try {
        CheckNesting(*this);
    } catch (const Kernel::DocumentLimitException& refusal) {
        refusal.GetErrorMessage(t_saveRefusal);
        archive.SetLastIfError(VCCompressionArchive::kOverLimit);
        return archive.GetLastError();
    }
    GetTextRoot().PurgeOrphanStories();
    const bool withWizard = m_pWizardDocument && m_pWizardDocument->GetDocumentMode() == kWizardSubDocument;
    std::unique_ptr<DornelBinaryMarshall> madeHere;
    if (!marshall) {
        madeHere = std::make_unique<DornelBinaryMarshall>();
        // A package in memory goes to another document: the files travel in it.
        madeHere->SetCloakroomSaveMode(archive.GetFilePath().IsEmpty() ? VCCloakroom::kSaveToOtherDocument
                                                                        : VCCloakroom::kSaveKeepSource);
        madeHere->Prepare(GetCloakroom(), &archive, true);
        marshall = madeHere.get();
    }

    {
        VCClassPropertySession session(this, false, false);
        // The budget the load will read the package with.
        session.SetMaxItems(g_maxLoadItems);
        VCPropertyForkStore store(&session);
        store.SetMarshall(marshall);
        store.SetCloakroom(marshall->GetCloakroom());
        ScopedValue<VCPropertyForkStore*> storeInUse(m_pForkStore, &store);
        ScopedValue<VCSideStore*> sideStore(m_pSideStore, &marshall->GetSideStore());
        for (const char16_t* name : kForkOrder)
            if (CString(name) != CString(u"fonts") || (m_nSaveMode & kSaveFonts))
                store.GetFork(name);
        store.SetNamedValue(kAutoSaveStatus, CVariant(m_bAutoSaving));
        IClassProperty* document = store.GetFork(kDocumentFork);
        if (m_KeyValues.m_bPackage) {
            store.SetSaveMode(m_nSaveMode);
            Kernel::Props::WriteBool(document, u"Package", true, false);
            WriteIntPropertyDefault(document, u"SaveMode", m_nSaveMode, 0);
        }
        const int count = CountObjects(*this);
        // The summary carries the thumbnail of what is saved, not of the last
        // save. It is drawn first, so that its PNG and JPEG are made on their
        // own threads while the tree is built.
        if (!m_bAutoSaving)
            m_pSummary->UpdateThumbnails();
        try {
            WriteDocumentProperties(document, count);
        } catch (CException&) {
            archive.SetLastIfError(VCCompressionArchive::kFailed);
        }
        if (archive.GetLastError() >= 0) {
            // An auto-save is no revision of the user's file.
            if (!m_bAutoSaving)
                m_pSummary->UpdateSummaryForSave();
            m_pSummary->WriteSummaryFork(*store.GetFork(kSummaryFork), count);
            if (m_nSaveMode & kSaveFonts)
                WriteEmbeddedFonts(store.GetFork(u"fonts"));
            try {
                if (XMLSaveAllUsedForksToArchive(store, archive) < 4)
                    archive.SetLastIfError(VCCompressionArchive::kFailed);
            } catch (const Kernel::DocumentLimitException& refusal) {
                refusal.GetErrorMessage(t_saveRefusal);
                archive.SetLastIfError(VCCompressionArchive::kOverLimit);
            }
        }
        if (archive.GetLastError() >= 0)
            archive.SetLastIfError(marshall->Flush());
    }

    if (archive.GetLastError() >= 0) {
        if (withWizard) {
            ScopedBasePath base(archive, kWizardBase);
            m_pWizardDocument->m_bAutoSaving = m_bAutoSaving;
            archive.SetLastIfError(m_pWizardDocument->SavePackage(archive, nullptr, false));
        }
        if (!m_bAutoSaving && GetSpreadCount() > 0 && m_pSummary->WritePreviewJpeg(archive, false) < 0)
            archive.SetLastIfError(VCCompressionArchive::kFailed);
    }
    if (madeHere)
        madeHere->Finish(archive.GetLastError() >= 0, false, CString());
    (void)ownsMarshall;
    return archive.GetLastError();
}

int DornelDoc::SavePackageToFile(const CString& path, DornelBinaryMarshall* marshall, bool verify)
{
    // The save's property trees are freed on another thread while the
    // package is closed, written and synced; the save returns once they are.
    DeferredRelease released;
    DeferredRelease::Scope releaseScope(released);
    // The package is made whole in memory, then replaces the file in one rename.
    CMemFile file(64 * 1024);
    VCCompressionArchive archive;
    int status = archive.NewArchive(&file);
    if (status < 0)
        return status;
    if (marshall)
        marshall->Prepare(GetCloakroom(), &archive, true);
    status = SavePackage(archive, marshall, false);
    released.Start();
    if (!archive.CloseArchive(status < 0) && status >= 0)
        status = archive.GetLastError() < 0 ? archive.GetLastError() : int(VCCompressionArchive::kWriteFailed);
    if (status < 0)
        return status;
    // A package its reader would not open is not written.
    if (static_cast<qint64>(file.GetLength()) > VCCompressionArchive::kMaxArchiveSize) {
        t_saveRefusal = Kernel::OverLimitReason(Kernel::DocumentLimit::PackageFileSize);
        return VCCompressionArchive::kOverLimit;
    }

    AtomicReplace::Options options;
    options.backupPath = m_strPendingBackupPath.ToQString();
    options.removeLeftovers = true;
    if (verify)
        options.verify = &VerifyPackageFile;
    QString error;
    if (!AtomicReplace::Write(path.ToQString(), file.GetBuffer(), options, &error)) {
        qWarning("%s", qPrintable(error));
        return VCCompressionArchive::kWriteFailed;
    }
    return VCCompressionArchive::kOk;
}

bool DornelDoc::SavePackageFile(const CString& path)
{
    GetResourceManager()->SetDocumentPath(path);
    const bool firstSave = m_pSummary->IsFirstSave();
    if (firstSave) {
        m_pSummary->GetSummaryInfo().SetTitle(VCFileName::GetFileTitle(path));
        m_pSummary->GetSummaryInfo().SetRevisionNumber(0);
    }

    DornelBinaryMarshall marshall;
    marshall.SetCloakroomSaveMode(m_bAutoSaving                      ? VCCloakroom::kSaveKeepSource
                                  : (m_nSaveMode & kSaveLinkedResources) ? VCCloakroom::kSaveLinked
                                                                         : VCCloakroom::kSaveNormal);
    const bool sameFile = VCFileName::IsSameFile(GetPathName(), path);
    CString backup;
    if (!VCFileName::Exists(path) || m_bAutoSaving) {
        m_bSaveOriginalOnSave = m_bSaveOriginalOnSave && !sameFile;
    } else {
        bool preserve = false;
        if (VCAttributesMgr* settings = ModelServices::GetAppAttributes())
            settings->Get(u"Save Preserves Backups", preserve);
        if (preserve && (m_bSaveOriginalOnSave || !sameFile))
            backup = VCFileName::MakeBackupName(path);
        m_bSaveOriginalOnSave = m_bSaveOriginalOnSave && !sameFile;
    }

    int status;
    {
        ScopedValue<CString> pendingBackup(m_strPendingBackupPath, backup);
        status = SavePackageToFile(path, &marshall, m_bVerifySaves);
    }
    if (status < 0) {
        const CString text = VCFormatString(Message(IdsSaveFailed), {path});
        // A limit's refusal is the reason: the status's sentence is an open's.
        if (!t_saveRefusal.IsEmpty())
            VCCompressionArchive::Report(text + u"\n" + t_saveRefusal);
        else
            VCCompressionArchive::ReportError(status, text);
    } else {
        RefreshThemeGraphicStore();
        if (firstSave)
            m_pSummary->SetFirstSave(false);
        if (m_bRememberSavedPath) {
            SetPathName(path, false);
            m_strLastSavedPath = path;
            m_pSignature->RefreshForSave();
            RememberSavedCmdPosition();
            SetModifiedFlag(false);
            m_autoSave.SetModified(false);
        }
    }
    marshall.Finish(status >= 0, m_bRememberSavedPath, status >= 0 && m_bRememberSavedPath ? path : CString());
    return status >= 0;
}

bool DornelDoc::SaveDocumentFile(const CString& path, int)
{
    SuspendBackgroundWork(false, true, false);
    const bool saved = SavePackageFile(path);
    ResumeBackgroundWork();
    return saved;
}

bool DornelDoc::LoadDocumentFile(const CString& path)
{
    // A package cut short or over a limit is still a package: its own
    // reader says what is wrong with it.
    if (VCCompressionArchive::IsArchiveFile(path) || StartsAsPackage(path))
        return OpenPackage(path);
    if (GetDocumentFileKind(path) == 2) {
        // Built in a document of its own, so a failed import leaves this
        // one as it was.
        auto imported = std::make_unique<DornelDoc>();
        imported->SetQuiet(true);
        // The import starts from what a new site starts from.
        if (!imported->OnNewDocument() || !imported->ImportOldDocument(path, 2))
            return false;
        TakeLoadedContents(*imported);
        RefreshThemeGraphicStore();
        m_nFileKind = 2;
        m_strLastSavedPath = path;
        return true;
    }
    std::unique_ptr<DornelDoc> loaded = LoadCompoundFile(path);
    if (!loaded)
        return false;
    TakeLoadedContents(*loaded);
    RefreshThemeGraphicStore();
    SetPathName(path, false);
    return true;
}

void DornelDoc::SetWizardDocument(std::unique_ptr<DornelDoc> document)
{
    m_pWizardDocument = std::move(document);
    if (m_pWizardDocument)
        m_pWizardDocument->m_pWizardOwner = this;
}

DornelDoc* DornelDoc::CreateWizardDocument()
{
    // A window still showing the old sub-document must not outlive it.
    if (m_pWizardDocument)
        if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames())
            frames->SwapViews(*m_pWizardDocument, *this, true);
    auto wizard = std::make_unique<DornelDoc>();
    wizard->SetDocumentMode(kWizardSubDocument);
    wizard->SetDocTemplate(GetDocTemplate());
    wizard->SetTitle(GetTitle() + CString(u" (Wizard)"));
    SetWizardDocument(std::move(wizard));
    return m_pWizardDocument.get();
}

void DornelDoc::SwapViewsWithWizard()
{
    DornelDoc* other = m_nDocumentMode == kWizardSubDocument ? m_pWizardOwner : m_pWizardDocument.get();
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames(); frames && other)
        frames->SwapViews(*this, *other, false);
}

// --- loading

bool DornelDoc::LoadPackage(VCCompressionArchive& archive, bool silent)
{
    struct Pass
    {
        DornelDoc& document;
        explicit Pass(DornelDoc& d) : document(d)
        {
            document.m_bLoading = true;
            document.m_bSaveOriginalOnSave = false;
            document.m_pLoadingFrameLayouts = std::make_unique<std::map<CString, Kernel::CPtr<FrameLayout>>>();
            document.SuspendBackgroundWork(true, true, false);
        }
        ~Pass()
        {
            document.m_bLoading = false;
            document.m_pLoadingFrameLayouts.reset();
            document.ResumeBackgroundWork();
        }
    } pass(*this);

    // A file is read over the built-in and the user's formats (its own take
    // the places of theirs of the same GUID); navigation-bar documents keep
    // none of their own.
    if (m_nDocumentMode != 5) {
        auto formats = std::make_unique<TableFormats>();
        formats->InitFormats();
        m_pTableFormats = std::move(formats);
    }

    const bool hasWizard = archive.FileExists(CString(u"wizard/document.xml"));
    DornelBinaryMarshall marshall;
    marshall.Prepare(nullptr, &archive, false);
    // The embedded files a load finds always go to the cloakroom.
    SetUseCloakroom(true);
    VCCloakroom* cloakroom = GetCloakroom();
    cloakroom->StartLoad(&archive, silent ? VCCloakroom::kLoadQuiet : VCCloakroom::kLoadAsking, &marshall);
    struct EndLoadOnThrow
    {
        VCCloakroom* cloakroom;
        bool ended = false;
        ~EndLoadOnThrow()
        {
            if (!ended)
                cloakroom->EndLoad();
        }
    } endLoad{cloakroom};

    VCClassPropertySession session(this, false, false);
    session.SetMaxItems(g_maxLoadItems);
    VCPropertyForkStore store(&session);
    store.SetFilePath(archive.GetFilePath());
    store.SetCloakroom(cloakroom);
    store.SetMarshall(&marshall);
    ScopedValue<VCPropertyForkStore*> storeInUse(m_pForkStore, &store);
    ScopedValue<VCSideStore*> sideStore(m_pSideStore, &marshall.GetSideStore());

    XMLLoadAllForksFromArchive(store, archive);

    // The summary decides first whether this program may open the file.
    VCClassProperty emptySummary(&session);
    VCClassProperty* summary = store.FindFork(kSummaryFork);
    const int expected = m_pSummary->ReadSummaryFork(summary ? *summary : emptySummary);

    VCClassProperty emptyDocument(&session);
    IClassProperty* document = store.FindFork(kDocumentFork);
    if (!document)
        document = &emptyDocument;
    ReadBoolProperty(document, u"Package", m_KeyValues.m_bPackage, false);
    ReadIntProperty(document, u"SaveMode", m_nSaveMode, 0);

    CString extractionFolder;
    if (m_KeyValues.m_bPackage && !m_bQuiet && !silent) {
        IPackageExtraction* extraction = IPackageExtraction::Get();
        if (extraction && extraction->OfferExtraction(archive.GetFilePath())) {
            const CString start(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            const CString chosen = extraction->ChooseFolder(Message(IdsExtractFolderTitle), start);
            // The package's own name is one component inside the chosen folder.
            QString name = VCFileName::MakeSafeComponent(VCFileName::GetFileTitle(archive.GetFilePath())).ToQString();
            if (name.isEmpty())
                name = QStringLiteral("package");
            if (!chosen.IsEmpty()) {
                const QString target = QDir(chosen.ToQString()).filePath(name);
                if (QDir().mkpath(target)) {
                    extractionFolder = CString(target);
                    store.SetExtraction(extractionFolder, 1);
                    cloakroom->SetExtractionFolder(extractionFolder);
                    m_nSaveMode = 0;
                    m_KeyValues.m_bPackage = false;
                }
            }
        }
    }

    ReadDocumentProperties(document, expected);
    // A foreign file may nest deeper than the program makes; what it could
    // not save again is refused here, as the other readers refuse it.
    CheckNesting(*this);
    m_pSummary->FinishReading();
    cloakroom->SetExtractionFolder(CString());
    if (IClassProperty* fonts = store.FindFork(u"fonts"))
        ReadEmbeddedFonts(fonts, extractionFolder);

    if (m_nDocumentMode != kWizardSubDocument && hasWizard) {
        auto wizard = std::make_unique<DornelDoc>();
        wizard->SetDocumentMode(kWizardSubDocument);
        wizard->m_bQuiet = true;
        ScopedBasePath base(archive, kWizardBase);
        wizard->LoadPackage(archive, true);
        SetWizardDocument(std::move(wizard));
    }

    RefreshThemeGraphicStore();
    endLoad.ended = true;
    if (!cloakroom->EndLoad())
        store.AddLoadProblem(Message(IdsMissingResources));

    const std::vector<CString> problems = store.GetLoadProblems();
    m_bSaveOriginalOnSave = problems.empty();
    if (!problems.empty() && !m_bQuiet) {
        store.ClearLoadProblems();
        QString text;
        for (const CString& problem : problems)
            text += problem.ToQString() + QLatin1Char('\n');
        IResourcePrompts::Show(IdsLoadProblems, VCFormatString(Message(IdsLoadProblems), {CString(text)}),
                               MB_ICONERROR | MB_OK);
    }
    return true;
}

Story::CRoot* DornelDoc::GetLoadingStoryRoot()
{
    return m_bLoading || m_nCopyReads > 0 ? m_pStoryRoot.get() : nullptr;
}

void DornelDoc::AddLoadWarning(const CString& text)
{
    if (!m_pForkStore)
        return;
    // One line for each kind of problem, however often it came up.
    const std::vector<CString>& problems = m_pForkStore->GetLoadProblems();
    if (std::find(problems.begin(), problems.end(), text) == problems.end())
        m_pForkStore->AddLoadProblem(text);
}

std::map<CString, Kernel::CPtr<FrameLayout>>* DornelDoc::GetLoadingFrameLayouts()
{
    return m_pLoadingFrameLayouts.get();
}

bool DornelDoc::OpenPackage(const CString& path)
{
    VCCompressionArchive archive;
    const int status = archive.OpenArchive(path, false, false);
    if (status != VCCompressionArchive::kOk) {
        // The file begins as a package does, so a directory that cannot be
        // found means one cut short.
        const CString reason = status == VCCompressionArchive::kNotArchive
                                   ? CString(u"the package is cut short or damaged: its list of parts cannot be read")
                                   : VCCompressionArchive::GetErrorText(status);
        ReportSaveLoadException(path, nullptr, false, IdsFailedToOpen, reason);
        return false;
    }
    // The file is read into a fresh document: a failure leaves this one as it was.
    auto loaded = std::make_unique<DornelDoc>();
    loaded->SetDocumentMode(m_nDocumentMode);
    loaded->m_bQuiet = m_bQuiet;
    try {
        if (!loaded->LoadPackage(archive, false))
            return false;
    } catch (CException& exception) {
        loaded->ReportSaveLoadException(path, &exception, false, IdsFailedToOpen);
        return false;
    }
    TakeLoadedContents(*loaded);
    SetPathName(path, false);
    return true;
}

void DornelDoc::CopyFromDocument(DornelDoc& source)
{
    CMemFile file(4096);
    {
        VCCompressionArchive out;
        if (out.NewArchive(&file) < 0)
            return;
        ScopedValue<bool> quiet(source.m_bQuiet, true);
        source.SavePackage(out, nullptr, true);
        if (!out.CloseArchive())
            return;
    }
    file.SeekToBegin();
    VCCompressionArchive in;
    if (in.OpenArchive(&file) < 0)
        return;
    auto loaded = std::make_unique<DornelDoc>();
    loaded->SetDocumentMode(m_nDocumentMode);
    loaded->m_bQuiet = true;
    try {
        loaded->LoadPackage(in, true);
    } catch (CException&) {
        return;
    }
    TakeLoadedContents(*loaded);
    UpdateAllViews(nullptr, kHintDocumentReplaced, nullptr);
}

void DornelDoc::TakeLoadedContents(DornelDoc& loaded)
{
    // Commands of the old contents cannot apply to the new ones.
    ClearUndoHistory();
    for (const ParkedSiteNode& parked : m_ParkedSiteNodes)
        delete parked.node;
    m_ParkedSiteNodes.clear();

    std::swap(m_pSpreads, loaded.m_pSpreads);
    // The galleries read name the reading document: they follow their
    // spreads, and the old contents' galleries the other way.
    if (m_pGalleryManager || loaded.m_pGalleryManager)
        CGalleryManager::SwapSets(GetGalleryManager(), loaded.GetGalleryManager());
    std::swap(m_pMasterSpreads, loaded.m_pMasterSpreads);
    std::swap(m_pSpecialSpreads, loaded.m_pSpecialSpreads);
    for (SpreadArray* spreads : {m_pSpreads.get(), m_pMasterSpreads.get(), m_pSpecialSpreads.get()}) {
        spreads->SetDocument(this);
        spreads->Renumber(0);
    }
    for (SpreadArray* spreads : {loaded.m_pSpreads.get(), loaded.m_pMasterSpreads.get(), loaded.m_pSpecialSpreads.get()}) {
        spreads->SetDocument(&loaded);
        spreads->Renumber(0);
    }
    std::swap(m_pDocModel, loaded.m_pDocModel);
    if (m_pDocModel)
        m_pDocModel->SetDocument(this);
    if (loaded.m_pDocModel)
        loaded.m_pDocModel->SetDocument(&loaded);
    std::swap(m_pObjectStyleSheet, loaded.m_pObjectStyleSheet);
    std::swap(m_pWebSiteProperties, loaded.m_pWebSiteProperties);
    std::swap(m_pWebPictureOptions, loaded.m_pWebPictureOptions);
    std::swap(m_pECommConfig, loaded.m_pECommConfig);
    // Copied, not swapped: the settings stay this document's.
    m_pAttributes->CopyFrom(*loaded.m_pAttributes);
    std::swap(m_pBookmarks, loaded.m_pBookmarks);
    std::swap(m_pPrintServiceInfo, loaded.m_pPrintServiceInfo);
    std::swap(m_pThemeGraphics, loaded.m_pThemeGraphics);
    if (m_pThemeGraphics)
        m_pThemeGraphics->SetDocument(this);
    if (loaded.m_pThemeGraphics)
        loaded.m_pThemeGraphics->SetDocument(&loaded);
    std::swap(m_pTableFormats, loaded.m_pTableFormats);
    std::swap(m_pColourTable, loaded.m_pColourTable);
    // The palette tells its own document's views.
    if (m_pColourTable)
        m_pColourTable->SetDocument(this);
    if (loaded.m_pColourTable)
        loaded.m_pColourTable->SetDocument(&loaded);
    std::swap(m_pAssetManager, loaded.m_pAssetManager);
    std::swap(m_pTocAtts, loaded.m_pTocAtts);
    std::swap(m_pIndexAtts, loaded.m_pIndexAtts);
    if (m_pAssetManager)
        m_pAssetManager->SetDocument(this);
    if (loaded.m_pAssetManager)
        loaded.m_pAssetManager->SetDocument(&loaded);
    std::swap(m_pRootStorage, loaded.m_pRootStorage);
    std::swap(m_pSiteResources, loaded.m_pSiteResources);
    std::swap(m_pFavIcon, loaded.m_pFavIcon);
    // Each document's three folders stay one tree: the two inner ones are
    // folders of its own root.
    std::swap(m_pWebRootDir, loaded.m_pWebRootDir);
    std::swap(m_pWebGeneratedDir, loaded.m_pWebGeneratedDir);
    std::swap(m_pWebScriptsDir, loaded.m_pWebScriptsDir);
    std::swap(m_pSitemapFile, loaded.m_pSitemapFile);
    std::swap(m_pRSSFeeds, loaded.m_pRSSFeeds);
    std::swap(m_pGlobalNavTreeFile, loaded.m_pGlobalNavTreeFile);
    std::swap(m_pStoryRoot, loaded.m_pStoryRoot);
    // The recommended styles point at the root they were read with.
    std::swap(m_pRecommendedStyles, loaded.m_pRecommendedStyles);
    // The spelling checker goes with its root and the words it was read with.
    std::swap(m_spellChecker, loaded.m_spellChecker);
    std::swap(m_pLanguageList, loaded.m_pLanguageList);
    GetTextRoot().SetDocument(this);
    loaded.GetTextRoot().SetDocument(&loaded);
    RehomeGlyphObjects(m_pStoryRoot.get(), this);
    RehomeGlyphObjects(loaded.m_pStoryRoot.get(), &loaded);
    std::swap(m_pColourScheme, loaded.m_pColourScheme);
    std::swap(m_schemes, loaded.m_schemes);
    std::swap(m_nColourSchemeState, loaded.m_nColourSchemeState);
    std::swap(m_pCloakroom, loaded.m_pCloakroom);
    std::swap(m_pWizardDocument, loaded.m_pWizardDocument);
    if (m_pWizardDocument)
        m_pWizardDocument->m_pWizardOwner = this;

    // Resources belong to their manager's document: they change lists one by
    // one; the old ones go with the old contents.
    std::vector<VorelGDI::DocResource*> outgoing, incoming;
    for (int i = 0; i < m_pResources->GetCount(); ++i)
        outgoing.push_back(m_pResources->GetAt(i));
    for (int i = 0; i < loaded.m_pResources->GetCount(); ++i)
        incoming.push_back(loaded.m_pResources->GetAt(i));
    for (VorelGDI::DocResource* resource : outgoing) {
        m_pResources->RemoveResource(resource);
        loaded.m_pResources->AddResource(resource);
    }
    for (VorelGDI::DocResource* resource : incoming) {
        loaded.m_pResources->RemoveResource(resource);
        m_pResources->AddResource(resource);
    }

    m_KeyValues = loaded.m_KeyValues;
    m_ftpInfo = loaded.m_ftpInfo;
    if (loaded.m_pExportCache)
        SetExportCacheFolder(loaded.m_pExportCache->GetFolder());
    else
        m_pExportCache.reset();
    m_strPageFileExtension = loaded.m_strPageFileExtension;
    m_nTableNameId = loaded.m_nTableNameId;
    m_nSaveMode = loaded.m_nSaveMode;
    m_bSaveOriginalOnSave = loaded.m_bSaveOriginalOnSave;
    m_bContentReady = loaded.m_bContentReady;
    m_pSummary->GetSummaryInfo() = loaded.m_pSummary->GetSummaryInfo();
    m_pSummary->GetPageNumberFormat() = loaded.m_pSummary->GetPageNumberFormat();
    *m_pSignature = *loaded.m_pSignature;
    // The ids the opened site holds are in use: they were recorded with the
    // reading document's registry.
    if (m_pHtmlIds)
        m_pHtmlIds->RecordDocumentNames(this);
    RememberSavedCmdPosition();
    SetModifiedFlag(false);
}

// --- the export cache folder

CString DornelDoc::GetExportCacheRoot()
{
    return CacheFolder::GetRoot();
}

CString DornelDoc::CheckExportCachePath(const CString& stored)
{
    if (stored.IsEmpty())
        return CString();
    const QString root = QDir::cleanPath(GetExportCacheRoot().ToQString());
    // Documents name the folder under the root; older ones gave its whole
    // path.
    const QString given = stored.ToQString();
    const QString path = QDir::isRelativePath(given) && !given.contains(QLatin1Char('/'))
                             ? root + QLatin1Char('/') + given
                             : QDir::cleanPath(given);
    if (!QDir::isAbsolutePath(path) || !path.startsWith(root + QLatin1Char('/')))
        return CString();
    // One folder directly under the root, named as one safe component.
    const QString name = path.mid(root.size() + 1);
    if (name.contains(QLatin1Char('/')) || VCFileName::MakeSafeComponent(CString(name)) != CString(name))
        return CString();
    return CString(path);
}

void DornelDoc::SetMaxLoadItems(qint64 items)
{
    g_maxLoadItems = items;
}

VCCloakroom* DornelDoc::GetCloakroom()
{
    if (!m_pCloakroom && m_bUseCloakroom)
        m_pCloakroom = new VCCloakroom();
    return m_pCloakroom.get();
}
