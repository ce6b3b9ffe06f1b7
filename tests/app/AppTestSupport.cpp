/*
 * Gives each test a program of its own: registry files, single-instance folder and start-up
 * choices all lie in a temporary folder and are undone when the environment goes. StartProgram
 * builds on MakeApp, which only prepares the application. RoutedToView makes another view the
 * active one for the length of a scope.
 */
#include "AppTestSupport.h"

#include <QDir>

#include "app/CMainFrame.h"
#include "app/SplashWnd.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCSingleInstance.h"
#include "styles/AppObjectStyleSheet.h"

AppTestEnvironment::AppTestEnvironment()
{
    VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), m_dir.File(QStringLiteral("install.txt")));
    VCSingleInstance::Instance()->SetFolder(m_dir.File(QStringLiteral("run")));
    QDir().mkpath(m_dir.File(QStringLiteral("tmp")));
    User().Set(CString(), CString(u"Use Startup Wizard"), 0);
    WebBrowserMaker::Install({});
}

AppTestEnvironment::~AppTestEnvironment()
{
    // Puts back the browser maker that the constructor replaced with an empty one.
    WebBrowserMaker::Install(m_browserMakerWas);
    SplashWnd::SetEnabled(false);
    VCSingleInstance::Instance()->Close();
    VCSingleInstance::Instance()->SetFileToHandOver(CString());
}

AppTestEnvironment::RunsRegistryFilesAtEnd::~RunsRegistryFilesAtEnd()
{
    // The files are switched first, so that the Load below finds the run's folder and not the
    // test's.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    // The run's one object style sheet keeps the user folder it was loaded
    // from; loaded in this test's folders, it goes back to the run's own.
    if (auto* styles = dynamic_cast<AppObjectStyleSheet*>(ObStyleSheet::GetApplicationSheet()))
        styles->Load();
}

std::unique_ptr<DornelApp> AppTestEnvironment::MakeApp(const QStringList& arguments)
{
    auto app = std::make_unique<DornelApp>();
    // The first argument is the program's name, as on a command line.
    app->SetArguments(QStringList{QStringLiteral("tessary")} + arguments);
    // The start-up wizard's new empty site at once: a test that wants the
    // wizard's own window puts it back.
    app->GetServices().runStartupWizard = [site = app.get()] {
        site->OnNewSite();
        return true;
    };
    return app;
}

void AppTestEnvironment::UseInstalledRegistry()
{
    // The start-up wizard is switched off again after the files are set, as in the constructor.
    VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), VCAppRegistry::DefaultInstallFile());
    User().Set(CString(), CString(u"Use Startup Wizard"), 0);
}

VCRegistry& AppTestEnvironment::User()
{
    return *VCAppRegistry::Instance()->GetRegistry(0);
}

std::unique_ptr<DornelApp> AppTestEnvironment::StartProgram()
{
    auto app = MakeApp();
    // Services are installed before InitInstance. If that fails, the application is destroyed here
    // and the caller gets null.
    app->InstallProgramServices();
    if (!app->InitInstance())
        return nullptr;
    return app;
}

RoutedToView::RoutedToView(DornelApp& app, CView& view)
{
    // Without a main frame or an active child, m_pChild stays null and the destructor changes
    // nothing.
    CMainFrame* frame = app.GetMainFrame();
    m_pChild = frame ? frame->MDIGetActive() : nullptr;
    if (!m_pChild)
        return;
    // Read before the switch, so that the destructor can restore it.
    m_pWas = m_pChild->GetActiveView();
    m_pChild->SetActiveView(&view);
}

RoutedToView::~RoutedToView()
{
    if (m_pChild)
        m_pChild->SetActiveView(m_pWas);
}
