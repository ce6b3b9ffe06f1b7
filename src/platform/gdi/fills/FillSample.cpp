/*
 * Paints one rectangle over the bounds into an off-screen bitmap and returns its pixels. Both
 * functions give a null image for an empty size, empty bounds or a context without a bitmap.
 */
#include "platform/gdi/fills/FillSample.h"

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"

QImage RenderFillSample(const VorelGDI::CFill& fill, const QSize& size, const CRect& bounds)
{
    if (size.isEmpty() || bounds.IsRectEmpty())
        return QImage();
    VorelGDI::CBitmapRC context(size.width(), size.height());
    const VorelGDI::CLtBitmap* bitmap = context.GetBitmap();
    if (!bitmap)
        return QImage();
    context.SetMapMode(true);
    context.SetViewTransform(V2DLtGeneral(CRect(0, 0, size.width(), size.height()), bounds));
    // A none fill draws nothing, so the picture keeps the context's initial background.
    if (!fill.IsNone()) {
        context.PushBrush(fill);
        context.Rectangle(bounds);
        context.PopBrush();
    }
    // The deep copy lets the picture outlive the context, which is destroyed on return.
    return context.GetBitmap()->GetImage().copy();
}

QImage RenderTransparencySample(const VorelGDI::CFill& transparency, const QSize& size, const CRect& bounds)
{
    if (size.isEmpty() || bounds.IsRectEmpty())
        return QImage();
    VorelGDI::CBitmapRC context(size.width(), size.height());
    if (!context.GetBitmap())
        return QImage();
    context.SetMapMode(true);
    context.SetViewTransform(V2DLtGeneral(CRect(0, 0, size.width(), size.height()), bounds));
    const VorelGDI::CFillSolid black(DWORD(0));
    // A none transparency still paints, as plain black: the fully opaque case.
    if (transparency.IsNone())
        context.PushBrush(black);
    else
        context.PushBrush(black, transparency);
    context.Rectangle(bounds);
    context.PopBrush();
    return context.GetBitmap()->GetImage().copy();
}
