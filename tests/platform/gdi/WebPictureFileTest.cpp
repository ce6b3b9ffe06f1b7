#include <gtest/gtest.h>

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "support/TempDir.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/GifFrameReader.h"
#include "platform/mfc/CString.h"

using namespace VorelGDI;

namespace {

Kernel::CPtr<CLtBitmap> FourColours(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(2, 2, format);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    return Kernel::CPtr<CLtBitmap>(new CLtBitmap(image));
}

// Every pixel a colour of its own: far more than a GIF palette holds.
QImage ManyColours(int width, int height, QRgb corner)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) * 3 % 256));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, corner);
    return image;
}

// The chunk types of a PNG file in order.
QList<QByteArray> PngChunks(const QByteArray& png)
{
    QList<QByteArray> chunks;
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const quint32 length = (quint8(png[at]) << 24) | (quint8(png[at + 1]) << 16) |
                               (quint8(png[at + 2]) << 8) | quint8(png[at + 3]);
        chunks.append(png.mid(at + 4, 4));
        at += 12 + qsizetype(length);
    }
    return chunks;
}

class WebPictureFileTest : public ::testing::Test
{
protected:
    QString PathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    FilterManager m_filters;
};

} // namespace

TEST(BitmapChecksumTest, FixedPicturesGiveFixedNumbers)
{
    // CRC-32 of the header (2, 2, 32 low byte first, then the flag) and the
    // pixels blue, green, red, alpha: the same value on every machine.
    EXPECT_EQ(FourColours()->GetChecksum(), 0xa9736e74u);
    EXPECT_EQ(FourColours(QImage::Format_ARGB32)->GetChecksum(), 0x2ed5a537u);
}

TEST(BitmapChecksumTest, FollowsPixelsSizeAndDepth)
{
    const DWORD plain = FourColours()->GetChecksum();
    auto copy = FourColours();
    EXPECT_EQ(copy->GetChecksum(), plain);

    auto changed = FourColours();
    changed->GetImage().setPixel(1, 1, qRgb(255, 255, 254));
    EXPECT_NE(changed->GetChecksum(), plain);

    // The same bytes as one row of four or two rows of two are not the
    // same picture.
    QImage row(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        row.setPixel(x, 0, FourColours()->GetPixel(x % 2, x / 2));
    EXPECT_NE(CLtBitmap(row).GetChecksum(), plain);

    auto reduced = FourColours();
    ASSERT_TRUE(reduced->SetColourDepth(24, false));
    EXPECT_NE(reduced->GetChecksum(), plain);

    // The resolution is no part of what is drawn.
    auto resolution = FourColours();
    resolution->SetResolution(300, 300);
    EXPECT_EQ(resolution->GetChecksum(), plain);
}

TEST_F(WebPictureFileTest, PngKeepsPixelsWithoutColourProfileOrGamma)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 128));
    image.setColorSpace(QColorSpace::SRgb);
    const CLtBitmap bitmap(image);

    ASSERT_TRUE(
        m_filters.SaveBitmap(bitmap, CString(PathOf("a.png")), CLtBitmap::PngContainerFormat, 32, -1));
    ASSERT_TRUE(
        m_filters.SaveBitmap(bitmap, CString(PathOf("b.png")), CLtBitmap::PngContainerFormat, 24, -1));
    for (const char* name : {"a.png", "b.png"}) {
        const QList<QByteArray> chunks = PngChunks(ReadAll(PathOf(name)));
        ASSERT_FALSE(chunks.isEmpty()) << name;
        for (const char* refused : {"gAMA", "iCCP", "sRGB", "cHRM"})
            EXPECT_FALSE(chunks.contains(refused)) << name << " " << refused;
    }
    const QImage withAlpha(PathOf("a.png"));
    const QImage opaque(PathOf("b.png"));
    EXPECT_TRUE(withAlpha.hasAlphaChannel());
    EXPECT_EQ(qAlpha(withAlpha.pixel(0, 0)), 128);
    EXPECT_FALSE(opaque.hasAlphaChannel());
    EXPECT_EQ(opaque.size(), QSize(3, 2));
}

TEST_F(WebPictureFileTest, JpegQualityAndRefusals)
{
    const CLtBitmap bitmap(ManyColours(64, 64, qRgb(0, 0, 0)));
    ASSERT_TRUE(
        m_filters.SaveBitmap(bitmap, CString(PathOf("low.jpg")), CLtBitmap::JpegContainerFormat, 24, 10));
    ASSERT_TRUE(
        m_filters.SaveBitmap(bitmap, CString(PathOf("high.jpg")), CLtBitmap::JpegContainerFormat, 24, 95));
    EXPECT_LT(ReadAll(PathOf("low.jpg")).size(), ReadAll(PathOf("high.jpg")).size());
    EXPECT_EQ(QImageReader(PathOf("high.jpg")).format(), "jpeg");

    struct Case
    {
        const char* what;
        QUuid format;
        int bits;
        int quality;
    };
    const Case refused[] = {
        {"JPEG with alpha", CLtBitmap::JpegContainerFormat, 32, 50},
        {"JPEG quality over 100", CLtBitmap::JpegContainerFormat, 24, 101},
        {"PNG of 8 bits", CLtBitmap::PngContainerFormat, 8, -1},
        {"GIF is written with its palette", CLtBitmap::GifContainerFormat, 8, -1},
        {"no format", QUuid(), 24, -1},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(m_filters.SaveBitmap(bitmap, CString(PathOf("x")), c.format, c.bits, c.quality))
            << c.what;
        EXPECT_FALSE(QFile::exists(PathOf("x"))) << c.what;
    }
    EXPECT_FALSE(
        m_filters.SaveBitmap(CLtBitmap(), CString(PathOf("x")), CLtBitmap::PngContainerFormat, 24, -1));
    EXPECT_FALSE(m_filters.SaveBitmap(bitmap, CString(PathOf("no/such/folder/x.png")),
                                      CLtBitmap::PngContainerFormat, 24, -1));
}

TEST_F(WebPictureFileTest, GifHoldsPaletteAndTransparentEntry)
{
    const QRgb transparent = qRgb(0xFF, 0xF7, 0xF7);
    const CLtBitmap bitmap(ManyColours(40, 30, transparent));
    QVector<QRgb> palette{transparent, qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0xFF, 0xF7, 0xF7)};
    ASSERT_TRUE(m_filters.SaveGif(bitmap, CString(PathOf("a.gif")), palette, 0));

    const QByteArray gif = ReadAll(PathOf("a.gif"));
    ASSERT_GT(gif.size(), 13 + 12);
    EXPECT_EQ(gif.left(6), "GIF89a");
    // A global table of four entries, the transparent colour first.
    EXPECT_EQ(quint8(gif[10]) & 0x87, 0x81);
    EXPECT_EQ(quint8(gif[13]), 0xFF);
    EXPECT_EQ(quint8(gif[14]), 0xF7);
    EXPECT_EQ(quint8(gif[15]), 0xF7);

    const QImage frame = GifFrameReader::ReadFrame(gif, 0);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(40, 30));
    // The corner of the transparent colour is see-through; the copy of that
    // colour at entry 3 takes no pixel of it.
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(frame.pixel(20, 20)), 255);

    EXPECT_FALSE(m_filters.SaveGif(bitmap, CString(PathOf("b.gif")), QVector<QRgb>(257, 0), 0));
    EXPECT_FALSE(m_filters.SaveGif(bitmap, CString(PathOf("b.gif")), palette, 4));
    EXPECT_FALSE(m_filters.SaveGif(bitmap, CString(PathOf("b.gif")), {}, -1));
    EXPECT_FALSE(QFile::exists(PathOf("b.gif")));
}

TEST(BitmapPaletteDepthTest, PixelsTakeTheNearestEntry)
{
    auto bitmap = FourColours(QImage::Format_ARGB32);
    const QVector<QRgb> palette{qRgb(250, 10, 10), qRgb(0, 0, 0), qRgb(240, 240, 240)};
    ASSERT_TRUE(bitmap->SetColourDepth(palette));
    EXPECT_EQ(bitmap->GetBitsPerPixel(), 8);
    EXPECT_FALSE(bitmap->IsTransparent());
    EXPECT_EQ(bitmap->GetPixel(0, 0), qRgb(250, 10, 10));
    EXPECT_EQ(bitmap->GetPixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap->GetPixel(1, 1), qRgb(240, 240, 240));
    EXPECT_FALSE(bitmap->SetColourDepth(QVector<QRgb>{}));
    EXPECT_FALSE(CLtBitmap().SetColourDepth(palette));
}

// An exported GIF keeps the transparent pixels transparent and every opaque
// one opaque, one of the transparent entry's own colour included.
TEST_F(WebPictureFileTest, AnExportedGifKeepsTransparencyAndNoOpaquePixelLosesIt)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgb(1, 2, 3));
    image.setPixel(2, 0, qRgb(255, 0, 0));
    const Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(image));
    bitmap->SetTransparent(true);
    QByteArray gif;
    ASSERT_TRUE(m_filters.ExportBitmap(*bitmap, CString(u"GIF"), gif));
    const Kernel::CPtr<CLtBitmap> read = m_filters.LoadBitmapFromMemory(gif);
    ASSERT_TRUE(read);
    const QImage back = read->GetImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), QSize(3, 1));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(1, 0)), 255) << "the key's colour drawn opaque stays opaque";
    EXPECT_EQ(back.pixel(2, 0), qRgb(255, 0, 0));

    // The export list has the GIF writer; the icon (256 pixels at most) is
    // left out.
    EXPECT_NE(m_filters.ExportFilterFromExtension(CString(u".GIF")), nullptr);
    EXPECT_EQ(m_filters.ExportFilterFromExtension(CString(u"ico")), nullptr);
    EXPECT_EQ(m_filters.ExportFilterFromExtension(CString()), nullptr);
}
