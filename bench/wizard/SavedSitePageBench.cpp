// The saved-site page over a folder of 300 saved sites, until every
// thumbnail is in, against reading the same sites' package previews and
// summaries directly, in the same run. Aim: at most 1.2 times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include "../BenchApplication.h"
#include "document/DornelDoc.h"
#include "document/templates/WizardCategoryHelper.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "wizard/CPreviewPopulatorThread.h"
#include "wizard/DornelAlbumItem.h"
#include "wizard/StartupWizardOpen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSites = 300;

// Returns from inside the inner loop at the first path found, so root entries without files are
// passed over. An empty string means that no entry had a file.
QString FirstDesign()
{
    WizardCategoryHelper catalogue(CString(u"StartupPageWizard"), false);
    catalogue.Populate();
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            return path.ToQString();
    return QString();
}

// 300 copies of a site saved from the first design, with its preview.
struct SavedSites
{
    // Each early return leaves paths empty, so the benchmark needs just one check, on the number
    // of paths, to learn that the design was missing, did not open or could not be saved.
    SavedSites()
    {
        // The settings move to a file in the temporary folder before anything is set, so the
        // BrowserDir written below does not land in the user's own settings.
        VCAppRegistry::Instance()->SetFiles(QDir(user.path()).filePath(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
        auto site = std::make_unique<DornelDoc>();
        site->SetQuiet(true);
        const QString design = FirstDesign();
        if (design.isEmpty() || !site->OnOpenDocument(CString(design)))
            return;
        site->DetachFromFile(false);
        const QString first = QDir(folder.path()).filePath(QStringLiteral("site000.tsy"));
        if (!site->SavePackageFile(CString(first)))
            return;
        paths.append(first);
        // Number 0 is the saved original, so copying starts at 1. Numbers are padded to three
        // digits: 7 gives site007.tsy and the last is site299.tsy.
        for (int i = 1; i < kSites; ++i) {
            const QString copy =
                QDir(folder.path()).filePath(QStringLiteral("site%1.tsy").arg(i, 3, 10, QLatin1Char('0')));
            QFile::copy(first, copy);
            paths.append(copy);
        }
        VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(u"Directories"), CString(u"BrowserDir"),
                                                       folder.path().toUtf8());
    }
    // Runs before the members are destroyed, so the registry is back on its default files by the
    // time the temporary folders are removed.
    ~SavedSites()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                            VCAppRegistry::DefaultInstallFile());
    }
    QTemporaryDir folder;
    QTemporaryDir user;
    QStringList paths;
};

void BM_SavedSitePageThumbnails(benchmark::State& state)
{
    BenchApplication();
    SavedSites sites;
    if (sites.paths.size() != kSites) {
        state.SkipWithError("no saved sites: the design templates are not built");
        return;
    }
    double page = 0;
    double reference = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            // The dialog lives in a block of its own, so the time to destroy it counts towards the
            // page.
            StartupWizardOpen dialog;
            dialog.InitDialog();
            QDeadlineTimer deadline(120000);
            while (dialog.IsPopulating() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // One more pass for events still queued when IsPopulating turned false.
            QCoreApplication::processEvents();
            // Sites count from zero, so this asks for the last of the 300.
            benchmark::DoNotOptimize(dialog.GetAlbumPreview(kSites - 1));
        }
        // What the page left for later goes now, not at exit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto middle = Clock::now();
        // The reference reads the same packages one after another on this thread, with a new item
        // for each, so no item carries over what an earlier read left in it.
        for (const QString& path : sites.paths) {
            DornelAlbumItem item;
            benchmark::DoNotOptimize(CPreviewPopulatorThread::LoadPreview(item, path));
        }
        const auto end = Clock::now();
        page += std::chrono::duration<double>(middle - start).count();
        reference += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["page_ms"] = 1000 * page / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    // Above 1 the page is slower than plain reading: 2.4 s against 2.0 s gives 1.2. A reference of
    // zero gives 0 instead of a division by zero.
    state.counters["page_vs_reference"] = reference > 0 ? page / reference : 0;
}
BENCHMARK(BM_SavedSitePageThumbnails)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
