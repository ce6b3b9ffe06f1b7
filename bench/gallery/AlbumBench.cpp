// Albums against their references in the same run: an album cache built
// over 1,000 photos against QImageReader's scaled decode of them; 1,000
// hits of the bitmap cache against a hash lookup of the paths; the media
// bar's filter parsed and run over 5,000 tagged pictures against a plain
// substring loop over their paths and values.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStatistics.h"
#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/AlbumCache.h"
#include "gallery/caches/BitmapCache.h"
#include "gallery/ui/MediaBarFilter.h"
#include "model/resources/IAlbumImage.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// Each benchmark prepares its data first, then defines two lambdas over it: work, which runs the
// gallery code, and reference, which does a comparable job with plain Qt calls. The library's own
// loop times work alone; TimeByTurns then runs both, and its results become the counters. The two
// benchmarks that use images or files start the GUI application first, one directly and one
// through PhotoFiles, while the filter benchmark works on objects in memory and starts none.
// Set-up stays outside the lambdas, so whatever is written inside them is part of the measured
// cost.
void StartGui()
{
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both are
    // static like the application itself. The name is a writable array because argv needs char
    // pointers that are not const.
    static int argc = 1;
    static char name[] = "bench_photo_gallery";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so a benchmark that runs later reuses the
    // first one. The platform has to be set before the constructor, which reads it; offscreen
    // needs no display.
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

struct PhotoFiles
{
    explicit PhotoFiles(int count)
    {
        StartGui();
        QImage image(320, 240, QImage::Format_RGB32);
        for (int i = 0; i < count; ++i) {
            // Photos differ in colour up to 256 of them: number 100 gets (100, 188, 20), and
            // number 256 is the same as number 0 again.
            image.fill(qRgb(i % 256, (i * 7) % 256, (i * 13) % 256));
            const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
            image.save(path, "JPEG", 85);
            paths.push_back(path);
        }
    }
    // The folder and its photos are deleted with this object, so the paths are usable only while
    // it lives.
    QTemporaryDir dir;
    std::vector<QString> paths;
};

void BM_AlbumCacheBuild1000(benchmark::State& state)
{
    PhotoFiles photos(1000);
    int round = 0;
    const auto work = [&] {
        // Each run gets an empty folder and a new cache, so nothing built by an earlier run can be
        // reused. The cache is declared after the folder and is therefore destroyed before the
        // folder is removed.
        QTemporaryDir folder;
        AlbumCache cache;
        cache.Open(CString(folder.filePath(QStringLiteral("album%1.cache").arg(round++))));
        for (const QString& path : photos.paths)
            cache.Refresh(CString(path));
        // Refreshing is not taken as finished until the entry count reaches the number of photos.
        // The wait relies on each photo giving an entry, and the short sleep keeps polling from
        // taking a processor core.
        while (cache.GetEntryCount() < photos.paths.size())
            QThread::usleep(200);
    };
    const auto reference = [&] {
        for (const QString& path : photos.paths) {
            QImageReader reader(path);
            // 320 x 240 and 100 x 75 are both 4:3, so the scaled decode does not distort the
            // picture.
            reader.setScaledSize(QSize(100, 75));
            benchmark::DoNotOptimize(reader.read());
        }
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(3, work, reference);
    state.counters["build_ms"] = times.workMs;
    state.counters["decode_ms"] = times.referenceMs;
    state.counters["vs_decode"] = times.wallRatio;
}
// The iteration count is fixed at one, since the library would otherwise choose how often to
// repeat a run over 1,000 photos.
BENCHMARK(BM_AlbumCacheBuild1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BitmapCacheHits1000(benchmark::State& state)
{
    StartGui();
    BitmapCache cache;
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // One bitmap stands behind all 1,000 paths, so the lookups differ only in their keys.
    const Kernel::CPtr<VorelGDI::CBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    std::vector<CString> paths;
    QHash<QString, Kernel::CPtr<VorelGDI::CBitmap>> hash;
    for (int i = 0; i < 1000; ++i) {
        paths.emplace_back(QStringLiteral("/nowhere/photo%1.jpg").arg(i));
        // Both containers get the same keys before any timing, which leaves only lookups in the
        // lambdas.
        cache.Store(paths.back(), bitmap);
        hash.insert(paths.back().ToQString(), bitmap);
    }
    const auto work = [&] {
        Kernel::CPtr<VorelGDI::CBitmap> found;
        for (const CString& path : paths)
            benchmark::DoNotOptimize(cache.GetBitmap(path, found));
    };
    const auto reference = [&] {
        // The conversion to QString is inside the loop, so the reference time covers it as well as
        // the hash lookup.
        for (const CString& path : paths)
            benchmark::DoNotOptimize(hash.value(path.ToQString()));
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(21, work, reference);
    state.counters["hits_ms"] = times.workMs;
    state.counters["hash_ms"] = times.referenceMs;
    state.counters["vs_hash"] = times.wallRatio;
}
BENCHMARK(BM_BitmapCacheHits1000)->Unit(benchmark::kMillisecond);

// The least an image needs for the filter: a path and tags. The other members return neutral
// values or do nothing.
class BenchImage : public IAlbumImage
{
public:
    BenchImage(const QString& path, CImageTagList tags) : m_strPath(path), m_tags(std::move(tags)) {}
    virtual ~BenchImage() = default;
    CString GetPath() const override { return m_strPath; }
    CString GetStoredName() const override { return m_strPath; }
    unsigned GetFlags() const override { return 0; }
    void SetFlags(unsigned) override {}
    IAlbum* GetAlbum() const override { return nullptr; }
    IImageTagList* GetTags() const override { return &m_tags; }
    Kernel::CPtr<VorelGDI::CBitmap>& GetThumbnail(Kernel::CPtr<VorelGDI::CBitmap>& bitmap,
                                                  IImageCallback*) const override
    {
        // The caller's bitmap comes back unchanged and the callback is not used.
        return bitmap;
    }
    void CancelThumbnail(IImageCallback*) const override {}
    CString m_strPath;
    // Mutable because GetTags is const yet hands out a pointer through which the list can be
    // changed. That pointer is valid only as long as the image.
    mutable CImageTagList m_tags;
};

void BM_MediaBarFilter5000(benchmark::State& state)
{
    std::vector<std::unique_ptr<BenchImage>> images;
    const char16_t* words[] = {u"beach", u"harbour", u"mountain", u"city", u"forest"};
    for (int i = 0; i < 5000; ++i) {
        CImageTagList tags;
        // The remainders spread the values evenly: image 7 gets "mountain", rating 1 and "Town 7".
        // One image in five is tagged "beach".
        tags.Add(CString(u"xmp"), CString(words[i % 5]));
        tags.Add(CString(u"xmp.rating"), CString(QString::number(i % 6)));
        tags.Add(CString(u"Iptc.Application2.City"), CString(QStringLiteral("Town %1").arg(i % 37)));
        images.push_back(std::make_unique<BenchImage>(QStringLiteral("/home/ann/Pictures/IMG_%1.jpg").arg(i), tags));
    }
    int shown = 0;
    const auto work = [&] {
        // The filter is made anew in each run, so setting its text counts towards the time along
        // with the 5,000 checks.
        MediaBarFilter filter;
        filter.SetFilterText(CString(u"Beach"));
        shown = 0;
        for (const auto& image : images)
            shown += filter.Passes(*image) ? 1 : 0;
    };
    const auto reference = [&] {
        const QString pattern = QStringLiteral("beach");
        shown = 0;
        for (const auto& image : images) {
            // The path is tried first, and the tag loop stops at the first hit. Only tag values
            // are searched, not tag names.
            bool hit = image->m_strPath.ToQString().contains(pattern, Qt::CaseInsensitive);
            for (unsigned t = 0; !hit && t < image->m_tags.GetCount(); ++t)
                hit = image->m_tags.GetAt(t)->GetValue().ToQString().contains(pattern, Qt::CaseInsensitive);
            shown += hit ? 1 : 0;
        }
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(21, work, reference);
    state.counters["filter_ms"] = times.workMs;
    state.counters["loop_ms"] = times.referenceMs;
    state.counters["vs_loop"] = times.wallRatio;
    // Both lambdas reset and fill the same variable, so this is the count from whichever ran last.
    // The reference loop gives 5,000 / 5 = 1,000, as "beach" occurs in no path or other tag value.
    state.counters["shown"] = shown;
}
BENCHMARK(BM_MediaBarFilter5000)->Unit(benchmark::kMillisecond);

} // namespace
