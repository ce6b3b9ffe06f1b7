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

// Insert > Logo: the logo chooser opens on the shipped logo template,
// Open takes its first logo, whose texts and picture the parameters dialog
// asks for; OK gives the logo placing tool, and a click puts the logo on
// the page. Ctrl+Z takes it away again.
void InsertLogoStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("g")}));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Insert Logo$"));
    ASSERT_FALSE(chooser.isEmpty()) << "Insert > Logo opens the logo chooser\n"
                                    << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    // The first template loads once the chooser shows.
    program.Settle(2000);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    const QString parameters = program.WaitForWindow(QStringLiteral("^Logo Parameters$"));
    ASSERT_FALSE(parameters.isEmpty()) << "the logo's texts and picture are asked for\n"
                                       << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    program.Settle(800);
    ASSERT_TRUE(program.Keys(parameters, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Logo Parameters$"))) << "OK closes the parameters";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "LogoPlacementTool") << "the logo waits to be placed";
    const QPoint corner(kRulers + 60, kRulers + 60);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-logo"));
    const QRect logoArea(corner, QSize(120, 40));
    EXPECT_GT(ChangedPixels(placed.copy(logoArea), before.copy(logoArea)), 200) << "the logo shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-logo-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(logoArea), before.copy(logoArea)), 50) << "Ctrl+Z takes the logo away";
}

// The Gallery tab brought to the front, the logo design among the user's
// designs dragged onto the page: the single logo dialog offers its variations, OK inserts the
// first where it was dropped, and Ctrl+Z takes it away. The Site tab is
// brought back after.
void LogoGalleryStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect tab = program.ButtonRect(38006);
    ASSERT_FALSE(tab.isEmpty()) << "the Gallery tab shows in its group";
    ASSERT_TRUE(program.Click(tab.center()));
    SettledView(program);
    program.Settle(1500);
    SettledView(program);
    const QRect grid = program.ControlRect(31005, QStringLiteral("CGalleryPropertiesDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the Gallery tab shows its designs";
    // The first cell of the first section, under its 20-pixel title.
    const QPoint design = grid.topLeft() + QPoint(32, 20 + 32);
    const QRect view = program.ViewRect();
    const QPoint drop = view.topLeft() + QPoint(kRulers + 220, kRulers + 200);
    ASSERT_TRUE(program.Drag(design, drop));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Insert Logo$"));
    if (chooser.isEmpty())
        if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-gallery-logo-screen.png")));
    ASSERT_FALSE(chooser.isEmpty()) << "dropping a logo design offers its variations\n"
                                    << program.VisibleWindows().toStdString() << program.GetErrors().toStdString();
    program.Settle(1500);
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Insert Logo$"))) << "OK closes the dialog";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-gallery-logo"));
    const QRect logoArea(drop - view.topLeft(), QSize(120, 60));
    EXPECT_GT(ChangedPixels(placed.copy(logoArea), before.copy(logoArea)), 200) << "the logo stands where it was dropped";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-gallery-logo-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(logoArea), before.copy(logoArea)), 50) << "Ctrl+Z takes the logo away";
    const QRect site = program.ButtonRect(38011);
    if (!site.isEmpty())
        ASSERT_TRUE(program.Click(site.center()));
    SettledView(program);
}

// Navigation Bar button, the sheet and the first "Select" of its
// catalogue: the sheet shows the navigation page. The type page's first
// control is kept for the tabs above it.
void OpenNavigationBarSheetOnAType(RoadProgram& program, QRect* firstControl = nullptr)
{
    const QRect insert = program.ButtonRect(34660);
    ASSERT_FALSE(insert.isEmpty()) << "the Navigation Bar button shows";
    ASSERT_TRUE(program.Click(insert.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Navigation Bar Settings$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the button opens the sheet\n" << program.GetErrors().toStdString();
    // The sheet stands over the view, whose class its controls name. The
    // category box comes alive once the catalogue's page is written.
    const QString owner = QStringLiteral("DornelView");
    QRect category;
    for (int i = 0; i < 60 && category.isEmpty(); ++i) {
        program.GrabView();
        category = program.ControlRect(24339, owner);
    }
    ASSERT_FALSE(category.isEmpty()) << "the catalogue has loaded";
    if (firstControl)
        *firstControl = program.ControlRect(27867, owner);
    program.Settle(2000);
    // The page's "Select" buttons stand at its right edge, just inside the
    // browser below the category box, beside the middle of their bar: down
    // that edge until one is hit.
    for (int y = category.bottom() + 12; y < category.bottom() + 220 && program.ControlRect(25786, owner).isEmpty();
         y += 8) {
        ASSERT_TRUE(program.Click(QPoint(category.right() - 60, y)));
        program.GrabView();
    }
    ASSERT_FALSE(program.ControlRect(25786, owner).isEmpty()) << "a Select button moves on to the navigation page";
}

// ... then OK: a new bar stands selected on the page.
void PlaceNavigationBarThroughTheSheet(RoadProgram& program)
{
    OpenNavigationBarSheetOnAType(program);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Navigation Bar Settings$"))) << "OK closes the sheet";
}

void InsertNavigationBar(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    PlaceNavigationBarThroughTheSheet(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-navigation-bar"));
    // The rulers mark the selection's extent: only the page area counts.
    EXPECT_GT(ChangedPixels(PageArea(placed), PageArea(before)), 500) << "the bar shows in the view";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-navigation-bar-undone"));
    // Where the bar stood the page is as before (elsewhere the earlier
    // steps' frame has lost its selection marks in both later grabs).
    QRect barBox;
    const QImage placedPage = PageArea(placed);
    const QImage undonePage = PageArea(undone);
    for (int y = 0; y < std::min(placedPage.height(), undonePage.height()); ++y)
        for (int x = 0; x < std::min(placedPage.width(), undonePage.width()); ++x)
            if (placedPage.pixel(x, y) != undonePage.pixel(x, y))
                barBox |= QRect(x, y, 1, 1);
    ASSERT_FALSE(barBox.isEmpty()) << "Ctrl+Z changes the view";
    EXPECT_LT(ChangedPixels(undonePage.copy(barBox), PageArea(before).copy(barBox)), 200)
        << "Ctrl+Z takes the bar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A placed bar shows its placeholder until the hidden browser has taken
// its picture in idle time; then the picture stands in its place (the
// placeholder's violet is gone). Ctrl+Z takes the bar away again.
void NavigationBarPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    PlaceNavigationBarThroughTheSheet(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const auto violet = [](const QImage& view) {
        int count = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QRgb p = view.pixel(x, y);
                if (std::abs(qRed(p) - 152) < 24 && qGreen(p) < 40 && qBlue(p) > 220)
                    ++count;
            }
        return count;
    };
    QImage shown = PageArea(SettledView(program));
    for (int i = 0; i < 30 && violet(shown) > 20; ++i) {
        program.Settle(1000);
        shown = PageArea(SettledView(program));
    }
    Keep(shown, QStringLiteral("9-navigation-bar-preview"));
    EXPECT_LE(violet(shown), 20) << "the bar's picture has replaced its placeholder";
    EXPECT_GT(ChangedPixels(shown, PageArea(before)), 500) << "the picture shows on the page";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The sheet's Options page: a click on the first option's value (the tab
// colour, a text) opens its in-place editor, which takes the new colour and
// Return where the focus is; the page's live preview changes. OK places the
// bar, Ctrl+Z takes it away. With the window switch, the focus goes to
// the main window and back to the sheet before the keys: the row's editor
// must still take them.
void NavigationBarOptionEditorStep(RoadProgram& program, const QString& window, bool switchWindows = false)
{
    const QImage before = SettledView(program);
    QRect firstControl;
    OpenNavigationBarSheetOnAType(program, &firstControl);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_FALSE(firstControl.isEmpty()) << "the type page's first control showed";
    const QString owner = QStringLiteral("DornelView");
    const QString sheet = QStringLiteral("^Navigation Bar Settings$");
    // The tabs stand just above the pages: along them, left to right, until
    // the Options page shows its list (Options comes before Style).
    QRect list;
    for (int dy : {26, 20, 32}) {
        for (int x = firstControl.left() - 8; x < firstControl.left() + 400 && list.isEmpty(); x += 15) {
            ASSERT_TRUE(program.Click(QPoint(x, firstControl.top() - dy)));
            program.GrabView();
            list = program.ControlRect(25912, owner);
        }
        if (!list.isEmpty())
            break;
    }
    ASSERT_FALSE(list.isEmpty()) << "the Options tab shows the option list";
    // The live preview (whose browser lists no control of its own) fills
    // the page above the list.
    const QRect preview(list.left(), firstControl.top(), list.width(), list.top() - 10 - firstControl.top());
    ASSERT_GT(preview.height(), 40) << "the Options page has room for its live preview";
    TempDir shots;
    const auto screen = [&](const QString& name) {
        const QString path = shots.File(name + QStringLiteral(".png"));
        EXPECT_TRUE(program.SaveScreen(path));
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    };
    program.Settle(3000);
    const QImage shownBefore = screen(QStringLiteral("before")).copy(preview);
    Keep(shownBefore, QStringLiteral("9-navigation-bar-option-before"));
    // The first row's value cell, below the list's header: one click opens
    // its editor with the text chosen and the focus in it.
    const QPoint value(list.left() + 150 + 40, list.top() + 22);
    const QRect cell(value.x() - 38, value.y() - 9, 110, 18);
    const QImage cellBefore = screen(QStringLiteral("cell-before")).copy(cell);
    ASSERT_TRUE(program.Click(value));
    program.Settle(800);
    const QImage cellEditing = screen(QStringLiteral("cell-editing")).copy(cell);
    Keep(cellEditing, QStringLiteral("9-navigation-bar-option-editing"));
    EXPECT_GT(ChangedPixels(cellEditing, cellBefore), 20) << "the click opens the row's editor";
    if (switchWindows) {
        const QString sheetWindow = program.WaitForWindow(sheet, 3000);
        ASSERT_FALSE(sheetWindow.isEmpty());
        ASSERT_TRUE(program.Focus(window));
        program.Settle(800);
        ASSERT_TRUE(program.Focus(sheetWindow));
        program.Settle(800);
    }
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("#c00000"), {QStringLiteral("Return")}));
    ASSERT_FALSE(program.WaitForWindow(sheet, 3000).isEmpty()) << "Return ends the row's edit, not the sheet";
    QImage shownAfter;
    int changed = 0;
    for (int i = 0; i < 20 && changed <= 200; ++i) {
        program.Settle(1000);
        shownAfter = screen(QStringLiteral("after")).copy(preview);
        changed = ChangedPixels(shownAfter, shownBefore);
    }
    Keep(shownAfter, QStringLiteral("9-navigation-bar-option-after"));
    EXPECT_GT(changed, 200) << "the live preview shows the new tab colour";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1, owner));
    ASSERT_TRUE(program.WaitForWindowGone(sheet)) << "OK closes the sheet";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-navigation-bar-option-placed"));
    EXPECT_GT(ChangedPixels(PageArea(placed), PageArea(before)), 500) << "the bar shows in the view";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_GT(ChangedPixels(PageArea(undone), PageArea(placed)), 500) << "Ctrl+Z takes the bar away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The first page's drop-down list bar edited in the legacy sheet: a click
// selects it and its menu's Edit Navigation Bar opens "Legacy Navigation
// Bar Settings";
// "Custom" brings the Customize page with the site's links, OK puts the
// new bar in the old one's place, and Ctrl+Z gives the old one back.
void LegacyNavigationBarSheetStep(RoadProgram& program, const QString& window)
{
    const QImage shown = SettledView(program);
    // The list's frame, in the colour form controls draw theirs in.
    const auto listArea = [](const QImage& image) {
        QRect area;
        for (int y = kRulers + 2; y < image.height(); ++y)
            for (int x = kRulers + 2; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (std::abs(qRed(pixel) - 0x7F) < 8 && std::abs(qGreen(pixel) - 0x9D) < 8 &&
                    std::abs(qBlue(pixel) - 0xB9) < 8)
                    area |= QRect(x, y, 1, 1);
            }
        return area;
    };
    const QRect list = listArea(shown);
    Keep(shown, QStringLiteral("9-legacy-navigation-bar-before"));
    ASSERT_FALSE(list.isEmpty()) << "the list bar shows on the page";
    ASSERT_TRUE(program.ClickInView(list.center()));
    Keep(SettledView(program), QStringLiteral("9-legacy-navigation-bar-selected"));
    ASSERT_TRUE(program.Click(program.ViewRect().topLeft() + list.center(), 3));
    SettledView(program);
    const QRect editItem = program.ButtonRect(34263);
    ASSERT_FALSE(editItem.isEmpty()) << "the bar's menu offers Edit Navigation Bar";
    ASSERT_TRUE(program.Click(editItem.center()));
    const QString sheet = QStringLiteral("^Legacy Navigation Bar Settings$");
    ASSERT_FALSE(program.WaitForWindow(sheet, 10000).isEmpty())
        << "Edit Navigation Bar opens the legacy sheet\n" << program.VisibleWindows().toStdString();
    program.GrabView();
    ASSERT_FALSE(program.ControlRect(26940).isEmpty()) << "the type page shows the types";
    ASSERT_TRUE(program.ClickControl(27846)) << "Custom";
    program.GrabView();
    EXPECT_TRUE(program.ControlRect(26940).isEmpty()) << "Custom switches to the Customize page";
    ASSERT_FALSE(program.ControlRect(NavBarCustomDlg::IDC_RESET).isEmpty())
        << "Custom brings the Customize page with its tree's buttons";
    TempDir shots;
    const QString screen = shots.File(QStringLiteral("customize.png"));
    if (program.SaveScreen(screen))
        Keep(QImage(screen), QStringLiteral("9-legacy-navigation-bar-customize"));
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView"))) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(sheet)) << "OK closes the sheet";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-legacy-navigation-bar-placed"));
    EXPECT_FALSE(listArea(placed).isEmpty()) << "the new bar shows where the old one stood";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_EQ(listArea(undone), list) << "Ctrl+Z gives the old bar back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A tab bar placed on the third page, a top-level page: once the hidden
// browser has taken its picture, the tab of the page itself stands out in
// the type's "Current page" amber. Ctrl+Z takes the bar away again.
void NavigationBarMarksItsPageStep(RoadProgram& program, const QString& window)
{
    const auto count = [](const QImage& view, const std::function<bool(QRgb)>& match) {
        int found = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                if (match(view.pixel(x, y)))
                    ++found;
        return found;
    };
    const auto violet = [](QRgb p) { return std::abs(qRed(p) - 152) < 24 && qGreen(p) < 40 && qBlue(p) > 220; };
    const auto amber = [](QRgb p) {
        return std::abs(qRed(p) - 242) < 20 && std::abs(qGreen(p) - 169) < 20 && qBlue(p) < 40;
    };
    const QImage before = PageArea(SettledView(program));
    ASSERT_LT(count(before, amber), 20) << "nothing amber on the page yet";
    PlaceNavigationBarThroughTheSheet(program);
    if (::testing::Test::HasFatalFailure())
        return;
    QImage shown = PageArea(SettledView(program));
    for (int i = 0; i < 30 && count(shown, violet) > 20; ++i) {
        program.Settle(1000);
        shown = PageArea(SettledView(program));
    }
    Keep(shown, QStringLiteral("32-navigation-bar-current-page"));
    ASSERT_LE(count(shown, violet), 20) << "the bar's picture has replaced its placeholder";
    EXPECT_GT(count(shown, amber), 100) << "the page's own tab is marked";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Tools > Hyperlink Manager on the road's site: the Text Links kind lists
// the third page's linked word; Tab from its row to the Title cell lets a
// title be typed, which Return gives the link; Close writes it as the
// page's one step and ends the Site Manager: the published page carries
// the title. Ctrl+Z takes the publishing and the title back.
void SiteManagerHyperlinkTitleStep(RoadProgram& program, const QString& window, const QString& folder)
{
    // The page's first word linked to a page of the site, as the hyperlink
    // step does it.
    const QRect shownText = DarkBox(PageArea(SettledView(program))).translated(kRulers, kRulers);
    ASSERT_FALSE(shownText.isEmpty()) << "the view shows text";
    ASSERT_TRUE(program.ClickInView(QPoint(shownText.left() + 20, shownText.center().y())));
    QString linkDialog;
    OpenHyperlinkKind(program, window, QStringLiteral("Site P"), linkDialog);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(linkDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Hyperlinks$"))) << "OK closes the dialog";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    const QString manager = OpenSiteManagerFromTools(program, window, 35249, "Hyperlink Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    const auto shot = [&](const char* name) {
        if (!keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QString::fromLatin1(name)));
    };
    shot("sm-link-1-opened.png");
    const QRect kinds = program.ControlRect(27165);
    ASSERT_FALSE(kinds.isEmpty()) << "the Hyperlink page shows its link kinds";
    ASSERT_TRUE(program.Click(kinds.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
    SettledView(program);
    shot("sm-link-2-text-kind.png");
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "and its list of links";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    QStringList tabs;
    for (int i = 0; i < 9; ++i)
        tabs << QStringLiteral("Tab");
    ASSERT_TRUE(program.Keys(manager, tabs));
    SettledView(program);
    shot("sm-link-3-title-cell.png");
    ASSERT_TRUE(program.Type(manager, QStringLiteral("Road title")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Return")}));
    SettledView(program);
    shot("sm-link-4-typed.png");
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    const bool gone = program.WaitForWindowGone(QStringLiteral("^Site Manager$"));
    shot("sm-link-5-closed.png");
    ASSERT_TRUE(gone) << "Close ends the Site Manager: " << program.VisibleWindows().toStdString();
    SettledView(program);
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    int titled = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        titled += Bytes(QDir(folder).filePath(name)).count("title=\"Road title\"");
    EXPECT_EQ(titled, 1) << "the linked word is published with its title";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
        SettledView(program);
    }
}

// The dark rows of an image in runs, each run the box round its dark
// pixels; runs part at a gap of more than the given blank rows.
std::vector<QRect> DarkRuns(const QImage& image, int gap)
{
    std::vector<QRect> runs;
    int blank = gap + 1;
    for (int y = 0; y < image.height(); ++y) {
        QRect row;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                row |= QRect(x, y, 1, 1);
        if (row.isEmpty()) {
            ++blank;
            continue;
        }
        if (blank > gap || runs.empty())
            runs.push_back(row);
        else
            runs.back() |= row;
        blank = 0;
    }
    return runs;
}

// Pixels far bluer than they are red or green: links in a scheme's colour.
int BluePixels(const QImage& image)
{
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            blue += qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40 ? 1 : 0;
        }
    return blue;
}

// A double click on the site map opens "Site Map"; its Text Style Preview
// shows the level styles, and ticking the top level's scheme colours turns
// that sample's links blue at once; Escape leaves the map as it was. Opened
// again, the top level underlined and OK redraw the map in one step that
// Ctrl+Z takes back.
void SiteMapPreviewStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    Keep(before, QStringLiteral("site-map-1-before"));
    const std::vector<QRect> runs = DarkRuns(PageArea(before), 20);
    ASSERT_GE(runs.size(), 2u) << "the page shows its note and, below it, the map";
    const QRect map = runs[1].translated(kRulers, kRulers);
    const QString dialogName = QStringLiteral("^Site Map$");
    const auto openDialog = [&]() {
        EXPECT_TRUE(program.DoubleClickInView(QPoint(map.left() + 3, map.top() + 3)));
        const QString dialog = program.WaitForWindow(dialogName, 10000);
        EXPECT_FALSE(dialog.isEmpty()) << "a double click on the map opens its settings\n"
                                       << program.VisibleWindows().toStdString();
        program.Settle();
        program.GrabView();
        return dialog;
    };
    QString dialog = openDialog();
    ASSERT_FALSE(dialog.isEmpty());
    const QRect preview = program.ControlRect(26147);
    ASSERT_FALSE(preview.isEmpty()) << "the dialog has its Text Style Preview";
    const QImage plain = ScreenPart(program, preview);
    Keep(plain, QStringLiteral("site-map-2-preview"));
    ASSERT_FALSE(plain.isNull());
    const std::vector<QRect> lines = DarkRuns(plain, 0);
    EXPECT_GE(lines.size(), 7u) << "seven sample lines: two a level and a fourth level";
    EXPECT_EQ(BluePixels(plain), 0);
    ASSERT_TRUE(program.ClickControl(24401)) << "Use scheme hyperlink colors of the top level";
    program.Settle();
    const QImage coloured = ScreenPart(program, preview);
    Keep(coloured, QStringLiteral("site-map-3-scheme-colours"));
    EXPECT_GT(BluePixels(coloured), 20) << "the top level's links take the scheme's colour";
    // Only the top level's two lines turned.
    const int upper = lines.size() >= 2 ? lines[1].bottom() + 1 : coloured.height() / 3;
    EXPECT_EQ(BluePixels(coloured.copy(0, upper, coloured.width(), coloured.height() - upper)), 0);
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(dialogName)) << "Escape closes the dialog";
    const QImage kept = SettledView(program);
    EXPECT_EQ(ChangedPixels(PageArea(kept).copy(runs[1]), PageArea(before).copy(runs[1])), 0)
        << "the map stays as it was";

    dialog = openDialog();
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(program.ClickControl(24405)) << "Hyperlink is underlined, top level";
    program.Settle();
    ASSERT_TRUE(program.ClickControl(1, QStringLiteral("DornelView"))) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(dialogName)) << "OK closes the dialog";
    // The map's lines, with room for underlines; the selection's handles
    // stand outside.
    const QRect lineArea = runs[1].adjusted(-2, -2, 2, 4);
    const int plainText = DarkPixels(PageArea(before).copy(lineArea));
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("site-map-4-underlined"));
    EXPECT_GT(DarkPixels(PageArea(edited).copy(lineArea)), plainText + 20) << "the map's links are underlined";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("site-map-5-undone"));
    EXPECT_EQ(DarkPixels(PageArea(undone).copy(lineArea)), plainText) << "Ctrl+Z takes the edit back";
}

// The sheet's Navigation Type page, Custom with a new tree: "Export
// Options..." opens the site folder chooser, where the tree's script is
// named "menu.js" in the root; after OK the published site holds the tree
// there. Ctrl+Z takes the bar away.
void CustomTreeScriptNameStep(RoadProgram& program, const QString& window, const QString& folder)
{
    OpenNavigationBarSheetOnAType(program);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString owner = QStringLiteral("DornelView");
    ASSERT_TRUE(program.ClickControl(25784, owner)) << "Custom";
    program.Settle();
    program.GrabView();
    const QRect exportOptions = program.ControlRect(24905, owner);
    ASSERT_FALSE(exportOptions.isEmpty()) << "a new custom tree offers Export Options";
    ASSERT_TRUE(program.Click(exportOptions.center()));
    const QString chooserName = QStringLiteral("^Site Resource Manager$");
    const QString chooser = program.WaitForWindow(chooserName, 10000);
    ASSERT_FALSE(chooser.isEmpty()) << "Export Options opens the site folder chooser\n"
                                    << program.VisibleWindows().toStdString();
    program.Settle();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(26277)) << "Choose name";
    program.Settle();
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(27338)) << "the name";
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(chooser, QStringLiteral("menu.js")));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(chooserName)) << "OK closes the chooser";
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1, owner)) << "OK";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Navigation Bar Settings$"))) << "OK closes the sheet";
    SettledView(program);
    PublishToFolder(program, window, folder, false);
    if (::testing::Test::HasFatalFailure())
        return;
    const QByteArray tree = Bytes(QDir(folder).filePath(QStringLiteral("menu.js")));
    EXPECT_TRUE(tree.contains("TzNavBar.readTree(")) << "the tree's script is where it was named";
    bool linked = false;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        linked = linked || Bytes(QDir(folder).filePath(name)).contains("src=\"menu.js\"");
    EXPECT_TRUE(linked) << "the bar's page links it";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

}  // namespace

// The road's site on its third page: navigation bars placed, previewed and
// edited through an option's row; logos inserted from the gallery.
TEST(Road, NavigationBarsAndLogosArePlaced)
{
    RunOnTheRoadSite(
        RoadSiteView::ThirdPage,
        {[](RoadProgram& program, const QString& window, TempDir&) { InsertNavigationBar(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) {
             NavigationBarPreviewStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir&) {
             NavigationBarOptionEditorStep(program, window);
         },
         [](RoadProgram& program, const QString& window, TempDir&) { InsertLogoStep(program, window); },
         [](RoadProgram& program, const QString& window, TempDir&) { LogoGalleryStep(program, window); }},
        true);
}

// The road's site on its third page: a navigation bar's option is typed in
// its row while the focus goes to the main window and back (as when the
// user switches programs); the row keeps its editor and takes the keys.
TEST(Road, ANavigationBarOptionRowKeepsItsEditorAcrossAWindowSwitch)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         NavigationBarOptionEditorStep(program, window, true);
                     }});
}

// A site whose first page holds a drop-down list bar: the bar is edited in
// the legacy sheet and the edit undone.
TEST(Road, AListNavigationBarIsEditedInTheLegacySheet)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/road-listbar.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithListNavigationBar(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    LegacyNavigationBarSheetStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, ANavigationBarsPictureMarksThePageItStandsOn)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         NavigationBarMarksItsPageStep(program, window);
                     }});
}

TEST(Road, TheHyperlinkManagerGivesALinkATitle)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage,
                     {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         SiteManagerHyperlinkTitleStep(program, window, dir.File(QStringLiteral("titled")));
                     }});
}

TEST(Road, ASiteMapsSettingsPreviewTheLevelStyles)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/sitemap.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithSiteMap(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("sitemap"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SiteMapPreviewStep(program, window);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

TEST(Road, ACustomTreesScriptIsPublishedUnderTheNameChosenForIt)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                         CustomTreeScriptNameStep(program, window, dir.File(QStringLiteral("published")));
                     }});
}

// A site of forty pages, each with a hot spot whose link is numbered from
// the last page. Tools > Hyperlink Manager, Type "Objects": a click on the
// Linked To heading sorts the rows by their links, so the last page's
// link comes first; that row takes the access key K in its Access Key
// cell, and Close applies it. Tools > File Manager lists the pages in
// number order (page10 right under page9). Published, the one page whose
// link is "link-001" carries the key, and Ctrl+Z takes it back.
TEST(Road, TheHyperlinkListSortsTheLinksOfAManyPageSiteAndTheFilePageListsItsPagesInOrder)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/forty.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithManyLinkedPages(fixture, 40));
    const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP");
    if (!keep.isEmpty())
        QFile::copy(fixture, QDir(keep).filePath(QStringLiteral("forty.tsy")));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("forty"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    SettledView(program);
    const auto shot = [&](const char* name) {
        if (!keep.isEmpty())
            program.SaveScreen(QDir(keep).filePath(QString::fromLatin1(name)));
    };

    const QString manager = OpenSiteManagerFromTools(program, window, 35249, "Hyperlink Manager");
    ASSERT_FALSE(manager.isEmpty());
    const QRect kinds = program.ControlRect(27165);
    ASSERT_FALSE(kinds.isEmpty()) << "the Hyperlink page shows its link kinds";
    ASSERT_TRUE(program.Click(kinds.center()));
    SettledView(program);
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Down"), QStringLiteral("Return")}));
    SettledView(program);
    const QRect list = program.ControlRect(25969);
    ASSERT_FALSE(list.isEmpty()) << "and its list of links";
    shot("sm-many-1-objects.png");
    // The Linked To heading: right of Page (105) and Hyperlink (160).
    ASSERT_TRUE(program.Click(QPoint(list.left() + 105 + 160 + 80, list.top() + 10)));
    SettledView(program);
    shot("sm-many-2-sorted.png");
    ASSERT_TRUE(program.Click(QPoint(list.left() + 60, list.top() + 30)));
    QStringList tabs;
    for (int i = 0; i < 8; ++i)
        tabs << QStringLiteral("Tab");
    ASSERT_TRUE(program.Keys(manager, tabs));
    SettledView(program);
    ASSERT_TRUE(program.Type(manager, QStringLiteral("K")));
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Return")}));
    SettledView(program);
    shot("sm-many-3-key.png");
    ASSERT_TRUE(program.ClickControl(24452)) << "Close";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Close ends the Site Manager";
    SettledView(program);

    const QString files = OpenSiteManagerFromTools(program, window, 35245, "File Manager");
    ASSERT_FALSE(files.isEmpty());
    // Opening the File page gives objects their HTML ids, which may ask
    // about saving; No leaves the file.
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 2000); !question.isEmpty())
        program.Keys(question, {QStringLiteral("alt+n")});
    SettledView(program);
    const QRect tree = program.ControlRect(24645);
    ASSERT_FALSE(tree.isEmpty()) << "the File page shows its tree";
    const auto pick = [&](const QString& typed) {
        program.Click(QPoint(tree.left() + tree.width() * 3 / 4, tree.bottom() - 6));
        program.Type(files, typed);
        return ChosenFileRow(program, tree, dir);
    };
    // The row under page9 is the one typing "page10" chooses: typing
    // starts from the chosen row, so nothing scrolls in between.
    ASSERT_FALSE(pick(QStringLiteral("page9")).isEmpty()) << "typing a page's file name chooses its row";
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Down")}));
    const QRect belowNinth = ChosenFileRow(program, tree, dir);
    ASSERT_TRUE(program.Type(files, QStringLiteral("page10")));
    const QRect tenth = ChosenFileRow(program, tree, dir);
    shot("sm-many-4-files.png");
    ASSERT_FALSE(tenth.isEmpty());
    EXPECT_EQ(belowNinth, tenth) << "page10 stands right under page9";
    ASSERT_TRUE(program.Keys(files, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";
    SettledView(program);

    const QString folder = dir.File(QStringLiteral("published"));
    QString summary;
    PublishUpToTheSummary(program, window, folder, false, summary);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(summary, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Web Site Publishing$")));
    QStringList keyed;
    QString lastLink;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QByteArray page = Bytes(QDir(folder).filePath(name));
        if (page.contains("accesskey=\"K\""))
            keyed << name;
        if (page.contains("http://example.org/link-001"))
            lastLink = name;
    }
    EXPECT_FALSE(lastLink.isEmpty()) << "the last page's link is published among "
                                     << QDir(folder).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(keyed, QStringList{lastLink}) << "only the first row after the sort took the key";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ExitDiscardingChanges(program, window);
}
