/*
 * Expands merge fields in plain strings, such as page titles, by one left-to-right scan that
 * copies the text between fields and asks the source for each field's value.
 */
#include "merge/MergeFieldText.h"

#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CMailMergeProvider.h"

CString ExpandMergeFields(Story::CMailMergeProvider* source, const CString& text)
{
    if (!source)
        return text;
    const QString format = Story::CGlyphMerge::GetGlyphMergeFormatString().ToQString();
    const qsizetype placeholder = format.indexOf(QStringLiteral("%s"));
    const QString open = format.left(placeholder);
    const QString close = format.mid(placeholder + 2);
    const QString input = text.ToQString();
    QString result;
    qsizetype at = 0;
    for (;;) {
        const qsizetype start = input.indexOf(open, at);
        if (start < 0) {
            result += input.mid(at);
            break;
        }
        const qsizetype nameStart = start + open.size();
        // An empty closing mark would match at once and give an empty name, so it counts as not
        // found.
        const qsizetype end = close.isEmpty() ? -1 : input.indexOf(close, nameStart);
        result += input.mid(at, start - at);
        if (end < 0) {
            result += input.mid(start);
            break;
        }
        result += source->GetFieldValue(CString(input.mid(nameStart, end - nameStart))).ToQString();
        // Scanning resumes in the input, so marks inside an inserted value aren't expanded.
        at = end + close.size();
    }
    return CString(result);
}
