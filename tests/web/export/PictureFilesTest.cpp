#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "web/export/BitmapFileName.h"
#include "web/export/ExportUnits.h"
#include "web/export/PaletteBuilder.h"

using VorelGDI::CLtBitmap;

TEST(BitmapFileNameTest, NamesFollowChecksumFormatAndCompression)
{
    struct Case
    {
        DWORD checksum;
        QUuid format;
        int compression;
        const char16_t* name;
    };
    const Case cases[] = {
        {0x1a2b3c4du, CLtBitmap::PngContainerFormat, -1, u"tz1a2b3c4d.png"},
        {0x00000abcu, CLtBitmap::GifContainerFormat, 0, u"tz00000abc.gif"},
        {0xdeadbeefu, CLtBitmap::JpegContainerFormat, 75, u"tzdeadbeef_4b.jpg"},
        {0xdeadbeefu, CLtBitmap::JpegContainerFormat, 5, u"tzdeadbeef_05.jpg"},
        {0xdeadbeefu, CLtBitmap::JpegContainerFormat, 0x123, u"tzdeadbeef_123.jpg"},
        // The picture's own unchanged JPEG has no compression part.
        {0xdeadbeefu, CLtBitmap::JpegContainerFormat, -1, u"tzdeadbeef.jpg"},
        // A PNG ignores the compression.
        {0x1u, CLtBitmap::PngContainerFormat, 75, u"tz00000001.png"},
        {0x1u, QUuid(), -1, u"tz00000001.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeBitmapFileName(c.checksum, c.format, c.compression), CString(c.name))
            << QString::fromUtf16(c.name).toStdString();
}

TEST(ExportUnitsTest, UnitsBecomeNearestPixelsWithHalvesUp)
{
    struct Case
    {
        long long units;
        int pixels;
    };
    const Case cases[] = {
        {0, 0},    {750, 1},  {374, 0},  {375, 1}, // half a pixel goes up
        {1125, 2}, {1875, 3}, {-375, 0}, {-376, -1}, {-1125, -1}, {75000, 100}, {71250, 95}, {70500, 94},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnitsToPixels(c.units), c.pixels) << c.units;

    // Width and height are converted on their own: the same size gives the
    // same pixels wherever the object lies.
    EXPECT_EQ(RectToPixels(CRect(375, 375, 375 + 1125, 375 + 1125)), CRect(1, 1, 3, 3));
    EXPECT_EQ(RectToPixels(CRect(0, 0, 1125, 1125)), CRect(0, 0, 2, 2));
    EXPECT_EQ(RectToPixels(CRect(7500, 15000, 7500, 15000 + 750)), CRect(10, 20, 10, 21));
}

namespace {

// Every pixel a colour of its own, with a block of the transparent colour.
CLtBitmap Colourful(QRgb transparent)
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, transparent);
    return CLtBitmap(image);
}

} // namespace

TEST(PaletteBuilderTest, ManyColoursKeepTheTransparentEntryFirst)
{
    // The site's transparent colour, red in the low byte.
    const DWORD transparent = 0xF7F7FFu;
    CLtBitmap bitmap = Colourful(qRgb(0xFF, 0xF7, 0xF7));
    std::uint8_t table[PaletteBuilder::TableBytes];
    const int count = PaletteBuilder(8, transparent, true).Build(bitmap, table);
    ASSERT_EQ(count, 256);
    // Blue, green, red, flags.
    EXPECT_EQ(table[0], 0xF7);
    EXPECT_EQ(table[1], 0xF7);
    EXPECT_EQ(table[2], 0xFF);
    EXPECT_EQ(table[3], 1);
    const QVector<QRgb> colours = PaletteBuilder::ToColours(table, count);
    EXPECT_EQ(colours.size(), 256);
    EXPECT_EQ(QSet<QRgb>(colours.begin() + 1, colours.end()).size(), 255);

    // The picture through that palette into a GIF: entry 0 stays the
    // transparent colour and takes the block.
    ASSERT_TRUE(bitmap.SetColourDepth(colours));
    QTemporaryDir dir;
    VorelGDI::FilterManager filters;
    const QString path = dir.filePath(QStringLiteral("p.gif"));
    ASSERT_TRUE(filters.SaveGif(bitmap, CString(path), colours, 0));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray gif = file.readAll();
    ASSERT_GT(gif.size(), 13 + 768 + 8);
    EXPECT_EQ(quint8(gif[10]), 0xF7); // global table of 256 entries
    EXPECT_EQ(gif.mid(13, 3), QByteArray("\xFF\xF7\xF7", 3));
    // The control extension names entry 0 transparent.
    const qsizetype control = gif.indexOf(QByteArray("\x21\xF9\x04", 3), 13 + 768);
    ASSERT_GE(control, 0);
    EXPECT_EQ(quint8(gif[control + 3]) & 1, 1);
    EXPECT_EQ(quint8(gif[control + 6]), 0);
}

TEST(PaletteBuilderTest, WithoutReserveAndWithFewColours)
{
    QImage image(4, 1, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(3, 0, qRgb(200, 100, 0));
    std::uint8_t table[PaletteBuilder::TableBytes];
    EXPECT_EQ(PaletteBuilder(4, 0, false).Build(CLtBitmap(image), table), 16);
    QSet<QRgb> used;
    for (QRgb colour : PaletteBuilder::ToColours(table, 2))
        used.insert(colour);
    EXPECT_EQ(used, (QSet<QRgb>{qRgb(10, 20, 30), qRgb(200, 100, 0)}));
    // Entries the picture does not need stay zero.
    EXPECT_EQ(table[4 * 2 + 0] | table[4 * 2 + 1] | table[4 * 2 + 2] | table[4 * 2 + 3], 0);
    EXPECT_EQ(PaletteBuilder(8, 0, true, 2).Build(CLtBitmap(image), table), 2);
    EXPECT_EQ(table[3], 1);
}
