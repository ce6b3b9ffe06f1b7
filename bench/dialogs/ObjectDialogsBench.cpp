// The object dialogs' two figures, each against a plain reference in the
// same run:
// - LineBorderSheetOpen: the line and border sheet with both pages over a
//   20-object selection, every object's line and decoration gathered and
//   the shipped border-art gallery read, until shown; against a plain
//   QDialog of the same controls (bench::ShowPlainMirror). Aim: at most 3
//   times.
// - BM_ResamplePicture4000x3000: the resample progress window's pixel loop
//   with the bilinear filter to half size, against QImage::scaled with
//   smooth scaling. Aim: at most 4 times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

#include "BenchApplication.h"
#include "PlainWidgets.h"
#include "dialogs/ImageResampleProgressDlg.h"
#include "dialogs/object/PropertyDecoration.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/docmodel/DocModel.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/raster/CResampler.h"

namespace {

constexpr int kObjects = 20;

// The installation's registry of the source tree, so that the shipped
// border-art gallery is found, and a user registry and folder of the run's
// own, with no galleries of the user's.
struct ShippedGalleries
{
    ShippedGalleries()
    {
        qputenv("XDG_CONFIG_HOME", QDir(user.path()).filePath(QStringLiteral("config")).toUtf8());
        VCAppRegistry::Instance()->SetFiles(QDir(user.path()).filePath(QStringLiteral("user.txt")),
                                            QDir(QStringLiteral(TESSARY_BENCH_RESOURCES)).filePath(QStringLiteral("registry.txt")));
    }
    ~ShippedGalleries()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ShippedGalleries(const ShippedGalleries&) = delete;
    ShippedGalleries& operator=(const ShippedGalleries&) = delete;

    QTemporaryDir user;
};

void BM_LineBorderSheetOpen(benchmark::State& state)
{
    BenchApplication();
    const ShippedGalleries galleries;
    DornelDoc document;
    document.GetDocModel()->CreateDefaultSpreads();
    Layer* layer = document.GetSpread(0)->GetNextLayer();
    Selection selection(&document);
    for (int i = 0; i < kObjects; ++i) {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->FitToRect(CRect(i * 10000, 0, i * 10000 + 72000, 72000), false);
        layer->AddObject(shape, false);
        selection.AddObject(shape, true);
    }
    bench::OpenAgainstPlain totals;
    int designs = 0;
    for (auto _ : state)
        totals.Run(state, [&](auto shown) {
            PropertyOutlineDlg sheet(&document, true, true, &selection);
            sheet.MergeSelection();
            sheet.InitDialog();
            for (int i = sheet.GetPageCount() - 1; i >= 0; --i)
                sheet.SetActivePage(i);
            sheet.GetBorderArtPage()->FillStyleList();
            designs = sheet.GetBorderArtPage()->GetStyleList()->count() - 1;
            sheet.show();
            QCoreApplication::processEvents();
            shown(sheet);
        });
    totals.Report(state);
    // The gallery's designs listed, "None" apart: none means it was not read.
    state.counters["designs"] = designs;
}

QImage Photo()
{
    QImage image(4000, 3000, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i)
        painter.fillRect(QRect((i * 97) % 3900, (i * 61) % 2900, 100, 100), QColor::fromHsv((i * 7) % 360, 200, 220));
    return image;
}

void BM_ResamplePicture4000x3000(benchmark::State& state)
{
    BenchApplication();
    const QImage source = Photo();
    const std::shared_ptr<CResampler> bilinear =
        CResampler::Create(CResampler::Bilinear, nullptr, CResampler::AlphaStraight, CResampler::EdgeClamp, nullptr);
    qint64 ownNs = 0;
    qint64 qtNs = 0;
    int runs = 0;
    for (auto _ : state) {
        ImageResampleProgressDlg progress(1);
        QImage half(source.width() / 2, source.height() / 2, QImage::Format_ARGB32);
        QElapsedTimer timer;
        timer.start();
        const bool done = progress.Resample(*bilinear, source, half);
        const qint64 own = timer.nsecsElapsed();
        benchmark::DoNotOptimize(done);
        ownNs += own;
        state.SetIterationTime(static_cast<double>(own) / 1e9);

        state.PauseTiming();
        timer.restart();
        const QImage scaled = source.scaled(source.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qtNs += timer.nsecsElapsed();
        benchmark::DoNotOptimize(scaled.constBits());
        state.ResumeTiming();
        ++runs;
    }
    state.counters["resample_ms"] = static_cast<double>(ownNs) / 1e6 / runs;
    state.counters["qt_scaled_ms"] = static_cast<double>(qtNs) / 1e6 / runs;
    state.counters["resample_vs_qt"] = qtNs > 0 ? static_cast<double>(ownNs) / static_cast<double>(qtNs) : 0;
}

} // namespace

BENCHMARK(BM_LineBorderSheetOpen)->Name("LineBorderSheetOpen")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ResamplePicture4000x3000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
