#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/ui/grids/CBitmapCell.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"

using VorelUiGdi::CBitmapCell;
using VorelUiGdi::CGridCategoryCell;
using VorelUiGdi::CGridCategoryCtrl;

namespace {

// A cell that records its hover calls.
class HoverCell : public CBitmapCell
{
public:
    explicit HoverCell(std::vector<QString>& log, QString name) : CBitmapCell(false, false), m_log(log), m_name(name)
    {
    }
    ~HoverCell() override { m_log.push_back(m_name + QStringLiteral("~")); }
    void OnStartHover() override { m_log.push_back(m_name + QStringLiteral("+")); }
    void OnEndHover() override { m_log.push_back(m_name + QStringLiteral("-")); }

private:
    std::vector<QString>& m_log;
    QString m_name;
};

class EmptyHintGrid : public CGridCategoryCtrl
{
public:
    using CGridCategoryCtrl::CGridCategoryCtrl;
    int m_nEmptyDrawn = 0;

protected:
    bool DrawEmpty(QPainter&, const QRect&) override
    {
        ++m_nEmptyDrawn;
        return true;
    }
};

struct Fixture
{
    Fixture()
    {
        window.resize(300, 400);
        grid = new EmptyHintGrid(&window);
        grid->Create(&window, QRect(0, 0, 200, 400), 31005);
        grid->SetCellSize(40, 40);
        grid->SetNotifyHandler([this](CGridCategoryCtrl&, const CGridCategoryCtrl::Notify& n) -> long {
            told.push_back({n.code, n.section, n.cell});
            return 0;
        });
        window.show();
        QCoreApplication::processEvents();
    }
    struct Told
    {
        int code;
        int section;
        int cell;
        bool operator==(const Told&) const = default;
    };
    // The cells write to the log while the window deletes them.
    std::vector<QString> log;
    QWidget window;
    EmptyHintGrid* grid;
    std::vector<Told> told;
};

// Sections wrap their cells to the width and stack; a folded section hides
// its cells; points find the section and the cell under them.
TEST(CGridCategoryCtrl, SectionsWrapTheirCellsAndFindThem)
{
    Fixture f;
    const int a = f.grid->AddSection(QStringLiteral("A"));
    const int b = f.grid->AddSection(QStringLiteral("B"), QStringLiteral("B (2)"));
    for (int i = 0; i < 7; ++i)
        f.grid->AddCell(a, new HoverCell(f.log, QString::number(i)));
    f.grid->AddCell(b, new HoverCell(f.log, QStringLiteral("b")));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.grid->FindSection(QStringLiteral("B")), b);
    EXPECT_EQ(f.grid->GetSectionTitle(b), QStringLiteral("B (2)"));
    EXPECT_EQ(f.grid->GetTotalCellCount(), 8);
    const int width = f.grid->viewport()->width();
    const int cols = width / 40;
    ASSERT_GE(cols, 2);
    EXPECT_EQ(f.grid->GetSectionGrid(a)->height(), (7 + cols - 1) / cols * 40);

    struct Case
    {
        int section;
        int cell;
    };
    for (const Case c : {Case{a, 0}, Case{a, cols}, Case{a, 6}, Case{b, 0}}) {
        const QRect screen = f.grid->GetCellScreenRect(c.section, c.cell);
        ASSERT_FALSE(screen.isEmpty());
        int section = -2;
        int cell = -2;
        ASSERT_TRUE(f.grid->HitTest(f.grid->mapFromGlobal(screen.center()), section, cell));
        EXPECT_EQ(section, c.section);
        EXPECT_EQ(cell, c.cell);
    }
    int section = -2;
    int cell = -2;
    ASSERT_TRUE(f.grid->HitTest(QPoint(50, 5), section, cell));
    EXPECT_EQ(section, a);
    EXPECT_EQ(cell, -1) << "a title holds no cell";

    f.grid->SetSectionState(a, 0);
    EXPECT_FALSE(f.grid->GetSectionGrid(a)->isVisible());
    f.grid->SetSectionState(a, CGridCategoryCtrl::kExpanded);
    EXPECT_TRUE(f.grid->GetSectionGrid(a)->isVisible());

    // Removing a cell of the middle keeps the others in order.
    auto* third = f.grid->GetCell(a, 3);
    f.grid->RemoveCell(a, 2);
    EXPECT_EQ(f.grid->GetCell(a, 2), third);
    EXPECT_EQ(f.grid->GetCellCount(a), 6);
}

// A double click on a cell is told after its selection change; the
// selected cell moves one place within its section, never out of it.
TEST(CGridCategoryCtrl, ADoubleClickIsToldAndASelectedCellMovesInItsSection)
{
    Fixture f;
    const int a = f.grid->AddSection(QStringLiteral("A"));
    const int b = f.grid->AddSection(QStringLiteral("B"));
    for (int i = 0; i < 3; ++i)
        f.grid->AddCell(a, new HoverCell(f.log, QString::number(i)));
    f.grid->AddCell(b, new HoverCell(f.log, QStringLiteral("b")));
    QCoreApplication::processEvents();
    VorelUiGdi::CGridCtrl& cells = *f.grid->GetSectionGrid(a);
    QTest::mouseDClick(cells.viewport(), Qt::LeftButton, {}, cells.GetItemRect(1).center());
    ASSERT_GE(f.told.size(), 2u);
    EXPECT_EQ(f.told[f.told.size() - 2], (Fixture::Told{CGridCategoryCtrl::GCN_SELCHANGE, a, 1}));
    EXPECT_EQ(f.told.back(), (Fixture::Told{CGridCategoryCtrl::GCN_DBLCLK, a, 1}));
    // The test library keeps the button down after its double click.
    QTest::mouseRelease(cells.viewport(), Qt::LeftButton, {}, cells.GetItemRect(1).center());

    CGridCategoryCell* second = f.grid->GetCell(a, 1);
    int section = -2;
    int index = -2;
    ASSERT_TRUE(f.grid->GetSelectedCell(section, index));
    EXPECT_EQ(section, a);
    EXPECT_EQ(index, 1);
    struct Case
    {
        int from;
        int step;
        int answer;
        int place; // where the cell then stands
    };
    for (const Case c : {Case{1, 1, 2, 2}, Case{2, 1, -1, 2}, Case{2, -2, 0, 0}, Case{0, -1, -1, 0}}) {
        EXPECT_EQ(f.grid->MoveCell(a, c.from, c.step), c.answer) << c.from << " " << c.step;
        EXPECT_EQ(f.grid->GetCell(a, c.place), second) << c.from << " " << c.step;
        EXPECT_EQ(f.grid->GetCellCount(a), 3);
    }
    EXPECT_EQ(f.grid->GetSelectedCell(), second) << "the moved cell stays selected";
    EXPECT_EQ(f.grid->GetCellCount(b), 1);
    f.grid->ClearSelection();
    EXPECT_FALSE(f.grid->GetSelectedCell(section, index));
    EXPECT_EQ(f.grid->GetSelectedCell(), nullptr);
}

// A click on a cell of another section moves the one selection there, so
// the selected cell is the one clicked last, whichever section it is in.
TEST(CGridCategoryCtrl, AClickInAnotherSectionMovesTheOneSelection)
{
    Fixture f;
    const int a = f.grid->AddSection(QStringLiteral("A"));
    const int b = f.grid->AddSection(QStringLiteral("B"));
    for (int i = 0; i < 2; ++i)
        f.grid->AddCell(a, new HoverCell(f.log, QString::number(i)));
    f.grid->AddCell(b, new HoverCell(f.log, QStringLiteral("b")));
    QCoreApplication::processEvents();
    struct Case
    {
        int section;
        int cell;
    };
    for (const Case c : {Case{a, 1}, Case{b, 0}, Case{a, 0}}) {
        VorelUiGdi::CGridCtrl& cells = *f.grid->GetSectionGrid(c.section);
        QTest::mouseClick(cells.viewport(), Qt::LeftButton, {}, cells.GetItemRect(c.cell).center());
        int section = -2;
        int index = -2;
        ASSERT_TRUE(f.grid->GetSelectedCell(section, index));
        EXPECT_EQ(section, c.section);
        EXPECT_EQ(index, c.cell);
        const int other = c.section == a ? b : a;
        EXPECT_TRUE(f.grid->GetSectionGrid(other)->GetSelectedItems().empty()) << c.section << " " << c.cell;
        ASSERT_FALSE(f.told.empty());
        EXPECT_EQ(f.told.back(), (Fixture::Told{CGridCategoryCtrl::GCN_CELLCLICK, c.section, c.cell}));
    }
}

// The pointer resting on a cell starts its hover and leaving it ends it;
// a cell removed while hovered ends its hover before it goes.
TEST(CGridCategoryCtrl, HoverStartsAndEndsOnTheCellUnderThePointer)
{
    Fixture f;
    const int a = f.grid->AddSection(QStringLiteral("A"));
    f.grid->AddCell(a, new HoverCell(f.log, QStringLiteral("x")));
    f.grid->AddCell(a, new HoverCell(f.log, QStringLiteral("y")));
    QCoreApplication::processEvents();
    QWidget* cells = f.grid->GetSectionGrid(a)->viewport();
    const QRect x = f.grid->GetSectionGrid(a)->GetItemRect(0);
    const QRect y = f.grid->GetSectionGrid(a)->GetItemRect(1);
    QTest::mouseMove(cells, x.center());
    QTest::mouseMove(cells, y.center());
    f.grid->RemoveCell(a, 1);
    EXPECT_EQ(f.log, (std::vector<QString>{QStringLiteral("x+"), QStringLiteral("x-"), QStringLiteral("y+"), QStringLiteral("y-"), QStringLiteral("y~")}));
}

// A section title's button tells the owner with no cell; a cell's button,
// shown while the pointer is over the cell, tells it with the cell. With
// no cell at all the empty hint is drawn.
TEST(CGridCategoryCtrl, ButtonsTellTheOwnerAndAnEmptyGridDrawsItsHint)
{
    Fixture f;
    f.grid->grab();
    EXPECT_GT(f.grid->m_nEmptyDrawn, 0);
    QPixmap button(16, 16);
    button.fill(Qt::blue);
    const int a = f.grid->AddSection(QStringLiteral("A"));
    f.grid->SetSectionButtonBitmap(a, button);
    f.grid->SetCellButtonBitmap(button);
    f.grid->AddCell(a, new HoverCell(f.log, QStringLiteral("x")));
    QCoreApplication::processEvents();
    const QPoint corner = f.grid->mapFromGlobal(f.grid->GetSectionTitleCorner(a));
    QWidget* title = f.grid->childAt(corner - QPoint(10, 10));
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(title, Qt::LeftButton, {}, title->mapFromGlobal(f.grid->GetSectionTitleCorner(a) - QPoint(10, 10)));
    VorelUiGdi::CGridCtrl* grid = f.grid->GetSectionGrid(a);
    const QRect cell = grid->GetItemRect(0);
    QTest::mouseMove(grid->viewport(), cell.center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CGridCategoryCell::GetButtonRect(cell).center());
    const std::vector<Fixture::Told> expected = {{CGridCategoryCtrl::GCN_BUTTONCLICK, a, -1},
                                                 {CGridCategoryCtrl::GCN_BUTTONCLICK, a, 0}};
    // The press on the cell's button also makes it the current cell; that
    // is told apart.
    std::vector<Fixture::Told> buttons;
    for (const Fixture::Told& told : f.told)
        if (told.code != CGridCategoryCtrl::GCN_SELCHANGE)
            buttons.push_back(told);
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(f.grid->GetSectionState(a), DWORD(CGridCategoryCtrl::kExpanded)) << "the button does not fold";
}

} // namespace
