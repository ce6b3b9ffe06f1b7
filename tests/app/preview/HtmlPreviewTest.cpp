// The in-program preview in the started program, offscreen: the preview
// command shows the page, links export their pages before they load,
// pop-ups are refused, the page order wraps, the size comes from the
// registry or the size list, and pages cannot read files outside the
// export folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/preview/AppHtmlPreviewHost.h"
#include "app/preview/HtmlPreviewFrame.h"
#include "app/preview/HtmlPreviewView.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "document/web/HtmlPreviewManager.h"
#include "document/web/HtmlTempExportData.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/browser/CWebBrowser.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "web/export/publish/BrowserPreviewList.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/services/DialogService.h"
#include "support/WebEngineTestSetup.h"
#include "ui/panels/TZDockTabManager.h"

namespace {

// Milliseconds, so 30 seconds at most. A wait ends as soon as the signal arrives, so the limit
// costs time just when a load fails.
constexpr int kLoadWait = 30000;
constexpr UINT kPreviewInWindow = 34344;

// Each test gets a started program whose site has three named pages and a link. Tests send
// commands through the main frame, as the user's bars do, and then look at the manager, the
// preview frame and the browser inside it.
class HtmlPreview : public ::testing::Test
{
protected:
    // The browser engine refuses to start as root with its sandbox on, so this has to run before
    // the first test creates a browser.
    static void SetUpTestSuite() { AllowWebEngineAsRoot(); }

    void SetUp() override
    {
        m_pApp = m_env.MakeApp();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pFrame = m_pApp->GetMainFrame();
        ASSERT_NE(m_pFrame, nullptr);
        // Events queued during startup are handled first, so that the active window asked for next
        // is settled.
        QCoreApplication::processEvents();
        CMDIChildWnd* child = m_pFrame->MDIGetActive();
        m_pView = child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(m_pView, nullptr);
        m_pDocument = dynamic_cast<DornelDoc*>(m_pView->GetDocument());
        ASSERT_NE(m_pDocument, nullptr);
        // Home, About (with Team below it) and a link after them.
        while (m_pDocument->GetNumPages() < 3)
            m_pDocument->GetDocModel()->InsertPage(-1, nullptr, nullptr);
        const char16_t* names[] = {u"Home", u"About", u"Team"};
        for (int i = 0; i < 3; ++i)
            m_pDocument->GetSpreadOfPage(i)->GetPageProperties()->SetPageName(CString(names[i]));
        WebSiteProperties& site = *m_pDocument->GetWebSiteProperties();
        m_pages[0] = m_pDocument->FindSitePage(m_pDocument->GetSpreadOfPage(0));
        m_pages[1] = m_pDocument->FindSitePage(m_pDocument->GetSpreadOfPage(1));
        m_pages[2] = m_pDocument->FindSitePage(m_pDocument->GetSpreadOfPage(2));
        // Team is taken out of the tree before it is added again below About, so that it has one
        // place in it. With the link added after About, the site order becomes Home, About, Team,
        // link.
        site.RemoveNode(m_pages[2]);
        site.AddNode(m_pages[2], m_pages[1], true, true);
        m_pLink = new WebTreeExternalLink(m_pDocument);
        auto* hyperlink = new Hyperlink;
        hyperlink->SetURL(CString(u"http://example.com/"));
        m_pLink->SetHyperlink(hyperlink);
        site.AddNode(m_pLink, m_pages[1], false, false);

        m_pHost = std::make_unique<AppHtmlPreviewHost>([this] { return m_pFrame; });
        // The host is registered by raw pointer, so m_pHost has to live until TearDown clears the
        // registration.
        IHtmlPreviewHost::Set(m_pHost.get());
        m_pManager = m_pDocument->GetHtmlPreviewManager();
        ASSERT_NE(m_pManager, nullptr);
    }

    void TearDown() override
    {
        // This runs even when SetUp stopped at a failed assertion, so the manager may still be
        // null. The preview is closed while its host is still registered.
        if (m_pManager)
            m_pManager->ClosePreview();
        QCoreApplication::processEvents();
        IHtmlPreviewHost::Set(nullptr);
    }

    // Gives null when there is no preview, since a dynamic_cast of null is null. Browser relies on
    // that and gives null too.
    HtmlPreviewFrame* Frame() const { return dynamic_cast<HtmlPreviewFrame*>(m_pManager->GetExistingFrame()); }
    CWebBrowser* Browser() const { return Frame() ? Frame()->GetView()->GetBrowser() : nullptr; }

    // Runs the command as the page view's bars would, and waits for the page.
    void PreviewFromPageView()
    {
        CWebBrowser* before = Browser();
        if (before) {
            // An existing browser can be watched before the command is sent, so its load signal
            // cannot be missed.
            QSignalSpy loaded(before, &CWebBrowser::Loaded);
            ASSERT_TRUE(m_pFrame->OnCmdMsg(kPreviewInWindow, CN_COMMAND));
            ASSERT_TRUE(loaded.wait(kLoadWait));
            return;
        }
        ASSERT_TRUE(m_pFrame->OnCmdMsg(kPreviewInWindow, CN_COMMAND));
        ASSERT_NE(Browser(), nullptr);
        // With no preview open, the command itself creates the browser, so the spy can be attached
        // just afterwards. The load is then finished by the event loop, which runs inside wait.
        QSignalSpy loaded(Browser(), &CWebBrowser::Loaded);
        ASSERT_TRUE(loaded.wait(kLoadWait));
    }

    QVariant Run(const QString& script)
    {
        QVariant result;
        bool done = false;
        // The script's value arrives later through the callback, so the function has to keep the
        // event loop running until the callback sets done.
        Browser()->RunScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        // This spy is a means of running the event loop in slices: up to 300 waits of 100 ms, 30
        // seconds in all, ending early once the value has come.
        QSignalSpy idle(Browser(), &QObject::destroyed);
        for (int i = 0; i < 300 && !done; ++i)
            idle.wait(100);
        // A fatal assertion cannot be used in a function that returns a value, so a script that
        // does not answer is reported here and an invalid QVariant is returned.
        EXPECT_TRUE(done) << script.toStdString();
        return result;
    }

    // Builds the path from the export folder and the file name in the page's properties, the place
    // where the preview is expected to load that page from.
    QString PageFile(int page) const
    {
        return m_pDocument->GetHtmlTempExportData().GetFolder().ToQString() + u'/'
               + m_pDocument->GetSpreadOfPage(page)->GetPageProperties()->GetFileName().ToQString();
    }

    // Members are destroyed in reverse order, so the environment, declared first, outlives the
    // program made from it. The plain pointers below are borrowed.
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    DornelView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
    // The index is the page number: 0 is Home, 1 is About and 2 is Team.
    WebSiteDocPage* m_pages[3] = {};
    WebTreeExternalLink* m_pLink = nullptr;
    std::unique_ptr<AppHtmlPreviewHost> m_pHost;
    HtmlPreviewManager* m_pManager = nullptr;
};

TEST_F(HtmlPreview, ThePreviewCommandShowsThePageInAPreviewWindow)
{
    TZDockTabManager* docks = m_pFrame->GetDockTabManager();
    ASSERT_NE(docks, nullptr);
    // The state is remembered because closing the preview has to restore whatever it was, not
    // simply open the panels.
    const bool panelsMinimised = docks->AreAllFieldsMinimized();
    PreviewFromPageView();
    EXPECT_TRUE(docks->AreAllFieldsMinimized()) << "the preview takes the panels' room";
    HtmlPreviewFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame, dynamic_cast<HtmlPreviewFrame*>(m_pFrame->MDIGetActive()));
    EXPECT_EQ(QUrl::fromLocalFile(PageFile(0)), Browser()->GetLocationURL());
    EXPECT_EQ(m_pages[0], m_pManager->GetSelectedNode());
    EXPECT_EQ(QStringLiteral("Preview (800px x 600px)- [%1]").arg(m_pDocument->GetTitle().ToQString()),
              frame->windowTitle());
    EXPECT_EQ(QSize(800, 600), frame->GetView()->GetBrowserRect().size());

    // The close command ends the preview; the site window stays.
    ASSERT_TRUE(m_pFrame->OnCmdMsg(HtmlPreviewFrame::ID_CLOSE_PREVIEW, CN_COMMAND));
    QCoreApplication::processEvents();
    EXPECT_EQ(nullptr, m_pManager->GetExistingFrame());
    EXPECT_EQ(panelsMinimised, docks->AreAllFieldsMinimized()) << "and gives it back";
    EXPECT_NE(nullptr, dynamic_cast<DornelView*>(m_pFrame->MDIGetActive()->GetActiveView()));
}

// As root with the engine's sandbox on, an engine would end the program:
// the preview command opens no window and leaves the panels where they are.
TEST_F(HtmlPreview, AsRootWithTheSandboxOnNoPreviewWindowOpens)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the root user cannot start the engine";
    // Turns the sandbox on for this test, against the permission given for the suite, so that
    // starting the engine as root is ruled out.
    WebEngineSandboxOn sandbox;
    TZDockTabManager* docks = m_pFrame->GetDockTabManager();
    ASSERT_NE(docks, nullptr);
    const bool panelsMinimised = docks->AreAllFieldsMinimized();
    CMDIChildWnd* site = m_pFrame->MDIGetActive();
    // The command's answer is not checked; what counts is that no frame exists, the site window
    // stays active and the panels have not moved.
    m_pFrame->OnCmdMsg(kPreviewInWindow, CN_COMMAND);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pManager->GetExistingFrame(), nullptr);
    EXPECT_EQ(m_pFrame->MDIGetActive(), site);
    EXPECT_EQ(docks->AreAllFieldsMinimized(), panelsMinimised);
}

TEST_F(HtmlPreview, ALinkToAPageNotExportedYetIsExportedBeforeItLoads)
{
    PreviewFromPageView();
    QFile placeholder(PageFile(1));
    // The file must already exist before the link is followed, so that the comparison below is
    // between two contents and not between a file and none.
    ASSERT_TRUE(placeholder.open(QIODevice::ReadOnly)) << PageFile(1).toStdString();
    const QByteArray before = placeholder.readAll();
    placeholder.close();

    QSignalSpy loaded(Browser(), &CWebBrowser::Loaded);
    // The script ends in 0 so that it gives back a plain value, whatever the navigation does.
    Run(QStringLiteral("location.href = '%1'; 0").arg(QUrl::fromLocalFile(PageFile(1)).toString()));
    // Run keeps the event loop going, so the load may already have been signalled. Waiting then
    // would wait for a second load and time out.
    if (loaded.isEmpty()) {
        ASSERT_TRUE(loaded.wait(kLoadWait));
    }
    ASSERT_TRUE(placeholder.open(QIODevice::ReadOnly));
    const QByteArray after = placeholder.readAll();
    EXPECT_NE(before, after) << "the page was written before the browser read it";
    // The browser shows the page as now written.
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(QString::fromUtf8(after));
    ASSERT_TRUE(title.hasMatch());
    // Matching titles tie the page on display to the new file. Both sides are trimmed, so that
    // blanks around the title do not matter.
    EXPECT_EQ(title.captured(1).trimmed(), Run(QStringLiteral("document.title")).toString().trimmed());
    EXPECT_EQ(m_pages[1], m_pManager->GetSelectedNode());
}

TEST_F(HtmlPreview, AWindowOpenedByThePageIsRefusedWithAMessage)
{
    PreviewFromPageView();
    const QUrl shown = Browser()->GetLocationURL();
    QSignalSpy refused(Browser(), &CWebBrowser::NewWindowRefused);
    Run(QStringLiteral("window.open('http://example.com/'); 0"));
    // The refusal may already have come while Run was waiting, so the wait is made just if nothing
    // was recorded.
    if (refused.isEmpty()) {
        ASSERT_TRUE(refused.wait(kLoadWait));
    }
    const std::vector<UINT> shownIds = m_env.m_boxes.GetShownIds();
    // The message is searched for among those shown, so other messages do not disturb the check.
    EXPECT_NE(shownIds.end(), std::find(shownIds.begin(), shownIds.end(), UINT(HtmlPreviewView::IDS_NO_POPUPS)));
    EXPECT_EQ(shown, Browser()->GetLocationURL());
    EXPECT_EQ(2u, m_pFrame->GetChildFrames().size()) << "the site window and the preview, no other";
}

TEST_F(HtmlPreview, NextAndPreviousPageWrapAroundTheSite)
{
    // Site order: Home, About, Team, the link. The link is skipped both ways.
    struct Case
    {
        int from;  // -1: the link
        int next;
        int previous;
    };
    // From Team the next page is Home, past the link and round the end. From the link itself, next
    // is Home and previous is Team.
    const Case cases[] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {-1, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // The two pointer types differ, so one is cast to the shared base to give the conditional
        // a common type.
        WebTree* from = c.from < 0 ? static_cast<WebTree*>(m_pLink) : m_pages[c.from];
        EXPECT_EQ(m_pages[c.next], m_pManager->FindNextPage(from));
        EXPECT_EQ(m_pages[c.previous], m_pManager->FindPreviousPage(from));
    }

    // The view's commands step the preview itself.
    PreviewFromPageView();
    // Starting from Team, the last page, makes the next command wrap to Home and the previous
    // command wrap back to Team.
    m_pManager->SelectNode(m_pages[2]);
    QSignalSpy loaded(Browser(), &CWebBrowser::Loaded);
    ASSERT_TRUE(m_pFrame->OnCmdMsg(HtmlPreviewView::ID_NEXT_PAGE, CN_COMMAND));
    ASSERT_TRUE(loaded.wait(kLoadWait));
    EXPECT_EQ(m_pages[0], m_pManager->GetSelectedNode());
    EXPECT_EQ(QUrl::fromLocalFile(PageFile(0)), Browser()->GetLocationURL());
    ASSERT_TRUE(m_pFrame->OnCmdMsg(HtmlPreviewView::ID_PREVIOUS_PAGE, CN_COMMAND));
    // Each wait needs a new signal, so the spy used for the first step serves the second one as
    // well.
    ASSERT_TRUE(loaded.wait(kLoadWait));
    EXPECT_EQ(m_pages[2], m_pManager->GetSelectedNode());
}

TEST_F(HtmlPreview, TheStoredSizeIsReadAsWidthByHeightOrElseTheDefault)
{
    struct Case
    {
        const char16_t* stored;
        QSize size;
    };
    // Two positive numbers around an x are taken and text after them is ignored: "1280x720
    // (Widescreen 16:9)" gives 1280 by 720. Otherwise both numbers are dropped, so "x600" and
    // "-5x300" both give 800 by 600.
    const Case cases[] = {
        {u"800", {800, 600}},          {u"1024x768", {1024, 768}},    {u"1280x720 (Widescreen 16:9)", {1280, 720}},
        {u"x600", {800, 600}},         {u"0x0", {800, 600}},          {u"-5x300", {800, 600}},
        {u"wide", {800, 600}},         {u"", {800, 600}},
    };
    VCRegistry& user = m_env.User();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.stored).toStdString());
        // The value is stored before the frame is made, because the frame takes its size from the
        // registry.
        user.Set(CString(u"Web"), CString(HtmlPreviewFrame::kResolutionValue), CString(c.stored));
        {
            // The frame lives in its own scope because its end is what writes the size back. After
            // "wide", the registry must hold "800x600".
            HtmlPreviewFrame frame(m_pManager, m_pDocument->GetHtmlTempExportData().GetFolder());
            EXPECT_EQ(c.size, frame.GetPreviewSize());
            EXPECT_TRUE(frame.windowTitle().contains(
                QStringLiteral("(%1px x %2px)").arg(c.size.width()).arg(c.size.height())));
        }
        // The frame stores its size as it goes.
        EXPECT_EQ(QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height()),
                  user.GetString(CString(u"Web"), CString(HtmlPreviewFrame::kResolutionValue)).ToQString());
    }
}

TEST_F(HtmlPreview, TheSizeListAppliesItsSizesAndACancelledCustomSizeKeepsTheSize)
{
    PreviewFromPageView();
    HtmlPreviewFrame* frame = Frame();
    // A list entry packs both sizes into one number: the width in the low 16 bits and the height
    // above them, hence 768 times 65536.
    frame->OnSizeListSelected(1024 + 768 * 65536);
    EXPECT_EQ(QSize(1024, 768), frame->GetPreviewSize());
    EXPECT_EQ(QSize(1024, 768), frame->GetView()->GetBrowserRect().size());

    ScriptedDialogs script;
    script.AnswerCancel();
    // A false title is set on purpose: finding the right one afterwards shows that the title is
    // written again even when the custom size is cancelled.
    frame->setWindowTitle(QStringLiteral("stale"));
    // Zero is the entry for a custom size and opens the dialog that the script answers.
    frame->OnSizeListSelected(0);
    EXPECT_EQ(QSize(1024, 768), frame->GetPreviewSize());
    EXPECT_EQ(QStringLiteral("Preview (1024px x 768px)- [%1]").arg(m_pDocument->GetTitle().ToQString()),
              frame->windowTitle());

    script.AnswerOK([](QWidget& window) {
        auto* width = window.findChild<QLineEdit*>(QStringLiteral("27592"));
        auto* height = window.findChild<QLineEdit*>(QStringLiteral("25113"));
        ASSERT_TRUE(width && height);
        width->setText(QStringLiteral("1000"));
        height->setText(QStringLiteral("700"));
    });
    frame->OnSizeListSelected(0);
    EXPECT_EQ(QSize(1000, 700), frame->GetPreviewSize());
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("Preview (1000px x 700px)")));
    // Both answers were used, so the dialog opened for the cancelled choice as well as for the
    // accepted one.
    EXPECT_EQ(0, script.GetRemaining());
}

TEST_F(HtmlPreview, APageScriptCannotReadAFileOutsideTheExportFolder)
{
    PreviewFromPageView();
    const QString secret = m_env.m_dir.File(QStringLiteral("secret.txt"));
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not for pages");
    file.close();
    const auto read = [&](const QString& path) {
        // The request is synchronous, so its outcome is known when the function returns: "read:"
        // with the length on success, "refused" when the engine throws.
        return Run(QStringLiteral("(function () { try { var r = new XMLHttpRequest();"
                                  " r.open('GET', '%1', false); r.send(); return 'read:' + r.responseText.length; }"
                                  " catch (e) { return 'refused'; } })()")
                       .arg(QUrl::fromLocalFile(path).toString()))
            .toString();
    };
    // Reading the page's own file must work; otherwise the two refusals below could come from a
    // request that never works at all.
    EXPECT_TRUE(read(PageFile(0)).startsWith(QStringLiteral("read:")));
    EXPECT_EQ(QStringLiteral("refused"), read(secret));
    EXPECT_EQ(QStringLiteral("refused"), read(QStringLiteral("/etc/passwd")));
}

// The preview's other commands from the page view: the window as the
// preview choice, the browser list, the download estimate of the page and,
// from the preview, back to the page in the page view.
TEST_F(HtmlPreview, ThePreviewCommandsOfThePageView)
{
    // Asks the frame for a command's state as a menu would before it is shown. The object is
    // handed back so that the caller can read the check mark or the enabled state.
    const auto update = [this](UINT id) {
        auto ui = std::make_unique<CCmdUI>(id);
        ui->DoUpdate(m_pFrame, true);
        return ui;
    };
    BrowserPreviewList& list = GetBrowserPreviewList();
    // The list is reached through a global function and is not part of the fixture, so its last
    // command is saved here and put back at the end.
    const UINT lastBefore = list.GetLastCommand();
    // Another choice is made the last one first, so that the window command starts unchecked and
    // the later change to 0 is visible.
    list.SetLastCommand(BrowserPreviewList::FirstPagePreview);
    EXPECT_EQ(0, update(34343)->GetCheck());
    {
        // Choosing the window previews there and stays the choice.
        CWebBrowser* none = Browser();
        ASSERT_EQ(nullptr, none);
        ASSERT_TRUE(m_pFrame->OnCmdMsg(34343, CN_COMMAND));
        ASSERT_NE(Browser(), nullptr);
        QSignalSpy loaded(Browser(), &CWebBrowser::Loaded);
        ASSERT_TRUE(loaded.wait(kLoadWait));
        EXPECT_EQ(0u, list.GetLastCommand());
    }
    // In the preview the window choice is not offered.
    EXPECT_FALSE(update(34343)->IsEnabled());
    // The estimate is of the preview's page.
    ScriptedDialogs script;
    QString page;
    script.AnswerCancel([&](QWidget& window) {
        // The label is read while the dialog is open, and its text is kept for the comparison
        // after the dialog has gone.
        page = window.findChild<QLabel*>(QStringLiteral("24674"))->text();
    });
    EXPECT_TRUE(update(35332)->IsEnabled());
    ASSERT_TRUE(m_pFrame->OnCmdMsg(35332, CN_COMMAND));
    EXPECT_EQ(m_pages[0]->GetTitle().ToQString(), page);
    // The browser list's settings, cancelled.
    script.AnswerCancel();
    ASSERT_TRUE(m_pFrame->OnCmdMsg(34080, CN_COMMAND));
    // Both queued answers are used, which shows that the estimate and the settings each opened a
    // dialog; the names below fix their order.
    EXPECT_EQ(0, script.GetRemaining());
    ASSERT_EQ(2u, script.GetShown().size());
    EXPECT_EQ(QStringLiteral("DownloadEstimationDlg"), script.GetShown()[0]);
    EXPECT_EQ(QStringLiteral("BrowserPreviewSettingsDlg"), script.GetShown()[1]);

    // Edit Page goes back to the page window, at the previewed page.
    m_pManager->SelectNode(m_pages[2]);
    // The preview was moved to Team first, so the page view must land on page 2 and not on Home,
    // where the preview began.
    ASSERT_TRUE(m_pFrame->OnCmdMsg(35336, CN_COMMAND));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pView, m_pFrame->MDIGetActive()->GetActiveView());
    EXPECT_EQ(m_pDocument->GetSpreadOfPage(2), m_pView->GetCurrentSpread());
    list.SetLastCommand(lastBefore);
}

} // namespace
