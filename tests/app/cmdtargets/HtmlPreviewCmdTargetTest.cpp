/*
 * Checks the browser preview commands of a view: which address or program they hand to the
 * desktop, when they export the document again, and how they report a browser that cannot start.
 * Each test sends command ids through the view's command routing and reads the result from a
 * scripted desktop, the export folder, the list of shown messages and the command state. The
 * browser list is shared by the whole process, so the fixture empties it on the way in and on the
 * way out. A test that wants browsers listed must set them after building the fixture.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "../AppTestSupport.h"
#include "../view/ViewTestSupport.h"
#include "app/AppModelUIServices.h"
#include "model/ModelServices.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "document/web/HtmlTempExportData.h"
#include "model/Spread.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DesktopService.h"
#include "BrowserListTestSupport.h"
#include "web/export/ExportTestFiles.h"
#include "web/export/commands/WebPageTransitionCmd.h"

namespace {

// A preview command is a base id plus an index into the browser list: 38521 + 1 = 38522 previews
// the page in the second listed browser, and 38541 + 1 = 38542 the site in that same one. The
// repeat command carries no index and relies on the last choice.
constexpr UINT kPreviewPage = 38521;
constexpr UINT kPreviewSite = 38541;
constexpr UINT kPreviewRepeat = 34079;

// A site of three pages in a page view, the application's desktop and
// message services in place, and the browser list emptied (the desktop's
// browser) unless a test lists some.
class PreviewFixture
{
public:
    // Member order matters: the application is made from the environment and the services refer to
    // the application, so m_env, m_pApp and m_services must stay declared in this order.
    PreviewFixture() : m_pApp(m_env.MakeApp()), m_services(*m_pApp)
    {
        ModelServices::SetUIServices(&m_services);
        UseBrowsers({});
    }
    ~PreviewFixture()
    {
        // The global pointer is cleared while m_services still exists; otherwise it would dangle
        // once the members are destroyed.
        ModelServices::SetUIServices(nullptr);
        UseBrowsers({});
    }

    DornelDoc& Document() { return m_view.Document(); }
    // True means the command was handled, not that a browser opened: the tests also get true when
    // the start fails or the index lies beyond the list.
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    // Ask for this after the run in question, since a path kept from before may not belong to the
    // latest export.
    QString Folder() { return Document().GetHtmlTempExportData().GetFolder().ToQString(); }
    std::vector<UINT> Shown() { return m_env.m_boxes.GetShownIds(); }

private:
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_pApp;
    AppModelUIServices m_services;
    ViewFixture m_view;
};

// The edit goes through a command in a transaction, as a user's change would, so that the next
// preview finds the document changed. The transaction ends with the function, before any preview
// runs.
void ChangeFirstPage(DornelDoc& doc)
{
    Kernel::CPtr<DocumentCmd> command(new WebPageTransitionCmd(doc.GetSpreadOfPage(0), true, 3, 500, false, 0, 0));
    CmdTransaction transaction(&doc, CString());
    transaction.DoDocumentCmd(command);
}

} // namespace

TEST(HtmlPreviewCmdTargetTest, PreviewPageOpensTheFileUrlAndExportsOnlyAfterAChange)
{
    PreviewFixture fixture;
    ScriptedDesktop desktop;
    ASSERT_TRUE(fixture.Run(kPreviewPage));
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    const QString page = fixture.Folder() + u"/index.html"_qs;
    EXPECT_EQ(desktop.GetCalls()[0].url.toString().toStdString(), QUrl::fromLocalFile(page).toString().toStdString());
    EXPECT_TRUE(desktop.GetCalls()[0].program.isEmpty());

    // Without a change the page on disk is opened as it is.
    WriteAll(page, "mark");
    ASSERT_TRUE(fixture.Run(kPreviewPage));
    ASSERT_EQ(desktop.GetCalls().size(), 2u);
    EXPECT_EQ(desktop.GetCalls()[1].url.toString().toStdString(), QUrl::fromLocalFile(page).toString().toStdString());
    // A new export would have replaced the marker with real HTML, so its survival shows that
    // nothing was written.
    EXPECT_EQ(ReadAll(page), QByteArray("mark"));

    ChangeFirstPage(fixture.Document());
    ASSERT_TRUE(fixture.Run(kPreviewPage));
    ASSERT_EQ(desktop.GetCalls().size(), 3u);
    const QString again = fixture.Folder() + u"/index.html"_qs;
    EXPECT_EQ(desktop.GetCalls()[2].url.toString().toStdString(), QUrl::fromLocalFile(again).toString().toStdString());
    EXPECT_TRUE(ReadAll(again).contains("<!DOCTYPE"));
    EXPECT_TRUE(fixture.Shown().empty());
}

TEST(HtmlPreviewCmdTargetTest, ListedBrowsersGetTheirProgramAndTheRepeatFollowsTheLastChoice)
{
    PreviewFixture fixture;
    UseBrowsers(
        {{CString(u"Chromium"), CString(u"/usr/bin/chromium")}, {CString(u"Safari"), CString(u"/opt/safari/safari")}});
    ScriptedDesktop desktop;
    ASSERT_TRUE(fixture.Run(kPreviewPage + 1));
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    const QString home = QUrl::fromLocalFile(fixture.Folder() + u"/index.html"_qs).toString();
    EXPECT_EQ(desktop.GetCalls()[0].program, u"/opt/safari/safari"_qs);
    // This browser expects "-url" ahead of the address, whereas the Chromium entry below gets the
    // address alone. Joining with a bar checks the number and order of arguments in one
    // comparison.
    EXPECT_EQ(desktop.GetCalls()[0].arguments.join(u'|').toStdString(), (u"-url|"_qs + home).toStdString());

    // Check marks follow the last choice.
    EXPECT_EQ(fixture.Update(kPreviewPage + 1).GetCheck(), 1);
    EXPECT_EQ(fixture.Update(kPreviewPage).GetCheck(), 0);
    EXPECT_EQ(fixture.Update(kPreviewSite).GetCheck(), 0);

    // The site preview writes every page and no placeholder.
    ASSERT_TRUE(fixture.Run(kPreviewSite));
    ASSERT_EQ(desktop.GetCalls().size(), 2u);
    EXPECT_EQ(desktop.GetCalls()[1].program, u"/usr/bin/chromium"_qs);
    const QString siteHome = QUrl::fromLocalFile(fixture.Folder() + u"/index.html"_qs).toString();
    EXPECT_EQ(desktop.GetCalls()[1].arguments.join(u'|').toStdString(), siteHome.toStdString());
    EXPECT_TRUE(fixture.Document().GetHtmlTempExportData().GetPlaceholders().empty());
    EXPECT_EQ(fixture.Update(kPreviewSite).GetCheck(), 1);
    EXPECT_EQ(fixture.Update(kPreviewPage + 1).GetCheck(), 0);

    // The preview button repeats the site preview in the same browser.
    ASSERT_TRUE(fixture.Run(kPreviewRepeat));
    ASSERT_EQ(desktop.GetCalls().size(), 3u);
    EXPECT_EQ(desktop.GetCalls()[2].program, u"/usr/bin/chromium"_qs);
    // The repeat leaves the site command as the last choice instead of storing its own id, so it
    // can be pressed again and again.
    EXPECT_EQ(GetBrowserPreviewList().GetLastCommand(), kPreviewSite);

    // A browser beyond the list does nothing.
    ASSERT_TRUE(fixture.Run(kPreviewPage + 5));
    // Index 5 with two entries listed: the command counts as handled, but no browser is started
    // and the remembered choice stays.
    EXPECT_EQ(desktop.GetCalls().size(), 3u);
    EXPECT_EQ(GetBrowserPreviewList().GetLastCommand(), kPreviewSite);
    EXPECT_TRUE(fixture.Shown().empty());
}

// The last preview is stored as it is chosen, so that after a restart the
// preview button repeats it in the same browser.
TEST(HtmlPreviewCmdTargetTest, TheLastChoiceSurvivesARestart)
{
    PreviewFixture fixture;
    UseBrowsers(
        {{CString(u"Chromium"), CString(u"/usr/bin/chromium")}, {CString(u"Safari"), CString(u"/opt/safari/safari")}});
    ScriptedDesktop desktop;
    ASSERT_TRUE(fixture.Run(kPreviewSite + 1));
    ASSERT_EQ(desktop.GetCalls().size(), 1u);

    // The next start reads the list from the registry file.
    BrowserPreviewList restarted;
    restarted.LoadOrDetect();
    ASSERT_EQ(restarted.GetEntries().size(), 2u);
    EXPECT_EQ(restarted.GetLastCommand(), kPreviewSite + 1);
    // Putting the reloaded list in place of the shared one makes the repeat below depend on what
    // was stored, not on what was still in memory.
    GetBrowserPreviewList() = restarted;
    ASSERT_TRUE(fixture.Run(kPreviewRepeat));
    ASSERT_EQ(desktop.GetCalls().size(), 2u);
    EXPECT_EQ(desktop.GetCalls()[1].program, u"/opt/safari/safari"_qs);
    EXPECT_EQ(fixture.Update(kPreviewSite + 1).GetCheck(), 1);
}

TEST(HtmlPreviewCmdTargetTest, TheCommandsNeedASiteDocumentAndFailuresSay1437)
{
    PreviewFixture fixture;
    // The list is empty here, yet index 9 is enabled too: the command state does not depend on how
    // many browsers are listed.
    for (const UINT id : {kPreviewPage, kPreviewPage + 9, kPreviewSite, kPreviewSite + 9})
        EXPECT_TRUE(fixture.Update(id).IsEnabled()) << id;

    ScriptedDesktop desktop(false);
    ASSERT_TRUE(fixture.Run(kPreviewPage));
    EXPECT_EQ(fixture.Shown(), (std::vector<UINT>{1437}));

    fixture.Document().GetKeyValues().m_nDocMode = 0;
    for (const UINT id : {kPreviewPage, kPreviewSite + 3})
        EXPECT_FALSE(fixture.Update(id).IsEnabled()) << id;
    // The failed attempt above was already recorded as a call, so the count is compared with this
    // value and not with zero.
    const size_t calls = desktop.GetCalls().size();
    fixture.Run(kPreviewPage);
    fixture.Run(kPreviewRepeat);
    EXPECT_EQ(desktop.GetCalls().size(), calls);
}

// Every road to a browser says 1437 once when the browser cannot be
// started, whether the desktop refuses or the listed program is missing.
TEST(HtmlPreviewCmdTargetTest, EveryPreviewWhoseBrowserCannotStartSays1437)
{
    PreviewFixture fixture;
    const CString missing(u"/nonexistent/folder/browser");
    struct Case
    {
        const char* road;
        std::vector<BrowserPreviewList::Entry> browsers;
        UINT command;
        bool scripted; // false: the real desktop tries to start the program
    };
    const Case cases[] = {
        {"page, desktop's browser", {}, kPreviewPage, true},
        {"site, desktop's browser", {}, kPreviewSite, true},
        {"page, listed browser", {{CString(u"Chromium"), CString(u"/usr/bin/chromium")}}, kPreviewPage, true},
        {"site, listed browser", {{CString(u"Chromium"), CString(u"/usr/bin/chromium")}}, kPreviewSite, true},
        {"page, missing program", {{CString(u"Gone"), missing}}, kPreviewPage, false},
        {"site, missing program", {{CString(u"Gone"), missing}}, kPreviewSite, false},
        {"page, blank command", {{CString(u"Blank"), CString(u"   ")}}, kPreviewPage, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        UseBrowsers(c.browsers);
        // Made anew for each case and gone at the end of it, so an unscripted case reaches the
        // real desktop service.
        std::unique_ptr<ScriptedDesktop> desktop = c.scripted ? std::make_unique<ScriptedDesktop>(false) : nullptr;
        // One fixture serves all the cases and its messages pile up, so each case counts from
        // here.
        const size_t shown = fixture.Shown().size();
        ASSERT_TRUE(fixture.Run(c.command));
        // Checked before the repeat, which would add a second call.
        if (desktop)
            EXPECT_EQ(desktop->GetCalls().size(), 1u);
        ASSERT_EQ(fixture.Shown().size(), shown + 1);
        EXPECT_EQ(fixture.Shown().back(), 1437u);

        // The preview button repeats the failed preview, and says so again.
        ASSERT_TRUE(fixture.Run(kPreviewRepeat));
        // A failed preview is still remembered as the last choice; otherwise the repeat would have
        // nothing to try and no message would follow.
        ASSERT_EQ(fixture.Shown().size(), shown + 2);
        EXPECT_EQ(fixture.Shown().back(), 1437u);
    }
}
