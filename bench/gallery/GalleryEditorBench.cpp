// The gallery editor against references in the same run: the image list
// filled with 2,000 images against drawing their 2,000 icons with
// QPainter; Replace All over 2,000 captions against a plain QString
// replace loop over the same captions; the editor opened on a gallery of
// 500 cached photos against 50 openings on galleries of 10.

#include <QComboBox>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "document/gallery/CacheFolder.h"
#include "gallery/caches/GalleryIconPlaceholders.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "gallery/ui/dialogs/CGalleryFindDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"

namespace {

// Two kinds of gallery feed these benchmarks. GalleryOf makes one in memory from invented paths,
// enough for the list and the captions, while CachedGallery writes real JPEGs, loads them and
// leaves a filled cache for the editor to open on. StartWidgets comes first in each benchmark,
// because Qt needs its application object before any widget is made. CachedGallery also needs the
// cache root to be set beforehand, which the editor benchmark does and undoes at its end.
void StartWidgets()
{
    BenchApplication();
}

std::unique_ptr<CGalleryObject> GalleryOf(int count)
{
    auto gallery = std::make_unique<CGalleryObject>();
    for (int position = 1; position <= count; ++position) {
        // Of the two numbers the first counts from 1 and the second from 0: the first image gets 1
        // and 0.
        auto image = std::make_unique<CGalleryImage>(
            nullptr, CString(QStringLiteral("/photos/photo%1.jpg").arg(position)), position, position - 1);
        // Each caption holds "cat" exactly once, which gives Replace All one match per image.
        image->SetCaption(CString(QStringLiteral("A cat by the sea, number %1").arg(position)));
        gallery->InsertImage(std::move(image));
    }
    return gallery;
}

void BM_GalleryListPopulate2000(benchmark::State& state)
{
    StartWidgets();
    const auto gallery = GalleryOf(2000);
    const QImage icon = GalleryIconPlaceholders::NotCached();
    const auto work = [&] {
        QWidget page;
        // The page owns the list as its parent and deletes it at the end of the run, so the time
        // includes taking the list down.
        auto* list = new CGalleryListCtrl(gallery.get(), nullptr, nullptr, &page);
        list->InitList();
        benchmark::DoNotOptimize(list->GetImageRowCount());
    };
    const auto reference = [&] {
        QImage canvas(100, 100, QImage::Format_RGB32);
        QPainter painter(&canvas);
        for (int i = 0; i < 2000; ++i) {
            // Adjustments go to a copy, so the next image starts from the untouched icon. QImage
            // shares its pixels until one side is written to, which keeps the copy itself cheap.
            QImage copy = icon;
            gallery->GetImage(i)->ApplyAdjustments(copy);
            // The icon is scaled to 75 x 75 and drawn over the last one, as only the drawing time
            // matters.
            painter.drawImage(QRect(0, 0, 75, 75), copy);
        }
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(5, work, reference);
    state.counters["populate_ms"] = times.workMs;
    state.counters["icons_ms"] = times.referenceMs;
    state.counters["vs_icons"] = times.wallRatio;
}
BENCHMARK(BM_GalleryListPopulate2000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CaptionReplaceAll2000(benchmark::State& state)
{
    StartWidgets();
    const auto gallery = GalleryOf(2000);
    QWidget page;
    auto* list = new CGalleryListCtrl(gallery.get(), nullptr, nullptr, &page);
    list->InitList();
    // The dialog is declared after the gallery and the page that owns the list, so it is destroyed
    // before both and its pointers hold for its whole life.
    CGalleryFindDlg dialog(gallery.get(), list);
    dialog.InitDialog();
    std::vector<QString> captions;
    // The captions are copied before the first replacement, so the reference starts from the same
    // text as the dialog.
    for (int i = 0; i < 2000; ++i)
        captions.push_back(gallery->GetImage(i)->GetCaption().ToQString());
    bool forth = true;
    const auto work = [&] {
        // The direction flips with each run: first "cat" to "dog", then back. With a fixed
        // direction, the second run would find nothing to replace.
        dialog.GetFindBox()->setEditText(forth ? QStringLiteral("cat") : QStringLiteral("dog"));
        dialog.GetReplaceBox()->setEditText(forth ? QStringLiteral("dog") : QStringLiteral("cat"));
        forth = !forth;
        dialog.OnReplaceAll();
    };
    const auto reference = [&] {
        for (QString& caption : captions) {
            // Both directions run here, so each caption ends as it began and the next run has
            // matches again. One run thus makes 4,000 replacements, where a run of the dialog goes
            // in one direction only. Keep this in mind when reading the ratio.
            caption.replace(QStringLiteral("cat"), QStringLiteral("dog"), Qt::CaseInsensitive);
            caption.replace(QStringLiteral("dog"), QStringLiteral("cat"), Qt::CaseInsensitive);
        }
        benchmark::DoNotOptimize(captions.data());
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(9, work, reference);
    state.counters["replace_all_ms"] = times.workMs;
    state.counters["qstring_ms"] = times.referenceMs;
    state.counters["vs_qstring"] = times.wallRatio;
}
BENCHMARK(BM_CaptionReplaceAll2000)->Unit(benchmark::kMillisecond);

// A JavaScript gallery of count photos, each cached with its record, as a
// saved gallery is when the editor opens on it.
std::unique_ptr<PhotoGalleryObject> CachedGallery(const QTemporaryDir& folder, int count, int first)
{
    auto gallery = std::make_unique<PhotoGalleryObject>();
    // The bounds are 4:3, the same shape as the 120 x 90 photos below.
    gallery->FitToRect(CRect(0, 0, 400 * 750, 300 * 750), false);
    gallery->SetGalleryType(2);
    gallery->SyncStyleToBounds();
    CGalleryObject& set = *gallery->GetImageSet();
    set.Init(nullptr);
    // The cache is opened before the first image is added and stays open until all loads are done.
    set.OpenCache();
    for (int i = 0; i < count; ++i) {
        // The offset keeps the galleries' files apart in the shared folder: the large one uses 0
        // to 499, the small ones 1000 to 1499.
        const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(first + i));
        if (!QFile::exists(path)) {
            QImage photo(120, 90, QImage::Format_RGB32);
            // The colour follows the file number, so photo 1000 gets (136, 120, 120).
            photo.fill(qRgb((first + i) * 37 % 256, (first + i) * 91 % 256, 120));
            photo.save(path, "JPEG", 90);
        }
        // Numbering restarts in each gallery, whatever the file number: photo1000.jpg is 1 and 0
        // in its own gallery.
        set.AddImage(std::make_unique<CGalleryImage>(&set, CString(path), i + 1, i), false);
    }
    // Waiting comes before closing, so the cache is not closed under loads that are still running.
    set.WaitForLoad();
    set.CloseCache(false);
    return gallery;
}

void BM_GalleryEditorOpen500(benchmark::State& state)
{
    StartWidgets();
    QTemporaryDir folder;
    // Set before the first CachedGallery call, which opens a cache.
    CacheFolder::SetRoot(CString(folder.filePath(QStringLiteral("cache"))));
    const auto large = CachedGallery(folder, 500, 0);
    std::vector<std::unique_ptr<PhotoGalleryObject>> small;
    // 50 galleries of 10 hold 500 photos, as many as the large one. If opening cost depended on
    // photos alone, both sides would take about as long; a fixed cost per opening weighs 50 times
    // on this side.
    for (int i = 0; i < 50; ++i)
        small.push_back(CachedGallery(folder, 10, 1000 + 10 * i));
    const auto open = [](PhotoGalleryObject& edited) {
        // The editor is destroyed when the lambda returns, so closing it counts as well.
        // InitDialog is called directly, and no dialog loop is started.
        CGalleryDlg editor(nullptr, &edited);
        editor.InitDialog();
        benchmark::DoNotOptimize(editor.GetImageSet()->GetImageCount());
    };
    const auto work = [&] { open(*large); };
    const auto reference = [&] {
        for (const auto& gallery : small)
            open(*gallery);
    };
    for (auto _ : state)
        work();
    const PairedTimes times = TimeByTurns(5, work, reference);
    state.counters["open_500_ms"] = times.workMs;
    state.counters["open_50x10_ms"] = times.referenceMs;
    state.counters["vs_50x10"] = times.wallRatio;
    // The temporary folder is deleted on return, so the root is reset before it would point to a
    // folder that is gone.
    CacheFolder::SetRoot(CString());
}
BENCHMARK(BM_GalleryEditorOpen500)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
