/*
 * Tests the page that edits a table format by painting regions on a sample grid. LoadFormat turns
 * the rules of a format into regions, painting and the row and column buttons change them, and
 * WriteFormat turns them back into rules. Tests compare the rules as text, or look at the regions,
 * the style list and the buttons in between. A rule depends on the sample size and on the header
 * and footer bands, so these are set before anything is painted.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/table/CCell.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/ui/services/DialogService.h"
#include "tables/ui/CTableAddFormat.h"
#include "tables/ui/TableFormatCtrl.h"
#include "tables/ui/TableFormatPage.h"

#include "FormatPagePainting.h"

using Table::CellRule;

namespace {

// The tests only ask whether two fills are the same, so it matters only that these two differ.
const VorelGDI::CFillSolid kRed(0xff0000), kBlue(0x0000ff);

// An expected rule in short form. Positions count from 1 at the start and from -1 at the end; an
// end of 0 runs to the last body column or row. A modulus holds a period and the first and last
// offset in it, so {6, 2, 5} picks offsets 2 to 5 of each six.
struct Rule
{
    int x1, x2, y1, y2;
    CellRule::Modulus xmod, ymod;
};

std::string Text(const CellRule& r)
{
    // Order of the text: first and last column, first and last row, then both moduli. As strings,
    // differing rules show up readably in a failed comparison.
    return QStringLiteral("(%1,%2,%3,%4) x(%5,%6,%7) y(%8,%9,%10)")
        .arg(r.GetX1())
        .arg(r.GetX2())
        .arg(r.GetY1())
        .arg(r.GetY2())
        .arg(r.GetXMod().period)
        .arg(r.GetXMod().first)
        .arg(r.GetXMod().last)
        .arg(r.GetYMod().period)
        .arg(r.GetYMod().first)
        .arg(r.GetYMod().last)
        .toStdString();
}

std::string Text(const Rule& r)
{
    // Expected values pass through a real CellRule, so both sides of a comparison take the same
    // setters and the same text.
    CellRule rule(r.x1, r.x2, r.y1, r.y2);
    rule.SetXMod(r.xmod.period, r.xmod.first, r.xmod.last);
    rule.SetYMod(r.ymod.period, r.ymod.first, r.ymod.last);
    return Text(rule);
}

std::vector<std::string> RulesOf(const Table::TableFormat& format)
{
    std::vector<std::string> rules;
    // The order of the rules is kept, because it decides which rule owns a cell. The number after
    // f is the index of the style.
    for (int i = 0; i < format.GetRuleCount(); ++i)
        rules.push_back(Text(format.GetRule(i)) + " f" + std::to_string(format.GetRule(i).GetFormat()));
    return rules;
}

// With a period of 1 each position has offset 0, so this modulus leaves nothing out.
constexpr CellRule::Modulus kAll{1, 0, 0};

// A format with named styles and no rules, for painting on.
Table::TableFormat WithStyles(std::initializer_list<const char16_t*> names, CSize sample = CSize(8, 6))
{
    Table::TableFormat format(CString(u"Painted"));
    format.SetOptimalSize(sample);
    // Styles get their index from their place in the list, and the tests paint with these numbers:
    // in {A, B} style B is 1.
    for (const char16_t* name : names) {
        Table::CellFormat style{CString(name)};
        format.AddCellFormat(style);
    }
    return format;
}

} // namespace

// A region is cut where it crosses from one band into another. Body parts repeat with the number
// of body rows or columns as their period, and header and footer parts get fixed positions.
TEST(TableFormatPageTest, RegionsBecomeRulesThatRepeatTheBody)
{
    struct Row
    {
        const char* name;
        CSize sample;
        CRect borders; // header columns, header rows, footer columns, footer rows
        CRect region;
        std::vector<Rule> rules;
    };
    // In the case of the body into the footer columns, the body has 8 - 1 - 1 = 6 columns, so
    // columns 3 to 6 become offsets 2 to 5 of 6 and column 7 becomes -1. In the case of a header
    // row into the body, row 1 is the fixed row 2, and row 2 is offset 0 of the 3 body rows,
    // counted from row 3.
    const Row rows[] = {
        {"one body cell", CSize(8, 6), CRect(), CRect(0, 0, 1, 1), {{1, 0, 1, 0, {8, 0, 0}, {6, 0, 0}}}},
        {"the whole sample", CSize(8, 6), CRect(), CRect(0, 0, 8, 6), {{1, 0, 1, 0, {8, 0, 7}, {6, 0, 5}}}},
        {"a header column to the end of the body", CSize(8, 6), CRect(1, 0, 1, 0), CRect(0, 2, 7, 3),
         {{1, 0, 1, 0, kAll, {6, 2, 2}}}},
        {"the body into the footer columns", CSize(8, 6), CRect(1, 0, 1, 0), CRect(3, 1, 8, 2),
         {{2, 0, 1, 0, {6, 2, 5}, {6, 1, 1}}, {-1, -1, 1, 0, kAll, {6, 1, 1}}}},
        {"a header row", CSize(8, 4), CRect(0, 1, 0, 1), CRect(0, 0, 8, 1), {{1, 0, 1, 1, {8, 0, 7}, kAll}}},
        {"the first body row", CSize(8, 4), CRect(0, 1, 0, 1), CRect(0, 1, 8, 2), {{1, 0, 2, 0, {8, 0, 7}, {2, 0, 0}}}},
        {"the second body row", CSize(8, 4), CRect(0, 1, 0, 1), CRect(0, 2, 8, 3), {{1, 0, 2, 0, {8, 0, 7}, {2, 1, 1}}}},
        {"a footer row", CSize(8, 4), CRect(0, 1, 0, 1), CRect(0, 3, 8, 4), {{1, 0, -1, -1, {8, 0, 7}, kAll}}},
        {"a header row into the body", CSize(8, 6), CRect(0, 2, 0, 1), CRect(2, 1, 4, 3),
         {{1, 0, 2, 2, {8, 2, 3}, kAll}, {1, 0, 3, 0, {8, 2, 3}, {3, 0, 0}}}},
        {"the body into the footer rows", CSize(8, 6), CRect(0, 1, 0, 2), CRect(0, 2, 8, 6),
         {{1, 0, 2, 0, {8, 0, 7}, {3, 1, 2}}, {1, 0, -2, -1, {8, 0, 7}, kAll}}},
        {"header and body columns split before rows", CSize(8, 6), CRect(1, 1, 0, 0), CRect(0, 0, 2, 2),
         {{1, 1, 1, 1, kAll, kAll}, {1, 1, 2, 0, kAll, {5, 0, 0}}, {2, 0, 1, 1, {7, 0, 0}, kAll},
          {2, 0, 2, 0, {7, 0, 0}, {5, 0, 0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Table::TableFormat format(CString(u"Rules"));
        // The -1 passed here comes out as style 0, hence the f0 added to each expected text.
        TableFormatPage::AddRules(format, row.region, -1, row.sample, row.borders);
        std::vector<std::string> expected;
        for (const Rule& rule : row.rules)
            expected.push_back(Text(rule) + " f0");
        EXPECT_EQ(RulesOf(format), expected);
        // Every rule stays inside the region it came from.
        for (int i = 0; i < format.GetRuleCount(); ++i) {
            // The rule is laid back on the same sample. A rectangle equal to its own intersection
            // with the region does not reach outside it.
            const CRect back = format.GetRule(i).GetRect(row.sample, row.borders);
            EXPECT_EQ(back & row.region, back) << i;
        }
    }
}

// The four full-width rows of an 8 by 4 sample with one header and one
// footer row, painted top to bottom, are written newest first.
TEST(TableFormatPageTest, WritingGivesTheNewestRegionFirst)
{
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(WithStyles({u"Head", u"Odd", u"Even", u"Foot"}, CSize(8, 4)));
    // The bands are set before painting and writing, since the same row gives another rule as
    // header, body or footer.
    page.GetGrid()->SetBorders(CRect(0, 1, 0, 1));
    for (int row = 0; row < 4; ++row)
        PaintRegion(page, CRect(0, row, 8, row + 1), row);
    // Newest first is needed because the first matching rule wins: paint applied later has to hide
    // what lies under it.
    Table::TableFormat written(CString(u"Out"));
    page.WriteFormat(written);
    // Row 3 is the footer and becomes -1. Rows 2 and 1 are offsets 1 and 0 of a body of two rows
    // that starts at row 2. Row 0 is the fixed row 1.
    EXPECT_EQ(RulesOf(written), (std::vector<std::string>{
                                    "(1,0,-1,-1) x(8,0,7) y(1,0,0) f3",
                                    "(1,0,2,0) x(8,0,7) y(2,1,1) f2",
                                    "(1,0,2,0) x(8,0,7) y(2,0,0) f1",
                                    "(1,0,1,1) x(8,0,7) y(1,0,0) f0",
                                }));
    EXPECT_EQ(written.GetOptimalSize(), CSize(8, 4));
    EXPECT_EQ(written.GetBorders(), CRect(0, 1, 0, 1));
    ASSERT_EQ(written.GetCellFormatCount(), 4);
    EXPECT_EQ(written.GetCellFormatAt(3).GetName(), CString(u"Foot"));
}

TEST(TableFormatPageTest, LoadingAndWritingBackKeepsTheRules)
{
    TableFormatPage painter(nullptr);
    painter.InitDialog();
    painter.LoadFormat(WithStyles({u"A", u"B", u"C"}));
    // All four bands are present, so the regions below touch header, body and footer in both
    // directions.
    painter.GetGrid()->SetBorders(CRect(1, 1, 1, 1));
    PaintRegion(painter, CRect(0, 0, 8, 1), 0);
    PaintRegion(painter, CRect(1, 1, 3, 5), 1);
    PaintRegion(painter, CRect(3, 1, 7, 3), 2);
    PaintRegion(painter, CRect(7, 5, 8, 6), 0);
    Table::TableFormat first(CString(u"First"));
    painter.WriteFormat(first);
    // Four regions give four rules: even the strip across header, body and footer columns stays a
    // single rule.
    ASSERT_EQ(first.GetRuleCount(), 4);

    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(first);
    EXPECT_EQ(page.GetRegionCount(), 4);
    Table::TableFormat second(CString(u"Second"));
    page.WriteFormat(second);
    // Contents and order must both survive, otherwise a format would drift each time it is opened
    // and saved.
    EXPECT_EQ(RulesOf(second), RulesOf(first));
    EXPECT_EQ(second.GetBorders(), first.GetBorders());
}

// Where rules overlap, the first one owns the cells on the sample.
TEST(TableFormatPageTest, TheFirstRuleOwnsTheCellsItCovers)
{
    Table::TableFormat format = WithStyles({u"Back", u"Front"});
    // Covers columns 2 and 3 of rows 2 and 3, counted from 0, while the other rule covers the
    // whole sample.
    Table::CellRule front(1, 0, 1, 0);
    front.SetXMod(8, 2, 3);
    front.SetYMod(6, 2, 3);
    front.SetFormat(1);
    Table::CellRule back(1, 0, 1, 0);
    back.SetXMod(8, 0, 7);
    back.SetYMod(6, 0, 5);
    // The order of these two calls is what is tested; swapped, the wide rule would own the whole
    // sample.
    format.AddRule(front);
    format.AddRule(back);
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(format);
    const TableFormatCtrl& grid = *page.GetGrid();
    // The key of a cell is the index of its region on the page. Cell (2, 2) is covered by both
    // rules, cell (0, 0) only by the second.
    EXPECT_EQ(page.GetRegion(grid.KeyAt(2, 2)).style->GetName(), CString(u"Front"));
    EXPECT_EQ(page.GetRegion(grid.KeyAt(0, 0)).style->GetName(), CString(u"Back"));
}

TEST(TableFormatPageTest, DeletingAUsedStyleWritesItsRegionWithTheFirstStyle)
{
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(WithStyles({u"A", u"B"}));
    PaintRegion(page, CRect(0, 0, 2, 2), 1);
    page.GetStyleList()->setCurrentRow(1);
    // The row is made both current and selected, so the test does not depend on which of the two
    // the page looks at.
    page.GetStyleList()->item(1)->setSelected(true);
    EXPECT_TRUE(page.GetButton(TableFormatPage::IDC_DELETE)->isEnabled());
    page.OnDelete();
    ASSERT_EQ(page.GetStyleCount(), 1);
    Table::TableFormat written(CString(u"Out"));
    page.WriteFormat(written);
    // The region outlives its style: one rule is still written, now with style 0, the remaining
    // style A.
    ASSERT_EQ(written.GetRuleCount(), 1);
    EXPECT_EQ(written.GetRule(0).GetFormat(), 0);
    // The last style cannot go.
    page.GetStyleList()->setCurrentRow(0);
    page.GetStyleList()->item(0)->setSelected(true);
    // One style must remain for regions to fall back on, so Delete is off while Apply still works
    // with it.
    EXPECT_FALSE(page.GetButton(TableFormatPage::IDC_DELETE)->isEnabled());
    EXPECT_TRUE(page.GetButton(TableFormatPage::IDC_APPLY)->isEnabled());
}

TEST(TableFormatPageTest, ASelectionInOneRegionSelectsItsStyle)
{
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(WithStyles({u"A", u"B"}));
    PaintRegion(page, CRect(0, 0, 2, 2), 1);
    struct Row
    {
        std::vector<CRect> selection;
        int row;
    };
    // The region covers columns and rows 0 and 1. Two separate pieces inside it choose style 1; a
    // selection that also takes in cell (2, 0), one without an owner, and an empty one choose
    // nothing.
    const Row rows[] = {{{CRect(0, 0, 1, 1), CRect(1, 1, 2, 2)}, 1},
                        {{CRect(0, 0, 3, 1)}, -1},
                        {{CRect(4, 4, 5, 5)}, -1},
                        {{}, -1}};
    for (const Row& row : rows) {
        page.OnGridSelection(row.selection);
        // A list can keep a current row with nothing selected, so the selected items are looked at
        // first.
        EXPECT_EQ(page.GetStyleList()->selectedItems().isEmpty() ? -1 : page.GetStyleList()->currentRow(), row.row);
    }
}

// Regions painted over completely disappear; the rest are numbered again.
TEST(TableFormatPageTest, RegionsWithoutCellsAreDropped)
{
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(WithStyles({u"A", u"B"}));
    PaintRegion(page, CRect(0, 0, 2, 1), 0);
    PaintRegion(page, CRect(0, 2, 8, 3), 1);
    // Covers both cells of the first region and one more, which leaves that region without a cell.
    PaintRegion(page, CRect(0, 0, 3, 1), 1);
    ASSERT_EQ(page.GetRegionCount(), 2);
    EXPECT_EQ(page.GetRegion(0).rect, CRect(0, 2, 8, 3));
    EXPECT_EQ(page.GetRegion(1).rect, CRect(0, 0, 3, 1));
    // Key 2 was the newest region before the renumbering; its absence shows that the cells on the
    // grid were given the new numbers as well.
    EXPECT_FALSE(page.GetGrid()->HasKey(2));
}

TEST(TableFormatPageTest, RemovingTheLastRowsDropsTheirRegions)
{
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(WithStyles({u"A"}, CSize(2, 3)));
    // The region lies wholly in the last row, the one that the next call removes.
    PaintRegion(page, CRect(0, 2, 2, 3), 0);
    page.ChangeRows(-1);
    EXPECT_EQ(page.GetGrid()->GetSize(), CSize(2, 2));
    EXPECT_EQ(page.GetRegionCount(), 0);
    // Two more calls on two rows: the first leaves one row and the second has no effect, since the
    // sample keeps at least one.
    page.ChangeRows(-1);
    page.ChangeRows(-1);
    EXPECT_EQ(page.GetGrid()->GetSize(), CSize(2, 1));
    // Twelve calls from two columns would give fourteen; the size stops at ten.
    for (int i = 0; i < 12; ++i)
        page.ChangeColumns(1);
    EXPECT_EQ(page.GetGrid()->GetSize(), CSize(10, 1));
}

// A footer region moves with the footer when a row is added before it.
TEST(TableFormatPageTest, AddingARowKeepsTheFooterRegionAtTheBottom)
{
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(WithStyles({u"A", u"B"}, CSize(4, 3)));
    // Makes the last row a footer; the new row therefore goes in at index 2 and pushes the footer
    // to index 3.
    page.GetGrid()->SetBorders(CRect(0, 0, 0, 1));
    PaintRegion(page, CRect(0, 0, 4, 2), 0);
    PaintRegion(page, CRect(0, 2, 4, 3), 1);
    page.ChangeRows(1);
    Table::TableFormat written(CString(u"Out"));
    page.WriteFormat(written);
    EXPECT_EQ(written.GetOptimalSize(), CSize(4, 4));
    EXPECT_EQ(page.GetRegion(1).rect, CRect(0, 3, 4, 4));
    // The body region grows from two rows to three, because the inserted row takes the owner of
    // the last body row.
    EXPECT_EQ(page.GetRegion(0).rect, CRect(0, 0, 4, 3));
}

// A format of header, body and footer rows opens as three styles painted
// over their rows, and writes rules that style a table as before.
TEST(TableFormatPageTest, ABandedFormatOpensAsThreeRegions)
{
    Table::TableFormat banded(CString(u"Banded"));
    banded.SetHeaderFooterRows(1, 1);
    Table::CellFormat head(CString(u"Head"));
    head.SetBrushFill(&kRed);
    Table::CellFormat foot(CString(u"Foot"));
    foot.SetBrushFill(&kBlue);
    banded.SetCellFormat(Table::Designation::Header, head);
    banded.SetCellFormat(Table::Designation::Footer, foot);
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(banded);
    // Only a header and a footer style were set, so the third style stands for the body.
    EXPECT_EQ(page.GetStyleCount(), 3);
    EXPECT_EQ(page.GetRegionCount(), 3);
    // The output begins as a copy of the banded format, and WriteFormat then puts the page's
    // result into it.
    Table::TableFormat written(banded);
    page.WriteFormat(written);
    const CSize table(5, 12);
    // The header, the first, a middle and the last body row, and the footer. Twelve rows are more
    // than the sample of the page shows by default, so the body rules have to repeat to reach
    // them.
    for (int row : {0, 1, 6, 10, 11}) {
        SCOPED_TRACE(row);
        const int designation = row == 0 ? Table::Designation::Header
                                : row == 11 ? Table::Designation::Footer
                                            : Table::Designation::Body;
        for (int column : {0, 4})
            EXPECT_TRUE(Table::SameFill(written.GetCellFormatFor(CPoint(column, row), table, designation).GetBrushFill(),
                                 banded.GetCellFormatFor(CPoint(column, row), table, designation).GetBrushFill()));
    }
}

TEST(TableFormatPageTest, AProtectedFormatCanOnlyBeBrowsed)
{
    Table::TableFormat format = WithStyles({u"A", u"B"});
    format.SetProtected(true);
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(format);
    // A style is made current first, so a missing choice cannot be the reason why the buttons are
    // off.
    page.GetStyleList()->setCurrentRow(0);
    for (UINT id : {TableFormatPage::IDC_ADD, TableFormatPage::IDC_EDIT, TableFormatPage::IDC_DELETE,
                    TableFormatPage::IDC_APPLY, TableFormatPage::IDC_ROW_ADD, TableFormatPage::IDC_COLUMN_REMOVE})
        EXPECT_FALSE(page.GetButton(id)->isEnabled()) << id;
    EXPECT_FALSE(page.GetGrid()->isEnabled());
    EXPECT_TRUE(page.GetGrid()->GetHandleRect(2).IsRectEmpty());
}

// "Add..." copies the chosen style under the new name; cancelling the cell
// properties sheet discards it.
TEST(TableFormatPageTest, AddingAStyleCopiesItsBaseUnlessTheSheetIsCancelled)
{
    Table::TableFormat format = WithStyles({u"A", u"B"});
    Table::CellFormat red(CString(u"Red"));
    red.SetBrushFill(&kRed);
    format.AddCellFormat(red);
    TableFormatPage page(nullptr);
    page.InitDialog();
    page.LoadFormat(format);
    int notices = 0;
    QObject::connect(&page, &TableFormatPage::PageChanged, [&] { ++notices; });
    // Cancel runs first, so a style left over from it would show up in the count and shift the
    // index of the confirmed one.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto& add = static_cast<CTableAddFormat&>(window);
            add.GetNameEdit()->setText(QStringLiteral("Copy"));
            // Entry 2 is the style Red, the only one with a fill, so the fill checked below proves
            // which base was copied.
            add.GetCopyFrom()->setCurrentIndex(2);
        });
        // Answers the properties sheet, which opens after the name window; the answers are used in
        // the order they were queued.
        dialogs.Answer(confirm ? IDOK : IDCANCEL);
        page.OnAdd();
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    ASSERT_EQ(page.GetStyleCount(), 4);
    EXPECT_EQ(page.GetStyle(3).GetName(), CString(u"Copy"));
    EXPECT_TRUE(Table::SameFill(page.GetStyle(3).GetBrushFill(), &kRed));
    EXPECT_EQ(page.GetStyleList()->currentRow(), 3);
    // Only the confirmed pass may report a change.
    EXPECT_EQ(notices, 1);
}
