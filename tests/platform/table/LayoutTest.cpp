#include <gtest/gtest.h>

#include "TableDump.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/table/CSelection.h"

using namespace Table;
using namespace TableTest;

namespace {
// Fixed metrics: 12-point glyphs 7,200 wide, lines 12,000 high.
constexpr int kAdvance = 7200;
constexpr int kLine = 12000;
} // namespace

TEST(LayoutTest, RowsGrowForTheirTextThroughTheTextEngine)
{
    // Columns fit 10 glyphs; rows start one line high.
    Fixture f(2, 3, 10 * kAdvance, kLine);
    f.table.Recompose(nullptr);
    EXPECT_EQ(f.table.GetRowHeight(1), kLine);
    // 25 glyphs break into three lines in column 1 of row 1.
    f.table.GetCell(1, 1)->SetText(CString(u"aaaaaaaa bbbbbbbb cccccc"));
    EXPECT_TRUE(f.table.HasChanged());
    f.table.NotifyCommandEnd();
    EXPECT_EQ(f.table.GetRowHeight(1), 3 * kLine);
    EXPECT_EQ(f.table.GetRowHeight(0), kLine);
    EXPECT_EQ(f.table.GetBBox().Height(), 5 * kLine);
    EXPECT_FALSE(f.table.HasChanged());
    // The grown cell's text now fits its box.
    EXPECT_FALSE(f.table.GetCell(1, 1)->IsTextOverflow());
    EXPECT_EQ(f.table.GetCell(1, 1)->GetColumn()->GetComposed()->lines.size(), 3u);
    // The other cell of the row composes for the new height.
    EXPECT_EQ(f.table.GetCell(0, 1)->GetColumn()->GetFlowBox(), CRect(0, 0, 10 * kAdvance, 3 * kLine));
}

TEST(LayoutTest, MarginsAndMergedCellsGrowTheLastRow)
{
    Fixture f(2, 3, 10 * kAdvance, kLine);
    for (auto it = f.table.cell_begin(); it != f.table.cell_end(); ++it)
        (*it)->SetMargin(CRect(1000, 500, 1000, 500));
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(0, 0, 1, 2), true));
    // Four lines in a cell two rows high: only the second row grows.
    // Margins narrow the column to 9.7 glyphs: two words a line.
    f.table.GetCell(0, 0)->SetText(CString(u"aaaa bbbb cccc dddd eeee ffff gggg hhhh"));
    f.table.Recompose(nullptr);
    const int need = 4 * kLine + 1000;
    EXPECT_EQ(f.table.GetRowHeight(0), kLine);
    EXPECT_EQ(f.table.GetRowHeight(1), need - kLine);
    EXPECT_EQ(f.table.GetCell(0, 0)->GetColumn()->GetFlowBox(),
              CRect(1000, 500, 10 * kAdvance - 1000, need - 500));
    EXPECT_EQ(f.table.GetMinRowHeight(1), need - kLine);
    // The other cell of the first row needs only its margins.
    EXPECT_EQ(f.table.GetMinRowHeight(0), 1000);
}

TEST(LayoutTest, SuppressedRefreshDefersGrowth)
{
    Fixture f(1, 2, 5 * kAdvance, kLine);
    f.table.Recompose(nullptr);
    f.table.SetSuppressRefresh(true, false);
    f.table.GetCell(0, 0)->SetText(CString(u"aaaa bbbb"));
    f.table.NotifyCommandEnd();
    EXPECT_EQ(f.table.GetRowHeight(0), kLine);
    EXPECT_TRUE(f.table.GetCell(0, 0)->IsTextOverflow());
    f.table.SetSuppressRefresh(false, true);
    EXPECT_EQ(f.table.GetRowHeight(0), 2 * kLine);
    EXPECT_FALSE(f.table.GetCell(0, 0)->IsTextOverflow());
}

TEST(LayoutTest, StoryChangeEventsMarkTheirCell)
{
    Fixture f(2, 1, 5 * kAdvance, kLine);
    f.table.Recompose(nullptr);
    Story::CStory* story = f.table.GetCell(1, 0)->GetStory();
    story->SetText(CString(u"aaaa bbbb cccc"));
    Story::CStory stranger;
    f.table.OnChangeStory(Story::CChangeStoryEvent(&stranger));
    EXPECT_FALSE(f.table.HasChanged());
    f.table.OnChangeStory(Story::CChangeStoryEvent(story));
    EXPECT_TRUE(f.table.HasChanged());
    f.table.NotifyCommandEnd();
    EXPECT_EQ(f.table.GetRowHeight(0), 3 * kLine);
    EXPECT_EQ(f.table.GetCell(story), f.table.GetCell(1, 0));
    EXPECT_EQ(f.table.GetCell(f.table.GetCell(1, 0)->GetColumn()), f.table.GetCell(1, 0));
}

TEST(LayoutTest, QuarterTurnedCellsGrowTheirColumn)
{
    Fixture f(2, 1, 2 * kLine, 5 * kAdvance);
    CCell* cell = f.table.GetCell(1, 0);
    cell->SetRotation(9000);
    EXPECT_FALSE(cell->IsGrowVertical());
    // The text runs along the row's height: the flow box is turned.
    EXPECT_EQ(cell->GetColumn()->GetFlowBox(), CRect(0, 0, 5 * kAdvance, 2 * kLine));
    cell->SetText(CString(u"aaaa bbbb cccc"));
    f.table.Recompose(nullptr);
    EXPECT_EQ(f.table.GetRowHeight(0), 5 * kAdvance);
    EXPECT_EQ(f.table.GetColWidth(1), 3 * kLine);
    EXPECT_EQ(f.table.GetColWidth(0), 2 * kLine);
}

TEST(LayoutTest, HitTestAndNearestLines)
{
    // Columns 0..10000..10000..30000 (an empty column 1), rows 0..5000..15000.
    Fixture f(3, 2, 10000, 5000);
    f.table.SetColWidth(1, 0);
    f.table.SetColWidth(2, 20000);
    f.table.SetRowHeight(1, 10000);
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(1, 1, 3, 2), true));
    struct Row
    {
        CPoint point;
        int strictX, strictY;  // -1: no cell
        int looseX, looseY;
        int column, row, nearX, nearY;
    };
    const Row rows[] = {
        {CPoint(500, 500), 0, 0, 0, 0, 0, 0, 0, 0},
        // On a line: the cell after it; the empty column gives way.
        {CPoint(10000, 0), 2, 0, 2, 0, 2, 0, 1, 0},
        {CPoint(9999, 4999), 0, 0, 0, 0, 0, 0, 1, 1},
        // Inside the merge: its first cell.
        {CPoint(25000, 12000), 1, 1, 1, 1, 2, 1, 3, 2},
        // Outside: nothing when strict, the nearest cell otherwise.
        {CPoint(-1, 3000), -1, -1, 0, 0, -1, 0, 0, 1},
        {CPoint(40000, 20000), -1, -1, 1, 1, 3, 2, 3, 2},
        // A tie goes to the earlier line.
        {CPoint(20000, 2500), 2, 0, 2, 0, 2, 0, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.point.x << "," << r.point.y);
        CCell* strict = f.table.HitTestCell(r.point, true);
        EXPECT_EQ(strict, r.strictX < 0 ? nullptr : f.table.GetCell(r.strictX, r.strictY));
        EXPECT_EQ(f.table.HitTestCell(r.point, false), f.table.GetCell(r.looseX, r.looseY));
        EXPECT_EQ(f.table.LogToCellX(r.point.x), r.column);
        EXPECT_EQ(f.table.LogToCellY(r.point.y), r.row);
        EXPECT_EQ(f.table.LogToCellXNearest(r.point.x), r.nearX);
        EXPECT_EQ(f.table.LogToCellYNearest(r.point.y), r.nearY);
    }
}

TEST(LayoutTest, RotatedCellsMapPointsIntoTheirText)
{
    Fixture f(2, 1, 20000, 10000);
    CCell* cell = f.table.GetCell(1, 0);
    struct Row
    {
        int rotation;
        CPoint table;
        CPoint text;
    };
    // The cell's box is 20000..40000 by 0..10000.
    const Row rows[] = {
        {0, CPoint(20000, 0), CPoint(0, 0)},
        {0, CPoint(39000, 9000), CPoint(19000, 9000)},
        // A quarter turn: the text box is 10000 wide and 20000 high, its
        // top left at the cell's top right.
        {9000, CPoint(40000, 0), CPoint(0, 0)},
        {9000, CPoint(20000, 0), CPoint(0, 20000)},
        {9000, CPoint(40000, 10000), CPoint(10000, 0)},
        {18000, CPoint(40000, 10000), CPoint(0, 0)},
        {27000, CPoint(20000, 10000), CPoint(0, 0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rotation);
        cell->SetRotation(r.rotation);
        EXPECT_EQ(cell->MapPointToCell(r.table), r.text);
        double x = r.text.x, y = r.text.y;
        cell->GetTransform().GetMatrix().Map(x, y);
        EXPECT_NEAR(x, r.table.x, 1e-6);
        EXPECT_NEAR(y, r.table.y, 1e-6);
    }
    EXPECT_EQ(cell->GetRotation(), 27000);
    cell->SetRotation(-9000);
    EXPECT_EQ(cell->GetRotation(), 27000);
    cell->SetRotation(V2DLtRotate(9000));
    EXPECT_EQ(cell->GetRotation(), 9000);
    // The hit test finds the turned cell by its box.
    EXPECT_EQ(f.table.HitTestCell(CPoint(25000, 2000), true), cell);
}
