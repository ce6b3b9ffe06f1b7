// The Gallery tab filling a category of 500 designs: time from choosing
// the category to its last cell, against the same file read by the
// background loader alone, with no panel, in the same run. Aim: at most
// 1.2 times it.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "app/studio/CGalleryPropertiesDlg.h"
#include "document/designgallery/GallertLoadPreviewInterface.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/GalleryLoadPreviewThread.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "ui/panels/GalleryPropertiesGrid.h"

namespace {

constexpr int kDesigns = 500;

// The least a loader needs to report to: it counts the items and raises the flag that ends the
// wait in LoaderAloneMilliseconds, doing no work with the previews, so the loader's cost stands
// alone.
class CountingListener : public GallertLoadPreviewInterface
{
public:
    void OnItemLoaded(int, int, VorelGDI::CLtBitmap*, const CString&, const CString&, const CString&, bool,
                      bool) override
    {
        ++items;
    }
    void OnLoadFinished() override { finished = true; }
    int items = 0;
    bool finished = false;
};

// A user gallery folder with one category of 500 boxes, and the
// registries pointing there.
struct Gallery
{
    // The config folder and registry files are redirected before the user folder is asked for, so
    // that the gallery is written below the temporary directory.
    Gallery()
    {
        BenchApplication();
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        VCAppRegistry::Instance()->SetFiles(dir.filePath(QStringLiteral("user.txt")),
                                            dir.filePath(QStringLiteral("install.txt")));
        path = VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Gallery/Bench/Boxes.gallery");
        Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(u"Boxes")));
        for (int i = 0; i < kDesigns; ++i) {
            auto* item = new GalleryItem(CString(QStringLiteral("Box %1").arg(i)));
            auto* box = new PolyCurveObject;
            V2DCurve curve;
            curve.StartCurve(POINT{0, 0});
            // Each box is 100 units wider than the one before, from 30,000 for the first to 79,900
            // for the last, so no two designs are alike.
            curve.AddLine(POINT{30000 + i * 100, 0});
            curve.AddLine(POINT{30000 + i * 100, 20000});
            curve.AddLine(POINT{0, 20000});
            curve.AddClose();
            V2DPolyCurve curves;
            curves.AddCurve(curve);
            box->SetCurve(curves);
            item->AddObject(box);
            // Rendered once the box is in the item, since before that there would be nothing to
            // draw, and before the category is saved.
            item->RenderPreview(nullptr);
            category->AddItem(item);
        }
        // The folder name "Bench" in the path is what the benchmark later looks up in the category
        // combo.
        SaveCategoryArchive(CString(path), *category, nullptr);
    }
    QTemporaryDir dir;
    QString path;
};

// The clock starts before the loader is constructed, so its set-up counts too. Events are pumped
// in slices of up to 5 ms until the listener is told that loading has finished.
double LoaderAloneMilliseconds(const QString& path)
{
    // Declared before the loader, which holds its address, so that it is destroyed after it.
    CountingListener listener;
    QElapsedTimer timer;
    timer.start();
    GalleryLoadPreviewThread loader(&listener, nullptr);
    loader.AddArchive(0, CString(path));
    loader.Start();
    while (!listener.finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    benchmark::DoNotOptimize(listener.items);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_GalleryCategoryToLastCell(benchmark::State& state)
{
    Gallery gallery;
    auto* panel = new CGalleryPropertiesDlg;
    // Laid out but not shown: the cells are made the same way.
    panel->resize(251, 600);
    panel->FillCategoryCombo();
    QComboBox* combo = panel->GetCategoryCombo();
    const int entry = combo->findText(QStringLiteral("Bench"));
    std::vector<double> panels;
    std::vector<double> loaders;
    for (auto _ : state) {
        // Another entry is chosen first, because a combo box signals a change only when the index
        // really changes: 1 if the category is entry 0, otherwise 0. That load is waited out
        // before the clock starts, so it is not counted.
        combo->setCurrentIndex(entry == 0 ? 1 : 0);
        panel->WaitForLoad();
        QElapsedTimer timer;
        timer.start();
        combo->setCurrentIndex(entry);
        // Waits for the cells themselves, not for the loader's end, as the time to the last cell
        // is what is measured. The grid's count must have fallen below kDesigns when the new
        // category is chosen, or the loop would end early.
        while (panel->GetGrid()->GetTotalCellCount() < kDesigns)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double panelMs = double(timer.nsecsElapsed()) / 1e6;
        panels.push_back(panelMs);
        // Run within the same iteration, so that both times are taken under much the same load on
        // the machine.
        loaders.push_back(LoaderAloneMilliseconds(gallery.path));
        state.SetIterationTime(panelMs / 1000.0);
    }
    // Medians of the iterations: the machine is shared.
    const double panelMs = Median(panels);
    const double loaderMs = Median(loaders);
    state.counters["panel_ms"] = panelMs;
    state.counters["loader_alone_ms"] = loaderMs;
    // The ratio of the medians: a panel at 60 ms against a loader at 50 ms gives 1.2. A zero
    // loader time gives 0 instead of a division by zero.
    state.counters["panel_vs_loader"] = loaderMs > 0 ? panelMs / loaderMs : 0;
    // Deleted by hand, as it has no parent, and while the gallery's temporary folder still exists.
    delete panel;
}
BENCHMARK(BM_GalleryCategoryToLastCell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
