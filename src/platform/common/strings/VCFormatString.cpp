/*
 * Scans the format once and appends to a separate result, so an argument's own "%s" is never
 * scanned: "%s: 5%%" with "a%s" gives "a%s: 5%".
 */
#include "platform/common/strings/VCFormatString.h"

CString VCFormatString(const CString& format, std::initializer_list<CString> args)
{
    const QString& text = format.ToQString();
    QString result;
    result.reserve(text.size());
    auto next = args.begin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u'%' || i + 1 >= text.size()) {
            result += ch;
            continue;
        }
        const QChar directive = text[i + 1];
        if (directive == u'%') {
            result += u'%';
            ++i;
        } else if (directive == u's') {
            if (next != args.end())
                result += (next++)->ToQString();
            ++i;
        } else {
            // Only the "%" goes out here; the next turn looks at the character after it.
            result += ch;
        }
    }
    return CString(std::move(result));
}
