/*
 * Shows and edits one logo on page 0 of a special document spread and sizes that page around the
 * logo. SetLogo fills the selection, gives the spread a page and takes over the logo object's
 * layout and colour; after that OnUpdate keeps the selection and the page in step with the
 * document's hints. Fitting goes through SetCanvasPageRect, which also asks the view to repaint.
 * The margins in m_pLayout must match those built into the page rectangle, because the content
 * area is found by taking them off again. Hit tests search a single logo object and find nothing
 * in a logo made of loose objects.
 */
#include "app/tile/TileLogo.h"

#include <algorithm>
#include <cstdlib>

#include "app/tile/ITileView.h"
#include "app/tile/TileEngine.h"
#include "app/tile/TileSettings.h"
#include "app/view/ViewAreaHint.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/logo/LogoObject.h"
#include "model/settings/Layout.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/hittest/ConnectorHitTestPointVisitor.h"
#include "model/visitors/hittest/HitTestPointVisitor.h"
#include "model/visitors/hittest/HitTestRectVisitor.h"
#include "model/visitors/hittest/HitTestVertexVisitor.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/mfc/CException.h"
#include "platform/ui/V2DScrollView32.h"

namespace {

constexpr DWORD kWhite = 0xFFFFFF;
// The hints the canvas follows.
enum : LONG
{
    kHintObjectsAdded = 4,
    kHintObjectsRemoved = 5,
    kHintObjectsChanged = 7,
    kHintObjectsMoved = 9,
    kHintObjectsRehomed = 18,
    kHintAreaChanged = 50,
    kHintLayoutChanged = 74,
    kHintMarginsChanged = 75,
    kHintRedrawArea = 10,
};

// The objects a hint carries: a selection, or one object.
std::vector<DrawObject*> HintedObjects(CObject* object)
{
    // The pointers are copied into a separate list, so OnUpdate can change the logo's selection
    // while it loops, even if the hint carries that same selection. A null object or one of
    // another type gives an empty list.
    std::vector<DrawObject*> objects;
    if (auto* selection = dynamic_cast<Selection*>(object)) {
        for (int i = 0; i < selection->GetCount(); ++i)
            objects.push_back(selection->GetAt(i));
    } else if (auto* single = dynamic_cast<DrawObject*>(object)) {
        objects.push_back(single);
    }
    return objects;
}

// Each side of the margins is a distance, not a coordinate: margins of 10, 20, 30 and 40 around 0,
// 0, 100, 100 give -10, -20, 130, 140.
CRect GrownByMargins(const CRect& rect, const CRect& margins)
{
    return {rect.left - margins.left, rect.top - margins.top, rect.right + margins.right,
            rect.bottom + margins.bottom};
}

} // namespace

TileLogo::TileLogo(TileEngine* engine)
    : TileModel(engine), m_pLayout(std::make_unique<Layout>()),
      m_bCanvasFixed(ReadTileSetting(u"Logo Canvas Fixed", false))
{
    // The layout is settled in steps, the later ones winning: a default Layout, then the document
    // model's, then a stored logo default. Each is copied into m_pLayout, so changes to the canvas
    // layout do not reach its source.
    DornelDoc* document = GetDocument();
    if (DocModel* model = document ? document->GetDocModel() : nullptr)
        *m_pLayout = model->GetLayout();
    const Layout* stored = nullptr;
    if (VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr)
        if (attributes->GetConst(CString(u"DefaultLogoLayout"), stored) && stored)
            *m_pLayout = *stored;
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and destroying them needs their full definitions.
TileLogo::~TileLogo() = default;

Spread* TileLogo::GetLogoSpread() const
{
    DornelDoc* document = GetDocument();
    return document ? document->GetSpecialSpread(kLogoSpreadKind) : nullptr;
}

// The index is ignored: whichever spread a caller asks for, it gets the logo spread, or null
// without one.
const Spread* TileLogo::GetSpread(int) const
{
    return GetLogoSpread();
}

Spread* TileLogo::GetSpread(int)
{
    return GetLogoSpread();
}

CRect TileLogo::GetLogoBounds() const
{
    if (!m_pLogo || m_pLogo->IsEmpty())
        return {};
    return m_pLogo->GetBoundsOnSpread(m_pLogo->GetFirstSpread(), V2DLtGeneral());
}

CRect TileLogo::GetPaperRect()
{
    if (!m_pLogo)
        return {0, 0, kEmptySide, kEmptySide};
    CRect paper = GetLogoBounds();
    // The paper grows by twice the longer side in each direction: a 100 by 40 logo gets 200 all
    // round, which makes 500 by 440.
    const int grow = 2 * std::max(paper.Width(), paper.Height());
    paper.InflateRect(grow, grow);
    return paper;
}

CRect TileLogo::GetContentRect()
{
    return m_pLogo ? GetLogoBounds() : CRect(0, 0, kEmptySide, kEmptySide);
}

void TileLogo::SetLogo(const std::vector<DrawObject*>* objects)
{
    if (!objects) {
        // The page of the logo spread keeps its rectangle; with the selection gone, the paper and
        // content rectangles fall back to the fixed empty square.
        m_pLogo.reset();
        return;
    }
    m_pLogo = std::make_unique<Selection>(GetDocument());
    for (DrawObject* object : *objects)
        m_pLogo->AddObject(object);
    Spread* spread = GetLogoSpread();
    // The selection is already in place at this point, so the logo is held even when there is no
    // spread to size.
    if (!spread)
        return;
    // SetCanvasLayout throws when page 0 is missing, so the page has to exist before the calls
    // below.
    if (spread->GetPageCount() == 0)
        spread->InsertPage(new Page(), nullptr, -1);
    spread->GetPage(0)->SetRect(GrownByMargins(GetLogoBounds(), m_pLayout->GetMargins()));
    // The page rectangle already includes these margins, so this call leaves its size alone and
    // just hands the page its layout. A logo object with a canvas layout of its own then swaps the
    // margins around the same content.
    SetCanvasLayout(*m_pLayout);
    if (LogoObject* logo = GetLogoObject()) {
        SetCanvasLayout(logo->GetCanvasLayout());
        if (const VorelGDI::CColour* colour = logo->GetCanvasColour())
            m_pBackground.reset(colour->Clone());
    }
}

LogoObject* TileLogo::GetLogoObject() const
{
    // Several objects, or a single one of another type, give null, and the hit tests and the
    // layout hints then do nothing.
    if (!m_pLogo || m_pLogo->GetCount() != 1)
        return nullptr;
    return dynamic_cast<LogoObject*>(m_pLogo->GetAt(0));
}

CRect TileLogo::GetCanvasRect() const
{
    const Spread* spread = GetLogoSpread();
    return spread ? spread->GetPagesRect() : CRect();
}

void TileLogo::SetBackground(const VorelGDI::CColour* source)
{
    // The colour is cloned, so the caller keeps its own; a null source drops the clone and Draw
    // falls back to white.
    m_pBackground.reset(source ? source->Clone() : nullptr);
    RedrawPaper(GetCanvasRect());
}

void TileLogo::AddToLogo(DrawObject* object)
{
    if (m_pLogo && object)
        m_pLogo->AddObject(object);
}

void TileLogo::SetCanvasLayout(const Layout& layout)
{
    Spread* spread = GetLogoSpread();
    if (!spread || spread->GetPageCount() == 0)
        throw CInvalidArgException();
    // The layout may be the model's own.
    const Layout next = layout;
    Page* page = spread->GetPage(0);
    // This refers into m_pLayout, so the new rectangle has to be worked out before m_pLayout is
    // overwritten at the end.
    const CRect& own = m_pLayout->GetMargins();
    const CRect& wanted = next.GetMargins();
    const CRect rect = page->GetRect();
    // Taking off the old margin and adding the new one holds the content edge still: with left 0,
    // an own margin of 10 and a wanted one of 25, the page starts at -15 and the content still at
    // 10.
    page->SetRect(CRect(rect.left + own.left - wanted.left, rect.top + own.top - wanted.top,
                        rect.right - own.right + wanted.right, rect.bottom - own.bottom + wanted.bottom));
    page->SetLayout(next);
    *m_pLayout = next;
}

void TileLogo::SetCanvasPageRect(const CRect& rect)
{
    Spread* spread = GetLogoSpread();
    if (!spread || spread->GetPageCount() == 0)
        return;
    Page* page = spread->GetPage(0);
    const CRect old = page->GetRect();
    const CRect& margins = m_pLayout->GetMargins();
    // The margin lines of a page rectangle, each a unit wider all round.
    const auto redrawMarginLines = [&](const CRect& pages) {
        const CRect inner(pages.left + margins.left, pages.top + margins.top, pages.right - margins.right,
                          pages.bottom - margins.bottom);
        const CRect lines[] = {
            {inner.left, inner.top, inner.right, inner.top},
            {inner.left, inner.bottom, inner.right, inner.bottom},
            {inner.left, inner.top, inner.left, inner.bottom},
            {inner.right, inner.top, inner.right, inner.bottom},
        };
        for (CRect line : lines) {
            // A bare line has no width or no height, and RedrawPaper ignores empty rectangles; the
            // extra unit gives it an area.
            line.InflateRect(1, 1);
            RedrawPaper(line);
        }
    };
    // Both sets are needed: the old lines have to vanish and the new ones appear.
    redrawMarginLines(old);
    redrawMarginLines(rect);
    // The strips between the old and the new edges.
    const int top = std::min(old.top, rect.top);
    const int bottom = std::max(old.bottom, rect.bottom);
    const int left = std::min(old.left, rect.left);
    const int right = std::max(old.right, rect.right);
    // Each strip spans the old and the new position of one edge: left edges at 0 and -20 give a
    // strip from -20 to 0. An edge that did not move gives an empty strip, which RedrawPaper
    // skips.
    RedrawPaper(CRect(left, top, std::max(old.left, rect.left), bottom));
    RedrawPaper(CRect(std::min(old.right, rect.right), top, right, bottom));
    RedrawPaper(CRect(left, top, right, std::max(old.top, rect.top)));
    RedrawPaper(CRect(left, std::min(old.bottom, rect.bottom), right, bottom));
    page->SetRect(rect);
}

// The grown rectangle becomes the whole page, so the margins lie inside the inch and are not added
// to it. The fixed flag is not consulted here.
void TileLogo::FitCanvasWithInch()
{
    CRect rect = GetLogoBounds();
    rect.InflateRect(72000, 72000);
    SetCanvasPageRect(rect);
}

void TileLogo::FitCanvas(const CRect* extra, bool force)
{
    if ((m_bCanvasFixed && !force) || !m_pLogo)
        return;
    CRect bounds = GetLogoBounds();
    if (extra)
        bounds.UnionRect(bounds, *extra);
    const CRect pages = GetCanvasRect();
    const CRect& margins = m_pLayout->GetMargins();
    // The centre is that of the content area without its margins, so unequal margins do not make
    // the canvas drift to one side.
    const CPoint middle((pages.left + margins.left + pages.right - margins.right) / 2,
                        (pages.top + margins.top + pages.bottom - margins.bottom) / 2);
    // The farther edge decides, which keeps the content centred: a middle of 50 and bounds from 30
    // to 90 give 20 and 40, so dx is 40 and the content runs from 10 to 90.
    const int dx = std::max(middle.x - bounds.left, bounds.right - middle.x);
    const int dy = std::max(middle.y - bounds.top, bounds.bottom - middle.y);
    SetCanvasPageRect(CRect(middle.x - margins.left - dx, middle.y - margins.top - dy,
                            middle.x + dx + margins.right, middle.y + dy + margins.bottom));
}

void TileLogo::FitCanvasUnlessFixed(const CRect* extra)
{
    if (!m_bCanvasFixed)
        FitCanvas(extra, false);
}

void TileLogo::Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    if (!document || !document->IsContentReady())
        return;
    Spread* spread = GetLogoSpread();
    const CRect canvas = GetCanvasRect();
    DrawShadowedPaper(rc, canvas, m_pBackground ? m_pBackground->GetRGB() : kWhite);

    // The order decides what covers what: paper, guides sent to the back, the logo's objects, the
    // spread, and last the guides kept in front. A bleed of 0 turns the bleed pass off.
    DrawGuidePasses(rc, document, spread, false, 0);
    if (m_pLogo) {
        for (int i = 0; i < m_pLogo->GetCount(); ++i) {
            DrawObject* object = m_pLogo->GetAt(i);
            // A logo placeholder without its artwork draws nothing here.
            if (const auto* logo = dynamic_cast<const LogoObject*>(object); logo && !logo->HasChildren())
                continue;
            rc.PushWorldTransform(object->GetLocalTransform());
            object->Render(rc);
            rc.PopWorldTransform();
        }
    }
    if (spread) {
        rc.PushWorldTransform(spread->GetLocalTransform());
        spread->Render(rc);
        rc.PopWorldTransform();
    }
    DrawGuidePasses(rc, document, spread, true, 0);
}

DrawObject* TileLogo::GetDropContainer(DrawObject* object)
{
    if (!m_pLogo)
        return nullptr;
    // A lone group takes the drop into itself, unless it is the very object being dropped, which
    // cannot become its own container.
    if (m_pLogo->GetCount() == 1)
        if (auto* group = dynamic_cast<GroupObject*>(m_pLogo->GetAt(0)); group && group != object)
            return group;
    return m_pLogo->GetFirstSpread();
}

int TileLogo::ToleranceInPaper(int tolerance) const
{
    // Zero is a real tolerance and is kept; a negative one asks for the default in screen pixels,
    // converted to paper units through the scroll view.
    if (tolerance >= 0)
        return tolerance;
    ITileView* view = GetEngine()->GetView();
    V2DScrollView32* scroll = view ? view->GetScrollView() : nullptr;
    return scroll ? scroll->ClientToPaper(CSize(kToleranceScreenPixels, kToleranceScreenPixels)).cx : 0;
}

bool TileLogo::HitTestVertex(const CPoint& point, const Selection* exclude, int tolerance,
                             DrawObject*& object, int& vertexIndex, CPoint& vertex)
{
    // The outputs get defined values before the search, so a caller can read them after a miss
    // too.
    object = nullptr;
    vertexIndex = 0;
    vertex = point;
    LogoObject* logo = GetLogoObject();
    return logo &&
           VertexHitIn(*logo, point, exclude, ToleranceInPaper(tolerance), object, vertexIndex, vertex);
}

bool TileLogo::HitTestConnector(Selection& out, const CPoint& point, bool enterGroups, int tolerance,
                                int option)
{
    LogoObject* logo = GetLogoObject();
    if (!logo)
        return false;
    ConnectorHitTestPointVisitor visitor(&out, point.x, point.y, enterGroups, ToleranceInPaper(tolerance),
                                         option != 0, true, logo);
    logo->WalkVisitor(&visitor, true);
    return !out.IsEmpty();
}

bool TileLogo::HitTestRect(Selection& out, const CRect& rect, bool enterGroups, int mode, bool enclosed)
{
    LogoObject* logo = GetLogoObject();
    if (!logo)
        return false;
    HitTestRectVisitor visitor(&out, rect.left, rect.top, rect.right, rect.bottom, enterGroups,
                               ToleranceInPaper(-1), enclosed ? 1 : mode, logo);
    // With false the logo object itself is no hit, just what it holds; the point tests pass true
    // and can return the logo object.
    logo->WalkVisitor(&visitor, false);
    return !out.IsEmpty();
}

bool TileLogo::HitTest(Selection& out, const CPoint& point, bool enterGroups, int tolerance, int option)
{
    LogoObject* logo = GetLogoObject();
    if (!logo)
        return false;
    HitTestPointVisitor visitor(&out, point.x, point.y, enterGroups, ToleranceInPaper(tolerance), option != 0,
                                true, logo);
    logo->WalkVisitor(&visitor, true);
    return !out.IsEmpty();
}

CRect TileLogo::GetCorrectedCanvasRect() const
{
    CRect canvas = GetCanvasRect();
    canvas.right += m_Extra[2];
    canvas.bottom += m_Extra[3];
    return canvas;
}

void TileLogo::RedrawPaper(const CRect& rect)
{
    ITileView* view = GetEngine() ? GetEngine()->GetView() : nullptr;
    if (!view || rect.IsRectEmpty())
        return;
    // The hint object lives on the stack, so it is valid for the length of this call and the view
    // must not keep its address.
    ViewAreaHint area(nullptr, rect);
    view->OnUpdate(nullptr, kHintRedrawArea, &area);
}

void TileLogo::OnUpdate(CView* sender, LONG hint, CObject* object)
{
    switch (hint) {
    case kHintObjectsAdded:
    case kHintObjectsRehomed:
        // The Contains check keeps an object from being listed twice. The canvas size is left
        // alone here and changes with the hints handled further down.
        if (m_pLogo)
            for (DrawObject* added : HintedObjects(object))
                if (!m_pLogo->Contains(added))
                    m_pLogo->AddObject(added);
        break;
    case kHintObjectsRemoved:
        if (m_pLogo)
            for (DrawObject* removed : HintedObjects(object))
                m_pLogo->RemoveObject(removed);
        break;
    case kHintObjectsChanged:
    case kHintObjectsMoved:
        FitCanvasUnlessFixed(nullptr);
        break;
    case kHintAreaChanged:
        // The area is joined with the logo's bounds in FitCanvas, so the canvas can reach beyond
        // the logo's own objects.
        if (const auto* area = dynamic_cast<const ViewAreaHint*>(object))
            FitCanvasUnlessFixed(&area->m_rect);
        else
            FitCanvasUnlessFixed(nullptr);
        break;
    case kHintLayoutChanged:
    case kHintMarginsChanged:
        if (LogoObject* logo = GetLogoObject()) {
            // The old rectangle is taken before the layout changes, because narrower margins
            // uncover ground that the new rectangle no longer includes.
            const CRect before = GetCorrectedCanvasRect();
            SetCanvasLayout(logo->GetCanvasLayout());
            CRect changed;
            changed.UnionRect(before, GetCorrectedCanvasRect());
            RedrawPaper(changed);
        }
        break;
    default:
        break;
    }
    // The base class gets each hint, including those already handled above.
    TileModel::OnUpdate(sender, hint, object);
}
