#include "platform/gdi/CLtBitmap.h"

#include "platform/mfc/CException.h"

namespace VorelGDI {

CLtBitmap::CLtBitmap(const QImage& image)
    : m_image(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      m_bTransparent(image.hasAlphaChannel())
{
}

bool CLtBitmap::Create(int width, int height, int bitsPerPixel, int colourOrder, int origin)
{
    if (bitsPerPixel != 32 || width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        static_cast<long long>(width) * height > MaxPixels)
        return false;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    image.fill(Qt::transparent);
    m_image = std::move(image);
    m_nColourOrder = colourOrder;
    m_nOrigin = origin;
    return true;
}

void CLtBitmap::SetResolution(int xDpi, int yDpi)
{
    if (xDpi < 1 || yDpi < 1)
        throw CInvalidArgException(u"bitmap resolution below 1 dpi");
    m_nXResolution = xDpi;
    m_nYResolution = yDpi;
}

void CLtBitmap::Clear(BYTE red, BYTE green, BYTE blue)
{
    if (IsValid())
        m_image.fill(QColor(red, green, blue));
}

void CLtBitmap::SetAlphaToValue(BYTE alpha)
{
    for (int y = 0; y < m_image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            const QRgb straight = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(qRed(straight), qGreen(straight), qBlue(straight), alpha));
        }
    }
}

QRgb CLtBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        throw CInvalidArgException(u"pixel outside the bitmap");
    return qUnpremultiply(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}

} // namespace VorelGDI
