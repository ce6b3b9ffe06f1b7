#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/ArcObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;

ArcObject* Disc(int x, int y, int radius, DWORD colour)
{
    auto* disc = new ArcObject;
    disc->SetArc(CPoint(radius, radius), radius, radius, 0, 2 * std::numbers::pi, 0, true);
    const VorelGDI::CFillSolid fill(colour);
    disc->SetBrushFill(&fill);
    const VorelGDI::CFillSolid pen(0);
    disc->SetPenFill(&pen);
    const VorelGDI::CLineStyleSolid line(750);
    disc->SetLineStyle(&line);
    disc->SetTransform(V2DLtTranslate(x, y));
    return disc;
}

// A site of that many one-page spreads, the first holding that many discs.
std::unique_ptr<DornelDoc> MakeSite(int pages, int drawables)
{
    auto document = std::make_unique<DornelDoc>();
    for (int i = 0; i < pages; ++i) {
        auto* spread = new Spread(document.get(), i);
        spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
        document->GetSpreads().Add(spread);
        if (i == 0) {
            Layer* layer = spread->GetNextLayer();
            for (int d = 0; d < drawables; ++d)
                layer->AddObject(Disc(d % 40 * 15000, d / 40 * 30000, 7000, 0x204080u + DWORD(d)), true);
        } else {
            spread->GetNextLayer()->AddObject(Disc(100000, 100000, 50000, 0xFF0000u), true);
        }
    }
    document->OnDocumentOpened(CString(u"bench.tsy"));
    return document;
}

// The window part of a new site window: sized, shown, first update, active.
void OpenView(DornelView& view, DornelDoc& document)
{
    view.SetDocument(&document);
    view.resize(1024, 768);
    view.show();
    view.OnInitialUpdate();
    view.OnActivateView(true, &view, nullptr);
}

QImage PaintAll(DornelView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    view.OnDraw(painter, QRegion(view.viewport()->rect()));
    return image;
}

// From a new window on an open 50-page site to its first painted page.
void BM_StartUpToFirstPaintedPage(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(50, 20);
    for (auto _ : state) {
        DornelView view;
        OpenView(view, *document);
        benchmark::DoNotOptimize(PaintAll(view));
        view.OnDestroy();
    }
}
BENCHMARK(BM_StartUpToFirstPaintedPage)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// A scroll by a wheel step over a page of 1,000 drawables: the bitmap
// moves and only the uncovered strip is drawn.
void BM_ScrollRepaintOfABusyPage(benchmark::State& state)
{
    BenchApplication();
    auto document = MakeSite(1, 1000);
    DornelView view;
    OpenView(view, *document);
    view.SetZoom(100, 100);
    PaintAll(view);
    int step = 40;
    for (auto _ : state) {
        view.ScrollBy(0, step);
        step = -step;
        benchmark::DoNotOptimize(PaintAll(view));
    }
    view.OnDestroy();
}
BENCHMARK(BM_ScrollRepaintOfABusyPage)->Unit(benchmark::kMillisecond);

// The program itself, from its launch to the first paint of a site
// it opens (the window report prints then and quits): start-up, the file's
// opening and the first drawing together. The program is the one built
// beside the benchmarks; settings and sockets go to a folder of the run.
void ProgramStartToFirstPaintedPage(benchmark::State& state, int pages)
{
    BenchApplication();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tessary");
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("no program built beside the benchmarks");
        return;
    }
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site-%1-pages.tsy").arg(pages));
    {
        std::unique_ptr<DornelDoc> document = MakeSite(pages, 20);
        document->SetQuiet(true);
        if (!document->SavePackageFile(CString(site))) {
            state.SkipWithError("the site could not be saved");
            return;
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TESSARY_REPORT_WINDOW"), QStringLiteral("1"));
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"}) {
        const QString folder = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
    }
    // The window report is printed once the page has painted; the program
    // then closes, which the launch's time leaves out.
    std::vector<double> painted;
    std::vector<double> closed;
    std::vector<double> firstPaints;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto launched = std::chrono::steady_clock::now();
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {site});
        QByteArray report;
        double shown = -1;
        while (shown < 0 && process.waitForReadyRead(60000)) {
            report += process.readAllStandardOutput();
            if (report.startsWith("view: ") || report.contains("\nview: "))
                shown = double(timer.nsecsElapsed()) / 1e6;
        }
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            process.kill();
            state.SkipWithError("the program did not show its page");
            return;
        }
        report += process.readAllStandardOutput();
        if (!report.contains("view: ")) {
            state.SkipWithError("the program printed no window report");
            return;
        }
        closed.push_back(double(timer.nsecsElapsed()) / 1e6);
        painted.push_back(shown >= 0 ? shown : closed.back());
        // The report says when the page first painted, on the same steady
        // clock; the report itself waits for the bars to settle after it.
        const int at = report.indexOf("first paint: ");
        const qint64 paintedAt = at < 0 ? -1 : report.mid(at + 13, report.indexOf('\n', at) - at - 13).toLongLong();
        if (paintedAt < 0) {
            state.SkipWithError("the program did not say when it first painted");
            return;
        }
        const qint64 launchedAt =
            std::chrono::duration_cast<std::chrono::milliseconds>(launched.time_since_epoch()).count();
        firstPaints.push_back(double(paintedAt - launchedAt));
    }
    const auto median = [](std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        return times.empty() ? 0.0 : times[times.size() / 2];
    };
    state.counters["median_ms"] = median(painted);
    state.counters["first_paint_ms"] = median(firstPaints);
    state.counters["with_close_ms"] = median(closed);
}

void BM_ProgramStartToFirstPaintedPage50(benchmark::State& state)
{
    ProgramStartToFirstPaintedPage(state, 50);
}
BENCHMARK(BM_ProgramStartToFirstPaintedPage50)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same on a site of 20,000 pages: what is not needed for the first
// page must not hold up its paint (aim under 1 s, median of 10 launches).
void BM_ProgramStartToFirstPaintedPage20000(benchmark::State& state)
{
    ProgramStartToFirstPaintedPage(state, 20000);
}
BENCHMARK(BM_ProgramStartToFirstPaintedPage20000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
