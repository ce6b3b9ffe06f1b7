/*
 * Supplies the default behaviour of a tile view built around one current spread: lookup,
 * navigation, hit testing, shared drawing steps and scrolling. Derived models override parts of
 * it, and the shared code reaches those parts through virtual calls. The document, the current
 * index and the view come from the engine. Navigation sets the current spread in the engine first
 * and refreshes the view afterwards. Hit tests get points and rectangles in paper coordinates and
 * map them into a spread with the engine's inverse transform, while the pasteboard, which is
 * special spread 0, takes them unmapped.
 */
#include "app/tile/TileModel.h"

#include <cstdlib>

#include "app/tile/ITileView.h"
#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/CSnapGrid.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PageInsertRules.h"
#include "model/merge/InnerSpread.h"
#include "model/settings/Layout.h"
#include "model/visitors/hittest/ConnectorHitTestPointVisitor.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
#include "model/visitors/hittest/HitTestRectVisitor.h"
#include "model/visitors/hittest/HitTestVertexVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/V2DScrollView32.h"

namespace {
// Screen pixels of the hit tolerance when the caller leaves it open.
constexpr int kToleranceScreenPixels = 4;
} // namespace

TileModel::TileModel(TileEngine* engine) : m_pEngine(engine)
{
}

TileModel::~TileModel() = default;

DornelDoc* TileModel::GetDocument() const
{
    return m_pEngine ? m_pEngine->GetDocument() : nullptr;
}

// Without an engine the index is -1, which IsCurrentIndexValid and GetCurrentSpread both take as
// no current spread.
int TileModel::GetCurrentIndex() const
{
    return m_pEngine ? m_pEngine->GetCurrentSpreadIndex() : -1;
}

bool TileModel::IsCurrentIndexValid() const
{
    const int index = GetCurrentIndex();
    // The count is checked too: with 4 spreads the valid indexes are 0 to 3, so an index of 4
    // fails.
    return index >= 0 && index < GetSpreadCount();
}

int TileModel::GetDocumentBleed() const
{
    DornelDoc* document = GetDocument();
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    return docModel ? int(docModel->GetLayout().m_Bleed) : 0;
}

CRect TileModel::GetCurrentPagesRect()
{
    // Without a valid spread the answer is a fixed square and not an empty rectangle, so callers
    // still get something with an area.
    if (!IsCurrentIndexValid())
        return CRect(0, 0, 1000, 1000);
    Spread* spread = GetSpread(GetCurrentIndex());
    return spread ? spread->GetPagesRect() : CRect(0, 0, 1000, 1000);
}

const Spread* TileModel::GetSpread(int index) const
{
    DornelDoc* document = GetDocument();
    // A negative index gives null without asking the document; the upper end is left for the
    // document to judge.
    return document && index >= 0 ? document->GetSpread(index) : nullptr;
}

Spread* TileModel::GetSpread(int index)
{
    DornelDoc* document = GetDocument();
    return document && index >= 0 ? document->GetSpread(index) : nullptr;
}

Spread* TileModel::GetCurrentSpread()
{
    const int index = GetCurrentIndex();
    // This goes through the virtual GetSpread, so a model that ignores or remaps the index, as the
    // logo canvas does, gets its own spread.
    return index < 0 ? nullptr : GetSpread(index);
}

int TileModel::GetSpreadCount() const
{
    DornelDoc* document = GetDocument();
    return document ? document->GetSpreadCount() : 0;
}

CRect TileModel::GetContentRect()
{
    return GetPaperRect();
}

bool TileModel::IsSpreadShown(const Spread* spread)
{
    if (!spread)
        return false;
    // A spread numbered -1 counts as shown whichever spread is current, just as IsSpreadIndexShown
    // accepts the index -1. HitTestRect uses this test to choose the spreads it searches.
    return spread == GetCurrentSpread() || spread->GetSpreadNumber() == -1;
}

bool TileModel::IsSpreadIndexShown(int index)
{
    return index == GetCurrentIndex() || index == -1;
}

void TileModel::GetPageLabel(CString& label, int index)
{
    DornelDoc* document = GetDocument();
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    label = docModel ? docModel->GetSpreadLabel(index) : CString();
}

bool TileModel::CanNavigate()
{
    return true;
}

void TileModel::Draw(VorelGDI::CRenderContextStack&, DornelDoc*)
{
}

V2DLtGeneral TileModel::GetPlacementTransform(int) const
{
    // One transform serves each index here, which fits a view with a single placement; a model
    // that shows spreads side by side has to answer per index.
    return m_Transform;
}

DrawObject* TileModel::GetDropContainer(DrawObject*)
{
    return nullptr;
}

bool TileModel::HitTestVertex(const CPoint& point, const Selection* exclude, int tolerance,
                              DrawObject*& object, int& vertexIndex, CPoint& vertex)
{
    // The outputs are set first, so they hold defined values even when no spread lies at the
    // point.
    object = nullptr;
    vertexIndex = 0;
    vertex = point;
    Spread* spread = m_pEngine->GetSpreadAtPoint(point);
    return spread && VertexHitIn(*spread, point, exclude, tolerance, object, vertexIndex, vertex);
}

bool TileModel::VertexHitIn(Tree& root, const CPoint& point, const Selection* exclude, int tolerance,
                            DrawObject*& object, int& vertexIndex, CPoint& vertex)
{
    object = nullptr;
    vertexIndex = 0;
    vertex = point;
    // The visitor looks for a vertex near the point and leaves out what the exclude selection
    // names; the outputs change only after it has found an object.
    HitTestVertexVisitor visitor(m_pEngine, point.x, point.y, exclude, tolerance);
    root.WalkVisitor(&visitor, true);
    if (!visitor.HitObject)
        return false;
    object = visitor.HitObject;
    vertexIndex = visitor.VertexIndex;
    vertex = visitor.VertexPoint;
    // A vertex lying exactly on the point gives false although the outputs name it, so true means
    // that snapping would move the point.
    return vertex != point;
}

void TileModel::DrawShadowedPaper(VorelGDI::CRenderContextStack& rc, const CRect& rect, DWORD colour)
{
    constexpr DWORD kShadow = 0x000000;
    constexpr int kShadowPixels = 3;
    // The shadow's size is fixed in device pixels and converted to logical units, so it looks
    // equally wide at each zoom.
    const CSize shadow = rc.DPtoLP(CSize(kShadowPixels, kShadowPixels));
    CRect shadowRect = rect;
    // Depending on the mapping mode the converted size can be negative; the absolute values keep
    // the offset positive on both axes.
    shadowRect.OffsetRect(std::abs(shadow.cx), std::abs(shadow.cy));
    rc.PushPen(VorelGDI::CSurfacePen::Device(kShadow));
    rc.PushBrush(VorelGDI::CSurfaceBrush(kShadow));
    // The shadow is painted first and the paper over it, which leaves just the offset strips along
    // two edges visible.
    rc.Rectangle(shadowRect);
    rc.PopBrush();
    rc.PopPen();
    rc.PushPen(VorelGDI::CSurfacePen::Device(colour));
    rc.PushBrush(VorelGDI::CSurfaceBrush(colour));
    rc.Rectangle(rect);
    rc.PopBrush();
    rc.PopPen();
}

namespace {
int PaperTolerance(TileEngine* engine, int tolerance)
{
    // Zero or more is taken as paper units already; a negative tolerance asks for the screen pixel
    // default, which becomes 0 when there is no scroll view to convert it.
    if (tolerance >= 0)
        return tolerance;
    ITileView* view = engine->GetView();
    V2DScrollView32* scroll = view ? view->GetScrollView() : nullptr;
    if (!scroll)
        return 0;
    return scroll->ClientToPaper(CSize(kToleranceScreenPixels, kToleranceScreenPixels)).cx;
}

// The spread at the point (mapped into it), then the pasteboard with the
// point as it is. The option enters 3-D objects; pass 1 ignores unfilled
// interiors, pass 0 takes them.
template <typename VisitorType>
void VisitSpreadAndPasteboard(TileEngine* engine, Spread* spread, Selection& out, const CPoint& point,
                              bool enterGroups, int tolerance, int option, int pass)
{
    CPoint mapped = point;
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(mapped));
    // One visitor serves both walks, so the hits from the spread and from the pasteboard collect
    // in the same selection.
    VisitorType visitor(&out, mapped.x, mapped.y, enterGroups, tolerance, option != 0, pass != 0, nullptr);
    spread->WalkVisitor(&visitor, true);
    DornelDoc* document = engine->GetDocument();
    Spread* pasteboard = document ? document->GetSpecialSpread(0) : nullptr;
    // When the spread at the point is the pasteboard itself, a second walk would test the same
    // objects again.
    if (pasteboard && pasteboard != spread) {
        // The mapping belongs to the spread, so the visitor gets the unmapped point back before it
        // walks the pasteboard.
        visitor.SetPoint(point.x, point.y);
        pasteboard->WalkVisitor(&visitor, true);
    }
}
} // namespace

bool TileModel::HitTestConnector(Selection& out, const CPoint& point, bool enterGroups, int tolerance,
                                 int option)
{
    Spread* spread = m_pEngine->GetSpreadAtPoint(point);
    if (!spread)
        return false;
    tolerance = PaperTolerance(m_pEngine, tolerance);
    VisitSpreadAndPasteboard<ConnectorHitTestPointVisitor>(m_pEngine, spread, out, point, enterGroups,
                                                           tolerance, option, 1);
    return !out.IsEmpty();
}

bool TileModel::HitTest(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option)
{
    Spread* spread = m_pEngine->GetSpreadAtPoint(point);
    if (!spread)
        return false;
    // Resolved once, so both passes below work with the same tolerance in paper units.
    tolerance = PaperTolerance(m_pEngine, tolerance);
    VisitSpreadAndPasteboard<HitTestPointVisitor>(m_pEngine, spread, out, point, enterGroups, tolerance,
                                                  option, 1);
    // The second pass runs only when the first found nothing on the spread or the pasteboard, so
    // the empty inside of one shape cannot win over a filled shape behind it.
    if (out.IsEmpty())
        VisitSpreadAndPasteboard<HitTestPointVisitor>(m_pEngine, spread, out, point, enterGroups, tolerance,
                                                      option, 0);
    return !out.IsEmpty();
}

bool TileModel::HitTestRect(Selection& out, const CRect& rect, bool enterGroups, int mode, bool enclosed)
{
    // An enclosed test takes only what lies wholly inside (mode 1).
    const int spreadMode = enclosed ? 1 : mode;
    // The point tests ask the engine for one spread, but a rectangle can cross several, so the
    // rectangle is mapped afresh into the coordinates of each shown spread.
    for (int i = 0; i < GetSpreadCount(); ++i) {
        Spread* spread = GetSpread(i);
        if (!spread || !IsSpreadShown(spread))
            continue;
        CRect mapped = rect;
        m_pEngine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<RECT&>(mapped));
        HitTestRectVisitor visitor(&out, mapped.left, mapped.top, mapped.right, mapped.bottom, enterGroups, 0,
                                   spreadMode, nullptr);
        // The spread itself is no hit: only what it holds.
        spread->WalkVisitor(&visitor, false);
    }
    DornelDoc* document = GetDocument();
    if (Spread* pasteboard = document ? document->GetSpecialSpread(0) : nullptr) {
        // Mode 1 is fixed here whatever the caller passed, so pasteboard objects have to lie
        // wholly inside the rectangle, which is used unmapped.
        HitTestRectVisitor visitor(&out, rect.left, rect.top, rect.right, rect.bottom, enterGroups, 0, 1,
                                   nullptr);
        pasteboard->WalkVisitor(&visitor, false);
    }
    return !out.IsEmpty();
}

void TileModel::OnDocumentLoaded()
{
}

void TileModel::GoPrevious()
{
    if (!HasPrevious())
        return;
    m_pEngine->SetCurrentSpread(GetCurrentIndex() - 1);
    m_pEngine->RefreshView();
}

void TileModel::GoNext()
{
    if (HasNext()) {
        m_pEngine->SetCurrentSpread(GetCurrentIndex() + 1);
        m_pEngine->RefreshView();
        return;
    }
    // Past the last spread, going on turns into an offer to insert pages, which a model can refuse
    // through CanNavigate.
    if (!CanNavigate())
        return;
    DornelDoc* document = GetDocument();
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    const bool masterMode = m_pEngine->GetTileMode() == TileEngine::ModeMaster;
    // Master mode skips the insertion rules; otherwise there must be a document model and the
    // rules must allow new pages.
    if (!masterMode && !(docModel && PageInsertRules::CanInsertPages(*docModel)))
        return;
    // The derived model can finish with the current spread before the page manager gets to change
    // the pages.
    LeaveSpread();
    ITileView* view = m_pEngine->GetView();
    // Pasteboard objects are shifted when the page manager returns true, since added pages can
    // change the tile area they lie around.
    if (view && view->RunPageManager(masterMode ? 2 : 33, masterMode))
        ShiftPasteboardObjects();
}

bool TileModel::IsHomeCurrent()
{
    DornelDoc* document = GetDocument();
    if (!document || !IsCurrentIndexValid())
        return false;
    WebSiteDocPage* page = document->GetSitePageOfPage(GetCurrentIndex());
    // The two are compared by address alone: the current page is home when its site page is the
    // first site node. Without a site page the answer is false.
    return page && static_cast<void*>(page) == static_cast<void*>(document->GetFirstSiteNode());
}

bool TileModel::HasNext()
{
    // With 5 spreads and index 4, 4 + 1 is not below 5, so the last spread has no next one.
    return GetCurrentIndex() + 1 < GetSpreadCount();
}

bool TileModel::HasPrevious()
{
    return GetCurrentIndex() > 0;
}

void TileModel::GoHome()
{
    DornelDoc* document = GetDocument();
    const int home = document ? document->GetHomePageIndex() : -1;
    // A value of -1 covers both a missing document and a document without a home page; the view
    // then stays where it is.
    if (home == -1)
        return;
    m_pEngine->SetCurrentSpread(home);
    m_pEngine->RefreshView();
}

void TileModel::GoFirst()
{
    m_pEngine->SetCurrentSpread(0);
    m_pEngine->RefreshView();
}

void TileModel::GoLast()
{
    m_pEngine->SetCurrentSpread(GetSpreadCount() - 1);
    m_pEngine->RefreshView();
}

void TileModel::OnPagesDeleted()
{
    // After a deletion the old index can lie past the end, so the view starts again at spread 0,
    // which does not depend on the remaining count.
    GoFirst();
}

void TileModel::OnPagesInserted()
{
    m_pEngine->RefreshView();
}

void TileModel::LeaveSpread()
{
}

void TileModel::EnterSpread()
{
    PrepareCurrentSpread();
}

void TileModel::ShiftPasteboardObjects()
{
}

void TileModel::ShowSpreadNumber(int number)
{
    if (number > GetSpreadCount() || number == GetCurrentIndex())
        return;
    m_pEngine->SetCurrentSpread(number);
    m_pEngine->RefreshView();
}

void TileModel::OnUpdate(CView*, LONG, CObject*)
{
}

bool TileModel::DrawBackground(VorelGDI::CRenderContextStack&, DornelDoc*)
{
    return false;
}

bool TileModel::PaintPasteboard(QImage*, const CRect&, const CPoint&)
{
    return false;
}

CRect TileModel::GetSpreadViewRect()
{
    if (!IsCurrentIndexValid())
        return CRect(0, 0, 1000, 1000);
    CRect rect = GetCurrentPagesRect();
    // Two hundredths are added on each side: pages of 1000 by 500 grow by 20 and 10 to 1040 by
    // 520.
    const int dx = int(0.02 * rect.Width());
    const int dy = int(0.02 * rect.Height());
    rect.InflateRect(dx, dy);
    // The margin is added in the spread's own coordinates before the mapping, while the bleed
    // below is added to the mapped rectangle.
    GetPlacementTransform(GetCurrentIndex()).ApplyTo(static_cast<RECT&>(rect));
    if (TileEngine::ShowBleed()) {
        const int bleed = GetDocumentBleed();
        rect.InflateRect(bleed, bleed);
    }
    return rect;
}

bool TileModel::SetZoom(const VCFraction&, const VCFraction&)
{
    return false;
}

void TileModel::PrepareCurrentSpread()
{
    Spread* spread = GetCurrentSpread();
    if (!spread)
        return;
    // A master spread passes its page height on, while an ordinary spread takes its heights from
    // its masters, so the direction depends on which kind is current.
    if (spread->IsMasterSpread())
        spread->ApplyPageHeightToMaster(nullptr);
    else
        spread->ApplyMasterHeights();
}

DrawObject* TileModel::FindInnerSpreadAt(const CRect& rect, const DrawObject* exclude)
{
    Spread* spread = m_pEngine->GetCurrentSpread();
    // Rehoming asks once for each object moved: without any inner spread
    // the walk over every object of the spread would find none.
    if (!spread || !InnerSpread::AnyAlive())
        return nullptr;
    InfoVisitor visitor(GetDocument(), true, false);
    spread->WalkVisitor(&visitor, true);
    // The walk is searched from its end, so where inner spreads overlap, the one collected last is
    // chosen.
    for (int i = visitor.Objects.GetCount() - 1; i >= 0; --i) {
        DrawObject* object = visitor.Objects.GetAt(i);
        // An object counts as an inner spread when its GetInnerSpread returns the object itself.
        // The excluded object is passed over so that it cannot be found as its own container.
        if (!object || object == exclude || object->GetInnerSpread() != object)
            continue;
        // The form's own area: its children widen its boxes, a child being
        // dragged off it too, which must not keep it in.
        CRect box(0, 0, object->GetSize().cx, object->GetSize().cy);
        box.NormalizeRect();
        m_pEngine->GetObjectTransform(object, false).ApplyTo(static_cast<RECT&>(box));
        // The transform can swap edges, for example in a half turn, and both the union and the
        // comparison need them in order.
        box.NormalizeRect();
        CRect both;
        both.UnionRect(box, rect);
        // The union equals the box when the rectangle adds nothing to it: a box from 0 to 100
        // joined with 10 to 90 is unchanged, but with 10 to 120 it becomes 0 to 120 and is
        // rejected.
        if (both == box)
            return object;
    }
    return nullptr;
}

// Drawing steps shared by the page models

void TileModel::DrawPass(TileDrawPass pass, VorelGDI::CRenderContextStack& rc, DornelDoc* document,
                         Spread* spread, int bleed)
{
    switch (pass) {
    case TileDrawPass::SpecialSpreadBack:
    case TileDrawPass::Pasteboard:
    case TileDrawPass::SpecialSpreadFront:
        if (spread)
            spread->Render(rc);
        break;
    case TileDrawPass::CropClip:
        // This pass and CropClipEnd have to be run as a pair around the passes to be clipped;
        // otherwise the clip area stays on the context's stack.
        rc.PushClipArea(spread->GetPagesRect());
        break;
    case TileDrawPass::CropClipEnd:
        rc.PopClipArea();
        break;
    case TileDrawPass::PageBackground:
        spread->DrawPages(rc, bleed);
        break;
    case TileDrawPass::PageGuides:
        spread->DrawMargins(rc);
        break;
    case TileDrawPass::SnapGrid:
        if (const CSnapGrid* grid = document ? document->GetSnapGrid() : nullptr)
            grid->Draw(rc, spread->GetPagesRect());
        break;
    case TileDrawPass::GridGuides:
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            if (Page* page = spread->GetPage(i))
                page->DrawGridGuides(rc);
        }
        break;
    case TileDrawPass::RulerGuides:
        spread->DrawGuides(rc, spread->GetPagesRect());
        break;
    case TileDrawPass::Bleed:
        break;
    case TileDrawPass::MasterLayers:
        // Crop preview keeps the guides of the master layers hidden even while guides are switched
        // on.
        DrawMasterLayers(rc, document, spread, nullptr, !IsCropPreview() && TileEngine::GuidesVisible(),
                         false, false);
        break;
    case TileDrawPass::PageHints:
        spread->DrawPageHints(rc);
        break;
    }
}

void TileModel::DrawGuidePasses(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                                bool front, int bleed)
{
    // Meant to be called twice around the objects, with front false and then true, so that each
    // kind of guide is drawn in one of the two calls. With GuidesToBack true, true != false draws
    // the guides in the back call and true != true skips them in the front call.
    const bool guides = TileEngine::GuidesVisible() && TileEngine::GuidesToBack() != front;
    if (guides)
        DrawPass(TileDrawPass::PageGuides, rc, document, spread, bleed);
    // The snap grid has a side setting of its own and does not depend on GuidesVisible. Its place
    // between the page guides and the grid guides fixes which lines cover it when they share a
    // side.
    if (TileEngine::GridDotsToBack() != front)
        DrawPass(TileDrawPass::SnapGrid, rc, document, spread, bleed);
    if (guides) {
        DrawPass(TileDrawPass::GridGuides, rc, document, spread, bleed);
        DrawPass(TileDrawPass::RulerGuides, rc, document, spread, bleed);
    }
    // The bleed follows the side chosen for the guides but not their visibility, and a bleed of 0
    // skips the pass.
    if (bleed != 0 && TileEngine::GuidesToBack() != front)
        DrawPass(TileDrawPass::Bleed, rc, document, spread, bleed);
}

std::vector<DrawObject*> TileModel::GetPasteboardObjects()
{
    std::vector<DrawObject*> objects;
    DornelDoc* document = GetDocument();
    Spread* pasteboard = document ? document->GetSpecialSpread(0) : nullptr;
    if (!pasteboard)
        return objects;
    SelectAllVisitor visitor(document, true, true);
    pasteboard->WalkVisitor(&visitor, true);
    // The visitor and its list end with this method, so the pointers are copied into the returned
    // vector.
    for (int i = 0; i < visitor.Objects.GetCount(); ++i)
        objects.push_back(visitor.Objects.GetAt(i));
    return objects;
}

CRect TileModel::GetPaperBox(DrawObject* object) const
{
    CRect box = object->GetBBox(true);
    m_pEngine->GetObjectTransform(object, false).ApplyTo(static_cast<RECT&>(box));
    // After a rotation or mirroring the mapped corners can be in reverse order; normalizing keeps
    // width and height from turning negative.
    box.NormalizeRect();
    return box;
}

void TileModel::MoveObject(DrawObject* object, int dx, int dy)
{
    // A zero shift returns before ApplyTransform, so an object that does not move is left
    // untouched.
    if (dx == 0 && dy == 0)
        return;
    object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(dx, dy)), 0);
}

void TileModel::RefreshViewPaper()
{
    if (ITileView* view = m_pEngine->GetView())
        view->RefreshPaper();
}

CRect TileModel::GetVisiblePaperRect() const
{
    ITileView* view = m_pEngine->GetView();
    V2DScrollView32* scroll = view ? view->GetScrollView() : nullptr;
    // Without a scroll view the rectangle is empty, which the grid layout's KeepView takes as a
    // reason not to scroll.
    return scroll ? scroll->GetVisiblePaperRect() : CRect();
}

void TileModel::ScrollViewByPaper(int dx, int dy)
{
    ITileView* view = m_pEngine->GetView();
    V2DScrollView32* scroll = view ? view->GetScrollView() : nullptr;
    if (!scroll || (dx == 0 && dy == 0))
        return;
    // The distance comes in paper units and ScrollBy is given client pixels, so it is converted at
    // the view's current scale.
    const CSize pixels = scroll->PaperToClient(CSize(dx, dy));
    scroll->ScrollBy(pixels.cx, pixels.cy);
}
