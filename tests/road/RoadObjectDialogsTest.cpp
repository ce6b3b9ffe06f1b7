// The road's steps through the object dialogs of the Format menu.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "RoadDriver.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using road::ColourBox;
using road::Keep;
using road::SettledView;

namespace {

constexpr unsigned kFillDialog = 34509;
constexpr unsigned kLineStyleDialog = 34796;
constexpr unsigned kUndo = 57643;
constexpr unsigned kSolidSwatch = 31149;
constexpr unsigned kOk = 1;
constexpr int kSwatchCell = 20;

// Page 2's upper (green) box, selected, gets Format > Fill: a colour of
// the site's scheme picked on the solid page and OK paint it; Edit > Undo
// gives it its green back.
void FillDialogStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    SettledView(program);
    const QRect item = program.ButtonRect(kFillDialog);
    ASSERT_FALSE(item.isEmpty()) << "the Format menu offers Fill for the selected box";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Fill$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    // The second cell of the solid page's swatches is the scheme's first
    // colour (the first cell is no fill).
    const QRect swatches = program.ControlRect(kSolidSwatch, QStringLiteral("DornelView"));
    ASSERT_FALSE(swatches.isEmpty()) << "the green box opens on the solid page";
    ASSERT_TRUE(program.Click(swatches.topLeft() + QPoint(kSwatchCell + kSwatchCell / 2, kSwatchCell / 2)));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Fill$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage filled = SettledView(program);
    Keep(filled, QStringLiteral("fill-dialog-ok"));
    const QRect stillGreen = ColourBox(filled, kUpper);
    EXPECT_LT(stillGreen.width() * stillGreen.height(), upper.width() * upper.height() / 4)
        << "OK paints the box in the picked colour";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    ASSERT_FALSE(undo.isEmpty()) << "the Edit menu offers to undo the fill";
    ASSERT_TRUE(program.Click(undo.center()));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("fill-dialog-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "Undo gives the box its green back";
}

// The same box gets the line and border sheet from the toolbar's line
// style button: a line style picked
// from the keyboard and an 8-point weight typed, then OK outlines it; Edit
// > Undo takes the line away again.
void LineDialogStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QRect item = program.ButtonRect(kLineStyleDialog);
    ASSERT_FALSE(item.isEmpty()) << "the toolbar offers the line style of the selected box";
    ASSERT_TRUE(program.Click(item.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Line and Border$"));
    ASSERT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+y"), QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+w"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("8pt"), {QStringLiteral("Tab")}));
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("DornelView")));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Line and Border$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage lined = SettledView(program);
    Keep(lined, QStringLiteral("line-dialog-ok"));
    const QRect inside = ColourBox(lined, kUpper);
    EXPECT_LT(inside.width() * inside.height(), upper.width() * upper.height() * 9 / 10)
        << "OK draws a broad line over the box's edge";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    ASSERT_FALSE(undo.isEmpty()) << "the Edit menu offers to undo the line";
    ASSERT_TRUE(program.Click(undo.center()));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("line-dialog-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "Undo takes the line away";
}

} // namespace

TEST(RoadObjectDialogs, LineBorderOutlinesABoxAndUndoTakesItAway)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         LineDialogStep(program, window);
                     }});
}

TEST(RoadObjectDialogs, FormatFillPaintsABoxAndUndoTakesItBack)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         FillDialogStep(program, window);
                     }});
}
