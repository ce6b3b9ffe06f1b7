#pragma once

#include "document/MasterPageDraw.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

#include <vector>

class CObject;
class CView;
class DrawObject;
class QImage;
class Selection;
class TileEngine;
class Tree;
struct VCFraction;

// The steps the page models draw a spread in, front to back in order.
enum class TileDrawPass
{
    SpecialSpreadBack,
    Pasteboard,
    CropClip,
    PageBackground,
    PageGuides,
    SnapGrid,
    GridGuides,
    RulerGuides,
    Bleed,
    MasterLayers,
    PageHints,
    CropClipEnd,
    SpecialSpreadFront,
};

// The strategy behind a tile engine: which spreads are shown, where each
// lies on the view's paper, how the arrangement is drawn and navigated.
class TileModel : public MasterPageDraw
{
public:
    explicit TileModel(TileEngine* engine);
    ~TileModel() override;
    TileModel(const TileModel&) = delete;
    TileModel& operator=(const TileModel&) = delete;

    virtual const Spread* GetSpread(int index) const;
    virtual Spread* GetSpread(int index);
    virtual Spread* GetCurrentSpread();
    virtual int GetSpreadCount() const;
    virtual CRect GetPaperRect() = 0;
    virtual CRect GetContentRect();
    virtual bool IsSpreadShown(const Spread* spread);
    virtual bool IsSpreadIndexShown(int index);
    virtual void GetPageLabel(CString& label, int index);
    virtual bool CanNavigate();
    virtual int GetSpreadIndexAt(const CPoint& point) = 0;
    virtual int GetSpreadIndexForRect(const CRect& rect) = 0;
    virtual void Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document);
    virtual V2DLtGeneral GetPlacementTransform(int index) const;
    virtual DrawObject* GetDropContainer(DrawObject* object);
    // Reports the vertex object, its vertex number and point; true when
    // the reported point differs from the given one.
    virtual bool HitTestVertex(const CPoint& point, const Selection* exclude, int tolerance, DrawObject*& object,
                               int& vertexIndex, CPoint& vertex);
    virtual bool HitTestConnector(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option);
    virtual bool HitTestRect(Selection& out, const CRect& rect, bool enterGroups, int mode, bool enclosed);
    virtual bool HitTest(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option);
    virtual void OnDocumentLoaded();
    virtual void GoPrevious();
    virtual void GoNext();
    virtual bool IsHomeCurrent();
    virtual bool HasNext();
    virtual bool HasPrevious();
    virtual void GoHome();
    virtual void GoFirst();
    virtual void GoLast();
    virtual void OnPagesDeleted();
    virtual void OnPagesInserted();
    virtual void LeaveSpread();
    virtual void EnterSpread();
    virtual void ShiftPasteboardObjects();
    virtual void ShowSpreadNumber(int number);
    virtual void OnUpdate(CView* sender, LONG hint, CObject* object);
    virtual bool DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document);
    virtual bool PaintPasteboard(QImage* bitmap, const CRect& clip, const CPoint& origin);
    virtual CRect GetSpreadViewRect();
    virtual bool SetZoom(const VCFraction& x, const VCFraction& y);

    // Current spread: a master takes the page height of no page spread,
    // a page spread applies its masters' heights.
    void PrepareCurrentSpread();
    // The frontmost inner spread of the current spread (other than exclude)
    // whose box on the paper holds the whole rectangle.
    DrawObject* FindInnerSpreadAt(const CRect& rect, const DrawObject* exclude);

    TileEngine* GetEngine() const { return m_pEngine; }

    // Draws one step for the spread; the page models call it for every step
    // they take.
    virtual void DrawPass(TileDrawPass pass, VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                          int bleed);

protected:
    // The rectangle filled with the colour over a black shadow three device
    // pixels right and down (sheets, the logo canvas).
    static void DrawShadowedPaper(VorelGDI::CRenderContextStack& rc, const CRect& rect, DWORD colour);
    // The vertex hit of the visitor's walk over the tree, as HitTestVertex
    // answers it.
    bool VertexHitIn(Tree& root, const CPoint& point, const Selection* exclude, int tolerance, DrawObject*& object,
                     int& vertexIndex, CPoint& vertex);
    // The guides, grid and bleed steps behind (front false) or in front of
    // the layers, as the settings place them.
    void DrawGuidePasses(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread, bool front,
                         int bleed);
    // The layer-level objects of the pasteboard spread.
    std::vector<DrawObject*> GetPasteboardObjects();
    // The object's box on the paper.
    CRect GetPaperBox(DrawObject* object) const;
    static void MoveObject(DrawObject* object, int dx, int dy);
    // The view re-reads its paper (no hint).
    void RefreshViewPaper();
    // The part of the paper the view shows; empty without a view.
    CRect GetVisiblePaperRect() const;
    // Scrolls the view by a paper distance.
    void ScrollViewByPaper(int dx, int dy);

    DornelDoc* GetDocument() const;
    int GetCurrentIndex() const;
    bool IsCurrentIndexValid() const;
    // The pages rectangle of the current spread, or (0, 0, 1000, 1000).
    CRect GetCurrentPagesRect();
    // The bleed of the document's page layout.
    int GetDocumentBleed() const;

    TileEngine* m_pEngine;
    V2DLtGeneral m_Transform;
};
