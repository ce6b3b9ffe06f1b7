/*
 * Renders a spread's first page into a white image, paper first and then the objects with their
 * masters.
 */
#include "support/document/PageDrawing.h"

#include "model/Spread.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "support/WhiteImage.h"

QImage DrawFirstPageAsEditor(Spread& spread)
{
    constexpr int kPx = 750; // document units per pixel at 96 dpi
    const CRect page = spread.GetPageRect(0);
    // A page of 612000 by 792000 units gives 816 by 1056 pixels.
    QImage image = WhiteImage(page.Width() / kPx, page.Height() / kPx);
    VorelGDI::CRenderContextStack context(image, 96);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    const double scale = 1.0 / kPx;
    // Scales units to pixels and moves the page's top left corner to pixel (0, 0).
    context.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, -page.left * scale, -page.top * scale));
    spread.DrawPages(context, 0);
    spread.RenderWithMasters(context);
    context.EndPainting();
    return image.convertToFormat(QImage::Format_RGB32);
}
