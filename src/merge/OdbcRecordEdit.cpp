/*
 * Holds one table's rows in memory and writes each change back as an SQL statement with bound
 * values. Open finds the table, loads its rows and then its key columns; SetCurrentIndex or
 * AddRecord chooses the target, and SetCurrentRecord writes it. After a successful write or delete
 * the rows are read anew, so indexes held by a caller may name other records.
 */
#include "merge/OdbcRecordEdit.h"

#include "platform/data/DataSession.h"

OdbcRecordEdit::~OdbcRecordEdit()
{
    Close();
}

bool OdbcRecordEdit::Open(const CString& connectionString, const QString& table)
{
    Close();
    if (!m_Connection.Open(connectionString))
        return false;
    DataSession session(&m_Connection);
    m_strTable = session.FindTable(table);
    if (m_strTable.isEmpty() || !Reload()) {
        Close();
        return false;
    }
    // Needs the rows loaded by Reload, since key names become column indexes here. A key that is
    // not among the columns is skipped.
    for (const QString& key : session.GetPrimaryKeys(m_strTable))
        if (const int column = m_rows.FindColumn(key); column >= 0)
            m_KeyColumns.push_back(column);
    return true;
}

void OdbcRecordEdit::Close()
{
    m_rows.Clear();
    m_Connection.Close();
    m_strTable.clear();
    m_KeyColumns.clear();
    m_nCurrent = -1;
    m_bAdding = false;
}

bool OdbcRecordEdit::Reload()
{
    DataSession session(&m_Connection);
    return session.OpenRowset(m_strTable, m_rows);
}

bool OdbcRecordEdit::SetCurrentIndex(int index)
{
    if (index < 0 || index >= m_rows.GetRowCount())
        return false;
    m_nCurrent = index;
    m_bAdding = false;
    return m_rows.MoveTo(index);
}

void OdbcRecordEdit::GetFieldNames(Values& names) const
{
    names.clear();
    for (int c = 0; c < m_rows.GetColumnCount(); ++c)
        names.emplace_back(m_rows.GetColumnName(c));
}

bool OdbcRecordEdit::GetCurrentRecord(Values& values) const
{
    values.clear();
    // GetText reads the row m_rows stands on, which SetCurrentIndex has set.
    if (m_nCurrent < 0 || m_bAdding)
        return false;
    for (int c = 0; c < m_rows.GetColumnCount(); ++c)
        values.emplace_back(m_rows.GetText(c));
    return true;
}

void OdbcRecordEdit::AddRecord()
{
    m_bAdding = true;
}

// Appends to values and clears nothing, because an UPDATE has already put its SET values there and
// markers are bound in order. It also moves m_rows to the row, although the method is const.
QString OdbcRecordEdit::RowCondition(int row, QVariantList& values) const
{
    DataSession session(const_cast<DataConnection*>(&m_Connection));
    DataRowset& rows = const_cast<DataRowset&>(m_rows);
    rows.MoveTo(row);
    std::vector<int> columns = m_KeyColumns;
    if (columns.empty())
        for (int c = 0; c < rows.GetColumnCount(); ++c)
            columns.push_back(c);
    QStringList terms;
    for (int c : columns) {
        const QString name = session.QuoteIdentifier(rows.GetColumnName(c));
        const QVariant value = rows.GetValue(c);
        // In SQL a comparison with NULL by = is never true, so a null is tested with IS NULL,
        // which takes no marker and no bound value.
        if (value.isNull()) {
            terms.append(name + QStringLiteral(" IS NULL"));
        } else {
            terms.append(name + QStringLiteral(" = ?"));
            values.append(value);
        }
    }
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

bool OdbcRecordEdit::SetCurrentRecord(const Values& values)
{
    if (!IsOpen() || (!m_bAdding && m_nCurrent < 0))
        return false;
    DataSession session(&m_Connection);
    QStringList names;
    QVariantList bound;
    for (int c = 0; c < m_rows.GetColumnCount(); ++c) {
        names.append(session.QuoteIdentifier(m_rows.GetColumnName(c)));
        bound.append(c < int(values.size()) ? QVariant(values[size_t(c)].ToQString()) : QVariant(QString()));
    }
    QString statement;
    if (m_bAdding) {
        QStringList marks;
        for (int c = 0; c < names.size(); ++c)
            marks.append(QStringLiteral("?"));
        statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(session.QuoteIdentifier(m_strTable), names.join(u','), marks.join(u','));
    } else {
        QStringList sets;
        for (const QString& name : names)
            sets.append(name + QStringLiteral(" = ?"));
        statement =
            QStringLiteral("UPDATE %1 SET %2").arg(session.QuoteIdentifier(m_strTable), sets.join(u','));
        // The condition uses the values as loaded, so a record whose key is being changed from 7
        // to 8 is still found by 7.
        statement += RowCondition(m_nCurrent, bound);
    }
    DataRowset ignored;
    if (!session.RunQuery(statement, bound, m_strTable, ignored))
        return false;
    // The add ends before Reload, so a failed reload cannot make the next call insert the record
    // twice. When the statement itself fails, the add stays pending.
    const bool added = m_bAdding;
    const int current = m_nCurrent;
    m_bAdding = false;
    if (!Reload())
        return false;
    return SetCurrentIndex(added ? m_rows.GetRowCount() - 1 : current);
}

bool OdbcRecordEdit::DeleteRecord(int index)
{
    if (!IsOpen() || index < 0 || index >= m_rows.GetRowCount())
        return false;
    DataSession session(&m_Connection);
    QVariantList bound;
    const QString statement =
        QStringLiteral("DELETE FROM ") + session.QuoteIdentifier(m_strTable) + RowCondition(index, bound);
    DataRowset ignored;
    if (!session.RunQuery(statement, bound, m_strTable, ignored))
        return false;
    m_nCurrent = -1;
    return Reload();
}
