/*
 * Runs table commands on a small table of tagged cells and checks both their effect and that undo
 * and redo restore the document exactly. In most tests a fixture builds the table, its Run method
 * selects cells and executes one command in a transaction, and document dumps taken before and
 * after are compared with the states the undo stack gives back. The sort tests drive the command
 * directly, with scripted answers in place of the dialog. Cell ranges are zero-based and exclude
 * their right and bottom ends, so {0, 1, 1, 2} is the single cell A2. Changes made straight to the
 * table leave no undo step, so preparation has to come before the first dump.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "commands/CmdTransaction.h"
#include "commands/tables/ITableSortDlg.h"
#include "commands/tables/TableAutofitCellsCmd.h"
#include "commands/tables/TableCellApplyGlyphDeltaCmd.h"
#include "commands/tables/TableCellApplyParaDeltaCmd.h"
#include "commands/tables/TableCellDesignationCmd.h"
#include "commands/tables/TableCellOrientationCmd.h"
#include "commands/tables/TableCellVAlignCmd.h"
#include "commands/tables/CTableFormatAdjustCmd.h"
#include "commands/tables/TableCellTextCmd.h"
#include "commands/tables/TableNumbersToFieldsCmd.h"
#include "platform/table/CTableFormat.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "commands/tables/TableClearCmd.h"
#include "commands/tables/TableDeleteColsCmd.h"
#include "commands/tables/TableDeleteRowsCmd.h"
#include "commands/tables/TableDistributeCellsCmd.h"
#include "commands/tables/TableFillCmd.h"
#include "commands/tables/TableInsertColsCmd.h"
#include "commands/tables/TableInsertRowsCmd.h"
#include "commands/tables/TableMergeCellsCmd.h"
#include "commands/tables/TableResizeCellsCmd.h"
#include "commands/tables/TableResizeRangeCmd.h"
#include "commands/tables/TablePasteSpecialCmd.h"
#include "commands/tables/TableSortCmd.h"
#include "commands/tables/TableSortComparer.h"
#include "commands/tables/TablePasteCmd.h"
#include "commands/tables/TableCopyCmd.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/table/CImportFormat.h"
#include "platform/table/CImporter.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "platform/table/CTableFormat.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "TableCommandFixture.h"

namespace {

// Joins the texts from top to bottom with commas between them and none after the last, so the
// untouched first column reads "A1,A2,A3,A4".
std::string Column(const TableFixture& f, int x)
{
    std::string out;
    for (int y = 0; y < f.Table().GetRowCount(); ++y)
        out += f.Text(x, y).ToQString().toStdString() + (y + 1 < f.Table().GetRowCount() ? "," : "");
    return out;
}

} // namespace

// Each command is one undo step: undo gives the table back exactly, redo
// the changed one, and the change itself is what the command says.
TEST(TableCommandsTest, EachCommandUndoesAndRedoesExactly)
{
    struct Row
    {
        const char* name;
        // A factory and not a finished command, because each case needs one built for its own
        // fixture, and Run takes the raw pointer over into a smart pointer.
        std::function<SelectionCmd*(TableFixture&)> make;
        Table::CRange cells;
        std::function<void(const TableFixture&)> check;
        // Has a default so that a case which needs no preparation can leave it out; the loop below
        // tests for that before calling it.
        std::function<void(TableFixture&)> prepare = {};
    };
    const std::vector<Row> rows = {
        {"insert rows before", [](TableFixture&) { return new TableInsertRowsCmd(2, -1, true); }, {0, 1, 1, 2},
         [](const TableFixture& f) {
             // The -1 leaves the position to the selection, here row 1. Two new rows make 4 + 2 =
             // 6 and push A2 from row 1 to row 3.
             EXPECT_EQ(f.Table().GetRowCount(), 6);
             EXPECT_EQ(f.Text(0, 3), CString(u"A2"));
             EXPECT_TRUE(f.Text(0, 1).IsEmpty());
         }},
        // The merged B2:C2 counts as one cell: after it means after C.
        {"insert columns after a merged cell", [](TableFixture&) { return new TableInsertColsCmd(1, -1, false); }, {1, 1, 2, 2},
         [](const TableFixture& f) {
             // Only B2 is selected, but its merge reaches over column 2. The new column therefore
             // lands at index 3, C1 stays at 2 and D1 moves from 3 to 4.
             EXPECT_EQ(f.Table().GetColumnCount(), 5);
             EXPECT_EQ(f.Text(2, 0), CString(u"C1"));
             EXPECT_TRUE(f.Text(3, 0).IsEmpty());
             EXPECT_EQ(f.Text(4, 0), CString(u"D1"));
         }},
        {"insert columns before a merged cell", [](TableFixture&) { return new TableInsertColsCmd(1, -1, true); }, {2, 1, 3, 2},
         [](const TableFixture& f) {
             // The selection is C2, the covered half of the merged pair, so "before" means before
             // column B: the new column takes index 1 and B1 moves to 2.
             EXPECT_TRUE(f.Text(1, 0).IsEmpty());
             EXPECT_EQ(f.Text(2, 0), CString(u"B1"));
         }},
        {"delete the selected rows", [](TableFixture&) { return new TableDeleteRowsCmd(-1, -1); }, {0, 1, 4, 3},
         [](const TableFixture& f) {
             // The deleted rows 1 and 2 include the merged pair, so an exact undo has to bring
             // back the merge along with the cells.
             EXPECT_EQ(f.Table().GetRowCount(), 2);
             EXPECT_EQ(f.Text(0, 1), CString(u"A4"));
         }},
        {"delete the selected columns", [](TableFixture&) { return new TableDeleteColsCmd(-1, -1); }, {3, 0, 4, 4},
         [](const TableFixture& f) { EXPECT_EQ(f.Table().GetColumnCount(), 3); }},
        {"set column widths", [](TableFixture&) { return new TableResizeRangeCmd(true, 50000, Table::CRange(-1, -1, -1, -1)); },
         {0, 0, 2, 1},
         [](const TableFixture& f) {
             // The two selected columns change and the others keep 72000. The object must follow
             // the table: 2 * 50000 + 2 * 72000 = 244000.
             EXPECT_EQ(f.Table().GetColWidth(0), 50000);
             EXPECT_EQ(f.Table().GetColWidth(1), 50000);
             EXPECT_EQ(f.Table().GetColWidth(2), kColumn);
             EXPECT_EQ(f.object->GetSize().cx, 2 * 50000 + 2 * kColumn);
         }},
        {"distribute rows", [](TableFixture&) { return new TableDistributeCellsCmd(false, Table::CRange(0, 0, 1, 4)); },
         {0, 0, 1, 1},
         [](const TableFixture& f) {
             // The command's own range of four rows counts here, not the single selected cell. Row
             // 0 starts at 72000 and the others at 36000, together 180000, which gives 45000 each.
             EXPECT_EQ(f.Table().GetRowHeight(0), f.Table().GetRowHeight(3));
             EXPECT_EQ(f.Table().GetRowHeight(0), kRow + 9000);
         },
         [](TableFixture& f) {
             // Makes the rows uneven so that there is something to distribute, then tells the
             // object of the change so that its state fits the table before the first dump.
             f.Table().SetRowHeight(0, kRow + 36000);
             f.object->OnTableGrown();
         }},
        {"autofit columns", [](TableFixture&) { return new TableAutofitCellsCmd(true, Table::CRange(0, 0, 4, 4)); }, {0, 0, 1, 1},
         [](const TableFixture& f) { EXPECT_LT(f.Table().GetColWidth(0), kColumn); }},
        {"move a column line keeping the next", [](TableFixture&) { return new TableResizeCellsCmd(true, 1, kColumn + 9000, true); },
         {0, 0, 1, 1},
         [](const TableFixture& f) {
             EXPECT_EQ(f.Table().GetColWidth(0), kColumn + 9000);
             EXPECT_EQ(f.Table().GetColWidth(1), kColumn - 9000);
             EXPECT_EQ(f.Table().GetColPosX().Get(4), 4 * kColumn);
         }},
        {"merge a row",
         [](TableFixture& f) { return new TableMergeCellsCmd(&f.GetDocument(), true, Table::CRange(-1, -1, -1, -1)); },
         {0, 3, 3, 4},
         [](const TableFixture& f) {
             // The texts are joined into the first cell with an empty line between them, and the
             // covered cells end up empty. Undo must therefore restore three texts as well as the
             // merge.
             EXPECT_TRUE(f.Table().GetCell(1, 3)->GetBreak(0));
             EXPECT_EQ(f.Text(0, 3), CString(u"A4\n\nB4\n\nC4"));
             EXPECT_TRUE(f.Text(2, 3).IsEmpty());
         }},
        {"separate", [](TableFixture&) { return new TableMergeCellsCmd(nullptr, false, Table::CRange(-1, -1, -1, -1)); },
         {1, 1, 3, 2},
         [](const TableFixture& f) {
             // Separating takes a null document, unlike merging. The covered cell C2 has its own
             // text afterwards.
             EXPECT_FALSE(f.Table().ContainsBrokenCell(f.Table().GetCellRange()));
             EXPECT_EQ(f.Text(2, 1), CString(u"C2"));
         }},
        {"vertical alignment", [](TableFixture&) { return new TableCellVAlignCmd(2, Table::CRange(-1, -1, -1, -1)); }, {0, 0, 2, 2},
         [](const TableFixture& f) {
             // The selection ends before column 2 and row 2, so B2 is changed while C3, just
             // outside its corner, keeps the default.
             EXPECT_EQ(f.Table().GetCell(1, 1)->GetVAlignType(), 2);
             EXPECT_EQ(f.Table().GetCell(2, 2)->GetVAlignType(), 0);
         }},
        {"orientation", [](TableFixture&) { return new TableCellOrientationCmd(9000, Table::CRange(0, 0, 1, 1)); }, {3, 3, 4, 4},
         [](const TableFixture& f) { EXPECT_EQ(f.Table().GetCell(0, 0)->GetRotation(), 9000); }},
        {"designation", [](TableFixture&) { return new TableCellDesignationCmd(1, Table::CRange(0, 0, 4, 1)); }, {0, 0, 1, 1},
         [](const TableFixture& f) { EXPECT_EQ(f.Table().GetCell(3, 0)->GetDesignation(), 1); }},
        {"clear text", [](TableFixture&) { return new TableClearCmd(false, Table::CRange()); }, {0, 0, 2, 2},
         [](const TableFixture& f) {
             EXPECT_TRUE(f.Text(0, 0).IsEmpty());
             EXPECT_TRUE(f.Text(1, 0).IsEmpty());
             EXPECT_EQ(f.Text(2, 0), CString(u"C1"));
         }},
        {"fill down", [](TableFixture&) { return new TableFillCmd(true, Table::CRange()); }, {3, 0, 4, 4},
         [](const TableFixture& f) { EXPECT_EQ(Column(f, 3), "D1,D1,D1,D1"); }},
        {"fill right", [](TableFixture&) { return new TableFillCmd(false, Table::CRange(0, 2, 4, 3)); }, {0, 0, 1, 1},
         [](const TableFixture& f) { EXPECT_EQ(f.Text(3, 2), CString(u"A3")); }},
        // Cells with and without a format before: undo gives each its own.
        {"number format",
         [](TableFixture&) {
             // The format is a local that is gone when the lambda returns, while the command runs
             // later, so the command must not depend on this pointer after its constructor.
             const Table::CTableFormat places(CString(u"0.00"));
             return new CTableFormatAdjustCmd(Table::CRange(0, 0, 2, 1), &places);
         },
         {0, 0, 1, 1},
         [](const TableFixture& f) {
             EXPECT_EQ(f.Text(0, 0), CString(u"2.00"));
             EXPECT_EQ(f.Table().GetCell(1, 0)->GetFormat()->GetPattern(), CString(u"0.00"));
         },
         [](TableFixture& f) {
             // A1 has a formula but no format and B1 already has a percent format, so undo cannot
             // simply give both cells the same one. The refresh calculates the formula before the
             // first dump.
             f.Table().GetCell(0, 0)->SetText(CString(u"=2"));
             const Table::CTableFormat percent(CString(u"0%"));
             f.Table().GetCell(1, 0)->SetFormat(&percent);
             f.Table().RefreshChangedCells();
         }},
        {"remove the number format", [](TableFixture&) { return new CTableFormatAdjustCmd(Table::CRange(0, 0, 1, 1), nullptr); },
         {0, 0, 1, 1}, [](const TableFixture& f) { EXPECT_EQ(f.Table().GetCell(0, 0)->GetFormat(), nullptr); },
         [](TableFixture& f) {
             const Table::CTableFormat percent(CString(u"0%"));
             f.Table().GetCell(0, 0)->SetFormat(&percent);
         }},
        // A formula typed and committed: undo gives the typed text back.
        {"cell entry", [](TableFixture&) { return new TableCellTextCmd(Table::CRange(3, 3, 4, 4), CString(u"=1+2")); },
         {3, 3, 4, 4},
         [](const TableFixture& f) {
             // The command turns the typed text into a formula: the cell keeps "=1+2" as its
             // formula and shows the result, 3.
             EXPECT_EQ(f.Table().GetCell(3, 3)->GetFormula(), CString(u"=1+2"));
             EXPECT_EQ(f.Text(3, 3), CString(u"3"));
         },
         [](TableFixture& f) { f.Table().GetCell(3, 3)->SetPlainText(CString(u"=1+2")); }},
        {"numbers to fields", [](TableFixture&) { return new TableNumbersToFieldsCmd(Table::CRange(0, 0, 4, 1)); }, {0, 0, 1, 1},
         [](const TableFixture& f) {
             // Only a text that is a number becomes a formula: "1.5" turns into "=1.5", while "B1"
             // in the next cell stays plain text.
             EXPECT_EQ(f.Table().GetCell(0, 0)->GetFormula(), CString(u"=1.5"));
             EXPECT_FALSE(f.Table().GetCell(1, 0)->ContainsExpression());
             EXPECT_EQ(f.Text(1, 0), CString(u"B1"));
         },
         [](TableFixture& f) { f.Table().GetCell(0, 0)->SetText(CString(u"1.5")); }},
        // The size reaches the paragraph end of a filled cell as of an empty
        // one, so text sits alike in both: the end is as tall as its size.
        {"text size on a filled and an empty cell",
         [](TableFixture&) {
             return new TableCellApplyGlyphDeltaCmd(Story::Delta(Story::GlyphInt::Size, 6000), Table::CRange(0, 3, 2, 4));
         },
         {0, 3, 2, 4},
         [](const TableFixture& f) {
             // Column 0 is the filled cell A4 and column 1 is B4, which the preparation emptied;
             // both must pass the same check.
             for (int x = 0; x < 2; ++x) {
                 const Story::CStory& story = *f.Table().GetCell(x, 3)->GetStory();
                 const Story::CParagraph& last = *story.GetParagraph(story.GetParagraphCount() - 1);
                 for (const auto& state : last)
                     EXPECT_EQ(state.GetAtts()->Get(Story::GlyphInt::Size), 6000) << "cell " << x;
             }
             EXPECT_EQ(f.Text(0, 3), CString(u"A4"));
         },
         [](TableFixture& f) {
             f.Table().GetCell(1, 3)->SetText(CString());
             f.object->Recompose();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each case keeps the undo stack and the table free of what earlier
        // cases did. The preparation runs before the command is built and before the first dump is
        // taken, so undo leads back to the prepared table.
        TableFixture f;
        if (row.prepare)
            row.prepare(f);
        ExpectExactStep(f, row.make(f), row.cells, row.check);
    }
}

namespace {

// The update hints sent while it listens, with whether each named the table.
struct TableHints : IDornelDocListener
{
    // Keeps plain references to the document and the table and removes itself on destruction, so
    // it must be declared after the fixture that owns them.
    TableHints(DornelDoc& document, TableObject* table) : document(document), table(table)
    {
        document.AddListener(this);
    }
    ~TableHints() override { document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        // Listeners are handed a general object. The cast gives null when there is none or it is
        // no selection, and such hints are left out, as are those for a selection without this
        // table.
        auto* selection = dynamic_cast<Selection*>(object);
        if (selection && selection->Contains(table))
            hints.push_back(hint);
    }
    DornelDoc& document;
    TableObject* table;
    std::vector<LONG> hints;
};

} // namespace

// Undo of a cell state change tells the views before the cells go back and
// after: a merged cell's rows shrink back, and the views must draw again
// where the taller table stood.
TEST(TableCommandsTest, UndoOfACellStateChangeTellsTheViewsBeforeAndAfter)
{
    // A range of -1 values makes the command work on the cells selected by Run instead of on a
    // range of its own.
    const Table::CRange selected(-1, -1, -1, -1);
    const std::vector<std::pair<const char*, std::function<void(TableFixture&)>>> changes = {
        {"merge a row",
         [&](TableFixture& f) { f.Run(new TableMergeCellsCmd(&f.GetDocument(), true, selected), {0, 3, 3, 4}); }},
        {"vertical alignment", [&](TableFixture& f) { f.Run(new TableCellVAlignCmd(2, selected), {0, 0, 2, 2}); }},
        {"orientation", [](TableFixture& f) { f.Run(new TableCellOrientationCmd(9000, {0, 0, 1, 1}), {0, 0, 1, 1}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        TableFixture f;
        change(f);
        // Starts listening only after the change was made, so the hints it holds come from the
        // undo alone.
        TableHints heard(f.GetDocument(), f.object);
        ASSERT_TRUE(f.Stack().Undo());
        // The search for 7 begins where 6 was found, so the order is checked and not just the
        // presence: 6, 7 passes, while 7, 6 with nothing after it fails.
        const auto before = std::find(heard.hints.begin(), heard.hints.end(), LONG(6));
        ASSERT_NE(before, heard.hints.end()) << "the views hear of the change before it";
        EXPECT_NE(std::find(before, heard.hints.end(), LONG(7)), heard.hints.end()) << "and after it";
    }
}

// Undo of a width change goes back to the widths of the first Do, however
// often it was undone and redone.
TEST(TableCommandsTest, SizesSavedAtTheFirstDoServeEveryUndo)
{
    TableFixture f;
    f.Run(new TableResizeRangeCmd(true, 90000, Table::CRange(0, 0, 1, 1)), {0, 0, 1, 1});
    // The redo between the two undos is the point: if it saved sizes wrongly or lost the first
    // ones, the first undo would still be right and only the second would show it.
    ASSERT_TRUE(f.Stack().Undo());
    ASSERT_TRUE(f.Stack().Redo());
    ASSERT_TRUE(f.Stack().Undo());
    EXPECT_EQ(f.Table().GetColWidth(0), kColumn);
}

TEST(TableCommandsTest, DistributingDropsTheRemainder)
{
    TableFixture f;
    // Sets widths that do not divide evenly: 100 + 100 + 101 = 301, and 301 / 3 is 100 with 1 left
    // over. The columns end up 300 wide together, with no column receiving the odd unit.
    f.Table().SetColWidth(0, 100);
    f.Table().SetColWidth(1, 100);
    f.Table().SetColWidth(2, 101);
    f.Run(new TableDistributeCellsCmd(true, Table::CRange(0, 0, 3, 1)), {0, 0, 1, 1});
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(f.Table().GetColWidth(x), 100);
}

// Fitting to the contents leaves every cell's text shown: a column as wide
// as its longest text laid out on one line, a row as tall as its text;
// never the zero size of a cell without a stored minimum.
TEST(TableCommandsTest, AutofitGivesTheSizesThatShowTheText)
{
    struct Row
    {
        const char* name;
        bool columns;
        Table::CRange range;
    };
    const Row rows[] = {
        {"the first column", true, Table::CRange(0, 0, 1, 4)},
        {"the last two columns", true, Table::CRange(2, 0, 4, 4)},
        {"the first row", false, Table::CRange(0, 0, 4, 1)},
        {"the last row", false, Table::CRange(0, 3, 4, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableFixture f;
        // Gives A1 a longer text than the tags in the other cells, and triples the height of the
        // first and last rows so that fitting has to shrink them. The recompose lays the texts out
        // again before the command measures them.
        f.Table().GetCell(0, 0)->SetText(CString(u"A wider heading"));
        f.Table().SetRowHeight(0, 3 * kRow);
        f.Table().SetRowHeight(3, 3 * kRow);
        f.object->Recompose();
        f.Run(new TableAutofitCellsCmd(row.columns, row.range), row.range);
        f.object->Recompose();
        // Turns the range into one span of column or row indices, end excluded, so the same loop
        // serves both directions.
        const int first = row.columns ? row.range.GetX1() : row.range.GetY1();
        const int end = row.columns ? row.range.GetX2() : row.range.GetY2();
        for (int i = first; i < end; ++i) {
            const int size = row.columns ? f.Table().GetColWidth(i) : f.Table().GetRowHeight(i);
            EXPECT_GT(size, 0) << i;
            if (!row.columns)
                EXPECT_LT(size, 3 * kRow) << i;
            for (int across = 0; across < 4; ++across) {
                const Table::CCell* cell = row.columns ? f.Table().GetCell(i, across) : f.Table().GetCell(across, i);
                // Merged and empty cells are passed over. A merged text can run across more than
                // one column, so its layout does not tell whether the single fitted column is wide
                // enough, and an empty cell has no text to show.
                if (cell->IsBrokenInto() || cell->GetBreak(3) || cell->GetText().IsEmpty())
                    continue;
                EXPECT_FALSE(cell->IsTextOverflow()) << i << "," << across;
                // A fitted column breaks no line of its cells.
                if (row.columns)
                    EXPECT_EQ(cell->GetColumn()->GetComposed()->lines.size(), 1u) << i << "," << across;
            }
        }
    }
}

// Inserted cells come back as the very same cells after undo and redo of a
// delete, with their text.
TEST(TableCommandsTest, DeletedRowsComeBackAsTheSameCells)
{
    TableFixture f;
    // Kept as a bare address to compare identities, not contents. Undo must put this very object
    // back, since a new cell with equal text would leave other holders of the address behind.
    Table::CCell* cell = f.Table().GetCell(0, 2);
    f.Run(new TableDeleteRowsCmd(-1, -1), {0, 2, 4, 3});
    // With row 2 gone the next row moves up, so A4 stands where A3 was until the undo.
    EXPECT_EQ(f.Text(0, 2), CString(u"A4"));
    ASSERT_TRUE(f.Stack().Undo());
    EXPECT_EQ(f.Table().GetCell(0, 2), cell);
    EXPECT_EQ(f.Text(0, 2), CString(u"A3"));
}

namespace {

// The sort sheet's answers.
struct SortChoice : ITableSortDlg
{
    // Answers at once without showing anything. The tests call Sort with these answers directly,
    // so the sorting is checked apart from the dialog.
    bool Run(const Table::CTable&, const Table::CRange&, const CPoint&) override { return true; }
    bool IsByColumns() const override { return byColumns; }
    int GetKey(int key) const override { return keys[key]; }
    bool IsAscending(int key) const override { return ascending[key]; }
    bool HasHeader() const override { return header; }
    bool IsCaseSensitive() const override { return false; }
    bool IsNumbersAsText() const override { return numbersAsText; }
    CString GetOrder() const override { return order; }

    bool byColumns = true;
    // The three keys have the same index, so the second and third add nothing unless a test
    // changes them.
    int keys[3] = {0, 0, 0};
    bool ascending[3] = {true, true, true};
    bool header = false;
    bool numbersAsText = false;
    CString order = CString(u"Normal");
};

// Runs a sort of the whole first column's rows with the texts given.
struct SortRun
{
    SortRun(const std::vector<CString>& texts, const SortChoice& choice)
    {
        // Separates the fixture's merged pair first, so the sort has only single cells to move.
        f.Table().SetRangeBreaks(f.Table().GetCellRange(), false);
        // Adds one row at the bottom at a time until there is a row for each text. Up to four
        // texts need no new row; with fewer, the rows below stay outside the sorted range.
        while (f.Table().GetRowCount() < int(texts.size()))
            f.Table().InsY(1, f.Table().GetRowCount());
        for (size_t y = 0; y < texts.size(); ++y)
            f.Table().GetCell(0, int(y))->SetText(texts[y]);
        // Wide enough for every text on one line: no row grows.
        f.Table().SetColWidth(0, 400000);
        // Layout and calculated cells are brought up to date before the dump, so that a difference
        // after undo comes from the sort and not from work that was still pending.
        f.object->Recompose();
        f.Table().RefreshChangedCells();
        before = f.Dump();
        Selection selection(&f.GetDocument(), f.object);
        selection.EnsureTableSelection();
        selection.GetTableSelection()->SetRange(Table::CRange(0, 0, 1, int(texts.size())));
        // The sheet belongs to the windows layer; the sort runs on its answers.
        Kernel::CPtr<TableSortCmd> command(new TableSortCmd);
        // The command needs its selection before Sort can use it, and both are called directly,
        // without a transaction.
        command->SetSelection(selection);
        command->Sort(choice);
        // Empty cells add nothing between the commas, so "a", "b" and an empty last cell read
        // "a,b,", the form used in the expected results.
        for (size_t y = 0; y < texts.size(); ++y)
            sorted += f.Text(0, int(y)).ToQString().toStdString() + (y + 1 < texts.size() ? "," : "");
        // The step never went onto the document's undo stack, so the command itself has to be told
        // to undo.
        command->Undo();
        undone = f.Dump();
    }

    TableFixture f;
    std::string before;
    std::string sorted;
    std::string undone;
};

} // namespace

TEST(TableCommandsTest, SortOrders)
{
    struct Row
    {
        const char* name;
        std::vector<CString> texts;
        std::function<void(SortChoice&)> choose;
        std::string expected;
    };
    // The expected orders tell the rules apart. As numbers 9 comes before 10, but as texts "10 0"
    // comes before "9 0" because 1 sorts before 9. Leading zeros do not count, so 0099 follows 12.
    // Empty cells stay last in both directions, so descending reverses only the filled ones.
    const std::vector<Row> rows = {
        {"short weekdays first, in their order", {u"Wed", u"Mon", u"Apple"},
         [](SortChoice& c) { c.order = CString(u"Mon,Tue,Wed,Thu,Fri,Sat,Sun,"); }, "Mon,Wed,Apple"},
        {"a header stays", {u"Name", u"b", u"a"}, [](SortChoice& c) { c.header = true; }, "Name,a,b"},
        {"empty cells last ascending", {u"b", u"", u"a"}, [](SortChoice&) {}, "a,b,"},
        {"empty cells last descending", {u"b", u"", u"a"}, [](SortChoice& c) { c.ascending[0] = false; },
         "b,a,"},
        {"numbers as numbers", {u"10", u"9", u"x"}, [](SortChoice&) {}, "9,10,x"},
        // Texts that are no numbers to a formula but look like them.
        {"number texts as numbers", {u"10 0", u"9 0"}, [](SortChoice&) {}, "9 0,10 0"},
        {"number texts as text", {u"10 0", u"9 0"}, [](SortChoice& c) { c.numbersAsText = true; }, "10 0,9 0"},
        // Far past 64 bits: their order, not an overflowed difference.
        {"forty-digit numbers", {u"9000000000000000000000000000000000000001 1", u"12 1",
                                 u"9000000000000000000000000000000000000000 1", u"0099 1"},
         [](SortChoice&) {}, "12 1,0099 1,9000000000000000000000000000000000000000 1,9000000000000000000000000000000000000001 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SortChoice choice;
        // Starts from the default answers each time and changes only what the case is about.
        row.choose(choice);
        SortRun run(row.texts, choice);
        EXPECT_EQ(run.sorted, row.expected);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, run.before, run.undone);
    }
}

// Only the selected columns' cells move with their rows.
TEST(TableCommandsTest, SortMovesOnlyTheSelectedColumns)
{
    TableFixture f;
    f.Table().SetRangeBreaks(f.Table().GetCellRange(), false);
    // Writes 4, 3, 2, 1 down the first column, so an ascending sort must turn the row order round
    // completely.
    for (int y = 0; y < 4; ++y)
        f.Table().GetCell(0, y)->SetText(CString(QString::number(4 - y)));
    Selection selection(&f.GetDocument(), f.object);
    selection.EnsureTableSelection();
    selection.GetTableSelection()->SetRange(Table::CRange(0, 0, 2, 4));
    Kernel::CPtr<TableSortCmd> command(new TableSortCmd);
    command->SetSelection(selection);
    command->Sort(SortChoice());
    EXPECT_EQ(Column(f, 0), "1,2,3,4");
    // Column B is in the selection and follows the keys of column A: the row with key 1 was the
    // last, so B4 comes first. Column C lies outside and keeps its order.
    EXPECT_EQ(Column(f, 1), "B4,B3,B2,B1");
    EXPECT_EQ(Column(f, 2), "C1,C2,C3,C4");
    command->Undo();
    EXPECT_EQ(Column(f, 0), "4,3,2,1");
    EXPECT_EQ(Column(f, 1), "B1,B2,B3,B4");
}

TEST(TableCommandsTest, IntegerPartsCompareWithoutOverflow)
{
    struct Row
    {
        const char16_t* first;
        const char16_t* second;
        int expected;
    };
    // Only the digits before the decimal point count, so 2.7 equals 2.1. Leading spaces and zeros
    // are ignored, and an empty text equals 0. 4294967296 is 2 to the power 32 and would become 0
    // in 32 bits. The last long pair differs in its final digit alone, which rounding would lose.
    const Row rows[] = {
        {u"2.7", u"2.1", 0},
        {u"9", u"10", -1},
        {u" 007", u"7", 0},
        {u"4294967296", u"1", 1},
        {u"1", u"99999999999999999999999999999999999999999", -1},
        {u"99999999999999999999999999999999999999998", u"99999999999999999999999999999999999999999", -1},
        {u"0", u"", 0},
    };
    // The result is compared for equality, so the function must return exactly -1, 0 or 1 and not
    // just a value of the right sign.
    for (const Row& row : rows)
        EXPECT_EQ(TableSortComparer::CompareIntegerParts(QString::fromUtf16(row.first), QString::fromUtf16(row.second)),
                  row.expected)
            << QString::fromUtf16(row.first).toStdString();
}

namespace {

// Answers the expand question and counts it.
class ExpandAnswer : public CWinApp
{
public:
    // No test passes this object to a command; its existence while the command runs is what makes
    // its answer count, so it must be alive before the paste starts.
    explicit ExpandAnswer(int answer) : m_nAnswer(answer) {}
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        // Any message box gets the same answer, but only the prompt with this number is counted,
        // so other messages do not disturb the count.
        if (promptId == 2353)
            ++m_nAsked;
        return m_nAnswer;
    }
    int m_nAnswer;
    int m_nAsked = 0;
};

} // namespace

// A block larger than the table: Yes grows the table and undo shrinks it
// back; No pastes only what fits.
TEST(TableCommandsTest, PasteLargerThanTheTable)
{
    struct Row
    {
        const char* name;
        int answer;
        int columns;
        int rows;
        // Defaults to the paste that may ask, with one question expected. The drop case turns it
        // off and expects none, even though the answer would have been yes.
        bool importOption = true;
        int asked = 1;
    };
    // The block is 3 by 3 and starts at C3, index 2 in both directions, so it needs 2 + 3 = 5
    // columns and rows where the table has 4.
    const Row rows[] = {{"yes grows the table", IDYES, 5, 5},
                        {"no pastes what fits", IDNO, 4, 4},
                        {"a drop pastes what fits unasked", IDYES, 4, 4, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableFixture f;
        ExpandAnswer app(row.answer);
        QMimeData mime;
        // Tabs part the cells and line ends the rows. The final line end closes the third row and
        // starts no fourth, as the expected 5 rows show.
        mime.setText(QStringLiteral("p\tq\tr\ns\tt\tu\nv\tw\tx\n"));
        COleDataObject data;
        // The data object is given the address of the local above it, which is declared first and
        // so outlives it.
        data.Attach(&mime);
        const std::string before = f.Dump();
        // Done straight on the table and therefore not undoable. The dump taken after it, not the
        // earlier one, is the state that undo must lead back to.
        f.Table().SetRangeBreaks(f.Table().GetCellRange(), false);
        const std::string separated = f.Dump();
        f.Run(new TablePasteCmd(true, true, row.importOption, &data), Table::CRange(2, 2, 3, 3));
        EXPECT_EQ(app.m_nAsked, row.asked);
        EXPECT_EQ(f.Table().GetColumnCount(), row.columns);
        EXPECT_EQ(f.Table().GetRowCount(), row.rows);
        // The block's first cell lands on C3 and its middle on D4 in each case. Its last cell,
        // "x", needs E5 and is checked only where the table has grown.
        EXPECT_EQ(f.Text(2, 2), CString(u"p"));
        EXPECT_EQ(f.Text(3, 3), CString(u"t"));
        if (row.columns == 5)
            EXPECT_EQ(f.Text(4, 4), CString(u"x"));
        const std::string after = f.Dump();
        DocumentDump::ExpectUndoRedo(f.GetDocument(), separated, after);
        ASSERT_TRUE(f.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, separated, f.Dump());
        (void)before;
    }
}

// Copied cells reach the system clipboard as tab-separated text; text from
// another program pastes into cells.
TEST(TableCommandsTest, CopyAndPasteThroughTheClipboard)
{
    TableFixture f;
    f.Run(new TableCopyCmd, Table::CRange(0, 2, 2, 4));
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    // Cells are parted by tabs, and each row, including the last, ends with a carriage return and
    // a line feed.
    EXPECT_EQ(offered->text().toStdString(), "A3\tB3\r\nA4\tB4\r\n");
    auto* text = new QMimeData;
    text->setText(QStringLiteral("one\ttwo\n"));
    // The clipboard takes ownership of the data object, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(text);
    // One selected cell, C4, is enough as a starting point: the two pasted cells fill C4 and D4,
    // which just fits the four columns.
    f.Run(new TablePasteCmd(false, true, true), Table::CRange(2, 3, 3, 4));
    EXPECT_EQ(f.Text(2, 3), CString(u"one"));
    EXPECT_EQ(f.Text(3, 3), CString(u"two"));
}

// Clipboard data another program offers as comma-separated and as tabbed
// text: Paste reads the comma-separated form, Paste Special the form
// chosen, named in its undo step; Undo gives the cells back.
TEST(TableCommandsTest, PasteSpecialReadsTheChosenForm)
{
    TableFixture f;
    auto* offered = new QMimeData;
    // The two forms carry different texts, x and y against p and q, so the cells show which one
    // was read.
    offered->setData(QStringLiteral("text/csv"), QByteArray("x,y\r\n"));
    offered->setText(QStringLiteral("p\tq\n"));
    QGuiApplication::clipboard()->setMimeData(offered);
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    std::vector<std::unique_ptr<Table::CImportFormat>> formats = Table::CImporter().NewOleFormats(clipboard);
    // The comma-separated form is listed first, which matches the plain paste below taking x and
    // y. Index 1 is then the other form, used for the special paste.
    ASSERT_EQ(formats.size(), 2u);
    EXPECT_EQ(formats[0]->GetDescription(), CString(u"Comma Separated Values"));
    EXPECT_EQ(formats[1]->GetDescription(), CString(u"Unformatted Text"));

    const std::string before = f.Dump();
    f.Run(new TablePasteCmd(false, true, true), Table::CRange(0, 0, 1, 1));
    EXPECT_EQ(f.Text(0, 0), CString(u"x"));
    EXPECT_EQ(f.Text(1, 0), CString(u"y"));
    // Brings back the original cells so that the second paste starts from the same state as the
    // first.
    ASSERT_TRUE(f.Stack().Undo());

    // Release gives up ownership to the command and leaves a null pointer in the list, so that
    // entry must not be used afterwards.
    f.Run(new TablePasteSpecialCmd(formats[1].release(), true), Table::CRange(0, 0, 1, 1));
    EXPECT_EQ(f.Text(0, 0), CString(u"p"));
    EXPECT_EQ(f.Text(1, 0), CString(u"q"));
    // Run gives its transaction an empty name, so the words shown here come from the command,
    // which puts the description of the chosen form after "Paste".
    EXPECT_EQ(f.Stack().GetUndoDescription(0, 100), CString(u"Paste Unformatted Text"));
    ASSERT_TRUE(f.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
}

// Undo gives cleared or overwritten cells their text as it was formatted:
// the runs' colour, the paragraph's format and the empty cell's end (they
// came back as plain text in the default font).
TEST(TableCommandsTest, UndoGivesCellsBackTheirFormattedText)
{
    struct Row
    {
        const char* name;
        std::function<SelectionCmd*()> make;
        Table::CRange cells;
    };
    const Row rows[] = {
        {"clear text", [] { return new TableClearCmd(false, Table::CRange()); }, {0, 0, 2, 2}},
        {"clear text and formatting", [] { return new TableClearCmd(true, Table::CRange()); }, {0, 0, 2, 2}},
        {"fill right", [] { return new TableFillCmd(false, Table::CRange(0, 0, 4, 1)); }, {0, 0, 4, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableFixture f;
        Story::CStory* story = f.Table().GetCell(1, 0)->GetStory();
        ASSERT_NE(story, nullptr);
        // Two paragraphs, so that the colour, the alignment and the end of the text can be checked
        // as separate things.
        f.Table().GetCell(1, 0)->SetText(CString(u"red\nsecond"));
        Story::CGlyphAttsDelta red;
        red.Add(Story::GlyphAtt::Colour,
                Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(DWORD(0x0000C8)))));
        story->ApplyDelta(red);
        Story::CParaAttsDelta centred;
        centred.Add(Story::ParaInt::Alignment, 2);
        story->SetDeltas(&centred, nullptr);
        // These pointers share ownership, so the attributes stay alive while the command clears
        // the cell, and the restored ones can be compared with them by value.
        const auto glyphAtts = story->GetState(0).GetAttsPtr();
        const auto endAtts = story->GetState(story->size() - 1).GetAttsPtr();
        const auto firstParagraph = story->GetParagraph(0)->GetAttsPtr();
        ASSERT_EQ(story->GetParagraphCount(), 2);

        f.Run(row.make(), row.cells);
        ASSERT_TRUE(f.Stack().Undo());
        // Fetched again because the cell need not have the same story object after the command and
        // its undo.
        story = f.Table().GetCell(1, 0)->GetStory();
        EXPECT_EQ(f.Text(1, 0), CString(u"red\nsecond"));
        ASSERT_EQ(story->GetParagraphCount(), 2);
        EXPECT_TRUE(*story->GetState(0).GetAtts() == *glyphAtts);
        EXPECT_TRUE(*story->GetState(story->size() - 1).GetAtts() == *endAtts);
        EXPECT_TRUE(*story->GetParagraph(0)->GetAtts() == *firstParagraph);
        EXPECT_EQ(story->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::Alignment), 2);
    }
}

// A cell whose text changes format inside a paragraph: Undo gives every
// glyph its own run back, not the first run's format for the whole cell.
TEST(TableCommandsTest, UndoGivesEveryRunOfAMixedCellBack)
{
    struct Row
    {
        const char* name;
        std::function<SelectionCmd*()> make;
    };
    const Row rows[] = {
        {"clear text", [] { return new TableClearCmd(false, Table::CRange()); }},
        {"clear text and formatting", [] { return new TableClearCmd(true, Table::CRange()); }},
        {"paragraph format", [] {
             // Created with new because the command receives it through a smart pointer, which
             // owns it from then on.
             auto* centred = new Story::CParaAttsDelta;
             centred->Add(Story::ParaInt::Alignment, 2);
             return new TableCellApplyParaDeltaCmd(Kernel::CPtr<const Story::CParaAttsDelta>(centred),
                                                   Table::CRange(0, 0, 2, 1));
         }},
        {"glyph format", [] {
             return new TableCellApplyGlyphDeltaCmd(Story::Delta(Story::GlyphInt::Size, 6000), Table::CRange(0, 0, 2, 1));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableFixture f;
        Table::CCell* cell = f.Table().GetCell(1, 0);
        Story::CStory* story = cell->GetStory();
        ASSERT_NE(story, nullptr);
        cell->SetText(CString(u"plain\nsecond"));
        Story::CGlyphAttsDelta red;
        // The value has its lowest byte set, which is the red part.
        red.Add(Story::GlyphAtt::Colour,
                Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(DWORD(0x0000C8)))));
        Story::CGlyphAttsDelta large;
        large.Add(Story::GlyphInt::Size, 18000);
        // "p" plain, "RED" red, "lain" plain; "BIG" large in the second paragraph.
        story->InsertText(1, CString(u"RED"), story->GetState(0).GetAtts()->ApplyToCopy(red));
        // "pREDlain" takes positions 0 to 7 and the paragraph break position 8, so 9 is the start
        // of the second paragraph. The attributes are copied from the plain "p" at position 0, so
        // "BIG" is large but not red.
        story->InsertText(9, CString(u"BIG"),
                          story->GetState(0).GetAtts()->ApplyToCopy(large));
        f.object->Recompose();
        ASSERT_EQ(f.Text(1, 0), CString(u"pREDlain\nBIGsecond"));
        // Holds one entry for each position of the story and not one for each run, so that a run
        // restored one glyph too short or too long is found.
        std::vector<Kernel::CPtr<const Story::CGlyphAtts>> runs;
        for (int i = 0; i < story->size(); ++i)
            runs.push_back(story->GetState(i).GetAttsPtr());
        // Makes sure the cell really is mixed. With equal formats at the start, a command that
        // gave the first run's format to the whole cell could pass unnoticed.
        ASSERT_FALSE(*runs[0] == *runs[1]);
        const std::string before = f.Dump();

        f.Run(row.make(), Table::CRange(0, 0, 2, 1));
        const std::string after = f.Dump();
        ASSERT_TRUE(f.Stack().Undo());
        story = f.Table().GetCell(1, 0)->GetStory();
        EXPECT_EQ(f.Text(1, 0), CString(u"pREDlain\nBIGsecond"));
        // The sizes must agree before the loop, because it takes its index from the story and uses
        // it in the saved list.
        ASSERT_EQ(story->size(), static_cast<int>(runs.size()));
        for (int i = 0; i < story->size(); ++i)
            EXPECT_TRUE(*story->GetState(i).GetAtts() == *runs[size_t(i)]) << "glyph " << i;
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
        // Redo has to reach the changed state again from the restored runs, which shows that the
        // undo did not use up what the command needs to run once more.
        ASSERT_TRUE(f.Stack().Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, f.Dump());
    }
}
