#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/IDornelDoc.h"
#include "document/BackgroundWorkSuspension.h"
#include "document/CFileLock.h"
#include "document/DocumentKeyValues.h"
#include "document/TransactionLock.h"
#include "platform/common/VCAutoSave.h"
#include "platform/common/VCCloakroom.h"
#include "model/links/ILinkDocument.h"
#include "model/text/ITextLoadContext.h"
#include "platform/kernel/IDocument.h"
#include "platform/common/files/VCFFDoc.h"
#include "platform/inet/FTPInfoContainer.h"
#include "platform/mfc/COleDocument.h"
#include "document/LogColourSpace.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class CArchive;
class CException;
class ColourScheme;
class FrameLayout;
class DocModel;
class DocSignature;
class DocSummary;
class IDornelDocListener;
class PageSize;
class ObStyleSheet;
class ResourceManager;
class SpreadArray;
class VCAttributesMgr;
class VCCmdStack;
class HyperlinkTree;
class Tree;
class WebTree;
class WebTreeExternalLink;
class WebTreeHtmlPage;
class CRect;
class DrawObject;
class Page;
class WebPageProperties;
class BookmarkManager;
class WebSiteDocPage;
class IClassProperty;
class VCSideStore;
class ObjectMoveQueue;
class Selection;
class DNObjectFactory;
class StoryRoot;
class DornelBinaryMarshall;
class VCCloakroom;
class VCCompressionArchive;
class VCPropertyForkStore;
class VCFFStorage;
class QTemporaryDir;
class BrevantPrintInfo;
class CBitmapSubsampleThread;
class CExportCache;
class CGalleryManager;
class CRSSFeeds;
class CSnapGrid;
class DNDocPrintInfo;
class DNProgress;
class DocAssetManager;
class DocFillTableSolid;
class ECommConfigInfo;
class GeneratedObjectUpdateMgr;
class HtmlIdAllocator;
class HtmlPreviewManager;
class HtmlTempExportData;
class PDFPageSettings;
class PublishPDFPageSettings;
class LanguageList;
class ResourceOutputPair;
class ResourceOutputPairList;
class SpellChecker;
class TableAutoFormatManager;
class TextEngineNotify;
class TextUiClient;
class ThemeGraphicMgr;
class VCFontMap;
class WebOutputFile;
class WebPictureOptions;
class WebSiteDirectory;
namespace Story {
class CColumn;
class CAtt;
class CIndexAtts;
class CMailMergeProvider;
class CRoot;
class CTocAtts;
class RecommendedTextStyles;
}
namespace Table {
class TableFormats;
}

// The site document: everything a site saves (its page model and spreads,
// stories, resources, site tree, settings, print and publishing settings,
// feeds and output files), its undo stack with the lock that guards a
// recorded edit, its update-hint broadcast and its modified state.
class DornelDoc : public VCFFDoc<COleDocument>,
                  public IDornelDoc,
                  public IDocument,
                  public ITextLoadContext,
                  public ILinkDocument,
                  public FTPInfoContainer
{
    DECLARE_DYNCREATE(DornelDoc)

public:
    // Makes the document's command stack with the given number of undo
    // levels (the owner of the stack's class installs it).
    using CmdStackFactory = std::unique_ptr<VCCmdStack> (*)(unsigned maxSteps);
    static void SetCmdStackFactory(CmdStackFactory factory);
    // How an object gives way to an empty picture frame (the commands'
    // library installs it): one undo step, the frame placed.
    using PictureReplacerFn = DrawObject* (*)(DornelDoc& document, DrawObject* object);
    static void SetPictureReplacer(PictureReplacerFn replacer);
    // The object replaced by an empty picture frame in its place, which is
    // answered (null when no replacer is installed or the object is on no layer).
    DrawObject* ReplaceWithPicture(DrawObject* object);

    // Application settings read at construction ("Undo/Redo Levels",
    // "Snapping Distance", "Nudge Distance", "AutoSpell Enabled") come from
    // the given manager, else from the application's; the fallbacks hold
    // where neither has them. The mode is the document mode (0 a site).
    explicit DornelDoc(const VCAttributesMgr* settings = nullptr, int mode = 0);
    ~DornelDoc() override;
    DornelDoc(const DornelDoc&) = delete;
    DornelDoc& operator=(const DornelDoc&) = delete;

    // Hint 17 stays here (text wrap of the selection's objects, or of every
    // spread without one); every other hint goes to the listeners in the
    // order they were added.
    void UpdateAllViews(CView* sender, LONG hint, CObject* hintObject) override;
    // The text wrap around the selection's objects, or with none, of every
    // page spread.
    void UpdateTextWrap(Selection* selection);
    // While one is held, the wrap updates asked of the document wait and
    // the last to end makes one for each spread they named: a step that
    // changes a thousand objects one command at a time (and its undo)
    // works each spread's wrap out once instead of at every command.
    class TextWrapDeferral
    {
    public:
        explicit TextWrapDeferral(DornelDoc& document);
        ~TextWrapDeferral();
        TextWrapDeferral(const TextWrapDeferral&) = delete;
        TextWrapDeferral& operator=(const TextWrapDeferral&) = delete;

    private:
        DornelDoc& m_document;
    };
    // The document keeps no site folders yet, so there is nothing to repair.
    void RepairWebDirectories(DrawObject* object) override;

    int GetSpreadCount() override;
    Spread* GetSpread(int index) override;
    int GetMasterSpreadCount() override;
    Spread* GetMasterSpread(int index) override;
    Spread* GetSpecialSpread(int kind) override;
    bool InsertSpread(Spread* spread, int index) override;
    bool InsertMasterSpread(Spread* spread, int index) override;
    // Hint 64 goes out for each page spread before it leaves.
    void DeleteSpreads(int first, int count) override;
    void DeleteMasterSpreads(int first, int count) override;
    int GetColourSchemeState() override { return m_nColourSchemeState; }
    ColourScheme* GetColourScheme() override;
    // The document shares the scheme.
    void SetColourScheme(ColourScheme* scheme, int state);
    // Copies the parts of the scheme (ColourScheme::CopyParts) into the
    // current one; a document without one gets a new one first.
    void ApplyColourScheme(const ColourScheme& scheme, UINT parts);
    // The document setting "WebSiteCentre" (true when unset).
    bool IsSiteCentred() override;
    // Clears the pending flag and makes the refresh due at that tick.
    void SchedulePreviewRefresh(std::uint64_t due) override;
    bool IsPreviewRefreshPending() const { return m_bPreviewRefreshPending; }
    std::uint64_t GetPreviewRefreshDue() const { return m_nPreviewRefreshDue; }
    // 0 for a site; other modes (such as theme-graphic editing) are set by
    // whoever opens the document in them.
    int GetDocumentMode() override { return m_nDocumentMode; }
    void SetDocumentMode(int mode) { m_nDocumentMode = mode; }

    SpreadArray& GetSpreads() { return *m_pSpreads; }
    SpreadArray& GetMasterSpreads() { return *m_pMasterSpreads; }
    // The index among the page (or master) spreads, or -1.
    int GetSpreadIndex(const Spread* spread, bool master) const;
    // A key naming the spread in this document: its path, its number among
    // the pages or the masters, and 'm' or 's'; empty for a spread outside
    // both.
    CString GetSpreadId(const Spread* spread);
    // The document's path becomes the first of the recent files.
    void AddToRecentFiles();
    int GetMasterIndex(const Spread* spread) const { return GetSpreadIndex(spread, true); }

    // Listeners are not owned; one added twice is told once.
    void AddListener(IDornelDocListener* listener);
    void RemoveListener(IDornelDocListener* listener);
    // False while a view holds the mouse over an object inline in text.
    bool AreViewsIdle() const;

    // The undo-block names the commands use: BeginTransaction,
    // EndTransaction and AbandonTransaction.
    void OpenUndoBlock(const CString& description) { BeginTransaction(description); }
    void CloseUndoBlock() { EndTransaction(); }
    void AbandonUndoBlock() { AbandonTransaction(); }
    VCCmdStack* GetCmdStack() const { return m_pCmdStack.get(); }
    // Background work takes the same lock to stay away from an open edit.
    TransactionLock& GetLock() { return m_lock; }

    // "Undo/Redo Levels" of the document's settings, applied to the stack
    // at once; a negative count keeps no history.
    void SetUndoLevels(int levels);
    int GetUndoLevels() const;
    VCAttributesMgr& GetAttributes() { return *m_pAttributes; }

    // The document's own object styles and categories.
    ObStyleSheet& GetObjectStyleSheet();
    ResourceManager* GetResourceManager() override { return m_pResources.get(); }
    // Property passes over the document share its resources through its
    // resource store (ResourceRegistry); it offers no other service yet.
    void* QueryService(int number) override;

    // The site tree, kept for the document's lifetime; a portfolio (mode
    // 2) has none.
    WebSiteProperties* GetWebSiteProperties() override
    {
        return m_nDocumentMode == 2 ? nullptr : m_pWebSiteProperties.get();
    }
    void GetPageFileExtension(CString& extension) override { extension = m_strPageFileExtension; }
    void SetPageFileExtension(const CString& extension) { m_strPageFileExtension = extension; }
    // The home page; null in document mode 2, which has no site.
    WebTree* GetFirstSiteNode();
    void GetHtmlPageNodes(std::vector<WebTreeHtmlPage*>& nodes);
    void GetExternalLinkNodes(std::vector<WebTreeExternalLink*>& nodes);
    // The navigation link tree of the whole site; null in document mode 2.
    HyperlinkTree* BuildSiteHyperlinkTree(bool respectNavigation, const WebTree* focusNode,
                                          HyperlinkTree*& firstItem, HyperlinkTree*& focusItem, bool withChildren,
                                          bool withAnchors);
    // The title of the site's HTML page of that number, as links describe
    // it; false when the site has none.
    bool FindHtmlPageItem(int number, CString& name) const override;
    // The assets that keep navigation trees, in the asset list's order.
    std::vector<SharedLinkTree> GetSharedLinkTrees() override;
    HyperlinkTree* ExchangeSharedLinkTree(Kernel::CRefCount* keeper, HyperlinkTree* root) override;

    // The page-arrangement model; the document owns it.
    DocModel* GetDocModel() override { return m_pDocModel.get(); }
    // Takes the model and gives it this document.
    void SetDocModel(std::unique_ptr<DocModel> model);
    // Kind 1 single pages, 2 multi-page, 3 folded once (with the fold type,
    // double sided), 4 folded in thirds or quarters. When kind or fold type
    // differ, or when forced, the content of every page and master page is
    // carried over onto the new model's pages. A page size with a width and
    // a height replaces the defaults. False for an unknown kind.
    bool ChangeDocModel(int kind, int foldType, const PageSize* pageSize, bool portrait, bool force);
    int GetPageNumberStart() override { return m_nPageNumberStart; }
    PageNumberSettings GetPageNumberSettings() override;
    void SetPageNumberStart(int start) { m_nPageNumberStart = start; }
    VCAttributesMgr* GetAttributesMgr() override { return m_pAttributes.get(); }
    void ClearUndoHistory() override;
    void DeleteAllSpreads() override;
    void DeleteAllMasterSpreads() override;

    // Modified when the FTP account changed, while a send-mail command
    // runs, when marked so, or when the stack's edit version is not the one
    // saved.
    bool IsModified() const override;
    // Marks or clears the flag (ignored while changes are suppressed); a
    // stack that moved since the save still leaves the document modified.
    void SetModifiedFlag(bool modified = true) override;

    // The site node of a page spread, or null (also for other spreads).
    WebSiteDocPage* FindSitePage(const Spread* spread);
    Spread* FindSpreadForSitePage(const WebSiteDocPage* node) override;
    // "Home" for the first page, else "Page n" counted from 1.
    static CString GetDefaultPageName(int pageIndex);
    // The stored name of the page's spread, or its default name; empty
    // past the pages.
    CString GetPageName(int pageIndex) override;
    CString GetPageName(int pageIndex) const override;
    int GetPageCount() const override;
    // Gives every page without a name its default name.
    void EnsurePageNames(bool makeSite) override;
    // The document's feed of that hash, or null.
    const RSSFeed* FindRSSFeed(const CString& hash) const override;
    // The document's bookmarks, kept for its lifetime.
    BookmarkManager& GetBookmarkManager() { return *m_pBookmarks; }
    BookmarkManager* GetBookmarkRoot() override { return m_pBookmarks.get(); }

private:
    // Commands 256, 257 and 31612 beside the framework's Save, Save As and
    // Close.
    void AddDocumentCommands();
    // The deferred wrap updates, for the spreads still in the document.
    void UpdateDeferredTextWrap();
    int m_nTextWrapDeferrals = 0;
    std::vector<Spread*> m_DeferredWrapSpreads;
    // The site node of a page spread taken out of the document, with its
    // place, so that putting the spread back (undo) brings the node back.
    struct ParkedSiteNode
    {
        const Spread* spread = nullptr;
        WebTree* node = nullptr;
        Tree* parent = nullptr;
        Tree* previous = nullptr;
        // The node's pages, lifted into its place; they go back under it.
        std::vector<Tree*> children;
    };
    void ParkSiteNode(Spread* spread);
    void RestoreSiteNode(const Spread* spread);
    // Called as a spread goes: a parked node whose spread is out of the
    // document goes with it.
    void DropParkedSiteNode(const CObject* spread);
    bool IsInSiteTree(const Tree* node) const;
    std::vector<ParkedSiteNode> m_ParkedSiteNodes;
    std::unique_ptr<BookmarkManager> m_pBookmarks;

    int m_nDocumentMode = 0;
    int m_nPageNumberStart = 1;
    std::unique_ptr<VCAttributesMgr> m_pAttributes;
    std::unique_ptr<VCCmdStack> m_pCmdStack;
    std::unique_ptr<SpreadArray> m_pSpreads;
    std::unique_ptr<SpreadArray> m_pMasterSpreads;
    std::unique_ptr<SpreadArray> m_pSpecialSpreads;
    std::unique_ptr<ObStyleSheet> m_pObjectStyleSheet;
    std::unique_ptr<ResourceManager> m_pResources;
    std::unique_ptr<WebSiteProperties> m_pWebSiteProperties;
    CString m_strPageFileExtension = u"html";
    std::unique_ptr<DocModel> m_pDocModel;
    std::vector<IDornelDocListener*> m_Listeners;
    long m_lSavedVersion = 0;
    int m_nColourSchemeState = 0;
    Kernel::CPtr<ColourScheme> m_pColourScheme;
    bool m_bPreviewRefreshPending = false;
    std::uint64_t m_nPreviewRefreshDue = 0;
    bool m_bMarkedModified = false;

public:
    // The page spread holding the document-wide page index (a facing
    // spread holds two pages); null without a page model.
    Spread* GetSpreadOfPage(int pageIndex);
    int GetMasterSpreadIndex(const Spread* spread) const { return GetSpreadIndex(spread, true); }
    // -1 appends.
    bool InsertPageSpread(Spread* spread, int index) { return InsertSpread(spread, index); }
    // Takes the masters out without deleting them, only when all are there.
    void RemoveMasterSpreads(int first, int count);
    // The document-wide index of the page under the rectangle: -1 on a
    // special spread or off the pages; on a master spread the master's
    // index, told through masterFlag, and -1 without one.
    int GetPageIndexAt(Spread* spread, const CRect& rect, bool* masterFlag);
    int GetPageIndexOfObject(DrawObject* object, bool* masterFlag);
    Page* GetPageOfObject(DrawObject* object);
    int GetNumPages() override;
    // No object anywhere and no change since the last save.
    bool IsEmptyAndUnmodified();

    // The site tree; null in document mode 2.
    WebTree* GetSiteRoot();
    WebSiteDocPage* GetSitePageOfPage(int pageIndex);
    // Depth first from the node: the node, its children, its next siblings.
    static WebSiteDocPage* FindSitePageNode(Tree* node, const WebPageProperties* properties);
    // The page index of the first page found from the node on; -1 for none.
    int GetFirstSitePageIndex(Tree* node);
    // 0 without a page in the site tree.
    int GetHomePageIndex();

    void GetPageNames(std::vector<CString>& names, bool masters);
    // The page names in site-tree order with their depths (0 under the
    // root; by output file title under "Web UI Show Pages As Filenames"),
    // or, not from the tree, in page order at depth 0.
    void GetPageNameList(std::vector<CString>& names, std::vector<int>& depths, bool fromSiteTree);
    // Appends the text of every lasting story of the story root (not the
    // temporary ones of open editors), in the root's order, with a form
    // feed between two stories. True.
    bool GetAllStoryText(CString& text) const;
    // Per page spread, in order (pages left out of the site search would be
    // skipped unless includeAll; no page is left out yet): a space, then each
    // distinct word of more than three characters of the page's stories
    // followed by a space, in lower case.
    std::vector<CString> GetPageKeywords(bool includeAll);
    // Per page spread: the first 200 characters of its stories' text, with
    // no CR, LF as a space, and no apostrophes, double quotes or backslashes.
    std::vector<CString> GetPageSummaries(bool includeAll);
    // Reads the "contents" archive of a compound file only as far as its
    // stories, for a document made to give its text (GetAllStoryText); the
    // rest of the stream is not read. Throws what the full read throws for
    // those fields (a missing page model: badClass). The compound form
    // keeps no text yet, so such a document's text is empty.
    void LoadTextOnly(CArchive& ar);
    // index.<ext>, else page<n>.<ext>, the first such name no page of the
    // site root stores.
    CString GetDefaultPageFileName(int number);
    // The home page index.<ext> (a known ext it stores with "index"); else the stored
    // name, or a default one clear of the stored names, with a known page extension;
    // where pages of one folder would make the same file (ignoring case), the later
    // page's name gets "a" until it is its own. A stored name the name rule refuses
    // (IsWebNameComponent) counts as not set (it is kept as stored).
    CString GetPageFileName(int index);
    // GetPageFileName of every page in page order, worked out once and kept for all
    // (see KeptPageFileNames); with folders, GetPageFolderPath of each page beside it.
    void GetPageFileNames(std::vector<CString>& names, std::vector<CString>* folders = nullptr);
    // The web path of the page's folder, ending in '/'; empty for a page in the site
    // root and for one whose folder no longer resolves or holds a refused name.
    CString GetPageFolderPath(int index);
    // When the local publish folder was written at another change count,
    // its record is reset.
    void ResetStaleLocalExport();
    // Moves on with every edit and back with its undo.
    long GetSiteChangeCount() const;
    // The stored file name without its extension.
    CString GetPageFileTitle(int index);

    // Transactions. The lock waits without a time-out and is re-entrant;
    // the background workers take it too.
    void LockForTransaction();
    void UnlockAfterTransaction();
    // True exactly while some thread holds the lock.
    bool IsTransactionLocked() const { return m_lock.IsLocked(); }
    // Takes the lock and opens an undo block.
    void BeginTransaction(const CString& description);
    // Closes the block, releases the lock and tells auto-save whether the
    // document is modified.
    void EndTransaction();
    // Undoes and drops the block's commands and releases the lock.
    void AbandonTransaction();

    // Background work held back during long operations; suspensions nest.
    void SuspendBackgroundWork(bool autoSave, bool exportCache, bool stopCache) override;
    void ResumeBackgroundWork() override;
    // Loads that level of the resource in the background; autosave and the
    // export cache are held until it is taken, on the UI thread, where the
    // object's views are told (hint 8).
    void QueueBitmapSubsample(CObject* object, VorelGDI::BitmapResource* resource, int level) override;
    // Drops the queued levels (before their objects are deleted).
    void StopBitmapSubsampling();
    // Ends the thread and the holds of the levels it still owed.
    void DropBitmapSubsampler();
    CBitmapSubsampleThread* GetBitmapSubsampler() const { return m_pBitmapSubsampler.get(); }
    // The export cache's folder (the cache is made when there is none).
    CString GetExportCacheFolder() override;
    // The object's export copy must be made again.
    void UpdateExportCache(CObject* object, Spread* spread) override;
    // The object's exported image (re)made by the export cache, for the
    // page given (null for none); each selected object's the same.
    void CacheExportImage(CObject* object, Spread* page, bool flag);
    void CacheExportImages(const Selection& selection);
    // Linked files changed on disk are read again and, when any was, the
    // local publish data starts anew; true when any was.
    bool ResetTempExport();
    // Objects written to the archive refer to the current colour scheme
    // instead of storing it.
    void MapCurrentSchemeInArchive(CArchive& ar);
    int GetAutoSaveSuspendCount() const { return m_suspension.Get().autoSave; }
    // A tool drags an outline of objects (not the objects themselves).
    void SetOutlineDragging(bool on) { m_bOutlineDragging = on; }
    bool IsOutlineDragging() const { return m_bOutlineDragging; }
    int GetExportCacheSuspendCount() const { return m_suspension.Get().exportCache; }
    VCAutoSave& GetAutoSave() { return m_autoSave; }

    // Saving and loading record the stack's position and clear the flag.
    void RememberSavedCmdPosition();
    // Tells auto-save whether the document is modified.
    void UpdateModifiedFlag();
    // Returns the previous value.
    bool SuppressModifiedChanges(bool suppress);
    void SetSendMailInProgress(bool inProgress) { m_bSendMailInProgress = inProgress; }
    // Sets the title without touching the frames.
    void SetTitleText(const CString& title) { m_strTitle = title; }
    // The title with " *" while modified (never doubled, not for a title
    // shorter than two characters).
    CString GetFrameTitle() const;

    int NextTableNameId() { return ++m_nTableNameId; }

    // A hint for the windows that follow every document, sent without a
    // view: it goes to the main frame's hint manager when there is one.
    void SendHintToListeners(LONG hint, CObject* hintObject);

private:
    TransactionLock m_lock;
    BackgroundWorkSuspension m_suspension;
    VCAutoSave m_autoSave;
    bool m_bSendMailInProgress = false;
    bool m_bOutlineDragging = false;
    bool m_bSuppressModifiedChanges = false;
    int m_nTableNameId = 0;

public:
    // Which program wrote the file and which may read it.
    DocSignature& GetSignature() { return *m_pSignature; }
    // The summary values, preview and page-number format.
    DocSummary& GetSummary() { return *m_pSummary; }
    // The head of the compound file's "contents" stream, which carries the
    // document's metadata, without the pages after it.
    void ReadMetadataPart(CArchive& ar);
    // The summary values and the document's model, a "Name=value" line each.
    CString GetMetadataText();
    // The signature through the compound file's "Signature" stream (opened
    // by the caller on the archive). A record that does not read whole, is
    // not valid or may not be opened throws CArchiveException::badSchema.
    void SerializeSignature(CArchive& ar);
    // Archive failures of a load are explained by the signature; anything
    // else shows the default message.
    // The message tells what was wrong: the exception's reason, else the
    // reason given (a reader's failure that threw nothing).
    void ReportSaveLoadException(const CString& path, const CException* exception, bool saving,
                                 UINT defaultMessage, const CString& reason = CString());

private:
    std::unique_ptr<DocSignature> m_pSignature;
    std::unique_ptr<DocSummary> m_pSummary;

public:
    // The owner of the document's stories and of their font map.
    Story::CRoot* GetStoryRoot() const override { return m_pStoryRoot.get(); }
    // The object that shows a text column: the frame, artistic or path
    // text of the column's outermost layout; for any other layout the
    // object of the first column of the story's first layout; null when
    // that is the same layout or there is none.
    DrawObject* GetFrameOfColumn(Story::CColumn* column) const;
    // Every story's composition is dropped (laid out again when next asked)
    // and the merge source read again.
    void InvalidateStoryLayout();
    // Lays out again the stories shown on the pages from the given index on;
    // every story with -1.
    void RelayoutText(int fromPage);
    // Every story laid out anew (after the system's settings changed).
    void RelayoutAllStories();

    // The data merge. The source is the document's (null for none).
    Story::CMailMergeProvider* GetMergeSource() override { return m_pMergeProvider.get(); }
    void SetMergeSource(std::unique_ptr<Story::CMailMergeProvider> source);
    // Makes the record current (or, with -1, reads the current one again),
    // lays the text out with its values and refreshes the merge fields.
    void SelectMergeRecord(int index, bool refresh);
    // How the table of contents and the index are set, made on first use
    // and saved with the document; a set record replaces the former one
    // (null clears it).
    Story::CTocAtts* GetTocAtts();
    Story::CIndexAtts* GetIndexAtts();
    void SetTocAtts(Story::CTocAtts* atts);
    void SetIndexAtts(Story::CIndexAtts* atts);
    // A record the page set-up and the import hand over; not saved.
    void SetExtraAtts(Story::CAtt* atts);
    Story::CAtt* GetExtraAtts() const;
    // Moves the current record on by the step; false when it did not move.
    bool StepMergeRecord(int step, bool refresh);
    // Every page, master and the pasteboard take the current record.
    void RefreshMergeFields(bool refresh);
    // Bit 0 "Linked Resources", bit 1 "Fonts" of a package save.
    int GetSaveMode() const { return m_nSaveMode; }
    void SetSaveMode(int mode) { m_nSaveMode = mode; }
    // The side store of the package being written or read (not owned; null
    // outside a package pass), answered as the SideStore service.
    void SetSideStore(VCSideStore* store) { m_pSideStore = store; }

    // The package fork "fonts": the fonts the text uses, carried when the
    // save mode asks for them.
    void WriteEmbeddedFonts(IClassProperty* fontsFork);
    // Installs the carried fonts this machine lacks; with an extraction
    // folder also writes out those that permit it.
    void ReadEmbeddedFonts(IClassProperty* fontsFork, const CString& extractionFolder = CString());
    // Lets the font map keep only the embedded fonts the text uses.
    void MarkEmbeddedFontsUsed();

private:
    std::unique_ptr<Story::CRoot> m_pStoryRoot;
    int m_nSaveMode = 0;
    VCSideStore* m_pSideStore = nullptr;

public:
    // Objects in text move after layout, never during it.
    ObjectMoveQueue& GetObjectMoveQueue() { return *m_pObjectMoveQueue; }
    IObjectMoveQueue* GetMoveQueue() override;
    DNObjectFactory& GetObjectFactory() { return *m_pObjectFactory; }
    StoryRoot& GetTextRoot();
    // While set, the idle step leaves text alone; clearing it applies the
    // queued moves.
    void SetTextLayoutLocked(bool locked);
    bool IsTextLayoutLocked() const { return m_bTextLayoutLocked; }
    // The text part of an idle pass; true when text work remains.
    bool TextIdleStep();

private:
    std::unique_ptr<ObjectMoveQueue> m_pObjectMoveQueue;
    std::unique_ptr<DNObjectFactory> m_pObjectFactory;
    bool m_bTextLayoutLocked = false;

public:
    // Opening and closing. The template calls these; a failed open leaves
    // the document as it was.
    bool OnNewDocument() override;
    bool OnOpenDocument(const CString& path) override;
    void OnCloseDocument() override;
    // 1 a compound file with a valid signature, 2 an old document of the
    // sibling program, 4 anything else.
    static int GetDocumentFileKind(const CString& path);
    // Whether the file's summary names this product (a package's
    // "summary.xml", else a compound file's summary information); also
    // whether its extension is the document extension.
    static bool IsOwnDocumentFile(const CString& path, bool& extensionMatches);
    bool ImportOldDocument(const CString& path, int kind);
    void OnDocumentOpened(const CString& path);
    void PostLoadSetup(bool opened);
    // The set-up of a document that is new, or opened from a template or a
    // site the wizard made and has not saved since: the user's default text
    // styles, units and language, a fresh summary and dot grid.
    void InitDocumentSettings(bool opened);
    // The default units with the two point flags; hint 20 unless nothing
    // changed. A web document keeps its units and stores only the flags.
    void SetUnits(int units, bool textInPoints, bool lineInPoints);
    // The language the application's "DefaultLanguage" names in the
    // proofing list (1024 when the list lacks it).
    int GetDefaultLanguageId() const;
    // Writes the language's name ("Unknown" for an id the list lacks) as
    // the document's "DefaultLanguage".
    void SetDefaultLanguage(int language);
    // Missing typefaces and characters their font lacks.
    void CheckFonts();
    // One portion of idle work; true when some was done.
    bool IdleStep();

    // Saving. Every ordinary save ends in OnSaveDocument.
    bool DoSave(const CString* path, bool replace = true) override;
    bool DoFileSave() override;
    bool OnSaveDocument(const CString& path) override;
    void EnsureDocumentExtension();
    // Command 256 of the auto-save service.
    void OnAutoSaveBackup();
    // A save that leaves the document's path, modified state and revision
    // as they were; exceptions are swallowed.
    bool SaveCopyAs(const CString& path);
    // Command 257 calls it with true.
    void DetachFromFile(bool addToRecent);
    bool ReloadFromFile();
    // Command 31612: the older compound form, asked for by name.
    void SaveLegacyDocument();
    bool SaveCompoundFile(const CString& path);
    // Closing a page window first closes the story editors of the
    // document when no other page window is left, then asks to save.
    bool CanCloseFrame(CFrameWnd* frame) override;
    // Asks whether to save the changes: Yes saves, No lets them go, Cancel
    // keeps the document open.
    bool SaveModified() override;

    // The file forms. Each reads or writes the whole file; a failed load
    // leaves this document untouched (it reads into a fresh document and
    // moves the contents over only on success).
    virtual bool LoadDocumentFile(const CString& path);
    virtual bool SaveDocumentFile(const CString& path, int saveMode);
    virtual bool WriteCompoundFile(const CString& path);

    CFileLock& GetFileLock() { return m_fileLock; }
    int GetFileKind() const { return m_nFileKind; }
    void SetFileKind(int kind) { m_nFileKind = kind; }
    qint64 GetFileTime() const { return m_fileTime; }
    // The modification time of the file at the path, zero without one.
    void RefreshFileTime();
    bool IsPackage() const { return m_KeyValues.m_bPackage; }
    void SetPackage(bool package) { m_KeyValues.m_bPackage = package; }
    // A site just made from a design template, and whether the program has
    // finished it (the user details and calendars filled in or asked for).
    bool IsMadeFromTemplate() const { return m_bMadeFromTemplate; }
    void SetMadeFromTemplate(bool made) { m_bMadeFromTemplate = made; }
    bool IsTemplateFinished() const { return m_bTemplateFinished; }
    void SetTemplateFinished(bool finished) { m_bTemplateFinished = finished; }
    // The design template pages were last inserted from: its category, "%",
    // then its path.
    const CString& GetTemplateName() const { return m_strTemplateName; }
    void SetTemplateName(const CString& name) { m_strTemplateName = name; }
    bool IsOpening() const { return m_bOpening; }
    bool IsContentReady() const { return m_bContentReady; }
    void SetSkipOpenChecks(bool skip) { m_bSkipOpenChecks = skip; }
    void SetCloseBlocked(bool blocked) { m_bCloseBlocked = blocked; }
    void SetDeferObjectMoves(bool defer) { m_bDeferObjectMoves = defer; }
    bool AreAllPreviewsMade() const { return m_bAllPreviewsMade; }
    void SetAllPreviewsMade(bool made)
    {
        m_bAllPreviewsMade = made;
        m_nPreviewScanFrom = 0;
    }
    // In a design-template sub-document (mode 4), the document that owns it.
    DornelDoc* GetWizardOwner() const { return m_pWizardOwner; }

private:
    bool RefuseSaveTarget(const CString& target);
    bool PromptForSaveName(CString& name, UINT titleId);

    CFileLock m_fileLock;
    qint64 m_fileTime = 0;
    int m_nFileKind = 4;
    bool m_bMadeFromTemplate = false;
    bool m_bTemplateFinished = false;
    CString m_strTemplateName;
    bool m_bFirstSave = false;
    bool m_bOpening = false;
    bool m_bInTempStorage = false;
    bool m_bCloseBlocked = false;
    bool m_bDeferObjectMoves = false;
    bool m_bAllPreviewsMade = false;
    // Where the idle step's search for a stale page spread goes on: those
    // before it were up to date when it passed them.
    int m_nPreviewScanFrom = 0;
    DornelDoc* m_pWizardOwner = nullptr;

public:
    // The package form (DornelDocPackage.cpp). Saves write a complete new
    // file beside the target and rename it over the target; loads read into
    // a fresh document whose contents move here only once the whole file
    // has been read.
    // Reports 2394 on failure; on success (and when the path is remembered)
    // takes the path and clears the modified flag.
    bool SavePackageFile(const CString& path);
    // The package written whole and replaced atomically; the status of the
    // archive (negative on failure, the target then unchanged).
    int SavePackageToFile(const CString& path, DornelBinaryMarshall* marshall, bool verify);
    // Every fork into an open archive; answers the archive's status.
    int SavePackage(VCCompressionArchive& archive, DornelBinaryMarshall* marshall, bool ownsMarshall);
    // The "document" fork of the store in use.
    void WriteDocumentProperties(IClassProperty* fork, int objectCount);
    void ReadDocumentProperties(IClassProperty* fork, int expectedCount);
    // Opens the package into this document; on failure reports it and
    // leaves the document as it was.
    bool OpenPackage(const CString& path);
    // Reads every fork of the open archive into this (fresh) document;
    // throws CArchiveException for a file that cannot be a document.
    bool LoadPackage(VCCompressionArchive& archive, bool silent);
    // This document becomes a copy of the source through a package in memory.
    void CopyFromDocument(DornelDoc& source);

    // The plain values of the "document" fork.
    DocumentKeyValues& GetKeyValues() { return m_KeyValues; }
    // The store of embedded files shared with the resources, made on first
    // use; null while the document does not use one.
    VCCloakroom* GetCloakroom();
    // The design-template sub-document saved under "wizard/" (mode 4).
    DornelDoc* GetWizardDocument() const { return m_pWizardDocument.get(); }
    void SetWizardDocument(std::unique_ptr<DornelDoc> document);
    // A new, empty sub-document in mode 4 in place of any earlier one (whose
    // windows come back here first), linked both ways, sharing this
    // document's template without being listed by it, titled with
    // " (Wizard)" after this document's title. Not yet initialised.
    DornelDoc* CreateWizardDocument();
    // The windows of this document show its sub-document or owner, and
    // theirs show this one; nothing without either.
    void SwapViewsWithWizard();
    // True while the auto-save writes its backup: the file forms leave the
    // revision and the preview alone then.
    bool IsAutoSaving() const override { return m_bAutoSaving; }
    void SetAutoSaving(bool autoSaving) { m_bAutoSaving = autoSaving; }
    bool IsLoading() const { return m_bLoading; }
    // The text read with the objects of a package joins this document's
    // story root, and the frames of one chain meet in one layout; outside a
    // load there is no root to join, but for copies read for this document.
    Story::CRoot* GetLoadingStoryRoot() override;
    // While copies made for this document are read, their text joins its
    // story root as a load's does, so that its layouts are composed with
    // the document's own.
    void SetReadingCopies(bool reading) { m_nCopyReads += reading ? 1 : -1; }
    void AddLoadWarning(const CString& text) override;
    std::map<CString, Kernel::CPtr<FrameLayout>>* GetLoadingFrameLayouts() override;
    // No progress and no questions (copies, tests, the auto-save service).
    void SetQuiet(bool quiet) { m_bQuiet = quiet; }
    // Save Copy keeps the document's own path (MFC's remember flag).
    void SetRememberSavedPath(bool remember) { m_bRememberSavedPath = remember; }
    // Reopens each written file before it replaces the old one (default on).
    void SetVerifySaves(bool verify) { m_bVerifySaves = verify; }
    bool GetSaveOriginalOnSave() const { return m_bSaveOriginalOnSave; }
    const CString& GetLastSavedPath() const { return m_strLastSavedPath; }
    // The export cache folder as read from a package: accepted only inside
    // the program's cache root, otherwise empty (a fresh cache is made).
    static CString CheckExportCachePath(const CString& stored);
    // The folder under which export caches live.
    static CString GetExportCacheRoot();
    // Nodes plus values a load may build (the session's cap; fuzzing lowers it).
    static void SetMaxLoadItems(qint64 items);

private:
    struct PackageKey;
    static const std::vector<PackageKey>& PackageKeys();
    // Moves what a fresh document read into this one.
    void TakeLoadedContents(DornelDoc& loaded);
    // After a read or a write: the merged copies go, the uses are counted
    // again and, with nothing to undo or redo, what nothing uses goes too.
    void RefreshThemeGraphicStore();
    void ReadSpreadFork(IClassProperty* fork, SpreadArray& spreads);

    DocumentKeyValues m_KeyValues;
    Kernel::CPtr<VCCloakroom> m_pCloakroom;
    std::unique_ptr<DornelDoc> m_pWizardDocument;
    VCPropertyForkStore* m_pForkStore = nullptr;
    CString m_strPendingBackupPath;
    bool m_bAutoSaving = false;
    bool m_bLoading = false;
    int m_nCopyReads = 0;
    // While a package loads: the stories its story fork gave the root, and
    // the frame layouts read so far by their keys.
    int m_nStoriesFromFork = 0;
    std::unique_ptr<std::map<CString, Kernel::CPtr<FrameLayout>>> m_pLoadingFrameLayouts;
    bool m_bQuiet = false;
    bool m_bRememberSavedPath = true;
    bool m_bVerifySaves = true;
    bool m_bSaveOriginalOnSave = false;
    bool m_bSkipOpenChecks = false;
    bool m_bContentReady = false;
    CString m_strLastSavedPath;

public:
    // The compound-file form: the document archive of the "contents"
    // stream, and the streams around it.
    static constexpr int kCompoundSchema = 53;
    void Serialize(CArchive& ar) override;
    // Mode 3 reads, 2 writes.
    void SerializeStorage(VCFFStorage& storage, int mode);
    void SerializeContents(VCFFStorage& storage, int mode);
    void SerializeResources(VCFFStorage& storage, int mode);
    void SerializeDornelSummary(VCFFStorage& storage, int mode);
    // Writes the document as a compound file by atomic replace of the
    // path; false (the file untouched) on any failure. With the remember
    // flag the new file becomes the root storage. The schema is for tests
    // that need files of older versions.
    bool SaveToNewCompoundFile(const CString& path, int schema = kCompoundSchema);
    // A new document read from the compound file, or null after telling
    // the user why it could not be read.
    static std::unique_ptr<DornelDoc> LoadCompoundFile(const CString& path, const VCAttributesMgr* settings = nullptr);
    // The root storage becomes a copy in memory, no longer bound to a file.
    bool MoveStorageToTemporaryFile();
    VCFFStorage* GetRootStorage() override { return m_pRootStorage.get(); }
    CString GetDocumentTitle() override { return GetTitle(); }
    const VCFFSummaryInfo* GetDocumentSummaryInfo() override;
    CString GetDocumentBaseUrl() override { return GetSiteBaseUrl(); }
    bool IsInTempStorage() const { return m_bInTempStorage; }
    // The schema of the archive being read or written.
    int GetArchiveSchema() const { return m_nArchiveSchema; }

    // Send Mail. The mail program is "xdg-email" on the search path; the
    // command is offered only when there is one.
    static CString GetMailProgram();
    // Test seam: the program to run instead; none restores the search.
    static void SetMailProgramForTest(const std::optional<CString>& program);
    static bool IsSendMailAvailable();
    // Writes a fresh compound copy (the document's file and root storage
    // untouched) and hands it to the mail program as an attachment; false,
    // after telling the user, when nothing was sent.
    bool OnFileSendMail();

private:
    void StoreArchive(CArchive& ar);
    void LoadArchive(CArchive& ar);
    void ExchangeCompoundFields(CArchive& ar);
    // The schema, the object count, the model and the records up to the
    // stories; answers the schema.
    int ExchangeCompoundHead(CArchive& ar);
    // Files before schema 20 named new stories "Untitled"; such a name
    // means none.
    void ClearUntitledStoryNames();
    void ExchangeCompoundObjects(CArchive& ar, int schema);
    void ExchangeCompoundWebFields(CArchive& ar, int schema);
    void SerializeSignatureStream(VCFFStorage& storage, int mode);
    bool LoadFromCompoundFile(const CString& path);

    std::unique_ptr<VCFFStorage> m_pRootStorage;
    int m_nWriteSchema = kCompoundSchema;
    int m_nArchiveSchema = 0;
    // The last attachment, kept for the mail client (shared, so this
    // header needs no folder type).
    std::shared_ptr<QTemporaryDir> m_pMailFolder;

public:
    // Back to the state of a new document (the body of DeleteContents);
    // with keepPages the spreads and the page model stay.
    void ResetContents(bool keepPages = false);
    // ResetContents, then hint 72 with the document.
    void DeleteContents();
    // Kind 0 "None", 1 "Single", 2 "Multiple", 3 "Folding", 4
    // "SpecialFolding"; the fold type of the folding kinds (-1 for none).
    int GetModelType() const { return m_KeyValues.m_nModelType; }
    int GetModelSubType() const { return m_KeyValues.m_nModelSubType; }
    // A new model of that kind and fold type, with hints 5 and 35 before
    // and 1 after; nothing at all, no hint either, when kind and fold type
    // are the ones in use and force is not set. False for an unknown kind.
    bool SetDocModel(int type, int subType, const PageSize* pageSize = nullptr, bool pageSizeFlag = false,
                     bool force = false);
    // Every page spread leaves the site tree and the document, hint 64 each.
    void RemoveAllPages();
    // The same for the page spreads of a run inside the page array; nothing
    // for any other run.
    void RemovePages(int first, int count);

    // "Paper" 0 or "Web" 1.
    int GetDocMode() const { return m_KeyValues.m_nDocMode; }
    DWORD GetCodePage() const { return m_KeyValues.m_nCodePage; }
    int GetSnappingDistance() const { return m_nSnappingDistance; }
    int GetNudgeDistance() const { return m_nNudgeDistance; }
    // Each also becomes the application's setting, which new documents start from.
    void SetSnappingDistance(int pixels);
    void SetNudgeDistance(int units);
    bool TextSizesInPoints() const;
    bool LineWidthsInPoints() const;
    // The resolutions effects are drawn at on screen and in print.
    int GetEffectScreenDpi() const;
    int GetEffectPrintDpi() const;
    // The three folders of the published site: the root and, inside it, the
    // generated pictures and the scripts.
    WebSiteDirectory* GetWebRootDir() const override { return m_pWebRootDir.get(); }
    WebSiteDirectory* GetWebGeneratedDir() const { return m_pWebGeneratedDir.get(); }
    WebSiteDirectory* GetWebScriptsDir() const { return m_pWebScriptsDir.get(); }
    // Makes a folder of the tree the one that receives the generated
    // pictures (the scripts) and answers the former one. Both stay where
    // they are in the tree, which owns the former one from then on; the
    // caller keeps the two folders from holding one another.
    WebSiteDirectory* ExchangeWebGeneratedDir(WebSiteDirectory* folder);
    WebSiteDirectory* ExchangeWebScriptsDir(WebSiteDirectory* folder);
    WebOutputFile* GetSitemapOutputFile() const { return m_pSitemapFile.get(); }
    WebOutputFile* GetGlobalNavTreeOutputFile() const { return m_pGlobalNavTreeFile.get(); }
    ResourceOutputPairList* GetSiteResources() const { return m_pSiteResources.get(); }
    ResourceOutputPair* GetFavIcon() const { return m_pFavIcon.get(); }
    Table::TableFormats* GetTableFormats() const { return m_pTableFormats.get(); }
    CRSSFeeds* GetRSSFeeds() const { return m_pRSSFeeds.get(); }
    CSnapGrid* GetSnapGrid() const { return m_pSnapGrid.get(); }
    DNDocPrintInfo* GetPrintInfo() const { return m_pPrintInfo.get(); }
    PDFPageSettings* GetPDFPageSettings() const { return m_pPDFPageSettings.get(); }
    // Brings a slide's page and excluded layers within the document.
    void FitSlideToDocument(PublishPDFPageSettings& slide);
    BrevantPrintInfo* GetPrintServiceInfo() const { return m_pPrintServiceInfo.get(); }
    ThemeGraphicMgr* GetThemeGraphicMgr() override { return m_pThemeGraphics.get(); }
    HtmlIdAllocator* GetHtmlIds() const { return m_pHtmlIds.get(); }
    DocFillTableSolid* GetColourTable() const { return m_pColourTable.get(); }
    // Reads a palette file into the colour table; on success remembers the
    // path, tells the views (hint 49) and answers true. A file that cannot
    // be read leaves the table and the path as they were.
    bool SetPalette(const CString& path);
    // The palette file last read into or saved from the colour table.
    const CString& GetPalette() const { return m_KeyValues.m_strPalette; }
    void SetPaletteName(const CString& path) { m_KeyValues.m_strPalette = path; }
    ECommConfigInfo* GetECommConfig() const override { return m_pECommConfig.get(); }
    WebPictureOptions* GetWebPictureOptions() const override { return m_pWebPictureOptions.get(); }
    // Null until a load names its folder or something is first cached.
    CExportCache* GetExportCache() const { return m_pExportCache.get(); }
    // Made on first use, in a folder of its own in the program's cache.
    CExportCache& UseExportCache();
    // The cache a load found, in the folder it names.
    void SetExportCacheFolder(const CString& folder);
    // Made on first use, its pictures in a folder of its own in the
    // program's cache.
    CGalleryManager& GetGalleryManager();
    // On: a cloakroom is made when there is none; off: it is dropped.
    void SetUseCloakroom(bool use);
    const LogColourSpace& GetRgbSpace() const { return m_rgbSpace; }
    const LogColourSpace& GetCmykSpace() const { return m_cmykSpace; }
    // The progress of the running load or save; not owned.
    DNProgress* GetProgress() const { return m_pProgress; }
    void SetProgress(DNProgress* progress) { m_pProgress = progress; }
    // The font map a load read, handed to the story root by the next reset.
    void SetPendingFontMap(VCFontMap* map);
    // The stored base address; a non-empty one ends in a separator.
    void SetSiteBaseUrl(const CString& url) override;
    CString GetSiteBaseUrl() const override { return m_KeyValues.m_strSiteBaseUrl; }

private:
    // The three site folders, the sitemap and the navigation-tree files and
    // the site's resource list, made anew.
    void MakeOutputFolders();
    void MakeOutputFiles();
    // The export cache and the gallery cache, when the document has them,
    // only where the program made them.
    void DeleteCacheFolders(const CString& exportCacheFolder);
    void SetPublishingDefaults();
    // A new model of the kind in use, on the default page size and without
    // spreads.
    void ResetDocModel();
    // New settings from the application's object defaults, keeping the
    // document's undo levels.
    void ResetAttributes();
    // The dot grid a new document starts with, from the settings.
    static std::unique_ptr<CSnapGrid> NewSnapGrid(const VCAttributesMgr* settings);
    // Removes the language a style holds only as "no language chosen"
    // (1024) from every style but the default paragraph style.
    void CleanTextStyleLanguages();

    bool m_bUseCloakroom = true;
    std::unique_ptr<DNDocPrintInfo> m_pPrintInfo;
    std::unique_ptr<DocFillTableSolid> m_pColourTable;
    std::unique_ptr<Table::TableFormats> m_pTableFormats;
    int m_nSnappingDistance = 5;
    int m_nNudgeDistance = 750;
    Kernel::CPtr<TextUiClient> m_textNotify;
    std::unique_ptr<DocAssetManager> m_pAssetManager;
    Kernel::CPtr<Story::CTocAtts> m_pTocAtts;
    Kernel::CPtr<Story::CIndexAtts> m_pIndexAtts;
    Kernel::CPtr<Story::CAtt> m_pExtraAtts;
    std::unique_ptr<Story::RecommendedTextStyles> m_pRecommendedStyles;
    std::unique_ptr<PDFPageSettings> m_pPDFPageSettings;
    std::unique_ptr<CSnapGrid> m_pSnapGrid;
    std::unique_ptr<Story::CMailMergeProvider> m_pMergeProvider;
    std::unique_ptr<LanguageList> m_pLanguageList;
    Kernel::CPtr<SpellChecker> m_spellChecker;
    DNProgress* m_pProgress = nullptr;
    std::unique_ptr<BrevantPrintInfo> m_pPrintServiceInfo;
    LogColourSpace m_rgbSpace = LogColourSpace::Screen();
    LogColourSpace m_cmykSpace = LogColourSpace::Cmyk();
    std::unique_ptr<ThemeGraphicMgr> m_pThemeGraphics;
    std::unique_ptr<GeneratedObjectUpdateMgr> m_pGeneratedObjects;
    std::unique_ptr<HtmlPreviewManager> m_pHtmlPreview;
    std::unique_ptr<HtmlTempExportData> m_pHtmlTempExport;
    std::unique_ptr<WebPictureOptions> m_pWebPictureOptions;
    std::unique_ptr<WebSiteDirectory> m_pWebRootDir;
    std::unique_ptr<WebSiteDirectory> m_pWebGeneratedDir;
    std::unique_ptr<WebSiteDirectory> m_pWebScriptsDir;
    std::unique_ptr<ResourceOutputPairList> m_pSiteResources;
    std::unique_ptr<WebOutputFile> m_pSitemapFile;
    std::unique_ptr<ResourceOutputPair> m_pFavIcon;
    std::unique_ptr<ECommConfigInfo> m_pECommConfig;
    std::unique_ptr<WebOutputFile> m_pGlobalNavTreeFile;
    std::unique_ptr<CExportCache> m_pExportCache;
    std::unique_ptr<CGalleryManager> m_pGalleryManager;
    std::unique_ptr<CBitmapSubsampleThread> m_pBitmapSubsampler;
    // Background holds taken for levels not yet answered.
    int m_nSubsampleHolds = 0;
    bool m_bExportCacheHeld = false;
    std::unique_ptr<CRSSFeeds> m_pRSSFeeds;
    std::vector<Kernel::CPtr<ColourScheme>> m_schemes;
    std::unique_ptr<HtmlIdAllocator> m_pHtmlIds;
    std::unique_ptr<TableAutoFormatManager> m_pTableAutoFormats;
    Kernel::CPtr<VCFontMap> m_pPendingFontMap;

public:
    // 4 for a special-folding model, 3 for a folding one, 2 for any other
    // multi-page model (single pages too), 0 otherwise.
    static int GetDocModelKind(const DocModel* model);
    // The fold type of a folding or special-folding model, else 0.
    static int GetDocModelFoldType(const DocModel* model);
    // In text, the characters after name="  up to the next quotation mark;
    // empty when either is missing.
    static CString GetQuotedAttribute(const CString& text, const CString& name);

    bool UsesCloakroom() const { return m_bUseCloakroom; }
    HtmlTempExportData& GetHtmlTempExportData();
    // The in-program preview; null once the document has let it go.
    HtmlPreviewManager* GetHtmlPreviewManager() const { return m_pHtmlPreview.get(); }
    TableAutoFormatManager& GetTableAutoFormatManager();
    GeneratedObjectUpdateMgr* GetGeneratedObjectUpdateMgr() const { return m_pGeneratedObjects.get(); }
    // Copies the options in, then tells the export cache (notice 2).
    void SetWebPictureOptions(const WebPictureOptions& options);
    // The story root's font map; setting it also makes it the document's
    // default font map.
    VCFontMap* GetFontMap() const override;
    void SetFontMap(VCFontMap* map);
    // Replaces the collection (may be null) and hands back the previous one.
    std::unique_ptr<CRSSFeeds> SetRSSFeeds(std::unique_ptr<CRSSFeeds> feeds);
    // Takes the other pair's resource and output name.
    void SetFavIcon(const ResourceOutputPair& pair);
    bool HasWizardDocument() const { return m_pWizardDocument != nullptr; }
    CString GetSitemapFileName() const;
    void SetSitemapFileName(const CString& name);
    // The script's path in the site, from its folder and its name (default
    // "global_navtree.js").
    CString GetGlobalNavTreeFileName() const;
    void SetGlobalNavTreeFileName(const CString& name);
    // When the document has an export cache: notices 1 and 2 go on as they
    // are, any other as 0.
    void NotifyExportCache(int notice, CObject* object);
    // One of the two paths the cache keeps (the cache is made when there
    // is none).
    void GetExportCachePath(CString& name, bool second);

public:
    // "Paper" 0 or "Web" 1; unless quiet, hint 22 goes to every open
    // document and hint 20 to this one's views.
    void SetDocMode(int mode);
    // The index among the document's colour schemes of the first of that
    // name, or -1.
    int FindSchemeIndex(const CString& name) const;
    std::vector<Kernel::CPtr<ColourScheme>>& GetSchemes() { return m_schemes; }
    // The dot grid's settings; each also becomes the application's, for new
    // documents, and sends hint 29 when asked to.
    void SetGridDotsVisible(bool visible, bool update);
    void SetGridDotsSpacing(double value, int subdivisions, bool update);
    void SetGridDotsStyle(int style, bool update);
    void SetGridDotsColour(int colour, bool update);
    void SetGridDotsToBack(bool toBack, bool update);
    // Stored and hint 0 only when they differ from the document setting.
    void SetPlayMetafileAs(int mode);
    void SetPlayOleAs(int mode);
    // The document setting "DEFAULTUNITTYPE"; a web document keeps its
    // units. Hint 20 when they change.
    void SetDefaultUnits(int units);
    int GetDefaultUnits() const;
    // The unit text sizes are shown in: points while the setting "Text
    // Sizes In Points" is on, else the default units.
    int GetTextUnits() const;
    // The unit line widths are shown in: points while the setting "Line
    // Widths In Points" is on, else the default units.
    int GetLineUnits() const;
    // Text-engine listeners, listed once.
    void AddTextNotify(TextEngineNotify* listener);
    void RemoveTextNotify(TextEngineNotify* listener);
    // The checker of the document's spelling and the text styles its text
    // uses (null while the document is being torn down).
    SpellChecker* GetSpellChecker() const { return m_spellChecker.get(); }
    // The languages the installation has proofing data for, as the
    // document was made.
    const LanguageList* GetLanguageList() const { return m_pLanguageList.get(); }
    Story::RecommendedTextStyles* GetRecommendedTextStyles() const { return m_pRecommendedStyles.get(); }
    // The first node of the site tree is the home page.
    bool IsHomeNode(const WebTree* node);
    // Depth first from the node (children before the next sibling): a page
    // whose stored file name, an HTML page whose output path, or a link
    // whose address (trailing '/' ignored) equals the path, case ignored;
    // '\\' reads as '/'.
    WebTree* FindSiteNodeByPath(Tree* node, const CString& path);
    WebTree* FindSiteNode(const CString& path);
    // The page-size commands take none from the document.
    void* GetPageSizeData() { return nullptr; }

private:
    // Hint 29 after a dot-grid change, when asked for.
    void GridChanged(bool update);

public:
    // Re-entrant; held while some thread draws text off the UI thread.
    void LockRendering() override { m_renderingLock.Lock(); }
    void UnlockRendering() override { m_renderingLock.Unlock(); }
    bool IsRenderingLocked() const { return m_renderingLock.IsLocked(); }

private:
    TransactionLock m_renderingLock;
};
