#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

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
