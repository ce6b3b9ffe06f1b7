/*
 * Cuts test pictures into grids of tiles through VOZBitmapResource and checks the size, position
 * and content of the tiles. The pictures encode each pixel's coordinates as its colour, so one
 * pixel of a tile is enough to show where in the picture it was cut. The tests go on to refused
 * grids, recutting after a new picture, and tiles at reduced resolutions. The stored-form tests
 * write a resource to an archive or to properties, read it back and compare the two. There, an
 * embedded resource carries PNG bytes and has to be loaded after reading before it has tiles.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <memory>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Each pixel's red and green are its own x and y, so a tile's pixels tell
// where it was cut.
QImage CoordinateImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // qRgb keeps eight bits a channel, so coordinates from 256 on would repeat. The largest
    // picture made here is 200 by 200, which leaves each pixel's colour unique.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 128));
    return image;
}

Kernel::CPtr<CBitmap> CoordinateBitmap(int width, int height)
{
    return Kernel::CPtr<CBitmap>(new CLtBitmap(CoordinateImage(width, height)));
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes through its pointer straight into bytes, so bytes is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // void.
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// Made the way border art is made: from a bitmap, then its PNG bytes
// stored as the embedded data.
void MakeEmbedded(VOZBitmapResource& resource, const QImage& image, int columns, int rows)
{
    // A failed ASSERT leaves only this helper, not the calling test, which would then go on with a
    // resource that has no picture and no stored bytes.
    ASSERT_TRUE(resource.CreateFromBitmap(Kernel::CPtr<CBitmap>(new CLtBitmap(image)), columns, rows));
    resource.SetEmbedding(true);
    resource.SetResourceData(new Kernel::RefRawData(Png(image)), CString(u"png"));
    resource.SetFileName(CString(u"border.png"));
}

// Returns the resource as WriteObject stores it, which is the form ArchiveReadObject reads back.
// RefusesDamagedGrids also relies on the grid being the last eight bytes.
QByteArray Written(const VOZBitmapResource& resource)
{
    return ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&resource); });
}

} // namespace

TEST(VOZBitmapResourceGrid, TilesAreCutWithTheRemainderInTheMiddle)
{
    struct Case
    {
        int width, height, columns, rows;
        // One width per column and one height per row. They must add up to the picture's width and
        // height, which the sums in the loops below check.
        std::vector<int> widths, heights;
    };
    // The remainder goes to the tile at index count / 2. For example, 103 pixels in 4 columns give
    // 25 each with 3 left over, so column 2 gets 28, and 71 pixels in 2 rows give 35 and 36.
    const Case cases[] = {
        {100, 70, 3, 3, {33, 34, 33}, {23, 24, 23}},
        {100, 70, 1, 1, {100}, {70}},
        {100, 70, 4, 2, {25, 25, 25, 25}, {35, 35}},
        {103, 71, 4, 2, {25, 25, 28, 25}, {35, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " in " << c.columns << "x" << c.rows);
        VOZBitmapResource resource;
        ASSERT_TRUE(resource.CreateFromBitmap(CoordinateBitmap(c.width, c.height), c.columns, c.rows));
        EXPECT_EQ(resource.GetTileColumns(), c.columns);
        EXPECT_EQ(resource.GetTileRows(), c.rows);
        EXPECT_EQ(resource.GetTileCount(), c.columns * c.rows);
        EXPECT_EQ(resource.GetSourceWidth(), c.width);
        EXPECT_EQ(resource.GetSourceHeight(), c.height);
        ASSERT_TRUE(resource.HasTiles());
        int top = 0;
        for (int row = 0; row < c.rows; ++row) {
            int left = 0;
            for (int column = 0; column < c.columns; ++column) {
                // Tiles are numbered row by row from the top left: in a grid of 4 columns, index 5
                // is row 1, column 1.
                const int index = row * c.columns + column;
                const Kernel::CPtr<CLtBitmap> tile = resource.GetTile(index);
                ASSERT_TRUE(tile) << index;
                EXPECT_EQ(tile->GetWidth(), c.widths[size_t(column)]) << index;
                EXPECT_EQ(tile->GetHeight(), c.heights[size_t(row)]) << index;
                EXPECT_EQ(resource.GetTileSourceSize(index), CSize(tile->GetWidth(), tile->GetHeight()));
                // Checking the first and the last pixel fixes both the offset and the extent of
                // the cut. With 103 pixels in 4 columns, column 3 starts at 25 + 25 + 28 = 78 and
                // ends at 78 + 24 = 102.
                EXPECT_EQ(tile->GetPixel(0, 0), qRgb(left, top, 128)) << index;
                EXPECT_EQ(tile->GetPixel(tile->GetWidth() - 1, tile->GetHeight() - 1),
                          qRgb(left + tile->GetWidth() - 1, top + tile->GetHeight() - 1, 128))
                    << index;
                left += tile->GetWidth();
            }
            // The tiles of a row end exactly at the picture's edge, so there is no gap, overlap or
            // lost column.
            EXPECT_EQ(left, c.width);
            top += c.heights[size_t(row)];
        }
        EXPECT_EQ(top, c.height);
        // An index outside the grid gives a null tile and an empty size instead of failing, on
        // either side of the range.
        EXPECT_FALSE(resource.GetTile(-1));
        EXPECT_FALSE(resource.GetTile(resource.GetTileCount()));
        EXPECT_EQ(resource.GetTileSourceSize(resource.GetTileCount()), CSize());
    }
}

TEST(VOZBitmapResourceGrid, CornerTilesOfBorderArt)
{
    VOZBitmapResource resource;
    ASSERT_TRUE(resource.CreateFromBitmap(CoordinateBitmap(100, 70), 3, 3));
    // Top left, top right and bottom left, each touching its corner.
    EXPECT_EQ(resource.GetTile(0)->GetPixel(0, 0), qRgb(0, 0, 128));
    // The columns are 33, 34 and 33 wide, so tile 2 starts at x = 67 and its pixel 32 is the
    // picture's last column, 99.
    EXPECT_EQ(resource.GetTile(2)->GetPixel(32, 0), qRgb(99, 0, 128));
    // The rows are 23, 24 and 23 high, so tile 6 starts at y = 47 and its pixel 22 is the
    // picture's last row, 69.
    EXPECT_EQ(resource.GetTile(6)->GetPixel(0, 22), qRgb(0, 69, 128));
    EXPECT_EQ(resource.GetTile(8)->GetPixel(32, 22), qRgb(99, 69, 128));
    // All four corners have the same size because the spare pixel goes to the middle column and
    // the middle row.
    for (int corner : {0, 2, 6, 8})
        EXPECT_EQ(resource.GetTileSourceSize(corner), CSize(33, 23)) << corner;
    // The ratios border art takes from the corners.
    EXPECT_FLOAT_EQ(float(resource.GetTile(0)->GetWidth()) / resource.GetSourceWidth(), 0.33f);
    EXPECT_FLOAT_EQ(float(resource.GetTile(6)->GetHeight()) / resource.GetSourceHeight(), 23.0f / 70);
}

TEST(VOZBitmapResourceGrid, RefusesGridsWhoseTilesWouldBeEmpty)
{
    VOZBitmapResource resource;
    // This valid 3 by 3 grid is shared by all the cases below. A refused call has to leave it as
    // it is, so a change made by one case would also show in those after it.
    ASSERT_TRUE(resource.CreateFromBitmap(CoordinateBitmap(100, 70), 3, 3));
    struct Case
    {
        const char* what;
        Kernel::CPtr<CBitmap> bitmap;
        int columns, rows;
    };
    // Each tile needs at least one pixel each way: 11 columns over 10 pixels, or 3 rows over 2,
    // would leave some tile with nothing in it.
    const Case cases[] = {
        {"no bitmap", nullptr, 3, 3},
        {"no pixels", Kernel::CPtr<CBitmap>(new CLtBitmap), 3, 3},
        {"no columns", CoordinateBitmap(10, 10), 0, 3},
        {"no rows", CoordinateBitmap(10, 10), 3, 0},
        {"no grid", CoordinateBitmap(10, 10), 0, 0},
        {"negative", CoordinateBitmap(10, 10), -3, -3},
        {"more columns than pixels", CoordinateBitmap(10, 10), 11, 3},
        {"more rows than pixels", CoordinateBitmap(10, 2), 3, 3},
        {"beyond the largest grid", CoordinateBitmap(200, 200), VOZBitmapResource::MaxGridSide + 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(resource.CreateFromBitmap(c.bitmap, c.columns, c.rows));
        // The refusal must keep the earlier state whole: the count, the source size and the tiles
        // themselves, of which the last is still 33 wide.
        EXPECT_EQ(resource.GetTileCount(), 9);
        EXPECT_EQ(resource.GetSourceWidth(), 100);
        ASSERT_TRUE(resource.GetTile(8));
        EXPECT_EQ(resource.GetTile(8)->GetWidth(), 33);
    }
    // A resource that was never given a picture answers these queries with nothing: no tiles, a
    // count of zero and a null bitmap.
    VOZBitmapResource empty;
    EXPECT_FALSE(empty.HasTiles());
    EXPECT_EQ(empty.GetTileCount(), 0);
    EXPECT_FALSE(empty.GetOverallBitmap());
}

TEST(VOZBitmapResourceGrid, ARecutFollowsANewPicture)
{
    VOZBitmapResource resource;
    ASSERT_TRUE(resource.CreateFromBitmap(CoordinateBitmap(100, 70), 3, 3));
    const Kernel::CPtr<CLtBitmap> before = resource.GetTile(4);
    ASSERT_TRUE(before);
    ASSERT_TRUE(resource.CreateFromBitmap(CoordinateBitmap(40, 30), 4, 2));
    // The new grid replaces the old one completely. Index 8 was valid in the 3 by 3 grid and is
    // now one past the end, and each tile is 40 / 4 = 10 wide.
    EXPECT_EQ(resource.GetTileCount(), 8);
    ASSERT_TRUE(resource.GetTile(7));
    EXPECT_EQ(resource.GetTile(7)->GetWidth(), 10);
    EXPECT_FALSE(resource.GetTile(8));

    // Attaching another picture directly cuts that one.
    resource.Attach(CoordinateBitmap(80, 30), false);
    // Attach takes no grid, so the 4 by 2 of the last cut stays in force. Tiles become 80 / 4 = 20
    // by 30 / 2 = 15, and tile 7, in row 1 and column 3, starts at (60, 15).
    ASSERT_TRUE(resource.HasTiles());
    EXPECT_EQ(resource.GetTile(7)->GetWidth(), 20);
    EXPECT_EQ(resource.GetTile(7)->GetPixel(0, 0), qRgb(60, 15, 128));
}

TEST(VOZBitmapResourceSubSampling, TilesComeFromTheDisplayedLevel)
{
    VOZBitmapResource resource;
    MakeEmbedded(resource, CoordinateImage(120, 60), 3, 3);
    // Index 1 shows the picture at half its width, 60 instead of 120. The same 3 by 3 grid is cut
    // from that smaller picture, so a tile is 20 by 10.
    resource.SetSubSamplingIndex(1, false, true, false);
    EXPECT_TRUE(resource.IsOverallBitmapSubSampled());
    ASSERT_TRUE(resource.GetOverallBitmap());
    EXPECT_EQ(resource.GetOverallBitmap()->GetWidth(), 60);
    ASSERT_TRUE(resource.HasTiles());
    EXPECT_EQ(resource.GetTile(0)->GetWidth(), 20);
    EXPECT_EQ(resource.GetTile(0)->GetHeight(), 10);
    // Sizes in full pixels stay those of the picture.
    EXPECT_EQ(resource.GetTileSourceSize(0), CSize(40, 20));
    EXPECT_EQ(resource.GetSourceWidth(), 120);

    // A level too small for the grid leaves the tiles to the full picture.
    resource.SetSubSamplingIndex(7, false, true, false);
    ASSERT_TRUE(resource.HasTiles());
    EXPECT_EQ(resource.GetTile(0)->GetWidth(), 40);

    // Index 0 brings the full picture back and the tiles with it: tile 8 starts at (80, 40), so
    // its pixel (39, 19) is the picture's (119, 59).
    resource.SetSubSamplingIndex(0, false, true, false);
    EXPECT_FALSE(resource.IsOverallBitmapSubSampled());
    EXPECT_EQ(resource.GetOverallBitmap()->GetWidth(), 120);
    EXPECT_EQ(resource.GetTile(8)->GetPixel(39, 19), qRgb(119, 59, 128));
}

TEST(VOZBitmapResourceSubSampling, AnotherGridIsRebuiltAsNineTilesAtFullResolution)
{
    // What border art does with a resource of older data.
    VOZBitmapResource old;
    MakeEmbedded(old, CoordinateImage(90, 60), 4, 2);
    old.SetSubSamplingIndex(2, false, true, false);

    ASSERT_NE(old.GetTileCount(), 9);
    // The full picture must be shown before GetOverallBitmap is taken below. Otherwise the new
    // tiles would be cut from the reduced picture and would be narrower than 90 / 3 = 30.
    if (old.IsOverallBitmapSubSampled())
        old.SetSubSamplingIndex(0, false, true, false);
    Kernel::CPtr<VOZBitmapResource> rebuilt(new VOZBitmapResource);
    rebuilt->SetEmbedding(old.IsEmbedded());
    rebuilt->SetFileName(old.GetFileName());
    rebuilt->SetTimeStamp(0);
    ASSERT_TRUE(rebuilt->CreateFromBitmap(old.GetOverallBitmap(), 3, 3));
    // The stored bytes are handed on as they are, so the picture is not encoded a second time;
    // only the grid differs between the two resources.
    rebuilt->SetResourceData(old.GetResourceData(), CString(u"png"));
    EXPECT_EQ(rebuilt->GetTileCount(), 9);
    ASSERT_TRUE(rebuilt->HasTiles());
    EXPECT_EQ(rebuilt->GetTile(2)->GetWidth(), 30);
    EXPECT_EQ(rebuilt->GetTile(6)->GetHeight(), 20);
    EXPECT_EQ(rebuilt->GetTile(2)->GetPixel(29, 0), qRgb(89, 0, 128));
    EXPECT_EQ(rebuilt->GetFileName(), CString(u"border.png"));
    EXPECT_TRUE(rebuilt->IsEmbedded());
    // Same bytes, other grid: not the same resource.
    EXPECT_FALSE(*rebuilt == old);
    EXPECT_FALSE(old == *rebuilt);
}

TEST(VOZBitmapResourceStoredForms, ReadResourcesCutTheirTilesAfterTheDelayedLoad)
{
    VOZBitmapResource written;
    MakeEmbedded(written, CoordinateImage(100, 70), 3, 3);
    const auto check = [&](VOZBitmapResource& read) {
        EXPECT_TRUE(read.GetDelayLoad());
        // The grid and the source size are known straight after reading, while the tiles are not
        // there until DelayLoad has run. Equality must also hold in this state, so it cannot
        // depend on the picture being loaded.
        EXPECT_EQ(read.GetTileCount(), 9);
        EXPECT_EQ(read.GetSourceWidth(), 100);
        EXPECT_FALSE(read.HasTiles());
        EXPECT_FALSE(read.GetTile(0));
        EXPECT_TRUE(read == written);
        ASSERT_TRUE(read.DelayLoad());
        ASSERT_TRUE(read.HasTiles());
        // PNG keeps pixels exactly, so tiles cut from the decoded bytes equal those cut from the
        // picture first given.
        for (int index : {0, 2, 4, 6, 8})
            EXPECT_EQ(read.GetTile(index)->GetImage(), written.GetTile(index)->GetImage()) << index;
    };
    std::unique_ptr<VOZBitmapResource> fromArchive = ArchiveReadObject<VOZBitmapResource>(Written(written));
    ASSERT_TRUE(fromArchive);
    check(*fromArchive);
    std::unique_ptr<VOZBitmapResource> fromProperties = PropertyRoundTrip<VOZBitmapResource>(written, false);
    ASSERT_TRUE(fromProperties);
    check(*fromProperties);

    // Freed, the tiles go with the picture and come back with it.
    fromArchive->FreeResource();
    EXPECT_FALSE(fromArchive->HasTiles());
    // GetBitmap(true) loads the picture again after FreeResource, and the tiles must be cut again
    // as part of that, without another CreateFromBitmap.
    ASSERT_TRUE(fromArchive->GetBitmap(true));
    EXPECT_TRUE(fromArchive->HasTiles());
}

TEST(VOZBitmapResourceStoredForms, CopiesAndPicturesWithoutBytesKeepTheGrid)
{
    // Not embedded and without a link: the bitmap itself is stored.
    VOZBitmapResource written;
    ASSERT_TRUE(written.CreateFromBitmap(CoordinateBitmap(40, 20), 4, 2));
    std::unique_ptr<VOZBitmapResource> read = ArchiveReadObject<VOZBitmapResource>(Written(written));
    ASSERT_TRUE(read);
    // Unlike the embedded resources above, this one has its tiles at once, with no call to
    // DelayLoad.
    ASSERT_TRUE(read->HasTiles());
    EXPECT_EQ(read->GetTileCount(), 8);
    EXPECT_EQ(*read->GetTile(5), *written.GetTile(5));
    EXPECT_TRUE(*read == written);

    std::unique_ptr<DocResource> clone(written.Clone());
    // The clone is held as the base type, so the cast shows that it is still a tiled resource and
    // not just a plain one.
    auto* tiled = dynamic_cast<VOZBitmapResource*>(clone.get());
    ASSERT_TRUE(tiled);
    EXPECT_TRUE(*tiled == written);
    ASSERT_TRUE(tiled->HasTiles());
    EXPECT_EQ(tiled->GetTile(7)->GetPixel(0, 0), qRgb(30, 10, 128));

    VOZBitmapResource assigned;
    // The target starts with the same picture but a 1 by 1 grid. The two are unequal at first, and
    // the assignment has to replace a grid that is already there.
    ASSERT_TRUE(assigned.CreateFromBitmap(CoordinateBitmap(40, 20), 1, 1));
    EXPECT_FALSE(assigned == written);
    // The cast picks the assignment that takes the base type; the grid must come across that way
    // too.
    assigned = static_cast<const DocResource&>(written);
    EXPECT_EQ(assigned.GetTileCount(), 8);
    ASSERT_TRUE(assigned.HasTiles());
    EXPECT_TRUE(assigned == written);
}

TEST(VOZBitmapResourceStoredForms, RefusesDamagedGrids)
{
    VOZBitmapResource written;
    MakeEmbedded(written, CoordinateImage(10, 8), 3, 3);
    const QByteArray bytes = Written(written);
    // The grid ends the stream: columns, then rows.
    ASSERT_EQ(qFromLittleEndian<qint32>(bytes.constData() + bytes.size() - 8), 3);
    // Both numbers are checked before the cases overwrite them, so a change in the stored layout
    // stops the test here instead of letting it damage other bytes.
    ASSERT_EQ(qFromLittleEndian<qint32>(bytes.constData() + bytes.size() - 4), 3);
    struct Case
    {
        const char* what;
        int columns, rows;
    };
    // The picture is 10 by 8, so 11 columns or 9 rows are each just one more than it has pixels
    // for.
    const Case cases[] = {
        {"no columns", 0, 3},   {"no rows", 3, 0},          {"negative", -1, -1},
        {"wider than the picture", 11, 3}, {"taller than the picture", 3, 9},
        {"beyond the largest grid", VOZBitmapResource::MaxGridSide + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // data() detaches this copy before it is written to, so bytes stays intact for the next
        // case.
        QByteArray damaged = bytes;
        qToLittleEndian<qint32>(c.columns, damaged.data() + damaged.size() - 8);
        qToLittleEndian<qint32>(c.rows, damaged.data() + damaged.size() - 4);
        EXPECT_EQ(ArchiveCause([&] { ArchiveReadObject<VOZBitmapResource>(damaged); }),
                  CArchiveException::genericException);

        // The same bad grid by way of properties: only the two grid values are replaced in an
        // otherwise good node. Here the refusal is a false result and not an exception, and the
        // resource stays without tiles.
        VCClassProperty node;
        ASSERT_TRUE(written.GetProperties(&node));
        node.SetValue(u"TileColumns", CVariant(c.columns));
        node.SetValue(u"TileRows", CVariant(c.rows));
        VOZBitmapResource read;
        EXPECT_FALSE(read.SetProperties(&node));
        EXPECT_EQ(read.GetTileCount(), 0);
    }
    // A stream that ends inside the grid.
    EXPECT_NE(ArchiveCause([&] { ArchiveReadObject<VOZBitmapResource>(bytes.left(bytes.size() - 2)); }),
              CArchiveException::none);

    // No grid at all is an empty resource, not damage.
    VOZBitmapResource none;
    std::unique_ptr<VOZBitmapResource> read = ArchiveReadObject<VOZBitmapResource>(Written(none));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTileCount(), 0);
    EXPECT_FALSE(read->HasTiles());
}
