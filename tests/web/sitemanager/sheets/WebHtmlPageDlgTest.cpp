// The HTML page dialog: its fields as one "Edit HTML Page" step, its
// refusals, and the search-engine choices' enabling.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

#include "../SiteManagerSite.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/sheets/WebHtmlPageDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"

namespace {

// Returns the first HTML page node in the site's tree, or null when there is none; calling front()
// on an empty vector would be undefined behaviour.
WebTreeHtmlPage* HtmlPage(DornelDoc& document)
{
    std::vector<WebTreeHtmlPage*> pages;
    document.GetWebSiteProperties()->GetHtmlPageNodes(pages);
    return pages.empty() ? nullptr : pages.front();
}

} // namespace

// Runs the same node through three rounds: Cancel with an edit, OK without edits, then OK with
// four edits. The order matters to the undo counts, which must still be 0 after the second round
// and exactly 1 after the third.
TEST(WebHtmlPageDlgTest, OkWritesTheFieldsAsOneStepAndUndoTakesThemBack)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // With a site address present, the click on the override box further down opens no address
    // dialog; the last test in this file shows that an empty address does bring one up.
    document.GetKeyValues().m_strSiteBaseUrl = CString(u"http://example.com/");
    WebTreeHtmlPage* node = HtmlPage(document);
    ASSERT_NE(node, nullptr);
    const CString title = node->GetTitle();
    {
        // The inner scope destroys this script before the next one is constructed, so a round does
        // not inherit answers from the one before.
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            static_cast<WebHtmlPageDlg&>(window).GetPageNameEdit()->setText(QStringLiteral("Gone"));
        });
        EXPECT_FALSE(EditHtmlPageProperties(&document, node));
    }
    EXPECT_EQ(node->GetTitle(), title);
    {
        ScriptedDialogs script;
        script.AnswerOK();
        EXPECT_TRUE(EditHtmlPageProperties(&document, node));
        EXPECT_EQ(site.UndoCount(), 0) << "OK without changes runs no command";
    }
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<WebHtmlPageDlg&>(window);
        dialog.GetPageNameEdit()->setText(QStringLiteral("Price list"));
        dialog.GetFileNameEdit()->setText(QStringLiteral("prices.html"));
        dialog.GetSeparatorBeforeBox()->setChecked(true);
        // click() emits clicked(), which setChecked() does not, so a handler tied to the user's
        // click runs here as it would on screen.
        dialog.GetOverrideBox()->click();
    });
    EXPECT_TRUE(EditHtmlPageProperties(&document, node));
    EXPECT_EQ(node->GetTitle(), CString(u"Price list"));
    EXPECT_EQ(node->GetFileName(), CString(u"prices.html"));
    EXPECT_TRUE(node->GetSeparatorBefore());
    EXPECT_TRUE(node->GetSearchEngineFlags() & WebSearchEngineDlg::Override);
    // An ASSERT, because the description and the Undo below need a step to work on.
    ASSERT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Edit HTML Page"));
    document.GetCmdStack()->Undo();
    // A single Undo has to bring back the title, the separator and the override bit together; had
    // the edits been separate steps, some of them would survive it.
    EXPECT_EQ(node->GetTitle(), title);
    EXPECT_FALSE(node->GetSeparatorBefore());
    EXPECT_FALSE(node->GetSearchEngineFlags() & WebSearchEngineDlg::Override);
}

// Calls accept() directly instead of running the dialog modally, so that a refused dialog can
// still be examined through IsEnded().
TEST(WebHtmlPageDlgTest, RefusalsKeepTheDialogOpenWithTheirMessages)
{
    struct Case
    {
        const char* what;
        const char16_t* pageName;
        const char16_t* fileName;
        // Queued replies for the message boxes. The first three cases queue none although they
        // expect a box, since their outcome does not depend on the reply.
        std::vector<int> answers;
        std::vector<UINT> shown;
        bool closed;
    };
    // The last two rows differ just in the reply: "shop" does not exist yet, so both raise the
    // folder question, and IDCANCEL keeps the dialog open while IDOK lets it close.
    const Case cases[] = {
        {"an empty page name", u"", u"prices.html", {}, {WebHtmlPageDlg::IDS_PAGE_NAME_MISSING}, false},
        {"an invalid file name", u"Prices", u"pri|ces.html", {}, {WebHtmlPageDlg::IDS_INVALID_CHARACTERS}, false},
        {"no file name", u"Prices", u"", {}, {WebHtmlPageDlg::IDS_NAME_MISSING}, false},
        {"a new folder, refused", u"Prices", u"shop\\prices.html", {IDCANCEL}, {WebHtmlPageDlg::IDS_CREATE_FOLDER}, false},
        {"a new folder, accepted", u"Prices", u"shop\\prices.html", {IDOK}, {WebHtmlPageDlg::IDS_CREATE_FOLDER}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        WebHtmlPageDlg dialog(&site.GetDocument(), *HtmlPage(site.GetDocument()));
        ASSERT_TRUE(dialog.InitDialog());
        dialog.GetPageNameEdit()->setText(QString::fromUtf16(test.pageName));
        dialog.GetFileNameEdit()->setText(QString::fromUtf16(test.fileName));
        // Made after the fields are filled, so the recorded ids are those of the boxes raised by
        // accept().
        ScriptedMessageBoxes boxes;
        for (int answer : test.answers)
            boxes.Answer(answer);
        dialog.accept();
        EXPECT_EQ(boxes.GetShownIds(), test.shown);
        EXPECT_EQ(dialog.IsEnded(), test.closed);
    }
}

TEST(WebHtmlPageDlgTest, AFileInANewFolderMakesTheFolderInTheSameStep)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebTreeHtmlPage* node = HtmlPage(document);
    // Both scripts must be alive during the call below: the folder question comes up while the
    // scripted OK of the dialog is being handled.
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        static_cast<WebHtmlPageDlg&>(window).GetFileNameEdit()->setText(QStringLiteral("shop\\prices.html"));
    });
    ASSERT_TRUE(EditHtmlPageProperties(&document, node));
    WebSiteDirectory* shop = document.GetWebRootDir()->FindChild(CString(u"shop"));
    ASSERT_NE(shop, nullptr);
    // Comparing pointers shows that the page is filed in the very directory node that was created
    // under the root.
    EXPECT_EQ(node->GetOutputFile().GetDirectory(document.GetWebRootDir()), shop);
    EXPECT_EQ(site.UndoCount(), 1);
    document.GetCmdStack()->Undo();
    // The folder disappears with the one Undo, so its creation and the new file name belong to the
    // same step.
    EXPECT_EQ(document.GetWebRootDir()->FindChild(CString(u"shop")), nullptr);
}

// Two dialogs on one site: the first with no address, where override is refused, the second with
// an address but neither search-engine file switched on.
TEST(WebHtmlPageDlgTest, OverrideAsksForTheSiteAddressAndIndexingNeedsARobotsOrSitemapFile)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    document.GetKeyValues().m_strSiteBaseUrl.Empty();
    {
        WebHtmlPageDlg dialog(&document, *HtmlPage(document));
        ASSERT_TRUE(dialog.InitDialog());
        ScriptedDialogs script;
        script.AnswerCancel();
        dialog.GetOverrideBox()->click();
        EXPECT_FALSE(dialog.GetOverrideBox()->isChecked()) << "refusing the address leaves override off";
        // Exactly one dialog came up, and cancelling it did not make it appear a second time.
        EXPECT_EQ(script.GetShown().size(), 1u);
    }
    document.GetKeyValues().m_strSiteBaseUrl = CString(u"http://example.com/");
    // 0x1F0 sets bits 4 to 8 of the flags word, and the mask makes sure that neither the robots
    // file bit nor the sitemap file bit is among them.
    document.GetKeyValues().m_nWebSearchEngineFlags = 0x1F0 & ~(WebSearchEngineDlg::RobotsFile | WebSearchEngineDlg::SitemapFile);
    WebHtmlPageDlg dialog(&document, *HtmlPage(document));
    ASSERT_TRUE(dialog.InitDialog());
    dialog.GetOverrideBox()->click();
    ASSERT_TRUE(dialog.GetOverrideBox()->isChecked());
    // Override is on at this point, so the disabled boxes are due to the missing files and not to
    // the override being off.
    EXPECT_FALSE(dialog.GetIndexBox()->isEnabled());
    EXPECT_FALSE(dialog.GetShowFrequencyBox()->isEnabled());
}
