// The road through the table format editor as a user meets it: the road's
// table selected, Format > Table > Edit AutoFormat, a new format made from
// another one, its first body row painted with a cell style, OK; the table
// takes the format, the published page shows it, and Ctrl+Z gives its look
// back.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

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
// The solid colour button of the cell style's Fill page.
constexpr unsigned kFillColour = 24969;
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

// A click on the table's head row selects it; Format > Table (the menu's
// last entry) > Edit AutoFormat opens the format editor. The editor's
// window, empty when it did not open; the head row's box and pixel count.
QString OpenFormatEditor(RoadProgram& program, const QString& window, QRect& head, int& yellow, QImage& before)
{
    head = BoxOfColour(QuietView(program), kHeadRow, yellow);
    EXPECT_GT(yellow, 100) << "the first page shows the table's yellow head row";
    if (yellow <= 100 || !program.ClickInView(head.center()))
        return {};
    before = QuietView(program);
    if (!program.Keys(window, {QStringLiteral("alt+o")}) ||
        !program.Keys(window, {QStringLiteral("Up"), QStringLiteral("Right"), QStringLiteral("Return")}))
        return {};
    const QString dialog = program.WaitForWindow(QStringLiteral("^Table Formats$"));
    EXPECT_FALSE(dialog.isEmpty()) << "Edit AutoFormat opens the format editor\n"
                                   << program.VisibleWindows().toStdString();
    QuietView(program);
    return dialog;
}

// The format named first in the editor's list chosen, then New from it
// under the name.
void NewFormatFrom(RoadProgram& program, const QString& base, const QString& name)
{
    ASSERT_TRUE(program.ClickControl(kFormatList, QStringLiteral("CTableFormatsDlg")));
    ASSERT_TRUE(program.TypeAtFocus(base, {QStringLiteral("Return")}));
    QuietView(program);
    ASSERT_TRUE(program.ClickControl(kNewFormat, QStringLiteral("CTableFormatsDlg")));
    const QString add = program.WaitForWindow(QStringLiteral("^Add New Format$"));
    ASSERT_FALSE(add.isEmpty()) << "New asks for the format's name\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(add, name));
    ASSERT_TRUE(program.Keys(add, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Add New Format$")));
    QuietView(program);
}

// OK, and Yes to keeping the edited format: the editor closes.
void ConfirmFormat(RoadProgram& program)
{
    ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("CTableFormatsDlg")));
    const QString keep = program.WaitForWindow(QStringLiteral("^Tessary$"));
    ASSERT_FALSE(keep.isEmpty()) << "OK asks to save the changes to the format\n"
                                 << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(keep, {QStringLiteral("alt+y")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Table Formats$"))) << "OK closes the editor";
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) >= 0xC0 && qGreen(pixel) <= 0x40 && qBlue(pixel) <= 0x40;
}

// The reddest pixel of the screen inside the area, or a null point.
QPoint RedPixelIn(const QImage& screen, const QRect& area)
{
    QPoint best;
    int score = -1;
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            const int redness = qRed(pixel) - qGreen(pixel) - qBlue(pixel);
            if (IsRed(pixel) && redness > score) {
                score = redness;
                best = QPoint(x, y);
            }
        }
    return best;
}

// Whether what a publish wrote shows a red area: a red background in a
// page or style sheet, or a picture with a red patch of some size.
bool PublishedShowsRed(const QString& folder)
{
    static const QRegularExpression colour(QStringLiteral("background(?:-color)?\\s*:\\s*#([0-9a-fA-F]{6})"));
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("html") || suffix == QLatin1String("css")) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto found = colour.globalMatch(QString::fromUtf8(file.readAll()));
            while (found.hasNext())
                if (IsRed(0xFF000000u | found.next().captured(1).toUInt(nullptr, 16)))
                    return true;
        } else if (const QImage picture(path); !picture.isNull()) {
            int red = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    red += IsRed(picture.pixel(x, y)) && qAlpha(picture.pixel(x, y)) > 200 ? 1 : 0;
            if (red > 200)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(Road, ATableTakesAFormatMadeInTheFormatEditorAndUndoGivesItsLookBack)
{
    road::OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir&) {
        QRect head;
        int yellow = 0;
        QImage before;
        const QString dialog = OpenFormatEditor(program, window, head, yellow, before);
        ASSERT_FALSE(dialog.isEmpty());
        // "Banded Header" in the list of formats, then a new format from it.
        NewFormatFrom(program, QStringLiteral("Banded"), QStringLiteral("Road rows"));
        if (::testing::Test::HasFatalFailure())
            return;

        // The sample's first body row, then the header's style (the second
        // of the list: body, header, footer) applied to it.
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
        ConfirmFormat(program);
        if (::testing::Test::HasFatalFailure())
            return;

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
    });
}

// The same road with a style of the user's own: a new format from the
// default one ("Plain Grid", no header), a new cell style filled red for the
// first body row. The published page shows the red row; Ctrl+Z takes the
// look back.
TEST(Road, ANewRedCellStylePaintsTheFirstBodyRowAndThePublishedPageShowsIt)
{
    road::OnTheRoadSite([](RoadProgram& program, const QString& window, TempDir& dir) {
        QRect head;
        int yellow = 0;
        QImage before;
        EXPECT_TRUE(RedPixelIn(QuietView(program), QRect(0, 0, 4000, 4000)).isNull()) << "nothing red on the page yet";
        const QString dialog = OpenFormatEditor(program, window, head, yellow, before);
        ASSERT_FALSE(dialog.isEmpty());
        // The default format, then New from it.
        NewFormatFrom(program, QStringLiteral("Plain"), QStringLiteral("Red rows"));
        if (::testing::Test::HasFatalFailure())
            return;

        // The first body row (the default format has no header) chosen in
        // the sample; a new style made for it is the one selected then.
        const QRect grid = program.ControlRect(kSampleGrid, QStringLiteral("CTableFormatsDlg"));
        ASSERT_FALSE(grid.isEmpty());
        ASSERT_TRUE(program.Drag(SampleCell(grid, 0, 0), SampleCell(grid, 7, 0)));
        QuietView(program);

        // A new cell style: its name, then red on its Fill page; Apply gives
        // it to the chosen row, OK and Yes keep the format.
        ASSERT_TRUE(program.ClickControl(kAddStyle, QStringLiteral("CTableFormatsDlg")));
        const QString name = program.WaitForWindow(QStringLiteral("^Add New Format$"));
        ASSERT_FALSE(name.isEmpty()) << "Add asks for the cell style's name\n" << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Type(name, QStringLiteral("Red")));
        ASSERT_TRUE(program.Keys(name, {QStringLiteral("Return")}));
        const QString sheet = program.WaitForWindow(QStringLiteral("^Cell Properties$"));
        ASSERT_FALSE(sheet.isEmpty()) << program.VisibleWindows().toStdString();
        QuietView(program);
        const QRect colourButton = program.ControlRect(kFillColour);
        ASSERT_FALSE(colourButton.isEmpty()) << "the sheet opens on its Fill page";
        ASSERT_TRUE(program.Click(colourButton.center()));
        QuietView(program);
        const QString shot = dir.File(QStringLiteral("flyout.png"));
        ASSERT_TRUE(program.SaveScreen(shot));
        const QImage screen(shot);
        ASSERT_FALSE(screen.isNull());
        const QPoint swatch =
            RedPixelIn(screen, QRect(colourButton.left() - 200, colourButton.bottom(), 400, 400));
        ASSERT_FALSE(swatch.isNull()) << "the swatch flyout under the button offers a red";
        ASSERT_TRUE(program.Click(swatch));
        QuietView(program);
        ASSERT_TRUE(program.ClickControl(kOk, QStringLiteral("VUIPropSheet"))) << "the sheet's OK";
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Cell Properties$")));
        QuietView(program);

        ASSERT_TRUE(program.ClickControl(kApplyStyle, QStringLiteral("CTableFormatsDlg")));
        QuietView(program);
        ConfirmFormat(program);
        if (::testing::Test::HasFatalFailure())
            return;

        // The table's first row is red now, on the page and once published.
        const QImage formatted = QuietView(program);
        int red = 0;
        for (int y = head.top(); y <= head.bottom(); ++y)
            for (int x = head.left(); x <= head.right(); ++x)
                red += IsRed(formatted.pixel(x, y)) ? 1 : 0;
        EXPECT_GT(red, yellow / 2) << "the table's first row shows the red style";
        const QString folder = dir.File(QStringLiteral("published"));
        road::PublishInto(program, window, folder);
        EXPECT_TRUE(PublishedShowsRed(folder)) << "the published page shows the red row";

        // Undo takes back the folder the publish remembered, then the format.
        QImage undone;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
            undone = QuietView(program);
            if (Differing(undone.copy(head), before.copy(head)) == 0)
                break;
        }
        EXPECT_EQ(Differing(undone.copy(head), before.copy(head)), 0) << "Undo gives the table its look back";
    });
}
