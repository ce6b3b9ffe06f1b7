/*
 * Creates the WebBrowser window by its class name through CRuntimeClass and checks that it hosts a
 * CWebBrowser, and that status text travels from that browser through the window to the
 * application's main window. A window made this way is an empty object until Create gives it a
 * parent, a rectangle and an id, and the tests use GetBrowser only after that.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>

#include <memory>

#include "support/ScopedBrowserMaker.h"
#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/browser/IMessageTextTarget.h"
#include "platform/browser/WebBrowser.h"
#include "platform/mfc/CWinApp.h"

namespace
{
constexpr int kLoadWait = 30000;

class StatusFrame : public QMainWindow, public IMessageTextTarget
{
public:
    // QMainWindow makes its status bar on the first call of statusBar().
    void SetMessageText(const QString& text) override { statusBar()->showMessage(text); }
};

class WebBrowserWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }

    // CreateObject returns a new object that the caller owns, so the pointer is wrapped at once.
    // The EXPECTs do not stop a test, hence the callers' own ASSERT on the result.
    std::unique_ptr<WebBrowser> MakeByName()
    {
        const CRuntimeClass* cls = CRuntimeClass::FromName("WebBrowser");
        EXPECT_NE(nullptr, cls);
        if (!cls)
            return {};
        auto* window = dynamic_cast<WebBrowser*>(cls->CreateObject());
        EXPECT_NE(nullptr, window);
        return std::unique_ptr<WebBrowser>(window);
    }

    ScopedBrowserMaker m_maker;
};

TEST_F(WebBrowserWindowTest, MadeByClassNameItNavigatesToAPage)
{
    TempDir dir;
    const QString page = dir.File(QStringLiteral("page.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Shown</title></head><body>x</body></html>");
    file.close();

    // Declared before the window and so destroyed after it. In the other order the host would
    // delete its child first and the unique_ptr would delete it again.
    QWidget host;
    host.resize(400, 300);
    std::unique_ptr<WebBrowser> window = MakeByName();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Create(QStringLiteral("ignored"), QStringLiteral("Preview"), 0x10000000, QRect(0, 0, 320, 200),
                               &host, 1234));
    EXPECT_EQ(1234u, window->GetDlgCtrlID());
    EXPECT_EQ(&host, window->parentWidget());
    ASSERT_NE(nullptr, window->GetBrowser());
    EXPECT_EQ(QSize(320, 200), window->GetBrowser()->size());

    window->GetBrowser()->SetAllowedFolder(dir.Path());
    QSignalSpy loaded(window->GetBrowser(), &CWebBrowser::Loaded);
    window->Navigate(page);
    ASSERT_TRUE(loaded.wait(kLoadWait));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(QStringLiteral("Shown"), window->GetBrowser()->title());
    // Navigate was given a plain path, yet the location is the matching file URL.
    EXPECT_EQ(QUrl::fromLocalFile(page), window->GetBrowser()->GetLocationURL());
}

TEST_F(WebBrowserWindowTest, StatusTextReachesTheMainFrameAndIsDroppedWithoutOne)
{
    std::unique_ptr<WebBrowser> window = MakeByName();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Create({}, QStringLiteral("Browser"), 0, QRect(0, 0, 200, 100), nullptr, 1));

    // Start-up: no application, then an application without a main frame.
    window->OnStatusTextChange(QStringLiteral("before the application"));
    CWinApp app(CString(QStringLiteral("test")));
    window->OnStatusTextChange(QStringLiteral("before the frame"));

    StatusFrame frame;
    app.SetMainWnd(&frame);
    // Emitted from the browser instead of calling the handler, so the connection made between
    // browser and window is tested too.
    emit window->GetBrowser()->StatusTextChanged(QStringLiteral("file:///site/next.html"));
    EXPECT_EQ(QStringLiteral("file:///site/next.html"), frame.statusBar()->currentMessage());

    // A main window that has no status target is left alone.
    QMainWindow plain;
    app.SetMainWnd(&plain);
    window->OnStatusTextChange(QStringLiteral("not shown"));
    EXPECT_EQ(QStringLiteral("file:///site/next.html"), frame.statusBar()->currentMessage());
    // A bar found here would mean that something had called statusBar() on the plain window, which
    // creates one.
    EXPECT_EQ(nullptr, plain.findChild<QStatusBar*>());
    // The main windows are destroyed before the application object, so it must not keep a pointer
    // to one.
    app.SetMainWnd(nullptr);
}
} // namespace
