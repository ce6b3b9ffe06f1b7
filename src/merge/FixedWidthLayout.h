#pragma once

#include <vector>

#include <QString>
#include <QStringList>

// The field breaks of a fixed-width text file as the schema wizard finds
// them and names the fields between them. A break at k lies before the
// character k; field k runs from break k to break k + 1.
class FixedWidthLayout
{
public:
    // One break after every run of columns that is blank on every line,
    // the first at 0 and the last one past the longest line.
    static std::vector<unsigned> DetectBreaks(const QStringList& lines);
    static int GetFieldCount(const std::vector<unsigned>& breaks);
    static int GetFieldWidth(const std::vector<unsigned>& breaks, int field);

    // The first row of the preview: the header line as it stands, or
    // "F<n>" for each field.
    static QString GetNamesRow(const QStringList& lines, bool header, const std::vector<unsigned>& breaks);
    // After the user moved breaks: a header's fields left blank get "F<n>".
    static QString RebuildNamesRow(const QStringList& lines, bool header, const std::vector<unsigned>& breaks);
    // The field's name for the schema.
    static QString GetFieldName(const QString& namesRow, bool header, const QString& qualifier,
                                const std::vector<unsigned>& breaks, int field);
    // The lines below the header.
    static QStringList GetDataLines(const QStringList& lines, bool header);
};
