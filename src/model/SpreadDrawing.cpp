// The spread's drawing passes: papers and their backgrounds, margins, the
// layers over their masters, guides and page hints.
#include "model/Spread.h"

#include "model/CPageHint.h"
#include "model/ColourScheme.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCRect.h"
#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace {

constexpr int kColourSchemeInForce = 1;
constexpr int kDrawModeWithoutScheme = 5;

} // namespace

// Works out one scheme for the whole spread, then for each page the paper's area with its bleed
// and, where the page has a background of its own in use, a scheme changed for that page alone.
void Spread::DrawPages(VorelGDI::CRenderContextStack& context, int bleed)
{
    const ColourScheme* scheme = nullptr;
    if (m_pDocument && m_pDocument->GetColourSchemeState() == kColourSchemeInForce &&
        context.GetDrawMode() != kDrawModeWithoutScheme)
        scheme = m_pDocument->GetColourScheme();
    const CRect all = GetPagesBounds();
    // Bleed is added only on sides that face out of the spread, tested by a point bleed units
    // beyond the middle of each side. With bounds 0..200 across, pages at 0..100 and 100..200 and
    // a bleed of 10, the first page probes -10 and 110: it grows to -10 on the left but stays at
    // 100 on the right, so it does not run over its neighbour.
    auto outside = [&](LONG x, LONG y) { return !PtInRect(all, CPoint(x, y)); };
    for (int i = 0; i < GetPageCount(); ++i) {
        Page* page = m_Pages[static_cast<std::size_t>(i)];
        const CRect rect = page->GetRect();
        const CPoint centre = rect.CenterPoint();
        CRect grown = rect;
        if (outside(rect.left - bleed, centre.y))
            grown.left -= bleed;
        if (outside(rect.right + bleed, centre.y))
            grown.right += bleed;
        if (outside(centre.x, rect.top - bleed))
            grown.top -= bleed;
        if (outside(centre.x, rect.bottom + bleed))
            grown.bottom += bleed;
        const WebPageProperties* properties = scheme ? GetDrawingPageProperties(i) : nullptr;
        const WebBackgroundInfo* own = properties ? properties->GetBackgroundInfo() : nullptr;
        if (own && own->GetInUse()) {
            // The page's background goes into a clone, so the document's scheme reaches the pages
            // after it unchanged.
            const Kernel::CPtr<ColourScheme> copy(scheme->Clone());
            copy->ApplyPageBackground(*own);
            page->DrawPaper(context, copy.get(), grown);
        } else {
            page->DrawPaper(context, scheme, grown);
        }
    }
}

void Spread::DrawPapers(VorelGDI::CRenderContextStack& context)
{
    for (Page* page : m_Pages)
        page->DrawPaper(context);
}

void Spread::DrawMargins(VorelGDI::CRenderContextStack& context)
{
    for (Page* page : m_Pages)
        page->DrawMargins(context);
}

void Spread::RenderWithMasters(VorelGDI::CRenderContextStack& context)
{
    const int mode = context.GetDrawMode();
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        const LayerInfo* info = layer->GetInfo();
        // The HTML picture mode ignores both flags. In other modes a hidden layer is skipped, and
        // a visible one that is not printable shows on screen only.
        const bool drawn = mode == VorelGDI::CRenderContext::DrawModeHTMLPicture ||
                           (info->m_Visible && (info->m_Printable || mode == VorelGDI::CRenderContext::DrawModeScreen));
        if (!drawn)
            continue;
        // Masters go first, one for each page, so that the layer's own objects are painted over
        // them.
        for (int i = 0; i < GetPageCount(); ++i)
            Page::DrawMaster(context, layer->GetMasterSpread(static_cast<unsigned>(i)), GetSpreadNumber(), -1);
        layer->Render(context);
    }
}

void Spread::DrawGuides(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    // An empty rectangle asks for guides across the spread's pages.
    const CRect across = rect.IsRectEmpty() ? GetPagesRect() : rect;
    for (Layer* layer = GetNextLayer(); layer; layer = GetNextLayer(layer)) {
        if (layer->GetInfo()->m_Visible)
            layer->DrawGuides(context, across);
    }
}

void Spread::DrawPageHints(VorelGDI::CRenderContextStack& context)
{
    // Drawn without a view: the window is laid out in the spread's own
    // terms, and no edit control is made.
    for (const auto& hint : m_PageHints)
        hint->Draw(&context, nullptr);
}
