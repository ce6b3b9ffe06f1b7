#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/pdfimport/PdfDocument.h"
#include "colour/PaletteFiles.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "../platform/common/SwfFixture.h"
#include "../web/objects/PVRolloverFixture.h"

using road::Bytes;
using road::ChangedPixels;
using road::ChoosePictureFile;
using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::Keep;
using road::kRulers;
using road::PageArea;
using road::PlacePictureFromFile;
using road::PublishUpToTheSummary;
using road::SelectThePagePhoto;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

// File > Publish to Disk Folder of a site whose first page asks for a file
// name no site may use: the summary lists the warning; choosing it enables
// Edit, which shows the page and opens its Page Properties; Escape closes
// the sheet and then the summary, the site as it was.
void PublishingWarningEditStep(RoadProgram& program, const QString& window, const QString& folder)
{
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    program.GrabView();
    // The summary stands on the main window, which names the owner of its
    // controls: they are found by their ids alone, which only it carries.
    const QRect list = program.ControlRect(27303);
    ASSERT_FALSE(list.isEmpty()) << "the summary lists the warnings";
    // The first row, below the list's header.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 40, list.top() + 30)));
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(24842).isEmpty()) << "the page's warning can be edited";
    ASSERT_TRUE(program.ClickControl(24842));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Page Properties"));
    ASSERT_FALSE(sheet.isEmpty()) << "Edit opens the page's sheet\n" << program.VisibleWindows().toStdString();
    Keep(program.GrabView(), QStringLiteral("12-warning-edit"));
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties"))) << "Escape closes the sheet";
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Web Site Publishing$")).isEmpty()) << "the summary stays";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    EXPECT_FALSE(QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty()) << "the site was written";
}

// The server's copy of a site against the list file the upload left there:
// every listed file stands under its name with the listed size and SHA-1.
// The paths listed are given back.
QStringList ServerFilesAsListed(const QString& siteFolder)
{
    QFile listFile(QDir(siteFolder).filePath(QStringLiteral("TessaryDb.txt")));
    if (!listFile.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the list file is on the server";
        return {};
    }
    QStringList paths;
    for (const auto& [path, entry] : CSiteListFile::Read(listFile.readAll())) {
        CSiteListFile::Entry onServer;
        EXPECT_TRUE(CSiteListFile::Describe(QDir(siteFolder).filePath(path), onServer)) << path.toStdString();
        EXPECT_EQ(onServer, entry) << path.toStdString() << " is on the server as listed";
        paths << path;
    }
    return paths;
}

// File > Publish to Web up to its dialog; the hosting offer, made while no
// account is stored, is declined.
QString OpenPublishToWeb(RoadProgram& program, const QString& window, bool hostingOffered)
{
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("h")}));
    if (hostingOffered) {
        const QString offer = program.WaitForWindow(QStringLiteral("Web Hosting$"));
        EXPECT_FALSE(offer.isEmpty()) << "with no account the hosting offer comes first\n"
                                      << program.VisibleWindows().toStdString();
        if (offer.isEmpty())
            return {};
        EXPECT_TRUE(program.Keys(offer, {QStringLiteral("Escape")})) << "No Thanks";
    }
    const QString dialog = program.WaitForWindow(QStringLiteral("^Publish To Web$"));
    EXPECT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    return dialog;
}

// What a publish asks after its dialog, answered up to its summary: Upload
// in the warnings before the upload, Yes to a server's unknown host key.
// The summary window is given back; questions counts the host-key
// questions.
QString UploadUpToTheSummary(RoadProgram& program, int& questions)
{
    const QDeadlineTimer deadline(240000);
    while (!deadline.hasExpired()) {
        const QString found = program.WaitForWindow(QStringLiteral("^(Web Site Publishing|Tessary)$"), 2000);
        if (found.isEmpty())
            continue;
        SettledView(program);
        if (!program.ControlRect(27428).isEmpty())
            return found;
        if (!program.ControlRect(27239).isEmpty()) {
            // The warnings before the upload: Upload.
            EXPECT_TRUE(program.Keys(found, {QStringLiteral("alt+u")}));
        } else {
            // A question in a message box: only the host key's has Yes.
            ++questions;
            EXPECT_TRUE(program.Keys(found, {QStringLiteral("alt+y")}));
            program.Settle(1500);
            if (!program.WaitForWindowGone(QStringLiteral("^Tessary$"), 3000)) {
                ADD_FAILURE() << "a message that is no question stands: the upload failed";
                const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
                if (!keep.isEmpty())
                    program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-message.png")));
                return {};
            }
        }
    }
    ADD_FAILURE() << "no summary after the upload\n" << program.VisibleWindows().toStdString();
    return {};
}

// The road's site published to an SFTP server the test starts: Publish to
// Web, the hosting offer declined, a new account made in the account
// manager (protocol, server, port, folder, user, password typed for the
// run), Yes to the server's unknown host key. The server then holds the
// three pages and everything its list names, as listed, and the summary
// shows the account's address with the home page. Published again in the
// same run, the dialog still has the password, the host key is known and
// only the list file goes up.
void PublishToAnSftpServerStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    if (!UploadServer::Available(CFTPInfo::Sftp))
        GTEST_SKIP() << "scripts/install-deps.sh installs python3-asyncssh";
    UploadServer::Options options;
    options.protocol = CFTPInfo::Sftp;
    options.hostKey = dir.File(QStringLiteral("host-key.pem"));
    ASSERT_EQ(MakeHostKey(options.hostKey).toStdString(), "");
    UploadServer server(options);
    ASSERT_TRUE(server.GetError().isEmpty()) << server.GetError().toStdString();
    const QString siteFolder = QDir(server.GetRoot()).filePath(QStringLiteral("site"));

    QString dialog = OpenPublishToWeb(program, window, true);
    ASSERT_FALSE(dialog.isEmpty());
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27319)) << "Accounts...";
    const QString accounts = program.WaitForWindow(QStringLiteral("^Choose FTP Account$"));
    ASSERT_FALSE(accounts.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(51053)) << "New, its name chosen to be typed over";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Road server"), {QStringLiteral("Tab")}));
    // The protocol list takes the first letter.
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("S"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("127.0.0.1"), {QStringLiteral("Tab"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QString::number(server.GetPort()), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("/site"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("tester"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("secret"), {QStringLiteral("Tab"), QStringLiteral("Tab")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("http://www.example.org"), {}));
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-1-account.png")));
    // Enter in the address takes the dialog's default button, OK.
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Choose FTP Account$")));
    SettledView(program);
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-2-dialog.png")));
    ASSERT_TRUE(program.ClickControl(1)) << "OK publishes";
    int questions = 0;
    QString summary = UploadUpToTheSummary(program, questions);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(questions, 1) << "the unknown host key is asked about once";
    EXPECT_TRUE(Bytes(dir.File(QStringLiteral("home/XDG_CONFIG_HOME/tessary/known_hosts"))).contains("127.0.0.1"))
        << "the key is kept beside the user's settings";
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("publish-web-3-summary.png")));

    const QStringList listed = ServerFilesAsListed(siteFolder);
    EXPECT_EQ(listed.filter(QRegularExpression(QStringLiteral("\\.html$"))).size(), 3) << listed.join(u' ').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("index.html")));
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const QString& path) {
        return !path.endsWith(QLatin1String(".html"));
    })) << "the page's picture goes up too";
    QStringList onServer;
    QDirIterator files(siteFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        onServer << QDir(siteFolder).relativeFilePath(files.next());
    onServer.removeAll(QStringLiteral("TessaryDb.txt"));
    onServer.sort();
    QStringList sortedListed = listed;
    sortedListed.sort();
    EXPECT_EQ(onServer, sortedListed) << "nothing but what is listed: no part file left";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));

    // Again in the same run, nothing changed.
    server.ClearLog();
    dialog = OpenPublishToWeb(program, window, false);
    ASSERT_FALSE(dialog.isEmpty());
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(1)) << "OK publishes";
    questions = 0;
    summary = UploadUpToTheSummary(program, questions);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(questions, 0) << "the host key is known now";
    const QStringList opened = server.GetLog().filter(QStringLiteral("OPEN "));
    ASSERT_EQ(opened.size(), 1) << "only the list file goes up: " << server.GetLog().join(u'|').toStdString();
    EXPECT_TRUE(opened.first().contains(QLatin1String("TessaryDb"))) << opened.first().toStdString();
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

// Published to a folder, the summary offers the browser to view the site
// in beside its button.
void FolderSummaryBrowserStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    QString summary;
    PublishUpToTheSummary(program, window, dir.File(QStringLiteral("folder")), false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    const QRect button = program.ControlRect(27427);
    const QRect browsers = program.ControlRect(27305);
    EXPECT_FALSE(button.isEmpty()) << "View site in web browser";
    EXPECT_FALSE(browsers.isEmpty()) << "the browser list shows";
    EXPECT_FALSE(program.ControlRect(27306).isEmpty()) << "its label";
    EXPECT_LT(std::abs(browsers.center().y() - button.center().y()), 8) << "in the button's row";
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
}

// The tops of the check boxes the Problem Filter draws in its list, one
// for each kind, in kind order: a box's frame is a dark line at least ten
// pixels long between 12 and 27 pixels from the list's left edge, where
// neither the group pictures nor the names reach so far.
std::vector<int> ProblemFilterBoxes(const QImage& screen, const QRect& list)
{
    std::vector<int> edges;
    for (int y = list.top(); y <= list.bottom() && y < screen.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = list.left() + 12; x <= list.left() + 27 && x < screen.width(); ++x) {
            run = qGray(screen.pixel(x, y)) < 60 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 10 && (edges.empty() || y > edges.back() + 1))
            edges.push_back(y);
        else if (longest >= 10)
            edges.back() = y; // the frame is two pixels thick: keep its last row
    }
    // Each box gives its top and its bottom edge.
    std::vector<int> tops;
    for (size_t i = 0; i + 1 < edges.size(); i += 2)
        tops.push_back(edges[i]);
    return tops;
}

// Tools > Site Checker on the road's site, Start: the Problem Filter's box
// of "Creative text contains unsafe fonts" clicked and OK hides those
// problems from the list at once; Restore Defaults and OK bring them back,
// without a new scan.
void ProblemFilterStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kFilterButton = 25978;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kFilterList = 24882;
    constexpr unsigned kRestoreDefaults = 24883;
    constexpr int kCreativeTextKind = 18;
    const auto screen = [&program, &dir](const QString& name) {
        const QString path = dir.File(name + QStringLiteral(".png"));
        program.SaveScreen(path);
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(name + QStringLiteral(".png")));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35267);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
    SettledView(program);
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_FALSE(list.isEmpty()) << "the scan shows its list";
    const QImage scanned = screen(QStringLiteral("10-filter-scanned")).copy(list);

    // The filter: one box per kind, every one ticked on a fresh run.
    const auto openFilter = [&](QRect& filterList) {
        EXPECT_TRUE(program.ClickControl(kFilterButton)) << "the page shows the filter button";
        const QString filter = program.WaitForWindow(QStringLiteral("^Problem Filter$"));
        EXPECT_FALSE(filter.isEmpty()) << "the button opens the Problem Filter";
        SettledView(program);
        filterList = program.ControlRect(kFilterList);
        EXPECT_FALSE(filterList.isEmpty()) << "the filter lists the kinds";
        return filter;
    };
    QRect filterList;
    QString filter = openFilter(filterList);
    ASSERT_FALSE(filter.isEmpty());
    ASSERT_FALSE(filterList.isEmpty());
    const QImage opened = screen(QStringLiteral("10-filter-open"));
    const std::vector<int> boxes = ProblemFilterBoxes(opened, filterList);
    ASSERT_GT(boxes.size(), size_t(kCreativeTextKind)) << "the filter shows the kinds down to the text ones";
    ASSERT_TRUE(program.Click(QPoint(filterList.left() + 20, boxes[kCreativeTextKind] + 6)));
    SettledView(program);
    const QImage unticked = screen(QStringLiteral("10-filter-unticked"));
    const QRect box(filterList.left() + 12, boxes[kCreativeTextKind], 20, 14);
    EXPECT_GT(ChangedPixels(unticked.copy(box), opened.copy(box)), 3)
        << "the click takes the tick out of the box";
    ASSERT_TRUE(program.Keys(filter, {QStringLiteral("Return")})) << "Return presses the filter's OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Problem Filter$"))) << "OK closes the filter";
    SettledView(program);
    const QImage filtered = screen(QStringLiteral("10-filter-applied")).copy(list);
    EXPECT_GT(ChangedPixels(filtered, scanned), 50) << "the creative-text problems leave the list";

    filter = openFilter(filterList);
    ASSERT_FALSE(filter.isEmpty());
    ASSERT_TRUE(program.ClickControl(kRestoreDefaults)) << "the filter shows Restore Defaults";
    SettledView(program);
    ASSERT_TRUE(program.Keys(filter, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Problem Filter$")));
    SettledView(program);
    const QImage restored = screen(QStringLiteral("10-filter-restored")).copy(list);
    EXPECT_LT(ChangedPixels(restored, scanned), 20) << "Restore Defaults lists the problems as the scan found them";

    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);
}

// Tools > Site Checker on the road's site, Start, then the rows one by one
// (Down): Display on a problem of the second page shows that page in the
// view; wherever Edit is offered it opens an editor (Escape closes it), so
// that Edit never stands enabled only to do nothing.
void SiteCheckerDisplayAndEditStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kDisplay = 26695;
    constexpr unsigned kEdit = 26696;
    const QImage firstPage = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35267);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
    SettledView(program);
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_FALSE(list.isEmpty()) << "the scan shows its list";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 28))) << "the first row";
    SettledView(program);

    const auto windowCount = [&program] { return program.VisibleWindows().count(QLatin1Char('"')) / 2; };
    const int windows = windowCount();
    bool otherPageShown = false;
    int edited = 0;
    QImage lastList;
    for (int row = 0; row < 30; ++row) {
        const QString screen = dir.File(QStringLiteral("checker-rows.png"));
        ASSERT_TRUE(program.SaveScreen(screen));
        const QImage shownList = QImage(screen).copy(list);
        if (shownList == lastList)
            break; // Down stayed on the last row
        lastList = shownList;
        if (!program.ControlRect(kDisplay).isEmpty()) {
            ASSERT_TRUE(program.ClickControl(kDisplay));
            const QImage shown = program.GrabView().convertToFormat(QImage::Format_RGB32);
            otherPageShown = otherPageShown || ChangedPixels(PageArea(shown), PageArea(firstPage)) > 500;
        }
        if (!program.ControlRect(kEdit).isEmpty()) {
            ASSERT_TRUE(program.ClickControl(kEdit));
            bool opened = false;
            for (int wait = 0; wait < 20 && !opened; ++wait) {
                program.Settle(250);
                opened = windowCount() > windows;
            }
            EXPECT_TRUE(opened) << "Edit on row " << row << " opens an editor\n"
                                << program.VisibleWindows().toStdString();
            if (opened) {
                ++edited;
                ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Escape")}));
                for (int wait = 0; wait < 20 && windowCount() > windows; ++wait)
                    program.Settle(250);
                EXPECT_EQ(windowCount(), windows) << "Escape closes the editor";
            }
        }
        ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down")}));
        program.GrabView(); // the buttons as the next row leaves them
    }
    EXPECT_TRUE(otherPageShown) << "Display on a problem of the second page shows that page";
    ::testing::Test::RecordProperty("EditorsOpened", edited);
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);
}

// An HTML text frame drawn on the third page and typed into. Format >
// Bullets and Numbering shows the web list kinds: "Upper Case Roman" and OK
// number the paragraph at the caret. Format > Paragraph, its HTML page found
// in the tree by its letter, <H1> clicked and Return make the first
// paragraph a heading. The site published holds the heading as "h1" and the
// list as an "ol" of upper-case Roman numbers.
void HtmlFrameListAndHeadingPublishedStep(RoadProgram& program, const QString& window, TempDir& dir,
                                          QRect& frameArea)
{
    const QRect tool = program.ButtonRect(34544);
    ASSERT_FALSE(tool.isEmpty()) << "the toolbox shows the frame tool";
    ASSERT_TRUE(program.Click(QPoint(tool.left() + 10, tool.center().y())));
    const QRect view = program.ViewRect();
    const QPoint from = view.topLeft() + QPoint(kRulers + 120, kRulers + 330);
    const QPoint to = from + QPoint(260, 90);
    frameArea = QRect(from + QPoint(4, 4) - view.topLeft(), to - QPoint(4, 4) - view.topLeft());
    SettledView(program);
    ASSERT_TRUE(program.Drag(from, to));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Tidings")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Alpha")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Beta")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("web-list-typed"));

    ASSERT_FALSE(OpenBulletsAndNumbering(program, window).isEmpty());
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27361)) << "the web page shows Upper Case Roman";
    ASSERT_TRUE(program.ClickControl(1)) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "OK closes the dialog";
    const QImage numbered = SettledView(program);
    Keep(numbered, QStringLiteral("web-list-numbered"));
    EXPECT_GT(ChangedPixels(numbered.copy(frameArea), typed.copy(frameArea)), 100)
        << "the paragraph takes its number";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+Home")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    // "&Paragraph" shares its letter with "&Picture": the letter chooses it,
    // Return opens it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("p"), QStringLiteral("Return")}));
    const QString paragraph = program.WaitForWindow(QStringLiteral("^Text Style$"));
    ASSERT_FALSE(paragraph.isEmpty()) << "Format > Paragraph shows the Text Style dialog";
    SettledView(program);
    // A click below the tree's items gives it the keyboard, and "h" chooses
    // the HTML page; a click on the list's second row, <H1>, and Return.
    ASSERT_TRUE(program.ClickControl(25916)) << "the page tree";
    ASSERT_TRUE(program.Keys(paragraph, {QStringLiteral("h")}));
    SettledView(program);
    const QRect tags = program.ControlRect(27013);
    ASSERT_FALSE(tags.isEmpty()) << "the HTML page shows its tags";
    ASSERT_TRUE(program.Click(QPoint(tags.left() + 30, tags.top() + 24)));
    ASSERT_TRUE(program.Keys(paragraph, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style$"))) << "Return is OK";

    const QString folder = dir.File(QStringLiteral("published"));
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    QString page;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QString html = QString::fromUtf8(Bytes(QDir(folder).filePath(name)));
        if (html.contains(QStringLiteral("Tidings")))
            page = html;
    }
    ASSERT_FALSE(page.isEmpty()) << "a published page holds the frame's text";
    static const QRegularExpression heading(QStringLiteral("<h1[^>]*>(<[^>]*>)*Tidings"));
    EXPECT_TRUE(heading.match(page).hasMatch())
        << "the first paragraph is published as a heading\n"
        << page.mid(std::max(0, int(page.indexOf(QStringLiteral("Tidings"))) - 300), 400).toStdString();
    static const QRegularExpression list(QStringLiteral("<ol[^>]*>\\s*<li[^>]*>(<[^>]*>)*Beta"));
    EXPECT_TRUE(list.match(page).hasMatch()) << "the numbered paragraph is a list item";
    EXPECT_FALSE(page.contains(QStringLiteral("<ol")) &&
                 page.indexOf(QStringLiteral("<ol")) < page.indexOf(QStringLiteral("Alpha")))
        << "the paragraph between stays out of the list";
    EXPECT_TRUE(page.contains(QStringLiteral("list-style-type: upper-roman"))) << "its numbers are Roman";
}

// Format > Text Style Palette lists the site's heading style, which no
// default style stands above; its letter chooses it in the tree and Return
// (Apply) gives it to the paragraph at the caret. Ctrl+Z takes it back.
void PaletteAppliesTheSitesStyleStep(RoadProgram& program, const QString& window, const QRect& frameArea)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("y")}));
    const QString palette = program.WaitForWindow(QStringLiteral("^Text Style Palette$"));
    ASSERT_FALSE(palette.isEmpty()) << "Format > Text Style Palette shows the palette";
    ASSERT_TRUE(program.Keys(palette, {QStringLiteral("r")})) << "Road Heading";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24573).isEmpty()) << "a style is chosen: Create is offered";
    ASSERT_TRUE(program.Keys(palette, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Text Style Palette$"))) << "Apply closes the palette";
    const QImage styled = SettledView(program);
    Keep(styled, QStringLiteral("palette-applied"));
    const QRect text = frameArea.adjusted(-4, -4, 120, 60);
    EXPECT_GT(ChangedPixels(styled.copy(text), before.copy(text)), 300) << "the paragraph takes the heading style";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(text), before.copy(text)), 150) << "Ctrl+Z gives the paragraph its style back";
}

// The story editor on the frame: Tools > Word Count opens the wizard on the
// editor's story; Next counts and shows the counts, Finish ends it.
void WordCountInTheStoryEditorStep(RoadProgram& program, const QString& window, const QRect& frameArea)
{
    ASSERT_TRUE(program.ClickInView(QPoint(frameArea.left() + 10, frameArea.top() + 6)));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+e")}));
    const QString editor = program.WaitForWindow(QStringLiteral(" - Textora$"));
    ASSERT_FALSE(editor.isEmpty()) << "Ctrl+E opens the story editor\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("w")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Word Count Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "Tools > Word Count opens the wizard\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(24587).isEmpty()) << "the editor's story can be counted";
    EXPECT_TRUE(program.ControlRect(27610).isEmpty()) << "no counts before Next";
    ASSERT_TRUE(program.ClickControl(0x3024)) << "Next";
    program.Settle(1000);
    program.GrabView();
    EXPECT_FALSE(program.ControlRect(27610).isEmpty()) << "Next shows the counts";
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("word-count.png")));
    ASSERT_TRUE(program.ClickControl(0x3025)) << "Finish";
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Word Count Wizard$"))) << "Finish ends the wizard";
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("ctrl+e")}));
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral(" - Textora$"))) << "Finish closes the editor";
}

// The checker's Problem column is wider than the list's room. A click on a
// row near the right of that column chooses the row and leaves the list
// where it stood: the header's tick box and the footer's count stay in view.
void SiteCheckerRowClickKeepsTheListStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kDisplay = 26695;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35267);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
    SettledView(program);
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_FALSE(list.isEmpty()) << "the scan shows its list";
    const QString screen = dir.File(QStringLiteral("checker-sideways.png"));
    ASSERT_TRUE(program.SaveScreen(screen));
    const QImage before = QImage(screen).copy(list);
    Keep(before, QStringLiteral("checker-scanned"));
    // Near the right edge of the list's room, on the first row: the Problem
    // column runs on past it.
    ASSERT_TRUE(program.Click(QPoint(list.right() - 30, list.top() + 28)));
    SettledView(program);
    ASSERT_TRUE(program.SaveScreen(screen));
    const QImage after = QImage(screen).copy(list);
    Keep(after, QStringLiteral("checker-row-chosen"));
    EXPECT_FALSE(program.ControlRect(kDisplay).isEmpty()) << "the click chose a row";
    // Above the first row, whose highlight frame starts at its top.
    const QRect header(0, 0, 90, 16);
    EXPECT_EQ(after.copy(header), before.copy(header)) << "the header and its tick box stay where they were";
    const QRect footer(0, list.height() - 42, 90, 24);
    EXPECT_EQ(after.copy(footer), before.copy(footer)) << "the footer's count stays in view";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);
}

}  // namespace

TEST(Road, APublishingWarningLeadsToItsEditor)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/warned.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithRefusedPageName(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("warned"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    PublishingWarningEditStep(program, window, dir.File(QStringLiteral("published")));
    if (HasFatalFailure())
        return;
    // Publishing recorded its time: Exit asks, and No leaves the file.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(question.isEmpty()) << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

// Publishing shows its progress in the status bar while the pages are
// written; by the time the summary shows, the bar is gone again, and the
// next publish (the pictures now cached) writes the same pages.
TEST(Road, PublishingShowsItsProgressOnlyWhileItRuns)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         QString summary;
                         PublishUpToTheSummary(program, window, dir.File(QStringLiteral("first")), false, summary);
                         if (::testing::Test::HasFatalFailure())
                             return;
                         SettledView(program);
                         EXPECT_TRUE(program.ControlRect(31300).isEmpty()) << "no progress is left in the status bar";
                         ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
                         ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
                         PublishToFolder(program, window, dir.File(QStringLiteral("again")), false);
                         SettledView(program);
                         EXPECT_TRUE(program.ControlRect(31300).isEmpty());
                         const QStringList first =
                             QDir(dir.File(QStringLiteral("first"))).entryList({QStringLiteral("*.html")}, QDir::Files);
                         EXPECT_EQ(QDir(dir.File(QStringLiteral("again"))).entryList({QStringLiteral("*.html")}, QDir::Files),
                                   first);
                     }});
}

// A site whose master holds a blue footer attached to the page bottom, its
// second page 300 pixels taller: the view shows the footer, and the
// published pages put it 300 pixels lower on the taller page, each the
// same distance above its page's bottom.
TEST(Road, AMasterFooterIsPublishedAtTheBottomOfEachPage)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/footer.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithMasterFooter(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("footer"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    const QImage shown = SettledView(program);
    EXPECT_FALSE(ColourBox(shown, qRgb(0x20, 0x40, 0xC0)).isEmpty()) << "the view shows the master's footer";
    Keep(shown, QStringLiteral("9-master-footer"));

    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    // The footer is the one object 200 pixels wide, at 60 from the left.
    static const QRegularExpression footer(QStringLiteral("left:60px; top:(\\d+)px; width:200px"));
    std::vector<int> tops;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = footer.match(QString::fromUtf8(Bytes(QDir(folder).filePath(name))));
        if (match.hasMatch())
            tops.push_back(match.captured(1).toInt());
    }
    ASSERT_EQ(tops.size(), 2u) << "both pages publish the footer";
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops[1] - tops[0], 300) << "the taller page has it 300 pixels lower";
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheSiteIsPublishedToAnSftpServerAndAgainWithOnlyItsList)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {PublishToAnSftpServerStep, FolderSummaryBrowserStep});
}

// An FTPS server whose certificate comes from the user's own authority,
// named in the FTP settings ("CAFile") before the program starts, with an
// account stored there whose password is typed: Publish to Web trusts the
// server through the setting and the site goes up.
TEST(Road, AnFtpsServerOfTheUsersOwnAuthorityIsTrustedThroughTheSetting)
{
    if (!UploadServer::Available(CFTPInfo::Ftps))
        GTEST_SKIP() << "scripts/install-deps.sh installs python3-pyftpdlib and python3-openssl";
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const TestCertificates certificates = TestCertificates::Make(dir.Path(), QStringLiteral("own"));
    ASSERT_TRUE(certificates.error.isEmpty()) << certificates.error.toStdString();
    UploadServer::Options options;
    options.protocol = CFTPInfo::Ftps;
    options.certificate = certificates.serverCertificate;
    options.key = certificates.serverKey;
    UploadServer server(options);
    ASSERT_TRUE(server.GetError().isEmpty()) << server.GetError().toStdString();

    RoadProgram program(display, dir.File(QStringLiteral("home")));
    {
        // The user's settings as the program will read them at its start.
        VCRegistry settings(0);
        ASSERT_TRUE(settings.Open(dir.File(QStringLiteral("home/XDG_CONFIG_HOME/tessary/registry.txt"))));
        CFTPInfo account = server.Account(QString());
        account.SetFriendlyName(u"Own authority");
        account.SetHttpUrl(u"http://www.example.org/");
        FTPAccountManager* accounts = FTPAccountManager::Instance();
        accounts->SetRegistry(&settings);
        const bool saved = accounts->SaveAccountDetails({account});
        accounts->SetRegistry(nullptr);
        ASSERT_TRUE(saved);
        ASSERT_TRUE(settings.Set(FTPAccountManager::SettingsKey(), CString(u"CAFile"),
                                 CString(certificates.caCertificate)));
    }
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::FirstPage);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString dialog = OpenPublishToWeb(program, window, false);
    ASSERT_FALSE(dialog.isEmpty()) << "with an account stored there is no hosting offer";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27389)) << "the password box";
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("secret"), {}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(1)) << "OK publishes";
    int questions = 0;
    const QString summary = UploadUpToTheSummary(program, questions);
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_EQ(questions, 0);
    const QStringList listed = ServerFilesAsListed(QDir(server.GetRoot()).filePath(QStringLiteral("site")));
    EXPECT_EQ(listed.filter(QRegularExpression(QStringLiteral("\\.html$"))).size(), 3) << listed.join(u' ').toStdString();
    EXPECT_TRUE(server.GetLog().filter(QRegularExpression(QStringLiteral("^(AUTH|PBSZ)"))).size() >= 1)
        << "TLS was asked for: " << server.GetLog().join(u'|').toStdString();
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheProblemFilterHidesAKindUntilItsDefaultsReturn)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         ProblemFilterStep(program, window, dir);
                     }});
}

TEST(Road, TheSiteCheckerDisplaysAProblemsPageAndEditsOnlyWithAnEditor)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         SiteCheckerDisplayAndEditStep(program, window, dir);
                     }});
}

TEST(Road, AnHtmlFramesListAndHeadingArePublishedTheSitesStyleAppliedAndItsWordsCounted)
{
    QRect frameArea;
    RunOnTheRoadSite(RoadSiteView::ThirdPage,
                     {[&](RoadProgram& program, const QString& window, TempDir& dir) {
                          HtmlFrameListAndHeadingPublishedStep(program, window, dir, frameArea);
                      },
                      [&](RoadProgram& program, const QString& window, TempDir&) {
                          PaletteAppliesTheSitesStyleStep(program, window, frameArea);
                      },
                      [&](RoadProgram& program, const QString& window, TempDir&) {
                          WordCountInTheStoryEditorStep(program, window, frameArea);
                      }});
}

TEST(Road, AClickOnASiteCheckerRowLeavesTheListWhereItStood)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         SiteCheckerRowClickKeepsTheListStep(program, window, dir);
                     }});
}
