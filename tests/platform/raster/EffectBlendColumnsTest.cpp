#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "platform/raster/CAlphaMask.h"
#include "platform/raster/CEffectBlend.h"

namespace {

// A backdrop with empty, see-through and opaque pixels of several colours.
QImage Backdrop()
{
    QImage image(16, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = y == 0 ? 0 : y == 1 ? 128 : 255;
            row[x] = qRgba(a * (x * 16) / 255, a * (255 - x * 16) / 255, a / 2, a);
        }
    }
    return image;
}

// Coverage rising across the columns, none in the first.
CAlphaMask Ramp()
{
    CAlphaMask mask(QRect(2, 0, 14, 3), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 14; ++x)
            mask.Row(y)[x] = static_cast<uint8_t>(x * 255 / 13);
    return mask;
}

} // namespace

// The flat colour and the per-column colour run in separate loops: columns
// all of the flat colour, fully opaque, must give the very same pixels in
// every mode, painted atop or not, at full and partial opacity.
TEST(EffectBlendColumns, UniformOpaqueColumnsPaintLikeTheFlatColour)
{
    const DWORD rgb = 0xC08040;
    const std::vector<QRgb> columns(5, qRgba(0xC0, 0x80, 0x40, 255));
    const CAlphaMask mask = Ramp();
    for (int mode = 0; mode <= CEffectBlend::LastMode; ++mode) {
        for (const bool atop : {false, true}) {
            for (const int opacity : {255, 150}) {
                QImage flat = Backdrop();
                QImage perColumn = Backdrop();
                CEffectBlend::PaintMask(flat, QPoint(0, 0), mask, rgb, opacity, mode, atop);
                // Columns cover object pixels 4-8; the ends repeat beyond.
                CEffectBlend::PaintMask(perColumn, QPoint(0, 0), mask, 0, opacity, mode, atop, &columns, 4);
                EXPECT_EQ(flat, perColumn) << "mode " << mode << " atop " << atop << " opacity " << opacity;
            }
        }
    }
}

// A column's alpha scales the coverage, and each pixel takes its own
// column's colour.
TEST(EffectBlendColumns, EachColumnPaintsItsColourAtItsAlpha)
{
    QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const std::vector<QRgb> columns = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 0), qRgba(0, 0, 255, 128)};
    CEffectBlend::PaintMask(image, QPoint(0, 0), CAlphaMask(QRect(0, 0, 3, 1), 255), 0xFFFFFF, 255,
                            CEffectBlend::Normal, false, &columns, 0);
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(0));
    EXPECT_EQ(row[0], qRgba(255, 0, 0, 255));
    EXPECT_EQ(row[1], qRgba(0, 0, 0, 0));
    EXPECT_EQ(row[2], qRgba(0, 0, 128, 128));
}
