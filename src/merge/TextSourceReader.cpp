/*
 * Turns a text file into rows of strings. The file is read into lines, the schema's columns become
 * text columns, and each non-empty line is cut by width or split by delimiter. Both splitters
 * return exactly one value per schema column, so a row fits the table whatever the line holds.
 */
#include "merge/TextSourceReader.h"

#include <QFileInfo>
#include <QStringList>

#include "merge/DelimitedTextFile.h"
#include "merge/TextFileLines.h"
#include "merge/TextFileSchema.h"
#include "platform/data/DataRowset.h"

namespace {

// Cuts with a running offset: widths 5 and 3 take characters 0 to 4 and 5 to 7. A line that ends
// early gives empty values for the remaining columns.
std::vector<QVariant> FixedWidthValues(const QString& line, const TextFileSchema& schema)
{
    std::vector<QVariant> values;
    qsizetype start = 0;
    for (const TextFileSchema::Column& column : schema.columns) {
        values.emplace_back(line.mid(start, column.width).trimmed());
        start += column.width;
    }
    return values;
}

std::vector<QVariant> DelimitedValues(const QString& line, const TextFileSchema& schema)
{
    // An empty qualifier has no first character to read, so the null character is passed in its
    // place.
    const char16_t quote = schema.qualifier.isEmpty() ? u'\0' : schema.qualifier.at(0).unicode();
    const std::vector<CString> fields = DelimitedTextFile::SplitLine(line, schema.GetDelimiter().unicode(), quote);
    std::vector<QVariant> values;
    for (size_t i = 0; i < schema.columns.size(); ++i)
        values.emplace_back(i < fields.size() ? fields[i].ToQString() : QStringLiteral(""));
    return values;
}

} // namespace

bool TextSourceReader::Read(const QString& path, const TextFileSchema& schema, DataRowset& rows)
{
    rows.Clear();
    QStringList lines;
    if (!TextFileLines::Read(path, -1, lines))
        return false;
    rows.SetTable(QFileInfo(path).fileName());
    for (const TextFileSchema::Column& column : schema.columns)
        rows.AddColumn(column.name, QMetaType::fromType<QString>());
    for (qsizetype i = schema.header ? 1 : 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        rows.AddRow(schema.IsFixedWidth() ? FixedWidthValues(line, schema) : DelimitedValues(line, schema));
    }
    return true;
}
