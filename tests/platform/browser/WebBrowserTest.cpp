/*
 * Drives a real CWebBrowser over pages written to a temporary folder and, for one test, served
 * over HTTP. The fixture allows only the site folder, so secret.txt next to it stands for
 * everything outside. Load and Run turn the browser's asynchronous navigation and script results
 * into blocking steps by running the event loop. Tests that expect a signal create its spy before
 * the action that causes it. ExternalRecorder is a QObject declared in a source file, which is why
 * the generated moc file is included further down.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "support/TempDir.h"
#include "support/WebEngineTestSetup.h"
#include "platform/browser/CWebBrowser.h"
#include "support/web/ServedFolder.h"

namespace
{
// Milliseconds, as an upper limit: a wait ends as soon as its signal arrives.
constexpr int kLoadWait = 30000;

// What a hosted page reports to the program.
class ExternalRecorder : public QObject
{
    Q_OBJECT

public:
    // Q_INVOKABLE enters the method in the meta-object, where it can be found by name at run time.
    Q_INVOKABLE void Report(const QString& text)
    {
        // Stored before the signal, so a test woken by Reported already finds the text.
        reports << text;
        emit Reported();
    }
    QStringList reports;

signals:
    void Reported();
};

class WebBrowserTest : public ::testing::Test
{
protected:
    // Runs before the first fixture object exists, and so before the m_browser member is
    // constructed.
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }

    void SetUp() override
    {
        m_site = m_root.File(QStringLiteral("site"));
        WriteAll(m_root.File(QStringLiteral("secret.txt")), "outside secret");
        WriteAll(m_site + QStringLiteral("/data.txt"), "inside data");
        WriteAll(m_site + QStringLiteral("/index.html"),
                  "<html><head><title>Home</title></head><body>"
                  "<a id='next' href='page2.html'>next</a></body></html>");
        WriteAll(m_site + QStringLiteral("/page2.html"), "<html><head><title>Two</title></head><body></body></html>");
        m_browser.resize(640, 480);
        m_browser.SetAllowedFolder(m_site);
    }

    QUrl SiteUrl(const QString& name) const { return QUrl::fromLocalFile(m_site + QLatin1Char('/') + name); }

    // The spy exists before Navigate, so a load that finishes quickly is not missed. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void Load(const QUrl& url)
    {
        QSignalSpy loaded(&m_browser, &CWebBrowser::Loaded);
        m_browser.Navigate(url);
        ASSERT_TRUE(loaded.wait(kLoadWait)) << url.toString().toStdString();
    }

    QVariant Run(const QString& script)
    {
        QVariant result;
        // A script may yield an invalid QVariant, so the arrival of the result needs a flag of its
        // own.
        bool done = false;
        m_browser.RunScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        // This spy only serves to run the event loop. The browser outlives the call, so destroyed
        // is not emitted and each wait lasts its full 100 ms; 300 rounds give the script about 30
        // seconds.
        QSignalSpy never(&m_browser, &QObject::destroyed);
        for (int i = 0; i < 300 && !done; ++i)
            never.wait(100);
        EXPECT_TRUE(done) << script.toStdString();
        return result;
    }

    // A synchronous read from the page, as a page script would try it.
    QString ReadFromPage(const QUrl& url)
    {
        // The false makes the request synchronous, so its outcome is the script's value. The
        // "read:" prefix keeps an empty file distinct from a refusal, which arrives as an
        // exception.
        return Run(QStringLiteral("(function () { try { var r = new XMLHttpRequest();"
                                  " r.open('GET', '%1', false); r.send(); return 'read:' + r.responseText; }"
                                  " catch (e) { return 'refused'; } })()")
                       .arg(url.toString()))
            .toString();
    }

    // Members are destroyed in reverse order, so the browser goes before the folder its pages come
    // from.
    TempDir m_root;
    QString m_site;
    CWebBrowser m_browser;
};

TEST_F(WebBrowserTest, LoadsAPageAndRunsScriptsInIt)
{
    Load(SiteUrl(QStringLiteral("index.html")));
    EXPECT_EQ(QStringLiteral("Home"), Run(QStringLiteral("document.title")).toString());
    EXPECT_EQ(SiteUrl(QStringLiteral("index.html")), m_browser.GetLocationURL());
    EXPECT_FALSE(m_browser.CanGoBack());

    QSignalSpy state(&m_browser, &CWebBrowser::CommandStateChanged);
    Load(SiteUrl(QStringLiteral("page2.html")));
    EXPECT_TRUE(m_browser.CanGoBack());
    EXPECT_FALSE(m_browser.CanGoForward());
    ASSERT_FALSE(state.isEmpty());

    // A new spy, so that only the load caused by going back can satisfy the wait.
    QSignalSpy loaded(&m_browser, &CWebBrowser::Loaded);
    m_browser.GoBack();
    ASSERT_TRUE(loaded.wait(kLoadWait));
    EXPECT_EQ(SiteUrl(QStringLiteral("index.html")), m_browser.GetLocationURL());
    EXPECT_TRUE(m_browser.CanGoForward());
}

TEST_F(WebBrowserTest, APageScriptReadsInsideTheFolderButNothingOutside)
{
    Load(SiteUrl(QStringLiteral("index.html")));
    EXPECT_EQ(QStringLiteral("read:inside data"), ReadFromPage(SiteUrl(QStringLiteral("data.txt"))));
    const QUrl secret = QUrl::fromLocalFile(m_root.File(QStringLiteral("secret.txt")));
    EXPECT_EQ(QStringLiteral("refused"), ReadFromPage(secret));
    // The link's own path lies inside the folder while its target does not; the guard must go by
    // the target.
    ASSERT_TRUE(QFile::link(m_root.File(QStringLiteral("secret.txt")), m_site + QStringLiteral("/alias.txt")));
    EXPECT_EQ(QStringLiteral("refused"), ReadFromPage(SiteUrl(QStringLiteral("alias.txt"))));
}

TEST_F(WebBrowserTest, ANavigationOutOfTheFolderIsRefused)
{
    Load(SiteUrl(QStringLiteral("index.html")));
    QSignalSpy refused(&m_browser, &CWebBrowser::FileUrlRefused);
    const QUrl secret = QUrl::fromLocalFile(m_root.File(QStringLiteral("secret.txt")));
    // The closing 0 gives the script a plain number as its value instead of that of the
    // assignment.
    Run(QStringLiteral("location.href = '%1'; 0").arg(secret.toString()));
    // The refusal may already have come while Run was running the event loop. QSignalSpy::wait
    // counts only new emissions, so waiting for it then would run into the timeout.
    if (refused.isEmpty()) {
        ASSERT_TRUE(refused.wait(kLoadWait));
    }
    EXPECT_EQ(secret, refused.first().first().toUrl());
    EXPECT_EQ(QStringLiteral("Home"), Run(QStringLiteral("document.title")).toString());
}

TEST_F(WebBrowserTest, ANewWindowIsRefusedAndThePageStays)
{
    Load(SiteUrl(QStringLiteral("index.html")));
    QSignalSpy refused(&m_browser, &CWebBrowser::NewWindowRefused);
    // Ending in 0 keeps the result of window.open, possibly a window object, from being the value
    // to convert.
    Run(QStringLiteral("window.open('page2.html'); 0"));
    if (refused.isEmpty()) {
        ASSERT_TRUE(refused.wait(kLoadWait));
    }
    EXPECT_EQ(SiteUrl(QStringLiteral("index.html")), m_browser.GetLocationURL());
}

TEST_F(WebBrowserTest, TheNavigateFilterSeesEachNavigationAndMayCancelIt)
{
    QList<QUrl> seen;
    // Returning false cancels the navigation: index.html passes and page2.html does not. Both are
    // navigations of the top frame, so inFrame has to be false.
    m_browser.SetNavigateFilter([&](const QUrl& url, bool inFrame) {
        seen << url;
        EXPECT_FALSE(inFrame);
        return !url.path().endsWith(QStringLiteral("page2.html"));
    });
    Load(SiteUrl(QStringLiteral("index.html")));
    QSignalSpy loaded(&m_browser, &CWebBrowser::Loaded);
    Run(QStringLiteral("document.getElementById('next').click(); 0"));
    // The cancelled link never loads; a later load shows the page stayed.
    for (int i = 0; i < 50 && seen.size() < 2; ++i)
        loaded.wait(100);
    // Must stop the test on failure, since seen[1] is read next.
    ASSERT_EQ(2, seen.size());
    EXPECT_EQ(SiteUrl(QStringLiteral("page2.html")), seen[1]);
    EXPECT_EQ(QStringLiteral("Home"), Run(QStringLiteral("document.title")).toString());
}

TEST_F(WebBrowserTest, AHostedPageCallsTheExternalObject)
{
    WriteAll(m_site + QStringLiteral("/hosted.html"),
              "<html><body><script>"
              "window.addEventListener('externalready', function () { window.external.Report('hello'); });"
              "</script></body></html>");
    ExternalRecorder recorder;
    m_browser.SetExternalObject(&recorder);
    QSignalSpy reported(&recorder, &ExternalRecorder::Reported);
    m_browser.Navigate(SiteUrl(QStringLiteral("hosted.html")));
    ASSERT_TRUE(reported.wait(kLoadWait));
    EXPECT_EQ(QStringList{QStringLiteral("hello")}, recorder.reports);
    // The recorder is local to the test while m_browser belongs to the fixture and lives longer,
    // so it is detached before it goes away.
    m_browser.SetExternalObject(nullptr);
}
// Pages of the hosted web origin reach the external object in the top
// frame only: a frame inside such a page, and the same page served from
// another origin, find nothing there.
TEST_F(WebBrowserTest, OnlyTheTopFrameOfTheHostedOriginReachesTheExternalObject)
{
    const QString hosted = m_root.File(QStringLiteral("hosted"));
    const QString other = m_root.File(QStringLiteral("other"));
    const char* page = "<html><body><iframe id='f' src='frame.html'></iframe><script>"
                       "window.addEventListener('externalready', function () { window.external.Report('top'); });"
                       "</script></body></html>";
    // The frame tests for the function before calling it, so finding nothing shows as a missing
    // report and not as a script error.
    const char* frame = "<html><body><script>"
                        "if (window.external && typeof window.external.Report === 'function')"
                        " window.external.Report('frame');"
                        "</script></body></html>";
    for (const QString& folder : {hosted, other}) {
        WriteAll(folder + QStringLiteral("/page.html"), page);
        WriteAll(folder + QStringLiteral("/frame.html"), frame);
    }
    FolderServer hostedServer(hosted);
    FolderServer otherServer(other);
    ExternalRecorder recorder;
    m_browser.SetExternalObject(&recorder);
    m_browser.SetHostedOrigin(QUrl(hostedServer.Url(QStringLiteral("page.html"))));
    QSignalSpy reported(&recorder, &ExternalRecorder::Reported);

    Load(QUrl(hostedServer.Url(QStringLiteral("page.html"))));
    // Load runs the event loop, so the report may have arrived before this point.
    if (recorder.reports.isEmpty()) {
        ASSERT_TRUE(reported.wait(kLoadWait));
    }
    // The top page has reported by now. The extra half second gives the frame its chance, and a
    // report from it would make the list two entries long.
    QTest::qWait(500);
    EXPECT_EQ(recorder.reports, QStringList{QStringLiteral("top")}) << "the frame found nothing";
    // Asked from the parent page, which may look into the frame because both come from the same
    // server.
    EXPECT_EQ(Run(QStringLiteral("typeof document.getElementById('f').contentWindow.external.Report")).toString(),
              QStringLiteral("undefined"));

    recorder.reports.clear();
    Load(QUrl(otherServer.Url(QStringLiteral("page.html"))));
    // No signal marks a report that never comes, so the test can only allow a second for one to
    // appear.
    QTest::qWait(1000);
    EXPECT_TRUE(recorder.reports.isEmpty());
    EXPECT_EQ(Run(QStringLiteral("typeof window.external.Report")).toString(), QStringLiteral("undefined"));
    m_browser.SetExternalObject(nullptr);
}

TEST_F(WebBrowserTest, APageAttachingItsLoadHandlerTheOldWayHasItRun)
{
    WriteAll(m_site + QStringLiteral("/old.html"),
              "<html><head><title>Old</title><script type='text/javascript'>"
              "window.attachEvent('onload', function (event) { document.title = 'loaded ' + event.type; });"
              "</script></head><body></body></html>");
    Load(SiteUrl(QStringLiteral("old.html")));
    EXPECT_EQ(Run(QStringLiteral("document.title")).toString(), QStringLiteral("loaded load"));
}

}  // namespace

#include "WebBrowserTest.moc"

// The engine keeps Escape to itself, so a dialog showing a page stayed open
// when Escape was pressed in the page. In a dialog Escape closes it from the
// page too; elsewhere the page still has the key.
TEST_F(WebBrowserTest, EscapeInThePageOfADialogClosesTheDialog)
{
    WriteAll(m_site + QStringLiteral("/keys.html"),
             "<html><body><script>document.addEventListener('keydown',"
             " function (e) { window.lastKey = e.key; });</script></body></html>");
    for (const bool inDialog : {true, false}) {
        SCOPED_TRACE(inDialog);
        // The two rounds differ only in the window's class, so a different outcome for Escape
        // comes from the dialog alone.
        std::unique_ptr<QWidget> window(inDialog ? new QDialog : new QWidget);
        auto* layout = new QVBoxLayout(window.get());
        auto* browser = new CWebBrowser(window.get());
        browser->SetAllowedFolder(m_site);
        layout->addWidget(browser);
        window->resize(400, 300);
        window->show();
        QSignalSpy loaded(browser, &CWebBrowser::Loaded);
        browser->Navigate(SiteUrl(QStringLiteral("keys.html")));
        ASSERT_TRUE(loaded.wait(kLoadWait));
        // A web engine view passes its focus to an inner widget that takes the input, so keys are
        // sent there if it exists.
        QWidget* keys = browser->focusProxy() ? browser->focusProxy() : browser;
        keys->setFocus();
        // A key the page does not use reaches neither the window.
        QTest::keyClick(keys, Qt::Key_F7);
        // A key travels to the page and back asynchronously; the pause gives an unused one time to
        // reach the window.
        QTest::qWait(200);
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(keys, Qt::Key_Escape);
        QVariant last;
        if (inDialog) {
            QTest::qWaitFor([&] { return !window->isVisible(); }, 3000);
            EXPECT_FALSE(window->isVisible()) << "Escape closes the dialog";
            EXPECT_EQ(static_cast<QDialog*>(window.get())->result(), QDialog::Rejected);
        } else {
            // The script is repeated until the key has reached the page. Before that it yields
            // "undefined" or "F7", so only "Escape" ends the wait early.
            QTest::qWaitFor([&] {
                return browser->RunScriptAndWait(QStringLiteral("String(window.lastKey)"), last, 1000) &&
                       last.toString() == QStringLiteral("Escape");
            }, 5000);
            EXPECT_EQ(last.toString(), QStringLiteral("Escape")) << "the page has the key";
            EXPECT_TRUE(window->isVisible());
        }
    }
}
