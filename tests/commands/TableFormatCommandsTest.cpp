/*
 * Puts table commands through tables built by TableFixture and reads the result back from the
 * cells, the document's format list or a text dump of the document. Selection commands go through
 * the fixture with a cell range, while SaveTableFormatCmd goes through a CmdTransaction and the
 * last test lets SelectionAttributes make the steps. Where undo is tested, the state is taken
 * after the set-up and before the command, since undo has to come back to exactly that point.
 * MakeFormat and FillOf are the shared ends of this: one puts known colours into a format, the
 * other reads a cell's colour.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/tables/SaveTableFormatCmd.h"
#include "commands/SelectionAttributes.h"
#include "commands/tables/TableAutoFormat.h"
#include "commands/tables/TableCellAttribute.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/tables/TableFormatMarginsCmd.h"
#include "document/DornelDoc.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "TableCommandFixture.h"

namespace {

// The red component sits in the lowest byte, as in a Win32 COLORREF, so red is 0x0000FF and blue
// 0xFF0000.
constexpr DWORD kRed = 0x0000FF;
constexpr DWORD kBlue = 0xFF0000;

// The colour word of a cell's solid fill, or -1 for none.
long long FillOf(const TableFixture& f, int x, int y)
{
    // The cast gives null both for a cell without a fill and for a fill of another class, so the
    // two look the same to the caller. The cell itself has to exist.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(f.Table().GetCell(x, y)->GetBrushFill());
    // Widened so that -1 can't meet a real colour: a DWORD of 0xFFFFFFFF becomes 4294967295, not
    // -1.
    return solid ? (long long)solid->GetColour().GetRGB() : -1;
}

// Builds a format whose body has the given colour. With headerRows above 0 it also gets a header
// that is blue whatever bodyColour is: MakeFormat(u"F", kRed, 1) gives one blue row over red ones.
// With 0 no header cell format is set.
Table::TableFormat MakeFormat(const char16_t* name, DWORD bodyColour, int headerRows = 0)
{
    Table::TableFormat format{CString(name)};
    format.SetHeaderFooterRows(headerRows, 0);
    Table::CellFormat body{CString(u"Body")};
    const VorelGDI::CFillSolid fill(bodyColour);
    body.SetBrushFill(&fill);
    format.SetCellFormat(Table::Designation::Body, body);
    if (headerRows) {
        Table::CellFormat header{CString(u"Header")};
        const VorelGDI::CFillSolid blue(kBlue);
        header.SetBrushFill(&blue);
        format.SetCellFormat(Table::Designation::Header, header);
    }
    return format;
}

} // namespace

// Each format command is one step that undo takes back to the exact table.
TEST(TableFormatCommandsTest, EachCommandUndoesAndRedoesExactly)
{
    // Static, because the lambdas in the table below use these two without capturing them;
    // automatic variables would not compile there.
    static const VorelGDI::CFillSolid red(kRed);
    static const VorelGDI::CLineStyleSolid wide(1500);
    struct Row
    {
        const char* name;
        // A factory rather than a command, so that each row's command is created when the row
        // runs.
        std::function<SelectionCmd*()> make;
        // The selection to run with, as left, top, right, bottom, the last two exclusive: {0, 0,
        // 1, 1} is the single cell (0, 0).
        Table::CRange cells;
        std::function<void(const TableFixture&)> check;
    };
    // The commands are built with an empty range of their own here, so what they cover depends on
    // the selection in Row::cells.
    const std::vector<Row> rows = {
        {"a fill for the selected cell", [] { return new TableFormatCmd(Table::CRange(), &red, true); }, {0, 0, 1, 1},
         [](const TableFixture& f) {
             EXPECT_EQ(FillOf(f, 0, 0), kRed);
             // Column 1 is the exclusive end of the range, so this neighbour must stay without a
             // fill.
             EXPECT_EQ(FillOf(f, 1, 0), -1);
         }},
        {"no cells selected: the whole table", [] { return new TableFormatCmd(Table::CRange(), &red, true); },
         Table::CRange(),
         [](const TableFixture& f) {
             EXPECT_EQ(FillOf(f, 0, 0), kRed);
             EXPECT_EQ(FillOf(f, 3, 3), kRed);
         }},
        {"one line for every border", [] { return new TableFormatCmd(Table::CRange(), &red, &wide, true); },
         {0, 0, 4, 4},
         [](const TableFixture& f) {
             EXPECT_EQ(f.Table().GetCell(2, 2)->GetBorder(0).GetWidth(), 1500);
             EXPECT_EQ(f.Table().GetCell(0, 3)->GetBorder(2).GetWidth(), 1500);
         }},
        {"the top margin only", [] { return new TableFormatMarginsCmd(Table::CRange(), CRect(1, 2000, 3, 4), TableFormatMarginsCmd::Top); },
         {0, 0, 2, 2},
         [](const TableFixture& f) {
             // The rectangle carries 1, 2000, 3 and 4, but the Top flag lets just the 2000
             // through: left must not become 1. Cell (2, 2) lies right behind the end of {0, 0, 2,
             // 2} and keeps its margin.
             EXPECT_EQ(f.Table().GetCell(0, 0)->GetMargin().top, 2000);
             EXPECT_NE(f.Table().GetCell(0, 0)->GetMargin().left, 1);
             EXPECT_NE(f.Table().GetCell(2, 2)->GetMargin().top, 2000);
         }},
        // An auto-format takes the whole table whatever cells are selected.
        {"an auto-format",
         [] {
             return new TableFormatCmd(Kernel::CPtr<TableAutoFormat>(new TableAutoFormat(MakeFormat(u"F", kRed, 1))),
                                       Table::CRange());
         },
         {0, 2, 1, 3},
         [](const TableFixture& f) {
             // Both cells checked lie outside the selected cell (0, 2). Row 0 is the format's one
             // header row, hence blue, and row 3 is body, hence red.
             EXPECT_EQ(FillOf(f, 3, 0), kBlue);
             EXPECT_EQ(f.Table().GetCell(3, 0)->GetDesignation(), Table::Designation::Header);
             EXPECT_EQ(FillOf(f, 3, 3), kRed);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new table for each row, so no row sees what an earlier one did.
        TableFixture f;
        ExpectExactStep(f, row.make(), row.cells, row.check);
    }
}

// A fill given to a covered cell reaches the merge's first cell, outside
// the range: undo takes it back there too.
TEST(TableFormatCommandsTest, UndoReachesTheMergeAFillGrewTo)
{
    TableFixture f;
    const VorelGDI::CFillSolid red(kRed);
    const std::string before = f.Dump();
    // The range holds the single cell (2, 1), which is covered by the merge starting at (1, 1).
    f.Run(new TableFormatCmd(Table::CRange(2, 1, 3, 2), &red, true), Table::CRange(2, 1, 3, 2));
    // Stops the test if the fill never got to the merge's first cell, as the undo check below
    // would then prove nothing.
    ASSERT_EQ(FillOf(f, 1, 1), kRed);
    ASSERT_TRUE(f.Stack().Undo());
    EXPECT_EQ(FillOf(f, 1, 1), -1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
}

// Cell Properties with only the fill page changed: each cell keeps its own
// transparency.
TEST(TableFormatCommandsTest, OnlyTheGivenFillPartChanges)
{
    TableFixture f;
    const VorelGDI::CTransparencyFlat half(128);
    const VorelGDI::CTransparencyFlat quarter(192);
    // Two different levels, so that one value written over both cells would show.
    f.Table().GetCell(0, 0)->SetBrushTransparency(&half);
    f.Table().GetCell(1, 0)->SetBrushTransparency(&quarter);
    const VorelGDI::CFillSolid red(kRed);
    auto* command = new TableFormatCmd(Table::CRange(0, 0, 2, 1), &red, nullptr, {}, {}, 0);
    // Fill yes, transparency no: the null transparency passed to the constructor is then not
    // written. This has to be set before the command runs.
    command->SetFillParts(true, false);
    f.Run(command, Table::CRange(0, 0, 2, 1));
    EXPECT_EQ(FillOf(f, 1, 0), kRed);
    const auto level = [&](int x) {
        return dynamic_cast<const VorelGDI::CTransparencyFlat*>(f.Table().GetCell(x, 0)->GetBrushTransparency())->GetLevel();
    };
    EXPECT_EQ(level(0), 128);
    EXPECT_EQ(level(1), 192);
}

// Borders that were invisible when taken are left alone unless every
// border is to be set.
TEST(TableFormatCommandsTest, InvisibleBordersComeBackOnlyWhenAllAreSet)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all borders" : "visible borders");
        TableFixture f;
        Table::CCell& cell = *f.Table().GetCell(0, 0);
        const VorelGDI::CLineStyle* none = nullptr;
        cell.GetBorder(0).SetLineStyle(none);
        // Takes the borders as they are now, with border 0 invisible, so it must come before the
        // line of 900 is set.
        const TableCellAttribute taken(cell, all);
        const VorelGDI::CFillSolid red(kRed);
        const VorelGDI::CLineStyleSolid line(900);
        cell.GetBorder(0).SetPenFill(&red);
        cell.GetBorder(0).SetLineStyle(&line);
        taken.Apply(cell);
        // The invisible border was taken with width 0. With all set, Apply writes that over the
        // 900; otherwise it skips the border and the 900 stays.
        EXPECT_EQ(cell.GetBorder(0).GetWidth(), all ? 0 : 900);
    }
}

// A changed definition goes into the list and to every table using it in
// one step; undo gives back the old definition and the tables' formats.
TEST(TableFormatCommandsTest, SavingAFormatReformatsEveryTableUsingIt)
{
    TableFixture f;
    DornelDoc& document = f.GetDocument();
    // A second table in the same document, added before the dump is taken so that undo is not
    // expected to remove it.
    auto* second = new TableObject;
    second->SetSize(CSize(2 * kColumn, 2 * kRow));
    second->InitTable(&document, 2, 2, false);
    document.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(second, true);
    const Table::TableFormat original = MakeFormat(u"Shared", kRed);
    document.GetTableFormats()->Save(original);
    f.object->GetTable()->SetTableFormat(&original, true);
    second->GetTable()->SetTableFormat(&original, true);

    // The copy keeps the original's GUID, so saving it replaces the listed definition instead of
    // adding another.
    Table::TableFormat changed(original);
    changed.SetComment(CString(u"changed"));
    const Table::TableFormat added = MakeFormat(u"New", kBlue);
    const std::string before = f.Dump();
    const int steps = f.Stack().UndoSize();
    {
        // The block ends the transaction before the checks below look at the undo stack.
        CmdTransaction transaction(&document, CString());
        // The first list is saved, the second deleted. The GUID in the second belongs to no format
        // and must not disturb the step.
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new SaveTableFormatCmd(&document, {&changed, &added}, {CString(u"{not-listed}")})));
    }
    EXPECT_EQ(f.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(document.GetTableFormats()->GetByGuid(original.GetGuid())->GetComment(), CString(u"changed"));
    EXPECT_NE(document.GetTableFormats()->GetByGuid(added.GetGuid()), nullptr);
    EXPECT_EQ(f.object->GetTable()->GetTableFormat()->GetComment(), CString(u"changed"));
    EXPECT_EQ(second->GetTable()->GetTableFormat()->GetComment(), CString(u"changed"));

    ASSERT_TRUE(f.Stack().Undo());
    // MakeFormat sets no comment, so an empty one marks the old definition.
    EXPECT_TRUE(document.GetTableFormats()->GetByGuid(original.GetGuid())->GetComment().IsEmpty());
    EXPECT_EQ(document.GetTableFormats()->GetByGuid(added.GetGuid()), nullptr);
    EXPECT_TRUE(f.object->GetTable()->GetTableFormat()->GetComment().IsEmpty());
    EXPECT_TRUE(second->GetTable()->GetTableFormat()->GetComment().IsEmpty());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
}

// A deleted format's tables take their family's default; a protected
// format is not deleted and its tables keep it.
TEST(TableFormatCommandsTest, DeletingAFormatGivesItsTablesTheDefault)
{
    TableFixture f;
    DornelDoc& document = f.GetDocument();
    Table::TableFormats& formats = *document.GetTableFormats();
    formats.Clear();
    const Table::TableFormat first = MakeFormat(u"First", kRed);
    Table::TableFormat kept = MakeFormat(u"Kept", kBlue);
    kept.SetProtected(true);
    formats.Save(first);
    formats.Save(kept);
    // Both passes share one fixture: the undo that ends the first puts First back before the
    // second begins.
    for (const bool isProtected : {false, true}) {
        SCOPED_TRACE(isProtected ? "protected" : "deletable");
        const Table::TableFormat& going = isProtected ? kept : first;
        // Set directly and not by a command, so this is the format undo has to return to.
        f.object->GetTable()->SetTableFormat(&going, false);
        {
            CmdTransaction transaction(&document, CString());
            transaction.DoDocumentCmd(
                Kernel::CPtr<DocumentCmd>(new SaveTableFormatCmd(&document, {}, {going.GetGuid()})));
        }
        // First is gone after its pass and the table moves on to Kept; Kept survives its own pass
        // and the table stays with it. Both passes therefore expect Kept's GUID on the table.
        EXPECT_EQ(formats.GetByGuid(going.GetGuid()) != nullptr, isProtected);
        // The first of the family is the one deleted: the next one stands in.
        EXPECT_EQ(f.object->GetTable()->GetTableFormat()->GetGuid(), kept.GetGuid());
        // Undo must succeed in the protected pass too, although nothing was deleted there.
        ASSERT_TRUE(f.Stack().Undo());
        EXPECT_NE(formats.GetByGuid(going.GetGuid()), nullptr);
        EXPECT_EQ(f.object->GetTable()->GetTableFormat()->GetGuid(), going.GetGuid());
    }
}

// A fill or transparency given to a single table below object level goes
// to its selected cells (all of them without a cell range) in one step.
TEST(TableFormatCommandsTest, FillsAndTransparenciesReachTheCells)
{
    const VorelGDI::CFillSolid red(kRed);
    const VorelGDI::CTransparencyFlat half(128);
    struct Row
    {
        const char* name;
        Table::CRange cells;
        int objectLevelMode;
        // Whether ApplyCellFill is expected to take the fill on itself.
        bool inCells;
        // Whether the fill is expected to get as far as cell (3, 3).
        bool lastCell;
    };
    const Row rows[] = {
        {"a selected block", {0, 0, 2, 1}, 0, true, false},
        {"no cell range", Table::CRange(), 0, true, true},
        {"object level", {0, 0, 2, 1}, 1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableFixture f;
        Selection selection(&f.GetDocument(), f.object);
        selection.EnsureTableSelection();
        selection.GetTableSelection()->SetRange(row.cells);
        // Built once the cell range is in place, since the selection's state decides where the
        // fill goes.
        SelectionAttributes attributes(selection, row.objectLevelMode);
        const int steps = f.Stack().UndoSize();
        EXPECT_EQ(attributes.ApplyCellFill(red), row.inCells);
        // At object level the call returns false and there is no cell result to check.
        if (!row.inCells)
            continue;
        attributes.ApplyTransparency(half, CRect(0, 0, 1000, 1000));
        // One step for the fill and one for the transparency, however many cells each of them
        // changed.
        EXPECT_EQ(f.Stack().UndoSize(), steps + 2);
        EXPECT_EQ(FillOf(f, 1, 0), kRed);
        // The block {0, 0, 2, 1} covers (0, 0) and (1, 0) and stops well short of this cell;
        // without a range the whole table is filled, this cell included.
        EXPECT_EQ(FillOf(f, 3, 3) == kRed, row.lastCell);
        EXPECT_NE(f.Table().GetCell(0, 0)->GetBrushTransparency(), nullptr);
    }
}
