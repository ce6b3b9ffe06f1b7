/*
 * Turns the format settings of a form field into a pair of JavaScript calls, one for the format
 * and one for the keystrokes, and reads such calls back into settings. Each Build function writes
 * the same arguments into both scripts. The matching Parse function accepts a pair only when both
 * calls stand at the start of their scripts and their arguments agree, and it writes to its out
 * arguments only then. Date and time texts are escaped by ScriptString and decoded by
 * ReadScriptString.
 */
#include "pdf/forms/FormFieldScripts.h"

#include <QRegularExpression>

namespace FormFieldScripts {

namespace {

// A text conversion of the standard forms reads at most this many
// characters.
constexpr qsizetype kMaxText = 256;

// AFNumber_Format(2, 0, 0, 0, "$", true) gives the numbers 2, 0, 0, 0, the currency $ and the last
// text true.
struct NumberArguments
{
    int numbers[4] = {0, 0, 0, 0};
    QString currency;
    QString last;
};

// "Name(%d, %d, %d, %d, <to the comma>, <to the parenthesis>" at the start.
bool ReadNumber(const QString& script, const QString& name, NumberArguments& out)
{
    // The currency must reach its comma within 256 characters, while the last argument is cut at
    // 256 when no parenthesis comes before.
    static const QString pattern = QStringLiteral(
        "^%1\\(\\s*([+-]?\\d+),\\s*([+-]?\\d+),\\s*([+-]?\\d+),\\s*([+-]?\\d+),\\s*([^,]{1,256}),\\s*([^)]{1,256})");
    const QRegularExpression expression(pattern.arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = expression.match(script);
    if (!match.hasMatch())
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // The pattern lets through digits that overflow an int; toInt then reports failure and the
        // script is refused.
        out.numbers[i] = match.captured(i + 1).toInt(&ok);
        if (!ok)
            return false;
    }
    out.currency = match.captured(5);
    // Each quote is taken off on its own, so an empty currency, written as two quotes, ends up as
    // an empty text.
    if (out.currency.startsWith(QLatin1Char('"')))
        out.currency.remove(0, 1);
    if (out.currency.endsWith(QLatin1Char('"')))
        out.currency.chop(1);
    out.last = match.captured(6);
    return true;
}

bool ReadPercent(const QString& script, const QString& name, int& decimals, int& separator)
{
    // Unlike the number form, the call must close with ");" right after the second number.
    const QRegularExpression expression(
        QStringLiteral("^%1\\(\\s*([+-]?\\d+),\\s*([+-]?\\d+)\\);").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = expression.match(script);
    if (!match.hasMatch())
        return false;
    bool a = false, b = false;
    decimals = match.captured(1).toInt(&a);
    separator = match.captured(2).toInt(&b);
    return a && b;
}

// `Name("...` at the start: the literal's text.
bool ReadQuoted(const QString& script, const QString& name, QString& text)
{
    const QString start = name + QStringLiteral("(\"");
    if (!script.startsWith(start))
        return false;
    qsizetype length = 0;
    if (!ReadScriptString(QStringView(script).mid(start.size()), text, length) || text.isEmpty())
        return false;
    // Cut after decoding, so an escape counts as the one character it stands for.
    text.truncate(kMaxText);
    return true;
}

void BuildQuoted(CString& format, CString& keystroke, const char* formatName, const char* keystrokeName,
                 const CString& text)
{
    const QString literal = ScriptString(text).ToQString();
    format = CString(QString::fromLatin1(formatName) + QLatin1Char('(') + literal + QStringLiteral(");"));
    keystroke = CString(QString::fromLatin1(keystrokeName) + QLatin1Char('(') + literal + QStringLiteral(");"));
}

bool ParseQuoted(const CString& format, const CString& keystroke, const char* formatName, const char* keystrokeName,
                 CString& text)
{
    QString a, b;
    // The decoded texts are compared, so two scripts that differ only in how they escape the same
    // text still match.
    if (!ReadQuoted(format.ToQString(), QString::fromLatin1(formatName), a) ||
        !ReadQuoted(keystroke.ToQString(), QString::fromLatin1(keystrokeName), b) || a != b)
        return false;
    text = CString(a);
    return true;
}

} // namespace

CString ScriptString(const CString& text)
{
    QString out = QStringLiteral("\"");
    // The text a"b becomes "a\"b". A raw line break inside the quotes would end the literal early,
    // so it is written as an escape.
    for (const QChar ch : text.ToQString()) {
        switch (ch.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        // U+2028 and U+2029 count as line ends in older JavaScript and would break the literal
        // just as a newline does.
        case 0x2028:
            out += QStringLiteral("\\u2028");
            break;
        case 0x2029:
            out += QStringLiteral("\\u2029");
            break;
        default:
            out += ch;
        }
    }
    out += QLatin1Char('"');
    return CString(out);
}

bool ReadScriptString(QStringView from, QString& text, qsizetype& length)
{
    QString read;
    for (qsizetype i = 0; i < from.size(); ++i) {
        const QChar ch = from[i];
        // An unescaped quote ends the literal, and length counts it too: for ab" it is 3, the
        // place where a caller can read on.
        if (ch == u'"') {
            text = read;
            length = i + 1;
            return true;
        }
        if (ch != u'\\') {
            read += ch;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the literal is unfinished.
        if (++i >= from.size())
            return false;
        const QChar next = from[i];
        switch (next.unicode()) {
        case u'n':
            read += QLatin1Char('\n');
            break;
        case u'r':
            read += QLatin1Char('\r');
            break;
        case u't':
            read += QLatin1Char('\t');
            break;
        case u'u':
            if (i + 4 < from.size()) {
                bool ok = false;
                const ushort code = from.mid(i + 1, 4).toUShort(&ok, 16);
                if (ok) {
                    read += QChar(code);
                    i += 4;
                    break;
                }
            }
            read += next;
            break;
        default:
            read += next;
        }
    }
    return false;
}

void BuildNumberScripts(CString& format, CString& keystroke, int decimals, int separatorStyle, int negativeStyle,
                        int currencyStyle, const CString& currency, bool currencyFirst)
{
    // Decimals 2, three zeros, currency $ and currencyFirst give (2, 0, 0, 0, "$", true); as the
    // arguments. The last two texts go in by one arg call, so a currency that contains %6 is not
    // filled in itself.
    const QString arguments = QStringLiteral("(%1, %2, %3, %4, \"%5\", %6);")
                                  .arg(decimals)
                                  .arg(separatorStyle)
                                  .arg(negativeStyle)
                                  .arg(currencyStyle)
                                  .arg(currency.ToQString(), currencyFirst ? QStringLiteral("true")
                                                                           : QStringLiteral("false"));
    format = CString(QStringLiteral("AFNumber_Format") + arguments);
    keystroke = CString(QStringLiteral("AFNumber_Keystroke") + arguments);
}

bool ParseNumberScripts(const CString& format, const CString& keystroke, int& decimals, int& separatorStyle,
                        int& negativeStyle, int& currencyStyle, CString& currency, bool& currencyFirst)
{
    NumberArguments a, b;
    if (!ReadNumber(format.ToQString(), QStringLiteral("AFNumber_Format"), a) ||
        !ReadNumber(keystroke.ToQString(), QStringLiteral("AFNumber_Keystroke"), b))
        return false;
    for (int i = 0; i < 4; ++i)
        if (a.numbers[i] != b.numbers[i])
            return false;
    if (a.currency != b.currency || a.last != b.last)
        return false;
    decimals = a.numbers[0];
    separatorStyle = a.numbers[1];
    negativeStyle = a.numbers[2];
    currencyStyle = a.numbers[3];
    currency = CString(a.currency);
    // Only the exact word true counts; any other text reads as false.
    currencyFirst = a.last == QStringLiteral("true");
    return true;
}

void BuildPercentScripts(CString& format, CString& keystroke, int decimals, int separatorStyle)
{
    // Decimals 1 and style 0 give "(1, 0);", with the ending that ReadPercent asks for.
    const QString arguments = QStringLiteral("(%1, %2);").arg(decimals).arg(separatorStyle);
    format = CString(QStringLiteral("AFPercent_Format") + arguments);
    keystroke = CString(QStringLiteral("AFPercent_Keystroke") + arguments);
}

bool ParsePercentScripts(const CString& format, const CString& keystroke, int& decimals, int& separatorStyle)
{
    int a = 0, b = 0, c = 0, d = 0;
    if (!ReadPercent(format.ToQString(), QStringLiteral("AFPercent_Format"), a, b) ||
        !ReadPercent(keystroke.ToQString(), QStringLiteral("AFPercent_Keystroke"), c, d) || a != c || b != d)
        return false;
    decimals = a;
    separatorStyle = b;
    return true;
}

void BuildDateScripts(CString& format, CString& keystroke, const CString& text)
{
    // The text yyyy-mm-dd gives AFDate_FormatEx("yyyy-mm-dd"); and the same argument in the
    // keystroke call.
    BuildQuoted(format, keystroke, "AFDate_FormatEx", "AFDate_KeystrokeEx", text);
}

bool ParseDateScripts(const CString& format, const CString& keystroke, CString& text)
{
    return ParseQuoted(format, keystroke, "AFDate_FormatEx", "AFDate_KeystrokeEx", text);
}

void BuildTimeScripts(CString& format, CString& keystroke, const CString& text)
{
    BuildQuoted(format, keystroke, "AFTime_FormatEx", "AFTime_KeystrokeEx", text);
}

bool ParseTimeScripts(const CString& format, const CString& keystroke, CString& text)
{
    // The function names tell the kinds apart: a date pair is refused here, and a time pair by
    // ParseDateScripts.
    return ParseQuoted(format, keystroke, "AFTime_FormatEx", "AFTime_KeystrokeEx", text);
}

} // namespace FormFieldScripts
