#pragma once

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
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class CArchive;
class CException;
class ColourScheme;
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
class DNObjectFactory;
class StoryRoot;
class DornelBinaryMarshall;
class VCCloakroom;
class VCCompressionArchive;
class VCPropertyForkStore;
class DocSiteSettings;
class VCFFStorage;
class QTemporaryDir;
namespace Story {
class CRoot;
}

// The site document: its spreads, its undo stack with the lock that guards
// a recorded edit, its update-hint broadcast and its modified state.
class DornelDoc : public CDocument, public IDornelDoc, public IDocument, public ILinkDocument
{
    DECLARE_DYNCREATE(DornelDoc)

public:
    // Makes the document's command stack with the given number of undo
    // levels (the owner of the stack's class installs it).
    using CmdStackFactory = std::unique_ptr<VCCmdStack> (*)(unsigned maxSteps);
    static void SetCmdStackFactory(CmdStackFactory factory);

    // Takes "Undo/Redo Levels" from the settings when given (else 99).
    explicit DornelDoc(const VCAttributesMgr* settings = nullptr);
    ~DornelDoc() override;
    DornelDoc(const DornelDoc&) = delete;
    DornelDoc& operator=(const DornelDoc&) = delete;

    // Hint 17 stays here (text wrap of the selection's objects, or of every
    // spread without one); every other hint goes to the listeners in the
    // order they were added.
    void UpdateAllViews(CView* sender, LONG hint, CObject* hintObject) override;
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
    int GetMasterIndex(const Spread* spread) const { return GetSpreadIndex(spread, true); }

    // Listeners are not owned; one added twice is told once.
    void AddListener(IDornelDocListener* listener);
    void RemoveListener(IDornelDocListener* listener);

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

    // The site tree, kept for the document's lifetime.
    WebSiteProperties* GetWebSiteProperties() override { return m_pWebSiteProperties.get(); }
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
    void SetPageNumberStart(int start) { m_nPageNumberStart = start; }
    VCAttributesMgr* GetAttributesMgr() override { return m_pAttributes.get(); }
    void ClearUndoHistory() override;
    void DeleteAllSpreads() override;
    void DeleteAllMasterSpreads() override;

    // Modified while a send-mail command runs, when marked so, or when the
    // stack's edit version is not the one saved.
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
    // The document keeps no feeds yet.
    const RSSFeed* FindRSSFeed(const CString& hash) const override;
    // The document's bookmarks, kept for its lifetime.
    BookmarkManager& GetBookmarkManager() { return *m_pBookmarks; }

private:
    // The site node of a page spread taken out of the document, with its
    // place, so that putting the spread back (undo) brings the node back.
    struct ParkedSiteNode
    {
        const CObject* spread = nullptr;
        WebTree* node = nullptr;
        Tree* parent = nullptr;
        Tree* previous = nullptr;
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
    int m_nDocModelKind = 0;
    int m_nFoldType = 0;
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
    // Pages and spreads. Every page is one page spread, so a page index is
    // its spread's index among the page spreads.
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
    int GetNumPages();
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
    // index.<ext>, else page<n>.<ext>, the first such name no page of the
    // site root stores.
    CString GetDefaultPageFileName(int number);
    // The stored name, or a default one made unique among the pages'
    // stored names. A stored name that cannot stand as one file name in a
    // site folder counts as not set (it is kept as stored).
    CString GetPageFileName(int index);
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
    void SuspendBackgroundWork(bool autoSave, bool exportCache, bool stopCache);
    void ResumeBackgroundWork();
    int GetAutoSaveSuspendCount() const { return m_suspension.Get().autoSave; }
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
    bool m_bSuppressModifiedChanges = false;
    int m_nTableNameId = 0;

public:
    // Which program wrote the file and which may read it.
    DocSignature& GetSignature() { return *m_pSignature; }
    // The summary values, preview and page-number format.
    DocSummary& GetSummary() { return *m_pSummary; }
    // The signature through the compound file's "Signature" stream (opened
    // by the caller on the archive). A record that does not read whole, is
    // not valid or may not be opened throws CArchiveException::badSchema.
    void SerializeSignature(CArchive& ar);
    // Archive failures of a load are explained by the signature; anything
    // else shows the default message.
    void ReportSaveLoadException(const CString& path, const CException* exception, bool saving,
                                 UINT defaultMessage);

private:
    std::unique_ptr<DocSignature> m_pSignature;
    std::unique_ptr<DocSummary> m_pSummary;

public:
    // The owner of the document's stories and of their font map.
    Story::CRoot* GetStoryRoot() const { return m_pStoryRoot.get(); }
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
    bool ImportOldDocument(const CString& path, int kind);
    void OnDocumentOpened(const CString& path);
    void PostLoadSetup(bool opened);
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
    // Commands 256, 257 and 31612 with code 0.
    bool OnCmdMsg(UINT id, int code, void* extra);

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
    bool IsOpening() const { return m_bOpening; }
    bool IsContentReady() const { return m_bContentReady; }
    void SetSkipOpenChecks(bool skip) { m_bSkipOpenChecks = skip; }
    void SetCloseBlocked(bool blocked) { m_bCloseBlocked = blocked; }
    void SetDeferObjectMoves(bool defer) { m_bDeferObjectMoves = defer; }
    bool AreAllPreviewsMade() const { return m_bAllPreviewsMade; }
    void SetAllPreviewsMade(bool made) { m_bAllPreviewsMade = made; }
    // In a design-template sub-document (mode 4), the document that owns it.
    DornelDoc* GetWizardOwner() const { return m_pWizardOwner; }

private:
    bool RefuseSaveTarget(const CString& target);
    bool PromptForSaveName(CString& name, UINT titleId);

    CFileLock m_fileLock;
    qint64 m_fileTime = 0;
    int m_nFileKind = 4;
    bool m_bFirstSave = false;
    bool m_bOpening = false;
    bool m_bWizardSavedPrevious = false;
    bool m_bInTempStorage = false;
    bool m_bCloseBlocked = false;
    bool m_bDeferObjectMoves = false;
    bool m_bAllPreviewsMade = false;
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
    // The store of embedded files shared with the resources, made on first use.
    VCCloakroom* GetCloakroom();
    // The design-template sub-document saved under "wizard/" (mode 4).
    DornelDoc* GetWizardDocument() const { return m_pWizardDocument.get(); }
    void SetWizardDocument(std::unique_ptr<DornelDoc> document);
    // True while the auto-save writes its backup: the file forms leave the
    // revision and the preview alone then.
    bool IsAutoSaving() const { return m_bAutoSaving; }
    void SetAutoSaving(bool autoSaving) { m_bAutoSaving = autoSaving; }
    bool IsLoading() const { return m_bLoading; }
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
    bool ExportCacheExists() const { return !m_KeyValues.m_strExportCachePath.IsEmpty(); }
    // Moves what a fresh document read into this one.
    void TakeLoadedContents(DornelDoc& loaded);
    void ReadSpreadFork(IClassProperty* fork, SpreadArray& spreads);

    DocumentKeyValues m_KeyValues;
    Kernel::CPtr<VCCloakroom> m_pCloakroom;
    std::unique_ptr<DornelDoc> m_pWizardDocument;
    VCPropertyForkStore* m_pForkStore = nullptr;
    CString m_strPendingBackupPath;
    bool m_bAutoSaving = false;
    bool m_bLoading = false;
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
    bool IsInTempStorage() const { return m_bInTempStorage; }
    // The schema of the archive being read or written.
    int GetArchiveSchema() const { return m_nArchiveSchema; }
    DocSiteSettings& GetSiteSettings();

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
    void ExchangeCompoundObjects(CArchive& ar, int schema);
    void ExchangeCompoundWebFields(CArchive& ar, int schema);
    void SerializeSignatureStream(VCFFStorage& storage, int mode);
    bool LoadFromCompoundFile(const CString& path);

    std::unique_ptr<VCFFStorage> m_pRootStorage;
    std::unique_ptr<DocSiteSettings> m_pSiteSettings;
    int m_nWriteSchema = kCompoundSchema;
    int m_nArchiveSchema = 0;
    // The last attachment, kept for the mail client (shared, so this
    // header needs no folder type).
    std::shared_ptr<QTemporaryDir> m_pMailFolder;
};
