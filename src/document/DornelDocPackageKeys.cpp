/*
 * Saves a document's properties into a tree of property forks and loads them back, both driven by
 * one ordered table of keys. The writer and the reader walk the same rows in the same order: plain
 * rows point at a member of the document, account rows at a field of its FTP account, and hook
 * rows bring their own functions. The order carries meaning, because the flag that says the
 * account is kept in the document is read before the rows it switches on, and stores that the
 * spreads rely on are read before the spreads. After the table come the three spread forks, and
 * reading then goes on to resolve masters, relink pages, merge text, compare object counts and run
 * the repair visitors. Damage to a required part ends the load with a CArchiveException, while
 * optional parts that are missing leave what the document already holds.
 */
#include "document/DornelDoc.h"
#include "document/DornelDocPackageParts.h"
#include "model/links/ECommConfigInfo.h"
#include "document/web/CRSSFeeds.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "document/print/BrevantPrintInfo.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/print/PDFPageSettings.h"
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

using PackageParts::CountObjects;
using PackageParts::FormatCountProblem;
using PackageParts::RelinkSitePages;

namespace {

// The scheme state in which the pages are drawn in the site's scheme: a
// site that holds a scheme (read with it, or given one) has it in force.
constexpr int kColourSchemeInForce = 1;

// Names for the int held in the ModelType member. That row's default is 1, so a file without the
// key loads as Single, not None.
constexpr Kernel::EnumName kModelTypeNames[] = {
    {0, u"None"}, {1, u"Single"}, {2, u"Multiple"}, {3, u"Folding"}, {4, u"SpecialFolding"}};
// The row that uses these has default 0, so a site without the key has NoAnalytics.
constexpr Kernel::EnumName kAnalyticsNames[] = {{0, u"NoAnalytics"}, {1, u"GoogleAnalytics"}, {2, u"VorelAnalytics"}};
// The row's default is 0, Paper, but ReadDocumentProperties sets the member to 1 once the table is
// read, so a loaded document goes on as Web and is saved with a value other than the default.
constexpr Kernel::EnumName kDocModeNames[] = {{0, u"Paper"}, {1, u"Web"}};

} // namespace

// --- the key table of the "document" fork

enum class KeyKind
{
    // A CString member. The row's def plays no part: a missing key reads as an empty string.
    String,
    // A bool member compared with def when written. A row may give a written function, whose
    // answer is then stored in place of the member.
    Bool,
    // A bool that gets its key whatever its value. Reading treats it exactly as Bool, so def still
    // answers for files that lack the key.
    BoolAlways,
    // An int member, written together with def, which is also what a missing key reads as.
    Int,
    // An int written without regard to a default. Reading is the same as for Int.
    IntAlways,
    // A DWORD member. The default is kept in the int field def and cast to DWORD on both sides, so
    // it has to fit in an int.
    UInt,
    // An int member stored through a table of names, which the row must supply in names.
    Enum,
    // The row's own write and read functions do the whole job. The walkers use neither value, def
    // nor key for these rows, so the functions name their keys or forks themselves.
    Hook,
    // A field of the document's FTP account (PackageKey::account).
    Account
};

// Keys that stand only in some saves.
enum class KeyWhen
{
    // No condition: the row takes part in each save and each load.
    Always,
    // Tested when writing and when reading. On reading it depends on the WebSiteFTPInfoINDOC row
    // having been read already, so that row must stay ahead of the rows marked with this.
    FtpInDocument,
    // Tested only when writing. Reading visits the row in any mode, so a file saved in wizard mode
    // simply lacks the key and the member gets its default.
    OutsideWizardMode
};

// How one key carries a field of the FTP account, which the document holds
// once (FTPInfoContainer): a missing key reads as a blank account's value.
struct AccountKey
{
    // Plain function pointers, which lets a key be a compile-time constant; the lambdas assigned
    // to them therefore cannot capture anything.
    void (*write)(const CFTPInfo&, IClassProperty* fork, const char16_t* key);
    // Has to set the field even when the key is missing, because the account passed in is the
    // document's own and may hold an earlier value.
    void (*read)(CFTPInfo&, IClassProperty* fork, const char16_t* key);
};

// Builds the pair of functions for one text field from its getter and setter. Each getter and
// setter pair gives its own instantiation, and the table keeps the address of its key, which has
// static storage and so outlives the table's use.
template <auto Get, auto Set> struct AccountString
{
    // The lambdas reach Get and Set as template arguments rather than captures, which is why they
    // still convert to function pointers.
    static constexpr AccountKey key = {
        [](const CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            // std::invoke takes member functions and free functions alike, so the same template
            // serves either kind of getter.
            WriteStringProperty(fork, name, std::invoke(Get, account));
        },
        [](CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            // Starts empty, and the result of the read is not tested: with no stored value the
            // setter receives the empty string.
            CString value;
            ReadStringProperty(fork, name, value);
            std::invoke(Set, account, value);
        }};
};

// Flags are always written, so a reader never guesses them.
template <auto Get, auto Set> struct AccountFlag
{
    // Same scheme as AccountString, for fields with a bool getter and setter. These may be free
    // functions, as the passive flag shows.
    static constexpr AccountKey key = {
        [](const CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            // Read once into a local so that the value and the default derived from it below
            // cannot disagree.
            const bool value = std::invoke(Get, account);
            // The opposite of the value is passed as the default, so the two never match and the
            // key is not left out: true is written against a default of false, and false against a
            // default of true.
            Kernel::Props::WriteBool(fork, name, value, !value);
        },
        [](CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
            // Both the starting value and the fallback are false, so a flag missing from the file
            // ends up off.
            bool value = false;
            if (!ReadBoolProperty(fork, name, value, false))
                value = false;
            // Called whether or not the key was found, so a flag left on by the account's earlier
            // state is cleared.
            std::invoke(Set, account, value);
        }};
};

// The port has a key of its own because it is an int and its value for a missing key is -1, which
// neither template provides.
constexpr AccountKey kAccountPort = {
    [](const CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
        // Written without a default, so -1 is stored like any other port.
        WriteIntProperty(fork, name, account.GetPort());
    },
    [](CFTPInfo& account, IClassProperty* fork, const char16_t* name) {
        // -1 is given three times: as the start value, as the default of the read, and again when
        // the read fails. Whatever the read leaves behind on failure, the account gets -1.
        int port = -1;
        if (!ReadIntProperty(fork, name, port, -1))
            port = -1;
        account.SetPort(port);
    }};

// Only mode 1 counts as passive. Any other mode is written as false and comes back from the file
// as 0, so the stored flag keeps two states at most.
bool IsPassive(const CFTPInfo& account)
{
    return account.GetPassiveMode() == 1;
}

// The counterpart of IsPassive: together they show the int mode to AccountFlag as a bool.
void SetPassive(CFTPInfo& account, bool passive)
{
    account.SetPassiveMode(passive ? 1 : 0);
}

// One row of the key table. Rows fill the fields by position, so a new field belongs at the end
// with a default; put in the middle it would shift the values of the rows that already exist.
struct DornelDoc::PackageKey
{
    using Ref = std::variant<CString*, bool*, int*, DWORD*>;
    // The name in the file. Changing it makes existing files read as if the key were missing.
    const char16_t* key;
    // Decides which of the other fields are used: value for the plain kinds, write and read for
    // hooks, account for account fields.
    KeyKind kind;
    // Stands for a missing key, with nonzero meaning true for the bool kinds. Since a file may
    // lack a key that equalled the default, changing a default changes what such files load as.
    int def = 0;
    // Finds the member in the document passed in, because the table is shared by all documents and
    // cannot hold pointers into one. The pointer type must match kind: an Int row that returned a
    // bool pointer would make std::get throw std::bad_variant_access.
    Ref (*value)(DornelDoc&) = nullptr;
    // Most rows leave this out and so have no condition.
    KeyWhen when = KeyWhen::Always;
    // A view that owns nothing. The arrays it refers to must live as long as the table, which the
    // constants at the top of the file do.
    std::span<const Kernel::EnumName> names = {};
    // A bool written from the program's state rather than the member.
    bool (*written)() = nullptr;
    // Hooks: embedded objects and the forks written in the key order.
    void (*write)(DornelDoc&, IClassProperty* fork) = nullptr;
    // May be null: WebRootDir and WebGeneratedDir have no reader, and ReadDocumentProperties tests
    // for that. The write function is called without a test, so a hook must always have one.
    void (*read)(DornelDoc&, IClassProperty* fork) = nullptr;
    // Set for Account rows only, and called there without a null test. It points at a static key,
    // so the row owns nothing.
    const AccountKey* account = nullptr;
};

// Gives the one table that both directions walk. A new row goes where its reading finds what it
// depends on, since its position fixes the moment of its reading as well as of its writing.
const std::vector<DornelDoc::PackageKey>& DornelDoc::PackageKeys()
{
    using Ref = PackageKey::Ref;
    using K = KeyKind;
    // Built on the first call and then shared by all documents, so a row must not keep anything
    // that belongs to one document.
    static const std::vector<PackageKey> keys = {
        {u"CurrentDocModel", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"CurrentDocModel", d.m_pDocModel.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             // The model is required: a missing key and an object that cannot be read both leave
             // this null, and the load stops with badClass.
             std::unique_ptr<DocModel> model = Kernel::Props::ReadOwnedObject<DocModel>(fork, u"CurrentDocModel", found);
             if (!model)
                 throw CArchiveException(CArchiveException::badClass);
             // Goes through the setter rather than assigning the member as most hooks here do, so
             // whatever the setter does besides taking the model also happens on load.
             d.SetDocModel(std::move(model));
         }},
        {u"ModelType", K::Enum, 1, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nModelType; }, KeyWhen::Always,
         kModelTypeNames},
        {u"ModelSubType", K::Int, -1, [](DornelDoc& d) -> Ref { return &d.m_KeyValues.m_nModelSubType; }},
        // The document's own colour schemes (a design template's choices),
        // one item each; the current scheme is stored apart.
        {u"schemetable", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) {
             // The schemes have a fork of their own in the store, so the document fork passed to
             // the hook is not used.
             IClassProperty* fork = d.m_pForkStore->GetFork(u"schemetable");
             for (const auto& scheme : d.m_schemes)
                 WriteObjectProperty(fork, u"_item", scheme.get(), kWriteObjectAlways);
         },
         [](DornelDoc& d, IClassProperty*) {
             // Cleared before the fork is looked for, so a package without one ends with an empty
             // list and not with the schemes held before.
             d.m_schemes.clear();
             IClassProperty* fork = d.m_pForkStore->FindFork(u"schemetable");
             if (!fork)
                 return;
             // The items share the name _item and are told apart by their order alone, so the list
             // is rebuilt in the order of the file.
             QVector<IClassProperty*> items;
             fork->GetChildren(CString(u"_item"), items);
             for (IClassProperty* item : items) {
                 // The item is itself the stored object, hence no child name in the read below.
                 // One that gives no scheme is passed over, and the schemes after it move up a
                 // place.
                 ColourScheme* scheme = nullptr;
                 if (ReadObjectProperty(item, nullptr, scheme) && scheme)
                     d.m_schemes.emplace_back(scheme);
             }
         }},
        {u"CurrentScheme", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"CurrentScheme", d.m_pColourScheme.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             // Required by the read call. Here the pointer alone decides, so a missing scheme and
             // an unreadable one are treated alike: scheme and state stay as they were.
             bool found = false;
             std::unique_ptr<ColourScheme> scheme = Kernel::Props::ReadOwnedObject<ColourScheme>(fork, u"CurrentScheme", found);
             if (scheme) {
                 // release() gives up the local owner, and the member takes the object over. The
                 // state has to be set with it, or the site would hold a scheme that is not in
                 // force.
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
             // Read into the palette that is already there rather than replacing it, so pointers
             // to the palette object stay valid.
             if (IClassProperty* stored = fork->FindChild(u"ColourTable"))
                 d.m_pColourTable->SetProperties(stored);
         }},
        {u"ExportCachePath", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             // A document that has no cache writes no key, and reading then leaves the cache
             // alone.
             if (!d.m_pExportCache)
                 return;
             // The folder's name under the cache root: the document names
             // its cache wherever the root lies on the machine that opens it.
             const QFileInfo folder(QDir::cleanPath(d.m_pExportCache->GetFolder().ToQString()));
             // cleanPath drops a trailing slash, without which fileName() would be empty:
             // /caches/site7/ becomes /caches/site7, and the name stored is site7.
             WriteStringProperty(fork, u"ExportCachePath", CString(folder.fileName()));
             // An autosave is not the user's document: its folder stays the
             // cache's to delete.
             if (!d.m_bAutoSaving)
                 d.m_pExportCache->MarkSaved();
         },
         [](DornelDoc& d, IClassProperty* fork) {
             // The stored text is not used as it stands: CheckExportCachePath turns it into a
             // folder or into an empty string, and an empty result leaves the present cache folder
             // in place.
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
             // The store is given its document before it becomes the document's own, so it is
             // already linked when the spreads are read. Without a readable store the present one
             // stays.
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
             // The object read in the test below is thrown away; only its success counts. The same
             // child is then read a second time, into the settings the document already has.
             bool found = false;
             // Read apart first: a damaged store changes nothing.
             if (Kernel::Props::ReadOwnedObject<DocAttributesMgr>(fork, u"DocDefaults", found))
                 d.m_pAttributes->SetProperties(fork->FindChild(u"DocDefaults"));
         }},
        {u"story", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) { d.m_pStoryRoot->GetProperties(d.m_pForkStore->GetFork(u"story")); },
         [](DornelDoc& d, IClassProperty*) {
             // A missing fork is accepted and leaves the story root as it is, but a fork that the
             // root refuses ends the load.
             if (IClassProperty* story = d.m_pForkStore->FindFork(u"story"))
                 if (!d.m_pStoryRoot->SetProperties(story))
                     throw CArchiveException(CArchiveException::badClass);
             // Taken right after the fork is read and before any spread, so it counts the fork's
             // stories alone. ReadDocumentProperties later hands it to MergeCarriedStories, so a
             // step that adds stories must not slip in ahead of it.
             d.m_nStoriesFromFork = d.m_pStoryRoot->GetStoryCount();
         }},
        // The feeds and podcasts, each an item of their own fork; a site
        // without any writes no fork.
        {u"rss", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty*) {
             // Both a missing feed list and an empty one skip GetFork, so the fork is not asked
             // for needlessly.
             if (d.m_pRSSFeeds && d.m_pRSSFeeds->GetFeedCount() > 0)
                 d.m_pRSSFeeds->WriteProperties(d.m_pForkStore->GetFork(u"rss"));
         },
         [](DornelDoc& d, IClassProperty*) {
             // No fork means no stored feeds and is no error; a fork that cannot be read is one.
             if (IClassProperty* fork = d.m_pForkStore->FindFork(u"rss"))
                 if (!d.m_pRSSFeeds->ReadProperties(fork))
                     throw CArchiveException(CArchiveException::badClass);
         }},
        // Words "Ignore All" accepted in this site.
        {u"Ignore", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             // The checker writes into the document fork itself, not into a child, so its key
             // names must not collide with those of the table.
             if (d.m_spellChecker)
                 d.m_spellChecker->GetProperties(fork);
         },
         [](DornelDoc& d, IClassProperty* fork) {
             // Without a checker the stored words are passed over and do not reach the document.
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
             // As with the other optional objects read this way, the member is replaced only when
             // a whole object was read; otherwise the document keeps the one it has.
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
        // The slide show: "PDFMediaPathName" and "PageSettings" in the fork
        // itself; a package without slides has none.
        {u"PDFMediaPathName", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { d.m_pPDFPageSettings->GetProperties(fork); },
         [](DornelDoc& d, IClassProperty* fork) { d.m_pPDFPageSettings->SetProperties(fork); }},
        // The table-of-contents and index settings, written once made.
        {u"TocAtts", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"TocAtts", d.m_pTocAtts.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             // The attributes are made only when needed, so a file may have none, and the member
             // then stays as it is.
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
             // An empty manager adds no child at all, so the presence of the child in a file means
             // there are assets in it.
             if (d.m_pAssetManager && !d.m_pAssetManager->GetAssets().empty())
                 d.m_pAssetManager->GetProperties(fork->AddChild(u"DocAssetManager"));
         },
         [](DornelDoc& d, IClassProperty* fork) {
             // Both halves are needed: the file may lack the list, and the document may have no
             // manager to read it into.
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
             // The visitor walks the document with the sheet before the sheet is written. Put the
             // other way round, anything the walk changes in the sheet would be missing from the
             // saved fork.
             if (d.m_pObjectStyleSheet)
                 ObjectStyleArchiveVisitor(d.m_pObjectStyleSheet.get()).VisitDocument(&d);
             WriteObjectProperty(d.m_pForkStore->GetFork(u"stylesheet"), u"ObjectStyleSheet", d.m_pObjectStyleSheet.get());
         },
         [](DornelDoc& d, IClassProperty*) {
             IClassProperty* fork = d.m_pForkStore->FindFork(u"stylesheet");
             bool found = false;
             // Three outcomes: with no fork or no sheet in it, found stays false and the present
             // sheet is kept; a sheet that is there but unreadable gives found without an object
             // and ends the load; a good one replaces the member.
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
             // The child is added only when there is a file object to fill it.
             if (d.m_pSitemapFile)
                 d.m_pSitemapFile->GetProperties(fork->AddChild(u"SitemapOutputFile"));
         },
         [](DornelDoc& d, IClassProperty* fork) {
             // Read into the existing object, so anything that already points at the sitemap file
             // keeps pointing at the right one.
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
             // Follows the sitemap's pattern: the object stays and only its properties are
             // replaced.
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
             // The row ends here without a read function, like WebRootDir above it. The
             // WebScriptsDir hook reads both keys along with its own.
             WriteObjectProperty(fork, u"WebGeneratedDir", d.m_pWebGeneratedDir.get());
         }},
        // The three are read together: the two folders are found again in
        // the tree read. A package without a readable tree (older ones have
        // none) keeps the folders a new site has.
        {u"WebScriptsDir", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) { WriteObjectProperty(fork, u"WebScriptsDir", d.m_pWebScriptsDir.get()); },
         [](DornelDoc& d, IClassProperty* fork) {
             bool found = false;
             // The root is read first and decides for all three: without it the other two keys are
             // not even looked at, because their folders could not be placed in a tree.
             std::unique_ptr<WebSiteDirectory> root = Kernel::Props::ReadOwnedObject<WebSiteDirectory>(fork, u"WebRootDir", found);
             if (!root)
                 return;
             // This copy and the scripts copy are read apart from the tree, and either may be null
             // if its key is missing.
             auto generated = Kernel::Props::ReadOwnedObject<WebSiteDirectory>(fork, u"WebGeneratedDir", found);
             auto scripts = Kernel::Props::ReadOwnedObject<WebSiteDirectory>(fork, u"WebScriptsDir", found);
             // The root is handed over for good, while the other two are only lent and are
             // destroyed when the hook returns. The document's members must therefore end up
             // pointing into the tree and not at these copies.
             TakeSiteFolderTree(d.m_pWebRootDir, d.m_pWebGeneratedDir, d.m_pWebScriptsDir, std::move(root), generated.get(),
                                scripts.get());
         }},
        {u"ECommConfigInfo", K::Hook, 0, nullptr, KeyWhen::Always, {}, nullptr,
         [](DornelDoc& d, IClassProperty* fork) {
             WriteObjectProperty(fork, u"ECommConfigInfo", d.m_pECommConfig.get());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             // An absent or unreadable configuration leaves the one the document has.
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
             // The visitor gathers the formats while it walks the document, so the walk has to
             // come before the write. The list belongs to this local visitor and lives only until
             // the hook returns.
             TableFormatVisitor used;
             used.VisitDocument(&d);
             WriteObjectProperty(fork, u"TableFormats", &used.GetFormats());
         },
         [](DornelDoc& d, IClassProperty* fork) {
             // Reading goes into the document's list through SetProperties and does not replace
             // the list object, so formats the file lacks are not lost merely by loading.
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

// Writes the rows in table order into the fork, then the three spread arrays into forks of their
// own. Rows whose condition fails are skipped and leave no trace in the file.
void DornelDoc::WriteDocumentProperties(IClassProperty* fork, int objectCount)
{
    (void)objectCount;
    // The font map hangs off the story root, which the story row writes, so the marking comes
    // before the walk begins.
    if (m_pStoryRoot->GetFontMap() && m_pStoryRoot->GetFontMap()->HasEmbedded())
        MarkEmbeddedFontsUsed();
    for (const PackageKey& row : PackageKeys()) {
        // When the account is not kept in the document, only the INDOC flag is written for it:
        // server, user name and the rest stay out of the file.
        if (row.when == KeyWhen::FtpInDocument && !GetFTPInfo().IsStoredInDocument())
            continue;
        // Paths, addresses and similar choices tied to one user's site are left out of what wizard
        // mode saves.
        if (row.when == KeyWhen::OutsideWizardMode && IDocumentHost::WizardMode())
            continue;
        // Hooks and account rows are dealt with before the value function is called, because it is
        // null for them.
        if (row.kind == KeyKind::Hook) {
            row.write(*this, fork);
            continue;
        }
        if (row.kind == KeyKind::Account) {
            row.account->write(GetFTPInfo(), fork, row.key);
            continue;
        }
        // Points straight into this document's member, so the value written is the current one.
        const PackageKey::Ref ref = row.value(*this);
        switch (row.kind) {
        case KeyKind::String:
            WriteStringProperty(fork, row.key, *std::get<CString*>(ref));
            break;
        case KeyKind::Bool:
            // A written function wins over the member, which is not updated to match. For
            // IsWizardDocument in wizard mode the function gives true against a default of false,
            // whatever the member says.
            WriteBoolProperty(fork, row.key, row.written ? row.written() : *std::get<bool*>(ref), row.def != 0);
            break;
        case KeyKind::BoolAlways:
            // The value's opposite serves as the default, as in AccountFlag, so the key is written
            // for false as well as for true.
            Kernel::Props::WriteBool(fork, row.key, *std::get<bool*>(ref), !*std::get<bool*>(ref));
            break;
        case KeyKind::Int:
            // A value equal to the default can be absent without loss, because reading puts it
            // back: WebSearchEngineFlags at 496 loads as 496 with or without its key.
            WriteIntPropertyDefault(fork, row.key, *std::get<int*>(ref), row.def);
            break;
        case KeyKind::IntAlways:
            WriteIntProperty(fork, row.key, *std::get<int*>(ref));
            break;
        case KeyKind::UInt:
            // The cast matches the one in the reader, so CodePage 65001 compares and restores as
            // the same DWORD.
            WriteDwordPropertyDefault(fork, row.key, *std::get<DWORD*>(ref), DWORD(row.def));
            break;
        case KeyKind::Enum:
            // Takes both the default and the name table, and the reader must be given the same
            // pair for the value to come back unchanged.
            CP_PutEnum(fork, row.key, *std::get<int*>(ref), row.def, row.names);
            break;
        // These two kinds have already left the loop body above; the cases only keep the switch
        // complete over the enum.
        case KeyKind::Hook:
        case KeyKind::Account:
            break;
        }
    }
    // The spread forks come last, masters first.
    m_pMasterSpreads->GetProperties(m_pForkStore->GetFork(u"masterspreads"));
    // The forks are found by name when read, so this order need not match the reader's, which
    // takes the typed spreads last.
    m_pSpecialSpreads->GetProperties(m_pForkStore->GetFork(u"typedspreads"));
    m_pSpreads->GetProperties(m_pForkStore->GetFork(u"spreads"));
}

// Fills one spread array from its fork and then checks that no stored spread was lost on the way.
// A package without the fork leaves the array as it is.
void DornelDoc::ReadSpreadFork(IClassProperty* fork, SpreadArray& spreads)
{
    if (!fork)
        return;
    // The check below pairs item i with slot i, so it relies on gaps keeping their place in the
    // array.
    spreads.SetProperties(fork);
    // An entry that names a class but gave no spread (unknown, or not a
    // spread) is refused rather than dropped; an empty entry is a gap.
    QVector<IClassProperty*> items;
    // The items are fetched again only to explain empty slots; the spreads themselves are already
    // loaded.
    fork->GetChildren(u"_item", items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A filled slot needs no further look. Take three items where slot 1 is empty: items 0 and
        // 2 pass here, and item 1 goes on to the test below.
        if (spreads.GetAt(i))
            continue;
        QVector<CString> values, children;
        // An item with neither values nor children is a true gap and is accepted. A single value
        // or child shows that something was stored there, and the load is refused.
        items[i]->GetValueNames(values);
        items[i]->GetChildNames(children);
        if (!values.isEmpty() || !children.isEmpty())
            throw CArchiveException(CArchiveException::badClass);
    }
}

// Reads the rows in table order, settles values that depend on several of them, loads the spreads
// and then repairs links and older forms. An expectedCount below 1 means there is no count to
// compare with. Since a throw can leave the document partly filled, a caller should not go on
// using it after one.
void DornelDoc::ReadDocumentProperties(IClassProperty* fork, int expectedCount)
{
    // Holds until the story row sets it again from what the root contains after its fork has been
    // read.
    m_nStoriesFromFork = m_pStoryRoot->GetStoryCount();
    for (const PackageKey& row : PackageKeys()) {
        // The INDOC row comes earlier in the table, so the flag tested here is already the file's.
        // There is no matching test for wizard mode: those keys are read whenever they are
        // present.
        if (row.when == KeyWhen::FtpInDocument && !GetFTPInfo().IsStoredInDocument())
            continue;
        if (row.kind == KeyKind::Hook) {
            // WebRootDir and WebGeneratedDir have no reader of their own and are passed over here.
            if (row.read)
                row.read(*this, fork);
            continue;
        }
        if (row.kind == KeyKind::Account) {
            // Works on the document's one account object, field by field, so the INDOC flag set by
            // the first row is visible to the next.
            row.account->read(GetFTPInfo(), fork, row.key);
            continue;
        }
        // A missing key is the key's default, whatever a new document holds.
        const PackageKey::Ref ref = row.value(*this);
        switch (row.kind) {
        case KeyKind::String:
            // The member is emptied when the read reports nothing, or the text of a new document
            // would stay and look as if it came from the file.
            if (!ReadStringProperty(fork, row.key, *std::get<CString*>(ref)))
                *std::get<CString*>(ref) = CString();
            break;
        case KeyKind::Bool:
        case KeyKind::BoolAlways:
            // For example, without their keys WriteWBRtag with default 1 becomes true and
            // WriteIdRow with default 0 becomes false.
            if (!ReadBoolProperty(fork, row.key, *std::get<bool*>(ref), row.def != 0))
                *std::get<bool*>(ref) = row.def != 0;
            break;
        case KeyKind::Int:
        case KeyKind::IntAlways:
            // The default is both passed in and assigned on failure, so SitemapPriorityOption
            // without a key is 8 whatever the member held before.
            if (!ReadIntProperty(fork, row.key, *std::get<int*>(ref), row.def))
                *std::get<int*>(ref) = row.def;
            break;
        case KeyKind::UInt:
            // A file without CodePage gets 65001, which is UTF-8.
            if (!ReadDwordPropertyDefault(fork, row.key, *std::get<DWORD*>(ref), DWORD(row.def)))
                *std::get<DWORD*>(ref) = DWORD(row.def);
            break;
        case KeyKind::Enum:
            // Failure gives the default number, not the first name in the table: ModelType falls
            // back to 1, Single, although None is listed first.
            if (!CP_GetEnum(fork, row.key, *std::get<int*>(ref), row.def, row.names))
                *std::get<int*>(ref) = row.def;
            break;
        // Both kinds were handled before the switch, so nothing is left to do for them.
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
    // The row above has already filled the member; calling the setter as well lets it do its own
    // work on the address. A copy is passed so that the argument does not refer to the very string
    // being set.
    SetSiteBaseUrl(CString(m_KeyValues.m_strSiteBaseUrl));
    // Page file names need an extension.
    if (m_strPageFileExtension.IsEmpty())
        m_strPageFileExtension = CString(u"html");

    // The table has been read by now, so the theme graphics, styles and stories are in place when
    // the objects on the spreads are built.
    ReadSpreadFork(m_pForkStore->FindFork(u"masterspreads"), *m_pMasterSpreads);
    ReadSpreadFork(m_pForkStore->FindFork(u"spreads"), *m_pSpreads);
    // All three arrays must be loaded before the steps that follow, which work across the whole
    // document.
    ReadSpreadFork(m_pForkStore->FindFork(u"typedspreads"), *m_pSpecialSpreads);
    // Needs the masters and the spreads that use them, so it cannot move up between the reads.
    SpreadArray::ResolveMasterSpreads(this);
    // Follows the reading of the spreads, since the pages it links are only there afterwards.
    RelinkSitePages(*this);
    // Each object wrote its text with it as well as into the story fork.
    GetTextRoot().MergeCarriedStories(m_nStoriesFromFork);

    // The count is compared only on a first load in document mode 0 with checks switched on. Once
    // the content is ready, a further read skips it.
    if (expectedCount >= 1 && !m_bSkipOpenChecks && m_nDocumentMode == 0 && !m_bContentReady) {
        // Counted after the spreads are loaded and before the visitors run, so their changes do
        // not affect the figure.
        const int loaded = CountObjects(*this);
        // Only a shortfall is noted: with 12 expected, 11 loaded records a problem, while 12 or 13
        // does not. The problem is added to the store's list and the load carries on.
        if (loaded < expectedCount)
            m_pForkStore->AddLoadProblem(FormatCountProblem(expectedCount, loaded));
    }
    // Picture frames placed the older way are fitted again, and connectors
    // find their objects by where their ports lie (links are not stored).
    PictureFrameUpdateVisitor().VisitDocument(this);
    // Takes the sheet the stylesheet row may have replaced, and visits objects that exist only
    // once the spreads are read, so it depends on both steps.
    ObjectStyleIdResolver(&GetObjectStyleSheet(), true).VisitDocument(this);
    ConnectorValidateVisitor().VisitDocument(this);
    // Older files drew borders that decorations now draw.
    BorderToDecorationVisitor().VisitDocument(this);
    // Set last, so a load that throws on the way leaves the document marked as not ready.
    m_bContentReady = true;
}
