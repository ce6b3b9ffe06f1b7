// 10,000 update requests of a toolbar drop-down through a document view's
// whole chain of command targets (aim under 5 ms): the face stands for
// Publish to Disk Folder, so every request is mapped to its execute id in
// each target it passes and answered by the file target, ten targets from
// the start. The reference, in the same run, is 10,000 direct calls of that
// target's update handler.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "app/cmdtargets/CmdTargetChain.h"
#include "app/cmdtargets/FileCmdTarget.h"
#include "document/DornelDoc.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"

namespace {

constexpr int kRoutings = 10000;

struct Chain
{
    Chain()
    {
        chain.CreateCommandTargets(CmdTargetChain::Kind::DocumentView, false, &document, nullptr);
        file = chain.FindByClassName("FileCmdTarget");
        dropDown.SetExecuteID(FileCmdTarget::ID_PUBLISH_TO_FOLDER);
    }

    DornelDoc document;
    CmdTargetChain chain;
    VCBaseCommandTarget* file = nullptr;
    CXTPCommandBar toolbar{CXTPCommandBar::Type::Toolbar};
    CXTPControlPopup dropDown{FileCmdTarget::ID_PUBLISH_SITE, &toolbar};
};

Chain& Shared()
{
    static Chain chain;
    return chain;
}

double RoutingMilliseconds(Chain& c)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRoutings; ++i) {
        CXTPControlCmdUI ui(c.dropDown);
        benchmark::DoNotOptimize(c.chain.OnCmdMsg(FileCmdTarget::ID_PUBLISH_SITE, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double DirectMilliseconds(Chain& c)
{
    const CMessageMap::Entry* entry = c.file->GetMessageMap().Find(FileCmdTarget::ID_PUBLISH_TO_FOLDER, CN_UPDATE_COMMAND_UI);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRoutings; ++i) {
        CXTPControlCmdUI ui(c.dropDown);
        entry->m_update(&ui);
        benchmark::DoNotOptimize(ui.IsEnabled());
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_RouteTenThousandUpdatesThroughTheChain(benchmark::State& state)
{
    Chain& c = Shared();
    if (!c.file) {
        state.SkipWithError("the chain has no file target");
        return;
    }
    double routed = 0;
    double direct = 0;
    for (auto _ : state) {
        routed = RoutingMilliseconds(c);
        direct = DirectMilliseconds(c);
        state.SetIterationTime(routed / 1000.0);
    }
    state.counters["routed_ms"] = routed;
    state.counters["direct_ms"] = direct;
    state.counters["routed_vs_direct"] = direct > 0 ? routed / direct : 0;
    state.counters["targets"] = c.chain.GetCount();
}
BENCHMARK(BM_RouteTenThousandUpdatesThroughTheChain)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
