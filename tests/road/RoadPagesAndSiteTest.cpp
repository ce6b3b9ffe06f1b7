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

// File > Print Preview: the printer sheets in place of the page, the
// preview's zoom tool current; Page Down steps to the next sheet; a second
// File > Print Preview brings the page back as it was.
void PrintPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    const QString pageTool = program.CurrentTool();
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage sheets = SettledView(program);
    Keep(sheets, QStringLiteral("10-print-preview"));
    EXPECT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the preview shows with its zoom tool";
    EXPECT_GT(ChangedPixels(sheets, page), 1000) << "the sheets show in place of the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
    const QImage next = SettledView(program);
    Keep(next, QStringLiteral("10-print-preview-next"));
    EXPECT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "the next sheet, still in preview";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("10-print-preview-closed"));
    EXPECT_EQ(program.CurrentTool(), pageTool) << "the page view is back with its tool";
    EXPECT_LT(ChangedPixels(back, page), 200) << "the page shows as it did";
}

// Print preview's Multisheet pane opens the sheet-grid flyout above it (the
// status bar is at the bottom of the screen); a click on the second cell of
// the second row shows the sheets two by two; the preview is closed again.
void MultisheetStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage single = SettledView(program);
    const QRect pane = program.ButtonRect(34950);
    ASSERT_FALSE(pane.isEmpty()) << "the Multisheet pane shows, enabled";
    ASSERT_TRUE(program.Click(pane.center()));
    program.GrabView();
    // The flyout's status line (control 31316) names the flyout's place:
    // cells of 26 pixels 2 apart from a 2-pixel edge, the 3-pixel inset
    // status line above an upward grid (whose row 0 is the bottom one) or
    // below a downward one.
    const QRect status = program.ControlRect(31316);
    ASSERT_FALSE(status.isEmpty()) << "Multisheet opens the flyout\n" << program.VisibleWindows().toStdString();
    const bool upward = status.top() < pane.top();
    const QPoint cell(status.left() - 3 + 28 + 2 + 13, upward ? status.top() + 37 : status.top() - 15);
    ASSERT_TRUE(program.Click(cell));
    const QImage grid = SettledView(program);
    Keep(grid, QStringLiteral("10-print-preview-2x2"));
    EXPECT_EQ(program.CurrentTool(), QStringLiteral("ZoomTool")) << "still in preview";
    EXPECT_TRUE(program.ControlRect(31316).isEmpty()) << "the flyout closed";
    EXPECT_GT(ChangedPixels(grid, single), 1000) << "four sheets show in place of one";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    const QImage back = SettledView(program);
    EXPECT_LT(ChangedPixels(back, page), 200) << "the page shows as it did";
}

// Tools > Page Properties opens the Site Manager on its Page Properties
// group; Down through the tree reaches the Search Engine page with its
// sitemap box; Tab into the list, Right to "Override Site" and Space ticks
// it for the home page; Close writes it as the page's one step and Ctrl+Z
// takes it back. Then Tools > Anchor Manager opens the Anchor page.
void SiteManagerSearchEngineStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect item = program.ButtonRect(35255);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists Page Properties";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens";
    QStringList down;
    for (int i = 0; i < 7; ++i)
        down << QStringLiteral("Down");
    ASSERT_TRUE(program.Keys(manager, down));
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(24578).isEmpty()) << "the Search Engine page shows its sitemap box";
    EXPECT_FALSE(program.ControlRect(26693).isEmpty()) << "and the way to the site's settings";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Tab"), QStringLiteral("Right"), QStringLiteral("space")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);

    // Tools > Anchor Manager opens the Site Manager on its Anchor page, with
    // its page filter; Escape closes it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect anchors = program.ButtonRect(35238);
    ASSERT_FALSE(anchors.isEmpty()) << "the Tools menu lists the Anchor Manager";
    ASSERT_TRUE(program.Click(anchors.center()));
    const QString anchorManager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(anchorManager.isEmpty()) << "the Anchor Manager opens the Site Manager";
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25965).isEmpty()) << "the Anchor page shows its page filter";
    ASSERT_TRUE(program.Keys(anchorManager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
}

// Tools > Text Manager opens the Site Manager on its Text page: the page
// filter and the story list show; a click on the first row, Tab to Auto
// Name, Space to clear it and Tab into Story Name lets a name be typed,
// which Return gives the story; Close ends the Site Manager and Ctrl+Z on
// the page takes the name back.
void SiteManagerTextStep(RoadProgram& program, const QString& window)
{
    const QString manager = OpenSiteManagerFromTools(program, window, 35274, "Text Manager");
    ASSERT_FALSE(manager.isEmpty());
    EXPECT_FALSE(program.ControlRect(25965).isEmpty()) << "the Text page shows its page filter";
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "and its list of stories";
    // The first row's page name, under the heading and right of its box.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Tab"), QStringLiteral("space"), QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Type(manager, QStringLiteral("Road story")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Return")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
}

// Tools > Hyperlink Manager: the Site Manager opens on its Hyperlink page,
// with the link kinds and the list of the site's links; Close ends it.
void SiteManagerHyperlinkStep(RoadProgram& program, const QString& window)
{
    ASSERT_FALSE(OpenSiteManagerFromTools(program, window, 35249, "Hyperlink Manager").isEmpty());
    EXPECT_FALSE(program.ControlRect(27165).isEmpty()) << "the Hyperlink page shows its link kinds";
    const QRect list = program.ControlRect(25969);
    EXPECT_FALSE(list.isEmpty()) << "and its list of links";
    // A click on the first row selects it and changes nothing.
    if (!list.isEmpty())
        ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
}

// The form flyout's wizard item runs the form wizard: a new form designed there
// (a submit button added on the contents page, Next, Finish) is placed with
// a click and shows on the page; Ctrl+Z takes it away again.
void FormWizardStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    // The flyout's first item builds a form with the wizard (with no form
    // selected, a new one).
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect wizardItem = program.ButtonRect(35372);
    ASSERT_FALSE(wizardItem.isEmpty()) << "the flyout lists the form wizard";
    ASSERT_TRUE(program.Click(wizardItem.center()));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Form Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "the item opens the form wizard\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    // The wizard's buttons by their command ids: Next, then Finish.
    constexpr unsigned kNext = 0x3024;
    constexpr unsigned kFinish = 0x3025;
    ASSERT_TRUE(program.ClickControl(kNext)) << "the start page goes on to the contents";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(27527)) << "the contents page adds a submit button";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kNext)) << "the contents go on to the submission page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kFinish));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Form Wizard$"))) << "Finish closes the wizard";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the built form goes to the form tool";
    const QPoint corner(kRulers + 300, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-form-wizard"));
    const QRect area(corner, QSize(80, 40));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 100) << "the form shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-form-wizard-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the form away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Tools > Site Checker, Quick Scan: the first problem with a fix is
// chosen with the arrow keys, and the Fix dialog's Fix applies it; a rescan
// lists the site otherwise, and once Ctrl+Z on the page has taken the fix
// back, a rescan lists it as before.
void SiteCheckerFixStep(RoadProgram& program, const QString& window, const QString& shots)
{
    constexpr unsigned kCheckerList = 25969;
    constexpr unsigned kStart = 25979;
    constexpr unsigned kFixPageButton = 26697;
    constexpr unsigned kFixButton = 24251;
    const auto screen = [&program, &shots](const QString& name) {
        const QString path = QDir(shots).filePath(name + QStringLiteral(".png"));
        program.SaveScreen(path);
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            QFile::copy(path, QDir(keep).filePath(name + QStringLiteral(".png")));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };
    // Opens the checker, scans, and answers the list as the screen shows it.
    const auto scan = [&](const QString& name, QString& manager) {
        EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
        SettledView(program);
        const QRect item = program.ButtonRect(35267);
        EXPECT_FALSE(item.isEmpty()) << "the Tools menu lists the Site Checker";
        EXPECT_TRUE(!item.isEmpty() && program.Click(item.center()));
        manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
        if (manager.isEmpty())
            return QImage();
        SettledView(program);
        EXPECT_TRUE(program.ClickControl(kStart)) << "the page shows Start";
        SettledView(program);
        const QRect list = program.ControlRect(kCheckerList);
        EXPECT_FALSE(list.isEmpty()) << "the page shows its list";
        return list.isEmpty() ? QImage() : screen(name).copy(list);
    };
    const auto close = [&](const QString& manager) {
        EXPECT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
        EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
        SettledView(program);
    };

    QString manager;
    const QImage found = scan(QStringLiteral("9-site-checker-found"), manager);
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens on the Site Checker page";
    ASSERT_FALSE(found.isNull());
    // A click on the first row's page name, then Down from row to row until
    // the page's Fix button is enabled.
    const QRect list = program.ControlRect(kCheckerList);
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 28)));
    SettledView(program);
    for (int row = 0; row < 40 && program.ControlRect(kFixPageButton).isEmpty(); ++row) {
        ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down")}));
        SettledView(program);
    }
    if (program.ControlRect(kFixPageButton).isEmpty())
        screen(QStringLiteral("9-site-checker-no-fix"));
    ASSERT_FALSE(program.ControlRect(kFixPageButton).isEmpty()) << "a problem of the site has a fix";
    ASSERT_TRUE(program.ClickControl(kFixPageButton));
    const QString fix = program.WaitForWindow(QStringLiteral("^Fix$"));
    ASSERT_FALSE(fix.isEmpty()) << "Fix opens the Fix dialog";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kFixButton)) << "the dialog offers the fix";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Fix$"))) << "Fix applies it and closes the dialog";
    SettledView(program);
    close(manager);
    if (::testing::Test::HasFatalFailure())
        return;

    const QImage fixed = scan(QStringLiteral("9-site-checker-fixed"), manager);
    ASSERT_FALSE(fixed.isNull());
    EXPECT_GT(ChangedPixels(fixed, found), 50) << "the fixed problem is no longer listed";
    close(manager);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);

    const QImage undone = scan(QStringLiteral("9-site-checker-undone"), manager);
    ASSERT_FALSE(undone.isNull());
    EXPECT_LT(ChangedPixels(undone, found), 20) << "after Ctrl+Z the rescan lists the site as before";
    close(manager);
}

// The Connector flyout on the Standard Objects bar: its face chooses the
// connector tool, a drag across the page draws a connector there, and
// Ctrl+Z takes it away again; the pointer tool comes back.
// The calendar item of the table flyout: a click on the page opens the
// calendar wizard, Finish through its pages places this month's calendar
// there, and Ctrl+Z takes it away.
void CalendarStep(RoadProgram& program, const QString& window, QImage* placedOut = nullptr)
{
    const QImage before = SettledView(program);
    const QRect tableFlyout = program.ButtonRect(34569);
    ASSERT_FALSE(tableFlyout.isEmpty()) << "the Standard Objects bar shows the table flyout";
    ASSERT_TRUE(program.Click(QPoint(tableFlyout.right() - 3, tableFlyout.center().y())));
    SettledView(program);
    const QRect calendarItem = program.ButtonRect(35130);
    ASSERT_FALSE(calendarItem.isEmpty()) << "the flyout lists the calendar";
    ASSERT_TRUE(program.Click(calendarItem.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "CalendarCreateTool") << "the item chooses the calendar tool";
    const QPoint corner(kRulers + 240, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Calendar Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "a click opens the calendar wizard\n" << program.VisibleWindows().toStdString();
    // Next through the date, style, options, general and events pages, then
    // Finish on the format page (the wizard's buttons by their ids).
    constexpr unsigned kNext = 12324, kFinish = 12325;
    for (int page = 0; page < 5; ++page) {
        program.Settle(500);
        program.GrabView();
        ASSERT_TRUE(program.ClickControl(kNext)) << "Next shows on page " << page;
    }
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kFinish)) << "Finish shows on the format page";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$"))) << "Finish closes the wizard";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-calendar"));
    if (placedOut)
        *placedOut = placed;
    const QRect area(corner, QSize(150, 120));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 200) << "the calendar shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-calendar-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the calendar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Tools > Calendar Event Manager: a personal event made for today in the
// list page and saved; then a calendar made with personal events shows
// where it was placed, with the event (unlike the same calendar made
// without), selected with its own bar of month and year boxes, and Ctrl+Z
// takes it away.
void CalendarEventsStep(RoadProgram& program, const QString& window, const QImage& withoutEvents)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect managerItem = program.ButtonRect(35241);
    ASSERT_FALSE(managerItem.isEmpty()) << "the Tools menu lists the Calendar Event Manager";
    ASSERT_TRUE(program.Click(managerItem.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Calendar Event Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the event manager opens\n" << program.VisibleWindows().toStdString();
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(25801)) << "the list page offers New";
    const QString event = program.WaitForWindow(QStringLiteral("^Calendar Event$"));
    ASSERT_FALSE(event.isEmpty()) << "New opens the event dialog";
    program.Settle(500);
    ASSERT_TRUE(program.Type(event, QStringLiteral("Road party")));
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "the event dialog's OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Event$"))) << "a described event closes it";
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26567)) << "Save is enabled after the new event";
    program.Settle(300);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Event Manager$"))) << "Close closes it unasked";

    const QRect tableFlyout = program.ButtonRect(34569);
    ASSERT_FALSE(tableFlyout.isEmpty());
    ASSERT_TRUE(program.Click(QPoint(tableFlyout.right() - 3, tableFlyout.center().y())));
    SettledView(program);
    const QRect calendarItem = program.ButtonRect(35130);
    ASSERT_FALSE(calendarItem.isEmpty());
    ASSERT_TRUE(program.Click(calendarItem.center()));
    SettledView(program);
    const QPoint corner(kRulers + 240, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Calendar Wizard$")).isEmpty());
    constexpr unsigned kNext = 12324, kFinish = 12325, kPersonal = 26091;
    for (int page = 0; page < 5; ++page) {
        program.Settle(500);
        program.GrabView();
        // The events page is the fifth; its box is ticked by its square,
        // at the left (the box's row is wider than what takes a click).
        if (page == 4) {
            const QRect personal = program.ControlRect(kPersonal);
            ASSERT_FALSE(personal.isEmpty()) << "the events page offers personal events";
            ASSERT_TRUE(program.Click(QPoint(personal.left() + 7, personal.center().y())));
        }
        ASSERT_TRUE(program.ClickControl(kNext));
    }
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kFinish));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-calendar-events"));
    const QRect area(corner, QSize(150, 120));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 200) << "the calendar shows where it was placed";
    // Today's event, when its column is in the view (the road's view shows
    // Monday to Thursday whole).
    if (!withoutEvents.isNull() && QDate::currentDate().dayOfWeek() <= 4)
        EXPECT_GT(ChangedPixels(placed, withoutEvents), 10) << "today's event shows";
    EXPECT_EQ(program.CurrentTool().toStdString(), "CalendarEditTool") << "the new calendar's own tool";
    EXPECT_FALSE(program.ButtonRect(31355).isEmpty()) << "its bar shows the month box";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 20) << "Ctrl+Z takes the calendar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The View bar's Multi-page button opens the page-grid flyout below it; a
// click on the second cell of the second row shows the pages two by two.
// The button pressed again opens the flyout, and a press on a cell released
// off the grid picks nothing: the single page again.
void MultiPageStep(RoadProgram& program)
{
    // Whole pages first ("Full Page", one row above the zoom list's last):
    // at a close zoom the corner of one page and of four look alike.
    const QRect zoom = program.ButtonRect(34614);
    ASSERT_FALSE(zoom.isEmpty()) << "the View bar shows the zoom box";
    ASSERT_TRUE(program.Click(QPoint(zoom.right() - 6, zoom.center().y())));
    program.Settle();
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("End"), QStringLiteral("Up"), QStringLiteral("Return")}));
    const QImage page = SettledView(program);
    Keep(page, QStringLiteral("12-multi-page-single"));
    const QRect button = program.ButtonRect(35449);
    ASSERT_FALSE(button.isEmpty()) << "the View bar shows Multi-page";
    ASSERT_TRUE(program.Click(button.center()));
    program.GrabView();
    // The flyout's status line (control 31324): cells of 26 pixels 2 apart
    // from a 2-pixel edge, the 3-pixel inset status line below a downward
    // grid or above an upward one.
    const QRect status = program.ControlRect(31324);
    ASSERT_FALSE(status.isEmpty()) << "Multi-page opens the flyout\n" << program.VisibleWindows().toStdString();
    const bool upward = status.top() < button.top();
    const QPoint cell(status.left() - 3 + 28 + 2 + 13, upward ? status.top() + 37 : status.top() - 15);
    ASSERT_TRUE(program.Click(cell));
    const QImage grid = SettledView(program);
    Keep(grid, QStringLiteral("12-multi-page-2x2"));
    EXPECT_TRUE(program.ControlRect(31324).isEmpty()) << "the flyout closed";
    EXPECT_GT(ChangedPixels(grid, page), 1000) << "the pages show in a grid";
    // Again, pressed on a cell and released off the grid: nothing picked,
    // the single page again.
    ASSERT_TRUE(program.Click(button.center()));
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(31324).isEmpty()) << "the button opens the flyout again";
    ASSERT_TRUE(program.Drag(cell, button.center()));
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("12-multi-page-back"));
    EXPECT_TRUE(program.ControlRect(31324).isEmpty()) << "the release closes it";
    EXPECT_GT(ChangedPixels(back, grid), 1000) << "nothing picked: the single page again";
}

// View > Preview Active Layer shows the layer preview panel in the page
// window; the same item again closes it.
void LayerPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage page = SettledView(program);
    const auto previewItem = [&program, &window]() -> QRect {
        if (!program.Keys(window, {QStringLiteral("alt+v")}))
            return QRect();
        SettledView(program);
        return program.ButtonRect(34772);
    };
    QRect item = previewItem();
    ASSERT_FALSE(item.isEmpty()) << "the View menu lists Preview Active Layer";
    ASSERT_TRUE(program.Click(item.center()));
    const QImage shown = SettledView(program);
    Keep(shown, QStringLiteral("12-layer-preview"));
    ASSERT_FALSE(program.ControlRect(31055).isEmpty()) << "the layer preview panel shows\n"
                                                       << program.VisibleWindows().toStdString();
    item = previewItem();
    ASSERT_FALSE(item.isEmpty()) << "the View menu again";
    ASSERT_TRUE(program.Click(item.center()));
    const QImage closed = SettledView(program);
    EXPECT_TRUE(program.ControlRect(31055).isEmpty()) << "the same item again closes the panel";
    EXPECT_LT(ChangedPixels(closed, page), 200) << "the page shows as it did";
}

// Tools > File Manager opens the Site Manager on its Files page; Tab and
// the sound's name pick the row of the page's background sound, whose
// Modify leads to that page's Page Properties; Escape closes the sheet and
// then the Site Manager.
void FilesPageSoundStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    program.GrabView();
    const QRect item = program.ButtonRect(35245);
    ASSERT_FALSE(item.isEmpty()) << "the Tools menu lists the File Manager";
    ASSERT_TRUE(program.Click(item.center()));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the File Manager opens the Site Manager";
    SettledView(program);
    // Modify is listed once enabled: the root row, chosen at first, leads
    // nowhere.
    constexpr unsigned kModify = 26696;
    EXPECT_TRUE(program.ControlRect(kModify).isEmpty()) << "a folder has no source to modify";
    // Tab from the page tree into the file tree, where typing picks a row.
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Type(manager, QStringLiteral("tune")));
    Keep(SettledView(program), QStringLiteral("13-files-sound"));
    ASSERT_FALSE(program.ControlRect(kModify).isEmpty()) << "the sound's row leads to its source";
    ASSERT_TRUE(program.ClickControl(kModify));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Page Properties"));
    ASSERT_FALSE(sheet.isEmpty()) << "the sound's row leads to its page\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties"))) << "Escape closes the sheet";
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$")).isEmpty()) << "the Site Manager stays";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
}

// Edit > Delete Page on the second page asks in "Delete Page"; Yes takes the
// page away (the view shows another) and Ctrl+Z brings it back. Tools > Font
// Manager opens the Site Manager on its Font page: a click on the first
// font, Substitutions opens the font mapper (Escape leaves it), and Close
// ends the Site Manager.
void SiteManagerDeletePageAndFontsStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+Next")}));
    const QImage second = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34153);
    ASSERT_FALSE(item.isEmpty()) << "the Edit menu offers Delete Page";
    ASSERT_TRUE(program.Click(item.center()));
    const QString question = program.WaitForWindow(QStringLiteral("^Delete Page$"));
    ASSERT_FALSE(question.isEmpty()) << "Delete Page asks first\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+y")})) << "Yes";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Delete Page$")));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("sitemgr-page-deleted"));
    EXPECT_GT(ChangedPixels(deleted, second), 200) << "another page shows in place of the deleted one";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage restored = SettledView(program);
    EXPECT_LT(ChangedPixels(restored, second), 200) << "Ctrl+Z brings the page back";

    const QString fonts = OpenSiteManagerFromTools(program, window, 35247, "Font Manager");
    ASSERT_FALSE(fonts.isEmpty());
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "the Font page shows its fonts";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    SettledView(program);
    const QString before = program.VisibleWindows();
    ASSERT_TRUE(program.ClickControl(26696)) << "Substitutions";
    program.Settle(1000);
    // The mapper is titled with the font's name.
    const QString withMapper = program.VisibleWindows();
    EXPECT_GT(withMapper.count(QLatin1Char(',')), before.count(QLatin1Char(',')))
        << "Substitutions opens the font mapper\n" << withMapper.toStdString();
    // The mapper is the active window; Escape cancels it.
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Escape")}));
    program.Settle(1000);
    EXPECT_EQ(program.VisibleWindows(), before) << "Escape leaves the mapper";
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$"), 3000).isEmpty())
        << "and the Site Manager stays open";
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager\n"
                                                                            << program.VisibleWindows().toStdString();
}

// The white of the page in the view: fewer pixels for a narrower page.
int WhitePixels(const QImage& image)
{
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    return white;
}

// File > Page Setup: the width typed as 300 pixels for every page and OK
// make the page narrower; Ctrl+Z gives it its width back.
void PageSetupNarrowerAndUndoneStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const int whiteBefore = WhitePixels(PageArea(before));
    ASSERT_GT(whiteBefore, 1000) << "the page shows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("u")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Page Setup$"));
    ASSERT_FALSE(dialog.isEmpty()) << "File > Page Setup shows its dialog\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(27592)) << "the width edit";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("300")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Setup$"))) << "OK closes it";
    const QImage narrower = SettledView(program);
    Keep(narrower, QStringLiteral("14-page-setup-narrower"));
    EXPECT_LT(WhitePixels(PageArea(narrower)), whiteBefore * 9 / 10) << "the page is narrower";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("14-page-setup-undone"));
    EXPECT_NEAR(WhitePixels(PageArea(undone)), whiteBefore, whiteBefore / 50) << "Ctrl+Z gives the width back";
}

// In master page view, Page Down past the last master opens the page
// manager on its "Add" page, with the next master's name; Escape closes it
// and nothing is added.
void PageManagerPastTheLastMasterStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect toggle = program.ButtonRect(35304);
    ASSERT_FALSE(toggle.isEmpty()) << "the status bar's Page/Master Page button";
    ASSERT_TRUE(program.Click(toggle.center()));
    SettledView(program);
    ASSERT_TRUE(program.Focus(window));
    QString sheet;
    for (int press = 0; press < 6 && sheet.isEmpty(); ++press) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Next")}));
        sheet = program.WaitForWindow(QStringLiteral("^Master Page Manager$"), 2000);
    }
    ASSERT_FALSE(sheet.isEmpty()) << "Page Down past the last master asks to add one\n"
                                  << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25283).isEmpty())
        << "the sheet shows its Add page with the new master's name";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Master Page Manager$")));
    SettledView(program);
    ASSERT_TRUE(program.Click(program.ButtonRect(35304).center())) << "back to the pages";
    EXPECT_LT(ChangedPixels(SettledView(program), before), 200) << "the first page again, as it was";
}

// Insert > PageHint pins a hint on the first page; the menu of its window
// copies it and then deletes it in one step, which Ctrl+Z gives back, and
// Ctrl+V pastes the copy.
void PageHintCopiedAndDeletedStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect text = DarkBox(PageArea(before)).translated(kRulers, kRulers);
    ASSERT_FALSE(text.isEmpty()) << "the first page shows its words";
    // Below the words and the table, where the page is empty.
    const QPoint at(text.left() + 200, text.bottom() + 60);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    SettledView(program);
    const QRect item = program.ButtonRect(34667);
    ASSERT_FALSE(item.isEmpty()) << "Insert offers PageHint...";
    ASSERT_TRUE(program.Click(item.center()));
    ASSERT_TRUE(program.ClickInView(at));
    const QImage pinned = SettledView(program);
    Keep(pinned, QStringLiteral("31-page-hint-pinned"));
    ASSERT_GT(ChangedPixels(pinned, before), 150) << "the hint shows";
    // A click on the icon opens the window, whose caption stands 24 pixels
    // below the icon; its menu needs the window open.
    if (ChangedPixels(pinned, before) < 2000) {
        ASSERT_TRUE(program.ClickInView(at + QPoint(8, 8)));
        Keep(SettledView(program), QStringLiteral("31-page-hint-opened"));
    }
    const QPoint caption = program.ViewRect().topLeft() + at + QPoint(12, 30);
    ASSERT_TRUE(program.Click(caption, 3));
    SettledView(program);
    const QRect copy = program.ButtonRect(34270);
    if (copy.isEmpty())
        Keep(SettledView(program), QStringLiteral("31-page-hint-no-menu"));
    ASSERT_FALSE(copy.isEmpty()) << "the hint's menu offers Copy";
    ASSERT_TRUE(program.Click(copy.center()));
    SettledView(program);
    ASSERT_TRUE(program.Click(caption, 3));
    SettledView(program);
    const QRect remove = program.ButtonRect(34269);
    ASSERT_FALSE(remove.isEmpty()) << "the hint's menu offers Delete";
    ASSERT_TRUE(program.Click(remove.center()));
    const QImage deleted = SettledView(program);
    Keep(deleted, QStringLiteral("31-page-hint-deleted"));
    EXPECT_LT(ChangedPixels(deleted, before), 150) << "Delete takes the hint away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("31-page-hint-undone"));
    EXPECT_GT(ChangedPixels(undone, before), 200) << "Ctrl+Z brings the hint back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+v")}));
    const QImage pasted = SettledView(program);
    Keep(pasted, QStringLiteral("31-page-hint-pasted"));
    EXPECT_GT(ChangedPixels(pasted, undone), 100) << "Ctrl+V pastes the copied hint";
}

// Tools > Resource Manager on the road's site: the photo's row chosen and
// Edit asks for another picture, as the photo's own editor does. The file
// typed there takes the photo's place on the page while the Site Manager
// stays open; Close ends it, and one Ctrl+Z brings the photo back.
void ResourceEditStep(RoadProgram& program, const QString& window, const QString& picture, QRgb colour)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(ColourBox(before, colour).isEmpty()) << "the new picture's colour is not on the page yet";
    const QString manager = OpenSiteManagerFromTools(program, window, 35259, "Resource Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QRect list = program.ControlRect(26401);
    ASSERT_FALSE(list.isEmpty()) << "the Resource page shows its list";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30))) << "the first row, the photo's";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26696)) << "Edit";
    ChoosePictureFile(program, picture, "Edit on the photo's row asks for another picture");
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$"), 1000).isEmpty())
        << "the Site Manager stays open on its list";
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    // In the photo's place; one Ctrl+Z brings the photo back.
    PictureShownThenUndone(program, window, colour, QStringLiteral("13-resource-edit"));
}

// Tools > Resource Manager on the road's site: the photo's row ticked with
// Space, Resample opens Resample Picture, and a width of 8 pixels (the lock
// keeps the proportions) with Return makes the photo coarse where it
// stands; Close ends the Site Manager and one Ctrl+Z gives the photo back.
void ResourceResampleStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QString manager = OpenSiteManagerFromTools(program, window, 35259, "Resource Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QRect list = program.ControlRect(26401);
    ASSERT_FALSE(list.isEmpty()) << "the Resource page shows its list";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30))) << "the first row, the photo's";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("space")})) << "Space ticks it";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(26698)) << "Resample";
    const QString dialog = program.WaitForWindow(QStringLiteral("^Resample Picture$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Resample opens Resample Picture for the ticked photo\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("8")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Resample Picture$"))) << "Return is OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Resampling Image\\.\\.\\.$")));
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    const QImage coarse = SettledView(program);
    Keep(coarse, QStringLiteral("14-resampled"));
    EXPECT_GT(ChangedPixels(PageArea(coarse), PageArea(before)), 2000) << "the photo is drawn from 8 x 6 pixels";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("14-resample-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 200) << "one Ctrl+Z gives the photo back";
}

// Tools > File Manager; a folder made with New Folder and named "docs";
// the second page's file, picked by typing its name, is dragged with the
// mouse onto the folder's row and then stands first under it. Escape
// closes the Site Manager, and Ctrl+Z takes the move back: reopened, the
// page's row is no longer under the folder.
void FilesPageDragStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    constexpr unsigned kFileManager = 35245;
    constexpr unsigned kNewFolder = 25802;
    constexpr unsigned kFileTree = 24645;
    const auto openFiles = [&]() -> QString {
        if (!program.Keys(window, {QStringLiteral("alt+t")}))
            return {};
        program.GrabView();
        const QRect item = program.ButtonRect(kFileManager);
        if (item.isEmpty() || !program.Click(item.center()))
            return {};
        const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
        // Opening the Files page gives objects their HTML ids, which may ask
        // about saving; No leaves the file.
        if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 2000); !question.isEmpty())
            program.Keys(question, {QStringLiteral("alt+n")});
        SettledView(program);
        return manager;
    };
    const auto pick = [&](const QString& manager, const QRect& tree, const QString& typed) {
        program.Click(QPoint(tree.left() + tree.width() * 3 / 4, tree.bottom() - 6));
        program.Type(manager, typed);
        return ChosenFileRow(program, tree, dir);
    };

    const QString manager = openFiles();
    ASSERT_FALSE(manager.isEmpty()) << "the File Manager opens the Site Manager";
    const QRect tree = program.ControlRect(kFileTree);
    ASSERT_FALSE(tree.isEmpty()) << "the File page shows its tree";
    ASSERT_TRUE(program.ClickControl(kNewFolder));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("docs"), {QStringLiteral("Return")}));
    const QRect folder = pick(manager, tree, QStringLiteral("docs"));
    const QRect page = pick(manager, tree, QStringLiteral("page2"));
    ASSERT_FALSE(folder.isEmpty()) << "typing the folder's name chooses its row";
    ASSERT_FALSE(page.isEmpty()) << "typing the page's file name chooses its row";
    ASSERT_GT(page.top(), folder.bottom()) << "the folder's row stands above the files";
    ASSERT_TRUE(program.Drag(page.center(), folder.center()));
    const QRect moved = pick(manager, tree, QStringLiteral("page2"));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_LE(std::abs(moved.top() - (folder.bottom() + 1)), 2) << "the page's row is the folder's first";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QString again = openFiles();
    ASSERT_FALSE(again.isEmpty());
    const QRect back = pick(again, tree, QStringLiteral("page2"));
    ASSERT_FALSE(back.isEmpty());
    EXPECT_GT(std::abs(back.top() - (folder.bottom() + 1)), 2) << "Ctrl+Z takes the page out of the folder";
    ASSERT_TRUE(program.Keys(again, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$")));
}

}  // namespace

// The road's site on its third page: print preview, printer sheets, the
// multi-page grid and the layer preview.
TEST(Road, PagesAndLayersShowInPreviews)
{
    RunOnTheRoadSite(
        RoadSiteView::ThirdPage,
        {[](RoadProgram& program, const QString& window, TempDir&) { PrintPreviewStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { MultisheetStep(program, window); },
         [](RoadProgram& program, const QString&, TempDir&) { MultiPageStep(program); },
         [](RoadProgram& program, const QString& window, TempDir&) { LayerPreviewStep(program, window); }});
}

// The road's site on its third page: calendars with events, the form
// wizard, the Site Manager's pages and the site checker's fix.
TEST(Road, CalendarsFormsAndTheSiteManager)
{
    RunOnTheRoadSite(
        RoadSiteView::ThirdPage,
        {[](RoadProgram& program, const QString& window, TempDir&) {
             SiteManagerSearchEngineStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir&) {
             QImage withoutEvents;
             CalendarStep(program, window, &withoutEvents);
             if (!HasFatalFailure())
                 CalendarEventsStep(program, window, withoutEvents);
         },
         [](RoadProgram& program, const QString& window, TempDir&) { FormWizardStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { SiteManagerTextStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) {
             SiteManagerHyperlinkStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir& dir) {
             SiteCheckerFixStep(program, window, dir.Path());
         }});
}

TEST(Road, TheFilesPageListsABackgroundSound)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/sounding.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithBackgroundSound(fixture, dir.File(QStringLiteral("given/tune.wav"))));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("sounding"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    FilesPageSoundStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    // Opening the Files page gives objects their HTML ids, which may ask
    // about saving; No leaves the file.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000); !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

TEST(Road, APageIsDeletedAndBackAndTheFontPageCloses)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         SiteManagerDeletePageAndFontsStep(program, window);
                     }});
}

TEST(Road, PageSetupMakesThePageNarrowerAndUndoTakesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PageSetupNarrowerAndUndoneStep(program, window);
                     }});
}

TEST(Road, ThePageManagerOpensPastTheLastMasterPage)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PageManagerPastTheLastMasterStep(program, window);
                     }});
}

TEST(Road, APageHintIsCopiedDeletedAndUndone)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         PageHintCopiedAndDeletedStep(program, window);
                     }});
}

// Tools > Page Properties, Down to the Name page: the second page holds a
// repeating area, so its Merge ID cell opens; the package keeps no data
// source for the area (the data merge binds it again), so Space on the
// cell's button offers no fields and changes nothing; Close ends the Site
// Manager.
TEST(Road, TheNamePageOpensMergeIdOnAPageWithARepeatingArea)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/merged.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithRepeatingArea(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("merged"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    const QString manager = OpenSiteManagerFromTools(program, window, 35255, "Page Properties");
    ASSERT_FALSE(manager.isEmpty());
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down")}));
    SettledView(program);
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("sm-merge-1-naming.png")));
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "the Name page shows its list of pages";
    // The second row's Merge ID cell: right of the page (110) and its
    // name (90), under the heading.
    ASSERT_TRUE(program.Click(QPoint(list.left() + 110 + 90 + 30, list.top() + 30 + 24)));
    SettledView(program);
    if (!keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("sm-merge-2-cell.png")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("space")}));
    EXPECT_TRUE(program.WaitForWindow(QStringLiteral("^Insert Text Field$"), 3000).isEmpty())
        << "an area without a data source has no fields to offer";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);
    ExitDiscardingChanges(program, window);
}

TEST(Road, TheResourceManagersEditPutsAnotherPictureInThePhotosPlace)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         constexpr QRgb kPicture = qRgb(0x20, 0x90, 0x40);
                         QImage image(80, 60, QImage::Format_RGB32);
                         image.fill(kPicture);
                         const QString picture = dir.File(QStringLiteral("other-picture.png"));
                         ASSERT_TRUE(image.save(picture, "PNG"));
                         ResourceEditStep(program, window, picture, kPicture);
                     }});
}

TEST(Road, TheResourceManagerResamplesThePhotoAndCtrlZGivesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         ResourceResampleStep(program, window);
                     }});
}

TEST(Road, TheFilePageMovesAPageIntoAFolderMadeThereByADragWhichCtrlZUndoes)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         FilesPageDragStep(program, window, dir);
                     }});
}
