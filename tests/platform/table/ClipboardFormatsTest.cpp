/*
 * Takes cells through the clipboard forms and back: CSV text is parsed into a grid, a table range
 * is exported and imported into another table, and the native bytes are cut short to see them
 * refused. The export test runs the full path, from COleDataSource through QMimeData and
 * COleDataObject to the format that CImporter picks.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>

#include "TableDump.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/table/CCell.h"
#include "platform/table/CExporter.h"
#include "platform/table/CImportFormatCsv.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CImporter.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/CUndoCells.h"

using namespace Table;
using namespace TableTest;

namespace {

// Writes | between cells and ; after each row. It walks the full width for every row, so a short
// row shows its missing cells as empty: a,b over c gives a|b;c|;.
std::string Cells(const CImportFormatTabbedText& format)
{
    std::string out;
    for (int y = 0; y < format.GetDataHeight(); ++y) {
        for (int x = 0; x < format.GetDataWidth(); ++x)
            out += (x ? "|" : "") + format.GetText(x, y).ToQString().toStdString();
        out += ";";
    }
    return out;
}

} // namespace

TEST(ClipboardFormatsTest, CsvFields)
{
    struct Row
    {
        const char* text;
        const char* cells;
    };
    // A CR LF pair, a lone LF and a lone CR each end one row, so two CRs in a row leave an empty
    // row between a and b. A line end at the close of the text adds no further row.
    const Row rows[] = {
        {"a,b\r\nc,d\r\n", "a|b;c|d;"},
        {"a,b\nc", "a|b;c|;"},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", "x, y|say \"hi\";"},
        {"\"two\nlines\",z\n", "two\nlines|z;"},
        {",,\n", "||;"},
        // An unclosed quote runs to the end of the text.
        {"\"open,end", "open,end;"},
        {"a\r\rb\n", "a;;b;"},
    };
    for (const Row& row : rows) {
        CImportFormatCsv csv;
        ASSERT_TRUE(csv.ParseCsv(QString::fromUtf8(row.text))) << row.text;
        EXPECT_EQ(Cells(csv), row.cells) << row.text;
    }
    CImportFormatCsv empty;
    EXPECT_FALSE(empty.ParseCsv(QString()));
}

// A few bytes of commas and line ends cannot make more cells than the limit.
TEST(ClipboardFormatsTest, CsvIsCappedLikeTabbedText)
{
    CImportFormatCsv wide;
    ASSERT_TRUE(wide.ParseCsv(QString(200000, u',')));
    EXPECT_EQ(wide.GetDataWidth(), CImportFormatTabbedText::kMaxColumns);
    CImportFormatCsv tall;
    QString lines;
    // 499 commas make 500 cells a line, so 300 lines ask for 150,000 cells. The cut falls between
    // rows: the height is how many rows of 500 fit in the limit.
    for (int i = 0; i < 300; ++i)
        lines += QString(499, u',') + u'\n';
    ASSERT_TRUE(tall.ParseCsv(lines));
    EXPECT_LE((long long)tall.GetDataWidth() * tall.GetDataHeight(), CImportFormat::kMaxCells);
    EXPECT_EQ(tall.GetDataHeight(), CImportFormat::kMaxCells / 500);
}

// Copied cells offer the program's own form, tabbed text and CSV; the
// importer prefers the own form when formatting is kept, else CSV.
TEST(ClipboardFormatsTest, ExportedCellsImportBack)
{
    Fixture from(3, 2);
    from.SetTexts({{u"a", u"b,c", u"=1+2"}, {u"d", u"", u"f"}});
    // Works out =1+2 before the export, since text and CSV carry the result 3 while the native
    // form carries the formula.
    from.table.RefreshChangedCells();
    const CTableFormat percent(CString(u"0.#%"), true);
    from.table.GetCell(1, 1)->SetFormat(&percent);
    COleDataSource source;
    CExporter().CacheData(source, from.table, CRange(0, 0, 3, 2));
    QByteArray text;
    ASSERT_TRUE(source.GetData(CF_UNICODETEXT, text));
    EXPECT_EQ(text.toStdString(), "a\tb,c\t3\r\nd\t\tf\r\n");
    QByteArray csv;
    ASSERT_TRUE(source.GetData(RegisterClipboardFormat(CString(u"Csv")), csv));
    EXPECT_EQ(csv.toStdString(), "a,\"b,c\",3\r\nd,,f\r\n");

    std::unique_ptr<QMimeData> mime(source.CreateMimeData());
    COleDataObject data;
    data.Attach(mime.get());
    std::unique_ptr<CImportFormat> native(CImporter().NewOleFormat(data, true, true));
    ASSERT_TRUE(dynamic_cast<CImportFormatNative*>(native.get()));
    Fixture to(4, 4);
    CUndoCells undo;
    // The target is the single cell 1, 1, and the import grows it to the 3 by 2 size of the data.
    // Source cell x, y lands at x + 1, y + 1, so the format set on the empty cell 1, 1 is looked
    // for at 2, 2.
    EXPECT_EQ(native->Import(to.table, &undo, CRange(1, 1, 2, 2)), CRange(1, 1, 4, 3));
    EXPECT_EQ(to.table.GetCell(3, 1)->GetFormula(), CString(u"=1+2"));
    ASSERT_NE(to.table.GetCell(2, 2)->GetFormat(), nullptr);
    EXPECT_EQ(to.table.GetCell(2, 1)->GetText(), CString(u"b,c"));
    std::unique_ptr<CImportFormat> plain(CImporter().NewOleFormat(data, false, true));
    ASSERT_TRUE(dynamic_cast<CImportFormatCsv*>(plain.get()));
    // Undo gives the cells back.
    ASSERT_TRUE(undo.RestoreCells(to.table));
    EXPECT_TRUE(to.table.GetCell(3, 1)->GetText().IsEmpty());
}

// A damaged own form is refused whole.
TEST(ClipboardFormatsTest, DamagedNativeFormIsRefused)
{
    Fixture from(2, 2);
    from.SetTexts({{u"a", u"b"}, {u"c", u"d"}});
    const QByteArray bytes = CImportFormatNative::Write(from.table, CRange(0, 0, 2, 2));
    ASSERT_FALSE(bytes.isEmpty());
    CImportFormatNative whole;
    EXPECT_TRUE(whole.SetBytes(bytes));
    EXPECT_EQ(whole.GetDataWidth(), 2);
    // The last cut lacks a single byte, so even a nearly complete form must be refused.
    for (int cut : {1, 8, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        CImportFormatNative part;
        EXPECT_FALSE(part.SetBytes(bytes.left(cut))) << cut;
        EXPECT_EQ(part.GetDataWidth(), 0);
    }
}
