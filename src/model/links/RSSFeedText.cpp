/*
 * Builds the text of a feed file and formats the values that go into it. Write holds back each
 * line's break until the next call, so the indentation follows the level in force at that later
 * moment. Callers escape their values with EscapeFeedText before writing them, as Write adds text
 * unchanged.
 */
#include "model/links/RSSFeedText.h"

#include <QDateTime>

void RSSFeedText::Write(const CString& text)
{
    QString line = text.ToQString();
    // After "<item>\r\n" and Indent, the next text starts on a new line with four blanks. A text
    // without a final break leaves nothing pending, so the following one continues the same line.
    if (m_bBreakPending) {
        m_text += QStringLiteral("\r\n");
        m_text += QString(m_nLevel * kIndentStep, u' ');
        m_bBreakPending = false;
    }
    if (line.endsWith(QStringLiteral("\r\n"))) {
        line.chop(2);
        m_bBreakPending = true;
    }
    m_text += line;
}

namespace {

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

CString EscapeFeedText(const CString& text)
{
    const QString& source = text.ToQString();
    QString out;
    out.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        // A surrogate pair stands for a character from U+10000 up, which XML allows, so both
        // halves are copied and the index skips the second. Half a pair falls through to the next
        // test and is dropped.
        if (c.isHighSurrogate() && i + 1 < source.size() && source[i + 1].isLowSurrogate()) {
            out += c;
            out += source[++i];
            continue;
        }
        if (c.isSurrogate() || !IsXmlChar(c.unicode()))
            continue;
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'\'':
            out += QStringLiteral("&apos;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        default:
            out += c;
        }
    }
    return CString(out);
}

CString FormatRfc822Date(const COleDateTime& utc)
{
    static const char16_t* const kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                              u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    const QDateTime time = utc.ToQDateTime();
    // The caller gets an empty text for a date that cannot be converted. The check also protects
    // the month lookup, as an invalid date has month 0 and would index before the table.
    if (!time.isValid())
        return CString();
    const QDate date = time.date();
    const QTime clock = time.time();
    CString text;
    text.Format(u"%02d %s %04d %02d:%02d:%02d GMT", date.day(), CString(kMonths[date.month() - 1]), date.year(),
                clock.hour(), clock.minute(), clock.second());
    return text;
}

void WriteITunesExplicit(RSSFeedText& target, int value)
{
    if (value == 1)
        target.Write(u"<itunes:explicit>yes</itunes:explicit>\r\n");
    else if (value == 0)
        target.Write(u"<itunes:explicit>clean</itunes:explicit>\r\n");
}
