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
    QByteArray untouched("kept");
    EXPECT_FALSE(JpegCompression::SaveToMemory(QImage(), 10, untouched));
    EXPECT_EQ(untouched, QByteArray("kept"));
}

} // namespace
