#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <unistd.h>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
#include "../AppTestSupport.h"
#include "app/studio/CHowtoPropertiesDlg.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/WebBrowserMaker.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/FlexiDlgButton.h"
#include "support/WebEngineTestSetup.h"
#include "support/web/ServedFolder.h"

namespace {

using Panel = CHowtoPropertiesDlg;
constexpr int kLoadWait = 30000;

// A how-to home of two pages, named by the installation's registry.
struct HowtoHome
{
    explicit HowtoHome(AppTestEnvironment& env) : folder(env.m_dir.File(QStringLiteral("howto")))
    {
        AllowWebEngineAsRoot();
        WebBrowserMaker::Install(&WebBrowserMaker::MakeReal);
        WriteAll(folder + QStringLiteral("/index.html"),
                  "<html><body><a id='next' href='two.html'>next</a><img id='pic' src='x.png'></body></html>");
        WriteAll(folder + QStringLiteral("/two.html"), "<html><body>two</body></html>");
        QFile install(env.m_dir.File(QStringLiteral("install.txt")));
        install.open(QIODevice::WriteOnly);
        const QString home = folder + QStringLiteral("/index.html");
        install.write(QStringLiteral("tessary-registry 1\nkey 11:Directories\nstring 9:HowtoPath %1:%2\n")
                          .arg(home.size())
                          .arg(home)
                          .toUtf8());
        install.close();
        VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")),
                                            env.m_dir.File(QStringLiteral("install.txt")));
    }
    ~HowtoHome() { WebBrowserMaker::Install(makerWas); }
    QString folder;
    // These tests need the real engine, which the environment leaves out.
    WebBrowserMaker::Maker makerWas = WebBrowserMaker::GetInstalled();
};

// The panel on its own, shown: its browser starts with the first showing.
class HowtoPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_panel = m_owned.get();
        m_panel->resize(251, 400);
        m_panel->InitDialog();
        EXPECT_EQ(m_panel->GetBrowser(), nullptr) << "no browser before the tab is shown";
        m_panel->show();
        QCoreApplication::processEvents();
        ASSERT_NE(m_panel->GetBrowser(), nullptr);
    }

    QVariant Run(const QString& script)
    {
        QVariant result;
        bool done = false;
        m_panel->GetBrowser()->RunScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        for (int i = 0; i < 300 && !done; ++i)
            QTest::qWait(20);
        EXPECT_TRUE(done) << script.toStdString();
        return result;
    }
    void WaitLoaded(const std::function<void()>& go)
    {
        QSignalSpy loaded(m_panel->GetBrowser(), &CWebBrowser::Loaded);
        go();
        ASSERT_TRUE(loaded.wait(kLoadWait));
        QTest::qWait(50);
    }

    AppTestEnvironment m_env;
    HowtoHome m_home{m_env};
    std::unique_ptr<Panel> m_owned = std::make_unique<Panel>();
    Panel* m_panel = nullptr;
};

// Home opens the registry's page; Back and Forward follow the history; a
// drag out of the page is cancelled; the external object reaches only the
// how-to pages.
TEST_F(HowtoPanel, HomeAndHistoryAndTheHostedPagesOnly)
{
    EXPECT_EQ(m_panel->GetHomeAddress(), m_home.folder + QStringLiteral("/index.html"));
    WaitLoaded([&] { m_panel->GoHome(); });
    EXPECT_EQ(m_panel->GetBrowser()->GetLocationURL(), QUrl::fromLocalFile(m_home.folder + "/index.html"));
    EXPECT_FALSE(m_panel->GetButton(Panel::IDC_BACK)->isEnabled());
    EXPECT_EQ(Run(QStringLiteral("typeof document.body.ondragstart")).toString(), QStringLiteral("function"));
    EXPECT_EQ(Run(QStringLiteral("document.body.ondragstart()")).toBool(), false);

    WaitLoaded([&] { m_panel->GetBrowser()->Navigate(QUrl::fromLocalFile(m_home.folder + "/two.html")); });
    EXPECT_TRUE(m_panel->GetButton(Panel::IDC_BACK)->isEnabled());
    EXPECT_FALSE(m_panel->GetButton(Panel::IDC_FORWARD)->isEnabled());
    WaitLoaded([&] { QTest::mouseClick(m_panel->GetButton(Panel::IDC_BACK), Qt::LeftButton); });
    EXPECT_TRUE(m_panel->GetButton(Panel::IDC_FORWARD)->isEnabled())
        << m_panel->GetBrowser()->GetLocationURL().toString().toStdString() << " "
        << m_panel->GetBrowser()->CanGoBack() << m_panel->GetBrowser()->CanGoForward();
    EXPECT_FALSE(m_panel->GetButton(Panel::IDC_BACK)->isEnabled());

    // Pages outside the how-to folder get no external object.
    EXPECT_TRUE(m_panel->GetBrowser()->IsInAllowedFolder(QUrl::fromLocalFile(m_home.folder + "/two.html")));
    EXPECT_FALSE(m_panel->GetBrowser()->IsInAllowedFolder(QUrl(QStringLiteral("http://127.0.0.1:8080/"))));
    EXPECT_FALSE(m_panel->GetBrowser()->IsInAllowedFolder(QUrl::fromLocalFile(m_home.folder + "-other/a.html")));
    EXPECT_EQ(m_panel->GetBrowser()->GetExternalObject(), m_panel->GetExternal());
}

// The browser waits until the tab is seen with room for a page: folded to
// no height, or where no engine may start (the test environment, or the
// root user with the sandbox on), the tab shows only its buttons.
TEST(HowtoPanelBrowser, MadeOnlyWhenSeenWithRoomAndAnEngine)
{
    AppTestEnvironment env;
    HowtoHome home(env);
    struct Case
    {
        const char* name;
        bool realMaker;
        int height;
        bool sandboxOff;
        bool browser;
    };
    const bool root = ::geteuid() == 0;
    const Case cases[] = {
        {"folded to no height", true, 0, true, false},
        {"no engine in the test environment", false, 400, true, false},
        {"root without the sandbox turned off", true, 400, false, !root},
        {"room and an engine", true, 400, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebBrowserMaker::Install(c.realMaker ? WebBrowserMaker::Maker(&WebBrowserMaker::MakeReal)
                                             : WebBrowserMaker::Maker([](QWidget*) -> CWebBrowser* { return nullptr; }));
        std::optional<WebEngineSandboxOn> sandbox;
        if (!c.sandboxOff)
            sandbox.emplace();
        // The tab inside a shed that is already on screen.
        QWidget shed;
        shed.resize(251, 400);
        shed.show();
        auto* panel = new Panel;
        panel->setParent(&shed);
        panel->setGeometry(0, 0, 251, c.height);
        panel->InitDialog();
        EXPECT_EQ(panel->GetBrowser(), nullptr) << "nothing before the tab is shown";
        panel->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->GetBrowser() != nullptr, c.browser);
        EXPECT_TRUE(panel->GetButton(Panel::IDC_HOME)->isVisibleTo(panel));
        panel->GoHome();
        if (c.height == 0) {
            // Given room, the folded tab makes its browser.
            panel->setGeometry(0, 0, 251, 400);
            QCoreApplication::processEvents();
            EXPECT_NE(panel->GetBrowser(), nullptr);
        }
    }
}

// A how-to home on a web site: its pages reach "Do it for me" from the top
// frame (with no page view open the player says it cannot be done); a
// frame inside such a page, and the same page from another site, reach
// nothing.
TEST(HowtoPanelDoIt, OnlyTheTopPageOfTheHowToSiteReachesThePlayer)
{
    AppTestEnvironment env;
    HowtoHome files(env);
    const char* page = "<html><body><iframe id='f' src='frame.html'></iframe><script>"
                       "window.addEventListener('externalready', function () {"
                       " window.external.DoIt('INSERT QUICKSHAPE STAR'); document.title = 'called'; });"
                       "</script></body></html>";
    const char* frame = "<html><body><script>"
                        "if (window.external && typeof window.external.DoIt === 'function')"
                        " window.external.DoIt('INSERT QUICKSHAPE STAR');"
                        "</script></body></html>";
    const QString howto = env.m_dir.File(QStringLiteral("site"));
    const QString other = env.m_dir.File(QStringLiteral("other"));
    for (const QString& folder : {howto, other}) {
        WriteAll(folder + QStringLiteral("/index.html"), page);
        WriteAll(folder + QStringLiteral("/frame.html"), frame);
    }
    FolderServer howtoSite(howto);
    FolderServer otherSite(other);
    const QString home = howtoSite.Url(QStringLiteral("index.html"));
    QFile install(env.m_dir.File(QStringLiteral("install.txt")));
    ASSERT_TRUE(install.open(QIODevice::WriteOnly));
    install.write(QStringLiteral("tessary-registry 1\nkey 11:Directories\nstring 9:HowtoPath %1:%2\n")
                      .arg(home.size())
                      .arg(home)
                      .toUtf8());
    install.close();

    Panel panel;
    panel.resize(251, 400);
    panel.InitDialog();
    panel.show();
    QCoreApplication::processEvents();
    ASSERT_NE(panel.GetBrowser(), nullptr);
    {
        QSignalSpy loaded(panel.GetBrowser(), &CWebBrowser::Loaded);
        panel.GoHome();
        ASSERT_TRUE(loaded.wait(kLoadWait));
    }
    QVariant title;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return panel.GetBrowser()->RunScriptAndWait(QStringLiteral("document.title"), title, 1000) &&
                   title.toString() == QStringLiteral("called");
        },
        kLoadWait));
    QTest::qWait(500);
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{2012}) << "the top page alone reached the player";

    {
        QSignalSpy loaded(panel.GetBrowser(), &CWebBrowser::Loaded);
        panel.GetBrowser()->Navigate(otherSite.Url(QStringLiteral("index.html")));
        ASSERT_TRUE(loaded.wait(kLoadWait));
    }
    QTest::qWait(1000);
    EXPECT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{2012}) << "another site reaches nothing";
}

// Without "HowtoPath" the tab shows an empty page.
TEST(HowtoPanelHome, WithoutTheSettingTheHomeIsBlank)
{
    AppTestEnvironment env;
    Panel panel;
    EXPECT_EQ(panel.GetHomeAddress(), QStringLiteral("about:blank"));
}

} // namespace
