/*
 * Draws a spread layer by layer, with the master pages of each layer under its own objects. For
 * each page, GetPagePlacement supplies the clip rectangle and the origin shift; between the
 * matching pushes and pops either the master and its guides are drawn or, in page-number mode, a
 * label. The layer's own objects follow after the page loop and are left out in page-number mode.
 * The first page index is worked out once per spread and passed down.
 */
#include "document/MasterPageDraw.h"

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/geom/V2DLtTranslate.h"

namespace
{
// Document units in a point.
constexpr int kUnitsPerPoint = 1000;

// Names the master for one page of the spread. By index, the page is counted from the spread's
// first page and halved when masters are placed by spread: first index 4 and page 1 give 5, then
// 2. Otherwise the name comes from the spread number of the layer's master, and is empty when the
// layer has none for that page.
CString PageLabel(DornelDoc* document, Layer* layer, int pageOfSpread, int firstPageIndex, bool labelsByIndex)
{
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    if (!docModel)
        return CString();
    if (labelsByIndex) {
        int index = firstPageIndex + pageOfSpread;
        if (docModel->PlacesMastersBySpread())
            index /= 2;
        return docModel->GetPageName(index);
    }
    if (Spread* master = layer->GetMasterSpread(static_cast<unsigned>(pageOfSpread)))
        return docModel->GetPageName(master->GetSpreadNumber());
    return CString();
}

// The label centred in the page's device rectangle, at three tenths of a
// point per pixel of its height.
void DrawPageLabel(VorelGDI::CRenderContextStack& rc, const CRect& logical, const CRect& device,
                   const CString& text)
{
    LOGFONT font;
    font.lfFaceName = CString(u"Arial");
    // A page 200 pixels high gives -200 * 3 * 1000 / 10 = -60000, that is 60 points; the negative
    // sign asks for character height rather than cell height.
    font.lfHeight = -LONG(device.Height()) * 3 * kUnitsPerPoint / 10;
    rc.PushFont(font);
    rc.PushBrush(VorelGDI::CSurfaceBrush(0x000000));
    rc.TextOutW(logical.CenterPoint(), text,
                VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle);
    rc.PopBrush();
    rc.PopFont();
}
} // namespace

void MasterPageDraw::DrawMasterLayers(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                                      const CRect* clip, bool guides, bool pageNumbers, bool labelsByIndex)
{
    if (!spread)
        return;
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    const int firstPageIndex = docModel ? docModel->GetFirstPageIndex(spread) : 0;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        DrawLayerWithMasters(rc, document, spread, layer, clip, guides, pageNumbers, labelsByIndex, firstPageIndex);
}

void MasterPageDraw::DrawLayerWithMasters(VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                                          Layer* layer, const CRect* clip, bool guides, bool pageNumbers,
                                          bool labelsByIndex, int firstPageIndex)
{
    if (!spread || !layer)
        return;
    // A layer without info gets no masters, but its own objects can still be rendered below.
    const LayerInfo* info = layer->GetInfo();
    // Masters follow the rule the layer's own objects are drawn by.
    const bool drawMasters = info && Layer::IsDrawnInMode(*info, rc.GetDrawMode());
    if (drawMasters) {
        for (int i = 0; i < spread->GetPageCount(); ++i) {
            CRect rect;
            CPoint offset;
            if (!GetPagePlacement(rect, offset, document, spread, spread->GetPage(i), clip))
                continue;
            // Taken before the world transform is pushed, while rect still matches the current
            // coordinates.
            const CRect device = rc.LPtoDP(rect);
            // The clip goes on before the shift because rect is in unshifted coordinates; the pops
            // run in reverse order.
            rc.PushClipArea(rect);
            rc.PushWorldTransform(V2DLtTranslate(offset.x, offset.y));
            Spread* master = layer->GetMasterSpread(static_cast<unsigned>(i));
            if (pageNumbers) {
                // The label is placed in the page's own coordinates.
                CRect local = rect;
                local.OffsetRect(-offset.x, -offset.y);
                DrawPageLabel(rc, local, device, PageLabel(document, layer, i, firstPageIndex, labelsByIndex));
            } else {
                if (info->m_MasterpageVisible && master)
                    Page::DrawMaster(rc, master, spread->GetSpreadNumber(), firstPageIndex + i);
                if (guides && master)
                    Page::DrawMasterGuides(rc, master, spread->GetPagesRect());
            }
            rc.PopWorldTransform();
            rc.PopClipArea();
        }
    }
    if (!pageNumbers)
        layer->Render(rc);
}
