/*
 * Publishes a document as a web site, or one object of it to given targets or a preview page.
 * ExportSite prepares the folder, page names and shared files, then ExportChosenPages gives each
 * page a child HTMLExport with its own targets, warnings and file lists, and MergePage folds these
 * back in page order. Writers on several threads meet in the shared files object, which guards
 * output names and files still being written. Addresses relative to the current page come from
 * m_Paths, so SetOutputFolder and SetCurrentPage have to run before such an address is asked for.
 */
#include "web/export/HTMLExport.h"
#include "web/export/FeedSubscribeAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QUrl>
#include <atomic>
#include <limits>
#include <functional>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "web/objects/NavBarObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "document/IDocumentHost.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "web/export/visitors/FeedLinkVisitor.h"
#include "document/web/HtmlTempExportData.h"
#include "model/ColourScheme.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/VCAppRegistry.h"
#include "web/export/FileFolder.h"
#include "web/export/InstallOffersECommerce.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/KeptMasterOffsets.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebEditCommandOffsitePage.h"
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCRC32.h"
#include "platform/common/strings/VCCodePage.h"
#include "platform/common/VCExportTime.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExportFile.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "web/export/visitors/HTMLExportGlyphObjectVisitor.h"
#include "web/export/visitors/HTMLExportSimpleTableVisitor.h"
#include "web/export/visitors/HTMLExportTableVisitor.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HTMLExportFeedFiles.h"
#include "web/export/RobotsSitemapWriter.h"
#include "web/export/HtmlEscape.h"
#include "web/export/OutputPathGuard.h"

namespace {


constexpr UINT kCodePageUnsupported = 6030;
constexpr UINT kExportingSite = 6738;
constexpr UINT kPlaceholderPage = 2101;
// Used twice by ConfirmLowerCaseFileName: to load the text the name is put into, and as the first
// argument of the question itself.
constexpr UINT kUpperCaseName = 6996;
constexpr UINT kUpperCaseDontAsk = 6997;

// Whether the node or one below it is such an object.
bool HoldsObject(Tree* node, const std::function<bool(Tree*)>& is)
{
    // The node is tested before its children, and the search ends at the first match.
    if (is(node))
        return true;
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        if (HoldsObject(child, is))
            return true;
    return false;
}

// A navigation bar whose links depend on the page it is shown on.
bool IsPageBar(Tree* node)
{
    auto* bar = dynamic_cast<NavBarObject*>(node);
    return bar && bar->DependsOnCurrentPage();
}

// A script bar published as the markup its no-script script makes in the
// hidden browser, which runs on the application's thread only.
bool IsStaticBar(Tree* node)
{
    auto* bar = dynamic_cast<ScriptNavBarObject*>(node);
    const ScriptNavBarOptionTreeRoot* options = bar ? bar->GetOptionTree() : nullptr;
    return options && (GetTreeBoolOption(options, CString(u"ExportStatic"), false) ||
                       GetTreeBoolOption(options, CString(u"ExportNoScript"), false));
}

// Searches the page spreads as well as the masters, since a static bar on either needs the
// application's thread. ExportSite goes down to one thread when this is true.
bool DocumentHoldsStaticBars(DornelDoc* document)
{
    for (int i = 0; i < document->GetSpreadCount(); ++i)
        if (Spread* spread = document->GetSpread(i); spread && HoldsObject(spread, IsStaticBar))
            return true;
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        if (Spread* master = document->GetMasterSpread(i); master && HoldsObject(master, IsStaticBar))
            return true;
    return false;
}

// Ordinary spreads are left out: a bar on a master is the one that is rebuilt for page after page,
// which page writers running at once would do to the same object.
bool MastersHoldPageBars(DornelDoc* document)
{
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        if (Spread* master = document->GetMasterSpread(i); master && HoldsObject(master, IsPageBar))
            return true;
    return false;
}

// The document's naming options for default file names.
WebFileNameOptions NamingOptions(DornelDoc* document)
{
    // Without a document the options keep their defaults.
    WebFileNameOptions options;
    if (document) {
        const DocumentKeyValues& values = document->GetKeyValues();
        options.RemoveSymbols = values.m_bRemoveSymbolsFromResFileNames;
        options.RemoveSpaces = values.m_bRemoveSpacesFromResFileNames;
        options.LowerCase = values.m_bMakeResFileNamesLowerCase;
    }
    return options;
}

// The first page index the spread holds; -1 for none. Page indexes run
// through the spreads in order, as GetSpreadOfPage counts them: one walk
// over the spreads rather than a lookup of every page.
int FirstPageIndexOf(DornelDoc* document, const Spread* spread)
{
    // Counts the pages of the spreads passed so far. Spreads of 1, 2 and 1 pages start at indexes
    // 0, 1 and 3; a null spread adds nothing.
    int first = 0;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        const Spread* each = document->GetSpread(i);
        if (!each)
            continue;
        // The count is checked against GetSpreadOfPage, so the answer is -1 rather than a wrong
        // page if the two ever disagree. A spread without pages is passed over and ends as -1 too.
        if (each == spread && each->GetPageCount() > 0)
            return document->GetSpreadOfPage(first) == spread ? first : -1;
        first += each->GetPageCount();
    }
    return -1;
}

} // namespace

WebFileNameOptions HTMLExport::GetNamingOptions(DornelDoc* document)
{
    return NamingOptions(document);
}

HTMLExport::HTMLExport(DornelDoc* document, bool assignIds)
    : m_pDocument(document), m_pWarnings(std::make_unique<WebExportWarningList>())
{
    InitExportState(assignIds);
}

// Delegates with assignIds true, so missing HTML ids are assigned before a page is written. The
// chosen pages and items can be set afterwards because InitExportState does not touch them.
HTMLExport::HTMLExport(DornelDoc* document, const std::vector<int>& pages,
                       const std::vector<WebTreeHtmlPage*>& items)
    : HTMLExport(document, true)
{
    m_Pages = pages;
    m_Items = items;
}

// Makes the writer of a single page. It copies the settings of the running export but starts with
// its own warnings and file lists, so that writers on different threads do not append to the same
// ones; MergePage collects them later. InitExportState is not run, so the document's ids are not
// assigned again. The parent is held by plain pointer and has to outlive the writer.
HTMLExport::HTMLExport(const HTMLExport& parent, int pageIndex)
    : m_pDocument(parent.m_pDocument), m_nMode(parent.m_nMode), m_Pages(parent.m_Pages), m_Items(parent.m_Items),
      m_strSiteUrl(parent.m_strSiteUrl), m_pWarnings(std::make_unique<WebExportWarningList>()),
      m_strExportTime(parent.m_strExportTime), m_strSiteIconPath(parent.m_strSiteIconPath),
      m_nNavTreeStamp(parent.m_nNavTreeStamp), m_bInteractive(false),
      m_bSkipAllCopyErrors(parent.m_bSkipAllCopyErrors), m_bNotObjectPreview(parent.m_bNotObjectPreview),
      m_pParent(&parent)
{
    // Taken over unchanged, as the parent's SetOutputFolder has already normalised the slashes.
    m_Paths[PathOutputFolder] = parent.GetOutputFolder();
    // Only counts the page's steps, which the site's progress takes over.
    m_Progress.SetRange(0, std::numeric_limits<int>::max(), 1);
    MakePageCurrent(pageIndex);
}

HTMLExport::~HTMLExport()
{
    ClearPageColourScheme();
    DeletePageTargets();
}

// --- state

void HTMLExport::InitExportState(bool resetDocument)
{
    // Absolute addresses are made on an absolute web address only.
    const CString siteUrl = m_pDocument ? m_pDocument->GetSiteBaseUrl() : CString();
    m_strSiteUrl =
        OutputPathGuard::IsAbsoluteSiteAddress(siteUrl) ? CString(siteUrl.ToQString().trimmed()) : CString();
    m_pCurrentPage = nullptr;
    m_pCurrentNode = nullptr;
    m_nCurrentPageIndex = -1;
    m_pPageTarget = nullptr;
    m_pBodyTarget = nullptr;
    m_nSinglePreviewCount = 0;
    m_nMode = ModeNone;
    ClearPageColourScheme();
    // This changes the document itself, not just the export, which is why the caller chooses it.
    if (resetDocument && m_pDocument && m_pDocument->GetHtmlIds())
        m_pDocument->GetHtmlIds()->AssignMissingIds(m_pDocument);
    m_pIFrames = std::make_unique<ActiveIFrameVisitor>(0, 0);
    if (m_pDocument)
        m_pIFrames->VisitDocument(m_pDocument);
    ResetPageState();
    ResetWrittenFiles();
    m_nNavTreeStamp = -1;
    m_bInteractive = true;
    m_bSkipAllCopyErrors = false;
    m_bNotObjectPreview = true;
    m_bFlashFileCopied = false;
    m_bOutsideLinkWritten = false;
}

// Clears what one page gathers while it is written, so that nothing carries over into the next.
// The colour scheme is dropped as well, so SetPageColourScheme has to come after this call, as it
// does in BeginSingleObject and ExportObjectForPreview.
void HTMLExport::ResetPageState()
{
    m_PageScripts = HTMLExportPageScripts();
    ClearTextStyles();
    m_bErrorSuppressionWritten = false;
    m_bPageProtected = false;
    m_nMapCounter = 0;
    ClearPageColourScheme();
}

void HTMLExport::SetPageColourScheme(Spread* spread, bool updateFirst)
{
    ClearPageColourScheme();
    ColourScheme* site = m_pDocument ? m_pDocument->GetColourScheme() : nullptr;
    // A clone, because the page's background is applied to it below and must not reach the
    // document's own scheme.
    if (site)
        m_pColourScheme = Kernel::CPtr<ColourScheme>(site->Clone());
    if (!spread)
        return;
    // An ordinary page with a master takes its background from that master. A master spread, or a
    // spread with a negative number, decides for itself.
    Spread* decider = spread;
    if (!spread->IsMasterSpread() && spread->GetSpreadNumber() >= 0)
        if (Spread* master = spread->GetMaster())
            decider = master;
    (void)updateFirst; // the spread's preview is brought up to date by its own drawing
    const WebPageProperties* properties = decider->GetPageProperties();
    if (properties && properties->GetBackgroundInfo() && properties->GetBackgroundInfo()->GetInUse()) {
        // A site without a scheme still publishes the page's own background.
        if (!m_pColourScheme)
            m_pColourScheme = Kernel::CPtr<ColourScheme>(new ColourScheme);
        // Set only when a background is applied; otherwise it stays null from the clearing above.
        m_pSchemeSpread = decider;
        m_pColourScheme->ApplyPageBackground(*properties->GetBackgroundInfo());
    }
}

void HTMLExport::ClearPageColourScheme()
{
    m_pColourScheme = Kernel::CPtr<ColourScheme>();
    m_pSchemeSpread = nullptr;
}

void HTMLExport::SetCurrentObject(DrawObject* object, CObject* placement, Spread* spread)
{
    m_pCurrentObject = object;
    m_pCurrentPlacement = placement;
    int index = -1;
    if (m_pDocument && spread && !spread->IsMasterSpread() && spread->GetSpreadNumber() >= 0)
        index = FirstPageIndexOf(m_pDocument, spread);
    // An object on a master, or on a spread whose page is not found, is treated as being on the
    // first page.
    MakePageCurrent(index < 0 ? 0 : index);
    SetPageColourScheme(spread, false);
}

// The targets remain the caller's. Any that the export owned are deleted first, and m_bOwnsTargets
// is left false so that the destructor does not delete the new ones. Passing two nulls therefore
// just detaches the export from its targets.
void HTMLExport::SetTargets(HTMLExportTarget* page, HTMLExportTarget* body)
{
    DeletePageTargets();
    m_pPageTarget = page;
    m_pBodyTarget = body;
    m_bOwnsTargets = false;
}

// A negative index, or no document, leaves both the page and its site node null;
// MakePageEditCommand copes with that by falling back on the scheme manager.
void HTMLExport::MakePageCurrent(int pageIndex)
{
    m_nCurrentPageIndex = pageIndex;
    m_pCurrentPage = m_pDocument && pageIndex >= 0 ? m_pDocument->GetSpreadOfPage(pageIndex) : nullptr;
    m_pCurrentNode = m_pDocument && pageIndex >= 0 ? m_pDocument->GetSitePageOfPage(pageIndex) : nullptr;
}

void HTMLExport::DeletePageTargets()
{
    if (m_bOwnsTargets) {
        delete m_pPageTarget;
        delete m_pBodyTarget;
    }
    m_pPageTarget = nullptr;
    m_pBodyTarget = nullptr;
    m_bOwnsTargets = false;
}

// --- the export as a whole

UINT HTMLExport::GetCodePage() const
{
    return m_pDocument ? m_pDocument->GetCodePage() : VCCodePage::UTF8;
}

CString HTMLExport::GetCharsetName() const
{
    return VCCodePage::GetCharsetName(GetCodePage());
}

// A refusal is recorded as a warning that carries a command for the site properties. ExportSite
// asks this before it suspends or changes anything.
bool HTMLExport::CheckCodePage() const
{
    if (VCCodePage::IsValidCodePage(GetCodePage()))
        return true;
    m_pWarnings->Add(WebExportWarningList::kRefused, LoadResString(kCodePageUnsupported),
                     new WebEditCommandSiteProperties(0));
    return false;
}

void HTMLExport::SetExportTime()
{
    SetExportTime(VCExportTime::Now());
}

void HTMLExport::SetExportTime(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    // Fields are padded with zeros, so hour 9 and minute 7 give "09:07". The clock time is local,
    // and the zone text is made from the same value's offset, so the two belong together.
    m_strExportTime.Format(u"%04d-%02d-%02dT%02d:%02d:%02d%s", date.year(), date.month(), date.day(), time.hour(),
                           time.minute(), time.second(), VCExportTime::FormatZone(local.offsetFromUtc()));
}

bool HTMLExport::IsPlacementOutputOn() const
{
    return m_nMode != ModeObjectPreview && m_nMode != ModeObjectPreview2 && m_nMode != ModeObjectPreview3;
}

// Everything but these two modes counts as published, so ModeNone and the object preview modes do
// too. AbsoluteLinksApply rests on this.
bool HTMLExport::IsPublishedOutput() const
{
    return m_nMode != ModePreviewPages && m_nMode != ModeNavBarPreview;
}

CString HTMLExport::GetPreviewTempFolder()
{
    const VCVersionString name(CString(u"%=ProductName%%=MajorVersion%NavBarPreview"));
    // Ends in a slash, ready for a file name to be appended. The folder is not made here.
    return CString(QDir::tempPath() + u'/' + name.GetString().ToQString() + u'/');
}

HtmlTempExportData& HTMLExport::GetTempExportData() const
{
    return m_pDocument->GetHtmlTempExportData();
}

// Each call makes a new command for the caller to hand on. It follows the current page, so
// MakePageCurrent has to have run for a warning to lead to the right place.
WebEditCommand* HTMLExport::MakePageEditCommand(PageSheetPage sheetPage) const
{
    if (!m_pCurrentPage)
        return new WebEditCommandSchemeManager(m_pDocument);
    if (m_pCurrentPage->IsMasterSpread())
        return new WebEditCommandMasterSpread(m_pCurrentPage);
    return new WebEditCommandSpread(m_pCurrentPage, sheetPage);
}

// Only records the refusal; the replacement has been chosen by the caller. An empty used name
// selects the wording about the default name.
void HTMLExport::WarnRefusedName(const CString& name, const CString& used)
{
    CString text;
    if (used.IsEmpty())
        text.Format(u"The file name \"%s\" cannot be used in the site; the default name is used instead",
                    name);
    else
        text.Format(u"The file name \"%s\" cannot be used in the site; \"%s\" is used instead", name, used);
    m_pWarnings->Add(WebExportWarningList::kRefused, text, MakePageEditCommand(kPageSheetNavigation));
}

void HTMLExport::WarnRefusedFolder(const CString& folderWebPath)
{
    CString text;
    text.Format(u"The folder name \"%s\" cannot be used in the site; its files go to the site's root folder",
                folderWebPath);
    m_pWarnings->Add(WebExportWarningList::kRefused, text, MakePageEditCommand(kPageSheetNavigation));
}

// Fills each page name that is still free in the output folder with a placeholder text, leaving
// existing files alone. A page whose path is refused or whose file cannot be written is skipped,
// and the export goes on without it.
bool HTMLExport::WritePlaceholderPages()
{
    for (int index = 0; index < m_pDocument->GetNumPages(); ++index) {
        CString path;
        if (!GetOutputPath(GetPageFileName(index), path))
            continue;
        QFileInfo info(path.ToQString());
        // A link, even one that leads nowhere, is not a free name.
        if (info.exists() || info.isSymLink())
            continue;
        if (!MakeFolderOfFile(path.ToQString()))
            continue;
        CString text;
        // Placeholder pages are UTF-8 whatever the site's code page.
        text.Format(LoadResString(kPlaceholderPage),
                    EscapeForContext(GetPageFileName(index), EscapeContext::HtmlText, VCCodePage::UTF8));
        if (!AtomicReplace::Write(path.ToQString(), text.ToQString().toUtf8()))
            continue;
        // Registered only after the write succeeded. MergePage takes the path off the list again
        // once the real page stands there.
        GetTempExportData().AddPlaceholder(path);
    }
    return true;
}

// Runs the whole publish from the calling thread. The folder and page names come first, as the
// paths below are built on them; icon and export time are ready before the pages, whose writers
// copy them; HTML page items and the included document follow only if the pages were written. The
// result covers the pages and the final sync to disk, while feeds, items and the included document
// do not change it.
bool HTMLExport::ExportSite(const HTMLExportRequest& request)
{
    if (!m_pDocument || !CheckCodePage())
        return false;
    bool autoSave = true;
    if (VCAttributesMgr* settings = ModelServices::GetAppAttributes())
        settings->Get(CString(u"AutoSave Export"), autoSave);
    if (autoSave)
        m_pDocument->GetAutoSave().OnTick();
    // Resumed at the end of the method. No return lies in between, and one added there would have
    // to resume the work and finish the progress as well.
    m_pDocument->SuspendBackgroundWork(true, true, false);
    // Files the export makes are synced together at its end (see below).
    const DeferredFileSync::Scope syncLater(GetSharedFiles().GetDeferredSync());
    SetOutputFolder(request.OutputFolder);
    m_PageFiles.clear();
    m_PageFileSet.clear();
    // The document stands still while the site is exported.
    std::vector<CString> folders;
    m_pDocument->GetPageFileNames(m_PageFileNames, &folders);
    // Each entry becomes folder plus name, so "docs/" and "a.htm" are kept as "docs/a.htm".
    // GetPageFileName then answers from this list, for the page writers too, without going through
    // the document for each link.
    for (size_t i = 0; i < m_PageFileNames.size(); ++i)
        m_PageFileNames[i] = folders[i] + m_PageFileNames[i];
    // The names hold only while the document stands still. Cleared on leaving, they cannot answer
    // for a document edited later.
    const QScopeGuard forgetNames([this] { m_PageFileNames.clear(); });
    // Has to come before this export writes its first file, or its own temporary files could be
    // taken for leftovers.
    RemoveLeftoverFiles(folders);

    if (request.PlaceholderPages)
        WritePlaceholderPages();

    // Stale navigation bars and site maps are rebuilt here, on the
    // document's thread, before any page writer starts.
    if (GeneratedObjectUpdateMgr* generated = m_pDocument->GetGeneratedObjectUpdateMgr())
        for (const int index : m_Pages)
            if (Spread* page = m_pDocument->GetSpreadOfPage(index))
                generated->RefreshSpreadWithMasters(page, false, false);

    InfoVisitor counter(m_pDocument, true, false);
    for (const int index : m_Pages)
        if (Spread* page = m_pDocument->GetSpreadOfPage(index))
            counter.VisitSpreadWithMasters(page);
    // The range allows two steps for each object counted, so 50 objects give 100.
    m_Progress.SetRange(0, std::max(0, 2 * counter.ObjectCount), 1);
    m_Progress.SetStatusBar(LoadResString(kExportingSite));
    m_Progress.Start();

    const DocumentKeyValues& keys = m_pDocument->GetKeyValues();
    const bool addressWanted = keys.m_bForceAbsoluteLinks ||
                               (keys.m_nWebSearchEngineFlags & RobotsSitemapWriter::kWriteSitemap) != 0;
    // An empty m_strSiteUrl beside an address that is not blank means InitExportState turned the
    // address down. A blank address gives no warning.
    if (addressWanted && m_strSiteUrl.IsEmpty() &&
        !m_pDocument->GetSiteBaseUrl().ToQString().trimmed().isEmpty()) {
        CString text;
        text.Format(
            u"The site address \"%s\" is not an absolute http or https address: the sitemap and absolute "
            u"links are left out",
            m_pDocument->GetSiteBaseUrl());
        m_pWarnings->Add(WebExportWarningList::kRefused, text, nullptr);
    }
    CopySiteResources();
    if (const CRSSFeeds* feeds = m_pDocument->GetRSSFeeds()) {
        HTMLExportFeedFiles feedFiles(*this);
        feeds->WriteFeedFiles(feedFiles);
    }
    // The page writers copy this text when they are made, so set here it is the same for all pages
    // of one export.
    SetExportTime();
    WriteRobotsAndSitemap();

    HTMLExportVisitor* visitor = nullptr;
    // Before the pages, because each page writer takes its copy of m_strSiteIconPath when it is
    // constructed.
    if (!m_Pages.empty())
        CopySiteIcon();

    bool allWritten = true;
    // With targets from the caller, this export writes the pages itself, one after another into
    // the same targets, without child writers or merging. The first failure ends the loop.
    if (request.PageTarget || request.BodyTarget) {
        for (const int index : m_Pages) {
            SetTargets(request.PageTarget, request.BodyTarget);
            MakePageCurrent(index);
            CString path;
            if (!ExportPage(visitor, m_pDocument->GetSpreadOfPage(index), m_pCurrentNode, path)) {
                allWritten = false;
                break;
            }
        }
    } else {
        // A master's bar lists the links of the page it is drawn for, so it
        // is rebuilt for each page as that page is written, on this thread.
        const int threads = m_nThreadCount;
        // One thread makes ExportChosenPages work on the calling thread, which static bars need as
        // well. The former count is put back afterwards, so the setting outlives this export.
        if (MastersHoldPageBars(m_pDocument) || DocumentHoldsStaticBars(m_pDocument))
            m_nThreadCount = 1;
        allWritten = ExportChosenPages(visitor);
        m_nThreadCount = threads;
    }
    SetTargets(nullptr, nullptr);
    if (allWritten) {
        if (request.PlaceholderPages) {
            std::vector<WebTreeHtmlPage*> nodes;
            m_pDocument->GetHtmlPageNodes(nodes);
            for (WebTreeHtmlPage* item : nodes)
                WriteHtmlPageItem(visitor, request, item);
        } else {
            for (WebTreeHtmlPage* item : m_Items) {
                // The list and totals of written files start over for each chosen item, while the
                // placeholder branch lets them run on.
                ResetWrittenFiles();
                WriteHtmlPageItem(visitor, request, item);
            }
        }
        // A document without a path has no file on disk that could be copied.
        if (request.IncludeDocument && !request.IncludeDocument->GetPathName().IsEmpty())
            CopyIncludedDocument(request.IncludeDocument);
    }
    // The export is only done once its new files are on disk.
    if (!GetSharedFiles().GetDeferredSync().SyncAll(DeferredFileSync::kSyncsInFlight))
        allWritten = false;
    m_Progress.Finish();
    RefreshActiveView();
    m_pDocument->ResumeBackgroundWork();
    return allWritten;
}

void HTMLExport::RemoveLeftoverFiles(const std::vector<CString>& pageFolders) const
{
    // A publish killed before its renames left its temporary files beside
    // the real ones, in the folders of the pages and of the pictures.
    QSet<QString> webFolders{QString()};
    // A set, so a folder shared by many pages is cleaned once. It starts out holding the empty
    // path, which is the site's root.
    for (const CString& folder : pageFolders)
        webFolders.insert(folder.ToQString());
    if (const WebSiteDirectory* images = m_pDocument->GetWebGeneratedDir())
        webFolders.insert(images->GetWebPath().ToQString());
    const OutputPathGuard guard(GetOutputFolder());
    for (const QString& folder : webFolders) {
        CString path = GetOutputFolder();
        // The root needs no check. Any other folder comes from the document, and one that the
        // guard refuses is skipped.
        if (folder.isEmpty() || guard.MakePath(CString(folder), path, true))
            AtomicReplace::RemoveLeftovers(path.ToQString());
    }
}

int HTMLExport::GetThreadCount() const
{
    // A positive setting wins. The hardware count may be 0 when it is unknown, hence the minimum
    // of 1.
    if (m_nThreadCount > 0)
        return m_nThreadCount;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Gives each chosen page its own HTMLExport and lets the workers draw page numbers from a shared
// counter, so that a slow page does not hold up the rest. A worker writes only to the result slot
// of the number it drew, which needs no lock because the vector is sized beforehand and does not
// grow. Merging starts after the workers have ended and follows the order of m_Pages, so warnings
// and file lists do not depend on which thread was quickest.
bool HTMLExport::ExportChosenPages(HTMLExportVisitor* visitor)
{
    struct PageResult
    {
        // Kept after its page is done, as it holds the warnings and file lists until the merge.
        std::unique_ptr<HTMLExport> writer;
        CString path;
        bool written = false;
    };
    std::vector<PageResult> results(m_Pages.size());
    std::atomic<size_t> next{0};
    // Each page writer counts its own steps; the export's progress, which
    // the UI thread shows, takes them as pages are done.
    std::atomic<int> stepsDone{0};
    // Workers that have not finished yet; the one that brings it to zero wakes the waiting thread.
    std::atomic<int> working{0};
    std::mutex poolEnd;
    std::condition_variable poolEnded;
    // Decides whether work may step m_Progress directly. It has to agree with the thread count
    // worked out below, since otherwise a pool thread would touch the progress.
    const bool onThisThread = std::min<int>(GetThreadCount(), static_cast<int>(results.size())) <= 1;
    auto work = [&] {
        const DeferredFileSync::Scope syncLater(GetSharedFiles().GetDeferredSync());
        // Each number is handed out once. With 3 pages and 2 workers the numbers 0, 1 and 2 go to
        // whoever is free, and 3 and 4 end the two loops.
        for (size_t i = next++; i < results.size(); i = next++) {
            // Made here: finding a page's spread walks the document.
            results[i].writer.reset(new HTMLExport(*this, m_Pages[i]));
            HTMLExport& writer = *results[i].writer;
            // A page that fails does not stop the workers; its result is looked at in the merge.
            results[i].written = writer.ExportPage(visitor, writer.m_pCurrentPage, writer.m_pCurrentNode,
                                                   results[i].path);
            // Recorded last, as the merge used to; its size is read here.
            if (results[i].written && !results[i].path.IsEmpty())
                writer.AddWrittenFile(results[i].path);
            if (onThisThread)
                m_Progress.StepBy(writer.GetProgress().GetPosition());
            else
                stepsDone += writer.GetProgress().GetPosition();
        }
        if (--working == 0) {
            // The waiting thread tests the counter under this lock. Taking it before notifying
            // means that thread is either yet to test or already waiting, so the wake-up cannot
            // fall between the two.
            const std::lock_guard lock(poolEnd);
            poolEnded.notify_one();
        }
    };
    const int threads = std::min<int>(GetThreadCount(), static_cast<int>(results.size()));
    {
        // Each page moves the masters to its height; the view's stand after.
        const KeptMasterOffsets viewHeights(m_pDocument);
        if (threads <= 1) {
            // Counts this thread as the one worker, so that the countdown at the end of work
            // reaches zero here too.
            ++working;
            work();
        } else {
            std::vector<std::thread> pool;
            // Set in full before the first thread starts. Counted up one by one, it could reach
            // zero when an early worker finishes before the next one is started.
            working = threads;
            for (int t = 0; t < threads; ++t)
                pool.emplace_back(work);
            // Waits moving the progress on, rather than blocked in a join,
            // and goes on as soon as the last page is written.
            int shown = 0;
            for (bool last = false; !last;) {
                {
                    std::unique_lock lock(poolEnd);
                    last = poolEnded.wait_for(lock, std::chrono::milliseconds(20),
                                              [&] { return working.load() == 0; });
                }
                // Read after the test for the end, so the last round picks up the remaining steps.
                // Only the difference is passed on: with 30 shown and 45 done, the progress moves
                // by 15.
                const int done = stepsDone.load();
                m_Progress.StepBy(done - shown);
                shown = done;
            }
            // A worker may still be inside its notification here, using the mutex and condition of
            // this method, so the threads have to be joined before those go out of scope.
            for (std::thread& thread : pool)
                thread.join();
        }
    }
    // The pages' new files go to disk while their records are merged.
    GetSharedFiles().GetDeferredSync().StartSync(DeferredFileSync::kSyncsInFlight);
    for (PageResult& result : results) {
        // Merged before the result is tested, so the warnings of a failed page still reach the
        // export. Pages after it in the list are not merged.
        MergePage(*result.writer);
        if (!result.written)
            return false;
    }
    return true;
}

// Takes over what one page writer recorded. The warnings are moved out, so the writer is good only
// for destruction afterwards. It runs without a lock and therefore only once the workers have
// ended.
void HTMLExport::MergePage(HTMLExport& page)
{
    m_pWarnings->Append(std::move(*page.m_pWarnings));
    for (const CString& path : page.m_PageFiles) {
        AddPageFile(path);
        // The real page now stands at this path, so it no longer counts as a placeholder.
        GetTempExportData().RemovePlaceholder(path);
    }
    for (size_t i = 0; i < page.m_WrittenFiles.size(); ++i) {
        // AddWrittenFile stored these paths in lower case already, so they match the set as they
        // are. A picture used by two pages is thus counted once, and list, sizes and totals stay
        // in step.
        const QString lower = page.m_WrittenFiles[i].ToQString();
        if (m_WrittenFileSet.contains(lower))
            continue;
        m_WrittenFileSet.insert(lower);
        m_WrittenFiles.push_back(page.m_WrittenFiles[i]);
        m_WrittenFileSizes.push_back(page.m_WrittenFileSizes[i]);
        CountWrittenFile(page.m_WrittenFileSizes[i]);
    }
    // Runs on the parent this time, so the files now reach the document's list if the folder is
    // the local publish folder.
    for (const auto& [path, image] : page.m_PublishedFiles)
        AddPublishedFile(path, image);
    m_bOutsideLinkWritten = m_bOutsideLinkWritten || page.m_bOutsideLinkWritten;
    m_bFlashFileCopied = m_bFlashFileCopied || page.m_bFlashFileCopied;
}

// --- files written

void HTMLExport::AddPageFile(const CString& path)
{
    // The set refuses duplicates while the vector keeps the order in which files were first added.
    if (m_PageFileSet.insert(path).second)
        m_PageFiles.push_back(path);
}

void HTMLExport::AddPublishedFile(const CString& path, bool image)
{
    // Page writers run at once; the document's list is the export's own.
    // It names what the local publish folder holds, so an export into
    // another folder leaves it alone.
    if (m_pParent)
        m_PublishedFiles.emplace_back(path, image);
    else if (QDir::cleanPath(GetOutputFolder().ToQString())
             == QDir::cleanPath(GetTempExportData().GetFolder().ToQString()))
        GetTempExportData().AddPublishedFile(path, image);
}

// The mutex is recursive, so a caller may hold this lock around FindOutputNameByChecksum, which
// takes it again.
std::unique_lock<std::recursive_mutex> HTMLExport::LockOutputNames() const
{
    return GetSharedFiles().LockNames();
}

// Has to be paired with EndFileWrite on the same path. OutputFileExists, AddWrittenFile and
// GetFileChecksum wait for a pending write before they look at the file, so a missing end could
// leave them waiting.
void HTMLExport::BeginFileWrite(const CString& path)
{
    GetSharedFiles().BeginWrite(path);
}

void HTMLExport::EndFileWrite(const CString& path)
{
    GetSharedFiles().EndWrite(path);
}

bool HTMLExport::OutputFileExists(const CString& path) const
{
    GetSharedFiles().WaitForWrite(path);
    return QFileInfo::exists(path.ToQString());
}

void HTMLExport::AddWrittenFile(const CString& path)
{
    const QString lower = path.ToQString().toLower();
    // Paths are compared in lower case, so spellings that differ only in case count as one file.
    if (m_WrittenFileSet.contains(lower))
        return;
    GetSharedFiles().WaitForWrite(path);
    const QFileInfo info(path.ToQString());
    if (!info.exists())
        return;
    CountWrittenFile(info.size());
    // Entered only after the file was found, so a call that came too early can be repeated once
    // the file is there.
    m_WrittenFileSet.insert(lower);
    m_WrittenFiles.push_back(CString(lower));
    m_WrittenFileSizes.push_back(info.size());
}

void HTMLExport::CountWrittenFile(std::int64_t size)
{
    m_nWrittenBytes += size;
    ++m_nWrittenFileCount;
}

void HTMLExport::ResetWrittenFiles()
{
    m_WrittenFiles.clear();
    m_WrittenFileSizes.clear();
    m_WrittenFileSet.clear();
    m_nWrittenFileCount = 0;
    m_nWrittenBytes = 0;
}

// --- names and paths

bool ConfirmLowerCaseFileName(DocumentKeyValues& settings, CString& name, bool* asked)
{
    // True tells the caller to go on, with the name in lower case only if the user said yes. False
    // means the question was left without a yes or no; the name and the setting are then
    // unchanged.
    if (!settings.m_bWarnAboutUpperCaseFileNames)
        return true;
    const CString lower(name.ToQString().toLower());
    if (lower == name)
        return true;
    // Set to true when the question is shown and otherwise left alone, so the caller has to
    // initialise it.
    if (asked)
        *asked = true;
    CString text;
    text.Format(LoadResString(kUpperCaseName), name);
    bool dontAsk = false;
    const int answer =
        IDocumentHost::QuestionWithCheckBox(kUpperCaseName, text, MB_YESNO, kUpperCaseDontAsk, dontAsk);
    if (answer != IDYES && answer != IDNO)
        return false;
    if (answer == IDYES)
        name = lower;
    if (dontAsk)
        settings.m_bWarnAboutUpperCaseFileNames = false;
    return true;
}

CString MakeHomePageFileName(DornelDoc* document)
{
    if (!document)
        return CString(u"index.htm");
    CString extension;
    document->GetPageFileExtension(extension);
    // The extension follows the dot directly, so "htm" gives "index.htm".
    return CString(u"index.") + extension;
}

CString MakePageFileName(DornelDoc* document, int pageIndex)
{
    // The name for output that belongs to no page of the document.
    if (pageIndex < 0 || !document)
        return CString(u"navbar.html");
    return document->GetPageFolderPath(pageIndex) + document->GetPageFileName(pageIndex);
}

CString HTMLExport::GetPageFileName(int pageIndex) const
{
    // A page writer has no list of its own and reads its parent's. Outside ExportSite the list is
    // empty, and for that or an index beyond it the document is asked.
    const std::vector<CString>& known = m_pParent ? m_pParent->m_PageFileNames : m_PageFileNames;
    if (pageIndex >= 0 && pageIndex < static_cast<int>(known.size()))
        return known[pageIndex];
    return MakePageFileName(m_pDocument, pageIndex);
}

CString HTMLExport::GetCurrentPageFileName() const
{
    return GetPageFileName(m_nCurrentPageIndex);
}

void HTMLExport::SetOutputFolder(const CString& folder)
{
    QString text = QDir::fromNativeSeparators(folder.ToQString());
    // "C:/site" becomes "C:/site/", so web paths can be appended directly. An empty folder stays
    // empty, as a slash added to it would mean the root of the disk.
    if (!text.isEmpty() && !text.endsWith(u'/'))
        text += u'/';
    m_Paths[PathOutputFolder] = CString(text);
    // The images folder's absolute path is built on the output folder, so the page's paths are
    // worked out again.
    SetCurrentPagePaths(m_Paths[PathPage]);
}

bool HTMLExport::GetOutputPath(const CString& webPath, CString& path) const
{
    return OutputPathGuard(GetOutputFolder()).MakePath(webPath, path);
}

bool HTMLExport::JoinOutputPath(const CString& webPath, CString& path) const
{
    return OutputPathGuard(GetOutputFolder()).JoinPath(webPath, path);
}

bool HTMLExport::IsOutputPathFreeOfLinks(const CString& path) const
{
    return OutputPathGuard(GetOutputFolder()).IsFreeOfLinks(path);
}

void HTMLExport::SetCurrentPage(int pageIndex)
{
    // A negative index stands for no page, and addresses are then relative to the site's root.
    SetCurrentPagePaths(pageIndex < 0 ? CString() : GetPageFileName(pageIndex));
}

void HTMLExport::SetCurrentPagePaths(const CString& pageWebPath)
{
    m_Paths[PathPage] = pageWebPath;
    m_Paths[PathBaseRelative] = GetRelativeWebPath(CString(), pageWebPath);
    const WebSiteDirectory* images = m_pDocument ? m_pDocument->GetWebGeneratedDir() : nullptr;
    // Worked out before the absolute and relative image paths, as both are derived from it. The
    // checked folder path is kept rather than the document's own spelling.
    m_Paths[PathImagesWeb] = images ? MakeSafeFolderPath(images->GetWebPath()) : CString();
    // Folder names come from the document: the images folder too is made
    // by the confined builder (empty when refused).
    if (m_Paths[PathImagesWeb].IsEmpty())
        m_Paths[PathImagesAbsolute] = GetOutputFolder();
    else
        OutputPathGuard(GetOutputFolder()).MakePath(m_Paths[PathImagesWeb], m_Paths[PathImagesAbsolute], true);
    m_Paths[PathImagesRelative] = GetRelativeWebPath(m_Paths[PathImagesWeb], pageWebPath);
}

CString HTMLExport::GetRelativeUrl(const CString& webPath) const
{
    return GetRelativeWebPath(webPath, m_Paths[PathPage]);
}

CString HTMLExport::GetFolderUrl(const CString& folderWebPath) const
{
    CString folder = ToWebPath(folderWebPath);
    // The slash marks the path as a folder before the relative address is taken.
    EnsureTrailingSlash(folder);
    return GetRelativeWebPath(folder, m_Paths[PathPage]);
}

CString HTMLExport::MakeSiteUrl(const CString& relative) const
{
    return FeedSubscribeAddress::JoinSiteUrl(m_strSiteUrl, relative);
}

// Chooses between three forms. An absolute link wins over the others and is empty when the site
// has no usable address; with keep the target stays as it is, and kept is set only in that case;
// otherwise the link is made relative to from. A caller that reads kept has to set it to false
// first.
CString HTMLExport::MakeLinkUrl(const CString& target, const CString& from, bool absolute, bool keep,
                                bool* kept) const
{
    CString result;
    if (absolute)
        result = MakeSiteUrl(ToWebPath(target));
    else if (keep) {
        result = target;
        if (kept)
            *kept = true;
    } else
        result = GetRelativeWebPath(target, from);
    return ToWebPath(result);
}

bool HTMLExport::AbsoluteLinksApply() const
{
    // The site address is part of the test, so an unusable one brings links back to their form
    // within the site instead of making them empty.
    return IsPublishedOutput() && m_pDocument && m_pDocument->GetKeyValues().m_bForceAbsoluteLinks &&
           !m_strSiteUrl.IsEmpty();
}

CString HTMLExport::GetPageUrl(int pageIndex) const
{
    // With an empty starting page and keep set, a link that is not absolute is the page's path
    // from the site's root, the same on whichever page it is used.
    return MakeLinkUrl(GetPageFileName(pageIndex), CString(), AbsoluteLinksApply(), true);
}

CString HTMLExport::GetNavTreePageUrl() const
{
    // As ResolveHyperlink writes a link to the page from the site's root.
    const bool absolute =
        IsPublishedOutput() && m_pDocument && m_pDocument->GetKeyValues().m_bForceAbsoluteLinks;
    return MakeLinkUrl(EncodeUrlPath(GetPageFileName(m_nCurrentPageIndex)), CString(), absolute, false);
}

// A document page gives its web path, or nothing if no page index is found for its spread. An HTML
// page item gives its output path and leaves a warning if its name was refused. An external link
// gives its resolved address, which is not a file name, so callers have to treat it apart. Other
// nodes and null give an empty string.
CString HTMLExport::GetTreeNodeFileName(WebTree* node)
{
    if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
        if (Spread* spread = m_pDocument->FindSpreadForSitePage(page)) {
            const int index = FirstPageIndexOf(m_pDocument, spread);
            if (index >= 0)
                return GetPageFileName(index);
        }
        return CString();
    }
    if (auto* item = dynamic_cast<WebTreeHtmlPage*>(node)) {
        bool refused = false;
        const CString path = item->GetOutputFile().GetPathName(m_pDocument->GetWebRootDir(),
                                                               NamingOptions(m_pDocument), CString(), &refused);
        if (refused)
            WarnRefusedName(item->GetOutputFile().GetName());
        return path;
    }
    if (auto* external = dynamic_cast<WebTreeExternalLink*>(node)) {
        CString href;
        CString target;
        CString attributes;
        WebEditCommandOffsitePage command(external);
        ResolveHyperlink(external->GetHyperlink(), href, target, attributes, &command, false, false);
        return href;
    }
    return CString();
}

CString HTMLExport::GetTreeNodeUrl(WebTree* node)
{
    // The root node has no address. External links are turned away because their address is
    // already complete and must not be made relative; GetSiteNodeLinkInfo fetches it from
    // GetTreeNodeFileName instead.
    if (!node || !node->GetParent() || dynamic_cast<WebTreeExternalLink*>(node))
        return CString();
    return MakeLinkUrl(GetTreeNodeFileName(node), m_Paths[PathPage], AbsoluteLinksApply(), false);
}

HTMLExport::SiteNodeLinkInfo HTMLExport::GetSiteNodeLinkInfo(WebTree* node)
{
    SiteNodeLinkInfo info;
    if (!node || !node->GetParent())
        return info;
    info.url = dynamic_cast<WebTreeExternalLink*>(node) ? GetTreeNodeFileName(node) : GetTreeNodeUrl(node);
    info.name = node->GetTitle();
    const auto* page = dynamic_cast<WebSiteDocPage*>(node);
    // A document page with properties uses their title even if it is empty; other nodes fall back
    // on the name from the tree.
    info.title = page && page->GetPageProperties() ? page->GetPageProperties()->GetTitle() : info.name;
    return info;
}

// Prefers the site's first node, provided it is among the pages or items being exported. Failing
// that it takes the first chosen page, then the first chosen item, so an export of part of a site
// still has an entry page. With nothing chosen the result is empty.
CString HTMLExport::GetHomePageFileName() const
{
    CString result;
    WebTree* first = m_pDocument ? m_pDocument->GetFirstSiteNode() : nullptr;
    if (auto* page = dynamic_cast<WebSiteDocPage*>(first)) {
        if (Spread* spread = m_pDocument->FindSpreadForSitePage(page)) {
            const int index = FirstPageIndexOf(m_pDocument, spread);
            if (std::find(m_Pages.begin(), m_Pages.end(), index) != m_Pages.end())
                result = GetPageFileName(index);
        }
    } else if (auto* item = dynamic_cast<WebTreeHtmlPage*>(first)) {
        if (std::find(m_Items.begin(), m_Items.end(), item) != m_Items.end())
            result = item->GetOutputFile().GetPathName(m_pDocument->GetWebRootDir(), NamingOptions(m_pDocument),
                                                       CString());
    }
    if (result.IsEmpty() && !m_Pages.empty())
        result = GetPageFileName(m_Pages.front());
    else if (result.IsEmpty() && !m_Items.empty())
        result = m_Items.front()->GetOutputFile().GetPathName(m_pDocument->GetWebRootDir(),
                                                              NamingOptions(m_pDocument), CString());
    return result;
}

CString HTMLExport::MakeOutputRelative(const CString& webPath) const
{
    return GetRelativeUrl(webPath);
}

CString HTMLExport::GetScriptsWebPath() const
{
    const WebSiteDirectory* scripts = m_pDocument ? m_pDocument->GetWebScriptsDir() : nullptr;
    return scripts ? MakeSafeFolderPath(scripts->GetWebPath()) : CString();
}

CString HTMLExport::GetScriptsOutputFolder() const
{
    CString path;
    const CString web = GetScriptsWebPath();
    // Without a usable scripts folder the scripts go to the site's root.
    if (web.IsEmpty())
        return GetOutputFolder();
    OutputPathGuard(GetOutputFolder()).MakePath(web, path, true);
    return path;
}

CString HTMLExport::MakeResourceUrl(const CString& path)
{
    return path;
}

CString MakeUniqueOutputName(const CString& folder, const CString& fileName, std::uint32_t crc)
{
    const QString base = QDir::fromNativeSeparators(folder.ToQString());
    const QString prefix = base.isEmpty() || base.endsWith(u'/') ? base : base + u'/';
    const QFileInfo existing(prefix + fileName.ToQString());
    if (!existing.exists())
        return fileName;
    // The existing file is reused if it can be written to and has the same checksum. A crc of 0
    // means there is none to compare, so the name then counts as taken.
    if (existing.isWritable() && crc != 0 && VCCRC32::FileCRC32(CString(existing.filePath())) == crc)
        return fileName;
    const QString name = fileName.ToQString();
    // Only the last dot separates the extension: "logo.png" leads to "logo-1.png", "a.tar.gz" to
    // "a.tar-1.gz", and a name without a dot gets the number at its end.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    for (int n = 1;; ++n) {
        const QString candidate = stem + u'-' + QString::number(n) + extension;
        // Numbered names are tested only for being free; their content is not compared as that of
        // the first name is.
        if (!QFileInfo::exists(prefix + candidate))
            return CString(candidate);
    }
}

// Settles the name a file goes by. True means a file with the same checksum already stands under
// the returned name and need not be written again; false means the returned name is the one to
// write. existed tells about the name first asked for, even when another is returned. The names
// lock is released on return, so a caller that has to write before another writer can choose the
// same name should hold LockOutputNames around both steps.
bool HTMLExport::FindOutputNameByChecksum(bool image, const CString& folderWebPath, CString& fileName,
                                          std::uint32_t checksum, bool mayRename, bool& existed)
{
    HTMLExportSharedFiles& shared = GetSharedFiles();
    const auto lock = shared.LockNames();
    // A name this export wrote already, in any case, is taken on every host.
    CString spelling;
    std::uint32_t content = 0;
    const auto writtenHere = [&](const CString& name) {
        CString relative;
        if (!shared.FindWritten(folderWebPath + name, relative, content))
            return false;
        spelling = GetUrlFileName(relative);
        return true;
    };
    CString path;
    const bool taken = writtenHere(fileName);
    // Names written by this export are asked for first, as their record also finds a spelling that
    // differs in case; the disk is looked at only after that.
    existed = taken || (GetOutputPath(folderWebPath + fileName, path) && OutputFileExists(path));
    if (!existed || !mayRename) {
        // Written over: under the spelling already written.
        if (taken)
            fileName = spelling;
        return false;
    }
    const QString first = fileName.ToQString();
    const qsizetype dot = first.lastIndexOf(u'.');
    const QString stem = dot < 0 ? first : first.left(dot);
    const QString extension = dot < 0 ? QString() : first.mid(dot);
    CString candidate = fileName;
    // The first round tests the name itself, later ones "logo-1.png", "logo-2.png" and so on. The
    // search ends at the first free name or the first file with equal content. A checksum of 0
    // matches nothing, so such a file ends up under a free name.
    for (int n = 1;; ++n) {
        if (writtenHere(candidate)) {
            if (content != 0 && content == checksum) {
                fileName = spelling;
                return true;
            }
        } else if (!GetOutputPath(folderWebPath + candidate, path) || !OutputFileExists(path)) {
            fileName = candidate;
            return false;
        } else if (const std::uint32_t existing = GetFileChecksum(image, path);
                   existing != 0 && existing == checksum) {
            fileName = candidate;
            return true;
        }
        candidate = CString(stem + u'-' + QString::number(n) + extension);
    }
}

std::uint32_t HTMLExport::GetFileChecksum(bool image, const CString& path)
{
    // Each path is read once and then answered from memory, with images and other files kept
    // apart.
    std::map<CString, std::uint32_t>& cache = image ? m_ImageChecksums : m_FileChecksums;
    const auto found = cache.find(path);
    if (found != cache.end())
        return found->second;
    // Images compare by their decoded pixels once the bitmap checksum is
    // in; until then their bytes stand in.
    GetSharedFiles().WaitForWrite(path);
    const std::uint32_t value = VCCRC32::FileCRC32(path);
    cache[path] = value;
    return value;
}

void HTMLExport::RefreshActiveView() {}

// --- copies into the site

CString HTMLExport::CopyResourcePair(const ResourceOutputPair& pair, const WebEditCommand* command, UINT renamedText,
                                     const WebEditCommand* warningCommand)
{
    const CString wanted = pair.GetOutputPath();
    if (!pair.GetResource() || wanted.IsEmpty())
        return CString();
    const CString name = GetUrlFileName(wanted);
    bool renamed = false;
    const CString written =
        CopyResourceFile(pair.GetResource().get(), GetUrlFolder(wanted), true, name, renamed, command);
    // A new name is reported only if the copy succeeded. The command is cloned because the
    // caller's may live on the stack, as it does in CopySiteIcon, while the warning outlasts the
    // call.
    if (renamed && !written.IsEmpty())
        m_pWarnings->AddRenamed(name, written, warningCommand ? warningCommand->Clone() : nullptr, renamedText);
    return written;
}

void HTMLExport::CopySiteIcon()
{
    const ResourceOutputPair* icon = m_pDocument->GetFavIcon();
    if (!icon)
        return;
    const WebEditCommandSiteProperties command(0);
    m_strSiteIconPath = CopyResourcePair(*icon, &command, WebExportWarningList::kRenamedText, &command);
}

void HTMLExport::CopyIncludedDocument(DornelDoc* document)
{
    // The file on disk is what gets copied, so changes not yet saved are not in it.
    const QFileInfo source(document->GetPathName().ToQString());
    // The document's own file name may be one no host takes.
    const CString name(source.fileName());
    const CString used = MakeWebNameComponent(name);
    if (used != name)
        WarnRefusedName(name, used);
    CString target;
    if (used.IsEmpty() || !GetOutputPath(used, target))
        return;
    // QFile::copy does not overwrite, so the copy from an earlier export has to go first.
    QFile::remove(target.ToQString());
    if (QFile::copy(source.filePath(), target.ToQString()))
        AddPageFile(target);
}

void HTMLExport::WriteRobotsAndSitemap()
{
    RobotsSitemapWriter writer(m_pDocument, this);
    writer.Write();
}

// --- single objects

void HTMLExport::BeginSingleObject(DrawObject* object, HTMLExportTarget* head, HTMLExportTarget* body)
{
    // Sets up the export for writing one object outside a site export, to be undone by
    // EndSingleObject. The order counts: ResetPageState drops the colour scheme, so the scheme is
    // set after it, and the output folder is known before the page's paths are built on it.
    m_pDocument->ResetStaleLocalExport();
    m_nMode = ModeSingleObject;
    SetTargets(head, body);
    ResetPageState();
    Spread* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    int index = 0;
    // An object on a master, or one without a spread, is written as if it were on the first page.
    if (spread && !spread->IsMasterSpread() && spread->GetSpreadNumber() >= 0)
        index = std::max(0, FirstPageIndexOf(m_pDocument, spread));
    MakePageCurrent(index);
    SetPageColourScheme(spread, true);
    SetOutputFolder(GetTempExportData().GetFolder());
    SetCurrentPage(index);
}

// Detaches the caller's targets without deleting them, since SetTargets did not take ownership.
void HTMLExport::EndSingleObject()
{
    ClearPageColourScheme();
    SetTargets(nullptr, nullptr);
}

bool HTMLExport::ExportObjectToTargets(DrawObject* object, HTMLExportTarget* head, HTMLExportTarget* body)
{
    if (!m_pDocument || !object)
        return false;
    BeginSingleObject(object, head, body);
    HTMLExportVisitor visitor(this, HTMLExportVisitor::GetSiteOptimisation(m_pDocument));
    const int result = object->Accept(&visitor);
    EndSingleObject();
    // Only the result 2 counts as failure.
    return result != 2;
}

bool HTMLExport::ExportObjectForPreview(CString& pagePath, const CString& folder, Spread* page, DrawObject* object,
                                        int mode)
{
    // Writes a complete page around the one object and returns its path, which stays empty on
    // failure. The preview mode and its two flags remain set afterwards, so the same export should
    // not go on to publish a site.
    pagePath.Empty();
    if (!m_pDocument || !page || !object || folder.IsEmpty())
        return false;
    // The object needs an id before its markup is written; one it already has is kept.
    if (object->GetObjectID().IsEmpty())
        if (HtmlIdAllocator* ids = m_pDocument->GetHtmlIds())
            ids->AssignId(object);
    m_bInteractive = false;
    m_bNotObjectPreview = false;
    m_nMode = mode;
    // A bar on a master is seen on the first page.
    int index = page->IsMasterSpread() ? 0 : FirstPageIndexOf(m_pDocument, page);
    MakePageCurrent(std::max(0, index));
    // If no index was found, the first page was made current above. The given page still has to
    // supply the background and the head.
    if (!page->IsMasterSpread())
        m_pCurrentPage = page;
    ResetPageState();
    SetOutputFolder(folder);
    SetCurrentPage(m_nCurrentPageIndex);
    CString path;
    if (!GetOutputPath(GetCurrentPageFileName(), path))
        return false;
    // Removes the page of an earlier preview, so that a failure below does not leave the old one
    // to be taken for the new.
    QFile::remove(path.ToQString());
    HTMLExportVisitor visitor(this, HTMLExportVisitor::GetSiteOptimisation(m_pDocument));
    int error = 0;
    auto pageFile = std::make_unique<HTMLExportFile>(&visitor, this, path, GetCodePage(), false,
                                                     HTMLExportTarget::kDefaultWidth, error);
    // The body is gathered in a target of its own, so the head can be finished by WriteHeadEnd
    // after the object has been written. JoinBodyFile then brings the two together.
    auto bodyFile = std::make_unique<HTMLExportFile>(&visitor, this, GetCodePage(), true,
                                                     HTMLExportTarget::kDefaultWidth);
    if (error)
        return false;
    SetTargets(pageFile.get(), bodyFile.get());
    SetPageColourScheme(m_pCurrentPage, false);
    WriteHead();
    WriteBody(&visitor);
    object->Accept(&visitor);
    WriteHeadEnd(m_pCurrentPage, false);
    WritePageEnd();
    JoinBodyFile();
    // Detached before the two files are destroyed at the end of the method, so the export keeps no
    // pointers to them.
    SetTargets(nullptr, nullptr);
    ClearPageColourScheme();
    if (!pageFile->Close())
        return false;
    pagePath = path;
    return true;
}

bool HTMLExport::ExportInlineObjectToTargets(DrawObject* textObject, CObject* placeholder, HTMLExportTarget* head,
                                             HTMLExportTarget* body)
{
    auto* glyph = dynamic_cast<GlyphObject*>(placeholder);
    DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
    // The placeholder has to be a glyph object, and its drawing object has to name that same glyph
    // as its anchor; a pair that does not match writes nothing.
    if (!m_pDocument || !textObject || !object || object->GetAnchorPlaceHolder() != glyph)
        return false;
    // The surrounding text object supplies the page and its background, while the object walked
    // below is the one inside the text.
    BeginSingleObject(textObject, head, body);
    HTMLExportGlyphObjectVisitor visitor(this, HTMLExportVisitor::GetSiteOptimisation(m_pDocument),
                                         dynamic_cast<TextObject*>(textObject), glyph, textObject,
                                         glyph->GetLayPos());
    const int result = visitor.WalkSubtree(object);
    EndSingleObject();
    return result != Visitor::Stop;
}

bool HTMLExport::ExportTableCellToTargets(DrawObject* table, Table::CCell* cell, HTMLExportTarget* head,
                                          HTMLExportTarget* body)
{
    if (m_pDocument && table) {
        BeginSingleObject(table, head, body);
        auto* object = dynamic_cast<TableObject*>(table);
        if (object && cell) {
            HTMLExportVisitor visitor(this, HTMLExportVisitor::GetSiteOptimisation(m_pDocument));
            // A table published as an HTML table and one published otherwise have different
            // visitors, and the cell has to go through the one that fits its table.
            if (object->IsHtmlTable())
                HTMLExportSimpleTableVisitor(visitor, *object, true).VisitCell(*cell);
            else
                HTMLExportTableVisitor(visitor, *object).VisitCell(*cell);
        }
        EndSingleObject();
    }
    return true;
}
