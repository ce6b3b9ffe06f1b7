// The checks OK makes in the publish-to-folder dialog over a folder that
// holds an earlier publish of 2,000 pages: the output files of every page,
// which of them exist, the overwrite list and the write probe (aim under
// 300 ms and within 3x of its reference). Its reference, measured in the
// same run, is a plain listing of the folder with a stat of every file in
// it. The same check at 500 and 4,000 pages shows whether the cost per page
// stays the same.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>
#include <vector>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteProperties.h"
#include "web/publish/PublishFolderCheck.h"

namespace {

struct PublishedSite
{
    explicit PublishedSite(int pageCount)
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();
        while (document.GetNumPages() < pageCount)
            document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
        for (int i = 0; i < pageCount; ++i)
            pages.push_back(i);
        folder = CString(dir.path());
        const PublishFolderCheck check(&document, folder, pages);
        for (const CString& path : check.GetOutputFiles()) {
            QFile file(path.ToQString());
            if (file.open(QIODevice::WriteOnly))
                file.write("<html><body>an earlier publish</body></html>");
        }
    }

    QTemporaryDir dir;
    DornelDoc document;
    std::vector<int> pages;
    CString folder;
};

// The folder read and every entry stat'ed: what any check of these files
// must at least do.
std::size_t ListAndStat(const QString& folder)
{
    std::size_t found = 0;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        struct stat info{};
        if (::stat(QFile::encodeName(it.next()).constData(), &info) == 0)
            ++found;
    }
    return found;
}

void RunCheck(benchmark::State& state, int pageCount)
{
    PublishedSite site(pageCount);
    std::size_t existing = 0;
    std::size_t failures = 0;
    QElapsedTimer timer;
    qint64 checkNs = 0;
    for (auto _ : state) {
        // As after an edit: the page names are worked out again.
        site.document.GetWebSiteProperties()->GetKeptPageFileNames().Forget();
        timer.start();
        const PublishFolderCheck check(&site.document, site.folder, site.pages);
        const std::vector<CString> found = check.FindExisting();
        benchmark::DoNotOptimize(PublishFolderCheck::FormatFileList(found));
        failures = check.Probe().size();
        existing = found.size();
        checkNs += timer.nsecsElapsed();
    }
    // The reference over the same files, timed in this run so that the
    // ratio compares like with like on this machine.
    constexpr int kRounds = 20;
    std::size_t listed = 0;
    timer.start();
    for (int i = 0; i < kRounds; ++i)
        listed = ListAndStat(site.dir.path());
    const double referenceMs = static_cast<double>(timer.nsecsElapsed()) / 1e6 / kRounds;
    const double checkMs = static_cast<double>(checkNs) / 1e6 / static_cast<double>(state.iterations());
    state.counters["existing"] = static_cast<double>(existing);
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["reference_ms"] = referenceMs;
    state.counters["vs_reference"] = checkMs / referenceMs;
    state.counters["per_page_us"] = checkMs * 1000.0 / pageCount;
}

void BM_OverwriteListAndProbe2000ExistingFiles(benchmark::State& state)
{
    RunCheck(state, 2000);
}
BENCHMARK(BM_OverwriteListAndProbe2000ExistingFiles)->Unit(benchmark::kMillisecond);

void BM_OverwriteListAndProbeExistingFiles(benchmark::State& state)
{
    RunCheck(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OverwriteListAndProbeExistingFiles)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
