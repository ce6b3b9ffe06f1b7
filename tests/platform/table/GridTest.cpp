/*
 * Edits the grid of small tables by inserting, deleting, merging, reordering and moving lines, and
 * by setting borders and fills, then checks the cells and boxes that result. Dump turns a table
 * into one string, so equal dumps show that a reversal restored it or that a refused edit left it
 * alone. CRange takes left, top, right and bottom with the last two exclusive, whereas GetBreakEnd
 * gives the last cell of a merge inclusively. Side numbers are 0 left, 1 top, 2 bottom and 3
 * right, for merges and borders alike.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TableDump.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CRange.h"

using namespace Table;
using namespace TableTest;

namespace {

const VorelGDI::CFillSolid kRed(0x0000ff);
const VorelGDI::CFillSolid kBlue(0xff0000);
const VorelGDI::CLineStyleSolid kThin(750);
const VorelGDI::CLineStyleSolid kThick(3000);

// A 4 by 3 table with texts, a merge, a fill and some borders.
void Furnish(CTable& table)
{
    // Each cell's text is its own tag, so a cell that ends up in the wrong place shows in the
    // dump.
    for (int y = 0; y < table.GetRowCount(); ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x)
            table.GetCell(x, y)->SetText(CTable::GetTag(x, y));
    // The range covers two cells, columns 1 and 2 of row 1. A failed ASSERT returns from this
    // function only, not from the test that called it, and needs the function to return void.
    ASSERT_TRUE(table.SetRangeBreaks(CRange(1, 1, 3, 2), true));
    table.SetFill(CRange(0, 0, 2, 1), &kRed, nullptr, false);
    table.SetBorder(CRange(0, 0, 4, 3), BorderApply::Top | BorderApply::Bottom, &kBlue, &kThick);
    table.SetBorder(CRange(2, 0, 3, 3), BorderApply::Left, &kRed, &kThin);
}

// Each grid change, then the way back to the same dump.
struct Change
{
    const char* name;
    // The result tells whether the edit was accepted, and the test stops if it wasn't.
    std::function<bool(CTable&)> apply;
    // The way back is the opposite edit on the same table, not a stored copy, so it must name the
    // places as they stand after apply.
    std::function<void(CTable&)> undo;
};

} // namespace

TEST(GridTest, ChangesAndTheirReversalsGiveTheSameDump)
{
    // The places are chosen for their edge cases: column index 2 lies inside the merge, and row
    // index 3 in a table of three rows appends. The split names only the first cell of the merge,
    // yet must undo all of it.
    const std::vector<Change> changes = {
        {"insert a column", [](CTable& t) { return t.InsX(1, 2); }, [](CTable& t) { t.DelX(1, 2); }},
        {"insert two rows at the end", [](CTable& t) { return t.InsY(2, 3); }, [](CTable& t) { t.DelY(2, 3); }},
        {"insert a row at the top", [](CTable& t) { return t.InsY(1, 0); }, [](CTable& t) { t.DelY(1, 0); }},
        {"merge a free block", [](CTable& t) { return t.SetRangeBreaks(CRange(0, 2, 2, 3), true); },
         [](CTable& t) { t.SetRangeBreaks(CRange(0, 2, 2, 3), false); }},
        {"split the merge", [](CTable& t) { return t.SetRangeBreaks(CRange(1, 1, 2, 2), false); },
         [](CTable& t) { t.SetRangeBreaks(CRange(1, 1, 3, 2), true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Fixture before(4, 3);
        Furnish(before.table);
        Fixture f(4, 3);
        Furnish(f.table);
        const std::string original = Dump(f.table);
        // Two tables built alike must give equal dumps; otherwise the comparisons below would
        // prove nothing.
        ASSERT_EQ(original, Dump(before.table));
        ASSERT_TRUE(change.apply(f.table));
        const std::string done = Dump(f.table);
        // Without this check, an apply that returned true and did nothing would pass the reversal
        // too.
        EXPECT_NE(done, original);
        change.undo(f.table);
        EXPECT_EQ(Dump(f.table), original);
        // Redo gives the same result again.
        ASSERT_TRUE(change.apply(f.table));
        EXPECT_EQ(Dump(f.table), done);
    }
}

TEST(GridTest, InsertedPlacesTakeTheFormatOfTheirNeighbourAndJoinMerges)
{
    Fixture f(4, 3);
    Furnish(f.table);
    // Column 2 lies inside the merge of columns 1 and 2 in row 1.
    ASSERT_TRUE(f.table.InsX(1, 2));
    EXPECT_EQ(f.table.GetColumnCount(), 5);
    EXPECT_EQ(f.table.GetColWidth(2), 72000);
    // A fixture made without sizes has columns 72000 wide and rows 20000 high. The new column
    // takes the width of the others, so the box spans five full columns.
    EXPECT_EQ(f.table.GetBBox(), CRect(0, 0, 5 * 72000, 3 * 20000));
    int end = 0;
    EXPECT_TRUE(f.table.GetBreakEnd(end, 1, 1, 3));
    // The merge reached from column 1 to 2 and now takes the new column in, ending at 3.
    EXPECT_EQ(end, 3);
    EXPECT_TRUE(f.table.GetCell(2, 1)->IsBrokenInto());
    EXPECT_EQ(f.table.GetCell(2, 1)->GetText(), CString());
    // The new cell in row 0 copies the fill of the cell before it.
    EXPECT_EQ(FillText(f.table.GetCell(2, 0)->GetBrushFill()), FillText(&kRed));
    // Out-of-grid inserts and deletes are refused with nothing changed.
    const std::string now = Dump(f.table);
    // The table has five columns here, so index 5 would still append and 6 is past the end. The
    // others fail on a count of 0, on a span that runs over the last column (4 and 5), and on a
    // negative index.
    EXPECT_FALSE(f.table.InsX(1, 6));
    EXPECT_FALSE(f.table.InsY(0, 1));
    EXPECT_FALSE(f.table.DelX(2, 4));
    EXPECT_FALSE(f.table.DelY(1, -1));
    EXPECT_EQ(Dump(f.table), now);
}

TEST(GridTest, DeletingCutsMergesIntoWholeRectangles)
{
    Fixture f(4, 4);
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(0, 0, 3, 3), true));
    // Deleting the first column of the merge leaves a 2 by 3 merge.
    ASSERT_TRUE(f.table.DelX(1, 0));
    int end = 0;
    // The cell that stood first in the merge is gone, so its right-hand neighbour must take over
    // as the first cell.
    EXPECT_FALSE(f.table.GetCell(0, 0)->IsBrokenInto());
    EXPECT_TRUE(f.table.GetBreakEnd(end, 0, 0, 3));
    EXPECT_EQ(end, 1);
    EXPECT_TRUE(f.table.GetBreakEnd(end, 0, 0, 2));
    EXPECT_EQ(end, 2);
    // Deleting a middle row keeps the merge one row shorter.
    ASSERT_TRUE(f.table.DelY(1, 1));
    EXPECT_TRUE(f.table.GetBreakEnd(end, 0, 0, 2));
    EXPECT_EQ(end, 1);
    // This column was number 3, outside the merge, before the delete. It must not be drawn into
    // the merge as it moves up beside it.
    EXPECT_FALSE(f.table.GetCell(2, 0)->GetBreak(0));
}

TEST(GridTest, MergeTable)
{
    Fixture f(5, 4);
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(1, 1, 4, 3), true));
    struct Row
    {
        int x, y;
        int right, bottom, left, top;
        // The cell that stands for this one: the top left of its merge, or the cell itself when it
        // is free.
        int firstX, firstY;
        bool brokenInto;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, false}, {1, 1, 3, 2, 1, 1, 1, 1, false}, {2, 1, 3, 2, 1, 1, 1, 1, true},
        {3, 2, 3, 2, 1, 1, 1, 1, true},  {4, 2, 4, 2, 4, 2, 4, 2, false}, {1, 3, 1, 3, 1, 3, 1, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        // Starting at -1 shows that the end is written even when the call returns false; a cell
        // with no merge in that direction gets its own index.
        int end = -1;
        EXPECT_EQ(f.table.GetBreakEnd(end, r.x, r.y, 3), r.right != r.x);
        EXPECT_EQ(end, r.right);
        EXPECT_EQ(f.table.GetBreakEnd(end, r.x, r.y, 2), r.bottom != r.y);
        EXPECT_EQ(end, r.bottom);
        EXPECT_EQ(f.table.GetBreakEnd(end, r.x, r.y, 0), r.left != r.x);
        EXPECT_EQ(end, r.left);
        EXPECT_EQ(f.table.GetBreakEnd(end, r.x, r.y, 1), r.top != r.y);
        EXPECT_EQ(end, r.top);
        EXPECT_EQ(f.table.GetCellNotBroken(r.x, r.y), f.table.GetCell(r.firstX, r.firstY));
        EXPECT_EQ(f.table.GetCell(r.x, r.y)->IsBrokenInto(), r.brokenInto);
    }
    EXPECT_EQ(f.table.GetCell(1, 1)->GetBrokenBBox(), CRect(72000, 20000, 4 * 72000, 3 * 20000));
    // The range meets the merge in the single cell (3, 2), which is enough. The next range, column
    // 4 alone, lies just beside it.
    EXPECT_TRUE(f.table.ContainsBrokenCell(CRange(3, 2, 5, 4)));
    EXPECT_FALSE(f.table.ContainsBrokenCell(CRange(4, 0, 5, 4)));
    // The range touches the merge at (1, 2), so it grows to hold columns 1 to 3 and rows 1 to 2
    // whole, and keeps its own column 0.
    EXPECT_EQ(f.table.GrowToBroken(CRange(0, 2, 2, 3)), CRange(0, 1, 4, 3));
}

TEST(GridTest, MergesThatCutAnotherOrLeaveTheGridAreRefused)
{
    Fixture f(5, 4);
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(1, 1, 3, 3), true));
    const std::string before = Dump(f.table);
    // The first two blocks cut through the merge, the next two leave the grid on the right and on
    // the left, and the last has no width.
    for (const CRange& bad : {CRange(2, 2, 4, 4), CRange(0, 0, 2, 2), CRange(3, 0, 6, 1), CRange(-1, 0, 1, 1),
                              CRange(2, 2, 2, 3)}) {
        SCOPED_TRACE(testing::Message() << bad.GetX1() << "," << bad.GetY1() << "," << bad.GetX2() << ","
                                        << bad.GetY2());
        EXPECT_FALSE(f.table.SetRangeBreaks(bad, true));
        EXPECT_EQ(Dump(f.table), before);
    }
    // A block holding the whole merge takes it in.
    EXPECT_TRUE(f.table.SetRangeBreaks(CRange(0, 0, 4, 4), true));
    // Cell (3, 3) was free before; that it now leads to (0, 0) shows that the larger merge
    // replaced the smaller one.
    EXPECT_EQ(f.table.GetCellNotBroken(3, 3), f.table.GetCell(0, 0));
}

TEST(GridTest, ClosingRowAndColumnCarryBottomAndRightBorders)
{
    Fixture f(3, 2);
    f.table.SetBorder(f.table.GetCellRange(), BorderApply::Right | BorderApply::Bottom, &kBlue, &kThick);
    // Column index 3 is one past the last of the three columns. Cells exist there to hold borders,
    // but they have no story.
    EXPECT_TRUE(f.table.GetCell(3, 0)->IsHiddenEdgeCell());
    EXPECT_EQ(f.table.GetCell(3, 0)->GetStory(), nullptr);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(f.table.GetCell(3, y)->GetBorder(0).GetWidth(), 3000);
        // The addresses are compared, not the values: two neighbours share one border object, so a
        // line set from one side is seen from the other and the two can't disagree.
        EXPECT_EQ(&f.table.GetCell(2, y)->GetBorder(3), &f.table.GetCell(3, y)->GetBorder(0));
        EXPECT_EQ(f.table.GetCell(1, y)->GetBorder(3).GetWidth(), 0);
    }
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(f.table.GetCell(x, 2)->GetBorder(1).GetWidth(), 3000);
        EXPECT_EQ(&f.table.GetCell(x, 1)->GetBorder(2), &f.table.GetCell(x, 2)->GetBorder(1));
        EXPECT_EQ(f.table.GetCell(x, 0)->GetBorder(2).GetWidth(), 0);
    }
}

TEST(GridTest, BorderApplyBits)
{
    const CRange range(1, 1, 4, 3);
    struct Row
    {
        int x, y, apply;
    };
    // Inner bits are given for a cell's left and top edges only. Cell (1, 1) has an inner edge on
    // its right, yet gets just Top and Left, and (2, 1) reports that line as InnerVertical. So
    // each inner line belongs to one cell.
    const Row rows[] = {
        {1, 1, BorderApply::Top | BorderApply::Left},
        {2, 1, BorderApply::Top | BorderApply::InnerVertical},
        {3, 2, BorderApply::InnerHorizontal | BorderApply::InnerVertical | BorderApply::Right | BorderApply::Bottom},
        {1, 2, BorderApply::InnerHorizontal | BorderApply::Left | BorderApply::Bottom},
        {0, 1, BorderApply::None},
        {4, 2, BorderApply::None},
    };
    for (const Row& r : rows)
        EXPECT_EQ(range.GetBorderApply(r.x, r.y), r.apply) << r.x << "," << r.y;

    // 63 sets every border of the block, outer and inner, and nothing else.
    Fixture f(5, 4);
    f.table.SetBorder(range, BorderApply::All, &kRed, &kThin);
    // Both loops run one past the grid to take in the closing row and column.
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 5; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Three columns have four vertical lines, hence x up to and including 4, while the two
            // rows end before 3. For the top borders the roles are swapped.
            const bool left = y >= 1 && y < 3 && x >= 1 && x <= 4;
            const bool top = x >= 1 && x < 4 && y >= 1 && y <= 3;
            EXPECT_EQ(f.table.GetCell(x, y)->GetBorder(0).IsVisible(), left);
            EXPECT_EQ(f.table.GetCell(x, y)->GetBorder(1).IsVisible(), top);
        }
    // The six-style form gives each position its own line.
    Fixture g(2, 2);
    const VorelGDI::CLineStyleSolid w1(1000), w2(2000), w3(3000), w4(4000), w5(5000), w6(6000);
    const VorelGDI::CFill* fills[6] = {&kRed, &kRed, &kRed, &kRed, &kRed, &kRed};
    // The order in the arrays is left, top, right, bottom, inner vertical, inner horizontal. It
    // differs from the side numbers of GetBorder, where 2 is the bottom and 3 the right.
    const VorelGDI::CLineStyle* styles[6] = {&w1, &w2, &w3, &w4, &w5, &w6};
    g.table.SetBorder(g.table.GetCellRange(), BorderApply::All, fills, styles);
    EXPECT_EQ(g.table.GetCell(0, 0)->GetBorder(0).GetWidth(), 1000);
    EXPECT_EQ(g.table.GetCell(0, 0)->GetBorder(1).GetWidth(), 2000);
    EXPECT_EQ(g.table.GetCell(1, 0)->GetBorder(3).GetWidth(), 3000);
    EXPECT_EQ(g.table.GetCell(0, 1)->GetBorder(2).GetWidth(), 4000);
    EXPECT_EQ(g.table.GetCell(1, 0)->GetBorder(0).GetWidth(), 5000);
    EXPECT_EQ(g.table.GetCell(0, 1)->GetBorder(1).GetWidth(), 6000);
}

TEST(GridTest, RangeOperations)
{
    CRange r(1, 1, 3, 4);
    // The intersection takes the larger start and the smaller end: columns 2 to 3 and rows 1 to 2.
    r &= CRange(2, 0, 5, 2);
    EXPECT_EQ(r, CRange(2, 1, 3, 2));
    r &= CRange(7, 7, 8, 8);
    EXPECT_TRUE(r.IsEmpty());
    // Ranges with nothing in common give width 0, never a negative one.
    EXPECT_EQ(r.GetWidth(), 0);

    CRange e(CPoint(2, 2));
    // The start cell stays in the range even when the extension goes to its left: from (2, 2) to
    // (0, 3) covers columns 0 to 2 and rows 2 to 3.
    e.SetExtend(CPoint(0, 3));
    EXPECT_EQ(e, CRange(0, 2, 3, 4));

    CRange g(1, 1, 3, 3);
    // A target past the range moves its right edge, and one before it moves its left edge. A
    // target inside, like the 2 for rows 1 to 3, pulls the bottom edge back.
    g.GrowFillX(5);
    EXPECT_EQ(g, CRange(1, 1, 5, 3));
    g.GrowFillX(0);
    EXPECT_EQ(g, CRange(0, 1, 5, 3));
    g.GrowFillY(2);
    EXPECT_EQ(g, CRange(0, 1, 5, 2));
}

TEST(GridTest, PositionsAndLimits)
{
    Fixture f(3, 2, 10000, 5000);
    f.table.SetPosX(1, 16000);
    EXPECT_EQ(f.table.GetColPosX().GetLines(), (std::vector<int>{0, 16000, 26000, 36000}));
    // Keeping the next line where it was changes only two columns.
    f.table.SetPosX(2, 20000);
    EXPECT_EQ(f.table.GetColPosX().GetLines(), (std::vector<int>{0, 16000, 20000, 30000}));
    f.table.SetLimX(3, 60000);
    EXPECT_EQ(f.table.GetColPosX().GetLines(), (std::vector<int>{0, 32000, 40000, 60000}));
    f.table.SetLimY(1, 1000);
    // Only the first row is scaled here, from 5000 to 1000. The line after it moves along by
    // -4000, and the second row keeps its height of 5000.
    EXPECT_EQ(f.table.GetColPosY().GetLines(), (std::vector<int>{0, 1000, 6000}));
    EXPECT_EQ(f.table.GetPos(2, 1), CPoint(40000, 1000));
    EXPECT_EQ(f.table.GetRangeBB(CRange(1, 1, 3, 2)), CRect(32000, 1000, 60000, 6000));
    // A line never passes the one before.
    f.table.SetPosY(2, -5);
    EXPECT_EQ(f.table.GetRowHeight(1), 0);
}

TEST(GridTest, Tags)
{
    // Column letters count without a zero digit: 25 is Z, 26 is AA, 701 is ZZ and 702 is AAA. Rows
    // count from 1 in the tag and from 0 in the grid.
    const std::pair<CPoint, const char16_t*> tags[] = {
        {CPoint(0, 0), u"A1"}, {CPoint(25, 9), u"Z10"}, {CPoint(26, 0), u"AA1"}, {CPoint(701, 2), u"ZZ3"},
        {CPoint(702, 0), u"AAA1"}};
    for (const auto& [cell, tag] : tags) {
        EXPECT_EQ(CTable::GetTag(cell.x, cell.y), CString(tag));
        CPoint back;
        ASSERT_TRUE(CTable::ParseTag(CString(tag), back)) << QString::fromUtf16(tag).toStdString();
        EXPECT_EQ(back, cell);
    }
    CPoint p;
    // Rows start at 1, so A0 fails. Seven Zs would be a column beyond eight billion, more than a
    // 32-bit int holds.
    for (const char16_t* bad : {u"", u"A", u"12", u"A0", u"A-1", u"1A", u"A1B", u"ZZZZZZZ1"})
        EXPECT_FALSE(CTable::ParseTag(CString(bad), p)) << QString::fromUtf16(bad).toStdString();
    // The tag names the last cell inside the range, so the exclusive end (2, 3) becomes B3.
    EXPECT_EQ(CTable::GetTag(CRange(0, 0, 2, 3)), CString(u"A1:B3"));
}

TEST(GridTest, FillClearAndOrder)
{
    Fixture f(2, 3);
    f.SetTexts({{u"a", u"b"}, {u"c", u"d"}, {u"e", u"f"}});
    // Each entry names the old row that goes to that place: row 2 comes first, then 0, then 1.
    ASSERT_TRUE(f.table.SetOrder({2, 0, 1}, 0, 2));
    EXPECT_EQ(f.table.GetCell(0, 0)->GetText(), CString(u"e"));
    EXPECT_EQ(f.table.GetCell(1, 1)->GetText(), CString(u"b"));
    // An order must name each place once. This one repeats 0 and leaves out 2; the next has three
    // entries for two columns.
    EXPECT_FALSE(f.table.SetOrder({0, 0, 1}, 0, 2));
    EXPECT_FALSE(f.table.SetColumnOrder({1, 0, 2}, 0, 3));
    ASSERT_TRUE(f.table.SetColumnOrder({1, 0}, 0, 2));
    EXPECT_EQ(f.table.GetCell(0, 0)->GetText(), CString(u"f"));
    f.table.Fill(CRange(0, 0, 2, 3), true);
    // This cell held "d" after the two reorders; filling down gives it the "f" from the top row.
    EXPECT_EQ(f.table.GetCell(0, 2)->GetText(), CString(u"f"));
    f.table.SetFill(CRange(0, 0, 2, 3), &kRed, nullptr, false);
    f.table.Clear(CRange(0, 1, 2, 2), PasteCell::Format);
    // Clearing the format takes the fill and leaves the text; clearing the text below then makes
    // row 1 count as empty.
    EXPECT_EQ(f.table.GetCell(0, 1)->GetBrushFill(), nullptr);
    EXPECT_EQ(f.table.GetCell(0, 1)->GetText(), CString(u"f"));
    f.table.Clear(CRange(0, 1, 2, 2), PasteCell::Text);
    EXPECT_FALSE(f.table.GetCell(0, 1)->HasText());
    EXPECT_TRUE(f.table.IsRowEmpty(1));
    EXPECT_FALSE(f.table.IsRowEmpty(0));
}
