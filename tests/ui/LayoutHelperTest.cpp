#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "platform/ui/grids/CGridCtrl.h"
#include "ui/LayoutHelper.h"

namespace {

// Edges read from the window in screen coordinates, a gap of -1 being the
// standard 4 pixels and 0 the bare edge; a move back to the same place
// leaves the window where it is.
TEST(LayoutHelper, ReadsEdgesAndMovesWindows)
{
    QWidget dialog;
    dialog.resize(300, 200);
    auto* button = new QPushButton(&dialog);
    button->setGeometry(10, 20, 50, 30);
    dialog.show();
    const QPoint origin = dialog.mapToGlobal(QPoint(0, 0));
    struct Case
    {
        int value;
        int expected;
    };
    const Case cases[] = {
        {LayoutHelper::LeftOf(button), origin.x() + 6},
        {LayoutHelper::LeftOf(button, 0), origin.x() + 10},
        {LayoutHelper::RightOf(button), origin.x() + 64},
        {LayoutHelper::InsideRight(button, 2), origin.x() + 58},
        {LayoutHelper::Above(button), origin.y() + 16},
        {LayoutHelper::Below(button), origin.y() + 54},
        {LayoutHelper::InsideTop(button), origin.y() + 24},
        {LayoutHelper::InsideBottom(button), origin.y() + 46},
        {LayoutHelper::GetWndWidthPlusGaps(button, 2), 58},
        {LayoutHelper::LeftOf(nullptr), 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].value, cases[i].expected) << "case " << i;

    LayoutHelper::SetWindowTopLeftSize(button, origin.y() + 40, origin.x() + 30, 20, 70);
    EXPECT_EQ(button->geometry(), QRect(30, 40, 70, 20));
    LayoutHelper::OffsetWindowY(button, -5);
    EXPECT_EQ(button->geometry(), QRect(30, 35, 70, 20));
    LayoutHelper::SetWindowTopLeftRight(button, origin.y(), origin.x(), origin.x() + 25);
    EXPECT_EQ(button->geometry(), QRect(0, 0, 25, 20));
}

// Only the listed children stay enabled, or all but them.
TEST(LayoutHelper, EnablesGroupsOfChildren)
{
    QWidget dialog;
    auto* a = new QPushButton(&dialog);
    auto* b = new QPushButton(&dialog);
    auto* c = new QPushButton(&dialog);
    LayoutHelper::EnableOnly(&dialog, {b});
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(c->isEnabled());
    LayoutHelper::EnableAllExcept(&dialog, {c});
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(c->isEnabled());
    LayoutHelper::DisableAllChildren(&dialog);
    EXPECT_FALSE(a->isEnabled() || b->isEnabled() || c->isEnabled());
    LayoutHelper::EnableAllChildren(&dialog);
    EXPECT_TRUE(a->isEnabled() && b->isEnabled() && c->isEnabled());
}

struct FitCase
{
    QSize client;
    int size;
    int rows;
    int cols;
    int cellHeight;
};

// Square cells of the size, or with a size of 1 or less one column of
// cells as high as the grid is wide; a grid of no width gets one row.
TEST(LayoutHelper, FitsGridCellsToTheClientArea)
{
    const FitCase cases[] = {
        {{100, 60}, 19, 3, 5, 19},
        {{100, 60}, 32, 1, 3, 32},
        {{40, 130}, 1, 3, 1, 40},
        {{0, 50}, 0, 1, 1, -1},
    };
    for (const FitCase& c : cases) {
        QWidget parent;
        auto* grid = new VorelUiGdi::CGridCtrl(&parent);
        grid->setGeometry(QRect(QPoint(0, 0), c.client));
        parent.show();
        FitGridCells(grid, c.size, true);
        EXPECT_EQ(grid->GetRows(), c.rows) << c.size;
        EXPECT_EQ(grid->GetCols(), c.cols) << c.size;
        if (c.cellHeight > 0)
            EXPECT_EQ(grid->GetCellHeight(), c.cellHeight) << c.size;
    }
}

} // namespace
