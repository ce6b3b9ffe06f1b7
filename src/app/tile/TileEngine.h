#pragma once

#include <memory>

#include "app/cmdtargets/BaseCmdTarget.h"
#include "document/text/TextEngineNotify.h"
#include "model/ITileEngine.h"
#include "platform/common/VCFraction.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CCmdUI;
class CObject;
class CView;
class DornelDoc;
class DrawObject;
class ITileView;
class Layer;
class QImage;
class Selection;
class Spread;
class TileModel;

namespace Story
{
class CLayout;
class CSelection;
}
namespace VorelGDI
{
class CRenderContextStack;
}

// Lays the document's spreads out on one view's paper through a tile model
// it replaces when the arrangement changes; keeps the current spread, runs
// the page-navigation and view-mode commands, maps between spreads and the
// paper and moves dragged objects to the spread or group they landed on.
class TileEngine : public BaseCmdTarget, public TextEngineNotify, public ITileEngine
{
    DECLARE_DYNCREATE(TileEngine)

public:
    enum Mode
    {
        ModeNone = 0,
        ModeSingle = 1,
        ModeLayout = 2,
        ModeMaster = 3,
        ModePrinter = 4,
        ModeLogo = 5,
        ModeTiled = 6,
        ModeSaved = -1,
    };

    // Command ids of the engine's message map.
    enum Command : UINT
    {
        ID_VIEW_NORMAL_LAYOUT = 35312,
        ID_VIEW_MULTI_PAGE = 35303,
        ID_VIEW_TILED = 35313,
        ID_VIEW_MASTER_PAGE = 35304,
        ID_PAGE_NEXT = 34863,
        ID_PAGE_PREVIOUS = 34939,
        ID_PAGE_FIRST = 34468,
        ID_PAGE_HOME = 34560,
        ID_PAGE_LAST = 34763,
        ID_PAGES_INSERTED = 31313,
        ID_PAGES_DELETED = 31314,
    };

    TileEngine();
    ~TileEngine() override;
    TileEngine(const TileEngine&) = delete;
    TileEngine& operator=(const TileEngine&) = delete;

    // The document and view the engine works for (the command-target
    // framework supplies them); neither is owned.
    void SetOwner(DornelDoc* document, ITileView* view);
    DornelDoc* GetDocument() const { return m_pDocument; }
    ITileView* GetView() const { return m_pView; }

    // Life cycle and modes.
    // Made by the view's command-target chain, it takes the chain's document
    // and view as its owners first.
    void Init() override;
    // The view now shows another document: the engine starts over on it.
    void ChangeDocument(DornelDoc* document, ITileView* view);
    void OnUpdate(CView* sender, LONG hint, CObject* object) override;
    virtual bool IsNotTiled() const { return m_nMode != ModeTiled; }
    void SetTileMode(int mode, int spreadIndex);
    int GetTileMode() const { return m_nMode; }
    int GetSavedMode() const { return m_nSavedMode; }
    int GetSavedSpread() const { return m_nSavedSpread; }
    static bool IsPageMode(int mode) { return mode == ModeSingle || mode == ModeLayout || mode == ModeTiled; }
    void Reset();
    void SetCurrentSpread(int index);
    int GetCurrentSpreadIndex() const { return m_nCurrentSpread; }
    void RefreshView();
    void SetZoom(const VCFraction& x, const VCFraction& y);
    const VCFraction& GetZoomX() const { return m_ZoomX; }
    const VCFraction& GetZoomY() const { return m_ZoomY; }
    void SetGrid(int rows, int columns);
    TileModel* GetModel() const { return m_pModel.get(); }

    // Spreads and navigation.
    int GetSpreadCount();
    Spread* GetSpread(int index);
    void GetPageLabel(CString& label, int index);
    Spread* GetCurrentSpread();
    int GoToSpread(Spread* spread);
    void GoToPageNumber(int page);
    void ShowSpreadNumber(int number);
    void LeaveSpread();
    void ShiftPasteboardObjects();
    void ShowMasterOfLayer(Layer* layer);
    bool ShowMasterOfPage(Layer* layer, int pageIndex);

    // Geometry, in paper units.
    CRect GetPaperRect();
    CRect GetContentRect();
    CRect GetSpreadViewRect();
    V2DLtGeneral GetPlacementTransform(int index) const;
    V2DLtGeneral GetInversePlacementTransform(int index) const;
    V2DLtGeneral GetSpreadTransform(const Spread* spread) const;
    V2DLtGeneral GetInverseSpreadTransform(const Spread* spread) const;
    V2DLtGeneral GetObjectTransform(const DrawObject* object, bool withScale) const;
    V2DLtGeneral GetInverseObjectTransform(const DrawObject* object, bool withScale) const;
    CPoint ViewPointToObject(const CPoint& point, const DrawObject* object) const;
    V2DLtGeneral GetSelectionInverseTransform(const Selection* selection, bool withScale) const;
    V2DLtGeneral GetSpreadTransformByNumber(int spreadNumber) const override;

    // Hit testing and spread lookup.
    Spread* GetSpreadAtPoint(const CPoint& point);
    Spread* GetSpreadForRect(const CRect& rect);
    bool IsOverPasteboard(const CPoint& point);
    bool IsSpreadShown(const Spread* spread);
    bool IsSpreadIndexShown(int index);
    bool HitTest(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option);
    bool HitTestRect(Selection& out, const CRect& rect, bool enterGroups, int mode, bool enclosed);
    bool HitTestVertex(const CPoint& point, const Selection* exclude, int tolerance, DrawObject*& object,
                       int& vertexIndex, CPoint& vertex);
    bool HitTestConnector(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option);
    DrawObject* FindInnerSpreadAt(const CRect& rect, const DrawObject* exclude);
    // The object point nearest the paper point within the distance (paper
    // units) on the spread there, leaving out the excluded objects: the
    // object, the point in the object's coordinates and its snap kind.
    bool FindSnapTarget(const CPoint& point, int distance, const Selection* exclude, DrawObject*& object,
                        CPoint& snapPoint, int& kind);
    DrawObject* FindDropContainer(DrawObject* object);
    DrawObject* GetObjectContainer(DrawObject* object);
    // Null re-homes every object of the document.
    void RehomeObjects(Selection* selection);
    void RehomeAllObjects();

    // Drawing, with the view's bitmap render context.
    void DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document);
    void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document);
    void PrepareCurrentSpread();
    void FillPasteboard(VorelGDI::CRenderContextStack& rc, DornelDoc* document);
    // origin is the device position of the clip's top-left corner.
    void FillPasteboardGradient(QImage* bitmap, const CRect& clip, const CPoint& origin);

    // Drawing settings, read on every call.
    static bool ShowPageHints();
    static bool GridDotsToBack();
    static bool GuidesVisible();
    static bool GuidesToBack();
    static bool ShowBleed();

    // Text-engine notifications.
    void OnLayoutChanged(Story::CLayout* layout, bool flag);
    void OnSelectionChanged(Story::CSelection* selection);
    // A story changed (typing, a text command, its Undo): the panels that
    // show the text's attributes are told, as for a selection change.
    void OnChangeStory(Story::CStory* story, Story::CSelection* selection) override;

    // Command handlers.
    void OnNormalLayout();
    void OnMultiPage();
    void OnTiled();
    void OnMasterPage();
    void OnUpdateMasterPage(CCmdUI* ui);
    void OnNextPage();
    void OnPreviousPage();
    void OnFirstPage();
    void OnHomePage();
    void OnLastPage();
    void OnPagesInserted();
    void OnPagesDeleted();

    // Process-wide grid for new multi-page models.
    static int GetDefaultLayoutRows();
    static int GetDefaultLayoutColumns();
    static void SetDefaultLayoutGrid(int rows, int columns);

private:
    void BuildMessageMap();
    void OnViewMode(int mode);
    void SendViewHint(LONG hint);
    std::unique_ptr<TileModel> CreateModel(int mode);
    // The receiver of an object re-homed into the container.
    DrawObject* GetReceiver(DrawObject* container);
    void MoveIntoInnerSpread(DrawObject* innerSpread);

    // Document units to device pixels of the context being filled.
    V2DLtGeneral m_DeviceTransform;

    DornelDoc* m_pDocument = nullptr;
    ITileView* m_pView = nullptr;
    bool m_bTextNotifyRegistered = false;

    std::unique_ptr<TileModel> m_pModel;
    int m_nMode = ModeNone;
    int m_nSavedMode = ModeNone;
    int m_nCurrentSpread = -1;
    int m_nSavedSpread = 0;
    VCFraction m_ZoomX;
    VCFraction m_ZoomY;
};

// "Crop Preview": the page is shown cut to its edge.
bool IsCropPreview();
