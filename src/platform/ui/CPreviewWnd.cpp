/*
 * Keeps a picture of the preview and copies it to the window on each paint, so that drawing
 * happens only in UpdatePreview. The picture and its render context are made together on demand
 * and remade when the window's size no longer matches.
 */
#include "platform/ui/CPreviewWnd.h"

#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace VorelUiGdi {

namespace {
constexpr int kScreenResolution = 96;
}

CPreviewWnd::CPreviewWnd(QWidget* parent) : QWidget(parent)
{
}

CPreviewWnd::~CPreviewWnd() = default;

void CPreviewWnd::Init()
{
    // The context must go before the picture it draws into.
    m_pContext.reset();
    // A window without width or height still gets a picture of one pixel, since an empty image
    // would be null and could not be drawn into.
    m_image = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::white);
    m_pContext = std::make_unique<VorelGDI::CRenderContextStack>(m_image, kScreenResolution);
}

V2DLtGeneral CPreviewWnd::GetTransform() const
{
    return V2DLtGeneral();
}

void CPreviewWnd::UpdatePreview()
{
    // The same minimum of one is used as in Init; otherwise an empty window would be remade at
    // every update.
    if (!IsInit() || m_image.size() != QSize(std::max(1, width()), std::max(1, height())))
        Init();
    DrawBackground(0xFFFFFF);
    const V2DLtGeneral transform = GetTransform();
    m_pContext->SetMapMode(true);
    m_pContext->SetViewTransform(transform);
    Draw();
    update();
}

void CPreviewWnd::DrawBackground(COLORREF colour)
{
    if (!IsInit())
        Init();
    m_image.fill(
        QColor(VorelGDI::GetRedOf(colour), VorelGDI::GetGreenOf(colour), VorelGDI::GetBlueOf(colour)));
}

CRect CPreviewWnd::GetPreviewRect() const
{
    return CRect(0, 0, width(), height());
}

void CPreviewWnd::AttachToControl(QWidget* control)
{
    if (!control)
        return;
    QLayout* layout = control->layout();
    if (!layout) {
        layout = new QVBoxLayout(control);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(this);
}

void CPreviewWnd::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

void CPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the first Init a resize makes nothing.
    if (IsInit())
        UpdatePreview();
}

} // namespace VorelUiGdi
