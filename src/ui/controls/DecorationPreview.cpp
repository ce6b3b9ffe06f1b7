#include "ui/controls/DecorationPreview.h"

#include "model/shapes/DecorationObject.h"
#include "platform/gdi/render/CRenderContextStack.h"

DecorationPreview::DecorationPreview(QWidget* parent) : CPreviewWnd(parent)
{
}

void DecorationPreview::Init(const CRect& rect)
{
    CPreviewWnd::Init();
    m_sample = rect;
}

void DecorationPreview::SetDecoration(DecorationObject* decoration)
{
    m_pDecoration = decoration;
    UpdatePreview();
    repaint();
}

void DecorationPreview::SetZoom(int level)
{
    m_nZoom = std::max(0, level);
    UpdatePreview();
    repaint();
}

CRect DecorationPreview::ShownRect() const
{
    // The art lies round the sample: the room it takes outside is kept in
    // view, and zooming closes in on the top left corner.
    const int width = m_sample.Width();
    const int height = m_sample.Height();
    const double factor = 1.0 + m_nZoom * 0.14;
    const int marginX = width / 4;
    const int marginY = height / 4;
    CRect shown(m_sample.left - marginX, m_sample.top - marginY, 0, 0);
    shown.right = shown.left + int((width + 2 * marginX) / factor);
    shown.bottom = shown.top + int((height + 2 * marginY) / factor);
    return shown;
}

V2DLtGeneral DecorationPreview::GetTransform() const
{
    // A square in the middle of the window: the art keeps its proportions.
    CRect window = GetPreviewRect();
    window.DeflateRect(kMargin, kMargin);
    const int side = std::max(1, std::min(window.Width(), window.Height()));
    const CPoint centre = window.CenterPoint();
    const CRect square(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
    return V2DLtGeneral(square, ShownRect());
}

void DecorationPreview::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    if (!context || !m_pDecoration || !m_pDecoration->HasTiles())
        return;
    RECT sample{m_sample.left, m_sample.top, m_sample.right, m_sample.bottom};
    m_pDecoration->DrawDecoration(*context, &sample);
    context->EndPainting();
}
