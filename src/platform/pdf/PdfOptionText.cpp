/*
 * Turns plain text into option-list text by choosing when braces are needed and which characters
 * get a backslash. Value and ListItem differ only for an empty text; both leave plain words alone
 * and pass the rest to Braced.
 */
#include "platform/pdf/PdfOptionText.h"

namespace PdfOptionText {

namespace {
bool IsSpecial(QChar ch)
{
    switch (ch.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u'{':
    case u'}':
    case u'\\':
        return true;
    default:
        return false;
    }
}
} // namespace

bool NeedsBraces(const CString& text)
{
    for (const QChar ch : text.ToQString())
        if (IsSpecial(ch))
            return true;
    return false;
}

CString Escaped(const CString& text)
{
    QString out;
    out.reserve(text.ToQString().size());
    for (const QChar ch : text.ToQString()) {
        // Blanks need no backslash, since the braces already hold them: "a }" becomes "{a \}}".
        if (ch == u'{' || ch == u'}' || ch == u'\\')
            out += QLatin1Char('\\');
        out += ch;
    }
    return CString(out);
}

CString Value(const CString& text)
{
    if (!NeedsBraces(text))
        return text;
    return Braced(text);
}

CString Braced(const CString& text)
{
    return CString(QLatin1Char('{') + Escaped(text).ToQString() + QLatin1Char('}'));
}

CString ListItem(const CString& text)
{
    if (text.IsEmpty())
        return CString(u"{}");
    return Value(text);
}

} // namespace PdfOptionText
