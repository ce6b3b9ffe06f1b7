// The idle update of every toolbar control and every menu item of the
// started program through the whole command road (main window, the page
// view of the fixture site with its chain of targets, document,
// application), against as many update requests through a chain of the
// same number of targets that handle nothing, in the same run. Aim: at most
// three times that, and under 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <memory>
#include <vector>

#include "BenchStatistics.h"
#include "app/AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "app/cmdtargets/CmdTargetChain.h"
#include "platform/common/VCBaseCommandTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/view/ViewHarness.h"

namespace {

// Tools > Set User Details.
constexpr UINT kSetUserDetails = 35265;

// A command target with no handlers.
class EmptyTarget : public VCBaseCommandTarget
{
};

void CollectMenuActions(const QMenu& menu, std::vector<QMenu*>& menus, std::vector<UINT>& ids)
{
    menus.push_back(const_cast<QMenu*>(&menu));
    for (QAction* action : menu.actions()) {
        if (action->menu())
            CollectMenuActions(*action->menu(), menus, ids);
        else if (!action->isSeparator() && action->data().toUInt() != 0)
            ids.push_back(action->data().toUInt());
    }
}

struct Program
{
    Program()
    {
        app = env.MakeApp();
        app->InstallProgramServices();
        started = app->InitInstance();
        if (!started)
            return;
        harness = std::make_unique<ViewHarness>();
        harness->Site().UseGroupObjects();
        routed = std::make_unique<RoutedToView>(*app, harness->View());
        harness->View().SelectObject(harness->Site().Find(u"A"), true);
        frame = app->GetMainFrame();
        // The items of every menu of the bar, and the bars' controls.
        for (QAction* action : frame->menuBar()->actions())
            if (action->menu())
                CollectMenuActions(*action->menu(), menus, ids);
        for (QToolBar* bar : frame->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (!action->isSeparator())
                    ++controls;
        for (std::size_t i = 0; i < CmdTargetChain::ClassNames(CmdTargetChain::Kind::DocumentView, false).size(); ++i)
            empty.AddCommandTarget(new EmptyTarget, nullptr, nullptr);
    }
    ~Program()
    {
        routed.reset();
        harness.reset();
        if (started)
            app->ExitInstance();
    }

    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app;
    bool started = false;
    std::unique_ptr<ViewHarness> harness;
    std::unique_ptr<RoutedToView> routed;
    CMainFrame* frame = nullptr;
    std::vector<QMenu*> menus;
    std::vector<UINT> ids;
    int controls = 0;
    CmdTargetChain empty;
};

double FullMilliseconds(Program& p)
{
    QElapsedTimer timer;
    timer.start();
    p.frame->OnIdleUpdateCmdUI();
    for (QMenu* menu : p.menus)
        p.frame->GetCommandBars()->UpdateMenu(*menu);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// As many requests as the idle update makes, each through the empty chain.
double EmptyChainMilliseconds(Program& p)
{
    const int count = p.controls + static_cast<int>(p.ids.size());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const UINT id = p.ids.empty() ? 1 : p.ids[std::size_t(i) % p.ids.size()];
        CCmdUI ui(id);
        benchmark::DoNotOptimize(p.empty.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr));
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_IdleUpdateOfEveryControlAndMenuItem(benchmark::State& state)
{
    // The application and the program start and end in the run, before the
    // libraries' statics go.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_idle_update";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    Program p;
    if (!p.started) {
        state.SkipWithError("the program did not start");
        return;
    }
    // Medians of the runs: on a shared machine a few runs are slowed by
    // other work, and both measures are read the same way.
    std::vector<double> full;
    std::vector<double> reference;
    for (auto _ : state) {
        const double once = FullMilliseconds(p);
        reference.push_back(EmptyChainMilliseconds(p));
        full.push_back(once);
        state.SetIterationTime(once / 1000.0);
    }
    // The same update with the Set User Details command on a bar as well,
    // by turns with the update without it: its enabling is asked on every
    // idle update, so it must answer without building the sheet's pages.
    QToolBar* bar = nullptr;
    for (QToolBar* candidate : p.frame->findChildren<QToolBar*>())
        if (candidate->isVisible()) {
            bar = candidate;
            break;
        }
    QAction* userDetails = p.frame->GetCommandBars()->GetAction(kSetUserDetails);
    std::vector<double> with;
    std::vector<double> without;
    if (bar && userDetails) {
        for (int i = 0; i < 500; ++i) {
            without.push_back(FullMilliseconds(p));
            bar->addAction(userDetails);
            with.push_back(FullMilliseconds(p));
            bar->removeAction(userDetails);
        }
        state.counters["with_user_details_ms"] = Median(with);
        state.counters["user_details_ratio"] = Median(without) > 0 ? Median(with) / Median(without) : 0;
    }
    const double fullMedian = Median(full);
    const double referenceMedian = Median(reference);
    state.counters["updates"] = p.controls + static_cast<double>(p.ids.size());
    state.counters["controls"] = p.controls;
    state.counters["menu_items"] = static_cast<double>(p.ids.size());
    state.counters["full_ms"] = fullMedian;
    state.counters["empty_chain_ms"] = referenceMedian;
    state.counters["ratio"] = referenceMedian > 0 ? fullMedian / referenceMedian : 0;
}
// One run of fixed length, so that the program starts once.
BENCHMARK(BM_IdleUpdateOfEveryControlAndMenuItem)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
