#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <mutex>

#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "document/gallery/CExportCacheVisitorThread.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/HTMLExport.h"
#include "web/export/CExportCacheThread.h"
#include "document/DocumentWorkLock.h"

namespace {

constexpr int kPx = 750;

// A page holding one photo published as a JPEG of the quality given, so
// that it is drawn rather than copied.
class CachedPhotoSite
{
public:
    CachedPhotoSite() : m_pInfo(new LayerInfo)
    {
        m_pInfo->SetName(u"Layer 1");
        auto* spread = new Spread(&m_document, 0);
        spread->GetNextLayer()->SetInfo(m_pInfo.get());
        spread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
        m_document.GetSpreads().Add(spread);
        m_document.SetExportCacheFolder(CString(m_cache.Path()));
        m_pResource = BitmapTests::Embedded(BitmapTests::Photo(60, 40));
        auto picture = BitmapTests::PictureOf(m_pResource.get());
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(20 * kPx, 30 * kPx)));
        m_pPicture = picture.get();
        spread->GetNextLayer()->AddObject(picture.release(), true);
        SetQuality(75);
    }

    void SetQuality(int quality)
    {
        WebExportInfo* info = m_pPicture->GetWebExportInfo(true);
        info->SetWebPictureOption(1);
        info->SetWebPicType(2);
        info->SetOverrideJpegCompression(true);
        info->SetOwnJpegCompression(quality);
    }

    // The site path of the picture the published page shows.
    QString Publish(const TempDir& dir)
    {
        HTMLExport exporter(&m_document, std::vector<int>{0}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(dir.Path());
        EXPECT_TRUE(exporter.ExportSite(request));
        EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
        const QString page = QString::fromUtf8(ReadAll(dir.File("index.html")));
        return QRegularExpression(QStringLiteral("<img [^>]*src=\"([^\"]+)\"")).match(page).captured(1);
    }

    QString CacheFile() const
    {
        const VorelGDI::CExportCacheData* cache = m_pPicture->GetExportCacheData();
        return cache ? cache->GetCheckedCacheFile() : QString();
    }
    const VorelGDI::CExportCacheData& Cache() const { return *m_pPicture->GetExportCacheData(); }
    DornelDoc& Document() { return m_document; }
    BitmapObject* Picture() const { return m_pPicture; }
    VorelGDI::BitmapResource& Resource() { return *m_pResource; }
    Spread* FirstPage() { return m_document.GetSpreadOfPage(0); }
    // Hands the picture to the cache and lets a worker draw what is queued.
    void QueueAndDraw(CExportCacheThread& worker)
    {
        Document().UseExportCache().AddObject(m_pPicture, FirstPage());
        ASSERT_TRUE(worker.Start());
        ASSERT_TRUE(worker.WaitUntilFinished(60000));
    }

private:
    TempDir m_cache;
    DornelDoc m_document;
    Kernel::CPtr<LayerInfo> m_pInfo;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pResource;
    BitmapObject* m_pPicture = nullptr;
};

const QByteArray kMarker("cached bytes, not a fresh drawing");

} // namespace

// The drawn file is kept; an unchanged picture is copied from the cache
// under the same name, without being drawn again.
TEST(BitmapCacheTest, AnUnchangedPictureIsCopiedFromTheCache)
{
    CachedPhotoSite site;
    TempDir first;
    const QString name = site.Publish(first);
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^tzimages/tz[0-9a-f]{8}_4b\\.jpg$")).match(name).hasMatch())
        << name.toStdString();
    ASSERT_FALSE(site.CacheFile().isEmpty());
    EXPECT_EQ(ReadAll(site.CacheFile()), ReadAll(first.File(name)));
    EXPECT_TRUE(site.Cache().IsCurrent());
    EXPECT_EQ(site.Cache().GetQuality(), 75);
    EXPECT_EQ(site.Cache().GetStatus(), int(VorelGDI::CExportCacheData::StatusRendered));

    // What the cache holds is what the next site gets.
    WriteAll(site.CacheFile(), kMarker);
    TempDir second;
    EXPECT_EQ(site.Publish(second), name);
    EXPECT_EQ(ReadAll(second.File(name)), kMarker);
}

// An embedded picture's bytes are the document's: a file that comes to
// stand under the name it was placed from leaves its cached drawing as it is.
TEST(BitmapCacheTest, AnEmbeddedPictureKeepsItsCacheWhateverTheDiskHoldsUnderItsOldName)
{
    CachedPhotoSite site;
    TempDir source;
    const QString oldName = source.File("photo.png");
    site.Resource().SetFileName(CString(oldName));
    ASSERT_TRUE(site.Resource().IsEmbedded());
    TempDir first;
    const QString name = site.Publish(first);
    ASSERT_FALSE(site.CacheFile().isEmpty());
    WriteAll(site.CacheFile(), kMarker);
    WriteAll(oldName, QByteArray("another picture's bytes"));
    TempDir second;
    EXPECT_EQ(site.Publish(second), name);
    EXPECT_EQ(ReadAll(second.File(name)), kMarker);
}

// A picture whose quality changed, or whose cached file went away, is drawn
// again and cached anew.
TEST(BitmapCacheTest, ChangedQualityOrALostCacheFileDrawsThePictureAgain)
{
    struct Case
    {
        const char* what;
        std::function<void(CachedPhotoSite&)> change;
        const char* name;
    };
    const Case cases[] = {
        {"another quality", [](CachedPhotoSite& s) { s.SetQuality(50); }, "^tzimages/tz[0-9a-f]{8}_32\\.jpg$"},
        {"the cached file deleted", [](CachedPhotoSite& s) { QFile::remove(s.CacheFile()); },
         "^tzimages/tz[0-9a-f]{8}_4b\\.jpg$"},
    };
    for (const Case& c : cases) {
        CachedPhotoSite site;
        TempDir first;
        site.Publish(first);
        ASSERT_FALSE(site.CacheFile().isEmpty()) << c.what;
        WriteAll(site.CacheFile(), kMarker);
        c.change(site);
        TempDir second;
        const QString name = site.Publish(second);
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.name)).match(name).hasMatch())
            << c.what << ": " << name.toStdString();
        const QByteArray written = ReadAll(second.File(name));
        EXPECT_NE(written, kMarker) << c.what;
        EXPECT_FALSE(QImage::fromData(written).isNull()) << c.what;
        ASSERT_FALSE(site.CacheFile().isEmpty()) << c.what;
        EXPECT_EQ(ReadAll(site.CacheFile()), written) << c.what;
    }
}

// A queued picture that goes leaves the queue with its record: naming the
// next picture reached into the queued objects and read a gone one.
TEST(BitmapCacheTest, AQueuedPictureThatGoesLeavesTheQueue)
{
    CachedPhotoSite site;
    CExportCache& cache = site.Document().UseExportCache();
    auto* going = new BitmapObject(&site.Resource());
    going->SetExportCachePath(cache.GetFolder());
    cache.AddObject(going, nullptr, false);
    ASSERT_EQ(cache.GetPending().size(), 1u);
    delete going;
    EXPECT_TRUE(cache.GetPending().empty());
    cache.AddObject(site.Picture(), site.FirstPage(), false);
    ASSERT_EQ(cache.GetPending().size(), 1u);
    EXPECT_EQ(cache.GetPending().front().object, site.Picture());
}

// The cache's worker draws a queued picture into the cache ahead of the
// export, which then copies that file without drawing it again.
TEST(BitmapCacheTest, TheWorkerDrawsAQueuedPictureAheadOfTheExport)
{
    CachedPhotoSite site;
    CExportCache& cache = site.Document().UseExportCache();
    CExportCacheThread worker(cache);
    site.QueueAndDraw(worker);
    EXPECT_FALSE(worker.HasFailed());
    EXPECT_EQ(worker.GetDrawnCount(), 1);
    EXPECT_TRUE(cache.GetPending().empty());
    ASSERT_FALSE(site.CacheFile().isEmpty());
    EXPECT_TRUE(site.Cache().IsCurrent());
    EXPECT_EQ(site.Cache().GetQuality(), 75);
    EXPECT_FALSE(QImage::fromData(ReadAll(site.CacheFile())).isNull());
    // Nothing of the worker's own drawing is left beside the cache.
    EXPECT_EQ(QDir(cache.GetFolder().ToQString()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(site.CacheFile()).fileName()});

    // The export draws the same picture under the same name, so it takes
    // the cached file (here marked) as it stands.
    TempDir drawn;
    CachedPhotoSite fresh;
    const QString expected = fresh.Publish(drawn);
    WriteAll(site.CacheFile(), kMarker);
    TempDir out;
    EXPECT_EQ(site.Publish(out), expected);
    EXPECT_EQ(ReadAll(out.File(expected)), kMarker);

    // Handed over without its page, it is found on the page that holds it.
    CachedPhotoSite unplaced;
    CExportCacheThread other(unplaced.Document().UseExportCache());
    unplaced.Document().UseExportCache().AddObject(unplaced.Picture(), nullptr);
    ASSERT_TRUE(other.Start());
    ASSERT_TRUE(other.WaitUntilFinished(60000));
    EXPECT_EQ(other.GetDrawnCount(), 1);
    EXPECT_TRUE(unplaced.Cache().IsCurrent());
}

// Work that cannot be done now is left as it was: held back, stopped while
// it waits for the documents, or about a picture no longer on its page
// (taken away, or deleted: its queued address is never read).
TEST(BitmapCacheTest, TheWorkerLeavesWorkItCannotDoUntouched)
{
    struct Case
    {
        const char* what;
        std::function<void(CachedPhotoSite&, CExportCacheThread&)> run;
        size_t stillQueued;
    };
    const Case cases[] = {
        {"the cache is held",
         [](CachedPhotoSite& site, CExportCacheThread& worker) {
             site.Document().UseExportCache().Suspend();
             site.QueueAndDraw(worker);
         },
         1},
        {"stopped while the documents are busy",
         [](CachedPhotoSite& site, CExportCacheThread& worker) {
             const std::lock_guard<DocumentWorkLock::Mutex> busy(DocumentWorkLock::GetMutex());
             site.Document().UseExportCache().AddObject(site.Picture(), site.FirstPage());
             ASSERT_TRUE(worker.Start());
             worker.Abort();
             ASSERT_TRUE(worker.WaitUntilFinished(60000));
         },
         1},
        {"the picture was taken off its page",
         [](CachedPhotoSite& site, CExportCacheThread& worker) {
             BitmapObject* picture = site.Picture();
             site.Document().UseExportCache().AddObject(picture, site.FirstPage());
             picture->Unlink();
             ASSERT_TRUE(worker.Start());
             ASSERT_TRUE(worker.WaitUntilFinished(60000));
             delete picture;
         },
         0},
        {"the picture was deleted",
         [](CachedPhotoSite& site, CExportCacheThread& worker) {
             BitmapObject* picture = site.Picture();
             site.Document().UseExportCache().AddObject(picture, site.FirstPage());
             picture->Unlink();
             delete picture;
             ASSERT_TRUE(worker.Start());
             ASSERT_TRUE(worker.WaitUntilFinished(60000));
         },
         0},
    };
    for (const Case& c : cases) {
        CachedPhotoSite site;
        CExportCache& cache = site.Document().UseExportCache();
        {
            CExportCacheThread worker(cache);
            c.run(site, worker);
            EXPECT_FALSE(worker.HasFailed()) << c.what;
            EXPECT_EQ(worker.GetDrawnCount(), 0) << c.what;
        }
        EXPECT_EQ(cache.GetPending().size(), c.stillQueued) << c.what;
        EXPECT_TRUE(QDir(cache.GetFolder().ToQString())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty())
            << c.what;
    }
}

namespace {

// One pass of the cache's visitor over what was requested.
void RunVisitorPass(CExportCache& cache)
{
    ASSERT_TRUE(cache.GetVisitor().Start());
    ASSERT_TRUE(cache.GetVisitor().WaitUntilFinished(60000));
    EXPECT_FALSE(cache.GetVisitor().HasFailed());
}

bool IsQueued(const CExportCache& cache, const CObject* object)
{
    for (const CExportCache::Pending& pending : cache.GetPending())
        if (pending.object == object)
            return true;
    return false;
}

} // namespace

// A picture handed to the cache after a change (as the view does once a
// tool lets go) is drawn again by the next export: its cached copy shows
// it as it was.
TEST(BitmapCacheTest, APictureChangedAfterItWasCachedIsDrawnAgain)
{
    CachedPhotoSite site;
    TempDir first;
    const QString name = site.Publish(first);
    ASSERT_FALSE(site.CacheFile().isEmpty());
    WriteAll(site.CacheFile(), kMarker);
    site.Document().UpdateExportCache(site.Picture(), nullptr);
    EXPECT_FALSE(site.Cache().IsCurrent());
    TempDir second;
    EXPECT_EQ(site.Publish(second), name);
    EXPECT_NE(ReadAll(second.File(name)), kMarker);
    EXPECT_FALSE(QImage::fromData(ReadAll(second.File(name))).isNull());
}

// The visitor hands back the pictures whose cached copies no longer serve,
// at the level of what changed, and only on the spreads asked for.
TEST(BitmapCacheTest, TheVisitorHandsBackPicturesWhoseCopiesNoLongerServe)
{
    struct Row
    {
        const char* what;
        std::function<void(CachedPhotoSite&, CExportCache&)> change;
        bool handedBack;
        bool cacheFileKept;
    };
    const Row rows[] = {
        {"nothing changed, the spread looked over",
         [](CachedPhotoSite& s, CExportCache& c) { c.RequestVisit(0, s.FirstPage()); }, false, true},
        {"the cached file deleted outside the program",
         [](CachedPhotoSite& s, CExportCache& c) {
             QFile::remove(s.CacheFile());
             c.RequestVisit(0, s.FirstPage());
         },
         true, false},
        {"the page size changed",
         [](CachedPhotoSite& s, CExportCache& c) { c.Notify(2, s.FirstPage()); }, true, false},
        {"the scheme changed: the whole document",
         [](CachedPhotoSite& s, CExportCache&) { s.Document().NotifyExportCache(2, nullptr); }, true, false},
        {"another spread changed",
         [](CachedPhotoSite&, CExportCache& c) {
             // Gone by now: its address is compared, never read.
             static const int gone = 0;
             c.RequestVisit(2, reinterpret_cast<const Spread*>(&gone));
         },
         false, true},
        {"an object changed on the page: only invalid copies",
         [](CachedPhotoSite& s, CExportCache& c) { c.RequestVisit(1, s.FirstPage()); }, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CachedPhotoSite site;
        TempDir out;
        site.Publish(out);
        ASSERT_FALSE(site.CacheFile().isEmpty());
        const QString cached = site.Cache().GetFullPath().ToQString();
        CExportCache& cache = site.Document().UseExportCache();
        row.change(site, cache);
        EXPECT_EQ(cache.GetTimerInterval(), 200) << "a request is served soon";
        RunVisitorPass(cache);
        EXPECT_EQ(cache.GetTimerInterval(), 78000);
        EXPECT_EQ(IsQueued(cache, site.Picture()), row.handedBack);
        EXPECT_EQ(cache.GetVisitor().GetRefreshedCount(), row.handedBack ? 1 : 0);
        EXPECT_EQ(site.Cache().IsCurrent(), !row.handedBack);
        EXPECT_EQ(QFile::exists(cached), row.cacheFileKept);
        EXPECT_FALSE(cache.GetVisitor().HasPendingRequests());
    }
}

// A held cache looks over nothing and keeps what was asked for; a pass
// that cannot have the documents before it is stopped loses nothing.
TEST(BitmapCacheTest, TheVisitorKeepsRequestsWhileHeldOrStopped)
{
    CachedPhotoSite site;
    TempDir out;
    site.Publish(out);
    CExportCache& cache = site.Document().UseExportCache();
    cache.Suspend();
    cache.RequestVisit(2, site.FirstPage());
    RunVisitorPass(cache);
    EXPECT_EQ(cache.GetTimerInterval(), 5000);
    EXPECT_TRUE(cache.GetVisitor().HasPendingRequests());
    EXPECT_TRUE(cache.GetPending().empty());

    cache.Resume();
    {
        const std::lock_guard<DocumentWorkLock::Mutex> busy(DocumentWorkLock::GetMutex());
        ASSERT_TRUE(cache.GetVisitor().Start());
        cache.GetVisitor().Abort();
        ASSERT_TRUE(cache.GetVisitor().WaitUntilFinished(60000));
    }
    EXPECT_TRUE(cache.GetVisitor().HasPendingRequests());
    EXPECT_TRUE(site.Cache().IsCurrent());

    RunVisitorPass(cache);
    EXPECT_TRUE(IsQueued(cache, site.Picture()));
    EXPECT_FALSE(site.Cache().IsCurrent());
}

// In the program: a change's request is served by the cache's timer soon
// after, and the worker draws the picture the visitor handed back.
TEST(BitmapCacheTest, ARequestIsServedByTheTimerAndTheWorkerDrawsWhatWasHandedBack)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // As the program installs it; taken away again after the site is gone.
    struct InstalledWorkers
    {
        InstalledWorkers()
        {
            CExportCache::SetWorkerFactory(
                [](CExportCache& cache) { return std::make_unique<CExportCacheThread>(cache); });
        }
        ~InstalledWorkers() { CExportCache::SetWorkerFactory({}); }
    } installed;
    CachedPhotoSite site;
    TempDir out;
    site.Publish(out);
    const QString cached = site.CacheFile();
    ASSERT_FALSE(cached.isEmpty());
    ASSERT_TRUE(QFile::remove(cached));
    site.Document().UseExportCache().RequestVisit(0, site.FirstPage());
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(cached) && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QFile::exists(cached)) << "drawn again within " << waited.elapsed() << " ms";
    EXPECT_FALSE(QImage::fromData(ReadAll(cached)).isNull());
}
