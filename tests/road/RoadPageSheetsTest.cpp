// The page and site sheets on a user's road: Page Properties from the
// context menu of the road's second page in the Site tab moves its file
// into a new folder and sets a redirect to the home page; File > Site Properties sets the copyright;
// the page published has its file in the new folder, redirecting after 3
// seconds, with the copyright in its head.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using road::Bytes;
using road::SettledView;

namespace {

constexpr unsigned kSitePageProperties = 35382;
constexpr unsigned kSiteTab = 38011;
constexpr unsigned kSiteTree = 31184;
constexpr unsigned kSiteProperties = 34373;
constexpr unsigned kFileName = 28404;
constexpr unsigned kRedirectLink = 28410;
constexpr unsigned kRedirectDelay = 28411;
constexpr unsigned kLinkKinds = 27542;
constexpr unsigned kCopyright = 27412;
constexpr unsigned kInsertCopyright = 27310;
constexpr unsigned kOk = 1;

// Page Properties from the context menu of the second page's row in the
// Site tab: the file typed with a new folder in front, Link... to the first
// site page with a delay of 3 seconds, OK, and OK to making the folder.
void PagePropertiesStep(RoadProgram& program, const QString& window)
{
    ASSERT_FALSE(ShowPageTwo(program, window).isNull());
    QRect tree = program.ControlRect(kSiteTree, QStringLiteral("CSitePropertiesDlg"));
    if (tree.isEmpty()) {
        const QRect tab = program.ButtonRect(kSiteTab);
        ASSERT_FALSE(tab.isEmpty()) << "the studio shows the Site tab";
        ASSERT_TRUE(program.Click(tab.center()));
        SettledView(program);
        tree = program.ControlRect(kSiteTree, QStringLiteral("CSitePropertiesDlg"));
    }
    ASSERT_FALSE(tree.isEmpty()) << "the Site tab shows its tree";
    // Rows of 30 pixels, one for each of the site's three pages.
    ASSERT_TRUE(program.Click(QPoint(tree.left() + 90, tree.top() + 45), 3));
    SettledView(program);
    const QRect item = program.ButtonRect(kSitePageProperties);
    ASSERT_FALSE(item.isEmpty()) << "the page row's menu offers Page Properties";
    ASSERT_TRUE(program.Click(item.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Page Properties$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the sheet opens\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kFileName)) << "the Navigation page shows the file name";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(sheet, QStringLiteral("news\\second.html")));

    ASSERT_TRUE(program.ClickControl(kRedirectLink));
    const QString links = program.WaitForWindow(QStringLiteral("^Hyperlinks$"));
    ASSERT_FALSE(links.isEmpty()) << "Link... opens the hyperlink dialog\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    const QRect kinds = program.ControlRect(kLinkKinds);
    ASSERT_FALSE(kinds.isEmpty()) << "the dialog lists the kinds of link";
    ASSERT_TRUE(program.Click(QPoint(kinds.left() + 40, kinds.top() + 10)));
    ASSERT_TRUE(program.Type(links, QStringLiteral("Site P")));
    program.Settle(500);
    ASSERT_TRUE(program.Keys(links, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "OK closes the dialog";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kRedirectDelay)) << "the delay is open to a redirect";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(sheet, QStringLiteral("3")));
    ASSERT_TRUE(program.ClickControl(kOk));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << "a new folder is asked about\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties$")))
        << "OK closes the sheet\n" << program.VisibleWindows().toStdString();
    SettledView(program);
}

// File > Site Properties, Ctrl+Tab to HTML Output, the copyright typed and
// the sign put after it, OK.
void SitePropertiesStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kSiteProperties);
    ASSERT_FALSE(item.isEmpty()) << "the File menu lists Site Properties";
    ASSERT_TRUE(program.Click(item.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Site Properties$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the site sheet opens\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    for (int i = 0; i < 8 && program.ControlRect(kCopyright).isEmpty(); ++i) {
        ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("ctrl+Tab")}));
        SettledView(program);
    }
    ASSERT_TRUE(program.ClickControl(kCopyright)) << "Ctrl+Tab reaches the HTML Output page";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(sheet, QStringLiteral("2027 Road Harbour ")));
    ASSERT_TRUE(program.ClickControl(kInsertCopyright));
    ASSERT_TRUE(program.ClickControl(kOk));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Properties$")))
        << "OK closes the site sheet\n" << program.VisibleWindows().toStdString();
    SettledView(program);
}

// File > Publish to Disk Folder with the page shown chosen, into a new
// folder: Yes to making it, and Yes to publishing the page alone should
// it be asked about the pages it links to; the summary closed.
void PublishThePage(RoadProgram& program, const QString& window, const QString& folder)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("d")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish To Disk Folder$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the folder dialog opens";
    ASSERT_TRUE(program.Type(dialog, folder));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    // Yes to each question up to the summary (at most two).
    QString summary;
    for (int asked = 0; asked < 3; ++asked) {
        const QString shown = program.WaitForWindow(QStringLiteral("^(Tessary|Web Site Publishing)$"), 180000);
        ASSERT_FALSE(shown.isEmpty()) << program.VisibleWindows().toStdString() << "\n"
                                      << program.GetErrors().toStdString();
        summary = program.WaitForWindow(QStringLiteral("^Web Site Publishing$"), 500);
        if (!summary.isEmpty())
            break;
        SettledView(program);
        ASSERT_TRUE(program.Keys(shown, {QStringLiteral("alt+y")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Tessary$")));
    }
    ASSERT_FALSE(summary.isEmpty()) << "the summary shows";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

} // namespace

TEST(Road, PagePropertiesMoveAPageIntoANewFolderWithARedirectAndTheSiteTakesACopyright)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {
        [](RoadProgram& program, const QString& window, TempDir&) { PagePropertiesStep(program, window); },
        [](RoadProgram& program, const QString& window, TempDir&) { SitePropertiesStep(program, window); },
        [](RoadProgram& program, const QString& window, TempDir& dir) {
            const QString folder = dir.File(QStringLiteral("published"));
            PublishThePage(program, window, folder);
            if (::testing::Test::HasFatalFailure())
                return;
            const QString moved = QDir(folder).filePath(QStringLiteral("news/second.html"));
            const QString page = QString::fromUtf8(Bytes(moved));
            ASSERT_FALSE(page.isEmpty()) << "the page stands in its new folder: "
                                         << QDir(folder).entryList().join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("index.html"))))
                << "the home page stays where it was: the row was the second page's";
            EXPECT_TRUE(page.contains(QRegularExpression(
                QStringLiteral("<meta http-equiv=\"refresh\" content=\"3;url=[^\"]*index\\.html\">"),
                QRegularExpression::CaseInsensitiveOption)))
                << page.toStdString();
            EXPECT_TRUE(page.contains(QRegularExpression(
                QStringLiteral("<meta name=\"copyright\" content=\"2027 Road Harbour (\u00a9|&copy;|&#169;)\">"))))
                << "the copyright is in the page's head\n"
                << page.left(3000).toStdString();
        },
    });
}
