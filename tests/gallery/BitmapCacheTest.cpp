/*
 * Exercises the thumbnail cache: eviction beyond 1000 entries, the size pictures are shrunk to,
 * loading on a thread, and files that change, vanish or hold no picture. Bitmaps get in either
 * directly through Store or by queueing a path and letting the thread load it. As loading runs
 * beside the test, the tests poll GetBitmap until it answers Found before they look at a bitmap.
 */
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <mutex>

#include "AlbumFixture.h"
#include "gallery/albums/AlbumPlaceholders.h"
#include "gallery/caches/BitmapCache.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

class BitmapCacheTest : public AlbumFixture
{
protected:
    // Counts the notices, which come on the loading thread.
    struct Notices
    {
        // Guards paths, which the loading thread appends to while the test thread may be counting.
        std::mutex lock;
        QStringList paths;
        int Count(const QString& path)
        {
            std::lock_guard<std::mutex> guard(lock);
            return int(paths.count(path));
        }
    };
    static void Watch(BitmapCache& cache, Notices& notices)
    {
        // The callback holds notices by reference, so notices must live for as long as the cache
        // can still call it.
        cache.SetNotify([&notices](const CString& path) {
            std::lock_guard<std::mutex> guard(notices.lock);
            notices.paths.push_back(path.ToQString());
        });
    }
    // Asks every 10 ms for up to 20 s and returns the last answer, so a timeout shows up in the
    // caller's assertion as the status the cache was stuck in. Missing and unreadable pictures end
    // the wait too, since they are answered as Found with a placeholder.
    static BitmapCache::Status WaitFound(BitmapCache& cache, const QString& path,
                                         Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
    {
        QElapsedTimer timer;
        timer.start();
        BitmapCache::Status status = BitmapCache::Absent;
        while (timer.elapsed() < 20000) {
            status = cache.GetBitmap(CString(path), bitmap);
            if (status == BitmapCache::Found)
                break;
            QThread::msleep(10);
        }
        return status;
    }
    static Kernel::CPtr<VorelGDI::CBitmap> Small()
    {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        return Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image));
    }
};

TEST_F(BitmapCacheTest, TheThousandAndFirstEvictsTheLeastRecentlyUsed)
{
    // The bitmaps go in through Store and no picture is written, so nothing here depends on the
    // loading thread.
    BitmapCache cache;
    for (int i = 0; i < 1000; ++i)
        cache.Store(CString(QStringLiteral("/none/p%1.jpg").arg(i)), Small());
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    // The oldest stored is used again, so the second oldest goes.
    ASSERT_EQ(cache.GetBitmap(CString(u"/none/p0.jpg"), bitmap), BitmapCache::Found);
    // Before this store the order from the oldest is p1, p2 up to p999, then p0, which the lookup
    // made the newest. Entry 1001 therefore pushes out p1 and the count stays at 1000.
    cache.Store(CString(u"/none/p1000.jpg"), Small());
    EXPECT_EQ(cache.GetEntryCount(), 1000u);
    EXPECT_EQ(cache.GetBitmap(CString(u"/none/p0.jpg"), bitmap), BitmapCache::Found);
    EXPECT_EQ(cache.GetBitmap(CString(u"/none/p1.jpg"), bitmap), BitmapCache::Absent);
    // Finding p2 shows that a single entry went, and that asking for the absent p1 pushed nothing
    // else out.
    EXPECT_EQ(cache.GetBitmap(CString(u"/none/p2.jpg"), bitmap), BitmapCache::Found);
    EXPECT_EQ(cache.GetBitmap(CString(u"/none/p1000.jpg"), bitmap), BitmapCache::Found);
}

TEST_F(BitmapCacheTest, ThumbnailSizes)
{
    // The longer side comes down to 100 with the proportions kept, and a smaller picture is not
    // enlarged. For 333 x 250 the height is 250 * 100 / 333 = 75.07, so 75; for 1000 x 3 it would
    // be 0.3 and is held at 1, so that no side becomes 0.
    const struct
    {
        QSize picture, thumbnail;
    } rows[] = {
        {{400, 300}, {100, 75}}, {{300, 400}, {75, 100}}, {{100, 100}, {100, 100}},
        {{60, 40}, {60, 40}},    {{333, 250}, {100, 75}}, {{1000, 3}, {100, 1}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(BitmapCache::FitSize(row.picture), row.thumbnail) << row.picture.width();

    const QString wide = Picture("wide.jpg", 400, 300);
    const QString tall = Picture("tall.jpg", 300, 400);
    BitmapCache cache;
    cache.Enqueue(CString(wide), 1);
    cache.Enqueue(CString(tall), 0);
    cache.StartThread();
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    ASSERT_EQ(WaitFound(cache, wide, bitmap), BitmapCache::Found);
    // A picture loaded from disk must come out at the size FitSize gives in the table above.
    EXPECT_EQ(QSize(bitmap->GetWidth(), bitmap->GetHeight()), QSize(100, 75));
    ASSERT_EQ(WaitFound(cache, tall, bitmap), BitmapCache::Found);
    EXPECT_EQ(QSize(bitmap->GetWidth(), bitmap->GetHeight()), QSize(75, 100));
}

TEST_F(BitmapCacheTest, APathAskedForTwiceLoadsOnce)
{
    const QString path = Picture("p.jpg", 60, 40);
    BitmapCache cache;
    Notices notices;
    Watch(cache, notices);
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    EXPECT_EQ(cache.GetBitmap(CString(path), bitmap), BitmapCache::Absent);
    cache.Enqueue(CString(path), 1);
    EXPECT_EQ(cache.GetBitmap(CString(path), bitmap), BitmapCache::Pending);
    // Asking again while the path is pending must not queue it a second time, which would make the
    // count below 2. The test never calls StartThread: queueing and asking are enough to get the
    // picture loaded.
    cache.GetBitmap(CString(path), bitmap);
    ASSERT_EQ(WaitFound(cache, path, bitmap), BitmapCache::Found);
    // Comes before the count, which would otherwise be taken while loading may still be adding
    // notices.
    cache.Abort();
    EXPECT_EQ(notices.Count(path), 1);
}

TEST_F(BitmapCacheTest, ATouchedFileLoadsAgainAndAVanishedOneIsMissing)
{
    const QString path = Picture("p.jpg", 60, 40);
    BitmapCache cache;
    cache.Enqueue(CString(path), 0);
    cache.StartThread();
    Kernel::CPtr<VorelGDI::CBitmap> bitmap;
    ASSERT_EQ(WaitFound(cache, path, bitmap), BitmapCache::Found);
    QFile file(path);
    // ReadWrite keeps the content; WriteOnly alone would truncate the picture that the second load
    // has to read.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Two minutes ahead is sure to differ from the time the file had when it was loaded, however
    // coarse the file system's clock is.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    file.close();
    // This one lookup both notices the new time and sends the path back to loading. The old
    // thumbnail is not handed out meanwhile: bitmap, which still held it, comes back empty.
    EXPECT_EQ(cache.GetBitmap(CString(path), bitmap), BitmapCache::Pending);
    EXPECT_FALSE(bitmap);
    ASSERT_EQ(WaitFound(cache, path, bitmap), BitmapCache::Found);

    // Queued, then gone before it was loaded.
    const QString gone = Picture("gone.jpg");
    QFile::remove(gone);
    cache.Enqueue(CString(gone), 1);
    cache.StartThread();
    ASSERT_EQ(WaitFound(cache, gone, bitmap), BitmapCache::Found);
    // Compares pointers: the cache must hand out the shared placeholder itself, not a bitmap that
    // looks like it.
    EXPECT_EQ(bitmap.get(), AlbumPlaceholders::Get(AlbumPlaceholders::Missing).get());
    // Not a picture: stored as such, not tried again.
    const QString text = Pictures() + "/text.jpg";
    // The name ends in .jpg, so only the content can show that this is no picture.
    WriteFile(text, "no picture");
    cache.Enqueue(CString(text), 0);
    cache.StartThread();
    ASSERT_EQ(WaitFound(cache, text, bitmap), BitmapCache::Found);
    EXPECT_EQ(bitmap.get(), AlbumPlaceholders::Get(AlbumPlaceholders::NotSupported).get());
}

} // namespace
