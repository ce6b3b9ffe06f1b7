// The page property sheet of a new page of a 200-page site (whose
// placement and copy lists hold the site's tree), every one of its seven
// pages built and loaded, until it is shown (aim: at most 3 times the
// reference). The reference, in the same run, is a plain QDialog
// holding the same controls as plain Qt widgets at the same places (the
// combo boxes with the same entries, the site tree lists' 200 rows among
// them), built and shown.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchApplication.h"
#include "PlainWidgets.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/mfc/CString.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"

namespace {

constexpr int kPages = 200;

struct LargeSite
{
    LargeSite()
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();
        for (int i = 1; i < kPages; ++i)
            document.GetDocModel()->InsertPage(-1, nullptr, document.GetMasterSpread(0));
        for (int i = 0; i < kPages; ++i)
            document.GetSpread(i)->GetPageProperties()->SetPageName(CString(QStringLiteral("Page %1").arg(i + 1)));
    }

    DornelDoc document;
};

void BM_PagePropertySheetOpen(benchmark::State& state)
{
    BenchApplication();
    LargeSite site;
    Spread* page = site.document.GetSpread(kPages / 2);
    qint64 openNs = 0;
    qint64 plainNs = 0;
    int widgets = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            WebPagePropertySheet sheet(&site.document, nullptr, true, site.document.FindSitePage(page), false);
            sheet.InitDialog();
            for (int i = sheet.GetPageCount() - 1; i >= 0; --i)
                sheet.SetActivePage(i);
            sheet.show();
            QCoreApplication::processEvents();
            const qint64 shown = timer.nsecsElapsed();
            openNs += shown;
            state.SetIterationTime(static_cast<double>(shown) / 1e9);

            state.PauseTiming();
            plainNs += bench::ShowPlainMirror(sheet, widgets);
            state.ResumeTiming();
        }
        ++runs;
    }
    state.counters["open_ms"] = static_cast<double>(openNs) / 1e6 / runs;
    state.counters["plain_widgets_ms"] = static_cast<double>(plainNs) / 1e6 / runs;
    state.counters["widgets"] = widgets;
    state.counters["open_vs_plain"] = plainNs > 0 ? static_cast<double>(openNs) / static_cast<double>(plainNs) : 0;
}

} // namespace

BENCHMARK(BM_PagePropertySheetOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
