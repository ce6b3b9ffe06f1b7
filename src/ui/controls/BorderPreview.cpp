/*
 * Draws a border around a sample rectangle that the transform maps into the window less its
 * margin.
 */
#include "ui/controls/BorderPreview.h"

#include "model/Border.h"
#include "platform/gdi/render/CRenderContextStack.h"

BorderPreview::BorderPreview(QWidget* parent) : CPreviewWnd(parent)
{
}

void BorderPreview::Init(const CRect& rect)
{
    CPreviewWnd::Init();
    m_sample = rect;
}

CRect BorderPreview::GetDrawRect() const
{
    CRect rect = GetPreviewRect();
    rect.DeflateRect(kMargin, kMargin);
    return rect;
}

void BorderPreview::SetBorder(Border* border)
{
    m_pBorder = border;
    // The style is changed in the caller's border and not in a copy, so the sides stay switched on
    // there after the preview is done.
    if (m_pBorder)
        m_pBorder->SetStyle(m_pBorder->GetStyle() & ~DWORD(Border::AllEdgesHidden));
    UpdatePreview();
    repaint();
}

V2DLtGeneral BorderPreview::GetTransform() const
{
    return V2DLtGeneral(GetDrawRect(), m_sample);
}

void BorderPreview::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    // A border without width draws nothing.
    if (!context || !m_pBorder || m_pBorder->GetWidth() <= 0)
        return;
    m_pBorder->Render(*context, m_sample);
    context->EndPainting();
}
