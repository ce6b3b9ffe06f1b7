// Photo galleries against their references in the same run: loading 100
// photos (records, export pictures, thumbnails) against decoding and
// scaling them with QImageReader; publishing 200 images whose files are
// fresh against plain copies of the same files; 500 icons read from the
// cache against decoding the same icons from memory.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStatistics.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"

namespace {

// All three benchmarks rest on a Photos object, which writes generated JPEGs to a temporary folder
// and points the cache root into it. NewSet builds a gallery over those files and Load queues its
// images and waits for them, so they have to be called in that order before exports or icons are
// read. Each benchmark then times the gallery's work against a reference on the same photos or on
// the files and records made from them. The cache root is set through a static call, so two Photos
// objects alive at once would overwrite each other's setting.
void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_photo_gallery";
    static char* argv[] = {name, nullptr};
    // The test asks Qt rather than a local flag, so an application created elsewhere in the
    // process is reused too.
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

QByteArray Photo(const QSize& size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Rows are fetched one by one because QImage may pad them. The cast fits RGB32, which
        // holds one 32-bit value per pixel.
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb((x + seed * 13) % 256, (y + seed * 7) % 256, (x ^ y) % 256);
    }
    QByteArray jpeg;
    // The buffer writes straight into jpeg, and must be open for writing before save can use it.
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

// Photos on disk and an image set over them, in a cache root of its own.
struct Photos
{
    Photos(int count, const QSize& size)
    {
        StartGui();
        // The cache folder is created before it becomes the root.
        QDir().mkpath(dir.filePath("cache"));
        CacheFolder::SetRoot(CString(dir.filePath("cache")));
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
            // The file is closed at the end of each pass, so its bytes are written out before a
            // gallery opens it.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(Photo(size, i));
            paths.push_back(path);
        }
    }
    ~Photos()
    {
        // The gallery goes first, while its cache root is still set and the photo folder still
        // exists; the folder itself is removed after this body, with the members.
        set.reset();
        CacheFolder::SetRoot(CString());
    }
    void NewSet()
    {
        // The new gallery is constructed before the assignment destroys the old one, but Init and
        // the inserts run when only the new one is left.
        set = std::make_unique<CGalleryObject>();
        set->Init(nullptr);
        for (int i = 0; i < int(paths.size()); ++i)
            set->InsertImage(std::make_unique<CGalleryImage>(nullptr, CString(paths[std::size_t(i)]), i + 1, i + 1));
    }
    void Load()
    {
        for (int i = 0; i < set->GetImageCount(); ++i) {
            // The flag is set before the image is queued, so the load finds it in place.
            set->GetImage(i)->SetRegenFlags(CGalleryImage::kBuildRecord);
            set->EnqueueLoad(set->GetImage(i), true);
        }
        // One wait after the whole queue is filled, not one per image.
        set->WaitForLoad();
    }
    QTemporaryDir dir;
    std::vector<QString> paths;
    std::unique_ptr<CGalleryObject> set;
};

void BM_GalleryLoad100Images(benchmark::State& state)
{
    Photos photos(100, QSize(2000, 1500));
    const auto work = [&] {
        // A new gallery per run keeps the image objects from carrying over what an earlier run
        // loaded. The files and the cache root stay the same.
        photos.NewSet();
        photos.Load();
    };
    // What the load must do at the least: each photo decoded into the
    // export size and into the thumbnail size.
    const auto reference = [&] {
        for (const QString& path : photos.paths) {
            // Both sizes keep the 4:3 shape of 2000 x 1500. Each size has a reader of its own, so
            // 100 photos mean 200 decodes.
            for (const QSize& size : {QSize(720, 540), QSize(100, 75)}) {
                QImageReader reader(path);
                reader.setScaledSize(size);
                benchmark::DoNotOptimize(reader.read());
            }
        }
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(3, work, reference);
    state.counters["load_ms"] = times.workMs;
    state.counters["reference_ms"] = times.referenceMs;
    state.counters["vs_reference"] = times.wallRatio;
}
BENCHMARK(BM_GalleryLoad100Images)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GalleryRepublish200Images(benchmark::State& state)
{
    Photos photos(200, QSize(800, 600));
    photos.NewSet();
    // Loading is finished before the timing starts, so export pictures and thumbnails are not part
    // of the publishing cost.
    photos.Load();
    photos.set->CloseCache(false);
    const QString output = photos.dir.filePath("site");
    const QString plain = photos.dir.filePath("plain");
    const QDir local(photos.set->GetExportPath().ToQString());
    // The output folder is the same in each run, so the loop below has already published there
    // once before TimeByTurns starts.
    const auto work = [&] { photos.set->ExportImages(CString(output), nullptr); };
    const auto reference = [&] {
        QDir().mkpath(plain);
        for (int i = 0; i < photos.set->GetImageCount(); ++i) {
            const CGalleryImage* image = photos.set->GetImage(i);
            // Two files per image, so 200 images make 400 copies.
            for (const CString& name : {image->GetExportFileName(), image->GetThumbFileName()}) {
                // QFile::copy does not overwrite an existing file, so without this removal only
                // the first run would copy anything.
                QFile::remove(QDir(plain).filePath(name.ToQString()));
                QFile::copy(local.filePath(name.ToQString()), QDir(plain).filePath(name.ToQString()));
            }
        }
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(11, work, reference);
    state.counters["publish_ms"] = times.workMs;
    state.counters["copies_ms"] = times.referenceMs;
    state.counters["vs_copies"] = times.wallRatio;
}
BENCHMARK(BM_GalleryRepublish200Images)->Unit(benchmark::kMillisecond);

void BM_GalleryIcons500(benchmark::State& state)
{
    Photos photos(500, QSize(300, 225));
    photos.NewSet();
    photos.Load();
    GalleryCacheContainer* cache = photos.set->GetCache();
    // The cache is opened once here and closed after the timings, so the lambdas contain no
    // opening of their own.
    cache->OpenFile();
    std::vector<QByteArray> icons;
    for (int i = 0; i < photos.set->GetImageCount(); ++i) {
        QByteArray bytes;
        // The records are read ahead into memory, in image order, so the reference measures
        // decoding without any file access.
        cache->ReadRecord(photos.set->GetImage(i)->GetCacheId(), &bytes, nullptr);
        icons.push_back(bytes);
    }
    const auto work = [&] {
        for (int i = 0; i < photos.set->GetImageCount(); ++i)
            benchmark::DoNotOptimize(photos.set->GetImageIcon(*photos.set->GetImage(i)));
    };
    const auto reference = [&] {
        for (const QByteArray& bytes : icons)
            benchmark::DoNotOptimize(QImage::fromData(bytes, "JPEG"));
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(11, work, reference);
    state.counters["icons_ms"] = times.workMs;
    state.counters["decode_ms"] = times.referenceMs;
    state.counters["vs_decode"] = times.wallRatio;
    // Closed while photos still holds the gallery that the cache was taken from.
    cache->Close(false);
}
BENCHMARK(BM_GalleryIcons500)->Unit(benchmark::kMillisecond);

} // namespace
