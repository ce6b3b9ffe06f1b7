#include <gtest/gtest.h>

#include "platform/data/DataConnection.h"
#include "platform/data/DataRowset.h"
#include "platform/data/DataSession.h"
#include "platform/data/OdbcSources.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"

using namespace DatabaseFixtures;

// A SQLite file made with Qt's driver reads back through unixODBC: its
// table, its columns in order and every row's text.
TEST(DataSessionTest, ASqliteFileReadsThroughUnixOdbc)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("club.db"));
    ASSERT_TRUE(MakeMembersDatabase(path, 120));
    DataConnection connection;
    ASSERT_TRUE(connection.Open(CString(SqliteConnection(path)))) << connection.GetErrorDescription().ToQString().toStdString();
    DataSession session(&connection);
    EXPECT_TRUE(session.GetTableNames().contains(QStringLiteral("Members")));
    DataRowset rowset;
    ASSERT_TRUE(session.OpenRowset(QStringLiteral("members"), rowset)) << "found without regard to case";
    EXPECT_EQ(rowset.GetTable().toStdString(), "Members");
    ASSERT_EQ(rowset.GetColumnCount(), 4);
    EXPECT_EQ(rowset.GetColumnName(1).toStdString(), "City");
    EXPECT_EQ(rowset.FindColumn(QStringLiteral("NOTES")), 3);
    EXPECT_EQ(rowset.GetRowCount(), 120);
    ASSERT_TRUE(rowset.MoveTo(9));
    EXPECT_EQ(rowset.GetText(0).toStdString(), "Member 10");
    EXPECT_EQ(rowset.GetText(3).toStdString(), "Note 10");
    EXPECT_FALSE(rowset.MoveTo(120));
    EXPECT_EQ(rowset.GetCurrentRow(), 9);
    EXPECT_TRUE(rowset.GetText(7).isEmpty());
}

// Table names with quotes, blanks and dots read as the names they are; a
// name the source does not list never reaches the SQL, so a name that is
// SQL does nothing.
TEST(DataSessionTest, TableNamesAreQuotedAndOnlyListedOnesAreRead)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("odd.db"));
    const QString odd = QStringLiteral("we\"ird ta.ble");
    ASSERT_TRUE(MakeMembersDatabase(path, 3, odd));
    ASSERT_TRUE(MakeMembersDatabase(path, 2, QStringLiteral("\"Members")));
    DataConnection connection;
    ASSERT_TRUE(connection.Open(CString(SqliteConnection(path))));
    DataSession session(&connection);
    EXPECT_EQ(session.QuoteIdentifier(odd).toStdString(), "\"we\"\"ird ta.ble\"");
    DataRowset rowset;
    ASSERT_TRUE(session.OpenRowset(odd, rowset));
    EXPECT_EQ(rowset.GetRowCount(), 3);
    ASSERT_TRUE(session.OpenRowset(QStringLiteral("\"Members"), rowset)) << "a name that starts with a quote";
    EXPECT_EQ(rowset.GetRowCount(), 2);

    const QString attack = QStringLiteral("\"Members\"; DROP TABLE \"we\"\"ird ta.ble\"; --");
    EXPECT_FALSE(session.OpenRowset(attack, rowset));
    EXPECT_FALSE(rowset.IsOpen());
    EXPECT_FALSE(connection.GetErrorDescription().IsEmpty());
    EXPECT_TRUE(session.GetTableNames().contains(odd)) << "nothing was dropped";
}

TEST(DataSessionTest, AMissingDriverFailsWithTheDriversReport)
{
    DataConnection connection;
    EXPECT_FALSE(connection.Open(CString(u"Driver={No Such Driver};Database=/nowhere;")));
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_FALSE(connection.GetErrorDescription().IsEmpty() && connection.GetErrorSource().IsEmpty());
    DataSession session(&connection);
    EXPECT_FALSE(session.IsOpen());
    EXPECT_TRUE(session.GetTableNames().isEmpty());
}

// A value that could end the attribute is refused: the SQLite driver
// splits at every ";" whatever braces say, so a file named
// "x;LoadExt=/tmp/lib.so;.db" would load a library.
TEST(DataSessionTest, AttributeValuesCannotAddAttributes)
{
    struct Row
    {
        const char* value;
        const char* attribute;
    };
    const Row rows[] = {
        {"/data/club.db", "Database=/data/club.db;"},
        {"/data/x;LoadExt=/tmp/lib.so;.db", ""},
        {"/data/{a}.db", ""},
        {"/data/a=b c.db", "Database=/data/a=b c.db;"},
        {"", "Database=;"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(OdbcSources::Attribute(QStringLiteral("Database"), QString::fromUtf8(row.value)).toStdString(),
                  row.attribute);
}

TEST(DataSessionTest, TheSqlite3DriverIsListed)
{
    EXPECT_TRUE(OdbcSources::HasDriver(QStringLiteral("sqlite3")));
}

// An Access file through the mdbtools driver, which takes no statement
// attribute, leaves its answers unterminated and cannot write: its one
// table is listed and read with every value typed, keys are asked without
// harm, and a change is refused with the driver's report.
TEST(DataSessionTest, AnAccessFileReadsThroughADriverThatOnlyReads)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("products.mdb"));
    ASSERT_TRUE(CopyProductsMdb(path));
    const QByteArray bytes = ReadAll(path);
    DataConnection connection;
    ASSERT_TRUE(connection.Open(CString(MdbConnection(path)))) << connection.GetErrorDescription().ToQString().toStdString();
    DataSession session(&connection);
    EXPECT_EQ(session.GetTableNames(), QStringList{QStringLiteral("Products")}) << "system tables are not listed";
    DataRowset rowset;
    ASSERT_TRUE(session.OpenRowset(QStringLiteral("products"), rowset))
        << connection.GetErrorDescription().ToQString().toStdString();
    ASSERT_EQ(rowset.GetColumnCount(), 4);
    EXPECT_EQ(rowset.GetColumnName(3).toStdString(), "Stock");
    EXPECT_EQ(rowset.GetColumnType(0), unsigned(DataRowset::TypeText));
    EXPECT_EQ(rowset.GetColumnType(2), unsigned(DataRowset::TypeDouble));
    EXPECT_EQ(rowset.GetColumnType(3), unsigned(DataRowset::TypeInteger));
    std::vector<std::string> rows;
    for (int r = 0; r < rowset.GetRowCount(); ++r) {
        rowset.MoveTo(r);
        QStringList cells;
        for (int c = 0; c < rowset.GetColumnCount(); ++c)
            cells.append(rowset.GetText(c));
        rows.push_back(cells.join(u'|').toStdString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Mug|M1|9.99|12", "Cap|C1|5|40", "Tea towel|T1|3.5|7"}));
    session.GetPrimaryKeys(QStringLiteral("Products"));

    DataRowset ignored;
    connection.ClearError();
    EXPECT_FALSE(session.RunQuery(QStringLiteral("DELETE FROM \"Products\" WHERE \"ItemID\" = ?"),
                                  {QStringLiteral("M1")}, QStringLiteral("Products"), ignored));
    EXPECT_FALSE(connection.GetErrorDescription().IsEmpty());
    connection.Close();
    EXPECT_EQ(ReadAll(path), bytes);
}

// Values bound to "?" marks come back as they went in, whatever their
// type or length: text longer than one read of the driver, text that is
// SQL, binary data holding zero bytes, numbers, and nulls (a null text or
// data is null, an empty one empty).
TEST(DataSessionTest, BoundValuesComeBackAsTheyWentIn)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("values.db"));
    ASSERT_TRUE(ExecSqlite(path, {QStringLiteral("CREATE TABLE V (T TEXT, B BLOB, I INTEGER, D DOUBLE)")}));
    DataConnection connection;
    ASSERT_TRUE(connection.Open(CString(SqliteConnection(path))));
    DataSession session(&connection);

    QByteArray binary("\0\x01\xff zero\0", 9);
    binary += QByteArray(9000, '\x7f');
    const QString longText = QString(5000, QChar(u'\u00e9')) + QStringLiteral("end");
    struct Row
    {
        QVariant text;
        QVariant data;
        QVariant integer;
        QVariant real;
    };
    const Row rows[] = {
        {QStringLiteral("'; DROP TABLE V; --"), QByteArray("ab"), 42, 2.5},
        {longText, binary, -7, -0.125},
        {QString(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral(""), QByteArray(""), 0, 0.0},
    };
    DataRowset ignored;
    for (const Row& row : rows)
        ASSERT_TRUE(session.RunQuery(QStringLiteral("INSERT INTO V VALUES (?, ?, ?, ?)"),
                                     {row.text, row.data, row.integer, row.real}, QStringLiteral("V"), ignored))
            << connection.GetErrorDescription().ToQString().toStdString();

    DataRowset rowset;
    ASSERT_TRUE(session.OpenRowset(QStringLiteral("V"), rowset));
    ASSERT_EQ(rowset.GetRowCount(), 4);
    EXPECT_EQ(rowset.GetColumnType(1), unsigned(DataRowset::TypeBinary));
    EXPECT_EQ(rowset.GetColumnType(2), unsigned(DataRowset::TypeInteger));
    EXPECT_EQ(rowset.GetColumnType(3), unsigned(DataRowset::TypeDouble));
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const Row& row = rows[r];
        rowset.MoveTo(r);
        EXPECT_EQ(rowset.GetValue(0).isNull(), row.text.toString().isNull()) << "a null text is stored as null";
        EXPECT_EQ(rowset.GetText(0), row.text.toString());
        EXPECT_EQ(rowset.GetData(1), row.data.toByteArray());
        EXPECT_EQ(rowset.GetValue(1).isNull(), row.data.toByteArray().isNull());
        EXPECT_EQ(rowset.GetValue(2).isNull(), row.integer.isNull());
        EXPECT_EQ(rowset.GetValue(2).toInt(), row.integer.toInt());
        EXPECT_EQ(rowset.GetValue(3).toDouble(), row.real.toDouble());
    }
    EXPECT_TRUE(session.GetTableNames().contains(QStringLiteral("V")));

    // A value compared through a mark finds its row and nothing else.
    ASSERT_TRUE(session.RunQuery(QStringLiteral("SELECT I FROM V WHERE T = ?"), {longText}, QStringLiteral("V"),
                                 rowset));
    ASSERT_EQ(rowset.GetRowCount(), 1);
    EXPECT_EQ(rowset.GetValue(0).toInt(), -7);
}

// A table's key columns are its key's and no others; a table without a
// key has none, and so has a table the source does not hold.
TEST(DataSessionTest, KeyColumnsAreTheKeysOnly)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("keys.db"));
    ASSERT_TRUE(ExecSqlite(path, {QStringLiteral("CREATE TABLE Two (A TEXT, B TEXT, C TEXT, PRIMARY KEY (C, A))"),
                                  QStringLiteral("CREATE TABLE None (A TEXT, B TEXT)")}));
    DataConnection connection;
    ASSERT_TRUE(connection.Open(CString(SqliteConnection(path))));
    DataSession session(&connection);
    QStringList keys = session.GetPrimaryKeys(QStringLiteral("Two"));
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_TRUE(session.GetPrimaryKeys(QStringLiteral("None")).isEmpty());
    EXPECT_TRUE(session.GetPrimaryKeys(QStringLiteral("Missing")).isEmpty());
}
