#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <map>
#include <mutex>
#include <memory>
#include <set>
#include <vector>

#include "model/webinfo/WebPathHelpers.h"

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "document/DNProgress.h"
#include "web/export/text/HTMLExportCharStyle.h"
#include "web/export/HTMLExportPageScripts.h"
#include "web/export/text/HTMLExportParaStyle.h"
#include "web/export/HTMLExportSharedFiles.h"

class ActiveIFrameVisitor;
class ResourceOutputPair;
class RSSFeed;
class CObject;
class ColourScheme;
struct DocumentKeyValues;
class DornelDoc;
class DrawObject;
class HTMLAnnotationListOwner;
class HTMLExportFile;
class HTMLExportTarget;
class HTMLExportVisitor;
class LinkAreaList;
class HtmlTempExportData;
class Hyperlink;
class HyperlinkTree;
class Spread;
class Tree;
class NavTreeDocAsset;
class NameValueList;
class WebEditCommand;
class WebEditCommandStoryHyperlink;
class WebExportWarningList;
class WebSiteDocPage;
class WebTree;
class WebTreeHtmlPage;
namespace Story {
class CHyperLinkAtt;
class CLinePart;
class CLogGlyphState;
class CLogPos;
}
namespace Table {
class CCell;
}
namespace VorelGDI {
class DocResource;
}

// What ExportSite is asked to do. With both targets given, every page is
// written into them instead of into files and no page path is recorded.
struct HTMLExportRequest
{
    CString OutputFolder;
    DornelDoc* IncludeDocument = nullptr;
    bool PlaceholderPages = false;
    HTMLExportTarget* PageTarget = nullptr;
    HTMLExportTarget* BodyTarget = nullptr;
};

// One export of a site document into a folder of web files: the shared
// state every writer consults while a page is written (folder, mode, code
// page, export time, the current page with its two targets, the file
// lists, the warnings and the per-page flags).
class HTMLExport
{
public:
    enum Mode
    {
        ModeNone = 0,
        ModePublishFolder = 1,
        ModeLocalPublish = 2,
        ModePreviewPages = 3,
        ModeSingleObject = 4,
        ModePreviewSite = 5,
        ModeObjectPreview = 7,
        ModeObjectPreview2 = 8,
        ModeObjectPreview3 = 9,
        ModeNavBarPreview = 10
    };

    // BeginObjectDiv flags.
    enum DivFlags
    {
        DivWriteId = 1,
        DivAutoSize = 2,
        DivNoCodeItems = 4
    };

    // Entries of the current-page path set.
    enum PathEntry
    {
        PathOutputFolder = 0,
        PathPage = 1,
        PathBaseRelative = 2,
        PathImagesAbsolute = 3,
        PathImagesRelative = 4,
        PathImagesWeb = 5,
        PathEntryCount = 6
    };

    HTMLExport(DornelDoc* document, bool assignIds);
    // The document's rules for default file names.
    static WebFileNameOptions GetNamingOptions(DornelDoc* document);
    HTMLExport(DornelDoc* document, const std::vector<int>& pages, const std::vector<WebTreeHtmlPage*>& items);
    virtual ~HTMLExport();
    HTMLExport(const HTMLExport&) = delete;
    HTMLExport& operator=(const HTMLExport&) = delete;

    // --- the export as a whole
    // True when every chosen page was written.
    bool ExportSite(const HTMLExportRequest& request);
    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    UINT GetCodePage() const;
    CString GetCharsetName() const;
    // False (after message 6030) when the code page has no converter.
    bool CheckCodePage() const;
    // The local time of the clock, "%04d-%02d-%02dT%02d:%02d:%02d" and its
    // zone.
    void SetExportTime();
    void SetExportTime(const QDateTime& local);
    const CString& GetExportTime() const { return m_strExportTime; }
    bool IsPlacementOutputOn() const;
    bool IsPublishedOutput() const;
    bool IsObjectPreview() const { return !m_bNotObjectPreview; }
    static CString GetPreviewTempFolder();
    void WriteRobotsAndSitemap();
    HtmlTempExportData& GetTempExportData() const;
    const std::vector<int>& GetChosenPages() const { return m_Pages; }
    const std::vector<WebTreeHtmlPage*>& GetChosenItems() const { return m_Items; }
    WebExportWarningList& GetWarnings() const { return *m_pWarnings; }
    DNProgress& GetProgress() { return m_Progress; }
    bool IsInteractive() const { return m_bInteractive; }
    void SetInteractive(bool interactive) { m_bInteractive = interactive; }
    bool GetSkipAllCopyErrors() const { return m_bSkipAllCopyErrors; }
    void SetSkipAllCopyErrors(bool skip) { m_bSkipAllCopyErrors = skip; }
    bool WasOutsideLinkWritten() const { return m_bOutsideLinkWritten; }
    bool WasFlashFileCopied() const { return m_bFlashFileCopied; }
    int GetNavTreeStamp() const { return m_nNavTreeStamp; }
    void SetNavTreeStamp(int stamp) { m_nNavTreeStamp = stamp; }
    const CString& GetSiteIconPath() const { return m_strSiteIconPath; }
    // The page-properties pages a page's warning opens at: the file name,
    // folder and redirect are on the first, the picture on the third, the
    // protection on the sixth.
    enum PageSheetPage
    {
        kPageSheetNavigation = 0,
        kPageSheetBackground = 2,
        kPageSheetSecurity = 5,
    };
    // The edit action of page-level warnings, opening a page's sheet at the
    // page that holds what the warning is about.
    WebEditCommand* MakePageEditCommand(PageSheetPage sheetPage = kPageSheetBackground) const;

    // How many pages are written at once: 0 (the default) uses every core.
    // The document is only read while they are; the results are merged in
    // page order, so every count gives the same files and warnings.
    void SetThreadCount(int count) { m_nThreadCount = count; }
    int GetThreadCount() const;

    // --- publishing and preview (HTMLExportPublish.cpp)
    // The chosen pages into the folder; the path of the home page written
    // there. False after message 3206 (or a refused template check).
    bool PublishToDisk(const CString& folder, CString& homePagePath);
    // The chosen pages (the whole site: every page, no placeholders) into
    // the document's local publish folder, unless the pages there are
    // current; the home page's path there.
    bool ExportForPreview(CString& homePagePath, bool reset, bool wholeSite);
    // Exports the node's page for preview (the site's first page for null)
    // and opens it in the browser program (the desktop's own for empty);
    // for the whole site, every chosen page and then the home page. False
    // after message 3206 or 1437.
    bool PreviewInBrowser(const CString& browserProgram, WebTree* siteNode, bool wholeSite = false);
    // The chosen pages into the document's local publish folder, afresh
    // (the folder emptied, the file list with it) unless the pages there
    // are current; the document file is copied in when given.
    bool ExportToPublishFolder(DornelDoc* includeDocument);
    // The local publish folder holds the chosen pages at the site's
    // present change count.
    bool IsLocalExportCurrent() const;
    // Whether publishing may go on over smart objects that came from a
    // template (message 5041 when there are some).
    bool CheckTemplateObjects() const;

    // --- files written
    const std::vector<CString>& GetPageFiles() const { return m_PageFiles; }
    // Each full path once.
    void AddPageFile(const CString& path);
    // The lower-cased path once, with its size; a file whose status cannot
    // be read is not recorded.
    void AddWrittenFile(const CString& path);
    // Held while an output name is chosen and, when its file is to be
    // written, until BeginFileWrite, so no page sees the name before that.
    std::unique_lock<std::recursive_mutex> LockOutputNames() const;
    // A file written outside the drawing lock (see HTMLExportSharedFiles).
    void BeginFileWrite(const CString& path);
    void EndFileWrite(const CString& path);
    // Whether the file exists, once any write of it in progress has ended.
    bool OutputFileExists(const CString& path) const;
    // Records the file with its kind (pictures are marked) and size in the
    // local publish folder's list; a page writer hands its records on when
    // its page is merged, so the list follows page order.
    void AddPublishedFile(const CString& path, bool image);
    void CountWrittenFile(std::int64_t size);
    void ResetWrittenFiles();
    const std::vector<CString>& GetWrittenFiles() const { return m_WrittenFiles; }
    int GetWrittenFileCount() const { return m_nWrittenFileCount; }
    std::int64_t GetWrittenByteCount() const { return m_nWrittenBytes; }

    // --- state (starting, pages, colour schemes, single objects)
    void InitExportState(bool resetDocument);
    void ResetPageState();
    void SetPageColourScheme(Spread* spread, bool updateFirst);
    void ClearPageColourScheme();
    ColourScheme* GetColourScheme() const { return m_pColourScheme.get(); }
    Spread* GetSchemeSpread() const { return m_pSchemeSpread; }
    void SetCurrentObject(DrawObject* object, CObject* placement, Spread* spread);
    DrawObject* GetCurrentObject() const { return m_pCurrentObject; }
    bool ExportObjectToTargets(DrawObject* object, HTMLExportTarget* head, HTMLExportTarget* body);
    // A page of its own for one object (modes 7 to 9: a bar's preview, its
    // no-script or static rendering) under the folder, as if it stood on
    // the page: the page's head, body and scheme with that one object in
    // it. The object gets an HTML id when it has none. The page's path, or
    // false (path empty) when it could not be written.
    bool ExportObjectForPreview(CString& pagePath, const CString& folder, Spread* page, DrawObject* object,
                                int mode);
    bool ExportInlineObjectToTargets(DrawObject* textObject, CObject* placeholder, HTMLExportTarget* head,
                                     HTMLExportTarget* body);
    // One cell of a table object, as the table is published: a "td" of the
    // HTML table for an HTML table, else the cell's text column. True.
    bool ExportTableCellToTargets(DrawObject* table, Table::CCell* cell, HTMLExportTarget* head,
                                  HTMLExportTarget* body);
    ActiveIFrameVisitor* GetActiveIFrames() const
    {
        return m_pParent ? m_pParent->GetActiveIFrames() : m_pIFrames.get();
    }
    Spread* GetCurrentPage() const { return m_pCurrentPage; }
    WebTree* GetCurrentSiteNode() const { return m_pCurrentNode; }
    int GetCurrentPageIndex() const { return m_nCurrentPageIndex; }
    HTMLExportTarget* GetPageTarget() const { return m_pPageTarget; }
    HTMLExportTarget* GetBodyTarget() const { return m_pBodyTarget; }
    void SetTargets(HTMLExportTarget* page, HTMLExportTarget* body);
    bool IsPageProtected() const { return m_bPageProtected; }

    // --- names and paths
    CString GetPageFileName(int pageIndex) const;
    CString GetCurrentPageFileName() const;
    // The output folder joined with a web path through the confined path
    // builder; false (path empty) when the web path would leave the folder.
    bool GetOutputPath(const CString& webPath, CString& path) const;
    // GetOutputPath in two steps, for work done under the names lock, which
    // a file system call would hold up for every page writer: the joined
    // path alone, and later, before anything is written there, its look at
    // the disk.
    bool JoinOutputPath(const CString& webPath, CString& path) const;
    bool IsOutputPathFreeOfLinks(const CString& path) const;
    const CString& GetOutputFolder() const { return m_Paths[PathOutputFolder]; }
    void SetOutputFolder(const CString& folder);
    void SetCurrentPage(int pageIndex);
    // The page index's spread page and site node.
    void MakePageCurrent(int pageIndex);
    void SetCurrentPagePaths(const CString& pageWebPath);
    const CString& GetCurrentPath(PathEntry entry) const { return m_Paths[entry]; }
    CString GetRelativeUrl(const CString& webPath) const;
    CString GetFolderUrl(const CString& folderWebPath) const;
    CString MakeLinkUrl(const CString& target, const CString& from, bool absolute, bool keep,
                        bool* kept = nullptr) const;
    // Site URL, '/' unless it ends in one, combined with the relative URL;
    // empty without an absolute http or https site address.
    CString MakeSiteUrl(const CString& relative) const;
    bool AbsoluteLinksApply() const;
    CString GetPageUrl(int pageIndex) const;
    CString GetTreeNodeFileName(WebTree* node);
    CString GetTreeNodeUrl(WebTree* node);
    // How the current page links to a site-tree node, for the page's code
    // words: an off-site link gives the address its own link resolves to;
    // the name is the node's, the title a page's own title; the tree root
    // and a missing node give nothing.
    struct SiteNodeLinkInfo
    {
        CString url;
        CString name;
        CString title;
    };
    SiteNodeLinkInfo GetSiteNodeLinkInfo(WebTree* node);
    CString GetHomePageFileName() const;
    CString MakeOutputRelative(const CString& webPath) const;
    CString GetScriptsWebPath() const;
    CString GetScriptsOutputFolder() const;
    // Writers pass resource URLs through here.
    virtual CString MakeResourceUrl(const CString& path);
    bool FindOutputNameByChecksum(bool image, const CString& folderWebPath, CString& fileName,
                                  std::uint32_t checksum, bool mayRename, bool& existed);
    std::uint32_t GetFileChecksum(bool image, const CString& path);
    void RefreshActiveView();

    // --- escaping for the output code page (the one escaping module)
    CString EscapeAttribute(const CString& text) const;
    // An address for a quoted attribute; one that would run script becomes
    // "#" with a kind 4 warning.
    CString EscapeUrlAttribute(const CString& url) const;

    // --- links
    // The start tag of a text link: the run's own hyperlink, else the
    // object's link (null for none), which carries the object's code item
    // for inside its link. True when a tag was written; false when neither
    // gives an address.
    bool WriteTextLinkStart(const Story::CGlyphAtts& glyphAtts, const Hyperlink* objectLink, WebEditCommand* command,
                            DrawObject* linkedObject = nullptr);
    // The edit action of a link in text: the one character at the glyph
    // state of the line's paragraph where the link starts.
    static WebEditCommandStoryHyperlink MakeTextLinkAction(DrawObject* object, const Story::CLinePart* line,
                                                           const Story::CLogGlyphState& state);
    // A link into a new or named window of fixed size: its target and the
    // script that opens the window with the link's pop-up settings.
    CString FormatPopupTarget(const Hyperlink* link, const CString& target) const;
    bool ResolveHyperlink(const Hyperlink* link, CString& href, CString& target, CString& attributes,
                          WebEditCommand* command, bool keepAsTyped, bool absolute);
    // A text link attribute (the link dialog's full record or the text
    // engine's own) as a link record.
    static void MakeHyperlinkFromTextLink(const Story::CHyperLinkAtt& att, Hyperlink& link);
    // The start tag of a link with the address as typed, or, without an
    // address, of a span; true when a link was opened.
    bool WriteLinkOrSpanStart(const Hyperlink* link, const CString& extraAttributes, WebEditCommand* command);
    // The map of a flattened picture's areas into the body, the last area
    // first; its name ("map" and the page's map counter).
    CString WriteImageMap(const LinkAreaList& areas);

    // What a link to one of the site's feeds (its reference: hash, "_",
    // agent) stands for: the address of the feed's file from the current
    // page, or a reader service's subscribe address for the feed's address
    // on the site. Empty for a feed the site lacks or whose file has no name.
    CString ResolveRSSFeedLink(const CString& reference, bool absolute);
    // The feed file's path in the site (its folder's web path and its
    // name); empty while the feed's file has no name.
    CString GetRSSFeedOutputPath(const RSSFeed& feed) const;
    // Into the head: for each of the site's feeds, in order, that a link on
    // the page or its masters leads to, one alternate link to its file.
    void WriteFeedLinks(Spread* page, const std::vector<Spread*>& masters);

    // The address of the current page's parent, first child, previous or
    // next page (an outside link node by its own link), or of the browser's
    // previous page.
    CString ResolveRelationLink(int relation, CString& target, CString& attributes, WebEditCommand* command,
                                bool keepAsTyped, bool absolute);

    // --- the page writer
    bool ExportPage(HTMLExportVisitor* visitor, Spread* page, WebTree* siteNode, CString& path);
    void WriteHead();
    void WriteBody(HTMLExportVisitor* visitor);
    // The page's background sound: its file copied and a hidden player
    // that starts with the page.
    void WritePageSound(HTMLExportVisitor* visitor);
    void WritePageEnd();
    // With DivWriteId the div takes the id given, else the object's.
    void BeginObjectDiv(const CRect& rect, const HTMLAnnotationListOwner* owner, DrawObject* object, int flags,
                        const CString& extraStyle, const CString& cssClass, const CString& id = CString());
    void EndObjectDiv(const HTMLAnnotationListOwner* owner, int flags);
    void BeginBorderDiv(const CRect& rect, DrawObject* object, bool writeId, const CString& style,
                        const CString& style2, const CString& extraStyle);
    void WriteLinkEnd();
    void WriteErrorSuppressionScript();
    void CopyCodeItemResources(HTMLAnnotationListOwner* owner);
    // The same for the object standing in text at the position; false when
    // the position holds no object with code items.
    bool CopyInlineCodeItemResources(const Story::CLogPos& position);
    bool WriteHtmlPageItem(HTMLExportVisitor* visitor, const HTMLExportRequest& request, WebTreeHtmlPage* item);
    void JoinBodyFile();
    static CString RevealTrans(int type, int durationMs);

    // --- text for the page (HTMLExportScripts.cpp)
    // Element text in the export's code page; with wordBreak and the site's
    // hyphen setting each '-' may break the line.
    CString EscapeText(const CString& text, bool wordBreak = false) const;

    // --- scripts, style sheets and CSS classes (HTMLExportScripts.cpp)
    HTMLExportPageScripts& GetPageScripts() { return m_PageScripts; }
    // A script or style sheet element for the file, in the head; the file
    // counts as written. An empty path writes nothing.
    void WriteScriptLink(const CString& webPath);
    void WriteStylesheetLink(const CString& webPath);
    // Copies the program's script file of that string number into the
    // scripts folder; its web path, empty when the program's script folder
    // is not registered.
    CString CopyScriptLibrary(UINT fileNameId);
    void UseScriptLibrary(UINT fileNameId);
    // Copies the program's file of that string number into the scripts
    // folder once a page; its address from the page, empty when it is not
    // there.
    CString GetSupportFileUrl(UINT fileNameId);
    // Once a page: the lightbox plug-in, its start-up call with the images
    // folder's address, and its graphics copied from the folder given into
    // the images folder.
    void UseLightbox(const CString& graphicsFolder);
    // Each once a page.
    void UseNavTreeScript();
    // --- navigation trees of script bars (HTMLExportNavTrees.cpp)
    // The members a bar's script reads of a link: "bIsAnchor",
    // "bOverrideNavBarTarget", "sUrl" and "sTarget", quoted as script.
    void AddNavigationLinkParams(const Hyperlink& link, NameValueList& params);
    // The site's tree as "global_navtree" in the site's tree file, written
    // again only when the site changed.
    void WriteNavTreeScript();
    // A custom tree's script file, written once an export, and its element
    // on the page; the variable that holds it. False without a tree.
    bool WriteNavBarTreeFile(NavTreeDocAsset* asset, CString& variable, WebEditCommand* command);
    // The address the bars' library finds the page by in the tree files:
    // from the site's root, as their own addresses are.
    CString GetNavTreePageUrl() const;
    void UseNavBarFunctions();
    void UseJQuery();
    void UseJQueryTimers();
    void UseGalleryScript();
    // The first call of a page links the script; every call counts.
    void UsePopupRolloverScript();
    // The rollover's image swaps, registered in the page's head.
    void AddImageSwap(const HtmlRolloverInfo& record);
    void ClearImageSwaps();
    // The swap script and one registration a rollover; nothing without any.
    void WriteImageSwapSetup();
    // A named block of CSS: written once an export as scripts folder +
    // name + ".css" and linked once a page, or embedded in the head.
    void WriteCssBlock(const CString& name, const CString& css, bool inlineBlock);
    // The first declarations given for a selector stay.
    void AddCssRule(const CString& selector, const CString& declarations);
    void WritePageStyleBlock(Spread* page, bool includeMasters);
    // The style block, the scripts the body asked for and "</head>".
    void WriteHeadEnd(Spread* page, bool includeMasters);
    // The site's search index and script, jsSiteSearch.js in the scripts
    // folder, written and linked.
    void WriteSiteSearchScript();
    // The script's text over the four per-page lists.
    static CString BuildSiteSearchScript(const std::vector<CString>& words, const std::vector<CString>& titles,
                                         const std::vector<CString>& links, const std::vector<CString>& previews);
    // The CSS class for a style name: letters and digits kept, blanks, '.'
    // and '-' as '-', others as '_', "S" before a leading non-letter, then
    // "%s-<suffix>", or "%s-<suffix>%d" from 0 while the name is taken.
    template <typename Taken> static CString MakeStyleClassName(const CString& styleName, char16_t suffix, Taken taken);

    // --- text styles as CSS classes of the page (HTMLExportTextStyles.cpp)
    // The class of the page's paragraph style that matches (found or
    // added). The kind is HTMLExportParaStyle::ListKind; the scale is that
    // of the object the text belongs to; the first glyph's attributes give
    // a list's marker its font.
    CString GetParaClassName(const Story::CParaAtts& paraAtts, int listKind, const V2DLtScale& scale,
                             const Story::CGlyphAtts& firstGlyphAtts);
    CString GetCharClassName(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                             const V2DLtScale& scale);
    HTMLExportParaStyle& GetParaStyle(const Story::CParaAtts& paraAtts, int listKind, const V2DLtScale& scale,
                                      const Story::CGlyphAtts& firstGlyphAtts);
    HTMLExportCharStyle& GetCharStyle(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                      const V2DLtScale& scale);
    // Null when the page has no such style yet.
    HTMLExportParaStyle* FindParaStyle(const Story::CParaAtts& paraAtts, int listKind, const V2DLtScale& scale) const;
    HTMLExportCharStyle* FindCharStyle(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                       const V2DLtScale& scale) const;
    HTMLExportParaStyle& AddParaStyle(const Story::CParaAtts& paraAtts, int listKind, const V2DLtScale& scale,
                                      const Story::CGlyphAtts& firstGlyphAtts);
    HTMLExportCharStyle& AddCharStyle(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                                      const V2DLtScale& scale);
    const std::vector<std::unique_ptr<HTMLExportParaStyle>>& GetParaStyles() const { return m_ParaStyles; }
    const std::vector<std::unique_ptr<HTMLExportCharStyle>>& GetCharStyles() const { return m_CharStyles; }
    void ClearTextStyles();
    // The site's "WebTextAsPix": text lengths in pixels, else in points.
    bool IsWebTextAsPixels() const;

    // --- resource files (HTMLExportResources.cpp)
    // Copies the resource into the folder (a web path; empty for the site
    // root) under the name (empty: its file's title), once an export for
    // the same content. Its relative output path, empty when nothing was
    // written; renamed tells that another name had to be taken.
    CString CopyResourceFile(VorelGDI::DocResource* resource, const CString& folderWebPath, bool mayRename,
                             const CString& fileName, bool& renamed, const WebEditCommand* command);
    // True when the file is already in place and must not be copied.
    bool ChooseOutputName(bool image, std::uint32_t checksum, const CString& folderWebPath, CString& fileName,
                          bool mayRename, bool& renamed);
    // Into the site root under its own title, without renaming or warnings.
    CString CopyLinkedFile(VorelGDI::DocResource* resource);
    // CopyLinkedFile, and the script element the first time on the page.
    bool IncludeScriptResource(VorelGDI::DocResource* resource);

    // A refused output name: a kind 4 warning with the page's edit action,
    // naming what is written instead when that is not the default name.
    void WarnRefusedName(const CString& name, const CString& used = CString());
    // A folder name refused: its files go to the site's root folder.
    void WarnRefusedFolder(const CString& folderWebPath);

private:
    void CopyOwnerResources(const HTMLAnnotationListOwner& owner, const WebEditCommand& command);
    // A writer of one page for a site export: it shares the export's
    // settings, keeps its own page state, files and warnings, and never
    // changes the document.
    HTMLExport(const HTMLExport& parent, int pageIndex);
    // Writes the chosen pages, each by its own page writer, then merges
    // them in page order; false after the first page that failed.
    bool ExportChosenPages(HTMLExportVisitor* visitor);
    // Takes over what a page writer recorded.
    void MergePage(HTMLExport& page);
    // Removes what killed writes left under temporary names in the output
    // folder, the pages' folders and the pictures' folder.
    void RemoveLeftoverFiles(const std::vector<CString>& pageFolders) const;

    // Steps shared by the single-object exports: mode 4, the caller's
    // targets, the object's page (0 on a master or the pasteboard), its
    // scheme and the local publish folder; and their undoing.
    void BeginSingleObject(DrawObject* object, HTMLExportTarget* head, HTMLExportTarget* body);
    void EndSingleObject();

    void DeletePageTargets();
    bool WritePlaceholderPages();
    // Site resources, the site icon and the document itself into the
    // output folder.
    void CopySiteResources();
    void CopySiteIcon();
    // Copies a resource pair's file under its output path; a copy under
    // another name adds a kind 2 warning of that string.
    CString CopyResourcePair(const ResourceOutputPair& pair, const WebEditCommand* command, UINT renamedText,
                             const WebEditCommand* warningCommand);
    void CopyIncludedDocument(DornelDoc* document);
    // "background-color:" transparent (always in an object preview) or the
    // scheme colour, into the body stream.
    void WriteBackgroundColour(bool transparent, UINT schemeColour);
    // The mark-of-the-web comment of previews in wizard mode.
    void WriteMarkOfTheWeb();
    // The scheme's background picture as an image file of the site; its
    // site-relative path, empty when there is none or it failed.
    CString ExportPageBackground();
    // "background-image:url(...)" with the picture's repeat, position and
    // attachment, into the body stream.
    void WriteBackgroundPicture();
    // A colour of the current scheme as 0xRRGGBB.
    unsigned GetSchemeRgb(UINT index) const;
    // The page's language list, the master's or the site's.
    CString GetLanguageList() const;

    DornelDoc* m_pDocument;
    int m_nMode = ModeNone;
    DNProgress m_Progress;
    std::vector<int> m_Pages;
    std::vector<WebTreeHtmlPage*> m_Items;
    CString m_strSiteUrl;
    std::unique_ptr<WebExportWarningList> m_pWarnings;
    std::vector<CString> m_PageFiles;
    // The same paths, to look them up: a site has thousands.
    std::set<CString> m_PageFileSet;
    std::vector<CString> m_WrittenFiles;
    std::vector<std::int64_t> m_WrittenFileSizes;
    QSet<QString> m_WrittenFileSet;
    int m_nWrittenFileCount = 0;
    std::int64_t m_nWrittenBytes = 0;
    CString m_strExportTime;
    CString m_strSiteIconPath;
    Spread* m_pCurrentPage = nullptr;
    WebTree* m_pCurrentNode = nullptr;
    int m_nCurrentPageIndex = -1;
    HTMLExportTarget* m_pPageTarget = nullptr;
    HTMLExportTarget* m_pBodyTarget = nullptr;
    bool m_bOwnsTargets = false;
    Kernel::CPtr<ColourScheme> m_pColourScheme;
    Spread* m_pSchemeSpread = nullptr;
    DrawObject* m_pCurrentObject = nullptr;
    CObject* m_pCurrentPlacement = nullptr;
    std::map<CString, std::uint32_t> m_FileChecksums;
    std::map<CString, std::uint32_t> m_ImageChecksums;
    std::unique_ptr<ActiveIFrameVisitor> m_pIFrames;
    int m_nNavTreeStamp = -1;
    // The custom trees written this export: their web paths and variables.
    std::map<const NavTreeDocAsset*, std::pair<CString, CString>> m_NavTreeFiles;
    std::map<CString, CString> m_WrittenNavTreeTexts;
    // The tree files are the whole export's: pages written apart keep them
    // in the export that started them, under its lock.
    std::mutex m_NavTreeLock;
    HTMLExport& NavTreeOwner();
    // A tree file's script, its addresses resolved from the site's root with
    // no page current: one file serves pages in every folder.
    CString WriteNavTreeFromSiteRoot(const CString& variable, const HyperlinkTree* first);
    CString m_Paths[PathEntryCount];
    // Per-page flags.
    bool m_bErrorSuppressionWritten = false;
    bool m_bPageProtected = false;
    int m_nMapCounter = 0;
    bool m_bInteractive = true;
    bool m_bSkipAllCopyErrors = false;
    bool m_bNotObjectPreview = true;
    bool m_bFlashFileCopied = false;
    bool m_bOutsideLinkWritten = false;
    int m_nSinglePreviewCount = 0;
    int m_nThreadCount = 0;
    // The export a page writer serves; null for the export itself.
    const HTMLExport* m_pParent = nullptr;
    // A page writer's published files, with their kinds, until merged.
    std::vector<std::pair<CString, bool>> m_PublishedFiles;
    // Every page's web path while ExportSite runs, named in one walk: the
    // document's answer for one page walks every page. Page writers read
    // their parent's.
    std::vector<CString> m_PageFileNames;
    HTMLExportPageScripts m_PageScripts;
    // The page's text styles, in the order they were first met.
    std::vector<std::unique_ptr<HTMLExportParaStyle>> m_ParaStyles;
    std::vector<std::unique_ptr<HTMLExportCharStyle>> m_CharStyles;
    // The export's own; page writers use their parent's.
    std::unique_ptr<HTMLExportSharedFiles> m_pSharedFiles = std::make_unique<HTMLExportSharedFiles>();
    HTMLExportSharedFiles& GetSharedFiles() const;
    // CopyResourceFile; without warn no warning is added.
    CString CopyResource(VorelGDI::DocResource* resource, const CString& folderWebPath, bool mayRename, const CString& fileName,
                         bool& renamed, const WebEditCommand* command, bool warn);
    // The library once a page: UseScriptLibrary unless the flag is set.
    void UseScriptLibraryOnce(bool& used, UINT fileNameId);
};

template <typename Taken>
CString HTMLExport::MakeStyleClassName(const CString& styleName, char16_t suffix, Taken taken)
{
    QString base;
    for (const QChar ch : styleName.ToQString())
    {
        const bool plain = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
        base += plain ? ch : (ch == u' ' || ch == u'.' || ch == u'-') ? QChar(u'-') : QChar(u'_');
    }
    if (base.isEmpty() || !((base.front() >= u'a' && base.front() <= u'z') || (base.front() >= u'A' && base.front() <= u'Z')))
        base.prepend(u'S');
    base += u'-';
    base += QChar(suffix);
    CString name(base);
    for (int n = 0; taken(name); ++n)
        name = CString(base + QString::number(n));
    return name;
}

// The web path of a page: its folder's web path and its file name;
// "navbar.html" for an index below 0.
CString MakePageFileName(DornelDoc* document, int pageIndex);
// "index." and the site's page extension; "index.htm" without a document.
CString MakeHomePageFileName(DornelDoc* document);
// The name to copy a file under in the folder: the name itself when it is
// free or holds the same bytes (crc, 0 for none), else "name-n.ext" with
// the first free n.
CString MakeUniqueOutputName(const CString& folder, const CString& fileName, std::uint32_t crc);
// A file or folder name with upper-case letters, while the site warns of
// them: the user is asked whether to make it lower-case (and may stop the
// warnings for the site); asked, when given, tells whether the question
// came. False when the user cancels.
bool ConfirmLowerCaseFileName(DocumentKeyValues& settings, CString& name, bool* asked = nullptr);
// Opens the address (an absolute local path or a URL) in the browser
// program, or in the desktop's browser when none is given; the program gets
// its arguments as a list, "-url" first for a "safari" program. False after
// message 1437 when it could not be started.
bool LaunchBrowser(const CString& url, const CString& browserProgram);
// The arguments LaunchBrowser hands a browser program for the address.
QStringList MakeBrowserArguments(const CString& url, const CString& browserProgram);
