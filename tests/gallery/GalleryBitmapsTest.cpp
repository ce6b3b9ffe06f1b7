/*
 * Pins down three steps of turning photos into gallery pictures: choosing how often a source can
 * be halved, fitting a bitmap into a box, and naming the exported file. The pictures are plain
 * colour fills made in memory, and the naming tests use temporary folders where empty files stand
 * for pictures already exported. The maximum subsample level is shared by the whole process, so it
 * is set and put back around each case.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <thread>

#include "gallery/objects/GalleryBitmaps.h"
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

using VorelGDI::CLtBitmap;

namespace {

// Sets the process-wide maximum for one scope. The old value is read in the initialiser, before
// the body changes it, and comes back when the scope ends.
struct MaxLevel
{
    explicit MaxLevel(int level)
        : saved(VorelGDI::BitmapResourceResolutionManager::GetInstance().GetMaxLevel())
    {
        VorelGDI::BitmapResourceResolutionManager::GetInstance().SetMaxLevel(level);
    }
    ~MaxLevel() { VorelGDI::BitmapResourceResolutionManager::GetInstance().SetMaxLevel(saved); }
    int saved;
};

CLtBitmap Picture(int width, int height, QRgb colour = qRgb(200, 40, 90))
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return CLtBitmap(image);
}

// Only the file's name matters to the naming tests, so it stays empty.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(GalleryBitmapsTest, TheSubsampleLevelKeepsTheSourceAtLeastAsLargeAsTheBox)
{
    // Each level halves the source, and the result must still cover the box on both sides.
    // 4000x3000 at level 2 is 1000x750, enough for 720x540; level 3 gives 500x375, which is not. A
    // width of 800 reaches exactly 100 at level 3, while 799 falls just short and stops at 2.
    const struct
    {
        int maxLevel, boxW, boxH, srcW, srcH, level;
    } cases[] = {
        {3, 720, 540, 4000, 3000, 2}, {4, 720, 540, 4000, 3000, 2}, {1, 720, 540, 4000, 3000, 1},
        {0, 720, 540, 4000, 3000, 0}, {3, 150, 150, 4000, 3000, 3}, {3, 720, 540, 1000, 3000, 0},
        {3, 720, 540, 700, 500, 0},   {3, 0, 540, 4000, 3000, 0},   {3, 0, 0, 4000, 3000, 0},
        {3, 720, 540, 0, 0, 0},       {3, 100, 100, 800, 1600, 3},  {3, 100, 100, 799, 1600, 2},
    };
    for (const auto& c : cases) {
        MaxLevel max(c.maxLevel);
        EXPECT_EQ(GallerySubsampleLevel(c.boxW, c.boxH, c.srcW, c.srcH), c.level)
            << c.maxLevel << ": " << c.srcW << "x" << c.srcH << " into " << c.boxW << "x" << c.boxH;
    }
}

TEST(GalleryBitmapsTest, FittingShrinksToTheBoxAndNeverEnlarges)
{
    // With the shape kept, the tighter side sets the scale: 400x300 into 720x100 shrinks by
    // 100/300 to 133x100. Without it the box is filled exactly, as in 60x60, but a picture that
    // already fits keeps its size either way.
    const struct
    {
        int width, height, boxW, boxH;
        bool keepAspect;
        int fittedW, fittedH;
    } cases[] = {
        {100, 80, 150, 150, true, 100, 80},     {100, 80, 150, 150, false, 100, 80},
        {100, 80, 100, 80, false, 100, 80},     {100, 80, 60, 60, false, 60, 60},
        {100, 80, 60, 60, true, 60, 48},        {400, 300, 720, 100, true, 133, 100},
        {2000, 1500, 720, 540, true, 720, 540}, {300, 900, 100, 100, true, 33, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << "x" << c.height << " into " << c.boxW << "x" << c.boxH);
        const CLtBitmap bitmap = Picture(c.width, c.height);
        const Kernel::CPtr<CLtBitmap> fitted = FitGalleryBitmap(&bitmap, c.boxW, c.boxH, c.keepAspect);
        ASSERT_TRUE(fitted);
        EXPECT_NE(fitted.get(), &bitmap);
        EXPECT_EQ(fitted->GetWidth(), c.fittedW);
        EXPECT_EQ(fitted->GetHeight(), c.fittedH);
        EXPECT_EQ(QColor(fitted->GetImage().pixel(fitted->GetWidth() / 2, fitted->GetHeight() / 2)).red(),
                  200);
    }
    EXPECT_FALSE(FitGalleryBitmap(nullptr, 100, 100, true));
    const CLtBitmap empty;
    EXPECT_FALSE(FitGalleryBitmap(&empty, 100, 100, true));
    // A box without area, as a set read without its sizes has: no bitmap
    // for an exact fit, the smallest one keeping the shape.
    const CLtBitmap bitmap = Picture(100, 80);
    EXPECT_FALSE(FitGalleryBitmap(&bitmap, 0, 0, false));
}

TEST(GalleryBitmapsTest, EqualPicturesGetConsecutiveNamesInOneFolder)
{
    QTemporaryDir dir;
    const CLtBitmap a = Picture(64, 48);
    const CLtBitmap same = Picture(64, 48);
    const std::uint16_t checksum = GalleryChecksum16(a);
    EXPECT_EQ(GalleryChecksum16(same), checksum);
    EXPECT_NE(GalleryChecksum16(Picture(64, 48, qRgb(1, 2, 3))), checksum);

    const CString first = MakeGalleryExportName(a, CString(dir.path()));
    EXPECT_EQ(first, CString(QString::number(checksum, 16)));
    Touch(dir.filePath(first.ToQString() + ".jpg"));
    const CString second = MakeGalleryExportName(same, CString(dir.path()));
    // checksum + 1 is computed as int, so the cast is needed: after ffff the expected name is 0,
    // not 10000.
    EXPECT_EQ(second, CString(QString::number(std::uint16_t(checksum + 1), 16)));
    // Only the export picture's name counts, not the thumbnail's.
    Touch(dir.filePath(second.ToQString() + "t.jpg"));
    // Being returned does not reserve a name; it counts as taken once its .jpg exists.
    EXPECT_EQ(MakeGalleryExportName(same, CString(dir.path())), second);
}

TEST(GalleryBitmapsTest, NamesWrapAtSixteenBitsAndAreLowerCaseHexadecimal)
{
    QTemporaryDir dir;
    Touch(dir.filePath("fffe.jpg"));
    Touch(dir.filePath("ffff.jpg"));
    // fffe and ffff are taken, so the number wraps to 0, written without leading zeros.
    EXPECT_EQ(MakeGalleryExportName(std::uint16_t(0xfffe), CString(dir.path())), u"0");
    EXPECT_EQ(MakeGalleryExportName(std::uint16_t(0xab), CString(dir.path())), u"ab");
}

// Two galleries' load threads name their pictures at the same time; each
// must get the name of its own folder.
TEST(GalleryBitmapsTest, TwoGalleriesNameTheirPicturesAtOnce)
{
    QTemporaryDir one;
    QTemporaryDir two;
    Touch(one.filePath("10.jpg"));
    Touch(two.filePath("10.jpg"));
    Touch(two.filePath("11.jpg"));
    // Each thread fills its own vector, so the test itself shares no results. Folder one holds 10
    // and must yield 11; folder two also holds 11 and must yield 12.
    std::vector<CString> fromOne(2000);
    std::vector<CString> fromTwo(2000);
    std::thread a([&] {
        for (CString& name : fromOne)
            name = MakeGalleryExportName(std::uint16_t(0x10), CString(one.path()));
    });
    std::thread b([&] {
        for (CString& name : fromTwo)
            name = MakeGalleryExportName(std::uint16_t(0x10), CString(two.path()));
    });
    a.join();
    b.join();
    for (const CString& name : fromOne)
        ASSERT_EQ(name, u"11");
    for (const CString& name : fromTwo)
        ASSERT_EQ(name, u"12");
}

} // namespace
