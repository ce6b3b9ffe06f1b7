/*
 * Draws a text sample at a fixed scale instead of fitting it to the window. Draw makes the
 * document, has the derived class build and style the sample, measures it, sets the view transform
 * and renders.
 */
#include "ui/previews/ObStyleAttPreview_Text.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/gdi/render/CRenderContextStack.h"

ObStyleAttPreview_Text::ObStyleAttPreview_Text(QWidget* parent) : ObStyleAttPreviewWnd(parent)
{
}

ObStyleAttPreview_Text::~ObStyleAttPreview_Text() = default;

V2DLtGeneral ObStyleAttPreview_Text::RealSizeTransform(const CRect& bounds, const CRect& area)
{
    // Text 300000 units wide comes out 400 pixels wide; in an area from 10 to 410, dx is 210 - 200
    // = 10. Larger text runs over both sides equally.
    const double scale = 1.0 / kUnitsPerPixel;
    const double dx = (area.left + area.right) / 2.0 - (bounds.left + bounds.right) / 2.0 * scale;
    const double dy = (area.top + area.bottom) / 2.0 - (bounds.top + bounds.bottom) / 2.0 * scale;
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

void ObStyleAttPreview_Text::Draw()
{
    VorelGDI::CRenderContextStack* rc = GetRenderContext();
    if (!rc)
        return;
    WaitCursor wait;
    std::unique_ptr<DornelDoc> document = MakeSampleDocument();
    DrawObject* sample = document ? MakeSample(*document) : nullptr;
    if (!sample)
        return;
    ApplyStyle(*document, *sample);
    // Measured after styling, because the style can change the text's size and the centring has to
    // use the final bounds.
    m_rcSample = CRect(sample->GetBBox(true));
    CRect area = GetPreviewRect();
    area.DeflateRect(kMargin, kMargin);
    rc->SetViewTransform(RealSizeTransform(m_rcSample, area));
    RenderSample(*document);
    DeleteSample(*document, sample);
}
