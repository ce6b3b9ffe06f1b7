// Navigation bars after a site change: 200 pages in three levels with a
// same-level bar on each; one page renamed, then the document refreshed,
// against one stale bar rebuilt alone in the same run. Aim: at most
// 1.5 x 200 times the one bar, and under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "document/DornelDoc.h"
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

constexpr int kPages = 200;
constexpr int kTopLevel = 8;
constexpr int kChildrenEach = 4;

// Eight top-level pages, four children under each, the rest spread as
// grandchildren; a same-level bar on every page, built once.
struct NavSite
{
    NavSite()
    {
        BenchApplication();
        doc.SetDocModel(std::make_unique<DocModelMultiple>());
        doc.GetDocModel()->CreateDefaultSpreads();
        for (int i = 1; i < kPages; ++i)
            doc.GetDocModel()->InsertPage(-1, nullptr, nullptr);
        WebSiteProperties& site = *doc.GetWebSiteProperties();
        std::vector<WebSiteDocPage*> nodes;
        for (int i = 0; i < kPages; ++i)
            nodes.push_back(doc.FindSitePage(doc.GetSpread(i)));
        const int children = kTopLevel * kChildrenEach;
        for (int i = kTopLevel; i < kPages; ++i) {
            WebSiteDocPage* parent = i < kTopLevel + children ? nodes[(i - kTopLevel) / kChildrenEach]
                                                              : nodes[kTopLevel + (i - kTopLevel - children) % children];
            site.RemoveNode(nodes[i]);
            site.AddNode(nodes[i], parent, true, true);
        }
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
    for (auto _ : state) {
        site.doc.GetSpread(kTopLevel + 3)->GetPageProperties()->SetPageName(CString::FromUtf8(QByteArray::number(++round)));
        site.doc.UpdateAllViews(nullptr, 60, nullptr);
        RefreshGeneratedObjects(&site.doc);
    }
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
