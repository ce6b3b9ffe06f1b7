#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QImage>
#include <QPushButton>

#include "app/DornelApp.h"
#include "document/MultiDocTemplate.h"
#include "document/DornelDoc.h"
#include "document/templates/WizardCategoryHelper.h"
#include "platform/ui/AlbumWnd.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "wizard/WebNewSiteDlg.h"
#include "wizard/StartupWizardBitmapButton.h"
#include "wizard/StartupWizardOpen.h"
#include "wizard/StartupWizardWeb.h"
#include "support/TempDir.h"
#include "AppTestSupport.h"

namespace {

std::size_t OpenSites(DornelApp& app)
{
    return app.GetDocTemplate() ? app.GetDocTemplate()->GetDocuments().size() : 0;
}

// The wizard's "new empty site" button, pressed as the user presses it.
void NewEmptySite(QWidget& window)
{
    auto& wizard = dynamic_cast<StartupWizardWeb&>(window);
    wizard.GetButton(StartupWizardWeb::IDC_NEW_EMPTY)->click();
}

// The first shipped design template, as the installation's registry names it.
CString FirstDesign()
{
    WizardCategoryHelper catalogue(CString(u"StartupPageWizard"), false);
    catalogue.Populate();
    for (const auto& entry : catalogue.GetRootEntries())
        for (const CString& path : entry->m_files)
            return path;
    return CString();
}

// The program with its own wizard in place of the tests' stand-in.
std::unique_ptr<DornelApp> WithItsWizard(AppTestEnvironment& env)
{
    env.User().Set(CString(), CString(u"Use Startup Wizard"), 1);
    auto app = env.MakeApp();
    app->GetServices().runStartupWizard = nullptr;
    app->InstallProgramServices();
    return app;
}

} // namespace

// The program's own wizard: the first start shows it, and so does File >
// New with a site open, whose "new empty site" gives a second site; with
// "Use Startup Wizard" 0 New makes the site at once.
TEST(StartupWizardApp, FileNewShowsTheWizardAlsoWithASiteOpen)
{
    AppTestEnvironment env;
    auto app = WithItsWizard(env);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK(NewEmptySite);
    dialogs.AnswerOK(NewEmptySite);
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(OpenSites(*app), 1u);
    app->OnFileNew();
    EXPECT_EQ(OpenSites(*app), 2u);
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("StartupWizardWeb"),
                                                        QStringLiteral("StartupWizardWeb")}));
    DornelApp::SetUseStartupWizard(0);
    app->OnFileNew();
    EXPECT_EQ(OpenSites(*app), 3u);
    EXPECT_EQ(dialogs.GetShown().size(), 2u);
    app->ExitInstance();
}

// Closed without a choice, the wizard leaves a new site only when none is
// open.
TEST(StartupWizardApp, ClosingTheWizardMakesASiteOnlyWhenNoneIsOpen)
{
    AppTestEnvironment env;
    auto app = WithItsWizard(env);
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    dialogs.AnswerCancel();
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(OpenSites(*app), 1u);
    app->OnStartupWizard();
    EXPECT_EQ(OpenSites(*app), 1u);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    app->ExitInstance();
}

// A site made from a design at the first start is the program's first site:
// numbered 1, and unchanged until the user changes it. The strip buttons
// show the whole of one state of their picture.
TEST(StartupWizardApp, ASiteFromADesignIsTheFirstSiteAndUnchanged)
{
    AppTestEnvironment env;
    env.UseInstalledRegistry();
    auto app = WithItsWizard(env);
    ScriptedDialogs dialogs;
    int buttonWidth = 0;
    int stripWidth = 0;
    dialogs.AnswerOK([&](QWidget& window) {
        auto& wizard = dynamic_cast<StartupWizardWeb&>(window);
        StartupWizardBitmapButton* button = wizard.GetButton(StartupWizardWeb::IDC_DESIGN_TEMPLATE);
        buttonWidth = button->width();
        stripWidth = QImage(QStringLiteral(":/pictures/15506.png")).width();
        button->click();
    });
    dialogs.AnswerOK([&](QWidget& window) {
        auto& chooser = dynamic_cast<WebNewSiteDlg&>(window);
        const CString design = FirstDesign();
        ASSERT_FALSE(design.IsEmpty());
        ASSERT_TRUE(chooser.SelectTemplate(design));
        chooser.findChild<QPushButton*>(QString::number(IDOK))->click();
    });
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(buttonWidth * 3, stripWidth);
    ASSERT_EQ(OpenSites(*app), 1u);
    auto* site = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments().front());
    ASSERT_NE(site, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(site->GetTitle().ToQString(), QStringLiteral("Site1"));
    EXPECT_FALSE(site->IsModified());
    EXPECT_EQ(site->GetFrameTitle().ToQString(), QStringLiteral("Site1"));
    app->ExitInstance();
}

// Browse (34332) runs the saved-site page on its own; the design template
// chosen there opens as a new untitled site, the file left as it was.
TEST(StartupWizardApp, BrowseOpensTheSiteChosenOnTheSavedSitePage)
{
    AppTestEnvironment env;
    env.UseInstalledRegistry();
    auto app = env.MakeApp();
    ScriptedDialogs dialogs;
    ASSERT_TRUE(app->InitInstance());
    ASSERT_EQ(OpenSites(*app), 1u);

    TempDir folder;
    const QString design = folder.File(QStringLiteral("Design.tst"));
    ASSERT_TRUE(QFile::copy(FirstDesign().ToQString(), design));
    const QByteArray before = ReadAll(design);
    env.User().Set(CString(u"Directories"), CString(u"BrowserDir"), folder.Path().toUtf8());
    dialogs.AnswerOK([](QWidget& window) {
        auto& page = dynamic_cast<StartupWizardOpen&>(window);
        page.OnFilterCommand(StartupWizardOpen::ID_FILTER_TEMPLATES);
        ASSERT_EQ(page.GetAlbum()->GetItemCount(), 1);
        page.GetAlbum()->SelectItem(0);
        page.OnOpen(true);
    });
    app->OnCmdMsg(34332, 0, nullptr);
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    // The empty site of the start, untouched, makes way for it.
    ASSERT_EQ(OpenSites(*app), 1u);
    auto* site = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments().back());
    ASSERT_NE(site, nullptr);
    EXPECT_GE(site->GetSpreadCount(), 3) << "the design's pages";
    EXPECT_TRUE(site->GetPathName().IsEmpty()) << "a template opens untitled";
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    app->ExitInstance();
}

// A site made from a design asks for the user's details once it opens,
// only when the design shows any and "Show User Details" is on; with the
// setting off nothing is asked.
TEST(StartupWizardApp, ANewDesignSiteAsksForTheUsersDetailsOnlyWhenItShowsThem)
{
    struct Row
    {
        const char* what;
        const char* design;
        bool showUserDetails;
        bool asked;
    };
    const Row rows[] = {
        {"a design with a user-details field", "garden.tsy", true, true},
        {"a design without one", "ledger.tsy", true, false},
        {"the setting off", "garden.tsy", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AppTestEnvironment env;
        env.UseInstalledRegistry();
        auto app = WithItsWizard(env);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(NewEmptySite);
        ASSERT_TRUE(app->InitInstance());
        CString path;
        WizardCategoryHelper catalogue(CString(u"StartupPageWizard"), false);
        catalogue.Populate();
        for (const auto& entry : catalogue.GetRootEntries())
            for (const CString& file : entry->m_files)
                if (file.ToQString().endsWith(QString::fromLatin1(row.design)))
                    path = file;
        ASSERT_FALSE(path.IsEmpty()) << row.design << " is shipped";
        const int showBefore = [] {
            int value = 0;
            GetAppAttributes()->Get(CString(u"Show User Details"), value);
            return value;
        }();
        GetAppAttributes()->Set(CString(u"Show User Details"), row.showUserDetails ? 1 : 0);
        dialogs.AnswerOK([](QWidget& window) {
            auto& wizard = dynamic_cast<StartupWizardWeb&>(window);
            wizard.GetButton(StartupWizardWeb::IDC_DESIGN_TEMPLATE)->click();
        });
        dialogs.AnswerOK([&path](QWidget& window) {
            auto& chooser = dynamic_cast<WebNewSiteDlg&>(window);
            ASSERT_TRUE(chooser.SelectTemplate(path));
            chooser.findChild<QPushButton*>(QString::number(IDOK))->click();
        });
        if (row.asked)
            dialogs.AnswerCancel();
        app->OnFileNew();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const std::vector<QString>& shown = dialogs.GetShown();
        const bool asked = std::find(shown.begin(), shown.end(), QStringLiteral("UserDetailsPropSheet")) != shown.end();
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        GetAppAttributes()->Set(CString(u"Show User Details"), showBefore);
        app->ExitInstance();
    }
}
