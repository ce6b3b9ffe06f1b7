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

// The Effects flyout's shadow tool on the selected curve: a drag makes its
// shadow; 20 typed into the bar's Opacity box and Enter make it lighter;
// Ctrl+Z twice and the pointer give the page back.
void ShadowToolbarStep(RoadProgram& program, const QString& window, const QPoint& onCurve)
{
    const QImage plain = SettledView(program);
    const QRect effectsFlyout = program.ButtonRect(34315);
    ASSERT_FALSE(effectsFlyout.isEmpty()) << "the Tools bar shows the Effects flyout";
    ASSERT_TRUE(program.Click(QPoint(effectsFlyout.right() - 3, effectsFlyout.center().y())));
    SettledView(program);
    const QRect shadowTool = program.ButtonRect(35224);
    ASSERT_FALSE(shadowTool.isEmpty()) << "the flyout offers the shadow tool for the curve";
    ASSERT_TRUE(program.Click(shadowTool.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "ShadowTool");
    const QPoint from = program.ViewRect().topLeft() + onCurve;
    ASSERT_TRUE(program.Drag(from, from + QPoint(30, 30)));
    const QImage shadowed = SettledView(program);
    Keep(shadowed, QStringLiteral("9-shadow-made"));
    EXPECT_GT(ChangedPixels(PageArea(shadowed), PageArea(plain)), 30) << "the drag gives the curve a shadow";
    const QRect opacity = program.ButtonRect(35019);
    ASSERT_FALSE(opacity.isEmpty()) << "the shadow tool's bar shows the Opacity box";
    // Between the Intensity box and it stands its label's word.
    const QRect intensity = program.ButtonRect(35015);
    ASSERT_FALSE(intensity.isEmpty()) << "the shadow tool's bar shows the Intensity box";
    EXPECT_GT(opacity.left() - intensity.right(), 30) << "the Opacity box has its label";
    ASSERT_TRUE(program.Click(opacity.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("20")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage lighter = SettledView(program);
    Keep(lighter, QStringLiteral("9-shadow-lighter"));
    EXPECT_GT(ChangedPixels(PageArea(lighter), PageArea(shadowed)), 15) << "the shadow is drawn lighter";
    // The Shadow Color popup's arrow opens the site's scheme and palette
    // grids; a palette colour (the fourth cell: "None", then the default
    // palette's black, white and cyan) colours the shadow.
    const QRect shadowColour = program.ButtonRect(35014);
    ASSERT_FALSE(shadowColour.isEmpty()) << "the shadow tool's bar shows Shadow Color";
    ASSERT_TRUE(program.Click(QPoint(shadowColour.right() - 3, shadowColour.center().y())));
    SettledView(program);
    ASSERT_FALSE(program.ButtonRect(31303).isEmpty()) << "the popup shows the scheme colours";
    const QRect palette = program.ButtonRect(31302);
    ASSERT_FALSE(palette.isEmpty()) << "the popup shows the palette colours";
    // A grid is its caption, rows of 18 pixels and 6 pixels of margin.
    const int rows = (palette.height() - 6 - 17 + 9) / 18;
    ASSERT_TRUE(program.Click(palette.topLeft() + QPoint(2 + 3 * 18 + 9, palette.height() - 18 * rows + 7)));
    const QImage coloured = SettledView(program);
    Keep(coloured, QStringLiteral("9-shadow-coloured"));
    EXPECT_TRUE(program.ButtonRect(31302).isEmpty()) << "the pick closes the popup";
    EXPECT_GT(ChangedPixels(PageArea(coloured), PageArea(lighter)), 15) << "the shadow takes the colour";
    // The pointer, and a click on the curve, leave the curve selected.
    const QRect pointer = program.ButtonRect(34993);
    ASSERT_FALSE(pointer.isEmpty());
    ASSERT_TRUE(program.Click(pointer.center()));
    ASSERT_TRUE(program.ClickInView(onCurve));
    SettledView(program);
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-shadow-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(plain)), 40) << "Ctrl+Z three times takes the shadow away";
}

// A right click on the status bar opens the frame's own menu; its Rulers
// item hides the rulers, and the same again shows them.
void FrameMenuRulersStep(RoadProgram& program)
{
    const QImage shown = SettledView(program);
    const QRect withRulers = program.ViewRect();
    const auto rulersFromFrameMenu = [&program] {
        QRect pane;
        for (unsigned id : {35037u, 34372u, 35266u, 35306u})
            if (pane = program.ButtonRect(id); !pane.isEmpty())
                break;
        ASSERT_FALSE(pane.isEmpty()) << "the status bar shows its panes";
        ASSERT_TRUE(program.Click(pane.center(), 3));
        program.Settle();
        program.GrabView();
        const QRect rulers = program.ButtonRect(35311);
        ASSERT_FALSE(rulers.isEmpty()) << "the frame's menu offers Rulers\n" << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Click(rulers.center()));
    };
    rulersFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    const QImage hidden = SettledView(program);
    Keep(hidden, QStringLiteral("frame-menu-rulers-hidden"));
    EXPECT_TRUE(program.ViewRect() != withRulers || ChangedPixels(hidden, shown) > 1000) << "the rulers went";
    rulersFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    const QImage back = SettledView(program);
    Keep(back, QStringLiteral("frame-menu-rulers-back"));
    EXPECT_EQ(program.ViewRect(), withRulers) << "the rulers are back";
}

// The frame's menu, Studio Tabs, Color Tab (by its keys, A then C): the
// Color tab leaves the studio; the same again brings it back.
void StudioTabFromFrameMenuStep(RoadProgram& program)
{
    SettledView(program);
    ASSERT_FALSE(program.ButtonRect(38003).isEmpty()) << "the studio shows the Color tab";
    const auto colourTabFromFrameMenu = [&program] {
        QRect pane;
        for (unsigned id : {35037u, 34372u, 35266u, 35306u})
            if (pane = program.ButtonRect(id); !pane.isEmpty())
                break;
        ASSERT_FALSE(pane.isEmpty()) << "the status bar shows its panes";
        ASSERT_TRUE(program.Click(pane.center(), 3));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("a"), {}));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("c"), {}));
    };
    colourTabFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    EXPECT_TRUE(program.ButtonRect(38003).isEmpty()) << "the Color tab went\n" << program.VisibleWindows().toStdString();
    colourTabFromFrameMenu();
    if (testing::Test::HasFatalFailure())
        return;
    SettledView(program);
    EXPECT_FALSE(program.ButtonRect(38003).isEmpty()) << "the Color tab is back";
}

// Arrange > Attached Properties on the selected attached box, Detach from
// text, OK: the box stays where it stood and the words after it close up;
// Ctrl+Z puts it back in its line.
void DetachThroughPropertiesStep(RoadProgram& program, const QString& window)
{
    const QRgb red = qRgb(0xD0, 0x20, 0x20);
    const QImage before = SettledView(program);
    const QRect box = ColourBox(before, red);
    ASSERT_GT(box.width(), 10) << "the view shows the attached box in its line";
    ASSERT_TRUE(program.ClickInView(box.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.CtrlClickInView(box.center()));
    const QImage selected = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    program.Settle();
    program.GrabView();
    const QRect item = program.ButtonRect(35453);
    ASSERT_FALSE(item.isEmpty()) << "Arrange offers Attached Properties for the box";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Attached Object Properties$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    program.Settle();
    program.GrabView();
    const QRect detach = program.ControlRect(24639);
    ASSERT_FALSE(detach.isEmpty()) << "Detach from text can be chosen from the page";
    // On its round button: the row is wider than its label.
    ASSERT_TRUE(program.Click(QPoint(detach.left() + 8, detach.center().y())));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Attached Object Properties$")));
    const QImage detached = SettledView(program);
    Keep(detached, QStringLiteral("detached-through-properties"));
    const QRect stays = ColourBox(detached, red);
    EXPECT_LE(std::abs(stays.left() - box.left()), 3) << "the box stays where it stood";
    EXPECT_LE(std::abs(stays.top() - box.top()), 3);
    // The words after it moved back by the box's width.
    const QRect after(box.right() + 1, box.top() - 10, 200, box.height() + 20);
    EXPECT_GT(ChangedPixels(detached.copy(after), selected.copy(after)), 50) << "the words after it closed up";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_EQ(ColourBox(undone, red), box) << "Ctrl+Z puts the box back in its line";
}

// The steps on the site with the attached red box, in a program started
// on it and left without saving.
void RunOnTheAttachedBoxSite(const std::function<void(RoadProgram&, const QString&)>& steps)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/attached.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithAttachedObject(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("attached"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    steps(program, window);
    if (testing::Test::HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// Whether a row of the vertical ruler in a view grab holds label ink (the
// labels' strip, 1 to 10 pixels in from the view's left edge).
bool RulerLabelInk(const QImage& view, int y)
{
    for (int x = 1; x <= 10; ++x)
        if (qGray(view.pixel(x, y)) < 128)
            return true;
    return false;
}

// The rows of the vertical ruler where a band's outline runs that the
// earlier grab did not show: the ruler's outer 19 pixels all of one colour.
std::vector<int> NewRulerOutlineRows(const QImage& before, const QImage& after)
{
    std::vector<int> rows;
    for (int y = kRulers; y < std::min(before.height(), after.height()); ++y) {
        bool even = true;
        for (int x = 1; x < 19 && even; ++x)
            even = after.pixel(x, y) == after.pixel(0, y);
        bool changed = false;
        for (int x = 0; x < 19 && !changed; ++x)
            changed = after.pixel(x, y) != before.pixel(x, y);
        if (even && changed)
            rows.push_back(y);
    }
    return rows;
}

// Pixels of a menu item's icon place (its left end) unlike the item's own
// background, on a grab of the screen.
int MenuIconPixels(const QImage& screen, const QRect& item)
{
    const QRgb background = screen.pixel(item.right() - 2, item.center().y());
    int painted = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x < item.left() + std::min(28, item.width() / 3); ++x)
            painted += screen.pixel(x, y) != background ? 1 : 0;
    return painted;
}

// A selected ellipse marks its extent on the vertical ruler: no label is
// cut at either edge of the band, and the band's own zero stands just
// inside its top. The ruler's menu shows an icon on every item and its
// Inches relabels the rulers.
void RulerLabelsAndMenuStep(RoadProgram& program, const QString& screenFile)
{
    const QImage before = SettledView(program);
    const QRect ellipse = ColourBox(before, qRgb(0xD0, 0x20, 0x20));
    ASSERT_GT(ellipse.height(), 40) << "the view shows the ellipse";
    ASSERT_TRUE(program.ClickInView(ellipse.center()));
    const QImage selected = SettledView(program);
    Keep(selected, QStringLiteral("ruler-labels-selected"));
    const std::vector<int> edges = NewRulerOutlineRows(before, selected);
    ASSERT_EQ(edges.size(), 2u) << "the vertical ruler shows the selection's band";
    EXPECT_LT(std::abs(edges.front() - ellipse.top()), 6) << "the band starts at the ellipse's top";
    EXPECT_LT(std::abs(edges.back() - ellipse.bottom()), 6) << "the band ends at its bottom";
    for (const int edge : edges)
        for (const int y : {edge - 1, edge + 1})
            EXPECT_FALSE(RulerLabelInk(selected, y)) << "a label cut at row " << y << " by the band's edge " << edge;
    bool zero = false;
    for (int y = edges.front() + 2; y < edges.front() + 14; ++y)
        zero = zero || RulerLabelInk(selected, y);
    EXPECT_TRUE(zero) << "the band's zero just inside its top";

    const QPoint onRuler = program.ViewRect().topLeft() + QPoint(12, edges.back() + 60);
    ASSERT_TRUE(program.Click(onRuler, 3));
    program.GrabView();
    ASSERT_TRUE(program.SaveScreen(screenFile));
    const QImage screen = QImage(screenFile).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    // A site in fixed units offers no units, only Lock and Hide.
    for (const unsigned id : {34003u, 34002u, 51000u, 51001u, 51002u, 51003u, 51004u}) {
        const QRect item = program.ButtonRect(id);
        if (id == 34003u || id == 34002u)
            ASSERT_FALSE(item.isEmpty()) << "the ruler's menu offers " << id;
        if (!item.isEmpty())
            EXPECT_GE(MenuIconPixels(screen, item), 8) << "the item " << id << " shows its icon";
    }
    ASSERT_TRUE(program.Click(program.ButtonRect(34002).center()));
    const QImage hidden = SettledView(program);
    Keep(hidden, QStringLiteral("ruler-labels-hidden"));
    bool labels = false;
    for (int y = edges.back() + 20; y < hidden.height(); ++y)
        labels = labels || RulerLabelInk(hidden, y);
    EXPECT_FALSE(labels) << "Hide Rulers takes the rulers away";
}

// The rows of a column of the view where a line stands out from the
// column a few pixels to its right (give or take a pixel of rounding).
int LineRows(const QImage& view, int column, int top, int bottom)
{
    int rows = 0;
    for (int y = top; y < bottom; ++y) {
        bool line = false;
        for (int x = column - 1; x <= column + 1; ++x)
            line = line || view.pixel(x, y) != view.pixel(column + 8, y);
        rows += line ? 1 : 0;
    }
    return rows;
}

// A guide dragged out of the vertical ruler onto the first page's empty
// lower half, then dragged along by the pointer tool: while the button is
// held its line runs down the page where the pointer is.
void GuideDragShowsItsLineStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    const QPoint origin = program.ViewRect().topLeft();
    const int y = kRulers + 620;
    ASSERT_TRUE(program.Drag(origin + QPoint(kRulers / 2, y), origin + QPoint(kRulers + 250, y)));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("guide-placed"));
    const int top = kRulers + 520, bottom = kRulers + 720;
    ASSERT_GT(LineRows(placed, kRulers + 250, top, bottom), (bottom - top) / 2) << "the ruler gave a guide";
    ASSERT_TRUE(program.PressAndMoveTo(origin + QPoint(kRulers + 250, y), origin + QPoint(kRulers + 330, y)));
    const QImage dragging = program.GrabView();
    Keep(dragging, QStringLiteral("guide-dragging"));
    EXPECT_GT(LineRows(dragging, kRulers + 330, top, bottom), (bottom - top) / 2)
        << "the guide's line follows the pointer down the page";
    ASSERT_TRUE(program.ReleaseButton());
    const QImage moved = SettledView(program);
    Keep(moved, QStringLiteral("guide-moved"));
    EXPECT_GT(LineRows(moved, kRulers + 330, top, bottom), (bottom - top) / 2) << "the guide stands where it was let go";
}

// The screen as the X server shows it.
QImage Screen(RoadProgram& program, TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("screen.png"));
    return program.SaveScreen(path) ? QImage(path) : QImage();
}

// Waits until the preview's bar shows Close Preview.
bool PreviewBarShown(RoadProgram& program)
{
    for (int i = 0; i < 40; ++i) {
        program.GrabView();
        if (!program.ButtonRect(34568).isEmpty())
            return true;
        program.Settle(250);
    }
    return false;
}

// The white page the preview's browser shows, found from the area's
// centre, where it stands.
QRect WhiteBox(const QImage& screen, const QRect& area)
{
    const auto white = [&screen](int x, int y) { return (screen.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    const QPoint centre = area.center();
    if (!white(centre.x(), centre.y()))
        return {};
    int left = centre.x(), right = centre.x(), top = centre.y(), bottom = centre.y();
    while (left > area.left() && white(left - 1, centre.y()))
        --left;
    while (right < area.right() && white(right + 1, centre.y()))
        ++right;
    while (top > area.top() && white(centre.x(), top - 1))
        --top;
    while (bottom < area.bottom() && white(centre.x(), bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rows of text in the area: runs of rows that carry ink.
std::vector<std::pair<int, int>> InkRows(const QImage& screen, const QRect& area)
{
    std::vector<std::pair<int, int>> rows;
    int start = -1;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        bool ink = false;
        for (int x = area.left(); y <= area.bottom() && x <= area.right() && !ink; ++x)
            ink = qGray(screen.pixel(x, y)) < 160;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            rows.emplace_back(start, y - 1);
            start = -1;
        }
    }
    return rows;
}

// The preview's bar, each button as icon and caption: Back and Forward
// greyed while the preview has no history; a link followed gives Back,
// Back gives Forward, Refresh keeps the page, Close Preview ends it.
void PreviewBarStep(RoadProgram& program, TempDir& dir)
{
    const QImage page = SettledView(program);
    ASSERT_FALSE(page.isNull());
    const QRect area = program.ViewRect();
    const QRect previewButton = program.ButtonRect(34079);
    ASSERT_FALSE(previewButton.isEmpty()) << "the Preview button shows";
    ASSERT_TRUE(program.Click(previewButton.center()));
    ASSERT_TRUE(PreviewBarShown(program)) << "the preview's bar shows\n" << program.GetErrors().toStdString();
    program.Settle(1500);
    program.GrabView();
    EXPECT_TRUE(program.ButtonRect(34563).isEmpty()) << "nothing to go back to yet";
    EXPECT_TRUE(program.ButtonRect(34565).isEmpty()) << "nor forward";
    const QImage shown = Screen(program, dir);
    ASSERT_FALSE(shown.isNull());
    Keep(shown, QStringLiteral("s38-preview-1-shown"));
    for (const unsigned id : {34566u, 34568u}) {
        SCOPED_TRACE(id);
        const QRect button = program.ButtonRect(id);
        ASSERT_FALSE(button.isEmpty());
        ASSERT_GT(button.width(), 50) << "icon and caption";
        const QRect icon(button.left() + 2, button.top() + 2, 20, button.height() - 4);
        const QRect caption(icon.right() + 2, button.top() + 2, button.right() - icon.right() - 4, button.height() - 4);
        EXPECT_GT(DarkPixels(shown.copy(caption)), 15) << "a caption";
        int coloured = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                coloured += qGray(shown.pixel(x, y)) < 180 ? 1 : 0;
        EXPECT_GT(coloured, 8) << "an icon";
    }

    // The site map's second line links the second page: 139 pixels below
    // the page's note and one line of 16-pixel text further (its links are
    // drawn in the scheme's link colour, which may be the page's own).
    const QRect browser = WhiteBox(shown, area);
    ASSERT_GT(browser.width(), 300) << "the preview shows the page";
    const std::vector<std::pair<int, int>> lines = InkRows(shown, browser.adjusted(0, 0, -30, 0));
    ASSERT_FALSE(lines.empty()) << "the page's note shows";
    int noteLeft = browser.right();
    for (int y = lines[0].first; y <= lines[0].second; ++y)
        for (int x = browser.left(); x < browser.right() - 30; ++x)
            if (qGray(shown.pixel(x, y)) < 160)
                noteLeft = std::min(noteLeft, x);
    ASSERT_TRUE(program.Click(QPoint(noteLeft + 15, lines[0].first + 163)));
    program.Settle(1500);
    program.GrabView();
    const QImage followed = Screen(program, dir);
    Keep(followed, QStringLiteral("s38-preview-2-followed"));
    // "This is page 1." becomes "This is page 2.".
    EXPECT_GT(ChangedPixels(shown, followed, browser), 10) << "the link shows the second page";
    const QRect back = program.ButtonRect(34563);
    ASSERT_FALSE(back.isEmpty()) << "a page to go back to";
    EXPECT_TRUE(program.ButtonRect(34565).isEmpty());

    ASSERT_TRUE(program.Click(back.center()));
    program.Settle(1500);
    program.GrabView();
    const QImage backAgain = Screen(program, dir);
    Keep(backAgain, QStringLiteral("s38-preview-3-back"));
    EXPECT_LT(ChangedPixels(shown, backAgain, browser), 5) << "Back shows the first page again";
    EXPECT_TRUE(program.ButtonRect(34563).isEmpty());
    const QRect forward = program.ButtonRect(34565);
    ASSERT_FALSE(forward.isEmpty()) << "a page to go forward to";
    ASSERT_TRUE(program.Click(forward.center()));
    program.Settle(1500);
    program.GrabView();
    EXPECT_GT(ChangedPixels(shown, Screen(program, dir), browser), 10) << "Forward shows the second page";

    ASSERT_TRUE(program.Click(program.ButtonRect(34566).center()));
    program.Settle(1500);
    program.GrabView();
    const QImage refreshed = Screen(program, dir);
    Keep(refreshed, QStringLiteral("s38-preview-4-refreshed"));
    EXPECT_LT(ChangedPixels(followed, refreshed, browser), 5) << "Refresh keeps the second page";
    EXPECT_FALSE(program.ButtonRect(34563).isEmpty()) << "and its history";

    ASSERT_TRUE(program.Click(program.ButtonRect(34568).center()));
    program.GrabView();
    EXPECT_TRUE(program.ButtonRect(34568).isEmpty()) << "Close Preview ends the preview";
    EXPECT_FALSE(program.ViewRect().isEmpty()) << "the page view is back";
    EXPECT_FALSE(program.ButtonRect(35268).isEmpty()) << "and the context bar is the pointer's again";
}

// The toolbars' menu (a right click on a bar) lists the bars with Table
// last, unticked on a fresh profile; ticked, the Table bar floats near the
// window's top left corner.
void TableBarStep(RoadProgram& program)
{
    constexpr unsigned kContextBar = 31503;
    constexpr unsigned kTableBar = 59406;
    program.GrabView();
    EXPECT_TRUE(program.ControlRect(kTableBar).isEmpty()) << "the Table bar starts hidden";
    const QRect context = program.ControlRect(kContextBar, QStringLiteral("QToolBar"));
    ASSERT_FALSE(context.isEmpty()) << "the context bar stands on its own row";
    ASSERT_TRUE(program.Click(QPoint(context.right() - 6, context.center().y()), 3));
    ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("Up"), QStringLiteral("Return")}));
    program.GrabView();
    const QRect floating = program.ControlRect(kTableBar, QStringLiteral("QToolBar-floating"));
    ASSERT_FALSE(floating.isEmpty()) << "the Table bar shows floating\n" << program.VisibleWindows().toStdString();
    EXPECT_LE((floating.topLeft() - QPoint(80, 140)).manhattanLength(), 16)
        << floating.x() << "," << floating.y() << ": near the window's corner";
    EXPECT_GT(floating.width(), floating.height());
}

}  // namespace

// The road's site on its third page: the zoom and pan tools, a curve drawn
// with the pen, undone and redone, flipped, shadowed and given a wide line.
TEST(Road, TheThirdPageIsZoomedPannedAndDrawnOn)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage third;
    OpenTheRoadSite(program, dir, window, third, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;

    // The zoom tool from the View bar: a click on the page zooms in
    // there; Escape gives the pointer back.
    const QRect zoomButton = program.ButtonRect(35446);
    ASSERT_FALSE(zoomButton.isEmpty()) << "the View bar shows the zoom tool";
    ASSERT_TRUE(program.Click(zoomButton.center()));
    Keep(SettledView(program), QStringLiteral("5-zoom-tool"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "ZoomTool") << "the button chooses the zoom tool";
    const QRect view = program.ViewRect();
    ASSERT_FALSE(view.isEmpty());
    // On the page's line of text, so the zoomed view shows something
    // to pan.
    ASSERT_TRUE(program.ClickInView(QPoint(kRulers + 150, kRulers + 55)));
    const QImage zoomed = SettledView(program);
    Keep(zoomed, QStringLiteral("6-zoomed"));
    EXPECT_FALSE(zoomed == third) << "a click of the zoom tool zooms in: button at " << zoomButton.x() << ","
                                  << zoomButton.y() << " " << zoomButton.width() << "x" << zoomButton.height()
                                  << ", view at " << view.x() << "," << view.y() << " " << view.width() << "x"
                                  << view.height() << "\n"
                                  << program.GetErrors().toStdString();
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "SelectTool") << "Escape gives the pointer back";

    // The pan tool: the page follows a drag, and Escape puts it back
    // where the drag began.
    const QRect panButton = program.ButtonRect(34910);
    ASSERT_FALSE(panButton.isEmpty()) << "the View bar shows the pan tool";
    ASSERT_TRUE(program.Click(panButton.center()));
    const QImage beforePan = SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PanTool");
    ASSERT_TRUE(program.Drag(view.center(), view.center() - QPoint(120, 90)));
    const QImage panned = SettledView(program);
    Keep(panned, QStringLiteral("7-panned"));
    EXPECT_FALSE(PageArea(panned) == PageArea(beforePan)) << "the page follows the pointer";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    // The rulers' pointer marks follow the pointer, which stays where
    // the drag ended: only the pages are compared.
    EXPECT_TRUE(PageArea(SettledView(program)) == PageArea(beforePan)) << "Escape scrolls back";

    // The pen from the Standard Objects bar's Line flyout: its arrow
    // opens the curve tools, and the Pen Tool item chooses the pen.
    const QImage beforePen = SettledView(program);
    const QRect lineFlyout = program.ButtonRect(35153);
    ASSERT_FALSE(lineFlyout.isEmpty()) << "the Standard Objects bar shows the Line flyout";
    ASSERT_TRUE(program.Click(QPoint(lineFlyout.right() - 3, lineFlyout.center().y())));
    SettledView(program);
    const QRect penItem = program.ButtonRect(35129);
    ASSERT_FALSE(penItem.isEmpty()) << "the flyout lists the pen";
    EXPECT_FALSE(program.ButtonRect(35142).isEmpty()) << "and the pencil";
    EXPECT_FALSE(program.ButtonRect(35127).isEmpty()) << "and the arc tool";
    ASSERT_TRUE(program.Click(penItem.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "BezierTool") << "the item chooses the pen";

    // Three clicks draw two segments; Escape ends the curve and leaves
    // it on the page, the pen still in hand.
    const QPoint middle = view.center() - view.topLeft();
    const QPoint nodes[] = {middle + QPoint(-90, 60), middle + QPoint(0, 110), middle + QPoint(90, 60)};
    for (const QPoint& node : nodes)
        ASSERT_TRUE(program.ClickInView(node));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage drawn = SettledView(program);
    Keep(drawn, QStringLiteral("8-pen-curve"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "BezierTool") << "Escape ends the curve, not the tool";
    const QRect curveBox = QRect(nodes[0], nodes[2]).united(QRect(nodes[1], QSize(1, 1))).adjusted(-6, -6, 6, 6);
    EXPECT_GT(DarkPixels(drawn.copy(curveBox)), DarkPixels(beforePen.copy(curveBox)) + 60)
        << "the page shows the new line";
    // The first click after the flyout's menu counts: the first segment,
    // between the first two nodes (clear of their handles), shows.
    const QRect firstSegment = QRect(QPoint(nodes[0].x() + 12, nodes[0].y() - 10), QPoint(nodes[1].x() - 12, nodes[1].y() + 10));
    EXPECT_GT(DarkPixels(drawn.copy(firstSegment)), DarkPixels(beforePen.copy(firstSegment)) + 20)
        << "three clicks draw two segments";

    // Edit > Undo (its item reads "&Undo ..." and is enabled, so its
    // access key runs it) takes the last segment back, Ctrl+Y brings it
    // again; Ctrl+Z and Ctrl+Y do the same.
    const int inked = DarkPixels(drawn.copy(curveBox));
    const auto ink = [&](const char* name) {
        const QImage now = SettledView(program);
        Keep(now, QString::fromLatin1(name));
        return DarkPixels(now.copy(curveBox));
    };
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("u")}));
    EXPECT_LT(ink("8-menu-undone"), inked - 30) << "Edit > Undo takes part of the line away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    EXPECT_NEAR(ink("8-redone"), inked, 20) << "Ctrl+Y brings it back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    EXPECT_LT(ink("8-undone"), inked - 30) << "Ctrl+Z takes it away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+y")}));
    EXPECT_NEAR(ink("8-redone-again"), inked, 20) << "and Ctrl+Y brings it back again";
    // The pointer back for what follows.
    const QRect pointer = program.ButtonRect(34993);
    if (!pointer.isEmpty())
        ASSERT_TRUE(program.Click(pointer.center()));
    SettledView(program);

    // A click on the curve selects it; Arrange > Flip Vertical turns
    // it upside down about its own middle.
    ASSERT_TRUE(program.ClickInView(nodes[1]));
    const QImage unflipped = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+a")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("v")}));
    const QImage flipped = SettledView(program);
    Keep(flipped, QStringLiteral("9-flipped"));
    const QRect bottomOfCurve(nodes[1] + QPoint(-12, -8), QSize(24, 16));
    EXPECT_LT(DarkPixels(flipped.copy(bottomOfCurve)), DarkPixels(unflipped.copy(bottomOfCurve)))
        << "the curve's lowest point moves up";

    // The Tools bar's Effects flyout offers Filter Effects for the curve
    // but not Instant 3D: an open curve has no face to extrude. Escape
    // closes the flyout and leaves the curve as it was.
    const QRect effectsFlyout = program.ButtonRect(34315);
    ASSERT_FALSE(effectsFlyout.isEmpty()) << "the Tools bar shows the Effects flyout";
    ASSERT_TRUE(program.Click(QPoint(effectsFlyout.right() - 3, effectsFlyout.center().y())));
    SettledView(program);
    EXPECT_FALSE(program.ButtonRect(34508).isEmpty()) << "the flyout offers Filter Effects";
    EXPECT_TRUE(program.ButtonRect(34502).isEmpty()) << "but not Instant 3D for an open curve";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage still = SettledView(program);
    Keep(still, QStringLiteral("9-effects-closed"));
    EXPECT_NEAR(DarkPixels(still.copy(curveBox)), DarkPixels(flipped.copy(curveBox)), 20)
        << "the curve is drawn as before";
    ShadowToolbarStep(program, window, nodes[1]);
    if (HasFatalFailure())
        return;

    // The Line tab, left of the Transparency tab: the pen's curve, chosen
    // by a click on its first segment (which its flip left in place),
    // takes a width typed into the tab's width box; Ctrl+Z, with the page
    // clicked again, takes it back.
    const QRect lineTint = program.ControlRect(24767, QStringLiteral("CSwatchPropertiesDlg"));
    const QRect swatchesGrid = program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg"));
    ASSERT_FALSE(lineTint.isEmpty()) << "the Swatches panel is in front of its group";
    const QPoint onCurve = middle + QPoint(-45, 85);
    ASSERT_TRUE(program.ClickInView(onCurve));
    const QImage thinLine = SettledView(program);
    QRect widthBox;
    for (int step = 0; step < 6 && widthBox.isEmpty(); ++step) {
        ASSERT_TRUE(program.Click(QPoint(lineTint.left() - 55 - 10 * step, lineTint.bottom() + 18)));
        SettledView(program);
        widthBox = program.ControlRect(24550, QStringLiteral("CStrokePropertiesDlg"));
    }
    ASSERT_FALSE(widthBox.isEmpty()) << "the Line tab comes to the front";
    ASSERT_TRUE(program.Click(QPoint(widthBox.left() + 12, widthBox.center().y())));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+a")}));
    // About 8.5 points in the box's unit (centimetres here): far wider
    // than the curve's hairline, and still within the view.
    ASSERT_TRUE(program.Type(window, QStringLiteral("0.3")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QImage thickLine = SettledView(program);
    Keep(thickLine, QStringLiteral("9-line-width"));
    EXPECT_GT(DarkPixels(thickLine.copy(curveBox)), DarkPixels(thinLine.copy(curveBox)) + 100)
        << "the curve is drawn with the wide line";
    ASSERT_TRUE(program.ClickInView(onCurve));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage lineUndone = SettledView(program);
    Keep(lineUndone, QStringLiteral("9-line-width-undone"));
    EXPECT_LT(ChangedPixels(lineUndone, thinLine), 150) << "Ctrl+Z gives the curve its thin line back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    // The Swatches tab, the group's first, in front again.
    for (int step = 0; step < 8 && program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg")).isEmpty();
         ++step) {
        ASSERT_TRUE(program.Click(QPoint(swatchesGrid.left() + 12 + 10 * step, lineTint.bottom() + 18)));
        SettledView(program);
    }
    ASSERT_FALSE(program.ControlRect(31150, QStringLiteral("CSwatchPropertiesDlg")).isEmpty())
        << "the Swatches tab comes to the front again";

    ExitDiscardingChanges(program, window);
}

TEST(Road, TheFramesMenuHidesTheRulersAndAnAttachedBoxLeavesItsTextThroughItsProperties)
{
    RunOnTheAttachedBoxSite([](RoadProgram& program, const QString& window) {
        FrameMenuRulersStep(program);
        if (!HasFatalFailure())
            StudioTabFromFrameMenuStep(program);
        if (!HasFatalFailure())
            DetachThroughPropertiesStep(program, window);
    });
}

TEST(Road, TheRulersLabelsStayWholeAtASelectionAndTheirMenuShowsIcons)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/rulers.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithHotSpotAndEllipse(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("rulers"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    RulerLabelsAndMenuStep(program, dir.File(QStringLiteral("screen.png")));
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}

// The strip beside the left field (Text Styles brought in front of How
// To first): a click on it takes the tabs off the screen and gives
// the page view their room; the next start shows the field minimised as it
// was left, and a click on the strip brings the tabs back.
TEST(Road, TheLeftFieldMinimisedByItsStripStaysSoAfterARestart)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = WriteRoadSiteIn(dir);
    ASSERT_FALSE(fixture.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));
    constexpr unsigned kLeftStrip = 4097;
    const QString textStyles = QStringLiteral("CTextStylesPropertiesDlg");
    int openWidth = 0;
    const auto run = [&](const std::function<void(RoadProgram&)>& whileOpen) {
        RunOnTheHomeAndExit(display, home, fixture, whileOpen);
    };
    run([&](RoadProgram& program) {
        ShowTextStylesTab(program);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(program.ControlRect(27655, textStyles).isEmpty()) << "the Text Styles tab shows on the left";
        const QRect strip = program.ControlRect(kLeftStrip);
        ASSERT_FALSE(strip.isEmpty()) << "the left field has its strip";
        openWidth = program.ViewRect().width();
        ASSERT_TRUE(program.Click(strip.center()));
        Keep(SettledView(program), QStringLiteral("9-left-field-minimised"));
        EXPECT_TRUE(program.ControlRect(27655, textStyles).isEmpty()) << "the tab went with its field";
        EXPECT_FALSE(program.ControlRect(kLeftStrip).isEmpty()) << "the strip stays";
        EXPECT_GT(program.ViewRect().width(), openWidth + 200) << "the view takes the field's room";
    });
    if (HasFatalFailure())
        return;
    run([&](RoadProgram& program) {
        EXPECT_TRUE(program.ControlRect(27655, textStyles).isEmpty()) << "the field starts minimised";
        const QRect strip = program.ControlRect(kLeftStrip);
        ASSERT_FALSE(strip.isEmpty()) << "with its strip";
        const QString window = program.WaitForWindow(QStringLiteral("road"), 5000);
        ASSERT_TRUE(program.Click(strip.center()));
        SettledView(program);
        EXPECT_FALSE(program.ControlRect(27655, textStyles).isEmpty()) << "a click brings the tab back";
        EXPECT_EQ(program.ViewRect().width(), openWidth);
        // How To, first seen now, starts its browser in the same window.
        EXPECT_EQ(program.WaitForWindow(QStringLiteral("road"), 5000), window);
    });
}

TEST(Road, ARulerGuideDraggedAlongShowsItsLineWhileTheButtonIsHeld)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         GuideDragShowsItsLineStep(program, window);
                     }});
}

TEST(Road, ThePreviewWindowsBarGoesBackForwardAndTheTableBarFloatsWhenShown)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/previewmap.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithSiteMap(fixture));
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        QFile::copy(fixture, QDir(keep).filePath(QStringLiteral("previewmap.tsy")));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("previewmap"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    PreviewBarStep(program, dir);
    if (HasFatalFailure())
        return;
    TableBarStep(program);
    if (HasFatalFailure())
        return;
    ExitDiscardingChanges(program, window);
}
