/*
 * Finds the colours a print job uses by drawing each sheet into one tiny image through a
 * colour-counting draw mode. The image is only scratch space: the results come from the counting
 * mode and are copied into the members once drawing is over.
 */
#include "dialogs/print/DNColourCounter.h"

#include <QImage>

#include "platform/gdi/render/CDrawModeColourCount.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "print/BasePaginate.h"
#include "print/CPrintRenderer.h"

int DNColourCounter::CountColours(const BasePaginate& paginator, DornelDoc* document, bool findDarkest)
{
    m_Colours.clear();
    m_bDarkest = false;
    m_bPictures = false;
    m_Darkest = 0;
    // One pixel per thousand page units: the colours, not the detail.
    const CSize paper = paginator.GetPaperSize();
    // Rounded up, and at least one pixel a side: a width of 210500 units gives 211499 / 1000 = 211
    // pixels. The sum is 64-bit, so a huge paper size cannot overflow it.
    QImage image(std::max(1, int((qint64(paper.cx) + 999) / 1000)), std::max(1, int((qint64(paper.cy) + 999) / 1000)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Made outside the block, so its counts can still be read after the render context is gone.
    VorelGDI::CDrawModeColourCount count(findDarkest);
    {
        VorelGDI::CRenderContextStack rc(image, 72);
        rc.SetViewTransform(V2DLtGeneral(V2DLtScale(0.001)));
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        rc.PushImageAdjustments(count);
        for (int sheet = 0; sheet < paginator.GetSheetCount(); ++sheet) {
            CPrintRenderer renderer(paginator.GetSheet(sheet), document, nullptr);
            renderer.Render(rc, CRect(0, 0, paper.cx, paper.cy));
        }
        rc.PopImageAdjustments();
    }
    for (int i = 0; i < count.UsedColours(); ++i)
        m_Colours.push_back(count.GetUsedCol(i));
    m_bDarkest = count.HasDarkest();
    m_Darkest = count.GetDarkest();
    m_bPictures = count.HasPictures();
    return GetCount();
}
