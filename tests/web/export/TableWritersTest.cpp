/*
 * Writes tables from a document page as HTML and compares the markup with exact strings, patterns
 * and pictures. One fixture holds the page, the table and the object writer; a test changes cells,
 * has the table laid out again and passes it to one of two writers. The simple writer makes a real
 * HTML table, while the other gives each cell's text a positioned column. Exporting a single cell
 * follows the same choice by the table's HTML flag. Sizes are set in document units and expected
 * in pixels, so nearly every number goes through one scale constant.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "document/DocumentKeyValues.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "platform/common/ResourceStrings.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/webinfo/NodeAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CRange.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportSimpleTableVisitor.h"
#include "web/export/visitors/HTMLExportTableVisitor.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"

namespace {

// Document units to a pixel: a column of 100 pixels is 75000 units.
constexpr int kPx = 750;

// Colour words hold red in their low byte.
const VorelGDI::CFillSolid kBlue(0xFF0000, CString(), 255);
// The low byte FF is red and the middle byte FF is green, so this appears in CSS as #ffff00, and
// the blue above as #0000ff.
const VorelGDI::CFillSolid kYellow(0x00FFFF, CString(), 255);

// An HTML table of 100 by 40 pixels a cell at (20, 30) of page 0, and the
// object writer of that page.
struct TablePage : TextExportFixture
{
    // Takes rows before columns, whereas Cell takes the column first. The visitor can be bound to
    // the exporter here because the base class, which holds it, is built earlier.
    TablePage(int rows, int columns) : visitor(&exporter, 1)
    {
        // A page has to be made current before the exporter is asked for it on the next line.
        exporter.MakePageCurrent(0);
        Spread* spread = exporter.GetCurrentPage();
        EXPECT_TRUE(spread);
        object = new TableObject;
        object->SetSize(CSize(columns * 100 * kPx, rows * 40 * kPx));
        object->InitTable(&fixture.GetDocument(), rows, columns, false);
        object->SetHtmlTable(true);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(20 * kPx, 30 * kPx)));
        // The ids of rows and cells are built on this one, as in table1_R01C01.
        object->SetObjectID(CString(u"table1"));
        // With margins cleared, padding is 0px wherever a test sets none, which keeps the expected
        // strings short.
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                Cell(x, y).SetMargin(CRect(0, 0, 0, 0));
        spread->GetNextLayer()->AddObject(object, true);
    }
    // The object is taken out of its layer before it is deleted, so the layer keeps no pointer to
    // it. This body runs before the base class is destroyed, while the document still exists.
    ~TablePage() { object->Unlink(); delete object; }

    CTableProxy& Table() const { return *object->GetTable(); }
    Table::CCell& Cell(int x, int y) const { return *Table().GetCell(x, y); }
    QString Write(bool noRows = false)
    {
        // Tests change sizes and text after the table was made, so it is laid out again before the
        // writer reads it.
        object->Recompose();
        HTMLExportSimpleTableVisitor writer(visitor, *object, noRows);
        EXPECT_TRUE(writer.WriteTable());
        return body.Text;
    }

    HTMLExportVisitor visitor;
    TableObject* object = nullptr;
};

// Returns whole matches, not groups, so callers can compare complete tags.
QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    const QRegularExpression expression(pattern);
    for (auto it = expression.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

} // namespace

TEST(SimpleTableWriter, AMergedBlockIsOneCellSpanningItsRowsAndColumns)
{
    TablePage page(2, 2);
    // The ends of a range are exclusive: (0, 0, 2, 2) covers all four cells, and (1, 0, 2, 1) in
    // later tests is just the second cell of the first row.
    ASSERT_TRUE(page.Table().SetRangeBreaks(Table::CRange(0, 0, 2, 2), true));
    page.Cell(0, 0).SetText(CString(u"Merged"));
    const QString html = page.Write();
    // The second row has no cell of its own: an empty row would not be
    // HTML, so only the first is written.
    EXPECT_EQ(Matches(html, QStringLiteral("<tr[^>]*>")).size(), 1);
    EXPECT_EQ(Matches(html, QStringLiteral("</tr>")).size(), 1);
    const QStringList cells = Matches(html, QStringLiteral("<td[^>]*>"));
    ASSERT_EQ(cells.size(), 1);
    // The one cell covers the whole table, so both its sizes are 100%.
    EXPECT_EQ(cells[0].toStdString(),
              "<td id=\"table1_R01C01\" style=\"width:100%; height:100%; vertical-align:top; padding:0px;\" "
              "rowspan=\"2\" colspan=\"2\">");
    EXPECT_TRUE(html.startsWith(u"<table id=\"table1\" cellspacing=\"0\" cellpadding=\"0\" style=\" border-collapse: "
                                u"collapse; position:absolute; left:20px; top:30px; width:200px; height:80px;\">"))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<tr id=\"table1_R01\">"));
    EXPECT_TRUE(html.contains(u">Merged</span></p>"));
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("merged.html"))));
}

TEST(SimpleTableWriter, CellsCarryTheirSizesAlignmentPaddingBordersAndFills)
{
    TablePage page(2, 3);
    page.Table().SetColWidth(0, 50 * kPx);
    page.Table().SetColWidth(1, 150 * kPx);
    page.Table().SetColWidth(2, 100 * kPx);
    page.object->SetSize(CSize(300 * kPx, 80 * kPx));
    page.Cell(1, 0).SetVAlignType(2);
    page.Cell(2, 0).SetVAlignType(1);
    // Type 4 is expected to come out as top, the same as the cells whose type is never set.
    page.Cell(0, 1).SetVAlignType(4);
    page.Cell(0, 0).SetMargin(CRect(3 * kPx, 3 * kPx, 3 * kPx, 3 * kPx));
    // The margins are given as left 4, top 1, right 2, bottom 3, but CSS lists top, right, bottom,
    // left, so 1px 2px 3px 4px is expected. Four equal margins shrink to one value.
    page.Cell(1, 0).SetMargin(CRect(4 * kPx, 1 * kPx, 2 * kPx, 3 * kPx));
    const VorelGDI::CLineStyleSolid two(2 * kPx);
    const VorelGDI::CLineStyleSolid hairline(kPx / 2);
    // An edge belongs to both cells that share it: this box also gives the next cell a left border
    // and the cell below a top border.
    page.Table().SetBorder(Table::CRange(0, 0, 1, 1), Table::BorderApply::All, &kBlue, &two);
    page.Table().SetBorder(Table::CRange(1, 0, 2, 1), Table::BorderApply::Top, &kBlue, &two);
    // Half a pixel is too thin to be written, so neither this cell's bottom nor the top of the
    // cell below it shows a border.
    page.Table().SetBorder(Table::CRange(1, 0, 2, 1), Table::BorderApply::Bottom, &kBlue, &hairline);
    page.Table().SetFill(Table::CRange(2, 1, 3, 2), &kYellow, nullptr, false);
    page.Cell(1, 1).SetText(CString(u"text"));
    // Ids of rows off, of cells by the document's default.
    page.object->SetWriteIds(0, 0, 2, 0);
    page.fixture.GetDocument().GetKeyValues().m_bWriteIdCell = false;
    const QString html = page.Write();
    // The table's box takes in its outer border lines: 82 pixels high.
    EXPECT_TRUE(html.contains(u"width:302px; height:82px;"));
    const QStringList cells = Matches(html, QStringLiteral("<td[^>]*>"));
    ASSERT_EQ(cells.size(), 6) << html.toStdString();
    // Percentages are taken of the box with its borders: 40 of 82 pixels gives 49%, where 40 of 80
    // would give 50%. The widths 50, 150 and 100 of 302 round to 17%, 50% and 33%.
    const char* expected[] = {
        "<td style=\"width:17%; height:49%; vertical-align:top; padding:3px; border:2px solid #0000ff;\">",
        "<td style=\"width:50%; height:49%; vertical-align:bottom; padding:1px 2px 3px 4px; border-top:2px solid "
        "#0000ff; border-left:2px solid #0000ff;\">",
        "<td style=\"width:33%; height:49%; vertical-align:middle; padding:0px;\">",
        "<td style=\"width:17%; height:49%; vertical-align:top; padding:0px; border-top:2px solid #0000ff;\">",
        "<td style=\"width:50%; height:49%; vertical-align:top; padding:0px;\">",
        "<td style=\"width:33%; height:49%; vertical-align:top; padding:0px; background-color:#ffff00;\">",
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cells[i].toStdString(), expected[i]) << i;
    EXPECT_EQ(Matches(html, QStringLiteral("<tr>")).size(), 2);
    // Empty cells hold a non-breaking space; the text cell its paragraph.
    EXPECT_EQ(Matches(html, QStringLiteral(">\\s*&nbsp;</td>")).size(), 5) << html.toStdString();
    EXPECT_EQ(Matches(html, QStringLiteral("<p class=\"[^\"]+\"><span class=\"[^\"]+\">text</span></p>\\s*</td>")).size(), 1);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cells.html"))));
}

TEST(SimpleTableWriter, BordersAreWrittenOnlyWhenABrowserWouldShowThem)
{
    const VorelGDI::CFillLinear gradient;
    // The widths are 750, 749 and 2950 units. Divided by 750 and cut off, they give 1, 0 and 3
    // pixels, although 2950 is nearly four.
    const VorelGDI::CLineStyleSolid one(kPx), thin(kPx - 1), three(3 * kPx + 700);
    const VorelGDI::CLineStyleNone none;
    // An empty css means that no border is written. A gradient gives that result as well, since it
    // has no single colour to name.
    struct Case
    {
        const char* name;
        const VorelGDI::CFill* fill;
        const VorelGDI::CLineStyle* line;
        const char* css;
    } cases[] = {
        {"one pixel", &kBlue, &one, "1px solid #0000ff"},
        {"width truncated", &kYellow, &three, "3px solid #ffff00"},
        {"below a pixel", &kBlue, &thin, ""},
        {"no line", &kBlue, &none, ""},
        {"gradient colour", &gradient, &one, ""},
        {"no colour", nullptr, &one, ""},
    };
    for (const Case& c : cases) {
        // A new border for each case keeps the fill and line of the case before from showing
        // through.
        Table::CCellBorder border;
        border.SetPenFill(c.fill);
        border.SetLineStyle(c.line);
        EXPECT_EQ(HTMLExportSimpleTableVisitor::FormatBorder(border).ToQString().toStdString(), c.css) << c.name;
    }
}

TEST(SimpleTableWriter, AGradientCellFillBecomesABackgroundPicture)
{
    TablePage page(1, 2);
    // Black to white across the second cell: a cell's fill is kept over
    // the fills' control square, which the cell stretches over itself.
    VorelGDI::CFillLinear gradient;
    gradient.SetDefaultControls(VorelGDI::CFill::GetDefaultControlRect());
    page.Table().SetFill(Table::CRange(1, 0, 2, 1), &gradient, nullptr, false);
    const QString html = page.Write();
    static const QRegularExpression image(QStringLiteral("background-image:url\\(([^)]+)\\);"));
    const auto match = image.match(html);
    ASSERT_TRUE(match.hasMatch()) << html.toStdString();
    // The address in the style is relative to the output folder, so the same text opens the
    // picture there.
    const QImage written(page.out.File(match.captured(1)));
    ASSERT_FALSE(written.isNull()) << match.captured(1).toStdString();
    // The picture has the cell's size in pixels, one to one.
    EXPECT_EQ(written.size(), QSize(100, 40));
    EXPECT_EQ(qAlpha(written.pixel(50, 20)), 255);
    // A linear run from 0 to 255 over 100 pixels gives about 6 at the left sample and 249 at the
    // right. The limits 40 and 215 leave room for rounding while still proving the direction.
    EXPECT_LT(qRed(written.pixel(2, 20)), 40);
    EXPECT_GT(qRed(written.pixel(97, 20)), 215);
    // No warning may appear here, in contrast to the fill that is too large for a bitmap.
    EXPECT_EQ(page.exporter.GetWarnings().GetCount(), 0);
}

TEST(SimpleTableWriter, WithoutRowsOnlyTheCellsAreWritten)
{
    TablePage page(1, 2);
    // The flag leaves out the row tags but still writes each of the row's cells.
    const QString html = page.Write(true);
    EXPECT_FALSE(html.contains(u"<tr"));
    EXPECT_EQ(html.count(u"<td"), 2);
}

TEST(SimpleTableWriter, AttackStringsInTitleAndCellTextStayText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    // Each string gets a column of its own, and the last one also serves as the table's title, so
    // both attribute values and text are covered.
    TablePage page(1, int(attacks.size()));
    page.object->GetWebExportInfo(true)->SetTitleText(CString(attacks.back()));
    for (int x = 0; x < attacks.size(); ++x)
        page.Cell(x, 0).SetText(CString(attacks[x]));
    const QString html = page.Write();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("attacks.html"))));
    // Matches only lowercase element names with attributes in closed double quotes. A quote that
    // ended an attribute early would break the match and leave its bracket for the last check.
    static const QRegularExpression tag(QStringLiteral("<(/?[a-z0-9]+)((?: [a-z]+=\"[^\"]*\")*)>"));
    QSet<QString> elements;
    for (auto it = tag.globalMatch(html); it.hasNext();)
        elements << it.next().captured(1);
    // The set has to be equal, not merely contain these names, so any further element that a
    // string brought into the page fails the test.
    EXPECT_EQ(elements, (QSet<QString>{QStringLiteral("table"), QStringLiteral("/table"), QStringLiteral("tr"),
                                        QStringLiteral("/tr"), QStringLiteral("td"), QStringLiteral("/td"),
                                        QStringLiteral("p"), QStringLiteral("/p"), QStringLiteral("span"),
                                        QStringLiteral("/span")}));
    // Once all proper tags are removed, a remaining bracket would have come from the text itself.
    // The removal works on a copy because it changes the string in place.
    EXPECT_FALSE(QString(html).remove(tag).contains(u'<'));
}

TEST(TableTextWriter, EachCellsTextIsAPositionedColumnOfItsOwn)
{
    TablePage page(2, 2);
    page.object->SetHtmlTable(false);
    // The range covers both cells of the second row, leaving three texts for four cells.
    ASSERT_TRUE(page.Table().SetRangeBreaks(Table::CRange(0, 1, 2, 2), true));
    page.Cell(0, 0).SetText(CString(u"first"));
    page.Cell(1, 0).SetText(CString(u"second"));
    page.Cell(0, 1).SetText(CString(u"merged"));
    page.object->Recompose();
    HTMLExportTableVisitor writer(page.visitor, *page.object);
    writer.VisitTable(page.Table());
    const QString& html = page.body.Text;
    EXPECT_FALSE(html.contains(u"<table"));
    EXPECT_FALSE(html.contains(u"<td"));
    // Three matches in this order show that the cells are written row by row and that the merged
    // text is not repeated for the cell it covers.
    const QStringList texts = Matches(html, QStringLiteral("(first|second|merged)"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("merged")}));
    // Each column sits in a positioned div, the merged cell in one only.
    EXPECT_EQ(Matches(html, QStringLiteral("<div[^>]*position:absolute")).size(), 3) << html.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("columns.html"))));
}

TEST(SimpleTableWriter, ACellFillTooLargeForABitmapLeavesTheCellWithoutBackground)
{
    TablePage page(1, 1);
    // A page and a cell wider than any bitmap may be.
    page.exporter.GetCurrentPage()->GetPage(0)->SetRect(CRect(0, 0, 40000 * kPx, 1000 * kPx));
    page.object->SetSize(CSize(34000 * kPx, 40 * kPx));
    // The column's right edge is moved along with the object's size, so the cell itself has the
    // full width.
    page.Table().SetLimX(1, 34000 * kPx);
    VorelGDI::CFillLinear gradient;
    page.Table().SetFill(Table::CRange(0, 0, 1, 1), &gradient, nullptr, false);
    const QString html = page.Write();
    // The table must be complete in spite of the lost picture: the failure costs the background,
    // not the export.
    EXPECT_TRUE(html.contains(u"<table id=\"table1\""));
    EXPECT_TRUE(html.contains(u"</table>"));
    EXPECT_FALSE(html.contains(u"background-image"));
    const WebExportWarningList& warnings = page.exporter.GetWarnings();
    // The loss is reported once, so the user learns why the background is absent.
    ASSERT_EQ(warnings.GetCount(), 1);
    EXPECT_EQ(warnings.GetAt(0).GetKind(), 8);
    EXPECT_EQ(warnings.GetAt(0).GetText(), LoadResString(6718));
}

TEST(TableCellExport, OneCellIsWrittenAsTheTableIsPublished)
{
    TablePage page(1, 2);
    page.Cell(1, 0).SetText(CString(u"only"));
    page.object->Recompose();
    // Separate targets keep the head and the body apart, so the checks see only the cell's own
    // markup.
    StringTarget head, body;
    EXPECT_TRUE(page.exporter.ExportTableCellToTargets(page.object, &page.Cell(1, 0), &head, &body));
    EXPECT_FALSE(body.Text.contains(u"<tr"));
    EXPECT_FALSE(body.Text.contains(u"<table"));
    EXPECT_EQ(Matches(body.Text, QStringLiteral("<td[^>]*>")).size(), 1);
    EXPECT_TRUE(body.Text.contains(u">only</span>"));

    // The same call now yields a positioned column instead of a table cell, because the choice
    // follows this flag.
    page.object->SetHtmlTable(false);
    // New targets are used so that nothing from the first export can satisfy the checks on the
    // second.
    StringTarget columnHead, column;
    EXPECT_TRUE(page.exporter.ExportTableCellToTargets(page.object, &page.Cell(1, 0), &columnHead, &column));
    EXPECT_FALSE(column.Text.contains(u"<td"));
    EXPECT_EQ(Matches(column.Text, QStringLiteral("<div[^>]*position:absolute")).size(), 1) << column.Text.toStdString();
    EXPECT_TRUE(column.Text.contains(u">only</span>"));
}

// A cell's code items stand before, inside the style and the tag of, and
// after its cell; in a table drawn as a picture they stand around the
// cell's text column; the files they use are copied.
TEST(TableCellCode, CellCodeItemsStandAtTheirPlacements)
{
    // The same codes go through both writers, each time with a page of their own.
    for (const bool html : {true, false}) {
        SCOPED_TRACE(html);
        TablePage page(1, 2);
        page.object->SetHtmlTable(html);
        page.Cell(0, 0).SetText(CString(u"first"));
        page.Cell(1, 0).SetText(CString(u"second"));
        auto* cell = dynamic_cast<TableCellProxy*>(&page.Cell(1, 0));
        ASSERT_NE(cell, nullptr);
        const std::pair<int, const char16_t*> codes[] = {{6847, u"<!--before-->"},
                                                         {6848, u"color:red;"},
                                                         {6849, u"lang=\"x6849\""},
                                                         {6850, u"<!--after-->"}};
        // The lookup returns a pointer into the cell's annotations, and the code is written
        // through it, so each placement must already exist there.
        for (const auto& [placement, code] : codes)
            *cell->GetAnnotationPart().FindAnnotation(placement) = CString(code);
        // The source folder lives until the end of the pass, so the file is still there when the
        // writer copies it.
        TempDir source;
        WriteAll(source.File("cell.js"), "var cell;");
        Kernel::CPtr<FileResource> resource(new FileResource());
        ASSERT_TRUE(resource->Create(CString(source.File("cell.js")), false, nullptr));
        WebOutputFile output;
        // This name decides where the copy lands in the output folder, as the read at the end of
        // the loop shows.
        output.SetName(u"cell.js");
        cell->GetAnnotationPart().AddResource(resource, &output);
        QString written;
        if (html) {
            written = page.Write();
            // The style code follows the cell's own declarations inside the same attribute, and
            // the tag code comes after that attribute as the last one. The code placed before sits
            // right behind the closing tag of the first cell.
            EXPECT_TRUE(written.contains(QRegularExpression(QStringLiteral(
                "</td><!--before-->\r\n\\s*<td [^>]*style=\"[^\"]* color:red;\" lang=\"x6849\">\r\n[^<]*<p [^>]*>"
                "<span [^>]*>second</span></p>\r\n\\s*</td>\r\n\\s*<!--after-->\r\n"))))
                << written.toStdString();
        } else {
            page.object->Recompose();
            HTMLExportTableVisitor(page.visitor, *page.object).VisitTable(page.Table());
            written = page.body.Text;
            // There is no tag or style of a table cell here, so only the codes before and after
            // are looked for, directly around the column's div.
            EXPECT_TRUE(written.contains(QRegularExpression(
                QStringLiteral("<!--before-->\r\n<div [^>]*>\r\n(.|\r|\n)*second(.|\r|\n)*</div>\r\n<!--after-->"))))
                << written.toStdString();
            // The first cell's text comes before the second cell's code.
            EXPECT_LT(written.indexOf(u"first"), written.indexOf(u"<!--before-->"));
        }
        // Counting guards against the code being written for the first cell too, or twice for its
        // own.
        EXPECT_EQ(written.count(u"<!--before-->"), 1);
        EXPECT_EQ(ReadAll(page.out.File("cell.js")), QByteArray("var cell;"));
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cellcode.html"))));
    }
}
