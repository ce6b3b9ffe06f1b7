#pragma once

#include <vector>

#include <QString>

#include "platform/mfc/CString.h"

// The description of a delimited or fixed-width text data file, in the
// section form the schema wizard writes and the text source provider
// stores with itself: a section header, the format, the text qualifier,
// whether the first line holds names, and one line per column. Every
// column is text.
class TextFileSchema
{
public:
    enum Format
    {
        CommaDelimited,
        TabDelimited,
        SpaceDelimited,
        OtherDelimited,
        FixedLength,
    };
    struct Column
    {
        QString name;
        // Characters; fixed-width files only.
        int width = 0;
    };

    Format format = CommaDelimited;
    // The delimiter of OtherDelimited: one character or none.
    QString otherDelimiter;
    // One character or none.
    QString qualifier;
    bool header = false;
    std::vector<Column> columns;

    // Each line ends in "\n"; the first is the placeholder section header,
    // which is replaced by the real file's name where the section is written.
    std::vector<CString> BuildLines() const;
    // False when the lines hold no known format or a column line is
    // broken; the section header is not checked.
    bool Parse(const std::vector<CString>& lines);

    bool IsFixedWidth() const { return format == FixedLength; }
    // The field delimiter; null when there is none (each line one field).
    QChar GetDelimiter() const;

    // "F1", "F2", ... by the 0-based index.
    static QString DefaultName(int index);
    // Cut to the width and padded with blanks to it.
    static QString CutAndPad(const QString& text, int width);
    // Blanks and double quotes taken off both ends.
    static QString TrimName(const QString& name);
};
