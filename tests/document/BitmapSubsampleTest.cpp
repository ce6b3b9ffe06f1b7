/*
 * Tests two background services of a document: loading reduced versions of pictures, and the cache
 * folder for exported images. A subsample request names an object, a picture and a level; the work
 * is done off the UI thread, and the answer arrives while the event loop runs. The document holds
 * back autosave while such work is owed, and Settle uses that count to know when it is finished.
 * The cache tests cover which file names are given out, where files land and how objects are
 * queued.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <thread>

#include "document/DornelDoc.h"
#include "BitmapFixtures.h"
#include "document/IDornelDocListener.h"
#include "document/gallery/CBitmapSubsampleThread.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CacheFolder.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CObject.h"
#include "support/TempDir.h"

namespace {

// Stands for the picture objects the levels are for.
struct Placed : CObject
{
};

// The picture is encoded to PNG in memory and created from those bytes, so the resource has
// encoded data to load a smaller level from. EXPECT is used because ASSERT cannot return from a
// function that yields a value.
Kernel::CPtr<VorelGDI::BitmapResource> Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(30, 60, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    EXPECT_TRUE(resource->Create(png.constData(), png.size(), nullptr));
    return resource;
}

// Keeps the object of each update with hint 8, repeats included, so a test can count how often an
// object was told. Other hints are ignored.
struct Hints : IDornelDocListener
{
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        if (hint == 8)
            objects.push_back(object);
    }
    std::vector<CObject*> objects;
};

// Runs the event loop until the document holds no background work.
bool Settle(DornelDoc& doc)
{
    // Twenty seconds is the limit, so work that never ends makes Settle return false and the test
    // fail, rather than hang.
    QDeadlineTimer deadline(20000);
    while (doc.GetAutoSaveSuspendCount() > 0 && !deadline.hasExpired()) {
        // Finished levels are taken on this thread as events, so waiting without processing them
        // would never bring the count down.
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
    return doc.GetAutoSaveSuspendCount() == 0;
}

} // namespace

TEST(BitmapSubsample, QueuedLevelsLoadInTheBackgroundAndAreTakenOnTheUiThread)
{
    DornelDoc doc;
    Hints hints;
    // The listener is declared after the document and so is destroyed before it. It must be
    // removed at the end of the test, or the document would keep a dangling pointer.
    doc.AddListener(&hints);
    Placed first, second;
    Kernel::CPtr<VorelGDI::BitmapResource> a = Picture(256, 128), b = Picture(64, 64);
    const std::thread::id ui = std::this_thread::get_id();
    doc.QueueBitmapSubsample(&first, a.get(), 3);
    doc.QueueBitmapSubsample(&first, a.get(), 2);
    doc.QueueBitmapSubsample(&second, b.get(), 1);
    doc.QueueBitmapSubsample(&first, a.get(), 1);
    // Held while levels are owed.
    EXPECT_GT(doc.GetAutoSaveSuspendCount(), 0);
    ASSERT_TRUE(Settle(doc));
    EXPECT_EQ(std::this_thread::get_id(), ui);
    // Only the newest request for an object counts; each object is told.
    EXPECT_EQ(a->GetSubSamplingIndex(), 1);
    // Each level halves the size, so level 1 of a picture 256 wide is 128. Level 3, asked for
    // first, would have given 32.
    EXPECT_EQ(a->GetDisplayBitmap()->GetWidth(), 128);
    EXPECT_EQ(b->GetSubSamplingIndex(), 1);
    EXPECT_EQ(std::count(hints.objects.begin(), hints.objects.end(), &second), 1);
    // An earlier request for this object may already be under way when a newer one replaces it, so
    // more than one hint is allowed. The second object has a single request and gets exactly one.
    EXPECT_GE(std::count(hints.objects.begin(), hints.objects.end(), &first), 1);
    EXPECT_EQ(doc.GetExportCacheSuspendCount(), 0);
    doc.RemoveListener(&hints);
}

TEST(BitmapSubsample, ALevelOfAnImageNoLongerShownIsDropped)
{
    DornelDoc doc;
    Placed object;
    const QByteArray gif = BitmapFixtures::AnimatedGif(
        16, 16, {{QRect(0, 0, 16, 16), QColor(255, 0, 0), 1}, {QRect(0, 0, 16, 16), QColor(0, 0, 255), 1}});
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    ASSERT_TRUE(resource->Create(gif.constData(), gif.size(), nullptr));
    doc.QueueBitmapSubsample(&object, resource.get(), 2);
    // The other frame is chosen before the level arrives.
    ASSERT_TRUE(resource->SetBitmapSelectionIndex(1));
    ASSERT_TRUE(Settle(doc));
    // The request was made for the first frame. Applying it to the second would give level 2 and a
    // width of 16 / 4 = 4, so the picture must stay at level 0 and full size.
    EXPECT_EQ(resource->GetSubSamplingIndex(), 0);
    EXPECT_EQ(resource->GetDisplayBitmap()->GetWidth(), 16);
}

TEST(BitmapSubsample, CancellingDropsTheQueueAndReleasesEveryHold)
{
    DornelDoc doc;
    Hints hints;
    doc.AddListener(&hints);
    // The vector gets its full size at once, because the queue holds the addresses of its elements
    // and growing it later would move them.
    std::vector<Placed> objects(20);
    std::vector<Kernel::CPtr<VorelGDI::BitmapResource>> pictures;
    for (Placed& object : objects) {
        pictures.push_back(Picture(128, 128));
        doc.QueueBitmapSubsample(&object, pictures.back().get(), 2);
    }
    doc.StopBitmapSubsampling();
    EXPECT_TRUE(doc.GetBitmapSubsampler()->GetQueue().empty());
    // The queue is empty by now, but a request the worker had already taken can still finish. That
    // is why the wait is needed and why one hint is accepted below.
    ASSERT_TRUE(Settle(doc));
    // What was cancelled is never handed on.
    EXPECT_LE(hints.objects.size(), 1u);
    doc.RemoveListener(&hints);
}

TEST(BitmapSubsample, ARequestWhileSuspendedWaitsInTheQueue)
{
    // Declared before the thread, so it outlives the thread whose callback writes to it.
    std::vector<int> answered;
    CBitmapSubsampleThread thread(nullptr, [&](const CBitmapSubsampleThread::Request& request,
                                               Kernel::CPtr<VorelGDI::CBitmap> bitmap) {
        // A missing bitmap is recorded as the negated level, here -2, which cannot be mistaken for
        // a width.
        answered.push_back(bitmap ? bitmap->GetWidth() : -request.value);
    });
    thread.SetSuspended(true);
    Placed object;
    thread.Queue({&object, Picture(64, 32), 2});
    EXPECT_EQ(thread.GetQueue().size(), 1u);
    // While suspended the request stays in the queue and nothing is started, so the thread does
    // not count as busy.
    EXPECT_FALSE(thread.IsBusy());
    thread.SetSuspended(false);
    QDeadlineTimer deadline(20000);
    while (answered.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    ASSERT_EQ(answered.size(), 1u);
    // Level 2 divides the width by four: 64 / 4 = 16.
    EXPECT_EQ(answered[0], 16);
}

TEST(ExportCache, FilesStayInsideTheCacheFolderWhateverTheDocumentNames)
{
    TempDir root;
    // The root is shared by the whole process. It is set before the document exists, so that its
    // cache folder is made inside the temporary directory, and is set again at the end once the
    // inner scope has destroyed the document.
    CacheFolder::SetRoot(CString(root.Path()));
    {
        DornelDoc doc;
        const CString folder = doc.GetExportCacheFolder();
        ASSERT_FALSE(folder.IsEmpty());
        EXPECT_TRUE(CacheFolder::IsOwned(folder));
        CExportCache& cache = *doc.GetExportCache();

        VorelGDI::CExportCacheData data;
        // A name a document could carry is never set, so the cache names it.
        EXPECT_FALSE(data.SetFileName(CString(u"../../evil")));
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(qRgb(5, 6, 7));
        ASSERT_TRUE(cache.StoreImage(data, image, "jpg", 80));
        const QFileInfo written(data.GetCheckedCacheFile());
        ASSERT_TRUE(written.isFile());
        // The folder is resolved to its canonical form, so a symbolic link in the temporary path
        // cannot make the same folder compare as different.
        EXPECT_EQ(written.path(), QFileInfo(folder.ToQString()).canonicalFilePath());
        EXPECT_TRUE(data.IsCurrent());
        EXPECT_EQ(data.GetQuality(), 80);
        EXPECT_NE(data.GetChecksum(), 0u);

        // A second picture gets a name of its own.
        VorelGDI::CExportCacheData other;
        ASSERT_TRUE(cache.StoreImage(other, image, "png", 0));
        EXPECT_NE(other.GetFileName(), data.GetFileName());
        // The quality passed is kept for the JPEG above, but a PNG records -1 whatever was passed,
        // here 0.
        EXPECT_EQ(other.GetQuality(), -1);

        // An object handed over twice is queued once.
        Placed object;
        doc.UpdateExportCache(&object, nullptr);
        doc.UpdateExportCache(&object, nullptr);
        EXPECT_EQ(cache.GetPending().size(), 1u);
        // The object is destroyed before the document, so its pointer must leave the queue first.
        cache.RemoveQueued(&object);
        EXPECT_TRUE(cache.GetPending().empty());
    }
    CacheFolder::SetRoot(CString());
}

// Names in the folder already, with any extension or none, are never given
// again; nor is a name given before its file is written.
TEST(ExportCache, ANewNameIsOneNoFileInTheFolderNorAnEarlierEntryHas)
{
    TempDir root;
    const QString folder = root.File(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // These names are not eight hexadecimal digits, so they share the folder without taking a
    // number from the sequence tested below.
    for (const char* name : {"pic1.png", "pic2.jpg.part", "pic3", "pic10.png"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The numbers 9, a and b are taken, once with an extension, once with two and once with none,
    // so each form must be recognised as using up its number.
    for (const char* name : {"00000009.png", "0000000a.jpg.part", "0000000b"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The files are written before the cache is built, so it can know of them only from the folder
    // itself.
    CExportCache cache(nullptr, CString(folder + QLatin1Char('/')));
    std::vector<QString> given;
    // Each call starts from 9 again. The first passes 9, a and b and gives c; the next two must
    // also pass the names just given, though no file has been written for them.
    for (int i = 0; i < 3; ++i)
        given.push_back(cache.MakeUniqueName(9).ToQString());
    EXPECT_EQ(given, (std::vector<QString>{QStringLiteral("0000000c"), QStringLiteral("0000000d"),
                                           QStringLiteral("0000000e")}));
    EXPECT_EQ(cache.MakeUniqueName(0xfffffffe).ToQString(), u"fffffffe");
    EXPECT_EQ(cache.MakeUniqueName(0xfffffffe).ToQString(), u"ffffffff");
    // After ffffffff the number wraps round to 00000000, which is free, so the search does not
    // stop at the top of the range.
    EXPECT_EQ(cache.MakeUniqueName(0xfffffffe).ToQString(), u"00000000");
    // A name of the cache's making: eight hexadecimal digits.
    VorelGDI::CExportCacheData data;
    cache.AssignFileName(data);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(data.GetFileName().ToQString()).hasMatch())
        << data.GetFileName().ToQString().toStdString();

    // An entry that has a name keeps it.
    VorelGDI::CExportCacheData named;
    // A file called pic2.jpg.part is in the folder already, yet the entry keeps its name: the
    // search for a free one is only for entries without a name.
    ASSERT_TRUE(named.SetFileName(CString(u"pic2")));
    cache.AssignFileName(named);
    EXPECT_EQ(named.GetFileName().ToQString(), u"pic2");
}
