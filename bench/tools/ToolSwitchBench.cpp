#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCSingleInstance.h"
#include "tools/MouseTool.h"

namespace {

// A second mouse tool, so that each switch builds the bar anew.
class OtherMouseTool : public MouseTool
{
    DECLARE_DYNCREATE(OtherMouseTool)
};
IMPLEMENT_DYNCREATE(OtherMouseTool, MouseTool)

// The reference: a plain toolbar emptied and filled again with as many
// actions, of the same texts, as the context toolbar holds.
void RebuildPlainToolbar(QToolBar& plain, const QStringList& texts)
{
    plain.clear();
    for (const QString& text : texts) {
        if (text.isEmpty())
            plain.addSeparator();
        else
            plain.addAction(text);
    }
}

// Switching between two mouse tools in a view of a started application:
// each switch deactivates one tool, activates the other and rebuilds the
// context toolbar of the main window. The same run times the plain
// toolbar rebuild above; "switch_vs_plain" is the ratio of the two.
void BM_ToolSwitchWithContextToolbar(benchmark::State& state)
{
    BenchApplication();
    QTemporaryDir dir;
    VCAppRegistry::Instance()->SetFiles(dir.filePath(QStringLiteral("user.txt")),
                                        dir.filePath(QStringLiteral("install.txt")));
    VCSingleInstance::Instance()->SetFolder(dir.filePath(QStringLiteral("run")));
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    // Backups other runs left in the real temporary folder must not open.
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toUtf8());
    VCAppRegistry::Instance()->GetRegistry(0)->Set(CString(), CString(u"Use Startup Wizard"), 0);
    auto app = std::make_unique<DornelApp>();
    app->SetArguments(QStringList{QStringLiteral("bench_tools")});
    if (!app->InitInstance()) {
        state.SkipWithError("the application did not start");
        return;
    }
    {
        DornelDoc document;
        auto* spread = new Spread(&document, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        document.GetSpreads().Add(spread);
        document.OnDocumentOpened(CString(u"bench.tsy"));
        DornelView view;
        view.SetDocument(&document);
        view.resize(800, 600);
        view.show();
        view.OnInitialUpdate();
        view.OnActivateView(true, &view, nullptr);
        bool other = false;
        QToolBar plain;
        QStringList texts;
        qint64 switchNs = 0;
        qint64 plainNs = 0;
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            view.SetCurrentToolByClass(other ? RUNTIME_CLASS(OtherMouseTool) : RUNTIME_CLASS(MouseTool), true,
                                       true);
            switchNs += timer.nsecsElapsed();
            other = !other;
            state.PauseTiming();
            texts.clear();
            if (QToolBar* bar = app->GetMainFrame() ? app->GetMainFrame()->GetContextToolbar() : nullptr)
                for (QAction* action : bar->actions())
                    texts << (action->isSeparator() ? QString() : action->text());
            state.ResumeTiming();
            timer.restart();
            RebuildPlainToolbar(plain, texts);
            plainNs += timer.nsecsElapsed();
        }
        const double runs = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
        state.counters["switch_ms"] = static_cast<double>(switchNs) / 1e6 / runs;
        state.counters["plain_ms"] = static_cast<double>(plainNs) / 1e6 / runs;
        state.counters["switch_vs_plain"] = plainNs > 0 ? static_cast<double>(switchNs) / static_cast<double>(plainNs) : 0;
        state.counters["actions"] = texts.size();
        view.OnDestroy();
    }
    app->ExitInstance();
    app.reset();
    // Windows the start left behind go now, while Qt can still take them down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(QApplication::topLevelWidgets());
    VCSingleInstance::Instance()->Close();
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(),
                                        VCAppRegistry::DefaultInstallFile());
    if (previousTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemp);
}
BENCHMARK(BM_ToolSwitchWithContextToolbar)->Unit(benchmark::kMillisecond);

} // namespace
