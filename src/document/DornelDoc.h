#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "model/IDornelDoc.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class ColourScheme;
class IDornelDocListener;
class ObStyleSheet;
class ResourceManager;
class SpreadArray;
class VCAttributesMgr;
class VCCmdStack;
class HyperlinkTree;
class IClassProperty;
class VCSideStore;
class WebTree;
class WebTreeExternalLink;
class WebTreeHtmlPage;
namespace Story {
class CRoot;
}

// The site document: its spreads, its undo stack with the lock that guards
// a recorded edit, its update-hint broadcast and its modified state.
class DornelDoc : public CDocument, public IDornelDoc, public IDocument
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

    // Takes the document lock (waiting as long as it takes; re-entrant for
    // the thread holding it) and opens an undo block.
    void OpenUndoBlock(const CString& description);
    // Closes the block and releases the lock.
    void CloseUndoBlock();
    // Undoes and drops the block's commands and releases the lock.
    void AbandonUndoBlock();
    VCCmdStack* GetCmdStack() const { return m_pCmdStack.get(); }
    // Background work takes the same lock to stay away from an open edit.
    std::recursive_mutex& GetLock() { return m_Lock; }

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
    bool FindHtmlPageItem(int number, CString& name);

    // Modified when the stack's edit version is not the one saved, or when
    // marked so.
    bool IsModified() const;
    // False records the current edit version as saved.
    void SetModifiedFlag(bool modified = true);

private:
    int m_nDocumentMode = 0;
    std::unique_ptr<VCAttributesMgr> m_pAttributes;
    std::unique_ptr<VCCmdStack> m_pCmdStack;
    std::unique_ptr<SpreadArray> m_pSpreads;
    std::unique_ptr<SpreadArray> m_pMasterSpreads;
    std::unique_ptr<SpreadArray> m_pSpecialSpreads;
    std::unique_ptr<ObStyleSheet> m_pObjectStyleSheet;
    std::unique_ptr<ResourceManager> m_pResources;
    std::unique_ptr<WebSiteProperties> m_pWebSiteProperties;
    CString m_strPageFileExtension = u"html";
    std::vector<IDornelDocListener*> m_Listeners;
    std::recursive_mutex m_Lock;
    long m_lSavedVersion = 0;
    int m_nColourSchemeState = 0;
    Kernel::CPtr<ColourScheme> m_pColourScheme;
    bool m_bPreviewRefreshPending = false;
    std::uint64_t m_nPreviewRefreshDue = 0;
    bool m_bMarkedModified = false;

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
};
