// A new site made from the largest shipped design template, from the press
// of Open in the new-site dialog until the site is there, against opening
// the same site from a saved file, in the same run. Aim: at most 1.5 times.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

#include "../BenchApplication.h"
#include "document/DornelDoc.h"
#include "document/templates/WizardCategoryHelper.h"
#include "wizard/IStartupWizardHost.h"
#include "wizard/WebNewSiteDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sites are opened from the template files, as the application does.
class BenchHost : public IStartupWizardHost
{
public:
    void NewEmptySite() override {}
    // Opens the template as a document, parts it from that file and keeps it in sites. The caller
    // gets a plain pointer that stays good while this host lives, even when the vector grows,
    // since growth moves just the unique_ptrs. A file that does not open gives null and adds
    // nothing to sites.
    DornelDoc* NewSiteFromTemplate(const CString& path) override
    {
        auto site = std::make_unique<DornelDoc>();
        site->SetQuiet(true);
        if (!site->OnOpenDocument(path))
            return nullptr;
        site->DetachFromFile(false);
        sites.push_back(std::move(site));
        return sites.back().get();
    }
    bool OpenSite(const CString&, bool) override { return false; }
    void ApplyProfile(const CString&) override {}
    int GetUseStartupWizard() const override { return 1; }
    void SetUseStartupWizard(int) override {}

    std::vector<std::unique_ptr<DornelDoc>> sites;
};

// Compares sizes on disk. The first path is taken whatever its size and a later one only when
// strictly larger, so of two equal files the earlier wins. With no template at all the result is
// empty, and the benchmark skips.
QString LargestDesign()
{
    WizardCategoryHelper catalogue(CString(u"StartupPageWizard"), false);
    catalogue.Populate();
    QString largest;
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            if (largest.isEmpty() || QFileInfo(path.ToQString()).size() > QFileInfo(largest).size())
                largest = path.ToQString();
    return largest;
}

void BM_NewSiteFromTemplate(benchmark::State& state)
{
    BenchApplication();
    const QString design = LargestDesign();
    QTemporaryDir folder;
    if (design.isEmpty()) {
        state.SkipWithError("no design templates: they are not built");
        return;
    }
    double made = 0;
    double reference = 0;
    for (auto _ : state) {
        // A new host for each pass, so an empty sites below means that this very click made
        // nothing.
        BenchHost host;
        WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
        dialog.InitDialog();
        if (!dialog.SelectTemplate(CString(design))) {
            state.SkipWithError("the template does not load");
            return;
        }
        // The button is looked up by its object name, which is the number IDOK written in decimal.
        QPushButton* open = dialog.findChild<QPushButton*>(QString::number(IDOK));
        const auto start = Clock::now();
        open->click();
        const auto middle = Clock::now();
        if (host.sites.empty()) {
            state.SkipWithError("no site was made");
            return;
        }
        const QString saved = folder.filePath(QStringLiteral("site.tsy"));
        // Saving lies between middle and opening, so neither sum holds it; the pause keeps it out
        // of the time the library reports as well.
        state.PauseTiming();
        host.sites.front()->SavePackageFile(CString(saved));
        state.ResumeTiming();
        const auto opening = Clock::now();
        {
            // The block ends the document's life before the clock is read, so the reference covers
            // opening and tearing down.
            DornelDoc reopened;
            reopened.SetQuiet(true);
            benchmark::DoNotOptimize(reopened.OnOpenDocument(CString(saved)));
        }
        const auto end = Clock::now();
        made += std::chrono::duration<double>(middle - start).count();
        reference += std::chrono::duration<double>(end - opening).count();
    }
    // Seconds summed over the passes become milliseconds for one: 0.5 s over 5 passes gives 100.
    state.counters["new_site_ms"] = 1000 * made / static_cast<double>(state.iterations());
    state.counters["open_saved_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    state.counters["new_vs_open"] = reference > 0 ? made / reference : 0;
}
BENCHMARK(BM_NewSiteFromTemplate)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
