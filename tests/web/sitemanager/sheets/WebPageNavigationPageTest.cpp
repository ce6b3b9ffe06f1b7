// The Navigation page's checks on leaving it, each with the message it
// shows and the path it leaves in the edit, and what its Apply records.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <vector>

#include "../SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/MessageBoxDocumentHost.h"
#include "web/publish/ui/FileExtensionChecker.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"

namespace {

constexpr UINT kInvalid = WebPageNavigationDlg::IDS_INVALID_CHARACTERS;
constexpr UINT kNoName = WebPageNavigationDlg::IDS_NAME_MISSING;
constexpr UINT kNewFolder = WebPageNavigationDlg::IDS_CREATE_FOLDER;
constexpr UINT kDelay = WebPageNavigationDlg::IDS_ENTER_DELAY;
constexpr UINT kExtension = FileExtensionChecker::IDS_EXTENSION_INVALID;
// Written as a number, while the other ids come from the classes that show them; it has to match
// the id under which the upper-case question is shown.
constexpr UINT kUpperCase = 6996;

} // namespace

// Each row builds a fresh site, types a path and a delay, queues the replies and calls Validate()
// once. The rows cover a refusal or an acceptance for each check, together with what stays in the
// edit.
TEST(WebPageNavigationPageTest, LeavingThePageChecksEachStepInOrder)
{
    struct Case
    {
        const char* what;
        // Typed into "File name:"; the page Team makes "team.html".
        const char16_t* typed;
        // Gives the page a redirect link. The delay is checked just in that case, so "soon" is
        // refused with a redirect and ignored without one.
        bool redirect;
        const char16_t* delay;
        // Replies in the order in which the boxes appear. Plain refusals queue none, and a reply
        // left over fails the row.
        std::vector<int> answers;
        std::vector<UINT> shown;
        bool accepted;
        // The edit afterwards, and the page's '/'-separated path when taken.
        const char16_t* shownPath;
        // Null for the refused rows, where no path is taken and the comparison is skipped.
        const char16_t* takenPath;
    };
    // Parent steps are judged by whole path parts: "a/../b.html" is refused, but "v1..2.html"
    // passes because its dots are inside a name. For "contact" the extension box appears, IDOK
    // adds the default, and "contact.html" is both shown and taken. Cancel on "contact.txt" leaves
    // the typed text alone.
    const Case cases[] = {
        {"a character no file name may hold", u"ab:c.html", false, u"10", {}, {kInvalid}, false, u"ab:c.html", nullptr},
        {"a parent step at the start", u"../x.html", false, u"10", {}, {kInvalid}, false, u"../x.html", nullptr},
        {"a parent step typed with backslashes", u"..\\..\\x.html", false, u"10", {}, {kInvalid}, false, u"..\\..\\x.html", nullptr},
        {"a parent step inside the path", u"a/../b.html", false, u"10", {}, {kInvalid}, false, u"a/../b.html", nullptr},
        {"a current-folder step", u"./x.html", false, u"10", {}, {kInvalid}, false, u"./x.html", nullptr},
        {"dots inside a name stay valid", u"v1..2.html", false, u"10", {}, {}, true, u"v1..2.html", u"v1..2.html"},
        {"slashes are shown as backslashes", u"shop/cart.html", false, u"10", {}, {}, true, u"shop\\cart.html",
         u"shop/cart.html"},
        {"no name at all", u"", false, u"10", {}, {kNoName}, false, u"", nullptr},
        {"a folder and no name", u"shop\\", false, u"10", {}, {kNoName}, false, u"shop\\", nullptr},
        {"no extension, the default accepted", u"contact", false, u"10", {IDOK}, {kExtension}, true, u"contact.html",
         u"contact.html"},
        {"an unknown extension, Cancel stays", u"contact.txt", false, u"10", {IDCANCEL}, {kExtension}, false,
         u"contact.txt", nullptr},
        {"another allowed extension is kept", u"about.php", false, u"10", {}, {}, true, u"about.php", u"about.php"},
        {"capitals turned to lower case", u"Contact.html", false, u"10", {IDYES}, {kUpperCase}, true, u"contact.html",
         u"contact.html"},
        {"capitals kept", u"Contact.html", false, u"10", {IDNO}, {kUpperCase}, true, u"Contact.html", u"Contact.html"},
        {"the upper-case question closed", u"Contact.html", false, u"10", {IDCANCEL}, {kUpperCase}, false,
         u"Contact.html", nullptr},
        // The checker warns through the application window, absent here.
        {"a name another page makes", u"team.html", false, u"10", {}, {}, false, u"team.html", nullptr},
        {"a new folder, refused", u"news\\about.html", false, u"10", {IDCANCEL}, {kNewFolder}, false,
         u"news\\about.html", nullptr},
        {"a new folder, accepted", u"news\\about.html", false, u"10", {IDOK}, {kNewFolder}, true, u"news\\about.html",
         u"news/about.html"},
        {"a delay that is no number", u"about.html", true, u"soon", {}, {kDelay}, false, u"about.html", nullptr},
        {"a negative delay", u"about.html", true, u"-3", {}, {kDelay}, false, u"about.html", nullptr},
        {"an empty delay", u"about.html", true, u"", {}, {kDelay}, false, u"about.html", nullptr},
        {"no redirect ignores the delay", u"about.html", false, u"soon", {}, {}, true, u"about.html", u"about.html"},
    };
    // Declared outside the loop so that it outlives the sites and pages of all the rows.
    MessageBoxDocumentHost host;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        // The folder "shop" exists beforehand, so "shop/cart.html" raises no folder question,
        // while "news\about.html" does. The directory is hung under the root passed as its parent,
        // and no pointer is kept here.
        new WebSiteDirectory(document.GetWebRootDir(), CString(u"shop"));
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        about->GetPageProperties()->SetFileName(CString(u"about.html"));
        // Fixes Team's file name so that typing "team.html" on About clashes. "about.html" is
        // About's own name and must not count as a clash.
        site.SpreadNamed(QStringLiteral("Team"))->GetPageProperties()->SetFileName(CString(u"team.html"));
        WebPageNavigationDlg page(&document, about);
        ASSERT_TRUE(page.InitDialog());
        // The link is set after InitDialog(), on top of what the dialog loaded from the page,
        // which has no redirect of its own here.
        if (test.redirect) {
            Hyperlink link;
            link.SetURL(CString(u"http://example.com/"));
            page.SetRedirectLink(&link);
        }
        page.GetFileNameEdit()->setText(QString::fromUtf16(test.typed));
        // The delay is filled in for the rows without a redirect too, so that a bad value there
        // proves it is not looked at.
        page.GetDelayEdit()->setText(QString::fromUtf16(test.delay));
        ScriptedMessageBoxes boxes;
        for (int answer : test.answers)
            boxes.Answer(answer);
        EXPECT_EQ(page.Validate(), test.accepted);
        EXPECT_EQ(boxes.GetShownIds(), test.shown);
        // Catches a question that was expected but never asked; the list of shown ids alone would
        // not tell that a reply stayed in the queue.
        EXPECT_EQ(boxes.GetRemaining(), 0);
        if (test.shownPath)
            EXPECT_EQ(page.GetFileNameEdit()->text(), QString::fromUtf16(test.shownPath));
        // The edit shows backslashes, while the taken path is separated by '/': "shop\cart.html"
        // in the edit is "shop/cart.html" here.
        if (test.takenPath)
            EXPECT_EQ(page.GetFilePath(), CString(test.takenPath));
    }
}

// Works on one page object throughout, since the memory of an accepted folder lasts as long as the
// page does.
TEST(WebPageNavigationPageTest, ANewFolderIsAskedAboutOncePerRun)
{
    SiteManagerSite site;
    WebPageNavigationDlg page(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")));
    ASSERT_TRUE(page.InitDialog());
    page.GetFileNameEdit()->setText(QStringLiteral("news\\about.html"));
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    EXPECT_TRUE(page.Validate());
    // The second call has no reply queued and must add no id to the list: the accepted folder
    // "news" is remembered.
    EXPECT_TRUE(page.Validate());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{kNewFolder});
    // Another new folder is asked about again.
    page.GetFileNameEdit()->setText(QStringLiteral("press\\about.html"));
    boxes.Answer(IDOK);
    EXPECT_TRUE(page.Validate());
    // The list grows over the whole life of the script, so the first question is still in it and
    // the second entry stands for "press".
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{kNewFolder, kNewFolder}));
}

// A null spread stands for a page that does not exist yet, so the fields come from the document's
// defaults and not from a page.
TEST(WebPageNavigationPageTest, ANewPageStartsWithTheNextDefaultsAndTheDelayOfTen)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebPageNavigationDlg page(&document, nullptr);
    ASSERT_TRUE(page.InitDialog());
    // The page count is used as the number of the page to come, and both default names are derived
    // from it.
    const int next = document.GetPageCount();
    EXPECT_EQ(CString(page.GetPageNameEdit()->text()), DornelDoc::GetDefaultPageName(next));
    EXPECT_EQ(CString(page.GetFileNameEdit()->text()), document.GetDefaultPageFileName(next));
    EXPECT_FALSE(page.GetUseTitleBox()->isChecked());
    EXPECT_TRUE(page.GetInNavigationBox()->isChecked());
    EXPECT_EQ(page.GetDelayEdit()->text(), QStringLiteral("10"));
    // The delay of ten is filled in already but cannot be edited, as a new page has no redirect.
    EXPECT_FALSE(page.GetDelayEdit()->isEnabled());
}

// Apply runs the folder commands at once, then records name, title, file,
// and redirect in the shared command, and the navigation flags as a tree
// command of their own; each only when it differs from the page.
TEST(WebPageNavigationPageTest, ApplyRecordsOnlyWhatChangedAndMakesTheFoldersFirst)
{
    using Cmd = WebPagePropertiesCmd;
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // convert to it.
        void (*edit)(WebPageNavigationDlg&);
        DWORD mask;
        // True when the change goes into a command of its own, so that the shared command's mask
        // stays 0 although the page did change.
        bool treeCommand;
        bool folderMade;
    };
    // A title typed while its box is off counts as no change. The file in "company" changes both
    // the name and the folder group and makes the folder; the separator and the description leave
    // the mask at 0 and still give a step.
    const Case cases[] = {
        {"nothing", [](WebPageNavigationDlg&) {}, 0, false, false},
        {"the page name", [](WebPageNavigationDlg& p) { p.GetPageNameEdit()->setText(QStringLiteral("Us")); },
         Cmd::PageNameGroup, false, false},
        {"the title turned on", [](WebPageNavigationDlg& p) {
             p.GetUseTitleBox()->setChecked(true);
             p.GetTitleEdit()->setText(QStringLiteral("All about us"));
         },
         Cmd::TitleGroup, false, false},
        {"the title's text while it is off",
         [](WebPageNavigationDlg& p) { p.GetTitleEdit()->setText(QStringLiteral("Unused")); }, 0, false, false},
        {"the file into a new folder",
         [](WebPageNavigationDlg& p) { p.GetFileNameEdit()->setText(QStringLiteral("company\\about.html")); },
         Cmd::FileNameGroup | Cmd::FolderGroup, false, true},
        {"a separator", [](WebPageNavigationDlg& p) { p.GetSeparatorAfterBox()->setChecked(true); }, 0, true, false},
        {"the description",
         [](WebPageNavigationDlg& p) { p.GetDescriptionEdit()->setPlainText(QStringLiteral("Who we are")); }, 0,
         true, false},
        {"a redirect", [](WebPageNavigationDlg& p) {
             Hyperlink link;
             link.SetURL(CString(u"http://example.com/"));
             p.SetRedirectLink(&link);
             p.GetDelayEdit()->setText(QStringLiteral("3"));
         },
         Cmd::RedirectGroup, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Spread* about = site.SpreadNamed(QStringLiteral("About"));
        WebPageNavigationDlg page(&document, about);
        ASSERT_TRUE(page.InitDialog());
        test.edit(page);
        ScriptedMessageBoxes boxes;
        // Queued for all the rows, although it is meant for the one that names a new folder; that
        // is why no check for leftover replies follows here.
        boxes.Answer(IDOK);
        // The order is fixed: Validate() settles the path and the folders to make, OnOK() takes
        // over the fields, and Apply() records what they hold.
        ASSERT_TRUE(page.Validate());
        page.OnOK();
        // Despite its name this holds the separator-after flag, as it was before Apply() ran.
        const bool separatorBefore = site.NodeNamed(QStringLiteral("About"))->GetSeparatorAfter();
        Kernel::CPtr<Cmd> command(new Cmd(document, document.GetSpreadIndex(about, false)));
        {
            // The transaction ends with this block, so that UndoCount() below sees the finished
            // step.
            CmdTransaction transaction(&document, CString(u"Set Web Page Properties"));
            page.Apply(transaction, about, *command);
            EXPECT_EQ(command->GetChangeMask(), test.mask);
            // The folder stands before the command that files the page in it.
            EXPECT_EQ(document.GetWebRootDir()->FindChild(CString(u"company")) != nullptr, test.folderMade);
            // Checked before the shared command runs, so a difference can come from the tree
            // command alone. The description is a tree command too but leaves this flag as it was,
            // hence the test for the row's name; std::string makes that compare the text and not
            // the pointers.
            EXPECT_EQ(site.NodeNamed(QStringLiteral("About"))->GetSeparatorAfter() != separatorBefore,
                      test.treeCommand && test.what == std::string("a separator"));
            // A command with an empty mask is not run, since it would put a step on the stack for
            // an unchanged page.
            if (command->GetChangeMask())
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        }
        // Folder, shared command and tree command fall into the one transaction, so whichever of
        // them ran, the count is 1; for the row "nothing" it is 0.
        const bool anyStep = test.mask || test.treeCommand || test.folderMade;
        EXPECT_EQ(site.UndoCount(), anyStep ? 1 : 0);
    }
}
