#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchPerUnit.h"

#include "commands/CmdTransaction.h"
#include "commands/pages/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/PageSize.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"

namespace {

constexpr int kObjects = 50;
constexpr int kPages = 500;

// A document of one page holding 50 objects.
struct SourcePage
{
    SourcePage()
    {
        doc.GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
        spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        for (int i = 0; i < kObjects; ++i) {
            auto* object = new DrawObject;
            object->SetSize(CSize(20000, 20000));
            object->SetTransform(V2DLtTranslate(10000 * (i % 10), 10000 * (i / 10)));
            spread->GetNextLayer()->AddObject(object, true);
        }
    }

    DornelDoc doc;
    Spread* spread = nullptr;
};

} // namespace

// 500 new pages, each a copy of the 50-object source page, as one step.
static void BM_InsertPagesWithSourceCopy500(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<SourcePage>();
        state.ResumeTiming();
        {
            CmdTransaction transaction(&source->doc, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                new InsertPageCmd(&source->doc, nullptr, 1, 0, InsertPageCmd::CopyObjects, kPages, false)));
        }
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertPagesWithSourceCopy500)->Unit(benchmark::kMillisecond);

// The same objects duplicated and added directly, 500 times: what the page
// copy is measured against.
static void BM_DuplicateSourceObjectsDirectly500(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<SourcePage>();
        Selection originals(&source->doc);
        Layer* layer = source->spread->GetNextLayer();
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            originals.AddObject(static_cast<DrawObject*>(child), true);
        state.ResumeTiming();
        for (int page = 0; page < kPages; ++page) {
            Selection copies(&source->doc);
            originals.DuplicateInto(copies);
            for (int i = 0; i < copies.GetCount(); ++i)
                layer->AddObject(copies.GetAt(i), true);
        }
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DuplicateSourceObjectsDirectly500)->Unit(benchmark::kMillisecond);

namespace {

// A one-page site: the page named and in the site tree, as the program's
// first page is.
struct SitePage
{
    SitePage()
    {
        doc.GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
        auto* spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        WebPageProperties* properties = spread->GetPageProperties();
        properties->SetPageName(CString(u"Home"));
        properties->SetFileName(CString(u"index.html"));
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(properties);
        doc.GetWebSiteProperties()->AddNode(node, nullptr, false, false);
    }
    DornelDoc doc;
};

// Milliseconds of one step inserting the blank pages after the first.
double TimeBatchInsert(int pages)
{
    auto site = std::make_unique<SitePage>();
    const auto start = std::chrono::steady_clock::now();
    {
        CmdTransaction transaction(&site->doc, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&site->doc, nullptr, 1, -1, 0, pages, false)));
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (site->doc.GetSpreadCount() != pages + 1)
        return -1;
    return ms;
}

} // namespace

// N blank site pages inserted as one step, each named and given its site
// node; by turns with a batch of 100 in the same run, so that per_page_ratio
// (the per-page time at N over that at 100) shows a cost that grows with the
// site.
static void BM_InsertPagesBatch(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    TimePerUnitByTurns(
        state, pages, [pages] { return TimeBatchInsert(pages); }, 100, [] { return TimeBatchInsert(100); }, "page",
        "the pages were not all inserted");
}
BENCHMARK(BM_InsertPagesBatch)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
