/*
 * Draws a spread into a bitmap in one pass under a lock: Run makes a 32-bit context of the target
 * size, DrawSpread paints shadow, papers, border and objects in that order, and the detached
 * bitmap goes to the caller's pointer. PlacePages does the fitting in whole pixels, and the view
 * transform is derived from its result, so the later drawing works in document coordinates. The
 * callback is told last, after the lock has been released.
 */
#include "document/templates/DocumentSpreadPreviewDraw.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/KeptMasterOffsets.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

constexpr int kInset = 4;
// Document units in a screen pixel at 100 %.
constexpr double kUnitsPerPixel = 750.0;
constexpr DWORD kBorderColour = 119 | 119 << 8 | 119 << 16;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr int kPenWidth = 1250;
constexpr LONG kShadowPixels = 3;
constexpr int kColourSchemeInForce = 1;
constexpr int kDrawModeExport = 2;
constexpr int kSmoothBitmaps = 2;
constexpr int kColourOrder = 1;

// Pens are measured on the picture: the document width at the scale drawn.
int PenPixels(double scale)
{
    // At 100 % this is 1250 / 750, rounded to 2 pixels. The lower bound of 1 keeps lines from
    // vanishing at small scales.
    return std::max(1, int(kPenWidth * scale + 0.5));
}

void FillRect(VorelGDI::CRenderContextStack& rc, const CRect& rect, DWORD colour, int pen)
{
    // The pen has the fill's colour, so the rectangle shows no outline of its own. Pen and brush
    // are popped in reverse order to leave the context as it was.
    rc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, pen, colour));
    rc.PushBrush(VorelGDI::CSurfaceBrush(colour));
    rc.Rectangle(rect);
    rc.PopBrush();
    rc.PopPen();
}

// The scheme a page of the spread is drawn in: the site's, with the page's
// own background when it has one switched on; null for none.
Kernel::CPtr<ColourScheme> PageScheme(Spread& spread, int index, bool backgrounds)
{
    auto* document = dynamic_cast<DornelDoc*>(spread.GetDocument());
    ColourScheme* scheme = document && document->GetColourSchemeState() == kColourSchemeInForce
                               ? document->GetColourScheme()
                               : nullptr;
    if (!scheme)
        return {};
    // The page's background is applied to a clone, so the document's own scheme is not altered for
    // the pages drawn after it.
    Kernel::CPtr<ColourScheme> copy(scheme->Clone());
    // The background record is that of the page's master, when it has one.
    Layer* first = spread.GetNextLayer();
    Spread* master =
        first && !spread.IsMasterSpread() ? first->GetMasterSpread(static_cast<unsigned>(index)) : nullptr;
    // With backgrounds off there are no properties to look at, and the plain scheme is returned. A
    // page without a master falls back to the spread's own properties.
    const WebPageProperties* properties =
        !backgrounds ? nullptr : master ? master->GetPageProperties() : spread.GetPageProperties();
    const WebBackgroundInfo* own = properties ? properties->GetBackgroundInfo() : nullptr;
    if (own && own->GetInUse())
        copy->ApplyPageBackground(*own);
    return copy;
}

} // namespace

DocumentSpreadPreviewDraw::DocumentSpreadPreviewDraw(DocumentSpreadPreviewDrawInterface* callback,
                                                     Kernel::CPtr<VorelGDI::CLtBitmap>* result, int width,
                                                     int height, Spread* spread)
    : m_Target(0, 0, width, height), m_pSpread(spread), m_pResult(result), m_pCallback(callback)
{
}

DocumentSpreadPreviewDraw::~DocumentSpreadPreviewDraw() = default;

CRect DocumentSpreadPreviewDraw::PlacePages(const CRect& pages, const CRect& target, bool keepNaturalSize)
{
    if (pages.Width() <= 0 || pages.Height() <= 0)
        return CRect();
    CRect box = target;
    box.DeflateRect(kInset, kInset);
    if (box.Width() <= 0 || box.Height() <= 0)
        return CRect();
    // Both sides must be smaller than the box. If either is not, the fit below shrinks the spread
    // anyway. Pages of 600000 x 450000 units are 800 x 600 pixels, so in a 1000 x 800 target the
    // box becomes 800 x 600 instead of 992 x 792.
    if (keepNaturalSize) {
        const double naturalWidth = pages.Width() / kUnitsPerPixel;
        const double naturalHeight = pages.Height() / kUnitsPerPixel;
        if (naturalWidth < box.Width() && naturalHeight < box.Height()) {
            const CPoint centre = box.CenterPoint();
            const int w = std::max(1, int(naturalWidth + 0.5)), h = std::max(1, int(naturalHeight + 0.5));
            // The far edges are the near ones plus w and h, so an odd size loses no pixel to the
            // halving.
            box = CRect(centre.x - w / 2, centre.y - h / 2, centre.x - w / 2 + w, centre.y - h / 2 + h);
        }
    }
    // The smaller ratio lets both sides fit. Pages of 300000 x 150000 in a 208 x 208 target have a
    // 200 x 200 box and a scale of 1/1500, which gives 200 x 100 pixels at left 4, top 54.
    const double scale = std::min(double(box.Height()) / pages.Height(), double(box.Width()) / pages.Width());
    const int w = std::max(1, int(pages.Width() * scale + 0.5));
    const int h = std::max(1, int(pages.Height() * scale + 0.5));
    const int left = box.left + (box.Width() - w) / 2;
    const int top = box.top + (box.Height() - h) / 2;
    return CRect(left, top, left + w, top + h);
}

void DocumentSpreadPreviewDraw::DrawSpread(VorelGDI::CRenderContextStack& rc, Spread& spread, const CRect& target)
{
    auto* document = dynamic_cast<DornelDoc*>(spread.GetDocument());
    // Masters are drawn at the heights of this spread's pages, then given
    // back the heights they had.
    const KeptMasterOffsets kept(spread.GetDocument());
    // The heights change only after `kept` has been constructed, and its scope covers the early
    // return below as well. The pages' rectangle is measured after this step.
    if (!spread.IsMasterSpread())
        spread.ApplyMasterHeights();
    const CRect pages = spread.GetPagesRect();
    const CRect placed = PlacePages(pages, target, m_bKeepNaturalSize);
    if (placed.IsRectEmpty())
        return;
    // One scale serves both axes, as the placed rectangle has the pages' shape to within a pixel's
    // rounding. The offsets carry the pages' corner to the placed corner: with left 1500, scale
    // 1/750 and placed left 4, the offset is 2 and 1500 lands on 2 + 2 = 4.
    const double scale = double(placed.Width()) / pages.Width();
    rc.SetViewTransform(
        V2DLtGeneral(scale, 0, 0, scale, placed.left - pages.left * scale, placed.top - pages.top * scale));

    CRect shadow = pages;
    // Needs the view transform set above: the shadow is 3 pixels wide on the picture whatever the
    // scale, which at 1/750 is 2250 document units.
    const CSize offset = rc.DPtoLP(CSize(kShadowPixels, kShadowPixels));
    shadow.OffsetRect(offset.cx, offset.cy);
    const int pen = PenPixels(scale);
    FillRect(rc, shadow, kBorderColour, pen);
    // Pushed only after the shadow, which reaches beyond the pages and would be cut off. From here
    // to the matching pop, whatever runs over the pages' edge is clipped.
    rc.PushClipArea(pages);
    for (int i = 0; i < spread.GetPageCount(); ++i) {
        Page* page = spread.GetPage(i);
        const Kernel::CPtr<ColourScheme> scheme = PageScheme(spread, i, m_bDrawBackgrounds);
        // Without a colour scheme in force the page is plain white paper, and no background is
        // drawn on it even when backgrounds are on.
        if (!scheme) {
            FillRect(rc, page->GetRect(), kWhite, pen);
            continue;
        }
        FillRect(rc, page->GetRect(), Page::GetBackgroundColour(*scheme), pen);
        if (m_bDrawBackgrounds)
            page->DrawBackground(rc, *scheme, false, page->GetRect());
    }
    // The border over the papers' edges.
    rc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, pen, kBorderColour));
    rc.PushBrush(VorelGDI::CSurfaceBrush());
    // Drawn before the layers, so objects at the edge of a page lie over the border.
    rc.Rectangle(pages);
    rc.PopBrush();
    rc.PopPen();
    if (m_bDrawBackgrounds) {
        DrawMasterLayers(rc, document, &spread, nullptr, false, false, false);
    } else {
        // With backgrounds off, the spread's own layers are rendered directly and the masters'
        // objects are left out.
        for (Layer* layer = spread.GetNextLayer(); layer; layer = spread.GetNextLayer(layer))
            layer->Render(rc);
    }
    rc.PopClipArea();
}

void DocumentSpreadPreviewDraw::Run()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // Dropped first, so a run that returns early does not leave the context of the run before.
        // Such a run also leaves *m_pResult untouched and does not tell the callback.
        m_pContext.reset();
        if (!m_pSpread || m_Target.Width() <= 0 || m_Target.Height() <= 0)
            return;
        m_pContext =
            std::make_unique<VorelGDI::CAlphaBitmapRC>(kColourOrder, m_Target.Width(), m_Target.Height(), 32);
        if (!m_pContext->IsValid())
            return;
        m_pContext->SetDrawMode(kDrawModeExport);
        m_pContext->SetBitmapSmoothing(kSmoothBitmaps);
        if (auto* document = dynamic_cast<DornelDoc*>(m_pSpread->GetDocument()))
            m_pContext->SetFontMap(document->GetFontMap());
        DrawSpread(*m_pContext, *m_pSpread, m_Target);
        // Done on the finished picture, while the context still holds the bitmap that DetachBitmap
        // hands over.
        m_pContext->SetBitmapAlpha();
        if (m_pResult)
            *m_pResult = m_pContext->DetachBitmap();
    }
    // Called outside the lock: the mutex is not recursive, so a callback that started Run again
    // would otherwise block on it.
    if (m_pCallback)
        m_pCallback->SpreadDrawn(this);
}
