/*
 * Checks how bitmaps change colour depth, compare, resize and are stored, and how a thumbnail size
 * is worked out. Small generated pictures feed the tests: one with a different colour at each
 * pixel, to force a reduction, and one cycling through a few colours, to see them kept.
 * SetColourDepth and Resize change the bitmap in place, so a test that needs the earlier state
 * makes a copy or a fresh picture first. The stored forms are read back both from an archive and
 * from a property node.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSet>

#include <functional>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CBaseBitmap.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Every pixel a different colour, half of them half transparent.
Kernel::CPtr<CLtBitmap> Rainbow(int side = 64)
{
    // Up to side 64, x * 4 and y * 4 stay below 256, so red and green alone tell any two pixels
    // apart. A larger side would make them wrap.
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgba(x * 4 % 256, y * 4 % 256, (x * y) % 256, x < side / 2 ? 255 : 128));
    return Kernel::CPtr<CLtBitmap>(new CLtBitmap(image));
}

// Opaque pixels of the given colours in turn.
Kernel::CPtr<CLtBitmap> FewColours(const QVector<QRgb>& colours, int width = 8, int height = 4)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Colours run on from row to row: with three colours and width 8, the second row starts at 8 %
    // 3 = 2, the third colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours[(x + y * width) % colours.size()]);
    return Kernel::CPtr<CLtBitmap>(new CLtBitmap(image));
}

QSet<QRgb> ColoursOf(const CLtBitmap& bitmap)
{
    QSet<QRgb> colours;
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            colours.insert(bitmap.GetPixel(x, y));
    return colours;
}

} // namespace

TEST(BitmapDepth, ReductionHoldsOnlyWhatTheDepthCan)
{
    struct Case
    {
        int depth;
        bool palette;
        int maxColours;
    };
    // The bounds follow from the depth: 216 is six levels for each of three channels, 256 a full
    // 8-bit palette, and 1 << 15 five bits per channel.
    const Case cases[] = {{1, false, 2}, {1, true, 2}, {4, false, 16}, {4, true, 16},
                          {8, false, 216}, {8, true, 256}, {16, false, 1 << 15}, {24, false, 1 << 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " bits, palette " << c.palette);
        // A fresh picture for each case, since a reduction cannot be undone.
        const auto bitmap = Rainbow();
        ASSERT_TRUE(bitmap->SetColourDepth(c.depth, c.palette));
        EXPECT_EQ(bitmap->GetBitsPerPixel(), c.depth);
        EXPECT_FALSE(bitmap->IsTransparent());
        const QSet<QRgb> colours = ColoursOf(*bitmap);
        EXPECT_LE(colours.size(), c.maxColours);
        for (QRgb colour : colours)
            ASSERT_EQ(qAlpha(colour), 255);
        // Six even levels from 0 to 255 are 51 apart, so without a palette of its own each channel
        // is a multiple of 51.
        if (c.depth == 8 && !c.palette)
            for (QRgb colour : colours)
                ASSERT_TRUE(qRed(colour) % 51 == 0 && qGreen(colour) % 51 == 0 && qBlue(colour) % 51 == 0);
    }
    // 24 bits drops only the alpha: each pixel keeps its own colour.
    const auto bitmap = Rainbow();
    // Column 40 lies in the half-transparent part: the pixel was written as 160, 12, 120 with
    // alpha 128, and only the alpha may change.
    const QRgb before = bitmap->GetPixel(40, 3);
    ASSERT_TRUE(bitmap->SetColourDepth(24, false));
    EXPECT_EQ(bitmap->GetPixel(40, 3), qRgba(qRed(before), qGreen(before), qBlue(before), 255));
}

TEST(BitmapDepth, PaletteKeepsThePicturesOwnColours)
{
    const QVector<QRgb> own = {qRgb(10, 20, 30), qRgb(200, 100, 7), qRgb(1, 250, 99)};
    const auto withPalette = FewColours(own);
    ASSERT_TRUE(withPalette->SetColourDepth(4, true));
    EXPECT_EQ(ColoursOf(*withPalette), QSet<QRgb>(own.begin(), own.end()));

    const auto standard = FewColours(own);
    ASSERT_TRUE(standard->SetColourDepth(4, false));
    // Without the picture's own palette, 10, 20, 30 has to move to an entry of the standard table.
    EXPECT_FALSE(ColoursOf(*standard).contains(own[0]));
}

TEST(BitmapDepth, AColoursIndexIsItsEntryInThePaletteTheDepthTakes)
{
    const QVector<QRgb> own = {qRgb(10, 20, 30), qRgb(200, 100, 7), qRgb(1, 250, 99)};
    const auto few = FewColours(own);
    ASSERT_TRUE(few->SetColourDepth(8, true));
    // The order matters as well as the colours, because the indices below are positions in this
    // list.
    EXPECT_EQ(few->GetPalette(), own);
    struct Case
    {
        // A colour word made by MakeColourWord, not a QRgb like the palette's entries.
        DWORD colour;
        // For 190, 110, 0 the nearest entry is 200, 100, 7, at most 10 away in any channel.
        int index;
    };
    // Exact colours, and the nearest entry for another.
    for (const Case c : {Case{MakeColourWord(10, 20, 30), 0}, Case{MakeColourWord(1, 250, 99), 2},
                         Case{MakeColourWord(190, 110, 0), 1}})
        EXPECT_EQ(few->GetColourIndex(c.colour), c.index) << std::hex << c.colour;
    // More colours than the depth holds: the depth's standard table.
    const CLtBitmap many(Rainbow()->GetImage(), 4);
    EXPECT_EQ(many.GetPalette().size(), 16);
    EXPECT_EQ(many.GetPalette().front(), qRgb(0, 0, 0));
    const CLtBitmap mono(Rainbow()->GetImage(), 1);
    EXPECT_EQ(mono.GetPalette(), (QVector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    EXPECT_EQ(mono.GetColourIndex(MakeColourWord(250, 240, 250)), 1);
    // Above 8 bits there is no palette.
    EXPECT_TRUE(Rainbow()->GetPalette().isEmpty());
    // With no palette there is no entry to point at, and -1 cannot be mistaken for index 0.
    EXPECT_EQ(Rainbow()->GetColourIndex(0), -1);
}

TEST(BitmapDepth, NormalisingWidensWithoutChangingPixels)
{
    // A 16-bit picture becomes 24 bits and a 4-bit one 8, as bitmap fills
    // normalise what they read.
    struct Case
    {
        int from, to;
    };
    for (const Case c : {Case{16, 24}, Case{4, 8}, Case{1, 8}}) {
        SCOPED_TRACE(c.from);
        const auto bitmap = Rainbow(16);
        ASSERT_TRUE(bitmap->SetColourDepth(c.from, true));
        // QImage copies share their data until one is written to, so this keeps the reduced pixels
        // while the bitmap is widened.
        const QImage reduced = bitmap->GetImage();
        ASSERT_TRUE(bitmap->SetColourDepth(c.to, true));
        EXPECT_EQ(bitmap->GetBitsPerPixel(), c.to);
        EXPECT_TRUE(bitmap->GetImage() == reduced);
    }
}

TEST(BitmapDepth, RefusedDepthsAndEmptyBitmapsChangeNothing)
{
    const auto bitmap = Rainbow(8);
    const QImage before = bitmap->GetImage();
    for (int depth : {0, 2, 12, 48, -8})
        EXPECT_FALSE(bitmap->SetColourDepth(depth, false)) << depth;
    EXPECT_TRUE(bitmap->GetImage() == before);
    EXPECT_EQ(bitmap->GetBitsPerPixel(), 32);
    // A bitmap without a picture reports depth 0, and a refused change must not give it another.
    CLtBitmap empty;
    EXPECT_FALSE(empty.SetColourDepth(8, false));
    EXPECT_EQ(empty.GetBitsPerPixel(), 0);
}

TEST(BitmapEquality, ComparesSizeDepthAndPixels)
{
    const auto base = Rainbow(8);
    struct Case
    {
        const char* what;
        std::function<void(CLtBitmap&)> change;
        bool equal;
    };
    // Resolution does not count towards equality; size, depth and pixels do.
    const Case cases[] = {
        {"a copy", [](CLtBitmap&) {}, true},
        {"another resolution", [](CLtBitmap& b) { b.SetResolution(300, 300); }, true},
        {"one pixel differs", [](CLtBitmap& b) { b.GetImage().setPixel(3, 3, qRgba(1, 2, 3, 255)); }, false},
        {"another size", [](CLtBitmap& b) { b.Resize(8, 9, CLtBitmap::ResampleNearest); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy must own its pixels. If it shared them, changing one would change base too and
        // the two would still compare equal.
        Kernel::CPtr<CLtBitmap> other(new CLtBitmap(*base));
        c.change(*other);
        EXPECT_EQ(*other == *base, c.equal);
        // Compares through the base class as well, so that != stays the exact opposite of ==.
        EXPECT_EQ(static_cast<const CBitmap&>(*base) != *other, !c.equal);
    }
    // Opaque pixels at 24 bits equal a 24-bit bitmap made from them.
    const auto opaque = FewColours({qRgb(9, 9, 9), qRgb(90, 0, 0)});
    Kernel::CPtr<CLtBitmap> reduced(new CLtBitmap(*opaque));
    reduced->SetColourDepth(24, false);
    // The pixels look the same, but 32 bits against 24 is enough to make the two unequal.
    EXPECT_NE(*opaque, *reduced);
    EXPECT_EQ(*reduced, CLtBitmap(opaque->GetImage(), 24));
}

TEST(BitmapResize, NearestAndSmoothResampling)
{
    const auto checker = FewColours({qRgb(0, 0, 0), qRgb(255, 255, 255)}, 2, 1);
    Kernel::CPtr<CLtBitmap> nearest(new CLtBitmap(*checker));
    ASSERT_TRUE(nearest->Resize(8, 4, CLtBitmap::ResampleNearest));
    EXPECT_EQ(nearest->GetWidth(), 8);
    // Each source pixel becomes a block four wide and four high, with no blended colours between
    // them.
    EXPECT_EQ(ColoursOf(*nearest).size(), 2);
    EXPECT_EQ(nearest->GetPixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(nearest->GetPixel(7, 3), qRgb(255, 255, 255));

    Kernel::CPtr<CLtBitmap> smooth(new CLtBitmap(*Rainbow(32)));
    ASSERT_TRUE(smooth->Resize(7, 5, CLtBitmap::ResampleSmooth));
    EXPECT_EQ(smooth->GetWidth(), 7);
    EXPECT_EQ(smooth->GetHeight(), 5);

    // Smoothing an 8-bit picture keeps it within its own colours.
    const QVector<QRgb> own = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)};
    // Width 9 is a multiple of three, so the rows line up and the picture is vertical stripes.
    // Smoothing to 20 pixels would blend them at the edges unless the result is put back on the
    // palette.
    const auto few = FewColours(own, 9, 9);
    ASSERT_TRUE(few->SetColourDepth(8, true));
    ASSERT_TRUE(few->Resize(20, 20, CLtBitmap::ResampleSmooth));
    EXPECT_TRUE(QSet<QRgb>(own.begin(), own.end()).contains(ColoursOf(*few)));

    // Zero, negative and oversized sides are refused, and the bitmap keeps the width of 8 it had.
    for (const QSize size : {QSize(0, 4), QSize(4, -1), QSize(CLtBitmap::MaxSide + 1, 1)})
        EXPECT_FALSE(nearest->Resize(size.width(), size.height(), 0));
    EXPECT_EQ(nearest->GetWidth(), 8);
}

TEST(BitmapStoredForms, KeepDepthAndContainerFormat)
{
    const auto bitmap = Rainbow(6);
    ASSERT_TRUE(bitmap->SetColourDepth(8, true));
    bitmap->SetContainerFormat(CLtBitmap::PngContainerFormat);
    EXPECT_EQ(CLtBitmap::PngContainerFormat, QUuid::fromString(QStringLiteral("{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}")));

    Kernel::CPtr<CLtBitmap> read;
    ArchiveRoundTrip([&](CArchive& ar) { ar.WriteObject(bitmap.get()); }, [&](CArchive& ar) { ar >> read; });
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *bitmap);
    EXPECT_EQ(read->GetContainerFormat(), CLtBitmap::PngContainerFormat);

    CLtBitmap fromProperties;
    VCClassProperty node;
    ASSERT_TRUE(bitmap->GetProperties(&node));
    // Starts from an empty bitmap, so the picture, depth and format can only have come from the
    // node.
    ASSERT_TRUE(fromProperties.SetProperties(&node));
    EXPECT_EQ(fromProperties, *bitmap);
    EXPECT_EQ(fromProperties.GetContainerFormat(), CLtBitmap::PngContainerFormat);
}

TEST(BitmapStoredForms, ReadsTheFormWithoutContainerFormat)
{
    // Bitmaps stored before the container format was kept: class record of
    // schema 1, and the fields end with the PNG.
    const auto bitmap = Rainbow(3);
    QByteArray png;
    {
        // The buffer writes straight into png, and the inner block closes it before the bytes are
        // used.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        bitmap->GetImage().convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    }
    const QByteArray bytes = ArchiveBytes([&](CArchive& out) {
        // A class record as MFC writes it: the tag for a new class, the schema, the length of the
        // name, then the name without a terminator. The 9 must match the letters of the name.
        out << WORD(0xFFFF) << WORD(1) << WORD(9);
        out.Write("CLtBitmap", 9);
        // The PNG's byte count comes last, directly before its data, so the reader knows where the
        // record ends.
        out << LONG(3) << LONG(3) << LONG(32) << true << LONG(96) << LONG(96) << DWORD(png.size());
        out.Write(png.constData(), UINT(png.size()));
    });
    Kernel::CPtr<CLtBitmap> read;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { ar >> read; }), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, *bitmap);
    // A format the record does not hold reads as a null identifier, not as PNG.
    EXPECT_TRUE(read->GetContainerFormat().isNull());
}

TEST(ThumbnailSize, FitsTheBoxKeepingTheAspect)
{
    struct Case
    {
        CSize picture, box, expected;
    };
    // The smaller of the two ratios scales both sides: for 1000 x 500 that is 85 / 1000, giving 85
    // x 42.5, rounded to 43. Small pictures are enlarged, so 10 x 10 becomes 64 x 64. No side
    // falls below 1, and a picture with an empty side gets the whole box.
    const Case cases[] = {
        {{1000, 500}, {85, 64}, {85, 43}},
        {{500, 1000}, {85, 64}, {32, 64}},
        {{85, 64}, {85, 64}, {85, 64}},
        {{10, 10}, {85, 64}, {64, 64}},
        {{10000, 1}, {85, 64}, {85, 1}},
        {{1, 10000}, {85, 64}, {1, 64}},
        {{0, 50}, {85, 64}, {85, 64}},
        {{50, 50}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.cx << "x" << c.picture.cy);
        const CSize size = Kernel::CBaseBitmap::GetThumbnailSize(c.picture, c.box);
        EXPECT_EQ(size.cx, c.expected.cx);
        EXPECT_EQ(size.cy, c.expected.cy);
    }
}
