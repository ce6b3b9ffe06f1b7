#include "ui/previews/ObjectThumbnailRenderer.h"

#include <algorithm>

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

QImage ObjectThumbnailRenderer::Render(DrawObject* object, const QColor& background)
{
    VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap();
    if (!bitmap)
        return QImage();
    bitmap->GetImage().fill(background);
    const CRect box = object ? object->GetWorldBBox() : CRect();
    if (box.Width() > 0 && box.Height() > 0) {
        // The box, fitted and centred: the longer side spans the picture.
        const double scale = std::min(double(m_nWidth) / box.Width(), double(m_nHeight) / box.Height());
        const double dx = (m_nWidth - box.Width() * scale) / 2 - box.left * scale;
        const double dy = (m_nHeight - box.Height() * scale) / 2 - box.top * scale;
        m_pContext->SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, dx, dy));
        m_pContext->PushWorldTransform(object->GetWorldTransform());
        object->Render(*m_pContext);
        m_pContext->PopWorldTransform();
    }
    // The picture is handed over as a copy; the context draws the next one.
    bitmap = m_pContext->GetBitmap();
    return bitmap ? bitmap->GetImage().copy() : QImage();
}
