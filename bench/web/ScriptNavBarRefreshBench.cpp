// Script navigation bars after a site change: 200 pages in three levels
// with a same-level script bar on each; one page renamed, then the
// document refreshed, against one stale script bar regenerated alone in
// the same run. Aim: at most 1.5 x 200 times the one bar, and under 50 ms.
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
#include "web/navbars/NavBarPreviewQueue.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/objects/GeneratedObjectRefresh.h"

namespace {

using ThreeLevelSite::kPages;
using ThreeLevelSite::kTopLevel;

// Eight top-level pages, four children under each, the rest spread as
// grandchildren; a same-level script bar on every page.
struct ScriptNavSite
{
    ScriptNavSite()
    {
        ThreeLevelSite::Build(doc);
        for (int i = 0; i < kPages; ++i) {
            auto* bar = new ScriptNavBarObject;
            bar->SetFactoryType(NavBarObject::SameLevel);
            bar->SetEntryPoint(CString(u"TzListBar"));
            doc.GetSpread(i)->GetNextLayer()->AddObject(bar, true);
            bars.push_back(bar);
        }
        RefreshGeneratedObjects(&doc);
    }

    DornelDoc doc;
    std::vector<ScriptNavBarObject*> bars;
};

ScriptNavSite& Site()
{
    static ScriptNavSite site;
    return site;
}

// Each round starts from bars whose pictures were taken: a rename makes
// every one of them stale.
void TakePictures(ScriptNavSite& site)
{
    Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    for (ScriptNavBarObject* bar : site.bars) {
        NavBarPreviewQueue::Get().Remove(bar);
        bar->SetPreview(picture.get());
    }
}

void BM_RefreshScriptNavBarsAfterRename200Pages(benchmark::State& state)
{
    ScriptNavSite& site = Site();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TakePictures(site);
        state.ResumeTiming();
        site.doc.GetSpread(kTopLevel + 3)->GetPageProperties()->SetPageName(CString::FromUtf8(QByteArray::number(++round)));
        site.doc.UpdateAllViews(nullptr, 60, nullptr);
        RefreshGeneratedObjects(&site.doc);
    }
}

void BM_RegenerateOneScriptNavBar(benchmark::State& state)
{
    ScriptNavSite& site = Site();
    ScriptNavBarObject* bar = site.bars[kTopLevel + 3];
    for (auto _ : state) {
        bar->Invalidate();
        bar->Regenerate();
    }
}

} // namespace

BENCHMARK(BM_RegenerateOneScriptNavBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshScriptNavBarsAfterRename200Pages)->Unit(benchmark::kMillisecond);
