/*
 * Percent-encodes a query value character by character, letting existing escapes through: "a b%26"
 * becomes "a%20b%26".
 */
#include "web/objects/EscapeQueryValue.h"

#include <QRegularExpression>
#include <QUrl>

QString EscapeQueryValue(const CString& value)
{
    static const QRegularExpression escape(QStringLiteral("^%[0-9A-Fa-f]{2}"));
    const QString text = value.ToQString();
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'%' && escape.match(text.mid(i, 3)).hasMatch()) {
            out += text.mid(i, 3);
            i += 3;
            continue;
        }
        qsizetype end = i + 1;
        // A surrogate pair is encoded as one piece, since half of it has no UTF-8 form.
        if (text[i].isHighSurrogate() && end < text.size())
            ++end;
        out += QString::fromLatin1(QUrl::toPercentEncoding(text.mid(i, end - i)));
        i = end;
    }
    return out;
}
