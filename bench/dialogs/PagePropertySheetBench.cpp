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
    bench::OpenAgainstPlain totals;
    for (auto _ : state)
        totals.Run(state, [&](auto shown) {
            WebPagePropertySheet sheet(&site.document, nullptr, true, site.document.FindSitePage(page), false);
            sheet.InitDialog();
            for (int i = sheet.GetPageCount() - 1; i >= 0; --i)
                sheet.SetActivePage(i);
            sheet.show();
            QCoreApplication::processEvents();
            shown(sheet);
        });
    totals.Report(state);
}

} // namespace

BENCHMARK(BM_PagePropertySheetOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
