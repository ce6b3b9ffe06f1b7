/*
 * Draws nine-tile picture borders into small bitmaps and reads pixels back to see which tile
 * landed where. NineTileResource supplies a picture whose tiles differ in colour, ReadyTexturer an
 * initialised texturer, and Drawn passes both to DrawTiledBorder on a 200 x 200 context, so that
 * the colour at a probe names its tile. Tiles are numbered row by row from 0: the corners are 0,
 * 2, 6 and 8, and 4 is the inside, which the border leaves clear. Further tests cover the formats
 * a texturer accepts, the pixel formats of bitmaps and the factors behind the band widths.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/COptions.h"
#include "platform/gdi/render/CTextureBase.h"
#include "platform/gdi/render/TiledBorder.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"

using namespace VorelGDI;

namespace {

// Meant for tiles 0 to 8, where all channels stay within 0 to 255: tile 5 gives 145, 140 and 350 %
// 256 = 94. Red is at least 20, so no tile passes for the black that countDark looks for, and
// neighbouring numbers are 25 apart in red.
QRgb TileColour(int tile)
{
    return qRgb(20 + tile * 25, 240 - tile * 20, (tile * 70) % 256);
}

// A 30 x 30 picture whose nine 10 x 10 tiles each have a colour of their own.
QImage NineColourImage(int columns = 3, int rows = 3)
{
    // Integer division finds the tile: with 3 x 3 tiles, pixel (25, 12) is in column 2 of row 1,
    // so it gets colour 1 * 3 + 2 = 5. Columns and rows must divide 30 evenly, or the last pixels
    // would get tile numbers outside the grid.
    QImage image(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, TileColour((y / (30 / rows)) * columns + x / (30 / columns)));
    return image;
}

Kernel::CPtr<VOZBitmapResource> NineTileResource(int columns = 3, int rows = 3)
{
    Kernel::CPtr<VOZBitmapResource> resource(new VOZBitmapResource);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(resource->CreateFromBitmap(
        Kernel::CPtr<CBitmap>(new CLtBitmap(NineColourImage(columns, rows))), columns, rows));
    return resource;
}

// Init has to succeed before the texturer is of use to DrawTiledBorder. Both destination fields
// get the same format, since Init refuses a pair that differs.
std::unique_ptr<Texture::CTextureBase> ReadyTexturer(int format = Texture::PixelFormatRGB)
{
    auto texturer = Texture::CTextureBase::CreateTexturer();
    Texture::COptions options;
    options.m_nSourceFormat = Texture::PixelFormatRGB;
    options.m_nDestFormat = options.m_nDestFormatTarget = format;
    EXPECT_TRUE(texturer->Init(options));
    return texturer;
}

// 200 x 200 pixels at 96 dpi: 750 units a pixel.
constexpr LONG kBox = 150000;
constexpr QRgb kWhite = 0xFFFFFFFF;

QImage Drawn(VOZBitmapResource& resource, const TileRatios& ratios, int weight, DWORD flags)
{
    CBitmapRC rc(200, 200);
    auto texturer = ReadyTexturer();
    rc.DrawTiledBorder(resource, RECT{0, 0, kBox, kBox}, ratios, weight, *texturer, flags);
    // Format_RGB32 makes each pixel read back as opaque, so it can be compared directly with qRgb
    // colours and kWhite.
    return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_RGB32);
}

struct Probe
{
    int x, y;
    QRgb colour;
};

// The first two ratios belong to the left and right bands, the other two to the top and bottom.
// The weight is a thickness in units and has no effect when TiledBorderProportional is set, which
// is why those rows pass 0.
struct LayoutCase
{
    const char* name;
    TileRatios ratios;
    int weight;
    DWORD flags;
    std::vector<Probe> probes;
};

// Matches the picture, where each tile takes 10 of 30 pixels. With four equal ratios and square
// tiles the weight mode makes all bands equally thick.
constexpr TileRatios kThirds{1.f / 3, 1.f / 3, 1.f / 3, 1.f / 3};

} // namespace

TEST(TiledBorder, TilesLandInTheirBandsForEachModeAndSideSet)
{
    // Weight 15000 units is 20 pixels; proportional 0.1 of 200 pixels too.
    const std::vector<LayoutCase> cases = {
        {"weight, all sides",
         kThirds,
         15000,
         TiledBorderSides,
         {{5, 5, TileColour(0)},
          {100, 5, TileColour(1)},
          {195, 5, TileColour(2)},
          {5, 100, TileColour(3)},
          {100, 100, kWhite},
          {195, 100, TileColour(5)},
          {5, 195, TileColour(6)},
          {100, 195, TileColour(7)},
          {195, 195, TileColour(8)},
          {25, 100, kWhite}}},
        {"proportional, all sides",
         {0.1f, 0.1f, 0.1f, 0.1f},
         0,
         TiledBorderSides | TiledBorderProportional,
         {{5, 5, TileColour(0)}, {100, 5, TileColour(1)}, {100, 195, TileColour(7)}, {25, 100, kWhite}}},
        {"proportional bands follow their own ratios",
         {0.2f, 0.1f, 0.1f, 0.1f},
         0,
         TiledBorderSides | TiledBorderProportional,
         {{35, 100, TileColour(3)}, {45, 100, kWhite}, {175, 100, kWhite}, {185, 100, TileColour(5)}}},
        {"left side off: no left band, the top runs from the edge",
         kThirds,
         15000,
         TiledBorderRight | TiledBorderTop | TiledBorderBottom,
         {{5, 100, kWhite}, {5, 5, TileColour(1)}, {195, 5, TileColour(2)}}},
        {"weight mode with a zero ratio draws nothing",
         {0.f, 1.f / 3, 1.f / 3, 1.f / 3},
         15000,
         TiledBorderSides,
         {{5, 5, kWhite}, {100, 5, kWhite}}},
        {"negative or non-finite ratios count as zero",
         {-1.f, NAN, 0.1f, 0.1f},
         0,
         TiledBorderSides | TiledBorderProportional,
         {{5, 100, kWhite}, {195, 100, kWhite}, {100, 5, TileColour(1)}}},
    };
    // Probes sit on both sides of a band's edge. A left ratio of 0.2 gives 40 pixels, so x = 35
    // shows tile 3 and x = 45 is white; a right ratio of 0.1 starts its band at 180, between the
    // probes 175 and 185. A zero ratio removes just its own band in proportional mode, but the
    // whole border in weight mode.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto resource = NineTileResource();
        const QImage image = Drawn(*resource, c.ratios, c.weight, c.flags);
        for (const Probe& p : c.probes)
            EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    }
}

TEST(TiledBorder, EdgeTilesRepeatOrStretch)
{
    // The top tile's left half is dark; a 20-pixel band of square tiles
    // along the 160-pixel run between the corners holds eight copies.
    QImage image = NineColourImage();
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 15; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    // Counts the dark stretches along the middle of the top band, between the two 20-pixel
    // corners.
    auto countDark = [&](DWORD flags) {
        Kernel::CPtr<VOZBitmapResource> resource(new VOZBitmapResource);
        EXPECT_TRUE(resource->CreateFromBitmap(Kernel::CPtr<CBitmap>(new CLtBitmap(image)), 3, 3));
        const QImage drawn = Drawn(*resource, kThirds, 15000, flags);
        int runs = 0;
        bool inDark = false;
        for (int x = 20; x < 180; ++x) {
            const bool dark = qRed(drawn.pixel(x, 10)) < 10;
            // Adds one only where a dark stretch begins, so its length does not matter.
            runs += dark && !inDark;
            inDark = dark;
        }
        return runs;
    };
    EXPECT_EQ(countDark(TiledBorderSides), 8);
    // Stretched, a single copy covers all 160 pixels and shows its dark half once.
    EXPECT_EQ(countDark(TiledBorderSides | TiledBorderStretch), 1);
}

TEST(TiledBorder, RepeatedTilesShowNoSeams)
{
    // Copies of a one-colour tile scaled by a fraction meet without a
    // lighter line between them.
    auto resource = NineTileResource();
    // The band is 0.07 * 200 = 14 pixels thick, so the 10-pixel tile is scaled by 1.4 and its
    // copies do not fill the run a whole number of times.
    const QImage image =
        Drawn(*resource, {0.07f, 0.07f, 0.07f, 0.07f}, 0, TiledBorderSides | TiledBorderProportional);
    for (int x = 20; x < 180; ++x)
        ASSERT_EQ(image.pixel(x, 5), TileColour(1)) << x;
}

TEST(TiledBorder, AHairlineBandAlongALongSideStaysBounded)
{
    // One unit thick: millions of square copies would fit; a bounded strip
    // is drawn instead and the inside stays clear.
    auto resource = NineTileResource();
    CBitmapRC rc(200, 200);
    auto texturer = ReadyTexturer();
    // The box is a thousand times as wide as the bitmap, which shows just its top left corner.
    // Pixel (100, 100) lies about 75000 units inside, far from the one-unit bands.
    rc.DrawTiledBorder(*resource, RECT{0, 0, 150000000, 150000000}, kThirds, 1, *texturer, TiledBorderSides);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(100, 100), kWhite);
}

TEST(TiledBorder, DirectBitmapDrawingMatchesTheContext)
{
    auto resource = NineTileResource();
    const QImage viaContext = Drawn(*resource, kThirds, 15000, TiledBorderSides);
    CLtBitmap device;
    ASSERT_TRUE(device.Create(200, 200, 32, 1, 0));
    // White like a new context, so pixels that the border leaves alone agree in both pictures.
    device.Clear(255, 255, 255);
    auto texturer = ReadyTexturer();
    // Nothing is drawn into this context; it only lends its transform from units to pixels.
    CBitmapRC rc(200, 200);
    CRenderContextStack::DrawTiledBorderToBitmap(*resource, RECT{0, 0, kBox, kBox}, kThirds, 15000, *texturer,
                                                 TiledBorderSides, rc.GetDeviceTransform(), device);
    const QImage direct = device.GetImage().convertToFormat(QImage::Format_RGB32);
    // Small rounding differences of up to 8 in red are let through. A wrong tile would still show,
    // as the tiles are at least 25 apart in red and at least 35 away from white.
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            differing += std::abs(qRed(direct.pixel(x, y)) - qRed(viaContext.pixel(x, y))) > 8;
    EXPECT_EQ(differing, 0);
}

TEST(TiledBorder, NothingIsDrawnWithoutNineTilesOrAReadyTexturer)
{
    // A valid resource, but its 2 x 2 tiles cannot supply the corners and edges of a border.
    auto fourTiles = NineTileResource(2, 2);
    const QImage image = Drawn(*fourTiles, kThirds, 15000, TiledBorderSides);
    EXPECT_EQ(image.pixel(5, 5), kWhite);

    auto resource = NineTileResource();
    CBitmapRC rc(200, 200);
    // Created but never initialised, while the resource has its nine tiles, so the texturer alone
    // is the reason that nothing appears.
    auto texturer = Texture::CTextureBase::CreateTexturer();
    rc.DrawTiledBorder(*resource, RECT{0, 0, kBox, kBox}, kThirds, 15000, *texturer, TiledBorderSides);
    EXPECT_EQ(rc.GetBitmap()->GetPixel(5, 5), kWhite);
}

TEST(TiledBorder, TexturerAcceptsOnlyMatchingDestinationFormats)
{
    EXPECT_EQ(Texture::CTextureBase::CreateTexturer(7), nullptr);
    struct Case
    {
        int source, dest, target;
        bool accepted;
    };
    // The row 2, 3, 2 fails on the mismatch of its destinations alone, as 2 is accepted as a
    // source and 3 as a destination elsewhere in the table. Format 1 may be a source but not a
    // destination, and 0 and 4 are refused as sources.
    for (const Case& c : std::vector<Case>{{2, 2, 2, true},
                                           {3, 3, 3, true},
                                           {1, 2, 2, true},
                                           {2, 3, 2, false},
                                           {2, 1, 1, false},
                                           {0, 2, 2, false},
                                           {4, 3, 3, false}}) {
        // A new texturer for each row, so that an earlier successful Init cannot make a refused
        // one look initialised.
        auto texturer = Texture::CTextureBase::CreateTexturer();
        Texture::COptions options;
        options.m_nSourceFormat = c.source;
        options.m_nDestFormat = c.dest;
        options.m_nDestFormatTarget = c.target;
        EXPECT_EQ(texturer->Init(options), c.accepted) << c.source << " " << c.dest << " " << c.target;
        EXPECT_EQ(texturer->IsInitialised(), c.accepted);
    }
    // Prepared tiles take the destination format.
    auto rgb = ReadyTexturer(Texture::PixelFormatRGB);
    auto argb = ReadyTexturer(Texture::PixelFormatARGB);
    QImage tile(4, 4, QImage::Format_ARGB32);
    // Half transparent, so the tile has an alpha channel that the RGB texturer must give up and
    // the ARGB one must multiply into the colours.
    tile.fill(qRgba(10, 20, 30, 128));
    EXPECT_EQ(rgb->Prepare(tile).format(), QImage::Format_RGB32);
    EXPECT_EQ(argb->Prepare(tile).format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(TiledBorder, PixelFormatsOfBitmaps)
{
    CLtBitmap bitmap(NineColourImage());
    // Built from a Format_RGB32 image, the bitmap still counts as ARGB; RGB is reported only after
    // the change to 24 bits. SetColourDepth alters the bitmap itself, so the checks depend on
    // their order.
    EXPECT_EQ(Texture::GetPixelFormat(bitmap), Texture::PixelFormatARGB);
    ASSERT_TRUE(bitmap.SetColourDepth(24, false));
    EXPECT_EQ(Texture::GetPixelFormat(bitmap), Texture::PixelFormatRGB);
    ASSERT_TRUE(bitmap.SetColourDepth(8, false));
    EXPECT_EQ(Texture::GetPixelFormat(bitmap), Texture::PixelFormatIndexed);
    // An empty bitmap has format 0, which Init refuses as a source.
    EXPECT_EQ(Texture::GetPixelFormat(CLtBitmap()), 0);
}

TEST(TiledBorder, WeightBandFactorsMakeTheThinnestBandOne)
{
    struct Case
    {
        TileRatios ratios;
        double aspect;
        std::array<double, 4> factors;
    };
    for (const Case& c : std::vector<Case>{
             {{0.25f, 0.25f, 0.25f, 0.25f}, 1.0, {1, 1, 1, 1}},
             {{0.25f, 0.5f, 0.25f, 0.125f}, 1.0, {2, 4, 2, 1}},
             {{0.25f, 0.25f, 0.25f, 0.25f}, 2.0, {2, 2, 1, 1}},
             {{0.f, 0.25f, 0.25f, 0.25f}, 1.0, {0, 0, 0, 0}},
         }) {
        // Each ratio is divided by the smallest one, after left and right are multiplied by the
        // aspect: 0.25, 0.5, 0.25, 0.125 over 0.125 gives 2, 4, 2, 1, and four times 0.25 with
        // aspect 2 gives 2, 2, 1, 1. A zero ratio would mean dividing by zero, so all factors
        // become 0 and no band is drawn.
        const auto factors = GetWeightBandFactors(c.ratios, c.aspect);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(factors[i], c.factors[i], 1e-6) << i;
    }
}
