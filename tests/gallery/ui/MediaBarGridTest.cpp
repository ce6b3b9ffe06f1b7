/*
 * Checks the strip of picture cells in the media bar: cell size and columns, the geometry and
 * painting of a cell, and the order, filter and tooltips of an album's pictures. The fixture
 * writes real JPEG files with XMP data and a set file time, puts them in an album and waits until
 * their tags have arrived. The grid is then given that album, and its cells are read back by
 * index. Album storage is a process-wide instance, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>

#include "gallery/albums/AlbumCollection.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/albums/IImageTagList.h"
#include "gallery/ui/MediaBarGrid.h"
#include "gallery/ui/MediaBarGridCell.h"
#include "platform/imagemeta/XmpMetaData.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"

namespace {

// An album of real photos whose ratings and keywords the album cache read
// from their XMP.
class MediaBarGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The albums folder must be set before Load, so that the collection works in the test's
        // own directory.
        ScopedRegistryFiles::User().Set(CString(u"Directories"), CString(u"AlbumsDir"),
                                        CString(m_dir.File(QStringLiteral("albums"))));
        AlbumCollection::Instance().Clear();
        ASSERT_TRUE(AlbumCollection::Instance().Load());
    }
    void TearDown() override { AlbumCollection::Instance().Clear(); }

    // Makes a plain picture whose rating, keywords and modification time are known to the test.
    // The XMP is saved into an existing file, so the JPEG has to be written first.
    QString Photo(const QString& name, int rating, const QStringList& keywords, qint64 time, QSize size = {60, 40})
    {
        const QString path = m_dir.File(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        EXPECT_TRUE(image.save(path, "JPEG"));
        ImageMeta::XmpMetaData xmp;
        xmp.SetTags(std::vector<QString>(keywords.begin(), keywords.end()));
        xmp.m_nRating = rating;
        EXPECT_TRUE(xmp.Save(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // Set last, since saving the image or its XMP would give the file a new modification time.
        EXPECT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(time), QFileDevice::FileModificationTime));
        return path;
    }
    // The album, once its cache holds every picture's items.
    CAlbum* Album(const QStringList& paths)
    {
        CAlbum* album = AlbumCollection::Instance().CreateAlbum();
        album->SetName(CString(u"Trip"));
        AlbumCollection::Instance().Add(album);
        for (const QString& path : paths)
            album->AddImage(CString(path), 1);
        QElapsedTimer timer;
        timer.start();
        // Tags may not be there yet, so the loop polls every 10 ms and moves on to the next
        // picture once the current one has items. It gives up after 20 seconds and still returns
        // the album. Pictures without any tag would use up that whole time.
        for (unsigned i = 0; i < album->GetImageCount() && timer.elapsed() < 20000;) {
            IImageTagList* tags = album->GetImage(i)->GetTags();
            if (tags && tags->GetCount() > 0)
                ++i;
            else
                QThread::msleep(10);
        }
        return album;
    }
    static QStringList Order(const MediaBarGrid& grid)
    {
        QStringList names;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            names.push_back(QFileInfo(grid.GetCellImage(i)->GetPath().ToQString()).baseName());
        return names;
    }

    ScopedRegistryFiles m_registry;
    TempDir m_dir;
};

TEST_F(MediaBarGridTest, CellsFollowTheStripsHeightUpToTheirCap)
{
    MediaBarGrid grid;
    EXPECT_EQ(grid.GetCellSize(), 100);
    EXPECT_TRUE(grid.IsSingleLineModeActive());
    grid.SetCellSize(60);
    EXPECT_EQ(grid.GetCellSize(), 60);
    // In single line mode 400 is cut to 150, and the 0 that follows leaves the size as it was.
    grid.SetCellSize(400);
    EXPECT_EQ(grid.GetCellSize(), 150);
    grid.SetCellSize(0);
    EXPECT_EQ(grid.GetCellSize(), 150);
    // Without the single line style the cap is 100, so the same 400 gives a smaller cell.
    grid.SetStyle(VorelUiGdi::CGridCtrl::GS_SINGLELINE, 0);
    grid.SetCellSize(400);
    EXPECT_EQ(grid.GetCellSize(), 100);
    grid.SetStyle(0, VorelUiGdi::CGridCtrl::GS_SINGLELINE);

    // The client height decides, as the strip is resized.
    grid.resize(250, 200);
    grid.show();
    // The viewport's height is used, not the widget's 200, since the frame takes part of it.
    const int height = grid.viewport()->height();
    EXPECT_EQ(grid.GetCellSize(), std::min(height, 150));
    grid.SetCellSize(60);
    EXPECT_EQ(grid.GetCols(), grid.viewport()->width() / 60);
}

TEST_F(MediaBarGridTest, FourColumnsOfSixtyIn250)
{
    MediaBarGrid grid;
    // Without a frame the viewport has the full 250 pixels, which hold four cells of 60 with 10
    // left over.
    grid.setFrameShape(QFrame::NoFrame);
    grid.resize(250, 60);
    grid.show();
    grid.SetCellSize(60);
    ASSERT_EQ(grid.viewport()->width(), 250);
    EXPECT_EQ(grid.GetRows(), 1);
    EXPECT_EQ(grid.GetCols(), 4);
}

TEST_F(MediaBarGridTest, APortraitPictureInAHundredPixelCell)
{
    // The picture fits a 91 pixel square that starts at 4. For 300 x 600 the height is 91 and the
    // width 91 x 300 / 600 = 45, centred at 4 + (91 - 45) / 2 = 27. The frame begins 4 pixels
    // further out and is 9 larger each way: 45 + 9 = 54 and 91 + 9 = 100.
    const QRect picture = MediaBarGridCell::PictureRect(QRect(0, 0, 100, 100), QSize(300, 600));
    EXPECT_EQ(picture, QRect(27, 4, 45, 91));
    EXPECT_EQ(MediaBarGridCell::FrameRect(picture), QRect(23, 0, 54, 100));
    EXPECT_EQ(MediaBarGridCell::PictureRect(QRect(0, 0, 100, 100), QSize(400, 300)), QRect(4, 15, 91, 68));
    // Alpha laid on white: channel x alpha / 255 + 255 - alpha.
    QImage half(1, 1, QImage::Format_ARGB32);
    // Red gives 255 x 128 / 255 + 127 = 255, while green and blue give 0 + 127. The tolerance of 1
    // leaves room for rounding.
    half.setPixel(0, 0, qRgba(255, 0, 0, 128));
    const QRgb white = MediaBarGridCell::OnWhite(half).pixel(0, 0);
    EXPECT_EQ(qRed(white), 255);
    EXPECT_NEAR(qGreen(white), 127, 1);
    EXPECT_NEAR(qBlue(white), 127, 1);
}

TEST_F(MediaBarGridTest, SortsByNameRatingAndDateAndFilters)
{
    const qint64 t = 1700000000;
    // The album order is also the name order. Pictures b and c share a time to test ties, and d is
    // the oldest.
    const QStringList paths = {
        Photo("a.jpg", 5, {"sea"}, t),
        Photo("b.jpg", 0, {"harbour"}, t + 10),
        Photo("c.jpg", -1, {"night"}, t + 10),
        Photo("d.jpg", 3, {"Beach, Sun"}, t - 5),
    };
    CAlbum* album = Album(paths);
    MediaBarGrid grid;
    grid.SetAlbum(album);
    ASSERT_EQ(grid.GetItemCount(), 4);
    EXPECT_EQ(Order(grid), (QStringList{"a", "b", "c", "d"}));
    grid.SortCells(MediaBarGrid::ByRating);
    EXPECT_EQ(Order(grid), (QStringList{"a", "d", "b", "c"})) << "unrated after rated 0";
    // Newest first: b and c at t + 10, then a at t, then d at t - 5.
    grid.SortCells(MediaBarGrid::ByDateTaken);
    EXPECT_EQ(Order(grid), (QStringList{"b", "c", "a", "d"})) << "the same second by path";
    // 7 is none of the orders used here, and the cells must stay as the last sort left them.
    grid.SortCells(7);
    EXPECT_EQ(Order(grid), (QStringList{"b", "c", "a", "d"}));
    grid.SortCells(MediaBarGrid::ByFileName);
    EXPECT_EQ(Order(grid), (QStringList{"a", "b", "c", "d"}));

    // The tooltip's tags: keyword pieces lower case, the space kept.
    const QString tip = grid.CellFromIndex(3)->GetToolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("Tags: beach,  sun"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Placement: Embedded"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("DPI: Native"))) << tip.toStdString();
    EXPECT_TRUE(grid.CellFromIndex(0)->GetToolTip().endsWith(QStringLiteral("Tags: sea")));

    grid.SetFilterText(CString(u":rating>3"));
    EXPECT_EQ(Order(grid), QStringList{"a"});
    // d matches through its keyword Beach and b through harbour. The result follows the name order
    // in force, not the order of the terms.
    grid.SetFilterText(CString(u"beach,harbour"));
    EXPECT_EQ(Order(grid), (QStringList{"b", "d"}));
    grid.SetFilterText(CString());
    EXPECT_EQ(grid.GetItemCount(), 4);
}

TEST_F(MediaBarGridTest, ACellIsFramedAndMarked)
{
    CAlbum* album = Album({Photo("a.jpg", 2, {"x"}, 1700000000)});
    MediaBarGrid grid;
    grid.SetAlbum(album);
    auto* cell = static_cast<MediaBarGridCell*>(grid.CellFromIndex(0));
    const auto draw = [&](bool selected) {
        QImage image(100, 100, QImage::Format_RGB32);
        // Painted on black, so white found later must come from the cell itself.
        image.fill(Qt::black);
        QPainter painter(&image);
        cell->Draw(painter, QRect(0, 0, 100, 100), selected);
        return image;
    };
    QImage plain = draw(false);
    EXPECT_EQ(plain.pixel(50, 5), qRgb(255, 255, 255)) << "the cell is white outside the frame";
    // For 60 x 40 the picture is 91 wide and 91 x 40 / 60 = 60 high, with its top at 4 + (91 - 60)
    // / 2 = 19. The frame therefore starts at 15 and is 69 high, and the pixel at (50, 5) lies
    // above it.
    const QRect frame = MediaBarGridCell::FrameRect(MediaBarGridCell::PictureRect(QRect(0, 0, 100, 100), QSize(60, 40)));
    ASSERT_EQ(frame, QRect(0, 15, 100, 69));
    EXPECT_EQ(plain.pixel(frame.left(), frame.top() + 10), qRgb(192, 192, 192));
    EXPECT_EQ(draw(true).pixel(frame.left(), frame.top() + 10), qRgb(0, 0, 128));
    cell->SetUsed(true);
    const QImage used = draw(false);
    // The mark's green at the frame's bottom-right corner.
    const QRgb mark = used.pixel(frame.left() + frame.width() - 8, frame.top() + frame.height() - 13);
    EXPECT_GT(qGreen(mark), qRed(mark) + 40);
}

} // namespace
