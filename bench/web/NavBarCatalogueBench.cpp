// The type catalogue read by its worker over the three built-in type
// files, against opening the same files one after another on the calling
// thread in the same run. Aim: at most 1.2 x the plain reading, with the
// first category ready within 40 % of the whole ("first_share").
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <atomic>
#include <memory>

#include "BenchApplication.h"
#include "document/DornelDoc.h"
#include "platform/common/files/VCFindFiles.h"
#include "platform/common/strings/VCStringArray.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/ui/INavBarCatalogueReceiver.h"
#include "web/navbars/ui/ScriptNavBarPageLoadThread.h"

namespace {

// Notes when the first file's three steps are taken: its bars are ready.
class TimingPage : public INavBarCatalogueReceiver
{
public:
    explicit TimingPage(const QElapsedTimer& clock) : m_clock(clock) {}
    void SetProgressTotal(int) override {}
    void StepProgress() override
    {
        if (++m_nSteps == 4)
            m_nFirstReady.store(m_clock.nsecsElapsed());
    }
    void OnFirstCategoryLoaded(int) override {}
    void OnAllLoaded() override {}
    qint64 FirstReady() const { return m_nFirstReady.load(); }

private:
    const QElapsedTimer& m_clock;
    int m_nSteps = 0;
    std::atomic<qint64> m_nFirstReady{0};
};

void BM_LoadTypeCatalogue(benchmark::State& state)
{
    BenchApplication();
    const CString folder = GetNavBarTypesFolder();
    double shares = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TimingPage page(clock);
        ScriptNavBarPageLoadThread thread(&page, folder, 0);
        thread.Start();
        thread.WaitUntilFinished(-1);
        const qint64 whole = clock.nsecsElapsed();
        shares += whole > 0 ? double(page.FirstReady()) / double(whole) : 0;
        if (thread.GetCategoryCount() != 3)
            state.SkipWithError("the built-in type files are not where the registry says");
        thread.DetachPage();
    }
    state.counters["first_share"] = shares / double(state.iterations());
}

void BM_OpenTypeFilesInTurn(benchmark::State& state)
{
    BenchApplication();
    VCStringArray files;
    VCFindFiles::Find(GetNavBarTypesFolder() + u"*.tnb", files);
    files.Sort();
    for (auto _ : state) {
        for (INT_PTR i = 0; i < files.GetSize(); ++i) {
            auto document = std::make_unique<DornelDoc>(nullptr, 5);
            document->SetQuiet(true);
            benchmark::DoNotOptimize(document->OnOpenDocument(files[i]));
        }
    }
}

} // namespace

BENCHMARK(BM_LoadTypeCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTypeFilesInTurn)->Unit(benchmark::kMillisecond);
