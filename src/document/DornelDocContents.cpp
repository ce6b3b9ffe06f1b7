// The document's contents as a whole: returning them to a new document's,
// the site's folders and files, and the cache folders a document names.
#include "document/DornelDoc.h"

#include <QUuid>

#include "document/DocFillTableSolid.h"
#include "document/DocSummary.h"
#include "document/gallery/CBitmapSubsampleThread.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CGalleryManager.h"
#include "document/gallery/CacheFolder.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/print/PDFPageSettings.h"
#include "document/text/ObjectMoveQueue.h"
#include "document/text/StoryRoot.h"
#include "document/text/TextUiClient.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/DocAssetManager.h"
#include "model/links/ECommConfigInfo.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/ResourceManager.h"
#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "platform/gdi/DocResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/site/WebSiteProperties.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "document/TableFormats.h"
#include "settings/AppFillTables.h"
#include "settings/DocAttributesMgr.h"


namespace {

// Ids of texts that LoadResString fetches when they are needed. The first four name site folders
// and files; kMiscSection names the settings section that ResetContents looks in.
constexpr UINT kRootFolderName = 6647;
constexpr UINT kGeneratedFolderName = 2809;
constexpr UINT kScriptsFolderName = 6653;
constexpr UINT kSitemapFileName = 5463;
constexpr UINT kMiscSection = 34964;
constexpr LONG kHintContentsDeleted = 72;

} // namespace

// Builds a fresh root with the generated-files and scripts folders beneath it. The story of the
// site files depends on it: MakeOutputFiles reads paths from these folders, so it has to run
// afterwards.
void DornelDoc::MakeOutputFolders()
{
    // The children go before their parent, each leaving its list.
    m_pWebScriptsDir.reset();
    m_pWebGeneratedDir.reset();
    // Assigning the new root destroys the former one, which no longer has either child by now.
    // Both new children receive the root as a raw parent pointer, so it must outlive them.
    m_pWebRootDir = std::make_unique<WebSiteDirectory>(nullptr, LoadResString(kRootFolderName));
    m_pWebGeneratedDir =
        std::make_unique<WebSiteDirectory>(m_pWebRootDir.get(), LoadResString(kGeneratedFolderName));
    m_pWebScriptsDir = std::make_unique<WebSiteDirectory>(m_pWebRootDir.get(), LoadResString(kScriptsFolderName));
}

// Swaps ownership: the document takes over the given folder and the caller becomes owner of the
// returned one, which may be null. A null argument leaves the document without this folder.
WebSiteDirectory* DornelDoc::ExchangeWebGeneratedDir(WebSiteDirectory* folder)
{
    // Released rather than reset, since the reset below would otherwise delete the folder about to
    // be returned.
    WebSiteDirectory* former = m_pWebGeneratedDir.release();
    m_pWebGeneratedDir.reset(folder);
    return former;
}

// Follows the same ownership rule as ExchangeWebGeneratedDir.
WebSiteDirectory* DornelDoc::ExchangeWebScriptsDir(WebSiteDirectory* folder)
{
    WebSiteDirectory* former = m_pWebScriptsDir.release();
    m_pWebScriptsDir.reset(folder);
    return former;
}

// Needs the root and scripts folders in place, as both are dereferenced for their web paths. The
// navigation file gets a path here but no name.
void DornelDoc::MakeOutputFiles()
{
    m_pSiteResources = std::make_unique<ResourceOutputPairList>();
    m_pSitemapFile = std::make_unique<WebOutputFile>();
    m_pSitemapFile->SetName(LoadResString(kSitemapFileName));
    m_pSitemapFile->SetSavedPath(m_pWebRootDir->GetWebPath());
    m_pGlobalNavTreeFile = std::make_unique<WebOutputFile>();
    m_pGlobalNavTreeFile->SetSavedPath(m_pWebScriptsDir->GetWebPath());
}

// Covers the options a new site starts with. The last publish folder, FTP account and site
// addresses are not among them; ResetContents empties those itself.
void DornelDoc::SetPublishingDefaults()
{
    m_KeyValues.m_bBackupDocument = false;
    m_KeyValues.m_bForceAbsoluteLinks = false;
    m_KeyValues.m_bWebDateExport = false;
    m_KeyValues.m_bRemoveSymbolsFromResFileNames = false;
    m_KeyValues.m_bRemoveSpacesFromResFileNames = false;
    m_KeyValues.m_bMakeResFileNamesLowerCase = false;
    m_KeyValues.m_bVwrSchemeMatch = false;
    m_KeyValues.m_bInitFromTemplate = false;
    m_KeyValues.m_strLocalWebUrl.Empty();
    m_KeyValues.m_strSiteBaseUrl.Empty();
    m_KeyValues.m_strWebAuthor.Empty();
    m_KeyValues.m_strWebCopyright.Empty();
    m_KeyValues.m_strWebLanguage.Empty();
    m_KeyValues.m_nWebSearchEngineFlags = 496;
    m_KeyValues.m_nSitemapFrequencyOption = 4;
    m_KeyValues.m_nSitemapPriorityOption = 5;
    // Code page 65001 is UTF-8, the same value a loaded file gets when its schema is below 32.
    m_KeyValues.m_nCodePage = 65001;
    m_KeyValues.m_bWarnAboutUpperCaseFileNames = true;
    m_KeyValues.m_bWriteIdObject = true;
    m_KeyValues.m_bWriteIdColumn = true;
    m_KeyValues.m_bWriteIdRow = true;
    m_KeyValues.m_bWriteIdCell = true;
    m_KeyValues.m_bWriteWBRtag = true;
}

// Returns the document to a new one's state. With keepPages the spreads, masters, document model,
// print settings and resources stay, while stories, attributes, folders, site files and caches are
// still replaced. The order matters, as later steps read what earlier ones rebuilt.
void DornelDoc::ResetContents(bool keepPages)
{
    if (m_pColourScheme)
        m_pColourScheme->GetPictureBackgroundInfo().ClearImage();

    // The folder outlives the cache object until the end of the reset.
    const CString exportCacheFolder = m_pExportCache ? m_pExportCache->GetFolder() : CString();
    DropBitmapSubsampler();
    m_pExportCache.reset();
    m_pMergeProvider.reset();

    m_bAllPreviewsMade = false;
    m_nPreviewScanFrom = 0;
    m_pCmdStack->Clear();
    // Read after the stack is cleared, so the saved version is that of the emptied stack.
    m_lSavedVersion = m_pCmdStack->GetEditVersion();
    if (m_pRSSFeeds)
        m_pRSSFeeds->Clear();
    // A fresh cloakroom is made on first use.
    m_bUseCloakroom = true;
    // The cloakroom is told to release what it holds before the document lets go of its own
    // reference.
    if (m_pCloakroom)
        m_pCloakroom->ForceRelease();
    m_pCloakroom = nullptr;
    m_pTableFormats = std::make_unique<TableFormats>();
    // These three members stay null until MakeOutputFiles runs further down, so no step in between
    // may use them.
    m_pSitemapFile.reset();
    m_pGlobalNavTreeFile.reset();
    m_pSiteResources.reset();

    // Pages go before masters because the layers of the pages refer to them. The print and slide
    // settings come last, so that they are sized by the page count left after the removal.
    if (!keepPages) {
        m_pSpecialSpreads->DeleteAll();
        RemoveAllPages();
        DeleteAllMasterSpreads();
        ResetDocModel();
        m_pPrintInfo->Reinit(GetNumPages());
        m_pPDFPageSettings->Reset(GetNumPages());
    }

    m_pThemeGraphics = std::make_unique<ThemeGraphicMgr>(this, -1);
    m_pGeneratedObjects = std::make_unique<GeneratedObjectUpdateMgr>(this);
    if (!m_pColourTable)
        m_pColourTable = std::make_unique<DocFillTableSolid>(this);
    // An existing colour table is refilled in place rather than replaced.
    m_pColourTable->FillFrom(GetAppFillTableSolid());
    ResetAttributes();
    // Every story goes, last first, each announced to the event router.
    for (int index = m_pStoryRoot->GetStoryCount() - 1; index >= 0; --index)
        m_pStoryRoot->Remove(index);
    m_pStoryRoot->SetEventRouter(m_textNotify.get());
    // A map handed in through SetPendingFontMap takes precedence. The default is worked out from
    // the attributes, so this has to follow ResetAttributes.
    Kernel::CPtr<VCFontMap> fontMap = std::move(m_pPendingFontMap);
    if (!fontMap)
        fontMap = DocAttributesMgr::GetDefaultFontMap(*m_pAttributes);
    m_pStoryRoot->SetFontMap(fontMap.get());

    // Must come before MakeOutputFiles, which takes its paths from the new folders.
    MakeOutputFolders();
    // Kept pages keep the resources their objects use.
    if (!keepPages)
        m_pResources = std::make_unique<ResourceManager>(this);
    m_pAssetManager = std::make_unique<DocAssetManager>(this);
    m_pTocAtts = nullptr;
    m_pIndexAtts = nullptr;
    MakeOutputFiles();
    m_pWebPictureOptions->Reset();
    m_strLastSavedPath.Empty();
    m_nFileKind = 4;
    m_pObjectMoveQueue->Reset();
    m_KeyValues.m_strLastPublishFolder.Empty();
    m_KeyValues.m_strLastFTPAccount.Empty();
    m_KeyValues.m_strWebSiteURL.Empty();
    m_KeyValues.m_strWebSiteViewURL.Empty();
    m_KeyValues.m_strWebSiteBrowser.Empty();

    m_pECommConfig = std::make_unique<ECommConfigInfo>();
    SetPublishingDefaults();

    m_pFavIcon = std::make_unique<ResourceOutputPair>();
    // With kept pages the earlier reset of the slide settings was skipped, so this call is the one
    // that applies to them.
    m_pPDFPageSettings->Reset(GetNumPages());
    static_cast<TableFormats&>(*m_pTableFormats).InitFormats();

    // Without a registry, or with the setting absent, the cache folders stay on disk. The export
    // cache object is already gone here, which is why its folder name was saved at the start.
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    if (registry && registry->GetBool(LoadResString(kMiscSection), CString(u"DeleteCacheFiles"), false))
        DeleteCacheFolders(exportCacheFolder);
}

// Has no effect on the current stories; the map is picked up when ResetContents next runs.
void DornelDoc::SetPendingFontMap(VCFontMap* map)
{
    m_pPendingFontMap = map;
}

// The views are told after the reset, so they redraw from the new contents and not from objects
// being destroyed.
void DornelDoc::DeleteContents()
{
    ResetContents();
    UpdateAllViews(nullptr, kHintContentsDeleted, this);
}

void DornelDoc::DeleteCacheFolders(const CString& exportCacheFolder)
{
    // The folders come from the document, which is outside input: only a
    // folder the program made in its own cache root is deleted.
    if (m_pGalleryManager)
        CacheFolder::DeleteOwned(m_pGalleryManager->GetCacheFolder());
    // The name is empty when the document had no export cache at the time of the reset.
    if (!exportCacheFolder.IsEmpty())
        CacheFolder::DeleteOwned(exportCacheFolder);
}

namespace {

// Joins the kind, a hyphen and a new UUID: "export" gives "export-" followed by 36 characters.
// Documents open at the same time thus get separate folders.
CString NewCacheFolderName(const char16_t* kind)
{
    return CString(QString::fromUtf16(kind) + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace

// Makes the cache on first use. ResetContents and SetExportCacheFolder destroy it, so the returned
// reference must not be kept across either.
CExportCache& DornelDoc::UseExportCache()
{
    if (!m_pExportCache) {
        m_pExportCache = std::make_unique<CExportCache>(this, CacheFolder::Create(NewCacheFolderName(u"export")));
        // Made during a suspension (an export's first bitmap): held as well.
        if (m_suspension.Get().exportCache > 0)
            m_pExportCache->Suspend();
    }
    return *m_pExportCache;
}

void DornelDoc::SetExportCacheFolder(const CString& folder)
{
    // The new cache is built before the assignment destroys the old one, so an exception from its
    // constructor leaves the old one in place.
    m_pExportCache = std::make_unique<CExportCache>(this, folder, true);
}

// Made on first call, with its folder. DeleteCacheFolders tests the member directly instead, so
// that it does not create a gallery just to delete its folder.
CGalleryManager& DornelDoc::GetGalleryManager()
{
    if (!m_pGalleryManager)
        m_pGalleryManager =
            std::make_unique<CGalleryManager>(this, CacheFolder::Create(NewCacheFolderName(u"gallery")));
    return *m_pGalleryManager;
}

void DornelDoc::RemoveAllPages()
{
    DeleteAllSpreads();
}

// Works in three passes: detach each page while it is still in the array, shorten the array, then
// delete the spreads. With first 2 and count 3 it takes indexes 2, 3 and 4. A run the array does
// not hold in full changes nothing.
void DornelDoc::RemovePages(int first, int count)
{
    if (!m_pSpreads->HoldsRun(first, count))
        return;
    std::vector<Spread*> removed;
    for (int i = first; i < first + count; ++i) {
        Spread* spread = m_pSpreads->GetAt(i);
        // An empty slot has nothing to detach or delete, but RemoveAt still takes it out with the
        // run.
        if (!spread)
            continue;
        m_pWebSiteProperties->DeletePageNode(spread->GetPageProperties());
        spread->NotifyRemovedFromDocument();
        removed.push_back(spread);
    }
    // The array lets go first, so whoever hears a spread's farewell no longer finds it among the
    // pages.
    m_pSpreads->RemoveAt(first, count);
    // Each spread announces itself (hint 64) as it goes.
    for (Spread* spread : removed)
        delete spread;
}

// Turning use on fetches the cloakroom at once; turning it off just drops the document's
// reference, without the forced release of a reset. ResetContents switches use on again.
void DornelDoc::SetUseCloakroom(bool use)
{
    m_bUseCloakroom = use;
    if (use)
        GetCloakroom();
    else
        m_pCloakroom = nullptr;
}

// Stores the address so that a file name can be appended directly: "shop/site " becomes
// "shop/site/". A final slash or backslash is kept as it is, and an empty address stays empty
// instead of turning into "/".
void DornelDoc::SetSiteBaseUrl(const CString& url)
{
    // A blank typed after the address would otherwise end up before the
    // added "/" and in every published address.
    const CString address(url.ToQString().trimmed());
    m_KeyValues.m_strSiteBaseUrl = address;
    if (!address.IsEmpty() && address.Right(1) != CString(u"/") && address.Right(1) != CString(u"\\"))
        m_KeyValues.m_strSiteBaseUrl += CString(u"/");
}

// The pointer leads into the document's own summary, so the caller must not delete it.
const VCFFSummaryInfo* DornelDoc::GetDocumentSummaryInfo()
{
    return &GetSummary().GetSummaryInfo();
}

// Needs the story root, whose style sheet the new manager is built on. The assignment destroys the
// former manager, so pointers to it must not be used afterwards.
void DornelDoc::ResetAttributes()
{
    // The undo levels are the document's own, not an object default.
    const int undoLevels = GetUndoLevels();
    auto attributes = std::make_unique<DocAttributesMgr>(this, m_pStoryRoot->GetStyleSheet());
    attributes->SetSessionDocument(this);
    m_pAttributes = std::move(attributes);
    m_pAttributes->Register(CString(u"Undo/Redo Levels"), 99);
    // Puts back the number read at the top: a document with 20 levels still has 20 set after the
    // reset.
    m_pAttributes->Set(CString(u"Undo/Redo Levels"), undoLevels);
}
