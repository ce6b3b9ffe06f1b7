/*
 * Writes bitmap files through a function table whose entries are small fakes, then reads the file
 * back or checks which calls were made. The fakes serve an image in memory and reach it through
 * one global pointer, which the fixture sets before each test and clears afterwards. A test shapes
 * the outcome by setting the image, the transform and the memory allowance before it calls the
 * writer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstring>
#include <vector>

#include "settings/PhotoCDLibrary.h"
#include "settings/WritePhotoCDBitmap.h"
#include "support/TempDir.h"

namespace {

// The toolkit's part in the test: an image held in memory, its rows handed
// out in bands, the first axis counted from the bottom.
struct FakeDisc
{
    QImage image;
    int16_t transform = 0;
    std::vector<int16_t> transformsSet;
    // In bytes; it decides how many rows the writer can ask for in one band.
    int32_t allowance = 1 << 20;
    std::vector<std::pair<int16_t, int16_t>> reported;
    int blocks = 0;
};
// The table holds plain function pointers, so the lambdas cannot capture the disc and find it
// here. It is null outside a fixture's lifetime, when no entry that reads it may be called.
FakeDisc* g_disc = nullptr;

int16_t Reported(int16_t done, int16_t total, intptr_t)
{
    g_disc->reported.push_back({done, total});
    return 0;
}

// Sets just the entries these tests need; the others stay as the library's constructor left them.
void FillTable(PhotoCDLibrary& library)
{
    library.PCDgetSize = [](PhotoCDLibrary::Handle, int16_t rect[4]) -> int16_t {
        // The order is first row, first column, end row, end column, with the ends exclusive, as
        // the loops in PCDgetBlock take them.
        rect[0] = 0;
        rect[1] = 0;
        rect[2] = int16_t(g_disc->image.height());
        rect[3] = int16_t(g_disc->image.width());
        return 0;
    };
    library.PCDgetFormat = [](PhotoCDLibrary::Handle, int16_t* format) -> int16_t {
        *format = 11;
        return 0;
    };
    library.PCDgetTransform = [](PhotoCDLibrary::Handle, int16_t* transform) -> int16_t {
        *transform = g_disc->transform;
        return 0;
    };
    library.PCDsetTransform = [](PhotoCDLibrary::Handle, int16_t transform) -> int16_t {
        g_disc->transformsSet.push_back(transform);
        return 0;
    };
    library.PCDloadImage = [](PhotoCDLibrary::Handle, int32_t*, uint8_t** memory) -> int16_t {
        // Zeroed by the trailing parentheses, so setting the low byte of each little-endian field
        // is enough. Width and height stay zero, so the size in the written file cannot come from
        // this header. PCDfreeBitmap releases it with the matching delete[].
        auto* header = new uint8_t[40]();
        header[0] = 40;
        header[12] = 1;  // planes
        header[14] = 24; // bits per pixel
        *memory = header;
        return 0;
    };
    library.PCDfreeBitmap = [](uint8_t* memory) -> int16_t {
        delete[] memory;
        return 0;
    };
    library.PCDgetAllowance = [](int32_t* allowance) -> int16_t {
        *allowance = g_disc->allowance;
        return 0;
    };
    library.PCDgetBlock = [](PhotoCDLibrary::Handle, const int16_t rect[4], uint8_t* buffer,
                             int32_t rowLength) -> int16_t {
        ++g_disc->blocks;
        const QImage& image = g_disc->image;
        // The band's highest row first.
        for (int bottomRow = rect[2] - 1, k = 0; bottomRow >= rect[0]; --bottomRow, ++k) {
            // Turns a row counted from the bottom into one counted from the top: in a 7-row image
            // the band 0 to 3 hands out rows 2, 1, 0, which are image rows 4, 5, 6.
            const int y = image.height() - 1 - bottomRow;
            // Rows start rowLength apart, whatever the pixels take up; padding bytes are left
            // untouched.
            uint8_t* out = buffer + qint64(k) * rowLength;
            for (int x = rect[1]; x < rect[3]; ++x) {
                const QRgb pixel = image.pixel(x, y);
                *out++ = uint8_t(qBlue(pixel));
                *out++ = uint8_t(qGreen(pixel));
                *out++ = uint8_t(qRed(pixel));
            }
        }
        return 0;
    };
    library.PCDgetProgress = [](PhotoCDLibrary::Progress* callback, intptr_t* data) -> int16_t {
        *callback = &Reported;
        *data = 0;
        return 0;
    };
    // Stores nothing, so the reports recorded come from the writer calling the callback it got
    // from PCDgetProgress.
    library.PCDsetProgress = [](PhotoCDLibrary::Handle, PhotoCDLibrary::Progress, intptr_t) -> int16_t { return 0; };
}

QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red varies with the column alone and green with the row alone, so mirrored or flipped images
    // and swapped channels all fail the comparison.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 30 % 256, y * 40 % 256, (x + y) * 20 % 256));
    return image;
}

class WritePhotoCDBitmapTest : public ::testing::Test
{
protected:
    WritePhotoCDBitmapTest()
    {
        g_disc = &m_disc;
        FillTable(m_library);
    }
    ~WritePhotoCDBitmapTest() override { g_disc = nullptr; }
    QString Path() const { return m_dir.File(QStringLiteral("image.bmp")); }

    FakeDisc m_disc;
    PhotoCDLibrary m_library;
    TempDir m_dir;
};

TEST_F(WritePhotoCDBitmapTest, TheBitmapFileHoldsTheImageWhateverTheBands)
{
    // Rows of 5 pixels are 15 bytes, padded to 16 in the file.
    for (const int width : {8, 5}) {
        for (const int rowsPerBand : {100, 3, 1}) {
            SCOPED_TRACE(width * 1000 + rowsPerBand);
            m_disc.image = Picture(width, 7);
            // Counts rows without padding: three rows of 5 pixels make 45 bytes, though they take
            // 48 in the file.
            m_disc.allowance = width * 3 * rowsPerBand;
            m_disc.blocks = 0;
            m_disc.reported.clear();
            ASSERT_EQ(WritePhotoCDBitmap(m_library, 1, nullptr, QStringLiteral("bmp"), Path()), 0);
            const QImage written(Path());
            ASSERT_FALSE(written.isNull());
            // QImage treats images of different formats as unequal, so the loaded one is converted
            // first.
            EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), m_disc.image);
            // The 7 rows divided by the band height, rounded up: 1, 3 and 7 blocks for bands of
            // 100, 3 and 1 rows. At width 5, dividing the 45 bytes by the padded 16 would give two
            // rows a band and four blocks.
            EXPECT_EQ(m_disc.blocks, (7 + std::min(rowsPerBand, 7) - 1) / std::min(rowsPerBand, 7));
            // The last report is the whole image's.
            ASSERT_FALSE(m_disc.reported.empty());
            EXPECT_EQ(m_disc.reported.back().second, 7 + 10);
        }
    }
}

TEST_F(WritePhotoCDBitmapTest, TheTransformIsTurnedToItsPartnerAndSetBack)
{
    m_disc.image = Picture(4, 2);
    // Each pair is the transform found and the one used for writing. Most differ in the lowest bit
    // only, but 9 goes to 7, not 8, so flipping that bit is not the whole rule.
    const std::pair<int16_t, int16_t> rows[] = {{6, 7}, {7, 6}, {9, 7}, {0, 1}, {3, 2}};
    for (const auto& [kept, written] : rows) {
        SCOPED_TRACE(kept);
        m_disc.transform = kept;
        m_disc.transformsSet.clear();
        ASSERT_EQ(WritePhotoCDBitmap(m_library, 1, nullptr, QString(), Path()), 0);
        EXPECT_EQ(m_disc.transformsSet, (std::vector<int16_t>{written, kept}));
    }
}

TEST_F(WritePhotoCDBitmapTest, NoRoomForOneRowIsOutOfMemory)
{
    m_disc.image = Picture(8, 4);
    m_disc.transform = 6;
    // One byte short of a row: 23 where 24 are needed.
    m_disc.allowance = 8 * 3 - 1;
    EXPECT_EQ(WritePhotoCDBitmap(m_library, 1, nullptr, QString(), Path()), 12);
    EXPECT_EQ(m_disc.blocks, 0);
    // The transform is put back on this failure too, although no block was read.
    EXPECT_EQ(m_disc.transformsSet, (std::vector<int16_t>{7, 6}));
}

TEST_F(WritePhotoCDBitmapTest, WithoutTheToolkitNothingIsCalledOrWritten)
{
    PhotoCDLibrary missing;
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(missing.PCDopen, nullptr);
    EXPECT_EQ(missing.PCDgetBlock, nullptr);
    // The entries are null, so the writer has to give up before calling through any of them.
    EXPECT_NE(WritePhotoCDBitmap(missing, 1, nullptr, QString(), Path()), 0);
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_STREQ(PhotoCDLibrary::kEntryNames[0], "PCDopen");
    // An entry inserted or dropped between the two checked names would shift this one.
    EXPECT_STREQ(PhotoCDLibrary::kEntryNames[27], "PCDOsetFormat");
}

TEST_F(WritePhotoCDBitmapTest, AFileThatCannotBeMadeWritesNothing)
{
    m_disc.image = Picture(4, 2);
    EXPECT_NE(WritePhotoCDBitmap(m_library, 1, nullptr, QString(), m_dir.File(QStringLiteral("no/such/x.bmp"))), 0);
    // The parent folder does not exist, so creating the file fails; that happens before the
    // transform is touched, which leaves nothing to set back.
    EXPECT_TRUE(m_disc.transformsSet.empty());
}

} // namespace
