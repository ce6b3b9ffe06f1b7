// Navigation bars after a site change: 200 pages in three levels with a
// same-level bar on each; one page renamed, then the document refreshed,
// against one stale bar rebuilt alone in the same run. Only the bars that
// show the renamed page are built again (`rebuilt_bars`), the rest keep
// theirs. Aim: under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ThreeLevelSite.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "web/objects/GeneratedObjectRefresh.h"
#include "web/objects/SiteMapNavBarObject.h"

namespace {

using ThreeLevelSite::kPages;
using ThreeLevelSite::kTopLevel;

// Eight top-level pages, four children under each, the rest spread as
// grandchildren; a same-level bar on every page, built once.
struct NavSite
{
    NavSite()
    {
        ThreeLevelSite::Build(doc);
        for (int i = 0; i < kPages; ++i) {
            auto* bar = new SiteMapNavBarObject;
            bar->SetFactoryType(NavBarObject::SameLevel);
            bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
            doc.GetSpread(i)->GetNextLayer()->AddObject(bar, true);
            bars.push_back(bar);
        }
        RefreshGeneratedObjects(&doc);
    }

    DornelDoc doc;
    std::vector<SiteMapNavBarObject*> bars;
};

NavSite& Site()
{
    static NavSite site;
    return site;
}

void BM_RefreshNavBarsAfterRename200Pages(benchmark::State& state)
{
    NavSite& site = Site();
    int round = 0;
    long long rebuilt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        long long before = 0;
        for (const SiteMapNavBarObject* bar : site.bars)
            before += bar->GetRegenerateCount();
        state.ResumeTiming();
        site.doc.GetSpread(kTopLevel + 3)->GetPageProperties()->SetPageName(CString::FromUtf8(QByteArray::number(++round)));
        site.doc.UpdateAllViews(nullptr, 60, nullptr);
        RefreshGeneratedObjects(&site.doc);
        state.PauseTiming();
        for (const SiteMapNavBarObject* bar : site.bars)
            rebuilt += bar->GetRegenerateCount();
        rebuilt -= before;
        state.ResumeTiming();
    }
    // The bars whose links show the renamed page: those of the top level.
    state.counters["rebuilt_bars"] = double(rebuilt) / double(state.iterations());
}

void BM_RegenerateOneNavBar(benchmark::State& state)
{
    NavSite& site = Site();
    SiteMapNavBarObject* bar = site.bars[kTopLevel + 3];
    for (auto _ : state) {
        bar->ResetGenerated();
        bar->Regenerate();
    }
}

} // namespace

BENCHMARK(BM_RegenerateOneNavBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshNavBarsAfterRename200Pages)->Unit(benchmark::kMillisecond);
