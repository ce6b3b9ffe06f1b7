/*
 * Checks how database text is cut into lines, values and records, for the reader with a header
 * line and for the plain reader without one. It starts with the splitting of a single line, goes
 * on to finding records by index and decoding references, then writes files and reads them back,
 * and ends with line ends byte for byte and a file of many blocks. The header reader must be
 * opened before records are asked for and closed before it is opened on another file. The plain
 * reader only goes forward, one row a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QBuffer>
#include <QStringList>

#include "merge/CCSVparser.h"
#include "merge/CVDBparser.h"
#include "merge/OwnDatabaseFile.h"
#include "support/TempDir.h"

namespace {

// The values become std::string so that a failed comparison prints readable text.
std::vector<std::string> Split(const char* line, char16_t separator = u',')
{
    std::vector<std::string> out;
    for (const CString& value : CVDBparser::SplitLine(QString::fromLatin1(line), separator, u'"'))
        out.push_back(value.ToQString().toStdString());
    return out;
}

} // namespace

TEST(CVDBparserTest, LinesSplitIntoValues)
{
    struct Row
    {
        const char* line;
        std::vector<std::string> values;
    };
    // A quote opens a quoted value only as its first character: in a"b it stays as text, and a
    // space before it makes ' "x"' an ordinary value. Text after the closing quote is added on, so
    // "ab"c gives abc. A doubled quote becomes one, even in an unquoted value (x""y gives x"y). A
    // separator at the end yields one more empty value, and an empty line is one empty value, not
    // none.
    const Row rows[] = {
        {R"("a","b")", {"a", "b"}},
        {R"("say ""hi""",x)", {"say \"hi\"", "x"}},
        {R"("a","")", {"a", ""}},
        {R"("a",)", {"a", ""}},
        {R"("ab"c,d)", {"abc", "d"}},
        {R"(a"b,c)", {"a\"b", "c"}},
        {"", {""}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"("a""""b",x""y,"","""")", {"a\"\"b", "x\"y", "", "\""}},
        {R"(plain text, "x")", {"plain text", " \"x\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Split(row.line), row.values);
    }
}

// Counts, records by index, short records, references decoded in values
// but not in names, and the header-only file.
TEST(CVDBparserTest, RecordsAreFoundByIndexAndDecoded)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("club.vdb"));
    WriteAll(path, "\"Name\",\"R&amp;D\",\"City\"\r\n\"Ann\",\"R&amp;D\",\"Leeds\"\r\n\"Bob\"\r\n\"Cy\",\"&#65;&#x42;\",\"\"\r\n");
    CVDBparser parser(u',', u'"');
    // A closed reader answers -1, which keeps it apart from an open file with no records, where
    // the count is 0.
    EXPECT_EQ(parser.GetRecordCount(), -1);
    ASSERT_TRUE(parser.Open(CString(path)));
    EXPECT_FALSE(parser.Open(CString(path))) << "already open";
    EXPECT_EQ(parser.GetRecordCount(), 3);
    EXPECT_EQ(parser.GetFieldCount(), 3) << "the count of the last line";
    EXPECT_EQ(parser.GetFieldName(1).ToQString().toStdString(), "R&amp;D");
    // Names are compared without regard to case, so "city" finds "City"; an unknown name gives -1.
    EXPECT_EQ(parser.FindField(CString(u"city")), 2);
    EXPECT_EQ(parser.FindField(CString(u"Town")), -1);
    ASSERT_TRUE(parser.GoToRecord(0));
    EXPECT_EQ(parser.GetField(1).ToQString().toStdString(), "R&D");
    // From here on the field count is that of the record just read: 1 for "Bob", although the
    // header has three names.
    ASSERT_TRUE(parser.GoToRecord(1));
    EXPECT_EQ(parser.GetFieldCount(), 1);
    EXPECT_EQ(parser.GetField(0).ToQString().toStdString(), "Bob");
    EXPECT_TRUE(parser.GetField(2).IsEmpty()) << "a short record's missing values are empty";
    ASSERT_TRUE(parser.GoToRecord(2));
    // Both forms of a numeric reference are decoded: 65 in decimal is A, 42 in hexadecimal is B.
    EXPECT_EQ(parser.GetField(1).ToQString().toStdString(), "AB");
    EXPECT_FALSE(parser.GoToRecord(3));
    EXPECT_FALSE(parser.GoToRecord(-1));
    // Closing drops the names as well as the counts, and the same reader can then be opened on
    // another file.
    parser.Close();
    EXPECT_EQ(parser.GetFieldCount(), -1);
    EXPECT_TRUE(parser.GetFieldName(0).IsEmpty());

    const QString header = dir.File(QStringLiteral("empty.vdb"));
    WriteAll(header, "\"Name\",\"City\"\r\n");
    ASSERT_TRUE(parser.Open(CString(header)));
    EXPECT_EQ(parser.GetRecordCount(), 0);
    CVDBparser other(u',', u'"');
    EXPECT_FALSE(other.Open(CString(dir.File(QStringLiteral("missing.vdb")))));
}

// A line longer than a piece is read as two lines; a file written with
// ";" is one value per line to a reader that splits at ",".
TEST(CVDBparserTest, LongLinesAndOtherSeparators)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("long.vdb"));
    // The run must be longer than one piece and shorter than two, or the count of 2 below no
    // longer holds.
    WriteAll(path, "\"Name\"\r\n" + QByteArray(10000, 'x') + "\r\n");
    CVDBparser parser(u',', u'"');
    ASSERT_TRUE(parser.Open(CString(path)));
    EXPECT_EQ(parser.GetRecordCount(), 2);
    ASSERT_TRUE(parser.GoToRecord(0));
    EXPECT_EQ(parser.GetField(0).GetLength(), CVDBparser::kLinePiece);
    ASSERT_TRUE(parser.GoToRecord(1));
    EXPECT_EQ(parser.GetField(0).GetLength(), 10000 - CVDBparser::kLinePiece);
    parser.Close();

    const QString semi = dir.File(QStringLiteral("semi.vdb"));
    WriteAll(semi, "\"Name\";\"City\"\r\n\"Ann\";\"Leeds\"\r\n");
    ASSERT_TRUE(parser.Open(CString(semi)));
    ASSERT_TRUE(parser.GoToRecord(0));
    EXPECT_EQ(parser.GetFieldCount(), 1);
    // The value starts with a quote, which closes after Ann. With no comma in sight the rest of
    // the line is added as it stands, its own quotes included.
    EXPECT_EQ(parser.GetField(0).ToQString().toStdString(), "Ann;\"Leeds\"") << "one value for the whole line";
}

// What the writer writes the reader reads back: quotes, commas, texts that
// look like entities, Latin-1 and characters beyond it; an all-empty record
// is not written.
TEST(CVDBparserTest, WrittenValuesReadBackUnchanged)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("new.vdb"));
    ASSERT_TRUE(CreateDatabase(CString(path), {CString(u"Name"), CString(u"Notes")}));
    EXPECT_FALSE(CreateDatabase(CString(path), {CString(u"Name")})) << "an existing file is kept";
    // The reader decodes references, so text that already looks like one, such as "&amp;", only
    // comes back unchanged if the writer escapes its ampersand. The second value goes past
    // Latin-1, and its last character needs two UTF-16 units, while the reader takes each byte as
    // one character.
    const std::vector<CString> record = {CString(u"Say \"hi\", Ann &lt;b&gt; &amp; Fish & Chips &#65;"),
                                         CString(u"caf\u00e9 \u20ac \U0001F600")};
    {
        // The inner block closes the file, and so flushes it, before the parser opens the same
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // Leaving out an empty record counts as success: the call answers true, yet only one
        // record is found below.
        ASSERT_TRUE(WriteDatabaseLine(file, {CString(), CString()}, GetListSeparator()));
        ASSERT_TRUE(WriteDatabaseLine(file, record, GetListSeparator()));
    }
    // Writer and reader ask for the same list separator, so the test doesn't depend on the locale
    // it runs under.
    CVDBparser parser(GetListSeparator(), u'"');
    ASSERT_TRUE(parser.Open(CString(path)));
    ASSERT_EQ(parser.GetRecordCount(), 1);
    ASSERT_TRUE(parser.GoToRecord(0));
    EXPECT_EQ(parser.GetField(0), record[0]);
    EXPECT_EQ(parser.GetField(1), record[1]);

    const QString defaults = dir.File(QStringLiteral("default.vdb"));
    ASSERT_TRUE(CreateDefaultDatabase(CString(defaults)));
    CStringArray names;
    CVDBparser header(GetListSeparator(), u'"');
    // Reads the names straight from a path, without a call to Open first.
    ASSERT_TRUE(header.ReadHeader(CString(defaults), names));
    ASSERT_EQ(names.GetSize(), 20);
    EXPECT_EQ(names[0].ToQString().toStdString(), "Title");
    EXPECT_EQ(names[19].ToQString().toStdString(), "Notes 4");
}

// The header-less reader: every line counts, values stay raw (references
// are not decoded), the end of the file gives -1.
TEST(CVDBparserTest, TheCsvReaderKeepsValuesRaw)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("plain.csv"));
    WriteAll(path, "\"R&amp;D\",b\r\n\"x\"\"y\"\r\n");
    CCSVparser parser(u',', u'"');
    EXPECT_EQ(parser.ReadNext(), -1) << "closed";
    ASSERT_TRUE(parser.Open(CString(path)));
    EXPECT_EQ(parser.GetRowCount(), 2);
    // Open counts the rows but reads none, so there are no values until the first ReadNext.
    EXPECT_EQ(parser.GetFieldCount(), 0);
    CStringArray values;
    // The answer is the number of values in the row, so -1 can't be mistaken for a row.
    ASSERT_EQ(parser.ReadNext(values), 2);
    EXPECT_EQ(values[0].ToQString().toStdString(), "R&amp;D");
    // A missing value is a null pointer here, unlike the header reader, which gives an empty text.
    ASSERT_NE(parser.GetField(1), nullptr);
    EXPECT_EQ(parser.GetField(2), nullptr);
    ASSERT_EQ(parser.ReadNext(), 1);
    EXPECT_EQ(parser.GetField(0)->ToQString().toStdString(), "x\"y");
    EXPECT_EQ(parser.ReadNext(), -1);
}

// Where one line ends and the next begins, byte for byte: CR LF and LF end
// a line, a CR elsewhere stays, a piece ends after its limit (a line end
// just past it gives an empty line), every byte is one character.
TEST(CVDBparserTest, LineEndsAndPiecesAsStored)
{
    // Built from the limit itself, so the rows about pieces still fit if the limit changes.
    const QByteArray piece(CVDBparser::kLinePiece, 'x');
    const QString pieceText(CVDBparser::kLinePiece, u'x');
    const QString shorter(CVDBparser::kLinePiece - 1, u'x');
    struct Row
    {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // A CR is dropped before an LF, and also where it is the last character of a full piece: limit
    // - 1 letters, CR, then "y" give the letters and "y", with the CR gone. The row with a zero
    // byte passes its length, since a C string would end at that byte.
    const Row rows[] = {
        {"empty file", QByteArray(), {}},
        {"one line end", "\n", {QString()}},
        {"no end on the last line", "a\nb", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"a lone CR stays", "a\rb\n", {"a\rb"}},
        {"one CR taken of two", "a\r\r\n", {"a\r"}},
        {"LF just past a piece", piece + "\n", {pieceText, QString()}},
        {"CR LF just past a piece", piece + "\r\nz", {pieceText, QString(), "z"}},
        {"CR ending a piece", piece.left(CVDBparser::kLinePiece - 1) + "\ry\n", {shorter, "y"}},
        {"bytes above 127 and zero", QByteArray("\xe9\x00\xff\n", 4), {QString::fromLatin1("\xe9\x00\xff", 3)}},
    };
    TempDir dir;
    const QString path = dir.File(QStringLiteral("lines.csv"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteAll(path, row.bytes);
        CCSVparser parser(u',', u'"');
        // An empty file opens and simply has no rows.
        ASSERT_TRUE(parser.Open(CString(path)));
        EXPECT_EQ(parser.GetRowCount(), row.lines.size());
        QStringList read;
        CStringArray values;
        while (parser.ReadNext(values) >= 0) {
            // No row contains a comma, so each line must come back as a single value. An empty
            // line is one empty value too, which keeps the loop going.
            ASSERT_EQ(values.GetSize(), 1);
            read.append(values[0].ToQString());
        }
        EXPECT_EQ(read, row.lines);
    }
}

// A file of many blocks: records across the blocks' edges are found in any
// order, again and again, and only the last line's count is kept after
// opening.
TEST(CVDBparserTest, RecordsAcrossAManyBlockFile)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("big.vdb"));
    QByteArray bytes = "\"Code\",\"Text\"\r\n";
    const int records = 800;
    // Lengths vary with the record number, so the block edges fall at different places within
    // records. Record 100 has 100 % 97 = 3, so its text of eight characters is repeated four
    // times, 32 in all.
    auto text = [](int r) { return QString(QStringLiteral("%1 \"q\" ").arg(r)).repeated(1 + r % 97); };
    for (int r = 0; r < records; ++r)
        bytes += "\"" + QByteArray::number(r) + "\",\"" + text(r).replace(u'"', QStringLiteral("\"\"")).toLatin1() + "\"\r\n";
    // One value and no line end: this makes the count after opening differ from that of the other
    // records.
    bytes += "\"last\"";
    WriteAll(path, bytes);
    // Guards the test itself: if the texts were made shorter, the file might no longer span many
    // blocks.
    ASSERT_GT(bytes.size(), 4 * 64 * 1024);

    CVDBparser parser(u',', u'"');
    ASSERT_TRUE(parser.Open(CString(path)));
    EXPECT_EQ(parser.GetRecordCount(), records + 1);
    EXPECT_EQ(parser.GetFieldCount(), 1) << "the last line's count";
    EXPECT_TRUE(parser.GetField(0).IsEmpty()) << "but not its values";
    // Goes backwards in steps of 7, from 799 down to 1, so each lookup jumps to an earlier place.
    // The second pass starts again near the end, after the reader has been at the front.
    for (int pass = 0; pass < 2; ++pass)
        for (int r = records - 1; r >= 0; r -= 7) {
            SCOPED_TRACE(r);
            ASSERT_TRUE(parser.GoToRecord(r));
            ASSERT_EQ(parser.GetFieldCount(), 2);
            EXPECT_EQ(parser.GetField(0).ToQString(), QString::number(r));
            EXPECT_EQ(parser.GetField(1).ToQString(), text(r));
        }
    ASSERT_TRUE(parser.GoToRecord(records));
    EXPECT_EQ(parser.GetField(0).ToQString(), QStringLiteral("last"));
    parser.Close();

    CStringArray names;
    ASSERT_TRUE(parser.ReadHeader(CString(path), names));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[1].ToQString(), QStringLiteral("Text"));
}
