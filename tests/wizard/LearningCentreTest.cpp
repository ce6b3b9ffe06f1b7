/*
 * Checks CAdvert, the learning-centre panel, and HostedPageExternal, the object its pages call,
 * against a centre folder named in a temporary install registry. A test that needs a folder, or
 * needs to be sure there is none, first builds a LearningCentreRegistries, which writes the
 * registry to disk and points the shared VCAppRegistry at it; the paths CAdvert gives afterwards
 * derive from that. That guard has to outlive the CAdvert calls of its test. Requests to open
 * files end in a ScriptedDesktop and failures in ScriptedMessageBoxes, whose records the tests
 * then read. The feed test stands apart and works on bytes in memory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/browser/CCustomOccManager.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/ScopedBrowserMaker.h"
#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"
#include "wizard/CAdvert.h"
#include "wizard/StartupWizardWeb.h"
#include "WizardTestHost.h"

namespace {

// The installation names a learning-centre folder when asked.
class LearningCentreRegistries
{
public:
    explicit LearningCentreRegistries(const QString& folder)
    {
        VCRegistry install(0);
        // An empty folder leaves the value out of the registry altogether instead of storing an
        // empty string; that is the case of no centre installed.
        if (!folder.isEmpty())
            install.Set(CString(u"Misc"), CString(u"OfflineLearningCentre"), CString(folder));
        install.Set(CString(u"StartupPageWizard"), CString(u"Empty"), CString());
        QFile file(m_dir.File(QStringLiteral("install.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(install.WriteText());
        // QFile buffers its writes, so the file is closed before SetFiles names it; otherwise the
        // registry could read a text cut short.
        file.close();
        // user.txt is only named here and not written, so the test supplies no user settings of
        // its own.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")), file.fileName());
    }
    // The body runs before m_dir is destroyed, so the shared registry goes back to its default
    // files while the temporary ones still exist, and later tests in the process do not inherit
    // them.
    ~LearningCentreRegistries()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

} // namespace

// Only the channel's own update entry goes; anything that is not a plain
// feed is left alone.
TEST(LearningCentre, TheUpdateEntryLeavesTheFeed)
{
    const struct
    {
        const char* what;
        const char* feed;
        bool changed;
        // Read only when changed is true; the other rows leave it null and are compared with their
        // own feed.
        const char* after;
    } rows[] = {
        {"an entry beside the items",
         "<rss><channel><item>a</item><AutoUpdate><title>1.2</title></AutoUpdate><item>b</item></channel></rss>", true,
         "<rss><channel><item>a</item><item>b</item></channel></rss>"},
        {"no entry", "<rss><channel><item>a</item></channel></rss>", false, nullptr},
        {"an entry outside the channel", "<rss><AutoUpdate/><channel/></rss>", false, nullptr},
        {"not XML", "<rss><channel>", false, nullptr},
        {"a DTD", "<!DOCTYPE rss [<!ENTITY e \"x\">]><rss><channel><AutoUpdate/></channel></rss>", false, nullptr},
    };
    for (const auto& row : rows) {
        QByteArray feed(row.feed);
        // The array is edited in place and the result says whether it was, so both are checked: a
        // false return must leave the bytes exactly as they came.
        EXPECT_EQ(CAdvert::RemoveAutoUpdateItem(feed), row.changed) << row.what;
        // Looking for the text inside the feed, not for equality, allows for anything written
        // around the root element, such as an XML declaration.
        if (row.changed)
            EXPECT_TRUE(feed.contains(row.after)) << row.what << "\n" << feed.toStdString();
        else
            EXPECT_EQ(feed, QByteArray(row.feed)) << row.what;
    }
}

// Without a learning centre installed the panel stays empty and starts no
// browser; the wizard places it beside its buttons.
TEST(LearningCentre, WithoutAnInstalledCentreThePanelStaysEmpty)
{
    // The braces matter: with parentheses around QString() this line would declare a function and
    // no registry would be set up.
    LearningCentreRegistries registries{QString()};
    EXPECT_TRUE(CAdvert::GetOfflineFolder().IsEmpty());
    EXPECT_TRUE(CAdvert::GetPagePath(false).IsEmpty());
    EXPECT_TRUE(CAdvert::GetLocalFeedPath().IsEmpty());
    WizardTestHost host;
    StartupWizardWeb wizard(host, nullptr);
    ASSERT_TRUE(wizard.InitDialog());
    CAdvert* panel = wizard.GetLearningCentre();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(274, 160, 406, 302));
    // The panel itself exists and has its place, so staying empty means having no browser, not
    // having no panel.
    EXPECT_EQ(panel->GetBrowser(), nullptr);
}

// As root with the engine's sandbox on, an engine would end the program:
// with a centre installed the panel still starts none and stays empty.
TEST(LearningCentre, AsRootWithTheSandboxOnThePanelStaysEmpty)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user cannot start the engine";
    // Both are declared before the panel and so are destroyed after it; the panel's whole life
    // falls under them.
    WebEngineSandboxOn sandbox;
    ScopedBrowserMaker browsers;
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("centre"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // This is the page GetPagePath(false) names. With it on disk, a missing page cannot be the
    // reason why ShowPage(false) makes no browser.
    QFile page(folder + QStringLiteral("/lab.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>centre</body></html>");
    page.close();
    LearningCentreRegistries registries(folder);
    CAdvert panel;
    panel.resize(406, 302);
    panel.ShowPage(true);
    panel.ShowPage(false);
    EXPECT_EQ(panel.GetBrowser(), nullptr);
    // Also catches a browser that was made as a child widget but is not handed out by GetBrowser.
    EXPECT_EQ(panel.findChild<CWebBrowser*>(), nullptr);
}

// With one, the pages and feeds are its files, and showing the normal page
// takes the update entry out of the user's feed.
TEST(LearningCentre, TheNormalPageClearsTheUsersUpdateEntry)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("centre"));
    // The folder is not created on disk in this test, so the paths below have to come from the
    // registry value alone, without a check that they exist.
    LearningCentreRegistries registries(folder);
    EXPECT_EQ(CAdvert::GetOfflineFolder().ToQString(), folder);
    EXPECT_EQ(CAdvert::GetPagePath(false).ToQString(), folder + QStringLiteral("/lab.html"));
    EXPECT_EQ(CAdvert::GetPagePath(true).ToQString(), folder + QStringLiteral("/loading.html"));
    EXPECT_EQ(CAdvert::GetLocalFeedPath().ToQString(), folder + QStringLiteral("/local.xml"));
    const QString user = CAdvert::GetUserFeedPath().ToQString();
    ASSERT_FALSE(user.isEmpty());
    EXPECT_FALSE(CAdvert::RemoveAutoUpdateItem()) << "no feed yet";
    // QFile does not create missing parent folders, so the feed's folder is made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(user).absolutePath()));
    QFile feed(user);
    ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
    feed.write("<rss><channel><AutoUpdate/><item>kept</item></channel></rss>");
    // Closed so that the whole text is on disk when RemoveAutoUpdateItem opens the file for
    // itself; the same QFile is opened again below to read the result.
    feed.close();
    EXPECT_TRUE(CAdvert::RemoveAutoUpdateItem());
    ASSERT_TRUE(feed.open(QIODevice::ReadOnly));
    const QByteArray after = feed.readAll();
    feed.close();
    EXPECT_FALSE(after.contains("AutoUpdate"));
    EXPECT_TRUE(after.contains("<item>kept</item>"));
    EXPECT_FALSE(CAdvert::RemoveAutoUpdateItem()) << "a second time there is nothing to drop";
}

// While the panel exists the pages may ask for its feed and open the
// tutorials inside its folder, and nothing outside it.
TEST(LearningCentre, PagesOpenOnlyTheCentresOwnFiles)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("centre"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // secret.txt really exists, next to the centre folder and not in it, so a refusal to open it
    // comes from where it lies and not from its absence.
    for (const QString& name : {QStringLiteral("centre/intro.pdf"), QStringLiteral("secret.txt")}) {
        QFile file(dir.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    LearningCentreRegistries registries(folder);
    // This one object is asked before, during and after the panel's life, so it has to look for
    // the panel at each call and cannot keep a pointer from its construction.
    HostedPageExternal external(nullptr);
    EXPECT_TRUE(external.GetLearningCenterFile().isEmpty()) << "no panel, no feed";
    {
        ScriptedDesktop desktop;
        external.AppOpenFile(QStringLiteral("%LocalTutorials%/intro.pdf"));
        EXPECT_TRUE(desktop.GetCalls().empty()) << "no panel, no folder to open from";
    }
    auto panel = std::make_unique<CAdvert>();
    EXPECT_EQ(external.GetLearningCenterFile(), folder + QStringLiteral("/local.xml"));
    const struct
    {
        const char* what;
        QVariant file;
        bool opened;
    } rows[] = {
        {"a tutorial", QStringLiteral("%LocalTutorials%/intro.pdf"), true},
        {"a tutorial, backslashed", QStringLiteral("%LocalTutorials%\\intro.pdf"), true},
        {"out of the folder", QStringLiteral("%LocalTutorials%/../secret.txt"), false},
        {"another path", dir.File(QStringLiteral("secret.txt")), false},
        {"a file that is not there", QStringLiteral("%LocalTutorials%/gone.pdf"), false},
        {"a number", QVariant(3.0), false},
    };
    for (const auto& row : rows) {
        ScriptedDesktop desktop;
        external.AppOpenFile(row.file);
        // A new ScriptedDesktop for each row keeps the count to that row's call. The assertion
        // also guards the access to the first call below.
        ASSERT_EQ(desktop.GetCalls().size(), row.opened ? 1u : 0u) << row.what;
        // The canonical path is expected because a temporary folder may be reached through a
        // symbolic link. The slashed and the backslashed row must both arrive at this one file.
        if (row.opened)
            EXPECT_EQ(desktop.GetCalls()[0].url, QUrl::fromLocalFile(QFileInfo(folder + "/intro.pdf").canonicalFilePath()));
    }
    {
        // With false the desktop refuses the request, so the failure has to show as exactly one
        // message box.
        ScriptedDesktop desktop(false);
        ScriptedMessageBoxes boxes;
        external.AppOpenFile(QStringLiteral("%LocalTutorials%/intro.pdf"));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{1436}) << "the desktop could not open it";
    }
    panel.reset();
    EXPECT_TRUE(external.GetLearningCenterFile().isEmpty()) << "the panel has gone";
}
