/*
 * Starts the application with different command lines, settings and planted failures, and checks
 * how far the start gets and what it leaves behind. The application records the number of each
 * start step it runs, and the tests compare that record with lists built by Steps. Failures and
 * recovery sources are planted through GetServices after MakeApp and before InitInstance, which
 * uses them; FailingFrame is one such plant. Each case gets its own environment, so settings,
 * files and recorded boxes do not carry over. Later tests use the started program to check the
 * services it offers to the model and the documents.
 */
#include <gtest/gtest.h>

#include <QProgressBar>

#include <QDir>
#include <QFile>

#include <numeric>

#include "support/ScopedEnvironment.h"
#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/SplashWnd.h"
#include "document/MultiDocTemplate.h"
#include "model/DrawObject.h"
#include "model/IModelUIServices.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "app/CTessaryStatusBar.h"
#include "app/view/DornelView.h"
#include "dialogs/VersionCompatWarningDlg.h"
#include "document/IDocumentHost.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "platform/common/VCSingleInstance.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CDocument.h"

namespace {

// Builds the ascending list from first to last, both included, leaving out the numbers in without.
// Steps(1, 5, {3}) gives 1, 2, 4, 5. The result is compared as a vector, so order counts as well
// as content.
std::vector<int> Steps(int first, int last, std::initializer_list<int> without = {})
{
    std::vector<int> steps;
    for (int n = first; n <= last; ++n)
        if (std::find(without.begin(), without.end(), n) == without.end())
            steps.push_back(n);
    return steps;
}

// A main window whose creation fails at one step.
class FailingFrame : public CMainFrame
{
public:
    explicit FailingFrame(int step) : m_nStep(step) {}
    // Selects the creation method that fails: 1, 2, 5 or 6. Another value makes none fail. These
    // numbers are separate from the start steps that GetStartupSteps reports.
    int m_nStep;

protected:
    // The step is tested first, so the chosen method returns false without running the real
    // creation, while the methods before it do their real work. With step 2 the frame is really
    // created and the start then fails at the MDI client.
    bool CreateFrame() override { return m_nStep != 1 && CMainFrame::CreateFrame(); }
    bool CreateMdiClient() override { return m_nStep != 2 && CMainFrame::CreateMdiClient(); }
    bool CreateStatusBar() override { return m_nStep != 5 && CMainFrame::CreateStatusBar(); }
    bool InitCommandBars() override { return m_nStep != 6 && CMainFrame::InitCommandBars(); }
};

} // namespace

TEST(StartupTest, StepsOfEachRunKind)
{
    struct Case
    {
        QStringList arguments;
        BOOL result;
        // The exact steps expected, in order. For the plain run, Steps(1, 34, {26}) means 1 to 25
        // followed by 27 to 34.
        std::vector<int> steps;
        // Whether a main frame must exist after InitInstance, whatever that returned: the
        // registration runs return FALSE and still have one.
        bool window;
    };
    const Case cases[] = {
        {{}, TRUE, Steps(1, 34, {26}), true},
        // Embedded and automated runs reset no settings and end before any
        // window; an automated run serves on the session bus, and with none
        // (the test names a bus that is not there) it cannot serve and ends
        // the start (AutomationServerTest starts the program on a bus of its
        // own).
        {{QStringLiteral("/Embedding")}, TRUE, Steps(1, 26, {15}), false},
        {{QStringLiteral("-Automation")}, FALSE, Steps(1, 26, {15}), false},
        // Registration: no display check, no clipboard formats; the shell
        // command ends the run after the window was made.
        {{QStringLiteral("/Regserver")}, FALSE, Steps(1, 33, {15, 23, 26}), true},
        {{QStringLiteral("/Unregister")}, FALSE, Steps(1, 33, {15, 23, 26}), true},
    };
    // Stays set for the whole loop, so no row can reach a session bus that happens to run on the
    // test machine.
    const ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tessary-test-bus");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        AppTestEnvironment env;
        auto app = env.MakeApp(c.arguments);
        EXPECT_EQ(app->InitInstance(), c.result);
        EXPECT_EQ(app->GetStartupSteps(), c.steps);
        EXPECT_EQ(app->GetMainFrame() != nullptr, c.window);
        EXPECT_TRUE(env.m_boxes.GetShown().empty()) << "no run kind shows a box";
        // The model reads the application's own settings.
        EXPECT_EQ(ModelServices::GetAppAttributes(), static_cast<VCAttributesMgr*>(GetAppAttributes()));
        // Only the run without arguments goes on to a first document, so the template and its site
        // are checked for that run alone.
        if (c.arguments.isEmpty()) {
            ASSERT_NE(app->GetDocTemplate(), nullptr);
            EXPECT_EQ(app->GetDocTemplate()->GetDocuments().size(), 1u) << "File New made an empty site";
            EXPECT_FALSE(app->IsLocalisationLoaded()) << "no pack in the installation: the built-in strings serve";
            EXPECT_TRUE(app->GetWebLinks().empty());
        }
        // Called for the rows whose start returned FALSE too, so exit has to cope with a start
        // that ended early.
        app->ExitInstance();
    }
}

TEST(StartupTest, FailuresThatEndStartUp)
{
    {
        AppTestEnvironment env;
        // Plays the instance that already runs. It is created before the application starts and
        // closed only after the checks, since the start must find the place taken.
        VCSingleInstance first;
        first.SetFolder(env.m_dir.File(QStringLiteral("run")));
        ASSERT_TRUE(first.Create(100, 1, 0));
        auto app = env.MakeApp();
        EXPECT_FALSE(app->InitInstance()) << "another instance runs";
        // The start ends at step 14, before any window, and without telling the user.
        EXPECT_EQ(app->GetStartupSteps(), Steps(1, 14));
        EXPECT_TRUE(env.m_boxes.GetShown().empty());
        first.Close();
    }
    for (int step : {1, 2, 5, 6}) {
        SCOPED_TRACE(step);
        AppTestEnvironment env;
        auto app = env.MakeApp();
        // The lambda takes step by value, so it doesn't depend on the loop variable when
        // InitInstance calls it later.
        app->GetServices().makeMainFrame = [step] { return std::make_unique<FailingFrame>(step); };
        EXPECT_FALSE(app->InitInstance()) << "the main window cannot be made";
        // Whichever part of the window fails, the start ends at the same step, 29, and the
        // half-made frame is not kept.
        EXPECT_EQ(app->GetStartupSteps(), Steps(1, 29, {26}));
        EXPECT_EQ(app->GetMainFrame(), nullptr);
    }
    {
        AppTestEnvironment env;
        // Names a file that is never created, so the command line cannot supply a document either.
        auto app = env.MakeApp({env.m_dir.File(QStringLiteral("missing.tsy"))});
        int asked = 0;
        // The comma expression counts the call and then returns false, which means that this
        // source had nothing to offer.
        app->GetServices().loadBackup = [&] { return ++asked, false; };
        app->GetServices().recoverRestartData = [&] { return ++asked, false; };
        EXPECT_FALSE(app->InitInstance()) << "no first document from any source";
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(app->GetStartupSteps(), Steps(1, 33, {26}));
    }
}

TEST(StartupTest, FirstDocumentSourcesInOrder)
{
    AppTestEnvironment env;
    const QString file = env.m_dir.File(QStringLiteral("given.tsy"));
    // The temporary QFile creates an empty file and closes it when the statement ends.
    QFile(file).open(QIODevice::WriteOnly);
    auto app = env.MakeApp({file});
    std::vector<QString> asked;
    // Notes its name and reports success. Because this source says true, the restart data must not
    // be asked for, which is why the list below holds "backup" alone.
    app->GetServices().loadBackup = [&] { return asked.push_back(QStringLiteral("backup")), true; };
    app->GetServices().recoverRestartData = [&] { return asked.push_back(QStringLiteral("restart")), true; };
    EXPECT_TRUE(app->InitInstance());
    EXPECT_EQ(asked, std::vector<QString>{QStringLiteral("backup")});
    // The file the user named opens beside the recovered work.
    const std::vector<CDocument*> documents = app->GetDocTemplate()->GetDocuments();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.front()->GetPathName().ToQString(), file);
    app->ExitInstance();
}

TEST(StartupTest, FileNewWithoutOrAfterACancelledWizardMakesAnEmptySite)
{
    for (int useWizard : {0, 1}) {
        SCOPED_TRACE(useWizard);
        AppTestEnvironment env;
        // Written before the application starts, because InitInstance already makes the first File
        // New decision with it.
        env.User().Set(CString(), CString(u"Use Startup Wizard"), useWizard);
        auto app = env.MakeApp();
        int wizards = 0;
        // Counts the call and answers false, as a cancelled wizard does.
        app->GetServices().runStartupWizard = [&] { return ++wizards, false; };
        ASSERT_TRUE(app->InitInstance());
        // The setting doubles as the expected count: 0 means the wizard never ran, 1 means it ran
        // once.
        EXPECT_EQ(wizards, useWizard);
        EXPECT_EQ(app->GetDocTemplate()->GetDocuments().size(), 1u);
        // Cancelled again with a site open: nothing more.
        app->OnFileNew();
        // Without the wizard, New adds a second site at once. With it, the cancelled wizard adds
        // none because one is already open.
        EXPECT_EQ(app->GetDocTemplate()->GetDocuments().size(), useWizard ? 1u : 2u);
        // The wizard's own command runs it whatever the setting says.
        const int before = wizards;
        EXPECT_TRUE(app->OnCmdMsg(34379, CN_COMMAND));
        EXPECT_EQ(wizards, before + 1);
        app->ExitInstance();
    }
}

TEST(StartupTest, ApplicationServicesAndTheirDefaults)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    // No install registry at all: every feature is offered.
    EXPECT_TRUE(DornelApp::IsEcommEnabled());
    EXPECT_TRUE(DornelApp::IsSmartObjectEnabled());
    EXPECT_TRUE(DornelApp::IsLumiraEnabled());
    EXPECT_EQ(DornelApp::GetEcommConfigType(), 0);
    EXPECT_FALSE(DornelApp::HasLogoWizard());
    CString name;
    // Index 0 has a built-in name. Index 2 has none and fails until the setting CMYK_File2
    // supplies one.
    EXPECT_TRUE(app->GetCmykFileName(name, 0));
    EXPECT_EQ(name, CString(u"CMYK.DAT"));
    EXPECT_FALSE(app->GetCmykFileName(name, 2));
    env.User().Set(CString(u"Files"), CString(u"CMYK_File2"), CString(u"Other.DAT"));
    EXPECT_TRUE(app->GetCmykFileName(name, 2));
    EXPECT_EQ(name, CString(u"Other.DAT"));
    DornelApp::SetUseStartupWizard(1);
    EXPECT_EQ(DornelApp::UseStartupWizard(), 1);
    EXPECT_EQ(DornelApp::LoadResString(999999), CString()) << "an id the table lacks gives nothing";
}

TEST(StartupTest, StartUpSetsTheUnitTable)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    struct Case
    {
        int unit;
        VCUnit::Precision precision;
    };
    const Case cases[] = {
        {VCUnit::Angle, {false, 2, 1.0}}, {VCUnit::Inches, {true, 3, 0.005}}, {10, {true, 3, 0.005}},
        {VCUnit::Pixels, {false, 1, 1.0}}, {20, {false, 2, 0.1}},
    };
    // The comparison sits inside EXPECT_TRUE, so a failure prints only the truth value; the unit
    // is added to tell which row it was.
    for (const Case& c : cases)
        EXPECT_TRUE(VCUnit::GetPrecision(c.unit) == c.precision) << c.unit;
    EXPECT_DOUBLE_EQ(VCUnit::GetAppUpi(), 72000);
    app->ExitInstance();
}

TEST(StartupTest, ALongCommandLinePathOpensWhole)
{
    AppTestEnvironment env;
    QString folder = env.m_dir.Path();
    // Each pass adds 26 characters, so a 40-character start reaches 300 after ten passes. The
    // total goes beyond the classic Windows limit of 260, while each folder name stays short
    // enough for common file systems.
    while (folder.size() < 300)
        folder += QStringLiteral("/a-rather-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/site.tsy");
    QFile(file).open(QIODevice::WriteOnly);
    auto app = env.MakeApp({file});
    ASSERT_TRUE(app->InitInstance());
    ASSERT_EQ(app->GetDocTemplate()->GetDocuments().size(), 1u);
    // The full path is compared, so a path cut off anywhere on its way to the document fails here.
    EXPECT_EQ(app->GetDocTemplate()->GetDocuments().front()->GetPathName().ToQString(), file);
    app->ExitInstance();
}

// The model asks the application about the active page view.
TEST(StartupTest, TheModelAsksTheActiveViewWhatIsSelectedAndWhetherItsToolIsBusy)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    IModelUIServices* services = ModelServices::GetUIServices();
    ASSERT_NE(services, nullptr);
    ASSERT_NE(app->GetMainFrame(), nullptr);
    DornelView* view = app->GetMainFrame()->GetActiveDornelView();
    ASSERT_NE(view, nullptr) << "File New shows its site in a page view";
    ASSERT_NE(view->GetSelection(), nullptr);
    // A local object that the selection only points to here. It is cleared from the selection
    // below, before the object goes out of scope.
    DrawObject object;
    EXPECT_FALSE(services->IsSelectedInActiveView(&object));
    view->GetSelection()->AddObject(&object);
    EXPECT_TRUE(services->IsSelectedInActiveView(&object));
    view->GetSelection()->Clear();
    EXPECT_FALSE(services->IsToolBusy()) << "the inert tool is never busy";
    // Select All and hit tests keep to the view's current layer.
    EXPECT_TRUE(services->GetActiveLayerInfo() == view->GetPrimaryLayerInfo());
    // The progress bar is looked up only after this call, which is what must put it in the status
    // bar with its text.
    services->ShowAdjustingImageStatus();
    ASSERT_NE(app->GetMainFrame()->GetMessageBar()->GetProgress(), nullptr);
    EXPECT_EQ(app->GetMainFrame()->GetMessageBar()->GetProgress()->format(), QStringLiteral("Adjusting Image"));
    app->ExitInstance();
}

// The documents' questions and modes reach the running program: its
// switches, its settings and its windows; nothing is answered for the user.
TEST(StartupTest, DocumentsAskTheRunningProgram)
{
    AppTestEnvironment env;
    {
        // The inner block ends the application's life before the last check, while the environment
        // lives on.
        auto app = env.MakeApp({QStringLiteral("/Wizard")});
        ASSERT_TRUE(app->InitInstance());
        ASSERT_NE(IDocumentHost::Get(), nullptr);
        EXPECT_TRUE(IDocumentHost::WizardMode());
        EXPECT_FALSE(IDocumentHost::TemplateMode());
        GetAppAttributes()->Set(CString(u"Author Name"), CString(u"Grace"));
        EXPECT_EQ(IDocumentHost::AuthorNameSetting(), CString(u"Grace"));

        ScriptedDialogs dialogs;
        // Answers are used up in the order they are queued, so they must match the three questions
        // below: overwrite, new file, cancel.
        dialogs.Answer(VersionCompatWarningDlg::IDC_OVERWRITE);
        dialogs.Answer(VersionCompatWarningDlg::IDC_SAVE_TO_NEW_FILE);
        dialogs.AnswerCancel();
        EXPECT_EQ(IDocumentHost::SaveOverOtherVersion(true), VersionCompatWarningDlg::IDC_OVERWRITE);
        EXPECT_EQ(IDocumentHost::SaveOverOtherVersion(false), VersionCompatWarningDlg::IDC_SAVE_TO_NEW_FILE);
        EXPECT_EQ(IDocumentHost::SaveOverOtherVersion(true), IDCANCEL);
        EXPECT_EQ(dialogs.GetShown().size(), 3u) << "each question is a window the user answers";

        // The second argument is the state of the check box that the scripted user leaves behind.
        env.m_boxes.Answer(IDYES, true);
        // Starts as false, so the true found below must have been written by the call.
        bool checked = false;
        EXPECT_EQ(IDocumentHost::QuestionWithCheckBox(6996, CString(u"Name.HTML"), MB_YESNOCANCEL, 6997, checked),
                  IDYES);
        EXPECT_TRUE(checked);
        app->ExitInstance();
    }
    EXPECT_EQ(IDocumentHost::Get(), nullptr) << "the host goes with the program";
}
