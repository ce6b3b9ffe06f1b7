/*
 * Drives the startup wizard's page through its buttons, profile list and toggle, and checks what
 * the window looks like, what reaches the host and how the page ends. Each test first builds the
 * registries, then the host and the wizard, and goes on only when InitDialog succeeds. The
 * registries stand behind a process-wide instance, so they are declared first and put back last,
 * after the wizard is gone. Clicks act at once, and their effects are read from the host's
 * counters and lists, the wizard's state and the names of the dialogs shown.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <string>

#include "model/GoldenImage.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "wizard/StartupWizardBitmapButton.h"
#include "wizard/StartupWizardWeb.h"
#include "WizardTestHost.h"

namespace {

// Registries of the test's own: the user's names the profile folder, the
// installation's holds the given keys.
class WizardRegistries
{
public:
    // The installation's values are written to a file and the application's registry is then
    // pointed at it; the user's values are set directly afterwards.
    explicit WizardRegistries(bool withTemplates)
    {
        VCRegistry install(0);
        // The value lies in a sub-key in the one case and directly on "StartupPageWizard" in the
        // other, so the two installations differ in whether that key has a sub-key.
        if (withTemplates)
            install.Set(CString(u"StartupPageWizard\\Files"), CString(u"Designs"), CString(u"nowhere.xml"));
        else
            install.Set(CString(u"StartupPageWizard"), CString(u"Empty"), CString());
        QFile file(m_dir.File(QStringLiteral("install.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(install.WriteText());
        // QFile buffers its output, so the file is closed before its name is handed on; a reader
        // could otherwise find it short.
        file.close();
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file.fileName());
        // Fetched after SetFiles, so that the values go to the registry of the test's own files.
        VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
        user->Set(CString(u"Directories"), CString(u"WorkspaceProfilesDir"), CString(Profiles()));
        // The path that choosing "<Current Profile>" is expected to hand to the host.
        user->Set(CString(u"Settings"), CString(u"DockState"), CString(u"/kept/layout.ttb"));
        // Opening a file does not create its folder, so the folder is made here for tests that put
        // profiles in it.
        QDir().mkpath(Profiles());
    }
    ~WizardRegistries()
    {
        // The registry instance outlives the test. This body runs before m_dir is destroyed, so
        // the default files are back in place before the folder goes.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString Profiles() const { return m_dir.File(QStringLiteral("profiles")); }

private:
    TempDir m_dir;
};

// The button's handler has run when this returns, so effects can be checked on the next line. The
// id must be one of the page's buttons, as the pointer is not tested.
void Click(StartupWizardWeb& wizard, UINT id)
{
    wizard.GetButton(id)->click();
}

} // namespace

TEST(StartupWizardTest, ThePageIsLaidOutAsDrawn)
{
    WizardRegistries registries(true);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    EXPECT_EQ(wizard.size(), QSize(664, 491));
    const struct
    {
        // Rectangles are x, y, width, height. The first two buttons touch, 205 + 27 = 232, the
        // last of the column ends at the window's bottom, 464 + 27 = 491, and button 2 ends at its
        // right edge, 633 + 31 = 664.
        UINT id;
        QRect geometry;
    } buttons[] = {{26821, {0, 205, 255, 27}}, {26824, {0, 232, 255, 30}}, {26815, {0, 325, 255, 27}},
                   {26814, {0, 409, 255, 27}}, {26811, {0, 464, 255, 27}}, {2, {633, 0, 31, 32}}};
    for (const auto& b : buttons) {
        ASSERT_NE(wizard.GetButton(b.id), nullptr) << b.id;
        EXPECT_EQ(wizard.GetButton(b.id)->geometry(), b.geometry) << b.id;
    }
    EXPECT_EQ(wizard.GetProfileCombo()->pos(), QPoint(518, 468));
    // At rest the middle frame shows.
    EXPECT_EQ(wizard.GetButton(26821)->GetFrameIndex(), 1);
}

// The whole window as it is drawn at rest: background, the five buttons'
// middle frames, close button, profile list and toggle.
TEST(StartupWizardTest, TheWindowAtRestMatchesItsPicture)
{
    WizardRegistries registries(true);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    // grab() renders the widget without it being shown. The picture grows with the device pixel
    // ratio, so the size below holds at a ratio of 1.
    const QImage shot = wizard.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(664, 491));
    ExpectMatchesGolden(shot, "wizard/startup-wizard-at-rest.png");
}

// Profiles by title, sorted, after the current and the default layout.
TEST(StartupWizardTest, TheProfileListStartsWithTheCurrentLayout)
{
    WizardRegistries registries(true);
    // Only two of these belong in the list: "notes.txt" has another extension, and "Folder.ttb"
    // below is a folder despite its name.
    for (const char* name : {"Writing.ttb", "drawing.ttb", "notes.txt"}) {
        QFile file(registries.Profiles() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(registries.Profiles() + QStringLiteral("/Folder.ttb"));
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    QComboBox& profiles = *wizard.GetProfileCombo();
    std::vector<std::string> items;
    for (int i = 0; i < profiles.count(); ++i)
        items.push_back(profiles.itemText(i).toStdString());
    // The order ignores case: by character code "Writing" would come before "drawing".
    EXPECT_EQ(items, (std::vector<std::string>{"<Current Profile>", "<Default Profile>", "drawing", "Writing"}));
    EXPECT_EQ(profiles.currentIndex(), 0);
    // Filling the list and selecting its first entry must not apply a profile.
    EXPECT_TRUE(host.m_profiles.empty());
    const struct
    {
        int index;
        QString applied;
    } choices[] = {{0, QStringLiteral("/kept/layout.ttb")},
                   {1, QString()},
                   {3, registries.Profiles() + QStringLiteral("/Writing.ttb")}};
    for (const auto& choice : choices) {
        profiles.setCurrentIndex(choice.index);
        // The handler is called directly, and only the host's latest entry is compared, so the
        // result does not depend on whether setCurrentIndex has already triggered it.
        wizard.OnProfileChanged();
        ASSERT_FALSE(host.m_profiles.empty());
        EXPECT_EQ(host.m_profiles.back().ToQString(), choice.applied) << choice.index;
    }
}

TEST(StartupWizardTest, TheToggleWritesTheSetting)
{
    WizardRegistries registries(true);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    EXPECT_FALSE(wizard.GetDontShowAgain());
    // The strip is kept to show that the first click swaps the button's picture and the second
    // brings the same one back.
    const QImage shown = wizard.GetButton(26811)->GetStrip();
    Click(wizard, 26811);
    EXPECT_EQ(host.m_nUseWizard, 0);
    EXPECT_NE(wizard.GetButton(26811)->GetStrip(), shown);
    Click(wizard, 26811);
    EXPECT_EQ(host.m_nUseWizard, 1);
    EXPECT_EQ(wizard.GetButton(26811)->GetStrip(), shown);
}

TEST(StartupWizardTest, ANewEmptySiteClosesThePage)
{
    WizardRegistries registries(true);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    Click(wizard, 26821);
    EXPECT_EQ(host.m_nEmptySites, 1);
    ASSERT_TRUE(wizard.IsEnded());
    EXPECT_EQ(wizard.GetEndResult(), IDOK);
}

// No sub-key under "StartupPageWizard": the hint says no templates are
// installed and the page stays; a click while the hint runs does nothing.
TEST(StartupWizardTest, WithoutDesignTemplatesTheHintShows)
{
    WizardRegistries registries(false);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    ScriptedDialogs dialogs;
    // The answer is scripted before the click because the hint runs inside it. The callback runs
    // while the hint is up, and its two clicks would show in the host's counters if they were
    // acted on.
    dialogs.AnswerOK([&](QWidget&) {
        EXPECT_TRUE(wizard.IsBusy());
        Click(wizard, 26821);
        Click(wizard, 26815);
    });
    Click(wizard, 26824);
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("NoDesignCD")}));
    EXPECT_EQ(host.m_nEmptySites, 0);
    EXPECT_EQ(host.m_nOpenRequests, 0);
    EXPECT_FALSE(wizard.IsEnded());
    EXPECT_FALSE(wizard.IsBusy());
}

// A cancelled sub-dialog brings the page back as it was.
TEST(StartupWizardTest, ACancelledTemplateChoiceComesBack)
{
    WizardRegistries registries(true);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    Click(wizard, 26824);
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("WebNewSiteDlg")}));
    EXPECT_FALSE(wizard.IsEnded());
    EXPECT_FALSE(wizard.IsBusy());
    EXPECT_TRUE(host.m_sites.empty());
    // Opening a saved site that the user cancels comes back too.
    dialogs.AnswerCancel();
    Click(wizard, 26815);
    // The list of shown dialogs keeps growing, so the latest name is the one to compare.
    EXPECT_EQ(dialogs.GetShown().back(), QStringLiteral("StartupWizardOpen"));
    EXPECT_EQ(host.m_nOpenRequests, 0);
    EXPECT_FALSE(wizard.IsEnded());
    EXPECT_FALSE(wizard.IsBusy());
}

// Running for real, the wizard hides while the saved-site page is up; the
// page cancelled, the wizard shows again and is still waiting for a choice.
TEST(StartupWizardTest, TheWizardHiddenForAPageIsStillRunningWhenItComesBack)
{
    WizardRegistries registries(true);
    WizardTestHost host;
    StartupWizardWeb wizard(host);
    ASSERT_TRUE(wizard.InitDialog());
    ScriptedDialogs dialogs;
    bool shownAgain = false;
    // The timer fires only once exec() runs its event loop, so the click meets a wizard that is
    // really running.
    QTimer::singleShot(0, &wizard, [&] {
        dialogs.AnswerCancel();
        Click(wizard, 26815);
        // The wait gives exec() time to return early if hiding had ended the wizard; shownAgain
        // would then stay false.
        QTimer::singleShot(50, &wizard, [&] {
            shownAgain = wizard.isVisible();
            // 42 is neither Accepted (1) nor Rejected (0), so exec() returning it proves that this
            // call ended the wizard.
            wizard.done(42);
        });
    });
    EXPECT_EQ(wizard.exec(), 42) << "nothing ended the wizard before the choice";
    EXPECT_EQ(dialogs.GetShown(), (std::vector<QString>{QStringLiteral("StartupWizardOpen")}));
    EXPECT_TRUE(shownAgain);
    EXPECT_EQ(host.m_nOpenRequests, 0);
}
