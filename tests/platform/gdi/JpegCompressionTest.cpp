/*
 * Checks the JPEG writer on generated pictures: how a compression factor maps to quality, that an
 * image without pixels is refused, and that transparency ends up as white. The strictest test
 * compares the output byte for byte with that of the same picture first painted over white in 24
 * bits, so the pixel format of the source must not show in the result. The last test covers the
 * opacity scan by itself.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/JpegCompression.h"

using VorelGDI::JpegCompression;

namespace {

QImage Photo()
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5) % 256, (x * y) % 256));
    return image;
}

TEST(JpegCompressionTest, TheFactorIsQualityCountedFromTheTop)
{
    // Quality is 101 minus the factor, held to 1..100: 10 gives 91, 0 would give 101 and becomes
    // 100, 250 would give -149 and becomes 1.
    const int cases[][2] = {{10, 91}, {1, 100}, {0, 100}, {-5, 100}, {100, 1}, {250, 1}, {50, 51}};
    for (const auto& c : cases)
        EXPECT_EQ(JpegCompression::QualityOf(c[0]), c[1]) << c[0];
}

TEST(JpegCompressionTest, MoreCompressionGivesFewerBytesOfTheSamePicture)
{
    QByteArray fine;
    QByteArray coarse;
    ASSERT_TRUE(JpegCompression::SaveToMemory(Photo(), 10, fine));
    ASSERT_TRUE(JpegCompression::SaveToMemory(VorelGDI::CLtBitmap(Photo()), 90, coarse));
    EXPECT_LT(coarse.size(), fine.size());
    const QImage decoded = QImage::fromData(fine, "JPEG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(160, 120));
    const QRgb pixel = decoded.pixel(40, 30);
    // At x 40, y 30 the red drawn is 310 % 256 = 54. JPEG is lossy, so a margin of 12 is allowed.
    EXPECT_NEAR(qRed(pixel), (40 * 7 + 30) % 256, 12);
}

TEST(JpegCompressionTest, TransparencyBecomesWhiteAndAnEmptyBitmapWritesNothing)
{
    QImage clear(32, 32, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QByteArray bytes;
    ASSERT_TRUE(JpegCompression::SaveToMemory(clear, 10, bytes));
    const QImage decoded = QImage::fromData(bytes, "JPEG");
    EXPECT_GT(qGray(decoded.pixel(16, 16)), 245);
    // Filled beforehand to show that a refused save leaves the caller's buffer alone instead of
    // clearing it.
    QByteArray untouched("kept");
    EXPECT_FALSE(JpegCompression::SaveToMemory(QImage(), 10, untouched));
    EXPECT_EQ(untouched, QByteArray("kept"));
}

// The bytes of a picture drawn over white into 24 bits, the plain way.
QByteArray OverWhite(const QImage& image, int compressionFactor)
{
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved, so that nothing is still
        // drawing on it.
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    EXPECT_TRUE(JpegCompression::SaveToMemory(flat, compressionFactor, bytes));
    return bytes;
}

TEST(JpegCompressionTest, EveryFormGivesTheBytesOfItsPictureDrawnOverWhite)
{
    QImage halfClear = Photo();
    // setPixel stores the value as given in this format, so the colour has to be premultiplied by
    // hand.
    for (int x = 0; x < halfClear.width(); ++x)
        halfClear.setPixel(x, 60, qPremultiply(qRgba(200, 40, 90, 128)));
    QImage lastPixelClear = Photo();
    // Alpha 254 in the bottom right pixel of 160 by 120: an opacity check that samples pixels or
    // stops early would miss it.
    lastPixelClear.setPixel(159, 119, qPremultiply(qRgba(10, 250, 30, 254)));
    QImage palette = Photo().convertToFormat(QImage::Format_Indexed8);
    QImage clearPalette = palette;
    clearPalette.setColor(0, qRgba(0, 0, 0, 0));
    const struct
    {
        const char* name;
        QImage image;
    } cases[] = {
        {"opaque premultiplied", Photo()},
        {"opaque RGB32", Photo().convertToFormat(QImage::Format_RGB32)},
        {"opaque ARGB32", Photo().convertToFormat(QImage::Format_ARGB32)},
        {"grey", Photo().convertToFormat(QImage::Format_Grayscale8)},
        {"palette", palette},
        {"palette with a clear colour", clearPalette},
        {"a half-clear row", halfClear},
        {"the last pixel not quite opaque", lastPixelClear},
        {"half-clear ARGB32", halfClear.convertToFormat(QImage::Format_ARGB32)},
        {"half-clear RGBA", halfClear.convertToFormat(QImage::Format_RGBA8888)},
    };
    for (const auto& c : cases) {
        for (const int factor : {10, 60}) {
            QByteArray bytes;
            ASSERT_TRUE(JpegCompression::SaveToMemory(c.image, factor, bytes)) << c.name;
            EXPECT_EQ(bytes, OverWhite(c.image, factor)) << c.name << " at " << factor;
        }
    }
}

TEST(JpegCompressionTest, OpacityIsReadFromEveryPixel)
{
    QImage image = Photo();
    EXPECT_TRUE(VorelGDI::CLtBitmap::IsEveryPixelOpaque(image));
    image.setPixel(159, 119, qPremultiply(qRgba(10, 250, 30, 254)));
    EXPECT_FALSE(VorelGDI::CLtBitmap::IsEveryPixelOpaque(image));
    EXPECT_FALSE(VorelGDI::CLtBitmap::IsEveryPixelOpaque(image.convertToFormat(QImage::Format_ARGB32)));
    // RGB32 carries no alpha, so the same picture counts as opaque once converted, its 254 pixel
    // included.
    EXPECT_TRUE(VorelGDI::CLtBitmap::IsEveryPixelOpaque(image.convertToFormat(QImage::Format_RGB32)));
    // A form with alpha that is not read counts as transparent.
    EXPECT_FALSE(VorelGDI::CLtBitmap::IsEveryPixelOpaque(Photo().convertToFormat(QImage::Format_RGBA8888)));
}

} // namespace
