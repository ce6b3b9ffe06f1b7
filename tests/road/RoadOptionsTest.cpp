// The road's steps through the Options dialog.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "RoadDriver.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

constexpr unsigned kOptions = 35254;
constexpr unsigned kOk = 1;
constexpr unsigned kTree = 25916;
// "Copy places metafiles on the clipboard" (General, off at first) and
// "Raster effect smoothing" (Raster Effects, on at first).
constexpr unsigned kMetafiles = 25610;
constexpr unsigned kSmoothing = 24854;
// "Show all text styles in lists" (UI Settings, off at first).
constexpr unsigned kAllTextStyles = 26665;
const QString kDialog = QStringLiteral("OptionsManager");

// Tools > Options: the dialog's window.
QString OpenOptions(RoadProgram& program, const QString& window)
{
    if (!program.Keys(window, {QStringLiteral("alt+t")}))
        return {};
    SettledView(program);
    const QRect item = program.ButtonRect(kOptions);
    EXPECT_FALSE(item.isEmpty()) << "the Tools menu offers Options";
    if (item.isEmpty() || !program.Click(item.center()))
        return {};
    const QString dialog = program.WaitForWindow(QStringLiteral("^Options$"));
    SettledView(program);
    return dialog;
}

// The Raster Effects page, by the keys of the page tree: from its first
// row, Options, General, Layout and its Layout, Snapping and Rulers, Drawing
// Quality, then Raster Effects.
void ShowRasterEffects(RoadProgram& program, const QString& dialog)
{
    ASSERT_TRUE(program.ClickControl(kTree, kDialog));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Home")}));
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Down")}));
    SettledView(program);
}

// The UI Settings page: four rows above the last of the tree (Flash
// Player, after Customize, Toolbars and Studio).
void ShowUISettings(RoadProgram& program, const QString& dialog)
{
    ASSERT_TRUE(program.ClickControl(kTree, kDialog));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
    SettledView(program);
}

constexpr unsigned kTitleBand = 25915;

// The box of a check box, the pointer away from it (over the title band)
// so that no hover shows; the focus frame lies round the label, not here.
QImage Look(RoadProgram& program, unsigned control)
{
    EXPECT_TRUE(program.ClickControl(kTitleBand, kDialog));
    SettledView(program);
    const QRect place = program.ControlRect(control, kDialog);
    EXPECT_FALSE(place.isEmpty()) << control;
    if (place.isEmpty())
        return {};
    return ScreenPart(program, QRect(place.topLeft(), QSize(place.height(), place.height())));
}

// A click on a check box's own box: the control spans the page's width,
// and only its box and label take clicks.
void Tick(RoadProgram& program, unsigned control)
{
    const QRect place = program.ControlRect(control, kDialog);
    ASSERT_FALSE(place.isEmpty()) << control;
    ASSERT_TRUE(program.Click(QPoint(place.left() + place.height() / 2, place.center().y())));
    SettledView(program);
}

} // namespace

// Tools > Options: a box ticked on the General page, one cleared on the
// Raster Effects page and one ticked on the UI Settings page, OK; the
// program ended and started again shows the three boxes as they were left.
TEST(RoadOptions, SettingsOnThreePagesAreThereAgainAfterARestart)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));

    QImage metafilesOff;
    QImage metafilesOn;
    QImage smoothingOn;
    QImage smoothingOff;
    QImage stylesOff;
    QImage stylesOn;
    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        const QString dialog = OpenOptions(program, window);
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        metafilesOff = Look(program, kMetafiles);
        Tick(program, kMetafiles);
        metafilesOn = Look(program, kMetafiles);
        EXPECT_NE(metafilesOn, metafilesOff) << "the click ticks the box";
        ShowRasterEffects(program, dialog);
        smoothingOn = Look(program, kSmoothing);
        Tick(program, kSmoothing);
        smoothingOff = Look(program, kSmoothing);
        EXPECT_NE(smoothingOn, smoothingOff) << "the click clears the box";
        ShowUISettings(program, dialog);
        stylesOff = Look(program, kAllTextStyles);
        Tick(program, kAllTextStyles);
        stylesOn = Look(program, kAllTextStyles);
        EXPECT_NE(stylesOn, stylesOff) << "the click ticks the box";
        ASSERT_TRUE(program.ClickControl(kOk, kDialog));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Options$")));
    });
    if (HasFatalFailure())
        return;

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        const QString dialog = OpenOptions(program, window);
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        EXPECT_EQ(Look(program, kMetafiles), metafilesOn) << "the box is ticked still";
        ShowRasterEffects(program, dialog);
        EXPECT_EQ(Look(program, kSmoothing), smoothingOff) << "the box is clear still";
        ShowUISettings(program, dialog);
        EXPECT_EQ(Look(program, kAllTextStyles), stylesOn) << "the third box is ticked still";
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Escape")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Options$")));
    });
}

// The Toolbars page, two rows above the last of the tree: the Standard bar,
// first in its list, unticked with the Space key and OK; it is gone at
// once and still gone when the program has started again, while the View
// bar stays.
TEST(RoadOptions, AToolbarHiddenOnTheToolbarsPageStaysHiddenAfterARestart)
{
    constexpr unsigned kStandardBar = 100;
    constexpr unsigned kViewBar = 31523;
    constexpr unsigned kToolbarList = 27084;
    const QString bar = QStringLiteral("QToolBar");
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        ASSERT_FALSE(program.ControlRect(kStandardBar, bar).isEmpty()) << "the Standard bar shows at first";
        const QString dialog = OpenOptions(program, window);
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.ClickControl(kTree, kDialog));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        SettledView(program);
        const QRect list = program.ControlRect(kToolbarList, kDialog);
        ASSERT_FALSE(list.isEmpty()) << "the Toolbars page shows its list";
        // The first row, then Space on it.
        ASSERT_TRUE(program.Click(QPoint(list.center().x(), list.top() + 8)));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Home")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("space")}));
        SettledView(program);
        EXPECT_TRUE(program.ControlRect(kStandardBar, bar).isEmpty()) << "unticked, the bar goes at once";
        ASSERT_TRUE(program.ClickControl(kOk, kDialog));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Options$")));
    });
    if (HasFatalFailure())
        return;

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        SettledView(program);
        EXPECT_TRUE(program.ControlRect(kStandardBar, bar).isEmpty()) << "the bar stays hidden";
        EXPECT_FALSE(program.ControlRect(kViewBar, bar).isEmpty()) << "the other bars stay";
    });
}

// The Toolbars page's New: a bar named "Road Bar" is made and shows at
// once; on the Customize page below, the first command of the list (File's
// New) and the menu bar's File menu are dragged onto it. The program ended
// and started again shows the bar filled as it was left.
TEST(RoadOptions, AToolbarMadeOnTheToolbarsPageIsThereAgainAfterARestart)
{
    constexpr unsigned kFirstUserBar = 1000;
    constexpr unsigned kNew = 25789;
    constexpr unsigned kCategories = 24338;
    constexpr unsigned kCommands = 24551;
    QRect filled;
    QImage look;
    const QString bar = QStringLiteral("QToolBar");
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        EXPECT_TRUE(program.ControlRect(kFirstUserBar, bar).isEmpty()) << "no bar of the user's at first";
        const QString dialog = OpenOptions(program, window);
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.ClickControl(kTree, kDialog));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        SettledView(program);
        ASSERT_TRUE(program.ClickControl(kNew, kDialog));
        const QString ask = program.WaitForWindow(QStringLiteral("^New Toolbar$"));
        ASSERT_FALSE(ask.isEmpty()) << program.VisibleWindows().toStdString();
        SettledView(program);
        ASSERT_TRUE(program.Keys(ask, {QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.Type(ask, QStringLiteral("Road Bar")));
        ASSERT_TRUE(program.Keys(ask, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^New Toolbar$")));
        SettledView(program);
        const QRect empty = program.ControlRect(kFirstUserBar, bar);
        EXPECT_FALSE(empty.isEmpty()) << "the new bar shows at once";
        const QImage emptyLook = ScreenPart(program, empty);
        // The Customize page, the row below.
        ASSERT_TRUE(program.ClickControl(kTree, kDialog));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        SettledView(program);
        const QRect commands = program.ControlRect(kCommands, kDialog);
        ASSERT_FALSE(commands.isEmpty()) << "the Customize page lists the commands";
        const QPoint firstRow(commands.left() + 40, commands.top() + 8);
        ASSERT_TRUE(program.Drag(firstRow, program.ControlRect(kFirstUserBar, bar).center()));
        SettledView(program);
        const QRect one = program.ControlRect(kFirstUserBar, bar);
        EXPECT_NE(ScreenPart(program, one), emptyLook) << "the command's button is on the bar";
        // The Built-in Menus category: the row under All Commands.
        const QRect categories = program.ControlRect(kCategories, kDialog);
        ASSERT_FALSE(categories.isEmpty());
        ASSERT_TRUE(program.Click(QPoint(categories.left() + 30, categories.top() + 8)));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        SettledView(program);
        const QImage withOne = ScreenPart(program, one);
        ASSERT_TRUE(program.Drag(firstRow, QPoint(one.right() - 2, one.center().y())));
        SettledView(program);
        filled = program.ControlRect(kFirstUserBar, bar);
        EXPECT_NE(ScreenPart(program, filled), withOne) << "the File menu is on the bar";
        ASSERT_TRUE(program.ClickControl(kOk, kDialog));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Options$")));
        SettledView(program);
        filled = program.ControlRect(kFirstUserBar, bar);
        look = ScreenPart(program, filled);
    });
    if (HasFatalFailure())
        return;

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        SettledView(program);
        const QRect again = program.ControlRect(kFirstUserBar, bar);
        EXPECT_FALSE(again.isEmpty()) << "the bar is back";
        EXPECT_EQ(again.size(), filled.size()) << "with its button and menu";
        EXPECT_EQ(ScreenPart(program, again), look);
    });
}

// The Customize page puts the bars in customise mode while the dialog is
// open: the Standard bar's Open button dragged onto the page leaves the
// bar, Save stays; after OK and a restart the bar is as it was left.
TEST(RoadOptions, AButtonDraggedOffItsBarWhileCustomisingStaysOffAfterARestart)
{
    constexpr unsigned kOpen = 57601;
    constexpr unsigned kSave = 57603;
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        SettledView(program);
        const QRect view = program.ViewRect();
        ASSERT_FALSE(view.isEmpty());
        const QString dialog = OpenOptions(program, window);
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.ClickControl(kTree, kDialog));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        SettledView(program);
        const QRect open = program.ButtonRect(kOpen);
        ASSERT_FALSE(open.isEmpty()) << "customising, the bars take the mouse";
        ASSERT_TRUE(program.Drag(open.center(), view.center()));
        SettledView(program);
        EXPECT_TRUE(program.ButtonRect(kOpen).isEmpty()) << "Open is off its bar";
        EXPECT_FALSE(program.ButtonRect(kSave).isEmpty()) << "Save stays";
        ASSERT_TRUE(program.ClickControl(kOk, kDialog));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Options$")));
    });
    if (HasFatalFailure())
        return;

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        SettledView(program);
        EXPECT_TRUE(program.ButtonRect(kOpen).isEmpty()) << "Open stays off";
        EXPECT_FALSE(program.ButtonRect(kSave).isEmpty());
    });
}

// While customising, a right click on the Standard bar's Open opens the
// controls menu: Open takes the picture copied from New and pasted, the
// name "Road Open" typed in the menu, and the image-and-text style; after
// OK and a restart the button looks as it was left (both stay enabled,
// whatever the document's state).
TEST(RoadOptions, AButtonRenamedWithAPictureOfItsOwnLooksTheSameAfterARestart)
{
    constexpr unsigned kNew = 57600;
    constexpr unsigned kOpen = 57601;
    constexpr unsigned kName = 9125;
    constexpr unsigned kCopyImage = 9126;
    constexpr unsigned kPasteImage = 9127;
    constexpr unsigned kImageAndText = 9132;
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = WriteRoadSiteIn(dir);
    ASSERT_FALSE(site.isEmpty());
    const QString home = dir.File(QStringLiteral("home"));

    QImage left;
    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        const QString window = program.WaitForWindow(QStringLiteral("road"));
        SettledView(program);
        const QRect plain = program.ButtonRect(kOpen);
        ASSERT_FALSE(plain.isEmpty());
        const QImage plainLook = ScreenPart(program, plain);
        const QString dialog = OpenOptions(program, window);
        ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.ClickControl(kTree, kDialog));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("End")}));
        ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Up")}));
        SettledView(program);
        // New's picture to the clipboard.
        const QRect fresh = program.ButtonRect(kNew);
        ASSERT_FALSE(fresh.isEmpty()) << "customising, the bars take the mouse";
        ASSERT_TRUE(program.Click(fresh.center(), 3));
        SettledView(program);
        const QRect copy = program.ButtonRect(kCopyImage);
        ASSERT_FALSE(copy.isEmpty()) << "a right click opens the controls menu";
        ASSERT_TRUE(program.Click(copy.center()));
        SettledView(program);
        // Pasted on Open.
        ASSERT_TRUE(program.Click(program.ButtonRect(kOpen).center(), 3));
        SettledView(program);
        const QRect paste = program.ButtonRect(kPasteImage);
        ASSERT_FALSE(paste.isEmpty()) << "with a picture on the clipboard, Paste is offered";
        ASSERT_TRUE(program.Click(paste.center()));
        SettledView(program);
        // Renamed in the menu's own edit.
        ASSERT_TRUE(program.Click(program.ButtonRect(kOpen).center(), 3));
        SettledView(program);
        const QRect name = program.ButtonRect(kName);
        ASSERT_FALSE(name.isEmpty()) << "the menu holds the name edit";
        ASSERT_TRUE(program.Click(QPoint(name.right() - 12, name.center().y())));
        ASSERT_TRUE(program.TypeAtFocus(QString(), {QStringLiteral("ctrl+a")}));
        ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Road Open"), {QStringLiteral("Return")}));
        SettledView(program);
        // Shown with its caption.
        ASSERT_TRUE(program.Click(program.ButtonRect(kOpen).center(), 3));
        SettledView(program);
        const QRect style = program.ButtonRect(kImageAndText);
        ASSERT_FALSE(style.isEmpty());
        ASSERT_TRUE(program.Click(style.center()));
        SettledView(program);
        ASSERT_TRUE(program.ClickControl(kOk, kDialog));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Options$")));
        SettledView(program);
        const QRect open = program.ButtonRect(kOpen);
        EXPECT_GT(open.width(), plain.width()) << "the caption shows beside the picture";
        left = ScreenPart(program, open);
        EXPECT_NE(left, plainLook);
    });
    if (HasFatalFailure())
        return;

    RunOnTheHomeAndExit(display, home, site, [&](RoadProgram& program) {
        SettledView(program);
        const QRect open = program.ButtonRect(kOpen);
        ASSERT_FALSE(open.isEmpty());
        EXPECT_EQ(open.size(), left.size()) << "the caption is there again";
        EXPECT_FALSE(program.ButtonRect(kNew).isEmpty()) << "the bar's other buttons stay";
        EXPECT_FALSE(program.ButtonRect(57603).isEmpty());
        EXPECT_EQ(ScreenPart(program, open), left) << "the button looks as it was left";
    });
}
