#include <QApplication>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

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

// Switching between two mouse tools in a view of a started application:
// each switch deactivates one tool, activates the other and rebuilds the
// context toolbar of the main window.
void BM_ToolSwitchWithContextToolbar(benchmark::State& state)
{
    BenchApplication();
    QTemporaryDir dir;
    VCAppRegistry::Instance()->SetFiles(dir.filePath(QStringLiteral("user.txt")),
                                        dir.filePath(QStringLiteral("install.txt")));
    VCSingleInstance::Instance()->SetFolder(dir.filePath(QStringLiteral("run")));
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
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
        for (auto _ : state) {
            view.SetCurrentToolByClass(other ? RUNTIME_CLASS(OtherMouseTool) : RUNTIME_CLASS(MouseTool), true,
                                       true);
            other = !other;
        }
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
}
BENCHMARK(BM_ToolSwitchWithContextToolbar)->Unit(benchmark::kMillisecond);

} // namespace
