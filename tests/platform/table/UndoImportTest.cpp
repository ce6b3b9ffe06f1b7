/*
 * Checks that table edits can be taken back and put on again, and that tabbed text and visitors
 * turn into the right cells. The undo tests share one path: build a small table, dump it to a
 * string, store or disconnect the part about to change, change it, then restore and compare a
 * second dump with the first. Comparing whole dumps also catches damage outside the edited range.
 * The store step has to come before the edit, since the stored cells are the only source for going
 * back. Cells are addressed column first, then row, both from zero.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include "TableDump.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/story/text/CRoot.h"
#include "platform/table/CCellConnection.h"
#include "platform/table/CCellStates.h"
#include "platform/table/CConnections.h"
#include "platform/table/CImportFormatTabbedText.h"
#include "platform/table/CUndoCells.h"
#include "platform/table/CVisitorLayout.h"

using namespace Table;
using namespace TableTest;

namespace {
// Red is the low byte of a colour, so 0x0000ff is red and not blue.
const VorelGDI::CFillSolid kRed(0x0000ff);
const VorelGDI::CLineStyleSolid kThick(3000);
} // namespace

TEST(UndoImportTest, CellChangesUndoAndRedoThroughStoredCells)
{
    // One edit to undo. The range goes both to StoreCells and to apply, so an edit must not touch
    // cells outside what its range makes the undo store.
    struct Change
    {
        const char* name;
        CRange range;
        std::function<void(CTable&, const CRange&)> apply;
    };
    // Ranges are left, top, right, bottom with the last two exclusive: CRange(1, 0, 3, 2) is
    // columns 1 and 2 of rows 0 and 1. A right or bottom of 3 therefore ends on the outer edge of
    // the 3 by 3 table.
    const Change changes[] = {
        {"fill a block", CRange(1, 0, 3, 2),
         [](CTable& t, const CRange& r) { t.SetFill(r, &kRed, nullptr, false); }},
        {"every border of a block", CRange(0, 1, 2, 3),
         [](CTable& t, const CRange& r) { t.SetBorder(r, BorderApply::All, &kRed, &kThick); }},
        {"outer borders reaching the closing places", CRange(1, 1, 3, 3),
         [](CTable& t, const CRange& r) { t.SetBorder(r, BorderApply::Right | BorderApply::Bottom, &kRed, &kThick); }},
        {"clear texts", CRange(0, 0, 3, 3), [](CTable& t, const CRange& r) { t.Clear(r, PasteCell::All); }},
        {"fill down", CRange(0, 0, 2, 3), [](CTable& t, const CRange& r) { t.Fill(r, true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Fixture f(3, 3);
        f.SetTexts({{u"a", u"b", u"c"}, {u"d", u"=A1&B1", u"f"}, {u"g", u"h", u"i"}});
        // A border that exists before the edit, so undo has to bring back an old border and not
        // merely clear new ones.
        f.table.SetBorder(CRange(0, 0, 1, 3), BorderApply::Left, &kRed, &kThick);
        const std::string original = Dump(f.table);
        CUndoCells undo;
        undo.StoreCells(f.table, change.range);
        change.apply(f.table, change.range);
        const std::string done = Dump(f.table);
        // An edit that changed nothing would let the undo checks below pass without proving
        // anything.
        EXPECT_NE(done, original);
        CUndoCells redo;
        // Restoring overwrites the edited cells, so their state is saved into redo on the way;
        // without it the edit could not be put on again.
        ASSERT_TRUE(undo.RestoreCells(f.table, &redo));
        EXPECT_EQ(Dump(f.table), original);
        ASSERT_TRUE(redo.RestoreCells(f.table));
        EXPECT_EQ(Dump(f.table), done);
    }
}

TEST(UndoImportTest, CellStatesKeepTextsAlone)
{
    Fixture f(2, 2);
    f.SetTexts({{u"a", u"b"}});
    CCellStates states;
    states.Save(f.table, f.table.GetCellRange());
    f.table.SetFill(f.table.GetCellRange(), &kRed, nullptr, false);
    f.table.GetCell(0, 0)->SetMargin(CRect(1, 2, 3, 4));
    // Changed after the save, like the fill and the margin, but this one has to survive the
    // restore.
    f.table.GetCell(1, 0)->SetText(CString(u"changed"));
    ASSERT_TRUE(states.Restore(f.table));
    EXPECT_EQ(f.table.GetCell(0, 0)->GetBrushFill(), nullptr);
    EXPECT_EQ(f.table.GetCell(0, 0)->GetMargin(), CRect());
    EXPECT_EQ(f.table.GetCell(1, 0)->GetText(), CString(u"changed"));
    // A block the table no longer holds is not restored.
    f.table.DelY(1, 1);
    EXPECT_FALSE(states.Restore(f.table));
}

TEST(UndoImportTest, TabbedTextBecomesCells)
{
    CImportFormatTabbedText text;
    EXPECT_FALSE(text.SetData(CString()));
    QMimeData image;
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(text.SetData(&image));
    QMimeData mime;
    // Both kinds of line end are mixed. The final one closes the third row and opens no fourth,
    // and the short last row is padded with empty cells to the widest row's 3.
    mime.setText(QStringLiteral("a\tb\tc\r\n1\t\t=A2*2\r\nlast\n"));
    ASSERT_TRUE(text.SetData(&mime));
    EXPECT_EQ(text.GetDataWidth(), 3);
    EXPECT_EQ(text.GetDataHeight(), 3);
    EXPECT_EQ(text.GetText(2, 2), CString());

    Fixture f(2, 2);
    // Without growth the block is cut at the table's edge: a 3 by 3 block at (1, 1) of a 2 by 2
    // table leaves one cell.
    EXPECT_EQ(text.InsertTabbedText(f.table, CPoint(1, 1), false), CRange(1, 1, 2, 2));
    EXPECT_EQ(f.table.GetCell(1, 1)->GetText(), CString(u"a"));
    Fixture g(2, 2);
    // With growth the table is widened to 1 + 3 = 4 columns and 0 + 3 = 3 rows, so the whole block
    // fits.
    EXPECT_EQ(text.InsertTabbedText(g.table, CPoint(1, 0), true), CRange(1, 0, 4, 3));
    EXPECT_EQ(g.table.GetColumnCount(), 4);
    EXPECT_EQ(g.table.GetRowCount(), 3);
    // The formula lands in (3, 1) and has to be calculated before its text is read. Its reference
    // stays as typed: moved along by the one column of the paste position, it would read B2, which
    // holds 1, and give 2.
    g.table.RefreshChangedCells();
    // A2 lies outside the pasted block and is empty.
    EXPECT_EQ(g.table.GetCell(3, 1)->GetText(), CString(u"0"));
    EXPECT_EQ(g.table.GetCell(1, 2)->GetText(), CString(u"last"));
    // Growth does not bridge a gap: column 9 lies outside the 4 columns, so nothing is inserted
    // and the range is empty.
    EXPECT_EQ(text.InsertTabbedText(g.table, CPoint(9, 0), true), CRange());
}

// Blocks too big for a table are cut: rows beyond the row limit, cells
// beyond the column limit, and rows that would take the block (as wide as
// its widest row) past the cell limit; a short text of tabs and line ends
// makes no more cells than that.
TEST(UndoImportTest, OversizedTabbedTextIsCut)
{
    using Import = CImportFormatTabbedText;
    struct Case
    {
        const char* what;
        QString text;
        int width;
        int height;
    };
    // A row of n tabs has n + 1 cells, so this one is 6 over the limit.
    const QString wideRow = QString(Import::kMaxColumns + 5, u'\t');
    // The last two cases show that order matters. A wide first row sets the width, so fewer rows
    // fit; after 2000 narrow rows the wide one would widen them all past the cell limit, so it is
    // dropped and the width stays 1.
    const Case cases[] = {
        {"too many rows", QString(Import::kMaxRows + 7, u'\n') + u'x', 1, Import::kMaxRows},
        {"too many columns", QStringLiteral("a") + wideRow, Import::kMaxColumns, 1},
        {"a wide row then many lines", wideRow + QString(5000, u'\n'), Import::kMaxColumns,
         Import::kMaxCells / Import::kMaxColumns},
        {"many lines then a wide row", QString(2000, u'\n') + wideRow, 1, 2000},
    };
    for (const Case& k : cases) {
        Import text;
        // Cutting is not a failure: SetData still reports success.
        ASSERT_TRUE(text.SetData(CString(k.text))) << k.what;
        EXPECT_EQ(text.GetDataWidth(), k.width) << k.what;
        EXPECT_EQ(text.GetDataHeight(), k.height) << k.what;
        EXPECT_LE((long long)text.GetDataWidth() * text.GetDataHeight(), Import::kMaxCells) << k.what;
    }
}

TEST(UndoImportTest, VisitorWalksRealCellsRowByRow)
{
    struct Collect : CVisitorLayout
    {
        void VisitCell(CCell& cell) override { seen.push_back({cell.GetX(), cell.GetY()}); }
        std::vector<std::pair<int, int>> seen;
    };
    Fixture f(2, 2);
    Collect all;
    all.VisitTable(f.table);
    EXPECT_EQ(all.seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    Collect part;
    // The range runs past the table and is clipped to it, leaving column 1 of both rows.
    part.VisitRange(f.table, CRange(1, 0, 5, 5));
    EXPECT_EQ(part.seen, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
    // Three rows but no columns, hence no cells to visit.
    Fixture empty(0, 3);
    Collect none;
    none.VisitTable(empty.table);
    EXPECT_TRUE(none.seen.empty());
}

TEST(UndoImportTest, DisconnectedCellsLeaveTheRootAndComeBack)
{
    Story::CRoot root;
    root.NewStory()->SetText(CString(u"before"));
    Fixture f(2, 1);
    f.table.SetRoot(&root);
    // The story made above plus one for each of the two cells.
    ASSERT_EQ(root.GetStoryCount(), 3);
    Story::CStory* second = f.table.GetCell(1, 0)->GetStory();
    std::vector<Kernel::CPtr<CCellConnection>> records;
    for (auto it = f.table.cell_begin(); it != f.table.cell_end(); ++it)
        records.push_back((*it)->Disconnect());
    EXPECT_EQ(root.GetStoryCount(), 1);
    EXPECT_EQ(second->GetRoot(), nullptr);
    // Last out, first back, so each record finds the root as its Disconnect left it. The second
    // cell's story left from index 1, the first being gone already, and ends at index 2 once the
    // first is back before it.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        (*it)->Reconnect();
    ASSERT_EQ(root.GetStoryCount(), 3);
    EXPECT_EQ(root.GetStory(2), second);
    // Reconnecting twice adds nothing.
    records.back()->Reconnect();
    records[1]->Reconnect();
    EXPECT_EQ(root.GetStoryCount(), 3);
}

TEST(UndoImportTest, DeletedRowsAndColumnsComeBackWithTheirCells)
{
    struct Case
    {
        const char* name;
        bool columns;
        int count, position;
    };
    const Case cases[] = {
        {"a row through a merge", false, 1, 1},
        {"the first two columns", true, 2, 0},
        {"the last row", false, 1, 2},
        {"a column a formula reads", true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(3, 3);
        f.SetTexts({{u"1", u"2", u"=A1+B1"}, {u"x", u"y", u"=SUM(A1:B3)"}, {u"3", u"4", u"z"}});
        // Joins columns 0 and 1 of rows 1 and 2, so removing row 1 or row 2 alone cuts through the
        // joined block.
        ASSERT_TRUE(f.table.SetRangeBreaks(CRange(0, 1, 2, 3), true));
        f.table.SetRowHeight(1, 33000);
        f.table.SetBorder(f.table.GetCellRange(), BorderApply::All, &kRed, &kThick);
        // Called before both dumps that are compared, so that they show the table in the same
        // settled state.
        f.table.NotifyCommandEnd();
        const std::string original = Dump(f.table);
        // The first cell of the removed rows or columns. Its story pointer is kept to tell a
        // returned cell from an equal copy, which a dump cannot do.
        Story::CStory* story = f.table.GetCell(c.columns ? c.position : 0, c.columns ? 0 : c.position)->GetStory();
        CConnections removed;
        ASSERT_TRUE(removed.Disconnect(f.table, c.columns, c.count, c.position));
        EXPECT_NE(Dump(f.table), original);
        ASSERT_TRUE(removed.Reconnect(f.table));
        f.table.NotifyCommandEnd();
        EXPECT_EQ(Dump(f.table), original);
        // The very same cells, stories and all.
        EXPECT_EQ(f.table.GetCell(c.columns ? c.position : 0, c.columns ? 0 : c.position)->GetStory(), story);
        // 1 + 2 from A1 and B1: the formula reads its cells again even after their columns were
        // away.
        EXPECT_EQ(f.table.GetCell(2, 0)->GetValue().GetNumber(), 3);
    }
    Fixture f(2, 2);
    CConnections none;
    // Three rows cannot be taken from a table of two. The refused call stores nothing, so there is
    // nothing to reconnect either.
    EXPECT_FALSE(none.Disconnect(f.table, false, 3, 0));
    EXPECT_FALSE(none.Reconnect(f.table));
}
