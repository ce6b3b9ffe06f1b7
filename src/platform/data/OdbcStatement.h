#pragma once

#include <deque>

#include <sql.h>
#include <sqlext.h>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One statement on an open ODBC connection, through the driver manager's
// narrow calls only. No statement attribute is set (some drivers have no
// way to take one), values are bound to "?" marks and never pasted into
// the text, and every buffer handed to the driver is ours and zeroed, so
// a driver that leaves an answer unterminated cannot make us read past
// it.
class OdbcStatement
{
public:
    explicit OdbcStatement(SQLHDBC connection);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    bool IsValid() const { return m_handle != SQL_NULL_HSTMT; }

    // The statement run as it stands (a closing ";" left out), or prepared
    // with the values bound in order; a statement that changes no row has
    // succeeded.
    bool Run(const QString& statement, const QVariantList& values);
    // The catalogue's tables of one type ("TABLE", "VIEW").
    bool Tables(const QString& type);
    // The key columns of a table, as the driver lists them.
    bool PrimaryKeys(const QString& table);
    // The columns of tables whose names match the table's (the driver
    // takes "_" and "%" in it as wildcards).
    bool Columns(const QString& table);

    // The result's columns, after a call above.
    int GetColumnCount();
    // A column's name and the type its values are read as; false when
    // the driver cannot describe it.
    bool DescribeColumn(int column, QString& name, QMetaType& type);
    // False at the end of the rows or when the fetch fails.
    bool Fetch();
    // The value of a column of the fetched row (columns from 0), null when
    // the driver gives none.
    QVariant GetValue(int column, QMetaType type);
    // False, with the driver's report kept, when the last fetch failed
    // rather than ended.
    bool FetchFailed() const { return m_bFetchFailed; }

    // What the driver said about the last failure.
    QString GetError() const;

    // The type values of an SQL type are read as.
    static QMetaType TypeOf(SQLSMALLINT sqlType);

    // The diagnostic records of a handle, one line each.
    static QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle);

private:
    bool Succeeded(SQLRETURN result);
    QByteArray GetBytes(int column, SQLSMALLINT type, bool& isNull);
    // A value of fixed size; false when it is null or cannot be read.
    template <typename T> bool GetFixed(int column, SQLSMALLINT valueType, T& value);

    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    QString m_strError;
    bool m_bFetchFailed = false;
    // Bound values stay in place until the statement ends.
    std::deque<QByteArray> m_texts;
    std::deque<SQLBIGINT> m_integers;
    std::deque<SQLDOUBLE> m_doubles;
    std::deque<SQLLEN> m_lengths;
};
