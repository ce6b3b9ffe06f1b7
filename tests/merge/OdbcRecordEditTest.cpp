#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include "merge/OdbcRecordEdit.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"

namespace {

// The rows of the table as a direct query through Qt's own driver sees them.
std::vector<std::string> Rows(const QString& path, const QString& table)
{
    std::vector<std::string> rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).isNull() ? QStringLiteral("(null)") : query.value(i).toString());
            rows.push_back(values.join(u'|').toStdString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

void Exec(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

} // namespace

// A table without a key: records are found by all their values (null
// ones too); a table whose name needs quoting; a value that looks like SQL
// stays a value; empty values are written as nulls. The rows are then read
// back directly.
TEST(OdbcRecordEditTest, WritesAddsAndDeletesRowsOfATable)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("club.db"));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(path, 3, QStringLiteral("Club \"Members\"")));
    OdbcRecordEdit edit;
    ASSERT_TRUE(
        edit.Open(CString(DatabaseFixtures::SqliteConnection(path)), QStringLiteral("club \"members\"")));
    ASSERT_EQ(edit.GetRecordCount(), 3);
    OdbcRecordEdit::Values names;
    edit.GetFieldNames(names);
    ASSERT_EQ(names.size(), 4u);

    ASSERT_TRUE(edit.SetCurrentIndex(1));
    OdbcRecordEdit::Values values;
    ASSERT_TRUE(edit.GetCurrentRecord(values));
    values[1] = CString(u"O'Hare; DROP TABLE x");
    ASSERT_TRUE(edit.SetCurrentRecord(values));
    edit.AddRecord();
    ASSERT_TRUE(edit.SetCurrentRecord({CString(u"Member 4"), CString(u"Ely")}));
    EXPECT_EQ(edit.GetCurrentIndex(), 3) << "the new record is current";
    ASSERT_TRUE(edit.DeleteRecord(0));
    EXPECT_EQ(edit.GetRecordCount(), 3);
    EXPECT_EQ(Rows(path, QStringLiteral("Club \"\"Members\"\"")),
              (std::vector<std::string>{"Member 2|O'Hare; DROP TABLE x|(null)|(null)",
                                        "Member 3|Leeds|(null)|(null)", "Member 4|Ely|(null)|(null)"}));
}

// With a key, the key alone finds the record: two rows alike but for the
// key stay apart.
TEST(OdbcRecordEditTest, AKeyFindsTheRecord)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("shop.db"));
    Exec(path, {QStringLiteral("CREATE TABLE Products (id INTEGER PRIMARY KEY, product TEXT)"),
                QStringLiteral("INSERT INTO Products VALUES (1, 'Pen')"),
                QStringLiteral("INSERT INTO Products VALUES (2, 'Pen')")});
    OdbcRecordEdit edit;
    ASSERT_TRUE(edit.Open(CString(DatabaseFixtures::SqliteConnection(path)), QStringLiteral("Products")));
    ASSERT_TRUE(edit.SetCurrentIndex(1));
    ASSERT_TRUE(edit.SetCurrentRecord({CString(u"2"), CString(u"Ink")}));
    ASSERT_TRUE(edit.DeleteRecord(0));
    EXPECT_EQ(Rows(path, QStringLiteral("Products")), (std::vector<std::string>{"2|Ink"}));
    EXPECT_FALSE(edit.Open(CString(DatabaseFixtures::SqliteConnection(path)), QStringLiteral("Missing")));
}

// A source that refuses writes (a view SQLite cannot change): writing,
// adding and deleting each fail with the driver's words, the rows read stay
// as they were and the file is not touched.
TEST(OdbcRecordEditTest, ASourceThatRefusesWritesKeepsItsRows)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("shop.db"));
    Exec(path, {QStringLiteral("CREATE TABLE Stock (ItemName TEXT, ItemID TEXT)"),
                QStringLiteral("INSERT INTO Stock VALUES ('Mug', 'M1')"),
                QStringLiteral("INSERT INTO Stock VALUES ('Cap', 'C1')"),
                QStringLiteral("CREATE VIEW Products AS SELECT ItemName, ItemID FROM Stock")});
    const QByteArray bytes = ReadAll(path);
    OdbcRecordEdit edit;
    ASSERT_TRUE(edit.Open(CString(DatabaseFixtures::SqliteConnection(path)), QStringLiteral("Products")));
    ASSERT_EQ(edit.GetRecordCount(), 2);
    ASSERT_TRUE(edit.SetCurrentIndex(0));

    EXPECT_FALSE(edit.SetCurrentRecord({CString(u"Jug"), CString(u"J1")}));
    EXPECT_FALSE(edit.GetErrorDescription().IsEmpty());
    edit.AddRecord();
    EXPECT_FALSE(edit.SetCurrentRecord({CString(u"Hat"), CString(u"H1")}));
    EXPECT_FALSE(edit.DeleteRecord(1));

    EXPECT_EQ(edit.GetRecordCount(), 2);
    ASSERT_TRUE(edit.SetCurrentIndex(0));
    OdbcRecordEdit::Values values;
    ASSERT_TRUE(edit.GetCurrentRecord(values));
    EXPECT_EQ(values, (OdbcRecordEdit::Values{CString(u"Mug"), CString(u"M1")}));
    EXPECT_EQ(Rows(path, QStringLiteral("Products")), (std::vector<std::string>{"Mug|M1", "Cap|C1"}));
    EXPECT_EQ(ReadAll(path), bytes);
}
