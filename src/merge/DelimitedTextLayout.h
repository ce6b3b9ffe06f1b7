#pragma once

#include <vector>

#include <QString>
#include <QStringList>

// How the schema wizard splits the first lines of a delimited file into
// field names and rows for its preview and its column lines. The qualifier
// only toggles the quoted state and is dropped; a trailing delimiter adds
// no empty field.
class DelimitedTextLayout
{
public:
    // The qualifier and the delimiter are one character or empty.
    void Parse(const QStringList& lines, bool header, const QString& qualifier, const QString& delimiter);

    const QStringList& GetNames() const { return m_names; }
    const std::vector<QStringList>& GetRows() const { return m_rows; }
    int GetColumnCount() const;
    // One more than the longest field or header name of the column.
    int GetColumnWidth(int column) const;

    // The preview: the names row, the rows padded to the column widths, and
    // a break at the end of each column.
    QString GetNamesRow() const;
    QStringList GetPreviewRows() const;
    std::vector<unsigned> GetBreaks() const;

    // The column's name in the schema: the header's name, else "F<n>".
    QString GetSchemaName(int column) const;

private:
    QStringList m_names;
    std::vector<QStringList> m_rows;
    bool m_bHeader = false;
};
