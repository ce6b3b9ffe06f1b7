#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "platform/common/VCCmdStack.h"

namespace {

// A site of the given number of pages, each with its node.
void BuildSite(DornelDoc& doc, int pages)
{
    DocModel* model = doc.GetDocModel();
    Spread* master = doc.GetMasterSpreadCount() > 0 ? doc.GetMasterSpread(0) : nullptr;
    while (doc.GetSpreadCount() < pages)
        model->InsertPage(-1, nullptr, master);
}

// Deletes the nodes of the first count pages in one step, then undoes and
// redoes it; the seconds taken.
double DeleteUndoRedo(DornelDoc& doc, int count)
{
    std::vector<WebTree*> nodes;
    WebSiteProperties* site = doc.GetWebSiteProperties();
    for (int i = 0; i < count; ++i)
        nodes.push_back(site->FindPageNode(doc.GetSpread(i)->GetPageProperties()));
    const auto start = std::chrono::steady_clock::now();
    {
        CmdTransaction transaction(&doc, CString());
        for (WebTree* node : nodes)
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new DeleteWebPageCmd(doc, node, nullptr, false)));
    }
    doc.GetCmdStack()->Undo();
    doc.GetCmdStack()->Redo();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    doc.GetCmdStack()->Undo();
    doc.GetCmdStack()->Clear();
    return seconds;
}

// One step deleting 1,000 pages of a 1,200-page site, with its Undo and
// Redo, against one page's delete, Undo and Redo on the same site; the
// counter "ratio" is the first over the second (aim: at most 1,000).
void BM_DeleteThousandWebPages(benchmark::State& state)
{
    DornelDoc doc;
    BuildSite(doc, 1200);
    double many = 0;
    double one = 0;
    for (auto _ : state) {
        many += DeleteUndoRedo(doc, 1000);
        state.PauseTiming();
        one += DeleteUndoRedo(doc, 1);
        state.ResumeTiming();
    }
    state.counters["ratio"] = one > 0 ? many / one : 0;
    state.counters["one_ms"] = 1000 * one / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeleteThousandWebPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
