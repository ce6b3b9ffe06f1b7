/*
 * Runs AlbumCache against real pictures and a cache file, and pins down the bytes of its index and
 * entries. Typically a test opens the cache, calls Refresh so that the cache's thread builds a
 * thumbnail, then polls GetThumbnail until it gives something other than the shared Loading
 * bitmap. Tests that look inside the file let the cache go out of scope first and then open it as
 * a VCFileSystem, where number 0 is the index and number 1 the first picture stored.
 */
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <mutex>
#include <thread>

#include "AlbumFixture.h"
#include "gallery/albums/AlbumPlaceholders.h"
#include "gallery/caches/AlbumCache.h"
#include "gallery/caches/AlbumCacheThread.h"
#include "gallery/caches/GalleryCacheRecord.h"
#include "model/resources/IImageCallback.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

class AlbumCacheTest : public AlbumFixture
{
protected:
    // The name is the same at each call within a test, which is how a second AlbumCache finds what
    // the first one stored.
    QString CacheFile() const { return m_dir.File(QStringLiteral("album.cache")); }

    // Asks until the thumbnail is no longer the Loading picture.
    static Kernel::CPtr<VorelGDI::CBitmap> WaitForThumbnail(AlbumCache& cache, const QString& path)
    {
        // Placeholders are recognised by pointer, not by pixels, so this relies on Get handing out
        // the same bitmap each time.
        const auto loading = AlbumPlaceholders::Get(AlbumPlaceholders::Loading);
        QElapsedTimer timer;
        timer.start();
        // The limit turns a build that does not finish into a test failure instead of a hang. Any
        // bitmap other than Loading ends the loop, the Missing picture included, so callers that
        // care must check the size too.
        while (timer.elapsed() < 20000) {
            Kernel::CPtr<VorelGDI::CBitmap> bitmap = cache.GetThumbnail(CString(path), nullptr);
            if (bitmap.get() != loading.get())
                return bitmap;
            QThread::msleep(10);
        }
        // ADD_FAILURE records the failure and carries on, since the fatal ASSERT macros cannot be
        // used in a function that returns a value. Callers stop on the null pointer with
        // ASSERT_TRUE.
        ADD_FAILURE() << "no thumbnail for " << path.toStdString();
        return nullptr;
    }
    static bool IsLoading(const Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
    {
        return bitmap.get() == AlbumPlaceholders::Get(AlbumPlaceholders::Loading).get();
    }
};

// Collects the paths it is told about. The calls can come from the cache's thread while the test
// polls Ready, so both sides take the lock.
struct Listener : IImageCallback
{
    void OnImageReady(const CString& path) override
    {
        std::lock_guard<std::mutex> guard(lock);
        ready.push_back(path.ToQString());
    }
    // Returns a copy made under the lock, so the caller can look at it while further calls arrive.
    QStringList Ready()
    {
        std::lock_guard<std::mutex> guard(lock);
        return ready;
    }
    std::mutex lock;
    QStringList ready;
};

// The spaces just group the fields for the reader and are dropped before decoding.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

TEST_F(AlbumCacheTest, IndexGoldenBytesOverTwoFolders)
{
    // Given out of order on purpose: the map sorts by path, so folder /p/a with x (1) and y (2) is
    // written before /p/b with z (3), whatever the order here.
    const std::map<CString, std::uint32_t> index = {
        {CString(u"/p/b/z.jpg"), 3},
        {CString(u"/p/a/y.jpg"), 2},
        {CString(u"/p/a/x.jpg"), 1},
    };
    const QByteArray expected = Hex("00000000 04000000 2f0070002f006100"
                                    "01000000 05000000 78002e006a0070006700"
                                    "02000000 05000000 79002e006a0070006700"
                                    "00000000 04000000 2f0070002f006200"
                                    "03000000 05000000 7a002e006a0070006700");
    EXPECT_EQ(AlbumCache::WriteIndex(index), expected);
    // The second argument lists the entry numbers that exist. A record with a number outside it
    // ends the read, so 1, 2 and 3 must be in it for the whole map to come back.
    EXPECT_EQ(AlbumCache::ReadIndex(expected, {0, 1, 2, 3}), index);
    // A file in the root folder keeps its one separator.
    const std::map<CString, std::uint32_t> root = {{CString(u"/a.jpg"), 7}};
    EXPECT_EQ(AlbumCache::ReadIndex(AlbumCache::WriteIndex(root), {0, 7}), root);
}

// One case for ReadIndex: the index bytes, the entry numbers said to exist, and the map that must
// come back.
struct IndexRow
{
    const char* name;
    QByteArray bytes;
    std::vector<std::uint32_t> entries;
    std::map<CString, std::uint32_t> read;
};

// Index records used to be trusted: a number of no entry, or a length past
// the end, made later stores overwrite or read beyond the index.
TEST_F(AlbumCacheTest, AnUntrustworthyIndexRecordEndsTheRead)
{
    const QByteArray folder = Hex("00000000 02000000 2f007000");                   // "/p"
    const QByteArray one = Hex("01000000 05000000 61002e006a0070006700");          // 1 "a.jpg"
    const QByteArray two = Hex("02000000 05000000 62002e006a0070006700");          // 2 "b.jpg"
    const QByteArray twoAgain = Hex("01000000 05000000 63002e006a0070006700");     // 1 "c.jpg"
    const QByteArray nine = Hex("09000000 05000000 64002e006a0070006700");         // 9 "d.jpg"
    // The length field is little endian, 0x7fffffff, while just four bytes of name follow it.
    const QByteArray longName = Hex("02000000 ffffff7f 62002e00");
    const CString a(u"/p/a.jpg"), b(u"/p/b.jpg");
    // In the rows with a bad record in the middle, a good record for b.jpg follows it and must
    // still be missing from the result: the read stops there and does not skip ahead, but keeps
    // what came before. The short tail is three bytes, too few for the number and length that
    // start a record.
    const IndexRow rows[] = {
        {"whole", folder + one + two, {0, 1, 2}, {{a, 1}, {b, 2}}},
        {"length past the end", folder + one + longName + two, {0, 1, 2}, {{a, 1}}},
        {"number of no entry", folder + one + nine + two, {0, 1, 2}, {{a, 1}}},
        {"number used twice", folder + one + twoAgain + two, {0, 1, 2}, {{a, 1}}},
        {"file before any folder", one + folder + two, {0, 1, 2}, {}},
        {"short tail ignored", folder + one + Hex("010000"), {0, 1}, {{a, 1}}},
        {"empty", QByteArray(), {0}, {}},
    };
    for (const IndexRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AlbumCache::ReadIndex(row.bytes, row.entries), row.read);
    }
}

TEST_F(AlbumCacheTest, EntriesAreBuiltOnTheThreadAndFoundAfterReopening)
{
    const QString small = Picture("small.jpg", 60, 40);
    const QString large = Picture("large.jpg", 400, 300);
    const QString tall = Picture("tall.jpg", 300, 400);
    {
        // The inner scope destroys this cache before the file is opened again, so the second cache
        // can know the entries from the file alone.
        AlbumCache cache;
        ASSERT_TRUE(cache.Open(CString(CacheFile())));
        for (const QString& path : {small, large, tall})
            cache.Refresh(CString(path));
        // Thumbnails fit into 100 by 100 with their proportions kept: 400x300 is divided by 4 to
        // 100x75, and 300x400 gives 75x100. A picture that already fits, such as 60x40, is not
        // enlarged.
        const struct
        {
            QString path;
            int width, height;
        } expected[] = {{small, 60, 40}, {large, 100, 75}, {tall, 75, 100}};
        for (const auto& e : expected) {
            const auto bitmap = WaitForThumbnail(cache, e.path);
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(bitmap->GetWidth(), e.width);
            EXPECT_EQ(bitmap->GetHeight(), e.height);
        }
        EXPECT_EQ(cache.GetEntryCount(), 3u);
    }
    AlbumCache again;
    ASSERT_TRUE(again.Open(CString(CacheFile())));
    EXPECT_EQ(again.GetEntryCount(), 3u);
    for (const QString& path : {small, large, tall}) {
        const auto bitmap = again.GetThumbnail(CString(path), nullptr);
        EXPECT_FALSE(IsLoading(bitmap)) << path.toStdString();
    }
    // An empty queue shows that the three requests were answered from the file and none was handed
    // to the thread to be built again.
    EXPECT_EQ(again.GetThread().GetQueueLength(), 0u);
}

// Each picture is asked for the moment the one before is stored, as the
// run that built it ends: a request then waits for that run while holding
// the cache's lock, and the run's last index flush takes that lock.
TEST_F(AlbumCacheTest, ARequestAsARunEndsStartsTheNextRun)
{
    QStringList paths;
    // Tiny pictures keep each build short, so that ends of runs come often.
    for (int n = 0; n < 8; ++n)
        paths << Picture(QStringLiteral("p%1.jpg").arg(n), 8, 8);
    AlbumCache cache;
    ASSERT_TRUE(cache.Open(CString(CacheFile())));
    std::promise<void> asked;
    std::future<void> allAsked = asked.get_future();
    // The requests are made on a thread of their own so that this one stays free to notice when
    // they stop making progress.
    std::thread asking([&] {
        for (int n = 0; n < 1000; ++n) {
            const QString& path = paths[n % paths.size()];
            // With 8 pictures, round 8 comes back to the one of round 0. Without the deletion its
            // stored entry would answer at once and no new run would be needed.
            cache.DeleteEntry(CString(path));
            cache.Refresh(CString(path));
            // Yielding instead of sleeping lets the next request follow as closely as possible on
            // the end of the run.
            while (IsLoading(cache.GetThumbnail(CString(path), nullptr)))
                std::this_thread::yield();
        }
        asked.set_value();
    });
    if (allAsked.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        // The two threads wait for each other: nothing can end them.
        std::cerr << "the request and the ending run wait for each other" << std::endl;
        // Leaves without running destructors: joining would block for good, and destroying a
        // thread that is still joinable calls std::terminate.
        std::_Exit(1);
    }
    asking.join();
    EXPECT_EQ(cache.GetEntryCount(), std::size_t(paths.size()));
}

TEST_F(AlbumCacheTest, AnEntryHoldsItsJpegAndTheItemsInOrder)
{
    const QString path = Picture("p.jpg", 60, 40);
    AlbumCache cache;
    ASSERT_TRUE(cache.Open(CString(CacheFile())));
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    CImageTagList tags;
    tags.Add(CString(u"xmp"), CString(u"sea"));
    tags.Add(CString(u"xmp.rating"), CString(u"4"));
    // The image is handed in directly, with no Refresh and no wait, so the tags can be read back
    // straight away.
    cache.StoreThumbnail(CString(path), image, tags);
    CImageTagList& stored = cache.GetTags(CString(path));
    ASSERT_EQ(stored.GetCount(), 2u);
    EXPECT_EQ(stored.GetAt(0)->GetValue(), u"sea");
    EXPECT_EQ(stored.GetAt(1)->GetKey(), u"xmp.rating");
    // A path without an entry gives an empty list, not an error.
    EXPECT_EQ(cache.GetTags(CString(Pictures() + "/other.jpg")).GetCount(), 0u);
    cache.CloseAndDelete();
    EXPECT_FALSE(QFileInfo::exists(CacheFile()));
}

TEST_F(AlbumCacheTest, EntryGoldenBytes)
{
    const QString path = Picture("p.jpg", 60, 40);
    {
        AlbumCache cache;
        ASSERT_TRUE(cache.Open(CString(CacheFile())));
        // With the thread stopped, the StoreThumbnail call below is what makes the entry, and the
        // test can count on it having number 1.
        cache.StopThread();
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        CImageTagList tags;
        tags.Add(CString(u"xmp"), CString(u"Ab"));
        cache.StoreThumbnail(CString(path), image, tags);
    }
    VCFileSystem container;
    ASSERT_TRUE(container.OpenFileSystem(CString(CacheFile()), false));
    ASSERT_TRUE(container.FileExists(1));
    QByteArray entry(qsizetype(container.GetFileLength(1)), Qt::Uninitialized);
    container.ReadFile(1, entry.data(), std::uint32_t(entry.size()));
    // Eight bytes come before the JPEG: four of tag and four of length. The items start right
    // after the JPEG, at 8 + size.
    ASSERT_GT(entry.size(), 8);
    EXPECT_EQ(entry.left(4), "VAIC");
    const std::uint32_t size = qFromLittleEndian<std::uint32_t>(entry.constData() + 4);
    const QByteArray jpeg = entry.mid(8, qsizetype(size));
    // JPEG bytes depend on the encoder, so the picture is compared by its decoded size and not
    // byte for byte.
    EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), QSize(60, 40));
    // The items after the picture: one item, "xmp" = "Ab".
    EXPECT_EQ(entry.mid(8 + qsizetype(size)), Hex("01000000 03000000 78006d007000 02000000 41006200"));
    // The index names the picture once, under its folder.
    QByteArray index(qsizetype(container.GetFileLength(0)), Qt::Uninitialized);
    container.ReadFile(0, index.data(), std::uint32_t(index.size()));
    EXPECT_EQ(AlbumCache::ReadIndex(index, container.GetFileNumbers()),
              (std::map<CString, std::uint32_t>{{CString(path), 1}}));
}

TEST_F(AlbumCacheTest, ATouchedFileIsBuiltAgain)
{
    const QString path = Picture("p.jpg", 60, 40);
    AlbumCache cache;
    ASSERT_TRUE(cache.Open(CString(CacheFile())));
    cache.Refresh(CString(path));
    ASSERT_TRUE(WaitForThumbnail(cache, path));
    // Changed later: a new, larger picture under the same name.
    Picture("p.jpg", 400, 300);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Two minutes ahead, so that the file's time differs from the one the entry was built from
    // even if both writes fall within one tick of the file system's clock.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(IsLoading(cache.GetThumbnail(CString(path), nullptr)));
    cache.StopThread();
}

TEST_F(AlbumCacheTest, AListenerAskingTwiceIsToldOnce)
{
    const QString path = Picture("p.jpg", 60, 40);
    AlbumCache cache;
    ASSERT_TRUE(cache.Open(CString(CacheFile())));
    Listener listener, cancelled;
    EXPECT_TRUE(IsLoading(cache.GetThumbnail(CString(path), &listener)));
    EXPECT_TRUE(IsLoading(cache.GetThumbnail(CString(path), &listener)));
    cache.GetThumbnail(CString(path), &cancelled);
    cache.RemoveListener(CString(), &cancelled);
    cache.Refresh(CString(path));
    QElapsedTimer timer;
    timer.start();
    while (listener.Ready().isEmpty() && timer.elapsed() < 20000)
        QThread::msleep(10);
    // The loop ends at the first call. The list is compared after the thread is stopped, so that a
    // second call is not still on its way.
    cache.StopThread();
    EXPECT_EQ(listener.Ready(), QStringList{path});
    EXPECT_TRUE(cancelled.Ready().isEmpty());
}

TEST_F(AlbumCacheTest, MissingFilesAndDamagedEntries)
{
    const QString path = Picture("p.jpg", 60, 40);
    const QString gone = Pictures() + "/gone.jpg";
    {
        AlbumCache cache;
        ASSERT_TRUE(cache.Open(CString(CacheFile())));
        // A file that does not exist is answered at once with the Missing picture, with no Loading
        // in between.
        EXPECT_EQ(cache.GetThumbnail(CString(gone), nullptr).get(),
                  AlbumPlaceholders::Get(AlbumPlaceholders::Missing).get());
        cache.Refresh(CString(path));
        ASSERT_TRUE(WaitForThumbnail(cache, path));
    }
    {
        VCFileSystem container;
        ASSERT_TRUE(container.OpenFileSystem(CString(CacheFile()), false));
        // Overwrites the entry but leaves the index alone, so the index still names the picture
        // while the entry no longer begins with its VAIC tag. The damage therefore shows when the
        // thumbnail is asked for, not when the cache is opened.
        ASSERT_TRUE(container.WriteFile(1, "JUNKJUNK", 8));
        container.CloseFileSystem();
    }
    AlbumCache cache;
    ASSERT_TRUE(cache.Open(CString(CacheFile())));
    // The damaged entry goes and is built again.
    EXPECT_TRUE(IsLoading(cache.GetThumbnail(CString(path), nullptr)));
    ASSERT_TRUE(WaitForThumbnail(cache, path));
    // The rebuilt entry takes the place of the damaged one and is not counted beside it.
    EXPECT_EQ(cache.GetEntryCount(), 1u);
}

TEST_F(AlbumCacheTest, AFileThatIsNoContainerIsReplacedAndAnOpenOneMoves)
{
    WriteFile(CacheFile(), "not a container");
    AlbumCache cache;
    // Open succeeds on a file it cannot use and starts with no entries, so a damaged cache costs a
    // rebuild and not an error.
    ASSERT_TRUE(cache.Open(CString(CacheFile())));
    EXPECT_EQ(cache.GetEntryCount(), 0u);
    const QString path = Picture("p.jpg", 60, 40);
    cache.Refresh(CString(path));
    ASSERT_TRUE(WaitForThumbnail(cache, path));
    const QString moved = m_dir.File(QStringLiteral("renamed.cache"));
    // Opening an open cache under another name moves its file: the old name is gone, and the
    // thumbnail is served at once from the new one.
    ASSERT_TRUE(cache.Open(CString(moved)));
    EXPECT_FALSE(QFileInfo::exists(CacheFile()));
    EXPECT_TRUE(QFileInfo::exists(moved));
    EXPECT_FALSE(IsLoading(cache.GetThumbnail(CString(path), nullptr)));
    cache.Clear();
    EXPECT_EQ(cache.GetEntryCount(), 0u);
    cache.StopThread();
}

} // namespace
