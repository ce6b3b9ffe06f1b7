/*
 * Converts tiles to one of two 32-bit image formats and paints them scaled through QPainter. Init
 * decides whether the options are usable, Prepare converts with them and PaintTile draws the
 * result, so the calls go in that order.
 */
#include "platform/gdi/render/CTextureBase.h"

#include <QPainter>
#include <QRectF>

namespace Texture {

namespace {

// The one architecture here: QPainter on QImage.
class CPainterTexturer : public CTextureBase
{
public:
    CPainterTexturer() = default;
};

bool IsDestinationFormat(int format)
{
    return format == PixelFormatRGB || format == PixelFormatARGB;
}

} // namespace

std::unique_ptr<CTextureBase> CTextureBase::CreateTexturer(int architecture)
{
    if (architecture != ArchitectureDefault)
        return nullptr;
    return std::make_unique<CPainterTexturer>();
}

bool CTextureBase::Init(const COptions& options)
{
    m_bInitialised =
        options.m_nSourceFormat >= PixelFormatIndexed && options.m_nSourceFormat <= PixelFormatARGB &&
        IsDestinationFormat(options.m_nDestFormat) && options.m_nDestFormat == options.m_nDestFormatTarget;
    // A rejected set leaves the earlier options in place but clears the flag, so Prepare gives
    // null images until Init succeeds.
    if (m_bInitialised)
        m_options = options;
    return m_bInitialised;
}

QImage CTextureBase::Prepare(const QImage& tile) const
{
    if (!m_bInitialised || tile.isNull())
        return QImage();
    return tile.convertToFormat(m_options.m_nDestFormat == PixelFormatARGB
                                    ? QImage::Format_ARGB32_Premultiplied
                                    : QImage::Format_RGB32);
}

void CTextureBase::PaintTile(QPainter& painter, const QImage& prepared, const QRectF& rect) const
{
    // A null image from Prepare ends here without painting.
    if (prepared.isNull() || rect.isEmpty())
        return;
    // The hint stays set on the caller's painter after the call.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_options.m_bSmoothScaling);
    painter.drawImage(rect, prepared);
}

} // namespace Texture
