#pragma once

#include "model/SharedLinkTree.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

#include <cstdint>
#include <vector>

class BookmarkManager;
class CObject;
class ColourScheme;
class CView;
class DocModel;
class DrawObject;
class ResourceManager;
class Spread;
class ThemeGraphicMgr;
class VCCmdStack;
class VCFFStorage;
class VCFFSummaryInfo;
class WebSiteDocPage;
class WebPictureOptions;
class WebSiteProperties;
class WebSiteDirectory;
namespace VorelGDI {
class BitmapResource;
}
class VCAttributesMgr;
class VCFontMap;

namespace Story {
class CMailMergeProvider;
class CRoot;
} // namespace Story

// What the model asks of the site document, which lives above it. The
// document class implements it.
class IObjectMoveQueue;

class IDornelDoc
{
public:
    virtual ~IDornelDoc() = default;

    // Broadcasts a change to the document's views and listeners: the sending
    // view (or null), the hint number and the hint object (or null).
    virtual void UpdateAllViews(CView* sender, LONG hint, CObject* hintObject) = 0;
    // Runs the document's web-directory repair over the object and what lies
    // below it.
    virtual void RepairWebDirectories(DrawObject* object) = 0;

    // The spread lists the document walks go through. The defaults describe
    // a document without spreads, so small documents made for a purpose
    // answer only what they hold.

    // The page spreads, in page order; null past the end.
    virtual int GetSpreadCount() { return 0; }
    virtual Spread* GetSpread(int index);
    // The master spreads, by index among the masters; null past the end.
    virtual int GetMasterSpreadCount() { return 0; }
    virtual Spread* GetMasterSpread(int index);
    // Inserts a spread into the page (master) list before the index, -1
    // appending, and renumbers the rest; the document takes the spread.
    // False, with the spread left to the caller, when the document keeps no
    // such list.
    virtual bool InsertSpread(Spread* spread, int index);
    virtual bool InsertMasterSpread(Spread* spread, int index);
    // Takes a run of spreads out of the page (master) list without deleting
    // them; nothing unless the run lies inside the list.
    virtual void DeleteSpreads(int first, int count) { (void)first, (void)count; }
    virtual void DeleteMasterSpreads(int first, int count) { (void)first, (void)count; }
    // 1 while the site colour scheme is in force, and that scheme (null for
    // none); pages are drawn in it then.
    virtual int GetColourSchemeState() { return 0; }
    virtual ColourScheme* GetColourScheme() { return nullptr; }
    // Whether merge data is active: merge records reach the content of 3-D
    // and warp objects only then.
    virtual bool IsMergeDataActive() { return false; }
    // The faces the document's fonts map to (null: the installed ones).
    virtual VCFontMap* GetFontMap() const { return nullptr; }
    // The data source of the merge, or null when the document has none.
    virtual Story::CMailMergeProvider* GetMergeSource() { return nullptr; }
    // Whether pages that follow the site are centred ("WebSiteCentre").
    virtual bool IsSiteCentred() { return true; }
    // The spread previews are refreshed at the given tick (ModelClock).
    virtual void SchedulePreviewRefresh(std::uint64_t due) { (void)due; }
    // Special spread 0 to 4 (0 the pasteboard, 3 the logo spread, 1, 2 and
    // 4 plain spreads), made on the first request and kept; null for other
    // indices.
    virtual Spread* GetSpecialSpread(int kind);
    // The theme-graphic store, or null when the document has none.
    virtual ThemeGraphicMgr* GetThemeGraphicMgr();
    // The document mode; Select All treats mode 2 apart.
    virtual int GetDocumentMode() { return 0; }
    // The register of the document's resources, or null when it keeps none.
    virtual ResourceManager* GetResourceManager() { return nullptr; }
    // The site author of the document's summary information; left as it
    // is when the document records none.
    virtual void GetSiteAuthor(CString& author) { (void)author; }

    // The site tree, or null when the document keeps none.
    virtual WebSiteProperties* GetWebSiteProperties() { return nullptr; }
    // The root of the site's folders, or null when the document keeps none.
    virtual WebSiteDirectory* GetWebRootDir() const { return nullptr; }
    // The extension of the site's page files, without the dot; left as it
    // is when the document names none.
    virtual void GetPageFileExtension(CString& extension) { (void)extension; }
    // The page spread whose page properties the page node refers to, or
    // null.
    virtual Spread* FindSpreadForSitePage(const WebSiteDocPage* node);
    // Gives every page without a name its default name; makeSite asks for
    // a site tree first.
    virtual void EnsurePageNames(bool makeSite) { (void)makeSite; }
    // What the page-arrangement model asks of its document.

    // The model that arranges the pages, or null.
    virtual DocModel* GetDocModel() { return nullptr; }
    // The number the first page shows.
    virtual int GetPageNumberStart() { return 1; }
    // What page-number fields show: the number format, the number of the
    // first page and the least count of digits (1 unless padding is on).
    struct PageNumberSettings
    {
        int format = 0;
        int first = 1;
        int digits = 1;
    };
    virtual PageNumberSettings GetPageNumberSettings() { return {}; }
    // The name the page at that document-wide index was given, or its
    // default name; empty when there is no such page.
    virtual CString GetPageName(int pageIndex);
    // The document's attribute manager, or null.
    virtual VCAttributesMgr* GetAttributesMgr() { return nullptr; }
    // The site's picture publishing defaults, or null.
    virtual WebPictureOptions* GetWebPictureOptions() const { return nullptr; }
    // The story root of the document's text, or null.
    virtual Story::CRoot* GetStoryRoot() const { return nullptr; }
    // The number of the next new table's name (counted from 1).
    virtual int NextTableNameId() { return 0; }
    // The document's undo history, or null.
    virtual VCCmdStack* GetCmdStack() const { return nullptr; }
    // Forgets every step of the undo history.
    virtual void ClearUndoHistory() {}
    // Deletes every page (master) spread, telling each it leaves.
    virtual void DeleteAllSpreads() {}
    virtual void DeleteAllMasterSpreads() {}
    // Held by drawing off the UI thread while it reads composed text, and
    // by whatever changes that text's paragraphs. Waits without a limit.
    virtual void LockRendering() {}
    virtual void UnlockRendering() {}
    // The compound file the document was read from or saved to, or null.
    virtual VCFFStorage* GetRootStorage() { return nullptr; }
    // What document-information fields in text show: the document's title
    // (its file name), its summary information (null when it keeps none)
    // and the site's base URL.
    virtual CString GetDocumentTitle() { return CString(); }
    virtual const VCFFSummaryInfo* GetDocumentSummaryInfo() { return nullptr; }
    virtual CString GetDocumentBaseUrl() { return CString(); }
    // The root of the document's bookmark tree; null when it keeps none.
    virtual BookmarkManager* GetBookmarkRoot() { return nullptr; }

    // Background work of bitmap pictures: a resolution level loaded in the
    // background, autosave and export cache held, the export cache's folder
    // and an object whose export copy must be made again.
    virtual void QueueBitmapSubsample(CObject* object, VorelGDI::BitmapResource* resource, int level)
    {
        (void)object, (void)resource, (void)level;
    }
    virtual void SuspendBackgroundWork(bool autoSave, bool exportCache, bool stopCache)
    {
        (void)autoSave, (void)exportCache, (void)stopCache;
    }
    virtual void ResumeBackgroundWork() {}
    virtual CString GetExportCacheFolder() { return CString(); }
    // While an autosave writes the document.
    virtual bool IsAutoSaving() const { return false; }
    virtual void UpdateExportCache(CObject* object, Spread* spread) { (void)object, (void)spread; }
    // The queue that moves objects standing in text, or null.
    virtual IObjectMoveQueue* GetMoveQueue() { return nullptr; }
    // The navigation trees kept for bars to share, in the document's order.
    virtual std::vector<SharedLinkTree> GetSharedLinkTrees() { return {}; }
    // Gives a kept tree a new root and hands back the one it held; deletes
    // neither. Without such a tree the given root comes back.
    virtual HyperlinkTree* ExchangeSharedLinkTree(Kernel::CRefCount* keeper, HyperlinkTree* root)
    {
        (void)keeper;
        return root;
    }
};

inline Spread* IDornelDoc::FindSpreadForSitePage(const WebSiteDocPage*)
{
    return nullptr;
}

inline Spread* IDornelDoc::GetSpread(int)
{
    return nullptr;
}

inline Spread* IDornelDoc::GetMasterSpread(int)
{
    return nullptr;
}

inline bool IDornelDoc::InsertSpread(Spread*, int)
{
    return false;
}

inline bool IDornelDoc::InsertMasterSpread(Spread*, int)
{
    return false;
}

inline Spread* IDornelDoc::GetSpecialSpread(int)
{
    return nullptr;
}

inline ThemeGraphicMgr* IDornelDoc::GetThemeGraphicMgr()
{
    return nullptr;
}

inline CString IDornelDoc::GetPageName(int)
{
    return CString();
}
