// The road's steps through the object dialogs of the Format menu.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "RoadDriver.h"
#include "RoadSteps.h"
#include "support/TempDir.h"

using road::ColourBox;
using road::Keep;
using road::SelectThePagePhoto;
using road::SettledView;

namespace {

constexpr unsigned kFillDialog = 34509;
constexpr unsigned kLineStyleDialog = 34796;
constexpr unsigned kUndo = 57643;
constexpr unsigned kSolidSwatch = 31149;
constexpr unsigned kOk = 1;
constexpr int kSwatchCell = 20;
constexpr unsigned kBorderArtStyles = 24619;
constexpr unsigned kBorderArtImport = 25237;
constexpr unsigned kLineBorderDialog = 34516;

// The line and border sheet for the selection, from the open Format menu's
// item or else the toolbar's line style button; the sheet's window, empty
// on a failure.
QString OpenLineSheet(RoadProgram& program)
{
    QRect item = program.ButtonRect(kLineBorderDialog);
    if (item.isEmpty())
        item = program.ButtonRect(kLineStyleDialog);
    EXPECT_FALSE(item.isEmpty()) << "the menu or the toolbar offers the line of the selection";
    if (item.isEmpty() || !program.Click(item.center()))
        return QString();
    const QString dialog = program.WaitForWindow(QStringLiteral("^Line and Border$"));
    EXPECT_FALSE(dialog.isEmpty()) << program.VisibleWindows().toStdString();
    SettledView(program);
    return dialog;
}

// OK on the sheet; the view once it settled without the selection.
QImage CloseLineSheet(RoadProgram& program, const QString& window, const QString& dialog)
{
    EXPECT_TRUE(program.ClickControl(kOk, QStringLiteral("DornelView"))) << dialog.toStdString();
    EXPECT_TRUE(program.WaitForWindowGone(QStringLiteral("^Line and Border$")));
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    return SettledView(program);
}

// Edit > Undo; the view once it settled.
QImage UndoFromTheEditMenu(RoadProgram& program, const QString& window)
{
    EXPECT_TRUE(program.Keys(window, {QStringLiteral("alt+e")}));
    SettledView(program);
    const QRect undo = program.ButtonRect(kUndo);
    EXPECT_FALSE(undo.isEmpty()) << "the Edit menu offers to undo";
    if (!undo.isEmpty())
        program.Click(undo.center());
    return SettledView(program);
}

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
// style button: a line style picked from the keyboard and an 8-point weight
// typed, then OK outlines it; Edit > Undo takes the line away again.
void LineDialogStep(RoadProgram& program, const QString& window)
{
    constexpr QRgb kUpper = kPageTwoUpper;
    const QImage before = ShowPageTwo(program, window);
    ASSERT_FALSE(before.isNull());
    const QRect upper = ColourBox(before, kUpper);
    ASSERT_GT(upper.width(), 20) << "page 2 shows its upper box";
    ASSERT_TRUE(program.ClickInView(upper.center()));
    SettledView(program);
    const QString dialog = OpenLineSheet(program);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+y"), QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+w"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("8pt"), {QStringLiteral("Tab")}));
    SettledView(program);
    const QImage lined = CloseLineSheet(program, window, dialog);
    Keep(lined, QStringLiteral("line-dialog-ok"));
    const QRect inside = ColourBox(lined, kUpper);
    EXPECT_LT(inside.width() * inside.height(), upper.width() * upper.height() * 9 / 10)
        << "OK draws a broad line over the box's edge";
    const QImage undone = UndoFromTheEditMenu(program, window);
    Keep(undone, QStringLiteral("line-dialog-undone"));
    EXPECT_EQ(ColourBox(undone, kUpper), upper) << "Undo takes the line away";
}

// Page 1's photo takes border art: Format > Line and Border, a 2-point
// line weight on its line page, then on its border art page the first
// design of the shipped gallery; OK draws the art round the photo, and one
// Edit > Undo takes line and art away.
void BorderArtStep(RoadProgram& program, const QString& window)
{
    QPoint onPhoto;
    // The page as it was, without the selection's handles, then the photo
    // chosen again.
    ASSERT_TRUE(SelectThePagePhoto(program, window, &onPhoto));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    ASSERT_TRUE(SelectThePagePhoto(program, window));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    SettledView(program);
    const QString dialog = OpenLineSheet(program);
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+w"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("2pt"), {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("ctrl+Tab")}));
    SettledView(program);
    ASSERT_FALSE(program.ControlRect(kBorderArtImport, QStringLiteral("DornelView")).isEmpty())
        << "the sheet shows its border art page";
    ASSERT_FALSE(program.ControlRect(kBorderArtStyles, QStringLiteral("DornelView")).isEmpty())
        << "the gallery is read";
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+y"), QStringLiteral("Down")}));
    SettledView(program);
    const QImage framed = CloseLineSheet(program, window, dialog);
    Keep(framed, QStringLiteral("border-art-ok"));
    const QRect around(onPhoto - QPoint(200, 200), QSize(400, 400));
    EXPECT_GT(ChangedPixels(before, framed, around), 400) << "OK draws the art round the photo";
    UndoFromTheEditMenu(program, window);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("border-art-undone"));
    EXPECT_LT(ChangedPixels(before, undone, around), 40) << "Undo takes line and art away";
}

} // namespace

TEST(RoadObjectDialogs, BorderArtFramesThePhotoAndUndoTakesItAway)
{
    road::OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir&) { BorderArtStep(program, window); });
}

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
