// The road through the table format editor as a user meets it: the road's
// table selected, Format > Table > Edit AutoFormat, a new format made from
// another one, its first body row painted with the header's cell style,
// OK; the table takes the format, and Ctrl+Z gives its look back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "RoadDriver.h"
#include "RoadFixture.h"
#include "support/TempDir.h"

namespace {

// Controls of the format editor, by their ids.
constexpr unsigned kFormatList = 25023;
constexpr unsigned kNewFormat = 25803;
constexpr unsigned kApplyStyle = 25024;
constexpr unsigned kAddStyle = 25027;
constexpr unsigned kSampleGrid = 27008;
constexpr unsigned kOk = 1;
// The sample's cells and where its first cell starts in the grid control,
// for the 8 by 6 sample the editor opens with.
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 25;
const QPoint kSampleOrigin(60, 80);

// The road site's head row is yellow (red 0xFF, green 0xE0, blue 0x40).
constexpr QRgb kHeadRow = qRgb(0xFF, 0xE0, 0x40);

QImage QuietView(RoadProgram& program)
{
    QImage last = program.GrabView();
    for (int i = 0; i < 20 && !last.isNull(); ++i) {
        const QImage next = program.GrabView();
        if (next == last)
            break;
        last = next;
    }
    return last.convertToFormat(QImage::Format_RGB32);
}

// The box of the view's pixels of exactly that colour.
QRect BoxOfColour(const QImage& image, QRgb colour, int& count)
{
    QRect box;
    count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    return box;
}

int Differing(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

// The middle of a sample cell on the screen.
QPoint SampleCell(const QRect& grid, int column, int row)
{
    return grid.topLeft() + kSampleOrigin +
           QPoint(column * kCellWidth + kCellWidth / 2, row * kCellHeight + kCellHeight / 2);
}

} // namespace

TEST(Road, ATableTakesAFormatMadeInTheFormatEditorAndUndoGivesItsLookBack)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString site = dir.File(QStringLiteral("given/road.tsy"));
    QDir().mkpath(QFileInfo(site).path());
    ASSERT_TRUE(WriteRoadSite(site));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({site}));
    const QString window = program.WaitForWindow(QStringLiteral("road"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();

    // A click on the table's head row selects the table.
    int yellow = 0;
    const QRect head = BoxOfColour(QuietView(program), kHeadRow, yellow);
    ASSERT_GT(yellow, 100) << "the first page shows the table's yellow head row";
    ASSERT_TRUE(program.ClickInView(head.center()));
    const QImage before = QuietView(program);

    // Format > Table (the menu's last entry) > Edit AutoFormat.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+o")}));
    ASSERT_TRUE(
        program.Keys(window, {QStringLiteral("Up"), QStringLiteral("Right"), QStringLiteral("Return")}));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Table Formats$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Edit AutoFormat opens the format editor\n"
                                   << program.VisibleWindows().toStdString();
    QuietView(program);

    // "Banded Header" in the list of formats, then a new format from it.
    ASSERT_TRUE(program.ClickControl(kFormatList, QStringLiteral("CTableFormatsDlg")));
    ASSERT_TRUE(program.TypeAtFocus(QStringLiteral("Banded"), {QStringLiteral("Return")}));
    QuietView(program);
    ASSERT_TRUE(program.ClickControl(kNewFormat, QStringLiteral("CTableFormatsDlg")));
    const QString add = program.WaitForWindow(QStringLiteral("^Add New Format$"));
    ASSERT_FALSE(add.isEmpty()) << "New asks for the format's name\n"
                                << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(add, QStringLiteral("Road rows")));
    ASSERT_TRUE(program.Keys(add, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Add New Format$")));
    QuietView(program);

    // The sample's first body row, then the header's style (the second of
    // the list: body, header, footer) applied to it.
    const QRect grid = program.ControlRect(kSampleGrid, QStringLiteral("CTableFormatsDlg"));
    ASSERT_FALSE(grid.isEmpty()) << "the layout page shows its sample";
    ASSERT_TRUE(program.Drag(SampleCell(grid, 0, 1), SampleCell(grid, 7, 1)));
    const QRect addButton = program.ControlRect(kAddStyle, QStringLiteral("CTableFormatsDlg"));
    ASSERT_FALSE(addButton.isEmpty());
    // The style list stands above the style buttons, below the sample's top.
    ASSERT_TRUE(program.Click(QPoint(addButton.left() + 20, addButton.top() - 12)));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Home"), QStringLiteral("Down")}));
    QuietView(program);
    ASSERT_TRUE(program.ClickControl(kApplyStyle, QStringLiteral("CTableFormatsDlg")))
        << "Apply is offered for a selected region and style";
    QuietView(program);
    ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("CTableFormatsDlg")));
    // OK asks to keep the edited format first: Yes.
    const QString keep = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(keep.isEmpty()) << "OK asks to save the changes to the format\n"
                                 << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(keep, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Table Formats$"))) << "OK closes the editor";

    const QImage formatted = QuietView(program);
    int left = 0;
    BoxOfColour(formatted.copy(head), kHeadRow, left);
    EXPECT_LT(left, yellow / 10) << "the head row takes the format's header look";
    const QRect firstBodyRow = head.translated(0, head.height() + 2);
    EXPECT_GT(Differing(formatted.copy(firstBodyRow), before.copy(firstBodyRow)), firstBodyRow.width())
        << "the first body row takes the header's style";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = QuietView(program);
    EXPECT_EQ(Differing(undone.copy(head.united(firstBodyRow)), before.copy(head.united(firstBodyRow))), 0)
        << "Ctrl+Z gives the table its look back";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    if (const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 3000);
        !question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
    EXPECT_EQ(program.GetExitCode(), 0);
}
