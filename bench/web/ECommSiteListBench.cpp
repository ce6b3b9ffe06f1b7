// The Site Manager's e-commerce walk on a site of 2,000 items (1,000
// e-commerce forms and 1,000 cart buttons over 20 pages), against a plain
// walk over the same objects that only counts them. Aim: at most 2x.
#include <benchmark/benchmark.h>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/visitors/Visitor.h"
#include "web/ecommerce/ECommDocumentVisitor.h"
#include "web/ecommerce/ECommFormObject.h"

namespace {

constexpr int kPages = 20;
constexpr int kItemsPerPage = 100;

struct ShopSite
{
    ShopSite()
    {
        document.OnNewDocument();
        // The loop goes by the spread count, so it takes into account the spreads a new document
        // starts with, and each insert has to raise that count.
        while (document.GetSpreadCount() < kPages)
            document.GetDocModel()->InsertPage(-1, nullptr, document.GetMasterSpread(0));
        ECommActionInfo action;
        action.m_nProvider = ECommActionInfo::PayPal;
        NameValueList values;
        for (int page = 0; page < kPages; ++page) {
            Layer* layer = document.GetSpread(page)->GetNextLayer();
            for (int i = 0; i < kItemsPerPage; ++i) {
                // Boxes are 60000 wide and 3000 high and start every 4000 units, so neighbours
                // leave a gap of 1000. For i = 1 the box runs from 40000 to 43000 down the page.
                const CRect box(36000, 36000 + i * 4000, 96000, 39000 + i * 4000);
                // Odd numbers become cart buttons and even ones forms: 50 of each a page, 1,000 of
                // each over the 20 pages.
                if (i % 2) {
                    auto* button = new QuickShape;
                    button->FitToRect(box, false);
                    auto* link = new Hyperlink;
                    link->SetECommAction(&values, &action);
                    button->SetHyperlink(link);
                    layer->AddObject(button, true);
                } else {
                    auto* form = new ECommFormObject;
                    form->FitToRect(box, false);
                    form->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
                    layer->AddObject(form, true);
                }
            }
        }
    }

    DornelDoc document;
};

ShopSite& Site()
{
    // Built on the first call and then shared, so both benchmarks walk the same objects. They
    // fetch it before their loops, which keeps the building out of the times.
    static ShopSite site;
    return site;
}

// Meets every object the e-commerce walk meets and keeps nothing.
class CountingVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject* object) override
    {
        // A null object is passed over in the count, and the walk gets the same answer either way.
        m_nCount += object ? 1 : 0;
        return 0;
    }
    long long m_nCount = 0;
};

void BM_ECommSiteList2000Items(benchmark::State& state)
{
    ShopSite& site = Site();
    std::size_t items = 0;
    for (auto _ : state) {
        // A new visitor each time starts with a list of its own, so the cost of making and filling
        // it is part of the measurement.
        ECommDocumentVisitor visitor(&site.document);
        visitor.Run();
        items = visitor.GetList().size();
        benchmark::DoNotOptimize(items);
    }
    // The size of the list from the last iteration, shown so that a reader can check it against
    // the 2,000 items expected.
    state.counters["items"] = double(items);
}

void BM_ECommSiteList2000ItemsPlainWalk(benchmark::State& state)
{
    ShopSite& site = Site();
    long long objects = 0;
    for (auto _ : state) {
        CountingVisitor visitor;
        visitor.VisitDocument(&site.document);
        objects = visitor.m_nCount;
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = double(objects);
}

} // namespace

BENCHMARK(BM_ECommSiteList2000ItemsPlainWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ECommSiteList2000Items)->Unit(benchmark::kMillisecond);
