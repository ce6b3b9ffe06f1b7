#pragma once

#include <QStringList>
#include <QVariantList>

#include "platform/mfc/CString.h"

class DataConnection;
class DataRowset;

// A session on an open connection: the tables it offers and rowsets read
// from them. A table is named only by the text the connection itself
// listed, and always as a quoted identifier, so no text from a data source
// or a document reaches the SQL unquoted.
class DataSession
{
public:
    explicit DataSession(DataConnection* connection);
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    bool IsOpen() const;
    DataConnection* GetConnection() const { return m_pConnection; }

    // The tables and views of the source, in the driver's order.
    QStringList GetTableNames() const;
    // The listed table of that name (its spelling in the list), matched
    // exactly first and then without regard to case; empty when there is
    // none.
    QString FindTable(const QString& name) const;
    // The identifier in the driver's quotes, each quote inside doubled; a
    // dot stays part of the name.
    QString QuoteIdentifier(const QString& identifier) const;

    // The table's key columns in key order; empty when it has none or the
    // driver cannot say (its records are then found by all their values).
    QStringList GetPrimaryKeys(const QString& table) const;

    // The table's columns into the rowset (its name, no row), as the
    // driver's catalogue gives them; false, with the driver's report, when
    // the driver cannot say or the table has none.
    bool ReadColumns(const QString& table, DataRowset& rowset) const;

    // Reads every row of the table into the rowset; false, with the
    // driver's report on the connection, when the table is not listed or
    // the read fails.
    bool OpenRowset(const QString& table, DataRowset& rowset) const;
    // Runs a statement whose names the caller quoted with QuoteIdentifier,
    // its values bound in order to the statement's "?" marks (never pasted
    // into the text), and reads every row into the rowset as the rows of
    // `table`; false, with the driver's report, when it fails.
    bool RunQuery(const QString& statement, const QVariantList& values, const QString& table,
                  DataRowset& rowset) const;

private:
    DataConnection* m_pConnection;
};
