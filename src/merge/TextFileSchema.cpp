/*
 * Turns a text file's schema into section lines and back. BuildLines writes the section header,
 * Format, TextDelimiter, ColNameHeader and the columns in this order; Parse takes the lines in any
 * order as long as the columns count up from 1. FormatText and ParseFormat mirror each other, so a
 * format added to one needs the other too.
 */
#include "merge/TextFileSchema.h"

#include <QRegularExpression>

namespace {

// Carries its own newline, so BuildLines adds it without Line.
const QString kSectionHeader = QStringLiteral("[Textfile.txt]\n");

CString Line(const QString& text)
{
    return CString(text + u'\n');
}

QString FormatText(const TextFileSchema& schema)
{
    switch (schema.format) {
    case TextFileSchema::CommaDelimited:
        return QStringLiteral("CSVDelimited");
    case TextFileSchema::TabDelimited:
        return QStringLiteral("TabDelimited");
    case TextFileSchema::SpaceDelimited:
        // The blank is quoted, which lets ParseFormat tell it from OtherDelimited, whose character
        // stands bare as in Delimited(;).
        return QStringLiteral("Delimited(' ')");
    case TextFileSchema::OtherDelimited:
        return QStringLiteral("Delimited(%1)").arg(schema.otherDelimiter);
    case TextFileSchema::FixedLength:
        break;
    }
    return QStringLiteral("FixedLength");
}

bool ParseFormat(const QString& value, TextFileSchema& schema)
{
    if (value.compare(u"CSVDelimited", Qt::CaseInsensitive) == 0) {
        schema.format = TextFileSchema::CommaDelimited;
    } else if (value.compare(u"TabDelimited", Qt::CaseInsensitive) == 0) {
        schema.format = TextFileSchema::TabDelimited;
    } else if (value.compare(u"FixedLength", Qt::CaseInsensitive) == 0) {
        schema.format = TextFileSchema::FixedLength;
    } else if (value.startsWith(u"Delimited(", Qt::CaseInsensitive) && value.endsWith(u')')) {
        // Ten characters of prefix and one closing bracket come off: Delimited(;) has 12, leaving
        // 1. Delimited() leaves none and means OtherDelimited without a delimiter.
        const QString inner = value.mid(10, value.size() - 11);
        if (inner == u"' '") {
            schema.format = TextFileSchema::SpaceDelimited;
        } else if (inner.size() <= 1) {
            schema.format = TextFileSchema::OtherDelimited;
            schema.otherDelimiter = inner;
        } else {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

QString TextFileSchema::DefaultName(int index)
{
    return QStringLiteral("F%1").arg(index + 1);
}

QString TextFileSchema::CutAndPad(const QString& text, int width)
{
    // Width 4 makes Anna of Annabel, and width 6 adds two blanks to Anna.
    return text.left(width).leftJustified(width, u' ');
}

QString TextFileSchema::TrimName(const QString& name)
{
    qsizetype start = 0;
    qsizetype end = name.size();
    while (start < end && (name.at(start) == u' ' || name.at(start) == u'"'))
        ++start;
    // Stops at start, so a name of only blanks and quotes gives an empty string and not a negative
    // length.
    while (end > start && (name.at(end - 1) == u' ' || name.at(end - 1) == u'"'))
        --end;
    return name.mid(start, end - start);
}

QChar TextFileSchema::GetDelimiter() const
{
    switch (format) {
    case CommaDelimited:
        return u',';
    case TabDelimited:
        return u'\t';
    case SpaceDelimited:
        return u' ';
    case OtherDelimited:
        return otherDelimiter.isEmpty() ? QChar() : otherDelimiter.at(0);
    case FixedLength:
        break;
    }
    return QChar();
}

std::vector<CString> TextFileSchema::BuildLines() const
{
    std::vector<CString> lines;
    lines.push_back(CString(kSectionHeader));
    lines.push_back(Line(QStringLiteral("Format=") + FormatText(*this)));
    lines.push_back(Line(QStringLiteral("TextDelimiter=") + qualifier));
    lines.push_back(Line(QStringLiteral("ColNameHeader=") + (header ? QStringLiteral("True") : QStringLiteral("False"))));
    for (size_t i = 0; i < columns.size(); ++i) {
        const int number = int(i) + 1;
        QString name = TrimName(columns[i].name);
        // An unnamed third column, index 2, is written as Col3="F3" Text.
        if (name.isEmpty())
            name = DefaultName(int(i));
        if (IsFixedWidth())
            lines.push_back(Line(QStringLiteral("Col%1=\"%2\" Text Width %3").arg(number).arg(name).arg(columns[i].width)));
        else
            lines.push_back(Line(QStringLiteral("Col%1=\"%2\" Text").arg(number).arg(name)));
    }
    return lines;
}

bool TextFileSchema::Parse(const std::vector<CString>& lines)
{
    // The greedy name group runs to the last quote before Text, so quotes inside a name survive.
    // Without a Width part the third capture is empty and converts to 0.
    static const QRegularExpression column(QStringLiteral("^Col(\\d+)=\"(.*)\" Text(?: Width (\\d+))?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    *this = TextFileSchema();
    // The fields were just reset, so a failed parse leaves what it had read up to then, not the
    // former schema.
    bool formatSeen = false;
    for (const CString& stored : lines) {
        QString line = stored.ToQString();
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'['))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return false;
        // Only the first = splits the line, and column lines are matched whole, so a name may hold
        // = itself.
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key.compare(u"Format", Qt::CaseInsensitive) == 0) {
            if (!ParseFormat(value, *this))
                return false;
            formatSeen = true;
        } else if (key.compare(u"TextDelimiter", Qt::CaseInsensitive) == 0) {
            if (value.size() > 1)
                return false;
            qualifier = value;
        } else if (key.compare(u"ColNameHeader", Qt::CaseInsensitive) == 0) {
            header = value.compare(u"True", Qt::CaseInsensitive) == 0;
        } else {
            const QRegularExpressionMatch match = column.match(line);
            // Columns stand in order, numbered from 1.
            if (!match.hasMatch() || match.captured(1).toInt() != int(columns.size()) + 1)
                return false;
            columns.push_back({match.captured(2), match.captured(3).toInt()});
        }
    }
    if (!formatSeen)
        return false;
    // Waits for the loop's end because Format may stand after the columns. A missing width counts
    // as 0 and fails.
    if (IsFixedWidth()) {
        for (const Column& c : columns)
            if (c.width <= 0)
                return false;
    }
    return true;
}
