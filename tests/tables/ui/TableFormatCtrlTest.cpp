/*
 * Drives the layout grid of a table format page with simulated mouse input and direct calls, then
 * reads back its selection, cell owners, band sizes and drawing. The fixture holds a shown page
 * and a pointer to its grid; its helpers turn cell positions into pixels and selected rectangles
 * into a set of cells. Cells are given as column, row, and rectangles exclude their right and
 * bottom edges. A cell's key is the number of the region that owns it.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include <set>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "tables/ui/TableFormatCtrl.h"
#include "tables/ui/TableFormatPage.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// The grid of a real layout page, shown so that it gets mouse input.
struct Grid : testing::Test
{
    Grid()
    {
        // InitDialog comes before the grid is fetched and used; the grid belongs to the page and
        // is reached through it from here on.
        page.InitDialog();
        page.show();
        grid = page.GetGrid();
    }
    QPoint At(int column, int row) const
    {
        const CPoint o = grid->GetOrigin();
        // Ten pixels in from the corner lands inside the cell and off its border lines. With cells
        // of 30 by 25 pixels, cell (2, 1) gives the point (70, 35) from the origin.
        return QPoint(o.x + column * TableFormatCtrl::kCellWidth + 10, o.y + row * TableFormatCtrl::kCellHeight + 10);
    }
    // Both end cells belong to the drag: from (2, 2) to (3, 3) selects four cells. The keys are
    // held at press and release.
    void Drag(int c1, int r1, int c2, int r2, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(grid, Qt::LeftButton, keys, At(c1, r1));
        QTest::mouseMove(grid, At(c2, r2));
        QTest::mouseRelease(grid, Qt::LeftButton, keys, At(c2, r2));
    }
    Cells Selected() const
    {
        Cells cells;
        // Rectangles are broken into single cells so that tests need not know how the grid splits
        // a selection. The insert fails on a cell already present, which reports overlapping
        // rectangles.
        for (const CRect& r : grid->GetSelection())
            for (LONG y = r.top; y < r.bottom; ++y)
                for (LONG x = r.left; x < r.right; ++x)
                    EXPECT_TRUE(cells.insert({int(x), int(y)}).second) << "rectangles overlap at " << x << "," << y;
        return cells;
    }
    void ClickHandle(int handle)
    {
        const CRect r = grid->GetHandleRect(handle);
        // A handle that is not available has an empty rectangle, so there would be nothing to
        // click; the assertion ends this helper only, not the calling test.
        ASSERT_FALSE(r.IsRectEmpty()) << handle;
        QTest::mouseMove(grid, QPoint(r.left + 2, r.top + 2));
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(r.left + 2, r.top + 2));
    }
    TableFormatPage page{nullptr};
    TableFormatCtrl* grid = nullptr;
};

} // namespace

TEST_F(Grid, ADragUpOrLeftOfItsStartChangesNothing)
{
    Drag(2, 2, 3, 3);
    const Cells before = Selected();
    ASSERT_EQ(before.size(), 4u);
    // The three ends lie to the left, above, and both; each is before the start in at least one
    // direction.
    for (QPoint end : {QPoint(1, 3), QPoint(3, 1), QPoint(1, 1)}) {
        SCOPED_TRACE(end.x() * 10 + end.y());
        Drag(2, 2, end.x(), end.y());
        // A plain drag normally replaces the selection, so the old four cells show that the whole
        // gesture was dropped. The empty drag rectangle shows that no half-finished drag is left
        // behind.
        EXPECT_EQ(Selected(), before);
        EXPECT_TRUE(grid->GetDragRect().IsRectEmpty());
        EXPECT_FALSE(grid->IsDragging());
    }
}

TEST_F(Grid, CtrlAddsToTheSelectionAsDisjointRectangles)
{
    Drag(0, 0, 2, 1);
    Drag(1, 1, 3, 2, Qt::ControlModifier);
    // The two blocks hold six cells each and share (1, 1) and (2, 1), so the union has ten.
    // Building it as a set removes the shared cells, while Selected reports them if the grid
    // returns them twice.
    Cells expected;
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 1; ++y)
            expected.insert({x, y});
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            expected.insert({x, y});
    EXPECT_EQ(Selected(), expected);
    // Without Ctrl a drag starts a new selection.
    Drag(5, 5, 5, 5);
    EXPECT_EQ(Selected(), (Cells{{5, 5}}));
}

TEST_F(Grid, ADoubleClickSelectsTheRegionOrClearsOnAnUnownedCell)
{
    grid->AssignRegion(CRect(1, 1, 3, 2), 0);
    // A detached cell with the same key shows that the double click gathers cells by owner, not by
    // one connected rectangle.
    grid->SetKey(6, 4, 0);
    QTest::mouseDClick(grid, Qt::LeftButton, {}, At(2, 1));
    EXPECT_EQ(Selected(), (Cells{{1, 1}, {2, 1}, {6, 4}}));
    QTest::mouseDClick(grid, Qt::LeftButton, {}, At(4, 4));
    EXPECT_TRUE(grid->GetSelection().empty());
    EXPECT_EQ(page.GetStyleList()->currentRow(), -1);
}

TEST_F(Grid, GrowingColumnsRepeatsTheLastBodyColumnAndKeepsTheFooter)
{
    // Each column becomes a region of its own, so the key found in a column later tells which old
    // column it came from.
    for (int column = 0; column < 8; ++column)
        grid->AssignRegion(CRect(column, 0, column + 1, 6), column);
    // The four values are counts, not corners: header columns, header rows, footer columns, footer
    // rows.
    grid->SetBorders(CRect(1, 0, 1, 0));
    grid->SetSize(9, 6, false);
    ASSERT_EQ(grid->GetSize(), CSize(9, 6));
    EXPECT_EQ(grid->GetBorders(), CRect(1, 0, 1, 0));
    // Column 0 is the header, 1 to 6 the body and 7 the footer. The added column copies owner 6,
    // and owner 7 moves from index 7 to index 8.
    const int owners[9] = {0, 1, 2, 3, 4, 5, 6, 6, 7};
    for (int column = 0; column < 9; ++column)
        for (int row : {0, 5})
            EXPECT_EQ(grid->KeyAt(column, row), owners[column]) << column << "," << row;
    // Shrinking drops the last body column and keeps the footer column.
    grid->SetSize(7, 6, false);
    // Going from nine columns to seven removes both columns of owner 6, the original and its copy.
    const int shrunk[7] = {0, 1, 2, 3, 4, 5, 7};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(grid->KeyAt(column, 3), shrunk[column]) << column;
}

TEST_F(Grid, ShrinkingBelowTheBandsShrinksThemHeaderFirst)
{
    struct Row
    {
        CRect before;
        int rows;
        CRect after;
    };
    // The header takes what fits and the footer gets the rest. Bands of 4 and 1 in three rows
    // become 3 and 0; 2 and 3 in four rows become 2 and 2; 1 and 1 fit in five rows and stay.
    const Row rows[] = {
        {CRect(0, 4, 0, 1), 3, CRect(0, 3, 0, 0)},
        {CRect(0, 2, 0, 3), 4, CRect(0, 2, 0, 2)},
        {CRect(0, 1, 0, 1), 5, CRect(0, 1, 0, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rows);
        grid->SetSize(8, 6, true);
        grid->SetBorders(row.before);
        // The first and last rows get different owners, so the checks below can tell which of them
        // survived the cut.
        grid->AssignRegion(CRect(0, 0, 8, 1), 0);
        grid->AssignRegion(CRect(0, 5, 8, 6), 1);
        grid->SetSize(8, row.rows, false);
        EXPECT_EQ(grid->GetBorders(), row.after);
        EXPECT_EQ(grid->KeyAt(0, 0), 0);
        // A footer row that stays keeps its owner in the last row.
        if (row.after.bottom > 0)
            EXPECT_EQ(grid->KeyAt(0, row.rows - 1), 1);
    }
}

TEST_F(Grid, HandlesMoveTheBandsOnlyWhileTheSampleHasRoom)
{
    int notices = 0;
    QObject::connect(&page, &TableFormatPage::PageChanged, [&] { ++notices; });
    // Four header and two footer rows fill the six rows of the sample, so neither band can grow
    // until one shrinks.
    grid->SetBorders(CRect(0, 4, 0, 2));
    for (int handle : {2, 3}) {
        ClickHandle(handle);
        EXPECT_EQ(grid->GetBorders(), CRect(0, 4, 0, 2)) << handle;
    }
    EXPECT_EQ(notices, 0);
    // Handle 1 takes a row from the header, which gives handle 3 the room to add one to the
    // footer.
    ClickHandle(1);
    EXPECT_EQ(grid->GetBorders(), CRect(0, 3, 0, 2));
    ClickHandle(3);
    EXPECT_EQ(grid->GetBorders(), CRect(0, 3, 0, 3));
    ClickHandle(6);
    ClickHandle(8);
    ClickHandle(8);
    EXPECT_EQ(grid->GetBorders(), CRect(1, 3, 2, 3));
    ClickHandle(7);
    ClickHandle(5);
    EXPECT_EQ(grid->GetBorders(), CRect(0, 3, 1, 3));
    // One notice for each click that changed a band: handles 1, 3, 6, 8, 8, 7 and 5. The two
    // refused clicks sent none.
    EXPECT_EQ(notices, 7);
    // Empty bands have no shrinking handle.
    EXPECT_TRUE(grid->GetHandleRect(5).IsRectEmpty());
    EXPECT_EQ(grid->GetHandleTip(3), QStringLiteral("Footer Row(s)"));
    EXPECT_EQ(grid->GetHandleTip(6), QStringLiteral("Header Column(s)"));
}

TEST_F(Grid, CellAtAnswersOnlyInsideTheSample)
{
    const CPoint o = grid->GetOrigin();
    struct Row
    {
        int dx, dy;
        CPoint cell;
    };
    // The sample is 8 cells of 30 pixels wide and 6 of 25 high, so 239 and 149 are the last pixels
    // inside and 240 and 150 the first outside. Outside points answer (-1, -1), not the nearest
    // cell.
    const Row rows[] = {{0, 0, CPoint(0, 0)},       {239, 149, CPoint(7, 5)},  {30, 25, CPoint(1, 1)},
                        {240, 0, CPoint(-1, -1)},   {0, 150, CPoint(-1, -1)},  {-1, 10, CPoint(-1, -1)},
                        {10, -1, CPoint(-1, -1)},   {400, 400, CPoint(-1, -1)}};
    for (const Row& row : rows)
        EXPECT_EQ(grid->CellAt(QPoint(o.x + row.dx, o.y + row.dy)), row.cell) << row.dx << "," << row.dy;
}

// The drawing shows the owner's fill and a thick line round the selection.
TEST(TableFormatCtrlTest, TheDrawingShowsFillsAndTheSelection)
{
    Table::TableFormat format(CString(u"Red corner"));
    format.SetOptimalSize(CSize(4, 3));
    Table::CellFormat red(CString(u"Red"));
    const VorelGDI::CFillSolid kRed(0x0000ff); // COLORREF: blue, green, red
    red.SetBrushFill(&kRed);
    format.AddCellFormat(red);
    // Rule positions count from 1, so this rule covers just the first column of the first row.
    Table::CellRule corner(1, 1, 1, 1);
    format.AddRule(corner);
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(format);
    TableFormatCtrl& grid = *page.GetGrid();
    const CPoint o = grid.GetOrigin();
    // The point is the middle of the first cell; the next one, 30 pixels to the right, lies in a
    // cell without a rule and must stay white.
    EXPECT_EQ(grid.GetRendered().pixelColor(o.x + 15, o.y + 12), QColor(255, 0, 0));
    EXPECT_EQ(grid.GetRendered().pixelColor(o.x + 45, o.y + 12), QColor(Qt::white));
    // Between two unselected cells of no region: a 2-pixel line; round a
    // selected cell: 4 pixels.
    auto lineWidth = [&](int x) {
        int width = 0;
        // Counts the black pixels among the seven around x, halfway down the second row, where no
        // horizontal line interferes.
        for (int dx = -3; dx <= 3; ++dx)
            width += grid.GetRendered().pixelColor(x + dx, o.y + 37) == QColor(Qt::black);
        return width;
    };
    // Offset 60 is the line between the second and third columns. It is measured before the click,
    // which then selects the cell on its left.
    const int between = lineWidth(o.x + 60);
    page.show();
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(o.x + 45, o.y + 37));
    EXPECT_GT(lineWidth(o.x + 60), between);
}
