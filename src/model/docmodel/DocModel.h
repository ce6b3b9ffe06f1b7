#pragma once

#include <memory>
#include <vector>

#include "model/LayerMasterRecord.h"
#include "model/PagePosition.h"
#include "model/docmodel/Placement.h"
#include "model/settings/ObjectPositions.h"
#include "platform/common/VCObject.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;
class ConnectionsRef;
class IClassProperty;
class IDornelDoc;
class DrawObject;
class Layer;
class LayerInfo;
class Layout;
class WebPageProperties;
class WebSiteDocPage;
class MasterPositions;
class ObjectPosArray;
class Page;
class PageIndex;
class PageSize;
class PropertyExchange;
class Selection;
class Spread;
class VCAttributesMgr;
template <typename Owner> class AttributeTable;

// The content of one page taken off while the pages are rebuilt: the
// objects (owned until they are put back), the settings of the layer each
// came from, and the settings and master of every layer of its spread.
struct CapturedPage
{
    CapturedPage() = default;
    CapturedPage(CapturedPage&&) = default;
    CapturedPage& operator=(CapturedPage&&) = default;
    ~CapturedPage();

    std::vector<DrawObject*> m_Objects;
    std::vector<Kernel::CPtr<LayerInfo>> m_ObjectLayers;
    std::vector<LayerMasterRecord> m_Masters;
};

using CapturedPages = std::vector<CapturedPage>;

// How a document arranges its pages: the sheet size and orientation, the
// master page layout, and how pages are grouped into spreads, named,
// printed and re-flowed. The spreads belong to the document; the model
// reads and rearranges them. This base arranges nothing by itself: it
// refuses page-count changes and prints nothing.
class DocModel : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(DocModel)

public:
    // The command that appends a page, and the one that removes pages.
    static constexpr UINT IdInsertPageAtEnd = 34005;
    static constexpr UINT IdRemovePage = 34967;

    // Letter, portrait, the default layout, no document.
    DocModel();
    ~DocModel() override;
    DocModel(const DocModel&) = delete;
    DocModel& operator=(const DocModel&) = delete;

    IDornelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(IDornelDoc* document) { m_pDocument = document; }

    // While one is held, the pages put in are named once at its end rather
    // than each as it goes in, and the page count and the last new page's
    // site node are carried from one insertion to the next: naming, counting
    // and finding a node each read all the site's pages.
    class PageInsertBatch
    {
    public:
        explicit PageInsertBatch(DocModel& model);
        ~PageInsertBatch();
        PageInsertBatch(const PageInsertBatch&) = delete;
        PageInsertBatch& operator=(const PageInsertBatch&) = delete;

    private:
        DocModel& m_Model;
    };

    // A new model of the same class and settings, sharing the document.
    virtual DocModel* Clone() const;
    // The stored settings of each level the other model shares with this one.
    virtual void CopyFrom(const DocModel& other);
    virtual bool IsPortrait() const { return m_bPortrait; }
    // The size of one page (a panel of the sheet for the folded models).
    virtual CSize GetPageSize() const;
    virtual CString GetSpreadLabel(int spreadIndex) const;
    virtual CString GetPageName(int pageIndex) const;
    virtual CString GetMasterPageName(int masterIndex, bool withName) const;
    // The printed sheet side that holds a page; -1 when none.
    virtual int GetSheetOfPage(int pageIndex) const;
    virtual int GetSheetCount() const;
    // Where a spread's pages are shown relative to its own origin (none in
    // the website model).
    virtual V2DLtTranslate GetSpreadTranslation(int spreadNumber) const;
    virtual bool CanChangePageCount() const;
    // Whether text flowed on may get new pages: a multi-page model that can
    // change its page count, or a folded one other than fold kinds 2 and 5.
    bool CanAddPages() const;
    virtual int GetPagesPerSheet() const;
    virtual bool IsFacing() const;
    virtual bool IsLeftStart() const;
    virtual bool IsVertical() const;
    virtual bool IsDoubleMasterPage() const;
    // Facing pages over one double master: each spread's master lies under
    // the whole spread, its pages under the spread's pages.
    bool PlacesMastersBySpread() const { return IsFacing() && IsDoubleMasterPage(); }
    virtual bool IsDoubleSided() const;
    virtual void SetFacing(bool facing);
    virtual void SetLeftStart(bool leftStart);
    virtual void SetVertical(bool vertical);
    virtual void SetDoubleMasterPage(bool doubleMaster);
    virtual void SetDoubleSided(bool doubleSided);
    virtual void CreateDefaultSpreads();
    // Page index -1 appends.
    virtual PagePosition InsertPage(int pageIndex, Selection* selection, Spread* master);
    virtual PagePosition InsertSpread(int spreadIndex, Spread* master);
    virtual PagePosition DeletePage(int pageIndex, Selection* selection);
    virtual PagePosition DeleteSpread(int spreadIndex);
    virtual PagePosition InsertMasterSpread(int masterIndex, const CString& name, bool twoPages);
    virtual PagePosition DeleteMasterSpread(int masterIndex);
    // Appends the placements of a sheet side (a page); false when nothing
    // is there.
    virtual bool GetSheetPlacements(PlacementArray& placements, int sheet, int bleed);
    virtual bool GetPagePlacements(PlacementArray& placements, int pageIndex, int bleed);
    virtual Layout MakePageLayout(const Layout& source, int pageIndex, bool master) const;
    virtual std::unique_ptr<ObjectPositions> MovePageContent(int fromPage, int toPage, Selection* selection,
                                                             MasterPositions* masterRecord);
    virtual void CreateDefaultPages();
    virtual void CreateDefaultMasters();

    // Page and spread lookup. Pages are counted from 0 across the page
    // spreads in order, and apart from them across the master spreads.
    int GetSpreadCount() const;
    Spread* GetSpread(int index) const;
    int GetMasterSpreadCount() const;
    Spread* GetMasterSpread(int index) const;
    // Null (or -1) past the last page.
    Page* GetPage(int pageIndex, bool master) const;
    Spread* GetSpreadOfPage(int pageIndex, bool master) const;
    int GetSpreadIndexOfPage(int pageIndex, bool master) const;
    // -1 for a spread in neither list.
    int GetFirstPageIndex(const Spread* spread) const;
    int GetLastPageIndex(const Spread* spread) const;
    // -1 for an empty list.
    int GetDocumentLastPageIndex(bool master) const;
    bool IsRightHandPage(int pageIndex) const;
    // The sheet size, turned for landscape.
    CSize GetPageDimensions() const;

    // Page size and layout.
    const PageSize& GetPageSizeObject() const { return *m_pPageSize; }
    const Layout& GetLayout() const { return *m_pLayout; }
    void SetPageSize(const PageSize& pageSize, bool portrait, bool resizePages);
    void SetMasterPageSize(int masterIndex, const PageSize& pageSize, bool portrait);
    // Copies the size in without telling anyone.
    void SetPageSizeValues(const PageSize& pageSize);
    void SetPortraitValue(bool portrait) { m_bPortrait = portrait; }
    void ApplyLayoutToAllPages(const Layout& layout);
    void ReapplyLayout();
    void ResizeAllSpreads(int width, int height);
    void ResizeMasterSpread(int masterIndex, int width, int height);
    // "DefaultPageSizeObj", "DefaultOrientation" and "DefaultLayout" of the
    // manager, or of the document's own when none is given.
    void InitFromDefaults(const VCAttributesMgr* attributes);
    // Replaces every spread by the model's default set and forgets the
    // undo history.
    void ResetSpreads();

    // Takes the content of every page (or master page) off, keeping it
    // relative to the page's top-left corner, and deletes those spreads.
    CapturedPages CapturePageContents(bool master);
    // Puts captured content back page by page on the current arrangement;
    // a model with fewer pages takes the surplus on its pages again from
    // the first. What finds no page stays in the records (and is deleted
    // with them).
    void RestorePageContents(CapturedPages& pages, bool master);

    // The model's own commands. 34005 appends a page; 34967 is left to the
    // undoable page commands, so it is never handled here. Both are enabled
    // exactly when the page count may change.
    bool OnCommand(UINT id);
    bool OnUpdateCommand(UINT id, bool& enabled) const;

    // Schema 0, page size, layout, orientation.
    void Serialize(CArchive& ar) override;
    // "PageSize", "Layout", "IsPortrait"; each subclass adds its keys after
    // its base's.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<DocModel>& GetAttributeTable();

protected:
    // The new model, given this one's document and settings.
    DocModel* CloneInto(DocModel* copy) const;
    // Broadcasts through the document, when there is one.
    void Notify(LONG hint, CObject* hintObject = nullptr) const;
    // The spread's layers, bottom first.
    static std::vector<Layer*> GetLayers(Spread* spread);
    static V2DLtGeneral MakeTranslation(LONG dx, LONG dy);
    // The spread that holds the page and the page's index in it; null past
    // the last page.
    Spread* FindPageSpread(int pageIndex, bool master, int& within) const;
    // Takes the objects out of their document and out of the tree, keeping
    // their connections for undo.
    static Kernel::CPtr<ConnectionsRef> TakeObjectsOut(const std::vector<DrawObject*>& objects);
    // The objects in the layers of the spread.
    static std::vector<DrawObject*> GetSpreadObjects(Spread* spread);
    // Takes a master spread out of the document with its objects.
    PagePosition RemoveMasterSpread(int masterIndex);
    // Puts an object taken off a page into a layer of the spread (the
    // last one when none is given) and moves it by the offset.
    static void PlaceObject(DrawObject* object, Layer* layer, Spread* spread, const CSize& offset);
    // The spread's layer whose settings object is that one, or null.
    static Layer* FindLayerOfInfo(Spread* spread, const LayerInfo* info);
    // A site's new pages get their names now, or at the end of the batch.
    void NameNewPages();
    // The document's page count; within a batch counted once, then carried.
    int CountPagesForInsert() const;
    // Within a batch, the insertion added that many pages.
    void NotePagesInserted(int pages);
    // Within a batch, the site node the last new page was given, when it is
    // the one of those properties; null otherwise.
    WebSiteDocPage* LastNewSiteNode(const WebPageProperties* properties) const;
    void NoteNewSiteNode(WebSiteDocPage* node, const WebPageProperties* properties);

private:
    IDornelDoc* m_pDocument = nullptr;
    int m_nInsertBatches = 0;
    bool m_bNamingDue = false;
    mutable int m_nBatchPageCount = -1;
    WebSiteDocPage* m_pBatchNode = nullptr;
    const WebPageProperties* m_pBatchNodeProperties = nullptr;
    std::unique_ptr<PageSize> m_pPageSize;
    std::unique_ptr<Layout> m_pLayout;
    bool m_bPortrait = true;
    std::unique_ptr<PageIndex> m_pPageIndex;
};
