#pragma once

#include <vector>

#include <QString>

#include "platform/data/DataConnection.h"
#include "platform/data/DataRowset.h"
#include "platform/mfc/CString.h"

// The records of one table of an ODBC data source, edited in place:
// records are added, written and deleted through prepared statements with
// bound values, the table's and columns' names in the driver's quotes. A
// record is found again by the table's key columns, or by all its values
// when the table has none. A source that refuses writes refuses here too
// and its rows stay as they were.
class OdbcRecordEdit
{
public:
    using Values = std::vector<CString>;

    OdbcRecordEdit() = default;
    OdbcRecordEdit(const OdbcRecordEdit&) = delete;
    OdbcRecordEdit& operator=(const OdbcRecordEdit&) = delete;
    ~OdbcRecordEdit();

    // False when the source cannot be opened or has no such table.
    bool Open(const CString& connectionString, const QString& table);
    void Close();
    bool IsOpen() const { return m_rows.IsOpen(); }

    int GetRecordCount() const { return m_rows.GetRowCount(); }
    int GetCurrentIndex() const { return m_nCurrent; }
    bool SetCurrentIndex(int index);
    void GetFieldNames(Values& names) const;
    bool GetCurrentRecord(Values& values) const;
    // A new record, kept until its values are written.
    void AddRecord();
    // The values, in field order, into the current (or the added) record.
    bool SetCurrentRecord(const Values& values);
    bool DeleteRecord(int index);
    // The driver's words when a statement failed.
    const CString& GetErrorDescription() const { return m_Connection.GetErrorDescription(); }

private:
    bool Reload();
    // "WHERE ..." for the row and its bound values.
    QString RowCondition(int row, QVariantList& values) const;

    DataConnection m_Connection;
    DataRowset m_rows;
    QString m_strTable;
    std::vector<int> m_KeyColumns;
    int m_nCurrent = -1;
    bool m_bAdding = false;
};
