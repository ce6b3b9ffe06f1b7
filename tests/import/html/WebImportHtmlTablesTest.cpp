/*
 * Checks how pasted table markup becomes a table object: border lines and their colours, spans,
 * fills, margins, alignment, column widths and undo. Most tests go through PasteTable, which hands
 * the engine a ready-made box for the table instead of a real layout, runs it on the document's
 * first spread and returns the object found there. The tests then read the grid through
 * CTableProxy, where a cell is addressed by column first and row second. A fresh document is made
 * for each case, so no case sees what another pasted.
 */
#include <gtest/gtest.h>

#include "HtmlImportFixture.h"
#include "import/html/WebImportHtml.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/layout/VAlignTypes.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "support/document/DocumentDump.h"

namespace
{
using HtmlImportFixture::NewSite;
using HtmlImportFixture::ObjectsOn;

// Pastes the markup and answers its one table object.
TableObject* PasteTable(DornelDoc& document, const QString& html)
{
    {
        // The engine has a block of its own, so it is destroyed before the spread is searched. The
        // true argument makes the run a paste onto the given spread.
        WebImportHtml engine(&document, nullptr, true, document.GetSpread(0));
        engine.SetOptions(HtmlParser::OptionText);
        engine.SetImportWithTables(true);
        // The line gives element 3 the box left 10, top 20, width 200, height 40, in pixels.
        // Elements count from html 0, head 1 and body 2, so 3 is the table as long as the markup
        // starts with it.
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t10\t20\t200\t40\n"));
        if (engine.RunFromString(CString(html)) != 0)
            return nullptr;
    }
    // Null stands for a failed run, for no table and for several tables alike, so callers assert
    // the result before they use it.
    std::vector<TableObject*> tables = ObjectsOn<TableObject>(document.GetSpread(0));
    return tables.size() == 1 ? tables[0] : nullptr;
}

// The attributes go in as written; an empty string gives a table with no attributes.
QString TwoByTwo(const char* attributes)
{
    return QStringLiteral("<table %1><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>")
        .arg(QString::fromLatin1(attributes));
}

// Of a two-by-two grid: the widths of the outer top, left, right and
// bottom lines, then of the inner horizontal and vertical ones.
std::string LineWidths(CTableProxy& grid)
{
    // Border numbers as used here: 0 left, 1 top, 2 bottom, 3 right. A line between two cells is
    // read from the cell after it: the inner horizontal as the top of cell (0, 1), the inner
    // vertical as the left of cell (1, 0).
    const int widths[6] = {grid.GetCell(0, 0)->GetBorder(1).GetWidth(), grid.GetCell(0, 0)->GetBorder(0).GetWidth(),
                           grid.GetCell(1, 0)->GetBorder(3).GetWidth(), grid.GetCell(0, 1)->GetBorder(2).GetWidth(),
                           grid.GetCell(0, 1)->GetBorder(1).GetWidth(), grid.GetCell(1, 0)->GetBorder(0).GetWidth()};
    std::string text;
    for (int width : widths)
        text += (text.empty() ? "" : " ") + std::to_string(width);
    return text;
}

struct BorderCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* attributes;
    const char* widths;  // top left right bottom, inner horizontal, inner vertical
};

// One unit of the border attribute is 1000 in width. The outer lines follow its value, while inner
// lines stay at 1000: border=2 gives 2000 outside and 1000 inside. The frame word picks the outer
// sides and the rules word the inner lines, but border=0 overrides both. With rules=groups nothing
// is drawn inside, since this markup has no row or column groups.
const BorderCase kBorders[] = {
    {"NoBorder", "", "0 0 0 0 0 0"},
    {"BorderZero", "border=0 frame=box rules=all", "0 0 0 0 0 0"},
    {"BorderTwo", "border=2", "2000 2000 2000 2000 1000 1000"},
    {"EmptyBorderIsOnePixel", "border", "1000 1000 1000 1000 1000 1000"},
    {"HorizontalSidesOnly", "border=1 frame=hsides", "1000 0 0 1000 1000 1000"},
    {"VerticalSides", "border=1 frame=vsides rules=none", "0 1000 1000 0 0 0"},
    {"Above", "border=3 frame=above rules=groups", "3000 0 0 0 0 0"},
    {"Below", "border=1 frame=below rules=rows", "0 0 0 1000 1000 0"},
    {"LeftHandSide", "border=1 frame=lhs rules=cols", "0 1000 0 0 0 1000"},
    {"RightHandSide", "border=1 frame=rhs rules=all", "0 0 1000 0 1000 1000"},
    {"VoidWithRows", "border=4 frame=void rules=rows", "0 0 0 0 1000 0"},
    {"UnknownWordsDrawEverything", "border=1 frame=round rules=some", "1000 1000 1000 1000 1000 1000"},
};

class TableBorders : public ::testing::TestWithParam<BorderCase>
{
};

TEST_P(TableBorders, FrameAndRulesGiveTheTablesLines)
{
    auto document = NewSite();
    TableObject* table = PasteTable(*document, TwoByTwo(GetParam().attributes));
    ASSERT_TRUE(table);
    EXPECT_EQ(LineWidths(*table->GetTable()), GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableBorders, ::testing::ValuesIn(kBorders),
                         [](const auto& info) { return std::string(info.param.name); });

DWORD LineColour(const Table::CCellBorder& border)
{
    // A border without a fill, or with one that is not solid, answers a value with its high byte
    // set. That matches none of the colours expected below, so the comparison fails rather than
    // passing by accident.
    const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(border.GetPenFill());
    return fill ? fill->GetColour().GetRGB() : 0xFFFFFFFFu;
}

TEST(WebImportHtmlTables, LightAndDarkColoursShadeTheOuterSidesAndInnerLinesKeepTheBorderColour)
{
    // Colours as the table stores them, red in the low byte.
    constexpr DWORD kRed = 0x0000ff, kGreen = 0x00ff00, kBlue = 0xff0000;
    // The light colour goes to the top and left, the dark one to the right and bottom. Without
    // them the border colour serves the outer sides too, as the second case shows. The markup's
    // #ff0000 is compared as 0x0000ff because the byte order is reversed.
    struct Case
    {
        const char* attributes;
        DWORD top, left, right, bottom, inner;
    } cases[] = {
        {"border=2 bordercolor=#ff0000 bordercolorlight=#00ff00 bordercolordark=#0000ff", kGreen, kGreen, kBlue,
         kBlue, kRed},
        {"border=2 bordercolor=#ff0000", kRed, kRed, kRed, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto document = NewSite();
        TableObject* table = PasteTable(*document, TwoByTwo(c.attributes));
        ASSERT_TRUE(table);
        CTableProxy& grid = *table->GetTable();
        EXPECT_EQ(LineColour(grid.GetCell(0, 0)->GetBorder(1)), c.top);
        EXPECT_EQ(LineColour(grid.GetCell(0, 0)->GetBorder(0)), c.left);
        EXPECT_EQ(LineColour(grid.GetCell(1, 0)->GetBorder(3)), c.right);
        EXPECT_EQ(LineColour(grid.GetCell(0, 1)->GetBorder(2)), c.bottom);
        EXPECT_EQ(LineColour(grid.GetCell(0, 1)->GetBorder(1)), c.inner);
        EXPECT_EQ(LineColour(grid.GetCell(1, 0)->GetBorder(0)), c.inner);
    }
}

TEST(WebImportHtmlTables, APastedBorderedTableIsUndoneWithThePaste)
{
    auto document = NewSite();
    const std::string before = DocumentDump::DumpDocument(*document);
    ASSERT_TRUE(PasteTable(*document, TwoByTwo("border=2 frame=hsides")));
    // A single Undo has to remove the table together with its borders; a border change left as a
    // step of its own would show up as a difference in the dump.
    ASSERT_TRUE(document->GetCmdStack()->Undo());
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(*document)), "");
}

TEST(WebImportHtmlTables, SpansJoinTheirCellsAndLaterCellsSkipWhatTheyCover)
{
    auto document = NewSite();
    // Traced by column: "wide" takes 0 and 1 of the first row, so "c" lands in 2. "tall" takes
    // column 0 of the second and third rows, so "y", though first in its markup row, lands in
    // column 1.
    TableObject* table = PasteTable(*document, QStringLiteral("<table border=1>"
                                                              "<tr><td colspan=2>wide</td><td>c</td></tr>"
                                                              "<tr><td rowspan=2>tall</td><td>b</td><td>x</td></tr>"
                                                              "<tr><td>y</td><td>z</td></tr></table>"));
    ASSERT_TRUE(table);
    CTableProxy& grid = *table->GetTable();
    ASSERT_EQ(grid.GetColumnCount(), 3);
    ASSERT_EQ(grid.GetRowCount(), 3);
    const struct
    {
        int x, y;
        const char16_t* text;  // null: covered by a span
    } places[] = {{0, 0, u"wide"}, {1, 0, nullptr}, {2, 0, u"c"},   {0, 1, u"tall"}, {1, 1, u"b"},
                  {2, 1, u"x"},    {0, 2, nullptr}, {1, 2, u"y"},   {2, 2, u"z"}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << place.x << "," << place.y);
        const Table::CCell* cell = grid.GetCell(place.x, place.y);
        // A covered place still has a cell object in the grid; IsBrokenInto is what tells it from
        // a cell of its own.
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->IsBrokenInto(), place.text == nullptr);
        if (place.text)
            EXPECT_EQ(cell->GetText(), CString(place.text));
    }
}

TEST(WebImportHtmlTables, ATableWithNothingInItsCellsDisappears)
{
    for (const char* html : {"<table border=1><tr><td></td><td></td></tr></table>", "<table><tr><td></td></tr></table>"}) {
        SCOPED_TRACE(html);
        auto document = NewSite();
        const std::string before = DocumentDump::DumpDocument(*document);
        {
            // The engine is run here directly because PasteTable answers null both for a failed
            // run and for a missing table. This test needs the run to succeed, with 0, and still
            // leave no table.
            WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
            engine.SetOptions(HtmlParser::OptionText);
            engine.SetImportWithTables(true);
            ASSERT_EQ(engine.RunFromString(CString(QString::fromLatin1(html))), 0);
        }
        EXPECT_TRUE(ObjectsOn<TableObject>(document->GetSpread(0)).empty());
        EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(*document)), "");
    }
}

TEST(WebImportHtmlTables, CellsTakeTheirBackgroundPaddingAndVerticalAlignment)
{
    auto document = NewSite();
    TableObject* table = PasteTable(
        *document, QStringLiteral("<table cellpadding=20><tr><td bgcolor=#ff0000 valign=bottom>a</td>"
                                  "<td valign=top>b</td><td>c</td></tr></table>"));
    ASSERT_TRUE(table);
    CTableProxy& grid = *table->GetTable();
    const auto* red = dynamic_cast<const VorelGDI::CFillSolid*>(grid.GetCell(0, 0)->GetBrushFill());
    ASSERT_TRUE(red);
    EXPECT_EQ(red->GetColour().GetRGB(), 0x0000ffu);
    // A cell without bgcolor has no fill object at all, not a white one.
    EXPECT_EQ(grid.GetCell(1, 0)->GetBrushFill(), nullptr);
    // The third cell names no valign and is expected in the centre.
    const int expected[] = {Story::VAlign::Bottom, Story::VAlign::Top, Story::VAlign::Center};
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(grid.GetCell(x, 0)->GetVAlignType(), expected[x]);
        const CRect margins = grid.GetCell(x, 0)->GetMargin();
        // Each margin is at least the padding, twenty pixels.
        for (LONG margin : {margins.left, margins.top, margins.right, margins.bottom})
            EXPECT_GE(margin, 20 * WebImportHtml::kUnitsPerPixel);
    }
}

TEST(WebImportHtmlTables, AColumnWithoutAWidthTakesWhatTheOthersLeaveOfTheTable)
{
    constexpr int k = WebImportHtml::kUnitsPerPixel;
    // The box is 200 pixels wide. Widths 60 and 40 leave 100 for the open column. Widths 150 and
    // 100 already exceed the box, so nothing is left and the open column gets 72000 units instead.
    // With no widths given, the three columns share the box equally.
    struct Case
    {
        const char* widths[3];
        int expected[3];
    } cases[] = {
        {{"60", "40", ""}, {60 * k, 40 * k, 100 * k}},
        {{"150", "100", ""}, {150 * k, 100 * k, 72000}},
        {{"", "", ""}, {200 * k / 3, 200 * k / 3, 200 * k / 3}},
    };
    for (const Case& c : cases) {
        QString row;
        // An empty string leaves the width attribute out altogether, rather than writing one with
        // no value.
        for (const char* width : c.widths)
            row += *width ? QStringLiteral("<td width=%1>x</td>").arg(QString::fromLatin1(width))
                          : QStringLiteral("<td>x</td>");
        SCOPED_TRACE(row.toStdString());
        auto document = NewSite();
        // The table's box is 200 by 40 pixels.
        TableObject* table = PasteTable(*document, QStringLiteral("<table><tr>%1</tr><tr></tr></table>").arg(row));
        ASSERT_TRUE(table);
        CTableProxy& grid = *table->GetTable();
        ASSERT_EQ(grid.GetColumnCount(), 3);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(grid.GetColWidth(x), c.expected[x]) << x;
        // The row without cells is no row; the one row fills the height.
        ASSERT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(grid.GetRowHeight(0), 40 * k);
        // The object is as wide as its columns together, so in the second case it grows beyond the
        // 200 pixels of its box.
        EXPECT_EQ(table->GetSize().cx, c.expected[0] + c.expected[1] + c.expected[2]);
    }
}

} // namespace
