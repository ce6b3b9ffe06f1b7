#pragma once

#include <vector>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

// The rows of one table, read whole, with one of them current. Values keep
// the type the driver gave them; text is what they read as.
class DataRowset
{
public:
    // Value types in the numbering of the data-access layer.
    enum : unsigned
    {
        TypeEmpty = 0,
        TypeNull = 1,
        TypeInteger = 3,
        TypeDouble = 5,
        TypeBoolean = 11,
        TypeBigInteger = 20,
        TypeBinary = 128,
        TypeText = 130,
        TypeDate = 133,
        TypeTime = 134,
        TypeDateTime = 135,
    };

    void Clear();
    void SetTable(const QString& table) { m_strTable = table; }
    void AddColumn(const QString& name, QMetaType type);
    void AddRow(std::vector<QVariant> values);

    bool IsOpen() const { return !m_strTable.isEmpty(); }
    const QString& GetTable() const { return m_strTable; }
    int GetColumnCount() const { return int(m_columns.size()); }
    int GetRowCount() const { return int(m_rows.size()); }
    // Empty outside the columns.
    QString GetColumnName(int column) const;
    // The first column of that name without regard to case, or -1.
    int FindColumn(const QString& name) const;
    unsigned GetColumnType(int column) const;

    // False, the current row unchanged, outside the rows.
    bool MoveTo(int row);
    int GetCurrentRow() const { return m_nCurrent; }
    // The current row's value; null outside the columns or rows.
    QVariant GetValue(int column) const;
    // As text: dates in ISO form, binary data empty.
    QString GetText(int column) const;
    // Binary data as it stands, other values as their UTF-8 text.
    QByteArray GetData(int column) const;

private:
    struct Column
    {
        QString name;
        QMetaType type;
    };
    QString m_strTable;
    std::vector<Column> m_columns;
    std::vector<std::vector<QVariant>> m_rows;
    int m_nCurrent = -1;
};
