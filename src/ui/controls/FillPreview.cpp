/*
 * Renders a preview picture in two steps: DrawBackground paints the checkerboard, then Draw lays
 * the fill over it in fill coordinates, which GetTransform relates to the window. The setters
 * store clones and ask for a new picture through Show. Both pointers start with a real object, so
 * the getters and Draw dereference them without a check.
 */
#include "ui/controls/FillPreview.h"

#include <QPainter>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace {

const QColor kSquareGrey(192, 192, 192);

} // namespace

FillPreview::FillPreview(QWidget* parent)
    : CPreviewWnd(parent), m_pFill(std::make_unique<VorelGDI::CFillSolid>(DWORD(0))),
      m_pTransparency(std::make_unique<VorelGDI::CTransparencyNone>())
{
}

FillPreview::~FillPreview() = default;

void FillPreview::SetFill(const VorelGDI::CFill& fill)
{
    // The clone is made before the old fill is freed, so passing GetFill() back in works.
    m_pFill.reset(fill.Clone());
    Show();
}

void FillPreview::SetTransparency(const VorelGDI::CFill& transparency)
{
    m_pTransparency.reset(transparency.Clone());
    Show();
}

void FillPreview::Show()
{
    // Before the window is made the copy is only kept.
    if (!IsInit())
        return;
    UpdatePreview();
    repaint();
}

void FillPreview::Init(const CRect& rect)
{
    CPreviewWnd::Init();
    m_fillRect = rect;
}

// With the default 1000 by 1000 box and a 200 by 100 window, the point 500, 500 lands at 100, 50.
V2DLtGeneral FillPreview::GetTransform() const
{
    return V2DLtGeneral(GetPreviewRect(), m_fillRect);
}

void FillPreview::DrawBackground(COLORREF)
{
    CPreviewWnd::DrawBackground(0xFFFFFF);
    // The context's painter lets go of the picture first.
    if (GetRenderContext())
        GetRenderContext()->EndPainting();
    QImage& picture = PreviewPicture();
    // Qt allows one active painter on an image at a time, so this one could not start while the
    // context was still painting.
    QPainter painter(&picture);
    const CRect area = GetPreviewRect();
    // A square is grey when its column and row numbers are both even or both odd: those at 0, 0
    // and 8, 8 are grey, the one at 8, 0 stays white.
    for (int y = area.top; y < area.bottom; y += kSquare)
        for (int x = area.left; x < area.right; x += kSquare)
            if ((x / kSquare) % 2 == (y / kSquare) % 2)
                painter.fillRect(QRect(x, y, kSquare, kSquare), kSquareGrey);
}

void FillPreview::Draw()
{
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    if (!context)
        return;
    context->PushBrush(*m_pFill, *m_pTransparency);
    context->Rectangle(m_fillRect);
    context->PopBrush();
    context->EndPainting();
}
