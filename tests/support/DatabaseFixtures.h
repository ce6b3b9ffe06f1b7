#pragma once

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdlib>
#include <vector>

#include "merge/CVDBEdit.h"

// Small data sources for the database tests: a SQLite file made with Qt's
// own SQLite driver and read back through unixODBC's SQLite3 driver, and
// the program's own database files written byte for byte.
namespace DatabaseFixtures {

// "Members": Name, City, Unused (empty in every row), Notes; the rows
// "Member 1" ... with cities in turn and Notes only in every tenth row.
inline bool MakeMembersDatabase(const QString& path, int rows, const QString& table = QStringLiteral("Members"))
{
    const QString name = QStringLiteral("fixture-") + path;
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            QString quoted = table;
            quoted.replace(u'"', QStringLiteral("\"\""));
            quoted = u'"' + quoted + u'"';
            ok = query.exec(QStringLiteral("CREATE TABLE %1 (Name TEXT, City TEXT, Unused TEXT, Notes TEXT)").arg(quoted));
            database.transaction();
            const QStringList cities = {QStringLiteral("Leeds"), QStringLiteral("York"), QStringLiteral("Hull")};
            for (int i = 1; ok && i <= rows; ++i) {
                query.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(quoted));
                query.addBindValue(QStringLiteral("Member %1").arg(i));
                query.addBindValue(cities[i % cities.size()]);
                query.addBindValue(QVariant(QString()));
                query.addBindValue(i % 10 == 0 ? QVariant(QStringLiteral("Note %1").arg(i)) : QVariant(QString()));
                ok = query.exec();
            }
            database.commit();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Runs the statements on a SQLite file through Qt's own driver; false at
// the first that fails.
inline bool ExecSqlite(const QString& path, const QStringList& statements)
{
    const QString name = QStringLiteral("exec-") + path;
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        ok = database.open();
        QSqlQuery query(database);
        for (const QString& statement : statements)
            ok = ok && query.exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The DSN-less connection string of a SQLite file for unixODBC.
inline QString SqliteConnection(const QString& path)
{
    return QStringLiteral("Driver={SQLite3};Database=%1;").arg(path);
}

// The read-only Access file of three products (table "Products":
// ItemName, ItemID, Price, Stock), copied to the path; its driver is
// mdbtools'.
inline bool CopyProductsMdb(const QString& path)
{
    const char* data = std::getenv("TESSARY_TEST_DATA");
    const QString fixture =
        QDir(QString::fromUtf8(data ? data : "tests/data")).filePath(QStringLiteral("merge/products.mdb"));
    return QFile::copy(fixture, path);
}

inline QString MdbConnection(const QString& path)
{
    return QStringLiteral("Driver={MDBTools};DBQ=%1;").arg(path);
}

// An own database file with the same members, separated by commas.
inline bool MakeMembersVdb(const QString& path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = "\"Name\",\"City\",\"Unused\",\"Notes\"\r\n";
    const char* cities[] = {"Leeds", "York", "Hull"};
    for (int i = 1; i <= rows; ++i) {
        bytes += "\"Member " + QByteArray::number(i) + "\",\"" + cities[i % 3] + "\",\"\",\"";
        if (i % 10 == 0)
            bytes += "Note " + QByteArray::number(i);
        bytes += "\"\r\n";
    }
    return file.write(bytes) == bytes.size();
}

// A product database as the program writes it: the field names and no
// record.
inline CString MakeProductDatabase(const QString& path, const std::vector<CString>& fields)
{
    CVDBEdit database;
    database.SetFieldNames(fields);
    return database.Save(CString(path)) ? CString(path) : CString();
}

} // namespace DatabaseFixtures
