#include <benchmark/benchmark.h>

#include <memory>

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
