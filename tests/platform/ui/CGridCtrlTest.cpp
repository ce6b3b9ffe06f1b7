#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/grids/CGridCell.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/grids/CGridFillCell.h"
#include "platform/ui/grids/CGridFillCellNone.h"
#include "platform/ui/grids/CGridSchemeCell.h"

using VorelUiGdi::CGridCell;
using VorelUiGdi::CGridCtrl;

namespace {

// A grid of n plain cells, 20 pixels square, in 4 columns, in a window.
struct GridFixture
{
    explicit GridFixture(int cells, DWORD style = 0, QSize client = QSize(80, 40))
    {
        window.resize(300, 200);
        grid = new CGridCtrl(&window);
        grid->Create(&window, QRect(QPoint(10, 10), client), 31150, style);
        grid->SetCellWidth(20);
        grid->SetCellHeight(20);
        grid->SetRowsCols(2, 4);
        for (int i = 0; i < cells; ++i)
            grid->AddItem(new CGridCell(grid));
        grid->SetNotifyHandler([this](CGridCtrl&, const CGridCtrl::Notify& notify) -> long {
            told.push_back(notify.code);
            indices.push_back(notify.index);
            if (notify.code == CGridCtrl::GN_DROP) {
                QWidget* target = nullptr;
                grid->GetDropInfo(target, dropPoint, dropCell);
                dropWindow = target;
            }
            return notify.code == CGridCtrl::GN_DRAGCURSOR ? cursorAnswer : 0;
        });
        window.show();
    }
    QWidget* Viewport() const { return grid->viewport(); }
    QPoint CentreOf(int index) const { return grid->GetItemRect(index).center(); }

    QWidget window;
    CGridCtrl* grid;
    std::vector<int> told;
    std::vector<int> indices;
    long cursorAnswer = 0;
    QWidget* dropWindow = nullptr;
    QPoint dropPoint;
    int dropCell = -1;
};

struct HitCase
{
    QPoint point;
    int index;
};

// Cells lie row by row; a cell's one-pixel rim and the space past the last
// cell hit nothing; after scrolling a row the same points hit the next row.
TEST(CGridCtrl, FindsTheCellUnderAPoint)
{
    GridFixture f(10);
    EXPECT_EQ(f.grid->GetItemRect(5), QRect(20, 20, 20, 20));
    const HitCase cases[] = {
        {{5, 5}, 0}, {{25, 5}, 1}, {{75, 5}, 3}, {{5, 25}, 4}, {{45, 35}, 6}, {{20, 5}, -1}, {{5, 0}, -1},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(f.grid->HitTest(c.point), c.index) << c.point.x() << "," << c.point.y();
    // Ten cells need three rows of four; two fit, so the grid scrolls.
    QScrollBar* bar = f.grid->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 1);
    bar->setValue(1);
    EXPECT_EQ(f.grid->HitTest({5, 25}), 8);
    EXPECT_EQ(f.grid->HitTest({45, 25}), -1);
    EXPECT_TRUE(f.grid->GetItemRect(0).isEmpty());
}

struct KeyCase
{
    int start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int current;
    std::vector<int> selected;
    bool told;
};

// The cells form one sequence for the keys; Ctrl moves only the current
// cell; a key that cannot move tells nothing.
TEST(CGridCtrl, MovesAlongTheCellsWithTheKeys)
{
    const KeyCase cases[] = {
        {1, Qt::Key_Down, Qt::NoModifier, 2, {2}, true},
        {1, Qt::Key_Up, Qt::NoModifier, 0, {0}, true},
        {3, Qt::Key_Home, Qt::NoModifier, 0, {0}, true},
        {3, Qt::Key_End, Qt::NoModifier, 9, {9}, true},
        {9, Qt::Key_Down, Qt::NoModifier, 9, {9}, false},
        {0, Qt::Key_Up, Qt::NoModifier, 0, {0}, false},
        {1, Qt::Key_Down, Qt::ControlModifier, 2, {1}, true},
        {1, Qt::Key_Right, Qt::NoModifier, 1, {1}, false},
    };
    for (const KeyCase& c : cases) {
        GridFixture f(10);
        f.grid->SelectItem(c.start);
        f.told.clear();
        QTest::keyClick(f.grid, c.key, c.modifiers);
        EXPECT_EQ(f.grid->GetCurrentItem(), c.current) << c.start << " key " << c.key;
        EXPECT_EQ(f.grid->GetSelectedItems(), c.selected) << c.start << " key " << c.key;
        EXPECT_EQ(!f.told.empty(), c.told) << c.start << " key " << c.key;
        if (c.told)
            EXPECT_EQ(f.told, std::vector<int>{CGridCtrl::GN_SELCHANGE});
    }
    // Moving past the shown rows scrolls the current cell into view.
    GridFixture f(10);
    f.grid->SelectItem(0);
    QTest::keyClick(f.grid, Qt::Key_End);
    EXPECT_EQ(f.grid->verticalScrollBar()->value(), 1);
    EXPECT_FALSE(f.grid->GetItemRect(9).isEmpty());
}

// A click tells the press, the change and the release in that order; a
// single-select grid keeps one cell selected.
TEST(CGridCtrl, TellsTheOwnerAboutAClick)
{
    GridFixture f(6);
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(5));
    EXPECT_EQ(f.told, (std::vector<int>{CGridCtrl::GN_LBUTTONDOWN, CGridCtrl::GN_SELCHANGE,
                                        CGridCtrl::GN_LBUTTONUP}));
    EXPECT_EQ(f.indices.back(), 5);
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::ShiftModifier, f.CentreOf(2));
    EXPECT_EQ(f.grid->GetSelectedItems(), std::vector<int>{2});

    // An empty grid tells nothing, and says so in its empty text.
    f.grid->RemoveAll();
    f.told.clear();
    EXPECT_EQ(f.grid->GetCurrentItem(), -1);
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(f.grid, Qt::Key_Down);
    EXPECT_TRUE(f.told.empty());
    const QImage blank = f.grid->grab().toImage();
    f.grid->SetEmptyText(QStringLiteral("Click here to add photos"));
    EXPECT_NE(f.grid->grab().toImage(), blank);
}

// Shift selects a range from the anchor, Ctrl toggles at the release, and
// pressing on a selected cell keeps the selection until the release.
TEST(CGridCtrl, SelectsSeveralCells)
{
    GridFixture f(8, CGridCtrl::GS_MULTISELECT);
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(1));
    QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::ShiftModifier, f.CentreOf(4));
    EXPECT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{1, 2, 3, 4}));

    QTest::mousePress(f.Viewport(), Qt::LeftButton, Qt::ControlModifier, f.CentreOf(6));
    EXPECT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{1, 2, 3, 4}));
    QTest::mouseRelease(f.Viewport(), Qt::LeftButton, Qt::ControlModifier, f.CentreOf(6));
    EXPECT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{1, 2, 3, 4, 6}));

    QTest::mousePress(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(3));
    EXPECT_EQ(f.grid->GetSelectedCount(), 5);
    QTest::mouseRelease(f.Viewport(), Qt::LeftButton, {}, f.CentreOf(3));
    EXPECT_EQ(f.grid->GetSelectedItems(), std::vector<int>{3});

    QTest::keyClick(f.grid, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(f.grid, Qt::Key_Space);
    EXPECT_EQ(f.grid->GetSelectedItems(), (std::vector<int>{3, 4}));
}

// A cell dragged 5 pixels or more starts a drag; each move asks the owner
// for the cursor and the release tells where the cell was dropped.
TEST(CGridCtrl, DragsACellOntoAnotherWindow)
{
    GridFixture f(6, CGridCtrl::GS_DRAG);
    auto* page = new QLabel(&f.window);
    page->setGeometry(150, 50, 100, 100);
    page->show();
    f.cursorAnswer = 17026;
    const QPoint start = f.CentreOf(2);
    QTest::mousePress(f.Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(f.Viewport(), start + QPoint(3, 0));
    EXPECT_FALSE(f.grid->IsDragging());
    // Past the threshold, then over the page.
    const QPoint overPage = f.Viewport()->mapFrom(&f.window, QPoint(170, 80));
    QTest::mouseMove(f.Viewport(), start + QPoint(6, 0));
    EXPECT_TRUE(f.grid->IsDragging());
    QTest::mouseMove(f.Viewport(), overPage);
    QTest::mouseRelease(f.Viewport(), Qt::LeftButton, {}, overPage);
    EXPECT_FALSE(f.grid->IsDragging());
    const std::vector<int> expected{CGridCtrl::GN_LBUTTONDOWN, CGridCtrl::GN_BEGINDRAG,
                                    CGridCtrl::GN_DRAGCURSOR, CGridCtrl::GN_DRAGCURSOR, CGridCtrl::GN_DROP};
    EXPECT_EQ(f.told, expected);
    EXPECT_EQ(f.dropCell, 2);
    EXPECT_EQ(f.dropWindow, page);
    EXPECT_EQ(f.dropPoint, QPoint(20, 30));
    // The window stands only while the drop is told.
    QWidget* after = page;
    QPoint point;
    int cell = -1;
    EXPECT_TRUE(f.grid->GetDropInfo(after, point, cell));
    EXPECT_EQ(after, nullptr);

    // Without the drag style the same gesture is a click.
    GridFixture plain(6);
    QTest::mousePress(plain.Viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(plain.Viewport(), start + QPoint(30, 0));
    QTest::mouseRelease(plain.Viewport(), Qt::LeftButton, {}, start + QPoint(30, 0));
    EXPECT_EQ(plain.told.back(), CGridCtrl::GN_LBUTTONUP);
    EXPECT_EQ(std::count(plain.told.begin(), plain.told.end(), int(CGridCtrl::GN_DROP)), 0);
}

// One row with the single-line style runs the cells sideways.
TEST(CGridCtrl, RunsInOneLineSideways)
{
    GridFixture f(10, CGridCtrl::GS_SINGLELINE, QSize(60, 20));
    f.grid->SetRowsCols(1, 3);
    ASSERT_TRUE(f.grid->IsSingleLineModeActive());
    EXPECT_EQ(f.grid->GetItemRect(2), QRect(40, 0, 20, 20));
    EXPECT_EQ(f.grid->horizontalScrollBar()->maximum(), 7);
    f.grid->SetCurrentItem(9);
    EXPECT_EQ(f.grid->HitTest({45, 10}), 9);
    f.grid->SetRowsCols(2, 3);
    EXPECT_FALSE(f.grid->IsSingleLineModeActive());
}

// Fill swatches compare by their fills and draw them; the none swatch
// draws the grid's decoration when it has one.
TEST(CGridCtrl, ShowsFillSwatches)
{
    GridFixture f(0, 0, QSize(80, 20));
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0), CString(u"Red"));
    const VorelGDI::CFillSolid blue(VorelGDI::MakeColourWord(0, 0, 255));
    QPixmap none(14, 14);
    none.fill(Qt::green);
    f.grid->SetDecoration(0, none);
    f.grid->AddItem(new VorelUiGdi::CGridFillCellNone(f.grid));
    f.grid->AddItem(new VorelUiGdi::CGridFillCell(f.grid, &red));
    f.grid->AddItem(new VorelUiGdi::CGridFillCell(f.grid, &blue));
    f.grid->AddItem(new VorelUiGdi::CGridSchemeCell(f.grid, &blue, 5, QStringLiteral("H")));
    EXPECT_EQ(f.grid->FindCell(VorelUiGdi::CGridFillCell(nullptr, &blue), 0), 2);
    EXPECT_EQ(f.grid->FindCell(VorelUiGdi::CGridFillCellNone(nullptr), 1), 0);
    EXPECT_EQ(f.grid->CellFromIndex(1)->GetToolTip(), QStringLiteral("Red"));
    const QImage shown = f.grid->grab().toImage();
    EXPECT_EQ(shown.pixelColor(f.CentreOf(0)), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(f.CentreOf(1)), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(f.CentreOf(2)), QColor(0, 0, 255));
}

} // namespace
