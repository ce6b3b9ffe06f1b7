/*
 * Escapes blanks up to the first '?' or '#', so "a b?c d" becomes "a%20b?c d".
 */
#include "web/export/CanonicaliseUrl.h"

#include <QString>

CString CanonicaliseUrl(const CString& url)
{
    const QString& text = url.ToQString();
    QString out;
    out.reserve(text.size());
    bool extra = false;
    for (const QChar c : text) {
        if (c == u'?' || c == u'#')
            extra = true;
        if (c == u' ' && !extra)
            out += QStringLiteral("%20");
        else
            out += c;
    }
    return CString(out);
}
