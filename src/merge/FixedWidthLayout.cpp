/*
 * Finds where the columns of a fixed-width text file begin and names the fields between those
 * breaks. The methods are stateless: the caller keeps the lines, the names row and the breaks and
 * passes them in again, so breaks the user has moved work just like detected ones. DetectBreaks
 * supplies the first set, and the names are then cut from the header or made up.
 */
#include "merge/FixedWidthLayout.h"

#include <algorithm>

#include "merge/TextFileSchema.h"

std::vector<unsigned> FixedWidthLayout::DetectBreaks(const QStringList& lines)
{
    // For "ab  cd" and "a   ef", columns 2 and 3 are blank on both lines and column 6 lies past
    // their ends, so the breaks are 0, 4 and 7.
    qsizetype longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, line.size());
    std::vector<unsigned> breaks{0};
    // The loop includes x == longest, which is blank on every line and so closes the last field.
    for (qsizetype x = 0; x <= longest; ++x) {
        const bool blank = std::all_of(lines.begin(), lines.end(), [x](const QString& line) {
            // The length test comes first: it counts a short line as blank here and keeps at(x) in
            // range.
            return line.size() < x + 1 || line.at(x) == u' ';
        });
        if (!blank)
            continue;
        // A run of blank columns keeps only the break after its last.
        if (!breaks.empty() && breaks.back() == unsigned(x))
            breaks.pop_back();
        breaks.push_back(unsigned(x) + 1);
    }
    return breaks;
}

int FixedWidthLayout::GetFieldCount(const std::vector<unsigned>& breaks)
{
    // n breaks bound n - 1 fields; an empty list is caught so that the count is not -1.
    return breaks.empty() ? 0 : int(breaks.size()) - 1;
}

int FixedWidthLayout::GetFieldWidth(const std::vector<unsigned>& breaks, int field)
{
    // The field must be below GetFieldCount, since the break after it is read too.
    return int(breaks[size_t(field) + 1]) - int(breaks[size_t(field)]);
}

QString FixedWidthLayout::GetNamesRow(const QStringList& lines, bool header, const std::vector<unsigned>& breaks)
{
    if (header)
        return lines.isEmpty() ? QString() : lines.first();
    QString row;
    for (int k = 0; k < GetFieldCount(breaks); ++k)
        row += TextFileSchema::CutAndPad(TextFileSchema::DefaultName(k), GetFieldWidth(breaks, k));
    return row;
}

QString FixedWidthLayout::RebuildNamesRow(const QStringList& lines, bool header,
                                          const std::vector<unsigned>& breaks)
{
    if (!header)
        return GetNamesRow(lines, header, breaks);
    QString row = lines.isEmpty() ? QString() : lines.first();
    for (int k = 0; k < GetFieldCount(breaks); ++k) {
        const int start = int(breaks[size_t(k)]);
        const int width = GetFieldWidth(breaks, k);
        // A field beyond the end of the header line also reads as blank.
        if (!row.mid(start, width).trimmed().isEmpty())
            continue;
        // Padding to start puts the name at its break even when the header is shorter: "Name" with
        // a field starting at 6 gets two spaces first.
        row = row.left(start).leftJustified(start, u' ') +
              TextFileSchema::CutAndPad(TextFileSchema::DefaultName(k), width) + row.mid(start + width);
    }
    return row;
}

QString FixedWidthLayout::GetFieldName(const QString& namesRow, bool header, const QString& qualifier,
                                       const std::vector<unsigned>& breaks, int field)
{
    if (!header)
        return TextFileSchema::DefaultName(field);
    // The outer blanks go first, or they would hide the qualifier; the second trim below removes
    // blanks that stood inside it.
    QString name = namesRow.mid(int(breaks[size_t(field)]), GetFieldWidth(breaks, field)).trimmed();
    if (!qualifier.isEmpty()) {
        if (name.startsWith(qualifier.at(0)))
            name.remove(0, 1);
        if (name.endsWith(qualifier.at(0)))
            name.chop(1);
        name = name.trimmed();
    }
    return name.isEmpty() ? TextFileSchema::DefaultName(field) : name;
}

QStringList FixedWidthLayout::GetDataLines(const QStringList& lines, bool header)
{
    return header ? lines.mid(1) : lines;
}
