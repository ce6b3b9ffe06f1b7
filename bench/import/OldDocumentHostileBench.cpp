// The inputs whose hostile records the old-document import once mishandled,
// each played as the fuzz target plays it (into a new site, then saved and
// opened again), timed, with the heap's peak, against what such an input
// may take: two seconds and 256 MB.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "HeapPeak.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldDocuments.h"
#include "import/olddocs/COldPortfolio.h"
#include "import/olddocs/COldText.h"
#include "platform/mfc/CException.h"
#include "targets/OldDocumentScript.h"

namespace {

constexpr double kMostSeconds = 2.0;
constexpr double kMostMegabytes = 256.0;
// As the fuzz target: larger sites were played whole but are not saved.
constexpr int kMaxSavedPages = 200;

// The first byte chooses a portfolio (bit 0); the rest is the script.
void PlayAsTheTargetDoes(const QByteArray& input, const QString& saved)
{
    if (input.isEmpty())
        return;
    const QByteArray script = input.mid(1);
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    try {
        COldDocuments importer(document);
        COldText text(importer);
        COldPortfolio portfolio(importer);
        if (input[0] & 1)
            importer.AttachPortfolio(&portfolio);
        OldDocumentScript::Play(script, importer, text, &portfolio);
        importer.AttachPortfolio(nullptr);
    } catch (const CException&) {
        return; // refused: the right answer for a hostile record
    }
    if (document.GetNumPages() > kMaxSavedPages)
        return;
    QFile::remove(saved);
    if (!document.SavePackageFile(CString(saved)))
        return;
    DornelDoc reopened;
    reopened.SetQuiet(true);
    reopened.OnOpenDocument(CString(saved));
}

void BM_OldDocumentHostileInput(benchmark::State& state, const QString& path)
{
    BenchApplication();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the input cannot be read");
        return;
    }
    const QByteArray input = file.readAll();
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("hostile.tsy"));
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        HeapPeak::Start();
        QElapsedTimer timer;
        timer.start();
        PlayAsTheTargetDoes(input, saved);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        peak = std::max(peak, double(HeapPeak::PeakBytes()) / (1024.0 * 1024.0));
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    const double slowest = times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
    state.counters["median_ms"] = Median(times);
    state.counters["max_ms"] = slowest;
    state.counters["limit_ms"] = kMostSeconds * 1e3;
    state.counters["within_time"] = slowest <= kMostSeconds * 1e3 ? 1 : 0;
    // The heap is counted where mimalloc is linked (not in sanitizer builds).
    if (HeapPeak::Available()) {
        state.counters["peak_heap_mb"] = peak;
        state.counters["limit_mb"] = kMostMegabytes;
        state.counters["within_memory"] = peak <= kMostMegabytes ? 1 : 0;
    }
}

// One benchmark an input, named by its file.
const bool kRegistered = [] {
    const QDir inputs(QStringLiteral(TESSARY_BENCH_OLD_DOCUMENT_INPUTS));
    for (const QString& name : inputs.entryList(QDir::Files, QDir::Name)) {
        if (name.startsWith(u'.') || name.endsWith(QLatin1String(".md")))
            continue;
        const QString path = inputs.filePath(name);
        benchmark::RegisterBenchmark(
            ("BM_OldDocumentHostileInput/" + name.toStdString()).c_str(),
            [path](benchmark::State& state) { BM_OldDocumentHostileInput(state, path); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

} // namespace
