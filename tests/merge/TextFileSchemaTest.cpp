/*
 * Follows text files from raw bytes to filtered records. TextFileSchema turns a format and its
 * columns into section lines and back, the two layout classes split preview lines into fields and
 * names, and TextSourceReader uses a schema to fill a DataRowset. CADOMappedRecordset then filters
 * and sorts such rows. The helpers flatten results into one string, so a table row can state its
 * whole expected outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/DelimitedTextLayout.h"
#include "merge/FixedWidthLayout.h"
#include "merge/TextFileLines.h"
#include "merge/TextFileSchema.h"
#include "merge/TextSourceReader.h"
#include "platform/data/DataRowset.h"
#include "support/TempDir.h"

namespace {

// Adds no separator because the schema lines carry their own line ends.
std::string Joined(const std::vector<CString>& lines)
{
    std::string text;
    for (const CString& line : lines)
        text += line.ToQString().toStdString();
    return text;
}

std::string Joined(const QStringList& fields)
{
    return fields.join(u'|').toStdString();
}

std::string Breaks(const std::vector<unsigned>& breaks)
{
    std::string text;
    for (unsigned b : breaks)
        text += (text.empty() ? "" : ",") + std::to_string(b);
    return text;
}

// Every record, fields joined by "|", records by "/".
std::string Records(DataRowset& rows)
{
    std::string text;
    // MoveTo fails past the last record, which ends the loop, so an empty rowset gives an empty
    // string. Moving changes the rowset's position, hence the non-const parameter.
    for (int r = 0; rows.MoveTo(r); ++r) {
        text += r ? "/" : "";
        for (int c = 0; c < rows.GetColumnCount(); ++c)
            text += (c ? "|" : "") + rows.GetText(c).toStdString();
    }
    return text;
}

std::string Names(const DataRowset& rows)
{
    std::string text;
    for (int c = 0; c < rows.GetColumnCount(); ++c)
        text += (c ? "|" : "") + rows.GetColumnName(c).toStdString();
    return text;
}

} // namespace

// The section lines for each format, and the same lines read back.
TEST(TextFileSchemaTest, LinesForEachFormatReadBack)
{
    struct Row
    {
        TextFileSchema::Format format;
        const char* other;
        const char* qualifier;
        bool header;
        std::vector<TextFileSchema::Column> columns;
        const char* lines;
    };
    // A column is a name and a width, and width 0 leaves the Width part out of its line. Names are
    // tidied on writing: " \"Town\" " loses its blanks and quotes, and an empty name in second
    // place becomes "F2".
    const Row rows[] = {
        {TextFileSchema::CommaDelimited, "", "\"", true, {{"Name", 0}, {" \"Town\" ", 0}},
         "[Textfile.txt]\nFormat=CSVDelimited\nTextDelimiter=\"\nColNameHeader=True\nCol1=\"Name\" Text\n"
         "Col2=\"Town\" Text\n"},
        {TextFileSchema::TabDelimited, "", "", false, {{"F1", 0}},
         "[Textfile.txt]\nFormat=TabDelimited\nTextDelimiter=\nColNameHeader=False\nCol1=\"F1\" Text\n"},
        {TextFileSchema::SpaceDelimited, "", "'", false, {},
         "[Textfile.txt]\nFormat=Delimited(' ')\nTextDelimiter='\nColNameHeader=False\n"},
        {TextFileSchema::OtherDelimited, ";", "", true, {{"A", 0}, {"", 0}},
         "[Textfile.txt]\nFormat=Delimited(;)\nTextDelimiter=\nColNameHeader=True\nCol1=\"A\" Text\n"
         "Col2=\"F2\" Text\n"},
        {TextFileSchema::OtherDelimited, "", "", false, {{"F1", 0}},
         "[Textfile.txt]\nFormat=Delimited()\nTextDelimiter=\nColNameHeader=False\nCol1=\"F1\" Text\n"},
        // The qualifier stands for fixed-width files too.
        {TextFileSchema::FixedLength, "", "\"", false, {{"F1", 4}, {"F2", 3}},
         "[Textfile.txt]\nFormat=FixedLength\nTextDelimiter=\"\nColNameHeader=False\nCol1=\"F1\" Text Width 4\n"
         "Col2=\"F2\" Text Width 3\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lines);
        TextFileSchema schema;
        schema.format = row.format;
        schema.otherDelimiter = QString::fromUtf8(row.other);
        schema.qualifier = QString::fromUtf8(row.qualifier);
        schema.header = row.header;
        schema.columns = row.columns;
        const std::vector<CString> lines = schema.BuildLines();
        EXPECT_EQ(Joined(lines), row.lines);

        // Parsed into a fresh schema, so a value that Parse failed to set would show as a default
        // and not as a leftover.
        TextFileSchema read;
        ASSERT_TRUE(read.Parse(lines));
        EXPECT_EQ(read.format, row.format);
        EXPECT_EQ(read.otherDelimiter.toStdString(), row.other);
        EXPECT_EQ(read.qualifier.toStdString(), row.qualifier);
        EXPECT_EQ(read.header, row.header);
        // Columns are compared through rebuilt lines because writing has already tidied them: "
        // \"Town\" " comes back as Town and would not equal the row's own column.
        EXPECT_EQ(Joined(read.BuildLines()), row.lines) << "the lines survive a reading";
    }
}

// Lines no reader could follow are refused rather than read as something
// else.
TEST(TextFileSchemaTest, BrokenLinesAreRefused)
{
    // In order: no Format line, a delimiter of two characters, Col2 without Col1, a fixed-width
    // column without a width, a line that is no key and value, and no lines at all.
    const std::vector<std::vector<const char16_t*>> broken = {
        {u"[a.txt]\n", u"TextDelimiter=\n"},
        {u"[a.txt]\n", u"Format=Delimited(ab)\n"},
        {u"[a.txt]\n", u"Format=CSVDelimited\n", u"Col2=\"B\" Text\n"},
        {u"[a.txt]\n", u"Format=FixedLength\n", u"Col1=\"A\" Text\n"},
        {u"[a.txt]\n", u"Format=CSVDelimited\n", u"garbage\n"},
        {},
    };
    for (const auto& texts : broken) {
        std::vector<CString> lines;
        for (const char16_t* text : texts)
            lines.emplace_back(text);
        TextFileSchema schema;
        EXPECT_FALSE(schema.Parse(lines)) << Joined(lines);
    }
}

// The delimited page's splitting: the qualifier toggles and goes, a
// trailing delimiter adds nothing, an empty one keeps lines whole.
TEST(DelimitedTextLayoutTest, FieldsAsThePreviewSplitsThem)
{
    struct Row
    {
        const char* line;
        const char* qualifier;
        const char* delimiter;
        const char* fields;
    };
    // Doubled qualifiers toggle twice and vanish, so x""y becomes xy; the record reader tested
    // below keeps one quote instead. With no qualifier set, quotes are plain characters, and the
    // comma between them splits the last row into three fields.
    const Row rows[] = {
        {"\"a,b\",z", "\"", ",", "a,b|z"},
        {"a,b,", "\"", ",", "a|b"},
        {"a,,b", "\"", ",", "a||b"},
        {"x\"\"y,z", "\"", ",", "xy|z"},
        {"'a;b';c", "'", ";", "a;b|c"},
        {"a\tb c", "", "\t", "a|b c"},
        {"a,b c", "", "", "a,b c"},
        {"\"a,b\",z", "", ",", "\"a|b\"|z"},
    };
    for (const Row& row : rows) {
        DelimitedTextLayout layout;
        layout.Parse({QString::fromUtf8(row.line)}, false, QString::fromUtf8(row.qualifier),
                     QString::fromUtf8(row.delimiter));
        ASSERT_EQ(layout.GetRows().size(), 1u);
        EXPECT_EQ(Joined(layout.GetRows()[0]), row.fields) << row.line;
    }
}

// Names from the header line (split with no regard for quotes), widths one
// past the longest entry, the preview padded to them with a break after
// each column, and made-up names for columns the header lacks.
TEST(DelimitedTextLayoutTest, NamesWidthsAndPreview)
{
    DelimitedTextLayout layout;
    layout.Parse({"\"Name\",Town", "Ann,Leeds,x", "Robert,York"}, true, "\"", ",");
    EXPECT_EQ(Joined(layout.GetNames()), "Name|Town");
    ASSERT_EQ(layout.GetColumnCount(), 3);
    // Widths come from the data rows: "Robert" has 6 characters plus 1 makes 7, "Leeds" gives 6
    // and "x" gives 2. The made-up name F3 does not widen its column to 3.
    EXPECT_EQ(layout.GetColumnWidth(0), 7);
    EXPECT_EQ(layout.GetColumnWidth(1), 6);
    EXPECT_EQ(layout.GetColumnWidth(2), 2);
    EXPECT_EQ(layout.GetNamesRow().toStdString(), "Name   Town  F3");
    // The second row has no third field, so it stops after 7 + 6 = 13 characters, while the first
    // runs to 15.
    EXPECT_EQ(Joined(layout.GetPreviewRows()), "Ann    Leeds x |Robert York  ");
    // Breaks are running sums of the widths: 7, 7 + 6 = 13, 13 + 2 = 15.
    EXPECT_EQ(Breaks(layout.GetBreaks()), "7,13,15");
    EXPECT_EQ(layout.GetSchemaName(0).toStdString(), "Name");
    EXPECT_EQ(layout.GetSchemaName(2).toStdString(), "F3") << "more fields than names";

    DelimitedTextLayout unnamed;
    unnamed.Parse({"1,2"}, false, "", ",");
    EXPECT_EQ(Joined(unnamed.GetNames()), "F1|F2");
    EXPECT_EQ(unnamed.GetSchemaName(1).toStdString(), "F2");

    DelimitedTextLayout whole;
    whole.Parse({"a;b", "c"}, true, "", "");
    EXPECT_EQ(Joined(whole.GetNames()), "a;b") << "an empty delimiter gives one name";

    // No lines at all must still work with a header asked for: no columns and an empty names row.
    DelimitedTextLayout empty;
    empty.Parse({}, true, "\"", ",");
    EXPECT_EQ(empty.GetColumnCount(), 0);
    EXPECT_TRUE(empty.GetNamesRow().isEmpty());
}

// Breaks after each run of blank columns; the names row from the header or
// made up, and header fields left blank named after a click.
TEST(FixedWidthLayoutTest, BreaksAndNames)
{
    // Text starts at columns 0 and 4, and the final break lies one past the longest line: 6 + 1 =
    // 7. Fields lie between neighbouring breaks, so three breaks bound two fields.
    EXPECT_EQ(Breaks(FixedWidthLayout::DetectBreaks({"ab  cd", "ef  gh"})), "0,4,7");
    EXPECT_EQ(Breaks(FixedWidthLayout::DetectBreaks({})), "1") << "no lines, no fields";
    // A single break bounds nothing, so the "1" given for no lines counts as zero fields.
    EXPECT_EQ(FixedWidthLayout::GetFieldCount({1}), 0);
    EXPECT_EQ(Breaks(FixedWidthLayout::DetectBreaks({"abc", "a"})), "0,4");

    const std::vector<unsigned> breaks{0, 4, 7};
    // Made-up names are padded to their fields: F1 to 4 characters (0 to 4) and F2 to 3 (4 to 7).
    EXPECT_EQ(FixedWidthLayout::GetNamesRow({"ab  cd"}, false, breaks).toStdString(), "F1  F2 ");
    EXPECT_EQ(FixedWidthLayout::GetNamesRow({"Id  Nm", "1   x"}, true, breaks).toStdString(), "Id  Nm");
    EXPECT_EQ(FixedWidthLayout::GetDataLines({"Id  Nm", "1   x"}, true).join(u'|').toStdString(), "1   x");

    // A break added at 9 leaves the header's third field blank.
    const std::vector<unsigned> clicked{0, 4, 7, 9};
    // The header is 6 characters long, so the field from 7 to 9 is blank. The row is padded to
    // column 7 and F3 written there, where GetFieldName then finds it.
    const QString rebuilt = FixedWidthLayout::RebuildNamesRow({"Id  Nm"}, true, clicked);
    EXPECT_EQ(rebuilt.toStdString(), "Id  Nm F3");
    EXPECT_EQ(FixedWidthLayout::GetFieldName(rebuilt, true, "", clicked, 2).toStdString(), "F3");
    // The field from 0 to 5 reads " 'Id'"; blanks and then qualifiers are taken off, leaving Id.
    EXPECT_EQ(FixedWidthLayout::GetFieldName(" 'Id' Nm", true, "'", {0, 5, 8}, 0).toStdString(), "Id");
    // A blank header field falls back to its position, F1. Without a header the row's text is
    // ignored, so the next line gives F2 although "Nm" stands there.
    EXPECT_EQ(FixedWidthLayout::GetFieldName("    Nm", true, "", breaks, 0).toStdString(), "F1");
    EXPECT_EQ(FixedWidthLayout::GetFieldName("Id  Nm", false, "", breaks, 1).toStdString(), "F2");
}

// The lines the previews read: line ends of both kinds, a byte order mark
// dropped, Latin-1 bytes kept as letters, and a cap when asked.
TEST(TextFileLinesTest, LinesOfAFile)
{
    // The last line counts without a line end, and a line end at the close of the file adds no
    // empty line, as the next two checks show.
    EXPECT_EQ(Joined(TextFileLines::Split("a\r\nb\nc", -1)), "a|b|c");
    EXPECT_EQ(Joined(TextFileLines::Split("\xEF\xBB\xBFN\xC3\xA4me\n", -1)), "N\u00e4me");
    // A lone E4 byte is not valid UTF-8, so the bytes are taken as Latin-1, where E4 is the same
    // letter that C3 A4 encodes above.
    EXPECT_EQ(Joined(TextFileLines::Split("N\xE4me\n", -1)), "N\u00e4me");
    EXPECT_TRUE(TextFileLines::Split("", -1).isEmpty());
    QByteArray many;
    for (int i = 0; i < 250; ++i)
        many += QByteArray::number(i) + "\n";
    // The cap counts lines from the top: 100 of the 250 are kept, numbered 0 to 99. The -1 used
    // above sets no cap.
    const QStringList first = TextFileLines::Split(many, 100);
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.last().toStdString(), "99");

    // Starts with an entry so the check can tell a list cleared by the failed read from one left
    // alone.
    QStringList lines{"kept"};
    EXPECT_FALSE(TextFileLines::Read(QStringLiteral("/nonexistent/none.txt"), 100, lines));
    EXPECT_TRUE(lines.isEmpty());
}

// Records read through a schema: quoted fields with the delimiter and
// doubled quotes inside, ragged rows, byte order marks, empty files and
// fixed widths.
TEST(TextSourceReaderTest, RecordsThroughTheSchema)
{
    struct Row
    {
        const char* name;
        QByteArray bytes;
        TextFileSchema::Format format;
        const char* other;
        bool header;
        std::vector<TextFileSchema::Column> columns;
        const char* records;
    };
    // The schema decides the number of fields: a fourth value is dropped and a short row is filled
    // with empty ones. Blank lines give no record, and fixed-width values lose their padding. The
    // euro sign's bytes and the "5" are separate literals because a hex escape would otherwise
    // take the 5 as another digit.
    const std::vector<Row> rows = {
        {"comma", "Name,Town\r\nAnn,Leeds\r\nBob,York\r\n", TextFileSchema::CommaDelimited, "", true,
         {{"Name", 0}, {"Town", 0}}, "Ann|Leeds/Bob|York"},
        {"quoted", "\"Smith, Ann\",\"say \"\"hi\"\"\"\n", TextFileSchema::CommaDelimited, "", false,
         {{"F1", 0}, {"F2", 0}}, "Smith, Ann|say \"hi\""},
        {"tab", "a\tb c\n\nd\te\n", TextFileSchema::TabDelimited, "", false, {{"F1", 0}, {"F2", 0}},
         "a|b c/d|e"},
        {"semicolon", "x;y;z;extra\nshort\n", TextFileSchema::OtherDelimited, ";", false,
         {{"A", 0}, {"B", 0}, {"C", 0}}, "x|y|z/short||"},
        {"bom", "\xEF\xBB\xBFN\xC3\xA4me\nZo\xC3\xAB\n", TextFileSchema::CommaDelimited, "", false, {{"F1", 0}},
         "N\u00e4me/Zo\u00eb"},
        {"utf8", "Zo\xC3\xAB,\xE2\x82\xAC" "5\n", TextFileSchema::CommaDelimited, "", false, {{"F1", 0}, {"F2", 0}},
         "Zo\u00eb|\u20ac5"},
        {"empty", "", TextFileSchema::CommaDelimited, "", true, {{"F1", 0}}, ""},
        {"fixed", "Id  Name\n1   Ann \n22  Bob\n", TextFileSchema::FixedLength, "", true, {{"Id", 4}, {"Name", 5}},
         "1|Ann/22|Bob"},
    };
    TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.File(QString::fromUtf8(row.name) + QStringLiteral(".txt"));
        WriteAll(path, row.bytes);
        TextFileSchema schema;
        schema.format = row.format;
        schema.otherDelimiter = QString::fromUtf8(row.other);
        // Set for all rows, the fixed-width one included, where the values hold no quotes and come
        // through unchanged.
        schema.qualifier = QStringLiteral("\"");
        schema.header = row.header;
        schema.columns = row.columns;
        DataRowset records;
        ASSERT_TRUE(TextSourceReader::Read(path, schema, records));
        EXPECT_EQ(Records(records), row.records);
        // Column names are expected from the schema, which matters for the files without a header
        // line.
        std::string names;
        for (const TextFileSchema::Column& column : row.columns)
            names += (names.empty() ? "" : "|") + column.name.toStdString();
        EXPECT_EQ(Names(records), names);
        EXPECT_EQ(records.GetTable().toStdString(), std::string(row.name) + ".txt");
    }
    DataRowset none;
    TextFileSchema schema;
    // A file that cannot be read gives false and a rowset without columns, not an empty table that
    // looks like a valid source.
    EXPECT_FALSE(TextSourceReader::Read(dir.File(QStringLiteral("gone.txt")), schema, none));
    EXPECT_EQ(none.GetColumnCount(), 0);
}

// A text source's recordset applies its filters and sort keys itself: AND
// before OR, empty fields as nulls, ignore case, stable multi-key sorts; a
// key on no column fails the query.
TEST(TextRowsQueryTest, FiltersAndSortsOverTextRows)
{
    DataRowset rows;
    rows.SetTable(QStringLiteral("club.csv"));
    rows.AddColumn(QStringLiteral("Name"), QMetaType::fromType<QString>());
    rows.AddColumn(QStringLiteral("Town"), QMetaType::fromType<QString>());
    for (const auto& [name, town] : std::vector<std::pair<const char*, const char*>>{
             {"Ann", "Leeds"}, {"bob", "york"}, {"Cy", ""}, {"Di", "Leeds"}, {"Ed", "Hull"}})
        rows.AddRow({QString::fromUtf8(name), QString::fromUtf8(town)});

    struct Row
    {
        std::vector<CADOFilter> filters;
        std::vector<CADOSort> sorts;
        const char* records;
    };
    // A filter's first number joins it to those before it: 0 for the first, 1 for AND, 2 for OR. A
    // sort key is a column and a direction, where 1 is ascending, so the last case orders towns
    // downwards and names upwards within Leeds. In the AND before OR case Ann lives in Leeds, not
    // Hull, so Di alone is left. NotEqualTo keeps Cy's blank town.
    const std::vector<Row> cases = {
        {{}, {}, "Ann|Leeds/bob|york/Cy|/Di|Leeds/Ed|Hull"},
        {{CADOFilter(0, 1, CADOFilter::EqualTo, CString(u"LEEDS"), true)}, {}, "Ann|Leeds/Di|Leeds"},
        {{CADOFilter(0, 1, CADOFilter::EqualTo, CString(u"LEEDS"), false)}, {}, ""},
        {{CADOFilter(0, 1, CADOFilter::NotEqualTo, CString(u"Leeds"), false)}, {}, "bob|york/Cy|/Ed|Hull"},
        {{CADOFilter(0, 1, CADOFilter::IsBlank, CString(), false)}, {}, "Cy|"},
        {{CADOFilter(0, 0, CADOFilter::Contains, CString(u"O"), true)}, {}, "bob|york"},
        // Ann and (Town is Hull) or Di: AND first.
        {{CADOFilter(0, 0, CADOFilter::EqualTo, CString(u"Ann"), false),
          CADOFilter(1, 1, CADOFilter::EqualTo, CString(u"Hull"), false),
          CADOFilter(2, 0, CADOFilter::EqualTo, CString(u"Di"), false)},
         {},
         "Di|Leeds"},
        {{CADOFilter(0, 1, CADOFilter::IsNotBlank, CString(), false)},
         {CADOSort(1, 0), CADOSort(0, 1)},
         "bob|york/Ann|Leeds/Di|Leeds/Ed|Hull"},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.records);
        // A new recordset for each case, since filters and sort keys add up on one object.
        CADOMappedRecordset recordset;
        for (const CADOFilter& filter : row.filters)
            recordset.AddFilter(filter);
        for (const CADOSort& sort : row.sorts)
            recordset.AddSort(sort);
        ASSERT_TRUE(recordset.OpenRows(rows));
        // Held in a named variable because Records moves through the rowset and takes it by
        // non-const reference.
        DataRowset read = recordset.GetRows();
        EXPECT_EQ(Records(read), row.records);
    }
    CADOMappedRecordset broken;
    // The rows have columns 0 and 1, so a key on column 2 names none. OpenRows fails instead of
    // returning the rows unsorted.
    broken.AddSort(CADOSort(2, 1));
    EXPECT_FALSE(broken.OpenRows(rows));
}
