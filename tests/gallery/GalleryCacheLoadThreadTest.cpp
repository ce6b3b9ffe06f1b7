/*
 * Runs the background loading of a photo set from end to end. Photos are drawn, saved as JPEG
 * files, added to a set, flagged for a record and queued; loading gives them a cache record, an
 * export name, a picture and a thumbnail. Further tests follow those files through publishing, a
 * preview that goes ahead of the queue, and edits that change sizes. Whether a file was written
 * again shows in its modification time, which is first set to a fixed past moment. Because the
 * work runs in the background, results may be read only after the matching wait.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include "document/gallery/CacheFolder.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/objects/CGalleryCacheLoadThread.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GallerySizes.h"

namespace {

// Draws a flat colour with a white line a quarter of the width long, and returns it as JPEG bytes.
// The line's row comes from red plus green, modulo the height, which keeps it inside the picture:
// red 37 and green 91 give row 128 at a height of 600.
QByteArray Photo(const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // A mark of the picture's own, so that no two photos share a checksum.
    for (int x = 0; x < size.width() / 4; ++x)
        image.setPixel(x, (qRed(colour) + qGreen(colour)) % size.height(), qRgb(255, 255, 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

// Holds a set without a document whose pictures fit 320 by 240 and whose thumbnails fit 64 by 64,
// both below the size of the photos the tests draw. The numbers expected in the tests follow from
// these limits.
class GalleryCacheLoadThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
        // The cache root is a static setting shared by the whole process, so it is pointed at the
        // temporary folder before the set is made and cleared again in TearDown.
        CacheFolder::SetRoot(CString(dir.filePath("cache")));
        set = std::make_unique<CGalleryObject>();
        set->Init(nullptr);
        set->SetImageSize(CSize(320, 240));
        set->SetThumbSize(CSize(64, 64));
        set->SetThumbAspect(true);
    }
    void TearDown() override
    {
        // The set goes first, while its cache root is still in place.
        set.reset();
        CacheFolder::SetRoot(CString());
    }
    // Writes a photo file and adds an image that links to it. The set owns the image, and the
    // pointer returned is valid only as long as the set is. It counts on InsertImage adding at the
    // end, since it hands back the last image.
    CGalleryImage* Add(int position, const QSize& size = QSize(800, 600))
    {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(position));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Both factors are odd, so 256 positions in a row give 256 different colours; position 1
        // gets red 37 and green 91.
        file.write(Photo(size, qRgb((position * 37) % 256, (position * 91) % 256, 120)));
        // Closed before the image is added, so the whole JPEG is on disk by the time a loader
        // opens it.
        file.close();
        set->InsertImage(std::make_unique<CGalleryImage>(nullptr, CString(path), position, position));
        return set->GetImage(set->GetImageCount() - 1);
    }
    QTemporaryDir dir;
    std::unique_ptr<CGalleryObject> set;
};

TEST_F(GalleryCacheLoadThreadTest, AnImageIsQueuedOnceAndFoundByItsRuntimeId)
{
    CGalleryCacheLoadThread thread(set.get());
    // Asked to stop, the thread is not started by queuing.
    thread.Abort();
    CGalleryImage* first = Add(1);
    CGalleryImage* second = Add(2);
    thread.EnqueueA(first, false);
    thread.EnqueueA(first, false);
    thread.EnqueueA(second, true);
    thread.EnqueueB(first);
    thread.EnqueueB(first);
    EXPECT_FALSE(thread.IsExecuting());
    // Queue A holds both images and queue B holds the first, which makes 3. A queue takes an image
    // once, but the same image may wait in both.
    EXPECT_EQ(thread.GetPending(), 3);
    EXPECT_TRUE(thread.IsManagingFile());
    thread.Dequeue(first);
    // Dequeue takes the image out of both queues, so only the second is left in queue A.
    EXPECT_EQ(thread.GetPending(), 1);
    // Moving an image that no longer waits does not put it back.
    thread.MoveToFront(first);
    EXPECT_EQ(thread.GetPending(), 1);
}

TEST_F(GalleryCacheLoadThreadTest, QueuedPhotosGetRecordsExportPicturesAndThumbnails)
{
    std::vector<CGalleryImage*> images;
    for (int i = 1; i <= 5; ++i) {
        images.push_back(Add(i, i == 3 ? QSize(600, 1200) : QSize(1600, 1200)));
        images.back()->SetRegenFlags(CGalleryImage::kBuildRecord);
    }
    // Set before queuing, because the loader applies the rotation when it writes the picture.
    images[1]->SetRotation(1);
    for (CGalleryImage* image : images)
        set->EnqueueLoad(image, true);
    set->WaitForLoad();
    EXPECT_EQ(set->GetLoadPending(), 0);
    // The test never opened the container: the loading opened it to write the records and shut it
    // again when done.
    EXPECT_FALSE(set->GetCache()->IsOpen());
    EXPECT_FALSE(set->IsExportDirty());
    const QDir folder(set->GetExportPath().ToQString());
    for (CGalleryImage* image : images) {
        SCOPED_TRACE(image->GetPosition());
        EXPECT_TRUE(image->IsCached());
        // Asserted, not just expected, because the file names checked below are built from the
        // export name.
        ASSERT_FALSE(image->HasNoExportName());
        EXPECT_TRUE(folder.exists(image->GetExportFileName().ToQString()));
        EXPECT_TRUE(folder.exists(image->GetThumbFileName().ToQString()));
        // The last argument picks the file to ask about: false is the picture, true the thumbnail.
        EXPECT_FALSE(image->IsExportStale(set->GetExportPath(), false));
        EXPECT_FALSE(image->IsExportStale(set->GetExportPath(), true));
        const QImage exported(folder.filePath(image->GetExportFileName().ToQString()));
        EXPECT_EQ(CSize(exported.width(), exported.height()), image->GetExportSize());
        EXPECT_LE(exported.width(), 320);
        EXPECT_LE(exported.height(), 320);
    }
    // 1600 by 1200 has the shape of the limit and shrinks to a fifth.
    EXPECT_EQ(images[0]->GetExportSize(), CSize(320, 240));
    // A quarter turn stands the picture up.
    EXPECT_EQ(images[1]->GetExportSize(), CSize(240, 320));
    // A photo that is tall by itself does not turn the limit: 1200 high must shrink to 240, a
    // fifth, which leaves 120 of the 600 wide.
    EXPECT_EQ(images[2]->GetExportSize(), CSize(120, 240));
    EXPECT_EQ(images[0]->GetThumbExportSize(), CSize(64, 48));
    EXPECT_EQ(images[0]->GetOriginalSize(), CSize(1600, 1200));
}

// Copies of one photo have one checksum: each must still get a name of its
// own, the next free one, and its own files under it.
TEST_F(GalleryCacheLoadThreadTest, CopiesOfOnePhotoGetConsecutiveNamesAndFilesOfTheirOwn)
{
    const QString path = dir.filePath(QStringLiteral("same.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Photo(QSize(1600, 1200), qRgb(30, 140, 200)));
    file.close();
    std::vector<CGalleryImage*> images;
    for (int i = 1; i <= 6; ++i) {
        set->InsertImage(std::make_unique<CGalleryImage>(nullptr, CString(path), i, i));
        images.push_back(set->GetImage(i - 1));
        // Neighbouring copies are turned differently, so a file shared by two of them would show
        // the wrong shape for one.
        images.back()->SetRotation(i % 2);
        images.back()->SetRegenFlags(CGalleryImage::kBuildRecord);
        set->EnqueueLoad(images.back(), true);
    }
    set->WaitForLoad();
    const QDir folder(set->GetExportPath().ToQString());
    bool ok = false;
    // The first name depends on the checksum and so on the JPEG encoder; the test reads it and
    // expects the others relative to it.
    const uint first = images[0]->GetExportName().ToQString().toUInt(&ok, 16);
    ASSERT_TRUE(ok);
    for (int i = 0; i < int(images.size()); ++i) {
        const CGalleryImage* image = images[std::size_t(i)];
        SCOPED_TRACE(i);
        // Names are 16 bit numbers in hexadecimal without leading zeros, and they wrap around:
        // after fffe come ffff and 0.
        EXPECT_EQ(image->GetExportName(), CString(QString::number(std::uint16_t(first + uint(i)), 16)));
        const QImage exported(folder.filePath(image->GetExportFileName().ToQString()));
        const QImage thumb(folder.filePath(image->GetThumbFileName().ToQString()));
        // Index 0 is position 1, which was turned, so here the even indexes stand up and the odd
        // ones lie flat.
        EXPECT_EQ(exported.size(), i % 2 ? QSize(320, 240) : QSize(240, 320));
        EXPECT_EQ(thumb.size(), i % 2 ? QSize(64, 48) : QSize(48, 64));
        EXPECT_EQ(CSize(exported.width(), exported.height()), image->GetExportSize());
    }
}

TEST_F(GalleryCacheLoadThreadTest, ANamedImageThatNeedsNoRecordIsNotLoaded)
{
    CGalleryImage* image = Add(1);
    // EnqueueLoad picks the queue by what the image needs; this one already has a name and carries
    // no kBuildRecord flag.
    image->SetExportName(u"ab");
    set->EnqueueLoad(image, true);
    set->WaitForLoad();
    // Through queue B, where an image without a record is dropped.
    EXPECT_EQ(image->GetCacheId(), CGalleryImage::kNotCached);
    EXPECT_FALSE(QDir(set->GetExportPath().ToQString()).exists("ab.jpg"));
}

TEST_F(GalleryCacheLoadThreadTest, APhotoThatCannotLoadIsMarkedFailed)
{
    CGalleryImage* image = Add(1);
    // Removed after the image was added but before it is queued, so the loader is the first to
    // notice.
    QFile::remove(image->GetFileName().ToQString());
    image->SetRegenFlags(CGalleryImage::kBuildRecord);
    set->EnqueueLoad(image, true);
    set->WaitForLoad();
    // A failed load has a cache id value of its own, apart from kNotCached, and the image is left
    // without an export name.
    EXPECT_EQ(image->GetCacheId(), CGalleryImage::kLoadFailed);
    EXPECT_TRUE(image->HasNoExportName());
}

// The loading runs beside the user interface: the event loop goes on
// handling events while a hundred photos are cached.
TEST_F(GalleryCacheLoadThreadTest, TheEventLoopRunsWhileAHundredPhotosLoad)
{
    for (int i = 1; i <= 100; ++i) {
        CGalleryImage* image = Add(i, QSize(400, 300));
        image->SetRegenFlags(CGalleryImage::kBuildRecord);
    }
    int whileLoading = 0;
    QTimer tick;
    // A timer with interval 0 fires whenever the event loop has nothing else to handle, so its
    // ticks show that the loop is running.
    tick.setInterval(0);
    // Called from the event loop in this thread, so the counter needs no lock.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (set->GetLoadPending() > 0)
            ++whileLoading;
        else
            QCoreApplication::exit();
    });
    // Queued before the loop starts: a first tick that found nothing pending would end the loop at
    // once, with a count of 0.
    for (int i = 0; i < set->GetImageCount(); ++i)
        set->EnqueueLoad(set->GetImage(i), true);
    tick.start();
    QCoreApplication::exec();
    // The loop ends on the pending count alone; this wait makes sure the loading is over before
    // the images are looked at.
    set->WaitForLoad();
    EXPECT_GT(whileLoading, 0);
    for (int i = 0; i < set->GetImageCount(); ++i)
        ASSERT_TRUE(set->GetImage(i)->IsCached()) << i;
}

} // namespace

namespace {

// Publishing writes only the files that are stale, and copies them all.
TEST_F(GalleryCacheLoadThreadTest, PublishingTwiceWritesNoPictureTheSecondTime)
{
    for (int i = 1; i <= 3; ++i) {
        CGalleryImage* image = Add(i);
        image->SetRegenFlags(CGalleryImage::kBuildRecord);
        set->EnqueueLoad(image, true);
    }
    set->WaitForLoad();
    set->CloseCache(false);
    const QString output = dir.filePath("site/images");
    std::vector<CString> written;
    set->ExportImages(CString(output), [&](const CString& path) { written.push_back(path); });
    // Three images with a picture and a thumbnail each.
    ASSERT_EQ(written.size(), 6u);

    // Files written again would take a new time; these keep the one given.
    const QDir folder(set->GetExportPath().ToQString());
    const QDateTime past = QDateTime::fromSecsSinceEpoch(1600000000);
    for (int i = 0; i < set->GetImageCount(); ++i) {
        CGalleryImage* image = set->GetImage(i);
        for (const bool thumb : {false, true}) {
            QFile file(folder.filePath(
                (thumb ? image->GetThumbFileName() : image->GetExportFileName()).ToQString()));
            // ReadWrite keeps the contents, where WriteOnly would empty the file. QFile can set
            // the time only on an open file.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
            file.close();
            // Gives the image the file's new time, so that the time set here is not itself taken
            // for a change.
            image->RecordExportTime(set->GetExportPath(), thumb);
        }
    }
    // With the output gone, the second run has to copy all the files again, although none needs to
    // be made again.
    QDir(output).removeRecursively();
    written.clear();
    set->ExportImages(CString(output), [&](const CString& path) { written.push_back(path); });
    // The callback reports files copied to the output, not files encoded, so the count is six
    // again. The unchanged times below show that nothing was rewritten.
    EXPECT_EQ(written.size(), 6u);
    for (int i = 0; i < set->GetImageCount(); ++i) {
        const CGalleryImage* image = set->GetImage(i);
        EXPECT_EQ(QFileInfo(folder.filePath(image->GetExportFileName().ToQString())).lastModified(), past);
        EXPECT_TRUE(QFileInfo::exists(QDir(output).filePath(image->GetExportFileName().ToQString())));
        EXPECT_TRUE(QFileInfo::exists(QDir(output).filePath(image->GetThumbFileName().ToQString())));
    }

    // A thumbnail deleted in the folder is made again.
    const CGalleryImage* first = set->GetImage(0);
    QFile::remove(folder.filePath(first->GetThumbFileName().ToQString()));
    set->ExportImages(CString(output), nullptr);
    EXPECT_TRUE(folder.exists(first->GetThumbFileName().ToQString()));
    // Staleness is judged file by file: the picture beside the deleted thumbnail is left alone.
    EXPECT_EQ(QFileInfo(folder.filePath(first->GetExportFileName().ToQString())).lastModified(), past);
}

} // namespace

namespace {

// With 25 images waiting, a preview makes positions 1 to 10 ready first;
// the load thread then does the rest.
TEST_F(GalleryCacheLoadThreadTest, APreviewMakesTheFirstTenReadyFirst)
{
    std::vector<CGalleryImage*> images;
    // Added out of order: the positions count, not the order in the set.
    for (int i = 25; i >= 1; --i) {
        images.push_back(Add(i, QSize(640, 480)));
        images.back()->SetRegenFlags(CGalleryImage::kBuildRecord);
    }
    // Queued from position 25 down, so the ten images the preview wants first are the last in the
    // queue.
    for (CGalleryImage* image : images)
        set->EnqueueLoad(image, true);
    set->StartPreview();
    set->WaitForPreview();
    const QDir folder(set->GetExportPath().ToQString());
    for (CGalleryImage* image : images) {
        // The load thread may or may not have reached these yet, so nothing can be expected of
        // them before WaitForLoad.
        if (image->GetPosition() > 10)
            continue;
        SCOPED_TRACE(image->GetPosition());
        EXPECT_TRUE(image->IsCached());
        ASSERT_FALSE(image->HasNoExportName());
        EXPECT_TRUE(folder.exists(image->GetExportFileName().ToQString()));
        EXPECT_TRUE(folder.exists(image->GetThumbFileName().ToQString()));
    }
    EXPECT_EQ(set->GetPreviewPending(), 0);
    set->WaitForLoad();
    for (CGalleryImage* image : images) {
        SCOPED_TRACE(image->GetPosition());
        EXPECT_TRUE(image->IsCached());
        EXPECT_TRUE(folder.exists(image->GetThumbFileName().ToQString()));
    }
}

} // namespace

namespace {

// An edit regenerates only the files whose size it changes; files written
// again take a new time, the rest keep the one given.
TEST_F(GalleryCacheLoadThreadTest, AnEditRewritesOnlyTheFilesWhoseSizeItChanged)
{
    // One edit, and whether it should cause the pictures and the thumbnails to be written again.
    struct Case
    {
        const char* edit;
        std::function<void(CGalleryObject&)> apply;
        bool pictures;
        bool thumbs;
    };
    // The photos are 1600 by 900, so before the edit pictures are 320 by 180 and thumbnails 64 by
    // 36. Each edit of a size limit moves one of these: a thumbnail limit of 80 by 80, for
    // instance, gives 80 by 45.
    const std::vector<Case> cases = {
        {"captions only", [](CGalleryObject& s) { s.GetImage(0)->SetCaption(u"Harbour"); }, false, false},
        {"thumbnail shape only", [](CGalleryObject& s) { s.SetThumbAspect(false); }, false, true},
        {"thumbnail size", [](CGalleryObject& s) { s.SetThumbSize(CSize(80, 80)); }, false, true},
        {"image size", [](CGalleryObject& s) { s.SetImageSize(CSize(200, 150)); }, true, false},
        {"bespoke size", [](CGalleryObject& s) { s.SetBespokeImageSize(CSize(300, 200)); }, true, false},
        {"both", [](CGalleryObject& s) {
             s.SetImageSize(CSize(200, 150));
             s.SetThumbAspect(false);
         }, true, true},
    };
    const QDateTime past = QDateTime::fromSecsSinceEpoch(1600000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // Called by hand to give each case a new set with the starting sizes, so that no edit
        // builds on the one before. The folder may already exist, which mkpath accepts.
        SetUp();
        for (int i = 1; i <= 2; ++i) {
            CGalleryImage* image = Add(i, QSize(1600, 900));
            image->SetRegenFlags(CGalleryImage::kBuildRecord);
            set->EnqueueLoad(image, true);
        }
        set->WaitForLoad();
        const QDir folder(set->GetExportPath().ToQString());
        auto fileOf = [&](const CGalleryImage* image, bool thumb) {
            return folder.filePath((thumb ? image->GetThumbFileName() : image->GetExportFileName()).ToQString());
        };
        for (int i = 0; i < set->GetImageCount(); ++i)
            for (const bool thumb : {false, true}) {
                QFile file(fileOf(set->GetImage(i), thumb));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                // These times are not recorded with the images, yet the case that edits only a
                // caption expects no file to be written: the choice rests on sizes, not on file
                // times.
                ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
            }

        // Taken before the edit, since the regeneration compares these sizes with the set's
        // present ones. Taken afterwards, the two would be equal and nothing would be written.
        const GallerySizes before = GallerySizes::Of(*set);
        c.apply(*set);
        EXPECT_EQ(RegenerateChangedImages(*set, before, true), c.pictures || c.thumbs);
        // The queue is empty when the call returns, so the files can be looked at without a
        // further wait.
        EXPECT_EQ(set->GetLoadPending(), 0);
        for (int i = 0; i < set->GetImageCount(); ++i) {
            const CGalleryImage* image = set->GetImage(i);
            // Compared with the expected flag, so a file written without need fails as surely as
            // one that was missed.
            EXPECT_EQ(QFileInfo(fileOf(image, false)).lastModified() != past, c.pictures) << i;
            EXPECT_EQ(QFileInfo(fileOf(image, true)).lastModified() != past, c.thumbs) << i;
            const QImage thumb(fileOf(image, true));
            // The size the image reports must match the file on disk, whether or not the file was
            // written again.
            EXPECT_EQ(CSize(thumb.width(), thumb.height()), image->GetThumbExportSize());
            const QImage picture(fileOf(image, false));
            EXPECT_EQ(CSize(picture.width(), picture.height()), image->GetExportSize());
        }
        // GoogleTest runs TearDown once more after the last case; resetting a pointer that is
        // already empty does nothing.
        TearDown();
    }
}

} // namespace
