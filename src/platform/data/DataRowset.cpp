/*
 * Holds a table in memory as columns, rows of variants and the index of the current row. Columns
 * are added before rows, because each row is fitted to the column count as it comes in; the
 * getters rely on that and check only the column and the current row. GetData falls back on
 * GetText, and both read through GetValue, so an index out of range ends as a null or empty
 * result.
 */
#include "platform/data/DataRowset.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

void DataRowset::Clear()
{
    m_strTable.clear();
    m_columns.clear();
    m_rows.clear();
    m_nCurrent = -1;
}

void DataRowset::AddColumn(const QString& name, QMetaType type)
{
    m_columns.push_back({name, type});
}

void DataRowset::AddRow(std::vector<QVariant> values)
{
    // With three columns, a row of two values gains a null third one and a row of four loses its
    // last.
    values.resize(m_columns.size());
    m_rows.push_back(std::move(values));
    // The first row added becomes current; later ones leave the position alone.
    if (m_nCurrent < 0)
        m_nCurrent = 0;
}

QString DataRowset::GetColumnName(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[size_t(column)].name : QString();
}

int DataRowset::FindColumn(const QString& name) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

unsigned DataRowset::GetColumnType(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return TypeNull;
    switch (m_columns[size_t(column)].type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TypeInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TypeBigInteger;
    case QMetaType::Double:
    case QMetaType::Float:
        return TypeDouble;
    case QMetaType::Bool:
        return TypeBoolean;
    case QMetaType::QByteArray:
        return TypeBinary;
    case QMetaType::QDate:
        return TypeDate;
    case QMetaType::QTime:
        return TypeTime;
    case QMetaType::QDateTime:
        return TypeDateTime;
    // Types without a number of their own, strings among them, count as text.
    default:
        return TypeText;
    }
}

bool DataRowset::MoveTo(int row)
{
    if (row < 0 || row >= GetRowCount())
        return false;
    m_nCurrent = row;
    return true;
}

QVariant DataRowset::GetValue(int column) const
{
    if (column < 0 || column >= GetColumnCount() || m_nCurrent < 0 || m_nCurrent >= GetRowCount())
        return QVariant();
    return m_rows[size_t(m_nCurrent)][size_t(column)];
}

QString DataRowset::GetText(int column) const
{
    const QVariant value = GetValue(column);
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        // The column's declared type decides here: bytes in a column not declared binary are taken
        // as UTF-8 text.
        return GetColumnType(column) == TypeBinary ? QString() : QString::fromUtf8(value.toByteArray());
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

QByteArray DataRowset::GetData(int column) const
{
    const QVariant value = GetValue(column);
    if (value.isNull())
        return QByteArray();
    // Bytes are returned whatever the column's declared type, unlike in GetText, which gives
    // nothing for a binary column.
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return GetText(column).toUtf8();
}
