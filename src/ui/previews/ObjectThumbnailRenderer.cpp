#include "ui/previews/ObjectThumbnailRenderer.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/render/CBitmapRC.h"

namespace {
// The draw mode of previews: no guides, frames or selection.
constexpr int kPreviewDrawMode = 2;
} // namespace

ObjectThumbnailRenderer::ObjectThumbnailRenderer(int width, int height)
    : m_nWidth(std::max(1, width)), m_nHeight(std::max(1, height)),
      m_pContext(std::make_unique<VorelGDI::CBitmapRC>(m_nWidth, m_nHeight, 32))
{
    m_pContext->SetDrawMode(kPreviewDrawMode);
}

ObjectThumbnailRenderer::~ObjectThumbnailRenderer() = default;

void ObjectThumbnailRenderer::SetFontMap(const VCFontMap* fonts)
{
    m_pContext->SetFontMap(fonts);
}

QTransform ObjectThumbnailRenderer::FitOf(const CRect& box) const
{
    // The box, fitted and centred: the longer side spans the picture.
    const double scale = std::min(double(m_nWidth) / box.Width(), double(m_nHeight) / box.Height());
    const double dx = (m_nWidth - box.Width() * scale) / 2 - box.left * scale;
    const double dy = (m_nHeight - box.Height() * scale) / 2 - box.top * scale;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

void ObjectThumbnailRenderer::Draw(DrawObject* object, const QColor& background, const CRect& box,
                                   const QRect* within)
{
    VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap();
    if (!bitmap)
        return;
    bitmap->GetImage().fill(background);
    if (box.Width() <= 0 || box.Height() <= 0)
        return;
    const QTransform fit = FitOf(box);
    m_pContext->SetViewTransform(V2DLtGeneral(fit.m11(), 0, 0, fit.m22(), fit.dx(), fit.dy()));
    if (within) {
        // Objects wholly outside these pixels are not drawn at all.
        const QRectF logical = fit.inverted().mapRect(QRectF(*within));
        m_pContext->PushClipArea(RECT{LONG(std::floor(logical.left())), LONG(std::floor(logical.top())),
                                      LONG(std::ceil(logical.right())), LONG(std::ceil(logical.bottom()))});
    }
    m_pContext->PushWorldTransform(object->GetWorldTransform());
    object->Render(*m_pContext);
    m_pContext->PopWorldTransform();
    if (within)
        m_pContext->PopClipArea();
}

QImage ObjectThumbnailRenderer::Render(DrawObject* object, const QColor& background)
{
    Draw(object, background, object ? object->GetWorldBBox() : CRect(), nullptr);
    // The picture is handed over as a copy; the context draws the next one.
    VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap();
    return bitmap ? bitmap->GetImage().copy() : QImage();
}

QImage ObjectThumbnailRenderer::RenderWithin(DrawObject* object, const QColor& background, const QImage& earlier,
                                             const CRect& fitted, const CRect& changed)
{
    const CRect box = object ? object->GetWorldBBox() : CRect();
    if (box != fitted || box.Width() <= 0 || box.Height() <= 0 || earlier.size() != QSize(m_nWidth, m_nHeight))
        return QImage();
    CRect area(changed);
    area.NormalizeRect();
    // The pixels the change touches, with one around them for the shading
    // of edges that pass through.
    const QRect picture(0, 0, m_nWidth, m_nHeight);
    const QRect pixels =
        FitOf(box).mapRect(QRectF(area.left, area.top, area.Width(), area.Height())).toAlignedRect().adjusted(-1, -1, 1, 1) &
        picture;
    if (pixels.isEmpty())
        return earlier;
    // Drawn within one pixel more, so that the clip's own edge lies outside
    // the pixels taken.
    const QRect drawn = pixels.adjusted(-1, -1, 1, 1) & picture;
    Draw(object, background, box, &drawn);
    VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap();
    if (!bitmap)
        return QImage();
    QImage result = earlier.convertToFormat(bitmap->GetImage().format());
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(pixels.topLeft(), bitmap->GetImage(), pixels);
    return result;
}
