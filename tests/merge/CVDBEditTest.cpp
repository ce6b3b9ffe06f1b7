/*
 * Edits a small database in memory, saves it, loads it again and compares both the records and the
 * exact bytes on disk. Most checks start from the same filled database of two fields and three
 * records and compare one text that shows names, values and the current record together. Saving
 * and loading both depend on the default locale, which picks the separator, so the fixture sets it
 * before each test and sets the system locale after it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QLocale>

#include "merge/CVDBEdit.h"
#include "support/TempDir.h"

namespace {

using Values = CVDBEdit::Values;

// Lets a record be written as a plain list of literals.
Values V(std::initializer_list<const char16_t*> texts)
{
    Values out;
    for (const char16_t* text : texts)
        out.push_back(CString(text));
    return out;
}

// Names and records as one text: "A|B / a1|b1 / a2|b2", the current
// record marked with '*'.
std::string Show(const CVDBEdit& db)
{
    Values names;
    db.GetFieldNames(names);
    std::string out;
    auto join = [](const Values& values) {
        std::string line;
        // The bar goes before each value but the first, so empty values stay visible: "a1", "" and
        // "b1" give "a1||b1".
        for (size_t i = 0; i < values.size(); ++i)
            line += (i ? "|" : "") + values[i].ToQString().toStdString();
        return line;
    };
    out = join(names);
    // Walk the records through a copy of the index.
    auto& walker = const_cast<CVDBEdit&>(db);
    // Reading a record means making it current, so the index is remembered here and put back after
    // the loop. Without that, showing a database would change it.
    const int current = db.GetCurrentIndex();
    for (int r = 0; r < db.GetRecordCount(); ++r) {
        walker.SetCurrentIndex(r);
        Values values;
        walker.GetCurrentRecord(values);
        out += std::string(" / ") + (r == current ? "*" : "") + join(values);
    }
    walker.SetCurrentIndex(current);
    return out;
}

class CVDBEditTest : public ::testing::Test
{
protected:
    // The C locale gives the comma that the expected bytes contain. TearDown matters because one
    // test switches to German, and the default locale is shared by the whole process.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Two fields, three records, the second current.
    static void Fill(CVDBEdit& db)
    {
        // Fields come first, because a record is refused unless it has one value per field.
        // AddRecord makes the new record current, so SetCurrentRecord fills the one just added.
        db.InsertField(0, CString(u"A"));
        db.InsertField(1, CString(u"B"));
        for (const char16_t* row : {u"1", u"2", u"3"}) {
            db.AddRecord();
            db.SetCurrentRecord({CString(u"a") + CString(row), CString(u"b") + CString(row)});
        }
        db.SetCurrentIndex(1);
    }

    TempDir m_dir;
};

} // namespace

TEST_F(CVDBEditTest, RecordsAndFieldsKeepOneValuePerField)
{
    struct Case
    {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers, and each one
        // gets a freshly filled database.
        bool (*change)(CVDBEdit&);
        bool answer;
        const char* after;
    };
    // Record 1 is current at the start. Only the current record can be deleted: DeleteRecord(0)
    // answers false and changes nothing. After a delete the index stays, so a3 moves into place 1,
    // unless the last record went, when the one before it becomes current. With two fields,
    // InsertField takes 0 to 2, while DeleteField takes only 0 and 1. A refused change leaves
    // records and index as they were.
    const Case cases[] = {
        {"delete the current record", [](CVDBEdit& db) { return db.DeleteRecord(1); }, true, "A|B / a1|b1 / *a3|b3"},
        {"delete another record", [](CVDBEdit& db) { return db.DeleteRecord(0); }, false,
         "A|B / a1|b1 / *a2|b2 / a3|b3"},
        {"delete the last, current, record",
         [](CVDBEdit& db) { return db.SetCurrentIndex(2) && db.DeleteRecord(2); }, true, "A|B / a1|b1 / *a2|b2"},
        {"insert a field in the middle", [](CVDBEdit& db) { return db.InsertField(1, CString(u"M")); }, true,
         "A|M|B / a1||b1 / *a2||b2 / a3||b3"},
        {"insert a field at the end", [](CVDBEdit& db) { return db.InsertField(2, CString(u"Z")); }, true,
         "A|B|Z / a1|b1| / *a2|b2| / a3|b3|"},
        {"insert past the end", [](CVDBEdit& db) { return db.InsertField(3, CString(u"Z")); }, false,
         "A|B / a1|b1 / *a2|b2 / a3|b3"},
        {"delete a field", [](CVDBEdit& db) { return db.DeleteField(0); }, true, "B / b1 / *b2 / b3"},
        {"delete outside the fields", [](CVDBEdit& db) { return db.DeleteField(2); }, false,
         "A|B / a1|b1 / *a2|b2 / a3|b3"},
        {"move a field forward", [](CVDBEdit& db) { return db.MoveField(0, 1); }, true,
         "B|A / b1|a1 / *b2|a2 / b3|a3"},
        {"move a field back", [](CVDBEdit& db) { return db.MoveField(1, 0); }, true,
         "B|A / b1|a1 / *b2|a2 / b3|a3"},
        {"move from outside", [](CVDBEdit& db) { return db.MoveField(-1, 0); }, false,
         "A|B / a1|b1 / *a2|b2 / a3|b3"},
        {"a record of the wrong size", [](CVDBEdit& db) { return db.SetCurrentRecord(V({u"x"})); }, false,
         "A|B / a1|b1 / *a2|b2 / a3|b3"},
        {"rename", [](CVDBEdit& db) { return db.SetFieldName(1, CString(u"Bee")); }, true,
         "A|Bee / a1|b1 / *a2|b2 / a3|b3"},
        {"an index outside the records", [](CVDBEdit& db) { return db.SetCurrentIndex(3); }, false,
         "A|B / a1|b1 / *a2|b2 / a3|b3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVDBEdit db;
        Fill(db);
        EXPECT_EQ(c.change(db), c.answer);
        EXPECT_EQ(Show(db), c.after);
    }
}

TEST_F(CVDBEditTest, TheOnlyRecordIsEmptiedNotRemoved)
{
    CVDBEdit db;
    db.InsertField(0, CString(u"A"));
    db.AddRecord();
    db.SetCurrentRecord(V({u"x"}));
    EXPECT_TRUE(db.DeleteRecord(0));
    // The record is still there and still current, with one empty value, so nothing follows the
    // '*'.
    EXPECT_EQ(Show(db), "A / *");

    // With one field, one value is accepted and two are refused: a record may not have more values
    // than there are fields.
    Values values = V({u"only"});
    EXPECT_TRUE(db.PadRecord(values));
    values = V({u"1", u"2"});
    EXPECT_FALSE(db.PadRecord(values));
}

// The bytes on disk: CR LF, every value quoted, quotes doubled, all-empty
// records left out; then the same records read back.
TEST_F(CVDBEditTest, SavedFilesHaveTheirExactFormAndReadBack)
{
    CVDBEdit db;
    Fill(db);
    // Record 1 is current after the fill, so this lands in the middle of the file. Its quotes must
    // be doubled, and its comma must not split the value.
    db.SetCurrentRecord(V({u"say \"hi\"", u"x,y"}));
    db.AddRecord();
    const QString path = m_dir.File(QStringLiteral("db.vdb"));
    ASSERT_TRUE(db.Save(CString(path)));
    EXPECT_EQ(ReadAll(path), QByteArray("\"A\",\"B\"\r\n\"a1\",\"b1\"\r\n\"say \"\"hi\"\"\",\"x,y\"\r\n\"a3\",\"b3\"\r\n"));

    CVDBEdit read;
    ASSERT_TRUE(read.Load(CString(path)));
    // The file doesn't hold the current index: record 1 was filled last but one, yet after loading
    // the first record is current. The empty fourth record is gone.
    EXPECT_EQ(Show(read), "A|B / *a1|b1 / say \"hi\"|x,y / a3|b3");
}

TEST_F(CVDBEditTest, ALastRecordWithFewerValuesKeepsEveryField)
{
    const QString path = m_dir.File(QStringLiteral("short.vdb"));
    // The header sets the number of fields, not the last line. The missing values are filled in as
    // empty on loading, so the next save writes three values for "a2".
    WriteAll(path, "\"A\",\"B\",\"C\"\r\n\"a1\",\"b1\",\"c1\"\r\n\"a2\"\r\n");
    CVDBEdit db;
    ASSERT_TRUE(db.Load(CString(path)));
    EXPECT_EQ(Show(db), "A|B|C / *a1|b1|c1 / a2||");
    ASSERT_TRUE(db.Save(CString(path)));
    EXPECT_EQ(ReadAll(path), QByteArray("\"A\",\"B\",\"C\"\r\n\"a1\",\"b1\",\"c1\"\r\n\"a2\",\"\",\"\"\r\n"));
}

TEST_F(CVDBEditTest, AGermanLocaleSeparatesBySemicolons)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CVDBEdit db;
    Fill(db);
    const QString path = m_dir.File(QStringLiteral("de.vdb"));
    ASSERT_TRUE(db.Save(CString(path)));
    // Nine bytes are exactly the header line: two quoted names of three bytes, the semicolon and
    // CR LF.
    EXPECT_EQ(ReadAll(path).left(9), QByteArray("\"A\";\"B\"\r\n"));
    CVDBEdit read;
    ASSERT_TRUE(read.Load(CString(path)));
    EXPECT_EQ(read.GetFieldCount(), 2);
    // The same file under a comma locale is one value a line.
    QLocale::setDefault(QLocale::c());
    // The separator is looked up on each load, not kept from the first one, and the second load
    // replaces the fields of the first.
    ASSERT_TRUE(read.Load(CString(path)));
    EXPECT_EQ(read.GetFieldCount(), 1);
}

TEST_F(CVDBEditTest, FilesThatCannotBeReadFailToLoad)
{
    CVDBEdit db;
    EXPECT_FALSE(db.Load(CString(m_dir.File(QStringLiteral("missing.vdb")))));
    const QString empty = m_dir.File(QStringLiteral("empty.vdb"));
    // A file without a single byte has no header line to take the names from, so it fails just
    // like a missing one.
    WriteAll(empty, QByteArray());
    EXPECT_FALSE(db.Load(CString(empty)));
}

// A write that stops half way (here at the file size limit) must leave the
// old file as it was.
TEST_F(CVDBEditTest, AFailedSaveKeepsTheOldFile)
{
    const QString path = m_dir.File(QStringLiteral("keep.vdb"));
    const QByteArray old("\"A\"\r\n\"kept\"\r\n");
    WriteAll(path, old);

    CVDBEdit db;
    db.InsertField(0, CString(u"A"));
    // Each record takes 44 bytes (40 letters, two quotes, CR LF), about 88,000 in all, so the
    // write is bound to hit the limit of 4096.
    for (int i = 0; i < 2000; ++i) {
        db.AddRecord();
        db.SetCurrentRecord({CString(QString(40, QChar(u'x')))});
    }

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write that Save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards without special
    // rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is checked only after the limit and the handler are back, since both apply to the
    // whole process, including anything the test run itself writes.
    const bool saved_ok = db.Save(CString(path));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadAll(path), old);
}
