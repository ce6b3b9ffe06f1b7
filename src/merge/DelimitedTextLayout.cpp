/*
 * Turns sample lines of a delimited text file into column names and rows, then derives the preview
 * and the schema names from them. Parse must run first, since it fills the names, the rows and the
 * header flag that the other methods read. Widths are computed afresh from that state on each
 * call, and the names row, the padded rows and the breaks all use them, so their columns line up.
 */
#include "merge/DelimitedTextLayout.h"

#include <algorithm>

#include "merge/TextFileSchema.h"

namespace {

// The delimiter ends a field only outside quotes: with a double quote and a comma, "a,b",c gives
// the fields a,b and c. A null qualifier or delimiter matches nothing, so without a delimiter the
// line stays one field.
QStringList SplitFields(const QString& line, QChar qualifier, QChar delimiter)
{
    QStringList row;
    QString field;
    bool quoted = false;
    for (const QChar ch : line) {
        if (!qualifier.isNull() && ch == qualifier) {
            quoted = !quoted;
        } else if (!delimiter.isNull() && ch == delimiter && !quoted) {
            row.append(field);
            field.clear();
        } else {
            field += ch;
        }
    }
    // Only a last field with text is kept: a,,b gives three fields, a, gives one, and an empty
    // line gives an empty row.
    if (!field.isEmpty())
        row.append(field);
    return row;
}

QString StripQualifier(QString piece, QChar qualifier)
{
    if (qualifier.isNull())
        return piece;
    if (piece.startsWith(qualifier))
        piece.remove(0, 1);
    if (piece.endsWith(qualifier))
        piece.chop(1);
    return piece;
}

} // namespace

void DelimitedTextLayout::Parse(const QStringList& lines, bool header, const QString& qualifier,
                                const QString& delimiter)
{
    const QChar q = qualifier.isEmpty() ? QChar() : qualifier.at(0);
    const QChar d = delimiter.isEmpty() ? QChar() : delimiter.at(0);
    m_bHeader = header;
    m_names.clear();
    m_rows.clear();
    // The rows come before the names, because made-up names need the column count and widths that
    // the rows determine.
    for (qsizetype i = header ? 1 : 0; i < lines.size(); ++i)
        m_rows.push_back(SplitFields(lines.at(i), q, d));
    if (header) {
        if (lines.isEmpty())
            return;
        // The names line is split with no regard for quotes.
        const QString& first = lines.first();
        if (d.isNull()) {
            m_names.append(first);
            return;
        }
        // split keeps empty pieces, so a header that ends in a delimiter gets one more, empty
        // name, where a row would drop that field.
        for (const QString& piece : first.split(d))
            m_names.append(StripQualifier(piece, q));
        return;
    }
    const int columns = GetColumnCount();
    for (int i = 0; i < columns; ++i)
        m_names.append(TextFileSchema::DefaultName(i).leftJustified(GetColumnWidth(i), u' '));
}

int DelimitedTextLayout::GetColumnCount() const
{
    qsizetype count = m_names.size();
    for (const QStringList& row : m_rows)
        count = std::max(count, row.size());
    return int(count);
}

int DelimitedTextLayout::GetColumnWidth(int column) const
{
    // With the fields Oslo and Berlin under the header City the longest is 6, so the width is 7.
    // The extra one keeps a space between neighbouring columns.
    qsizetype longest = 0;
    for (const QStringList& row : m_rows)
        if (column < row.size())
            longest = std::max(longest, row.at(column).size());
    // Made-up names are padded to the width, so only a header's count.
    if (m_bHeader && column < m_names.size())
        longest = std::max(longest, m_names.at(column).size());
    return int(longest) + 1;
}

QString DelimitedTextLayout::GetNamesRow() const
{
    QString row;
    for (int i = 0; i < GetColumnCount(); ++i) {
        QString name = i < m_names.size() ? m_names.at(i) : QString();
        if (name.isEmpty())
            name = TextFileSchema::DefaultName(i);
        row += TextFileSchema::CutAndPad(name, GetColumnWidth(i));
    }
    return row;
}

QStringList DelimitedTextLayout::GetPreviewRows() const
{
    QStringList rows;
    for (const QStringList& fields : m_rows) {
        QString row;
        // A row with fewer fields than the widest one simply ends early.
        for (qsizetype i = 0; i < fields.size(); ++i)
            row += fields.at(i).leftJustified(GetColumnWidth(int(i)), u' ');
        rows.append(row);
    }
    return rows;
}

std::vector<unsigned> DelimitedTextLayout::GetBreaks() const
{
    std::vector<unsigned> breaks;
    unsigned total = 0;
    // Running sum of the widths: columns 4 and 7 wide give the breaks 4 and 11, with no leading 0.
    for (int i = 0; i < GetColumnCount(); ++i) {
        total += unsigned(GetColumnWidth(i));
        breaks.push_back(total);
    }
    return breaks;
}

QString DelimitedTextLayout::GetSchemaName(int column) const
{
    // Without a header the stored names carry padding, so they are passed over here and the plain
    // default name is made again.
    QString name;
    if (m_bHeader && column < m_names.size())
        name = TextFileSchema::TrimName(m_names.at(column));
    return name.isEmpty() ? TextFileSchema::DefaultName(column) : name;
}
