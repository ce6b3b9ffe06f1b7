/*
 * Previews a single layer on its spread's pages, scaled and centred in the window. SetLayer and
 * resizing recompute m_Transform; each paint then renders the whole scene into an off-screen
 * context and copies it to the window. The order of drawing is the stacking order: paper, master
 * pages, then the layer itself.
 */
#include "ui/previews/LayerPreviewWnd.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// The room kept free: 5 pixels at the sides and the top, 10 at the bottom.
constexpr int kSide = 5;
constexpr int kBottom = 10;
constexpr int kPreviewDrawMode = 2;

} // namespace

LayerPreviewWnd::LayerPreviewWnd(DornelDoc* document, QWidget* parent)
    : QWidget(parent), m_pDocument(document)
{
    // Qt then does not erase the window before painting, which works because the rendered image
    // covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LayerPreviewWnd::~LayerPreviewWnd() = default;

void LayerPreviewWnd::SetLayer(Layer* layer)
{
    m_pLayer = layer;
    // Painting uses the stored transform, so it is computed before the repaint is asked for.
    FitToWindow();
    update();
}

void LayerPreviewWnd::FitToWindow()
{
    const int cx = width();
    const int cy = height();
    m_Transform = V2DLtGeneral();
    Spread* spread = m_pLayer ? dynamic_cast<Spread*>(m_pLayer->GetParent()) : nullptr;
    const CRect pages = spread ? spread->GetPagesRect() : CRect();
    // Without a spread, or with an empty size on either side, the default transform stays and the
    // divisions below are not reached.
    if (pages.Width() <= 0 || pages.Height() <= 0 || cx <= 0 || cy <= 0)
        return;
    // The smaller ratio wins, so both sides fit; 3 * kSide is the 5 above plus the 10 below. Pages
    // of 400 by 800 at 0 in a window of 210 by 215 get min(200/800, 200/400) = 0.25. They measure
    // 100 by 200 around the centre (105, 105), so dx is 55 and dy is 5.
    const float scale =
        std::min(float(cy - 3 * kSide) / float(pages.Height()), float(cx - 2 * kSide) / float(pages.Width()));
    const CRect target(kSide, kSide, cx - kSide, cy - kBottom);
    const double width = pages.Width() * double(scale);
    const double height = pages.Height() * double(scale);
    // The scaled pages' centre on the target's centre.
    const int centreX = (target.left + target.right) / 2;
    const int centreY = (target.top + target.bottom) / 2;
    const double dx = centreX - int(width) / 2 - pages.left * double(scale);
    const double dy = centreY - int(height) / 2 - pages.top * double(scale);
    m_Transform = V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

QImage LayerPreviewWnd::RenderImage()
{
    const int cx = std::max(1, width());
    const int cy = std::max(1, height());
    // The context is kept between paints and made anew when the window's size differs from its
    // bitmap's. Sizes are raised to at least 1, so an empty window still gets a bitmap.
    if (!m_pContext || m_pContext->GetBitmap() == nullptr ||
        m_pContext->GetBitmap()->GetImage().size() != QSize(cx, cy)) {
        m_pContext = std::make_unique<VorelGDI::CBitmapRC>(cx, cy, 32);
        m_pContext->SetDrawMode(kPreviewDrawMode);
        if (m_pDocument)
            m_pContext->SetFontMap(m_pDocument->GetFontMap());
    }
    VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap();
    if (!bitmap)
        return {};
    bitmap->GetImage().fill(palette().color(QPalette::Base));
    // A layer whose parent is not a spread leaves just the base colour.
    Spread* spread = m_pLayer ? dynamic_cast<Spread*>(m_pLayer->GetParent()) : nullptr;
    if (spread) {
        m_pContext->SetViewTransform(m_Transform);
        const ColourScheme* scheme =
            m_pDocument && m_pDocument->GetDocMode() != 0 ? m_pDocument->GetColourScheme() : nullptr;
        for (int i = 0; i < spread->GetPageCount(); ++i)
            spread->GetPage(i)->DrawPaper(*m_pContext, scheme);
        if (m_bShowMasterPages) {
            for (int i = 0; i < spread->GetPageCount(); ++i) {
                CRect rect;
                CPoint offset;
                if (!GetPagePlacement(rect, offset, m_pDocument, spread, spread->GetPage(i), nullptr))
                    continue;
                Spread* master = m_pLayer->GetMasterSpread(static_cast<unsigned>(i));
                if (!master)
                    continue;
                // Moves the master to its page's place. Both skips above come before the push, so
                // each push has its pop.
                m_pContext->PushWorldTransform(V2DLtTranslate(offset.x, offset.y));
                Page::DrawMaster(*m_pContext, master, spread->GetSpreadNumber(), i);
                m_pContext->PopWorldTransform();
            }
        }
        // A hidden layer is previewed all the same.
        LayerInfo* info = m_pLayer->GetInfo();
        // The flag belongs to the document's own layer info, so it is switched on just for this
        // drawing and put back right after; an early exit in between would leave a hidden layer
        // visible.
        const bool visible = info ? info->m_Visible : true;
        if (info)
            info->m_Visible = true;
        m_pLayer->Render(*m_pContext);
        if (info)
            info->m_Visible = visible;
    }
    bitmap = m_pContext->GetBitmap();
    // A copy with its own pixels, as the next paint fills the context's bitmap again.
    return bitmap ? bitmap->GetImage().copy() : QImage();
}

void LayerPreviewWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, RenderImage());
}

void LayerPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An empty size keeps the previous transform.
    if (event->size().width() > 0 && event->size().height() > 0)
        FitToWindow();
}
