/*
 * Tests the decoding of pictures at reduced size, where a level says how often both sides are
 * halved. Encoded makes real JPEG and PNG data to load and measure, while ClaimingPng makes a bare
 * header that promises far more than it brings. The first test checks the size and content of good
 * pictures, the second that bad ones give no bitmap.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "platform/common/VCCRC32.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/SubsampledDecode.h"

using VorelGDI::CLtBitmap;
using VorelGDI::SubsampledDecode;

namespace {

QByteArray Encoded(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x < size.width() / 2 ? qRgb(220, 30, 30) : qRgb(30, 30, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// A PNG whose header claims that size, with no pixels behind it.
QByteArray ClaimingPng(std::uint32_t width, std::uint32_t height)
{
    // The checksum covers the chunk type and its data but not the length, so these two are
    // collected here and the length goes into png separately.
    QByteArray chunk("IHDR");
    char numbers[8];
    qToBigEndian(width, numbers);
    qToBigEndian(height, numbers + 4);
    chunk.append(numbers, 8);
    // The bytes include zeros, at which a plain C string would end, hence the explicit length.
    chunk.append("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    char length[4];
    // Only the data counts: two 4-byte sizes and 5 more bytes, without the 4 of IHDR.
    qToBigEndian(std::uint32_t(13), length);
    png.append(length, 4);
    png.append(chunk);
    char crc[4];
    qToBigEndian(VCCRC32::DataCRC32(chunk.constData(), std::size_t(chunk.size())), crc);
    png.append(crc, 4);
    return png;
}

TEST(SubsampledDecodeTest, EachLevelHalvesTheSidesRoundingUp)
{
    const struct
    {
        int width, height, level, reducedW, reducedH;
    } cases[] = {
        {800, 600, 0, 800, 600}, {800, 600, 1, 400, 300}, {800, 600, 2, 200, 150},  {801, 601, 3, 101, 76},
        {800, 600, 4, 50, 38},   {5, 3, 4, 1, 1},         {800, 600, -1, 800, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " level " << c.level);
        // Rounding up at each step takes 801 to 401, 201 and 101, and 601 to 301, 151 and 76. A
        // side stops at 1, as 5 x 3 shows, and level -1 acts like level 0.
        EXPECT_EQ(SubsampledDecode::ReducedSize(QSize(c.width, c.height), c.level),
                  QSize(c.reducedW, c.reducedH));
        for (const char* format : {"JPEG", "PNG"}) {
            SCOPED_TRACE(format);
            QSize full;
            const auto bitmap =
                SubsampledDecode::Load(Encoded(QSize(c.width, c.height), format), c.level, &full);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(full, QSize(c.width, c.height));
            EXPECT_EQ(bitmap->GetWidth(), c.reducedW);
            EXPECT_EQ(bitmap->GetHeight(), c.reducedH);
            if (c.reducedW >= 8) {
                // The picture is reduced, not cut: both halves are there.
                const QImage& image = bitmap->GetImage();
                // Both probes sit in the middle of their half, away from the blended edge. JPEG is
                // lossy, so a channel written as 220 need only stay above 150. In a cropped
                // picture the right probe could still be red, with blue near 30.
                EXPECT_GT(qRed(image.pixel(image.width() / 4, image.height() / 2)), 150);
                EXPECT_GT(qBlue(image.pixel(image.width() * 3 / 4, image.height() / 2)), 150);
            }
        }
    }
}

TEST(SubsampledDecodeTest, DamagedAndOverclaimingPicturesAreRefused)
{
    const QByteArray jpeg = Encoded(QSize(320, 240), "JPEG");
    EXPECT_FALSE(SubsampledDecode::Load(QByteArray("not a picture"), 1));
    EXPECT_FALSE(SubsampledDecode::Load(QByteArray(), 0));
    EXPECT_FALSE(SubsampledDecode::Load(jpeg.left(20), 1));
    // Sizes beyond the bitmap limits, or far beyond what so few bytes can
    // hold, are not decoded at any level.
    EXPECT_FALSE(SubsampledDecode::Load(ClaimingPng(40000, 40000), 4));
    // Level 4 would leave only 1875 x 1875 pixels, but the claimed size decides, not the reduced
    // one.
    EXPECT_FALSE(SubsampledDecode::Load(ClaimingPng(30000, 30000), 4));
    EXPECT_FALSE(SubsampledDecode::Load(ClaimingPng(30000, 30000), 0));
}

} // namespace
