/*
 * Converts between numbers and text in two ways: a locale-free one through CVariant, and one
 * through a single shared QLocale for what the user types and sees. ParseInput joins them, trying
 * the locale-free reading before the locale's. Format asks GetAutoDecimalPlaces how many places
 * the value needs, then lets the shared locale write it. That locale is replaced in UpdateLocale,
 * so a new default locale shows only after that call.
 */
#include "platform/table/CTableFormatter.h"

#include <algorithm>
#include <cmath>

#include "platform/kernel/CVariant.h"

namespace Table {

namespace {
QLocale& Locale()
{
    static QLocale locale;
    return locale;
}
} // namespace

bool CTableFormatter::ParseNumber(const CString& text, double& out)
{
    double value = 0;
    const CString trimmed(text.ToQString().trimmed());
    if (trimmed.IsEmpty() || !CVariant(trimmed).ToDouble(value) || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

CString CTableFormatter::WriteNumber(double value)
{
    CString text;
    CVariant(value).ToString(text);
    return text;
}

bool CTableFormatter::ParseInput(const CString& text, double& out)
{
    // No number, in any form either reader takes, starts with a letter
    // (infinities and not-a-numbers are refused below): most words are
    // told apart without reading them twice.
    const QString& chars = text.ToQString();
    qsizetype first = 0;
    while (first < chars.size() && chars[first].isSpace())
        ++first;
    if (first < chars.size() && chars[first].isLetter())
        return false;
    // The locale-free reading wins: "1.234" is 1.234 even where the user's locale groups thousands
    // with a point.
    if (ParseNumber(text, out))
        return true;
    bool ok = false;
    const double value = GetLocale().toDouble(text.ToQString().trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

int CTableFormatter::GetAutoDecimalPlaces(double value, int maxPlaces)
{
    maxPlaces = std::clamp(maxPlaces, 0, 15);
    if (!std::isfinite(value) || value == 0)
        return 0;
    // Fifteen significant digits: what a double holds for sure, so that
    // 0.1 + 0.2 needs one place and not seventeen.
    const QString text = QString::number(std::fabs(value), 'e', 14);
    // Counts the mantissa's places without trailing zeros, then shifts by the exponent: 1234.5 is
    // "1.23450000000000e+03", four places less 3 gives 1; 0.05 has none, and less -2 gives 2.
    const qsizetype e = text.indexOf(u'e');
    const int exponent = text.mid(e + 1).toInt();
    qsizetype end = e;
    while (end > 2 && text[end - 1] == u'0')
        --end;
    const int mantissaPlaces = int(std::max<qsizetype>(end - 2, 0));
    return std::clamp(mantissaPlaces - exponent, 0, maxPlaces);
}

CString CTableFormatter::Format(double value, int minPlaces, int maxPlaces, bool grouping, int minWhole)
{
    maxPlaces = std::clamp(maxPlaces, 0, 15);
    // Clamped after maxPlaces, which is its upper bound here; a minimum above the maximum gives
    // way to it.
    minPlaces = std::clamp(minPlaces, 0, maxPlaces);
    const int places = std::max(minPlaces, GetAutoDecimalPlaces(value, maxPlaces));
    QLocale locale = GetLocale();
    locale.setNumberOptions(grouping ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', places);
    // "-0" is shown as 0.
    if (text.startsWith(locale.negativeSign()) && std::round(value * std::pow(10.0, places)) == 0)
        text.remove(0, locale.negativeSign().size());
    // Drops a lone leading zero, so 0.5 shows as ".5"; a plain "0" has no decimal point after it
    // and stays.
    if (minWhole == 0) {
        const QString zero = locale.zeroDigit() + locale.decimalPoint();
        if (text.startsWith(zero))
            text.remove(0, locale.zeroDigit().size());
    }
    return CString(text);
}

const QLocale& CTableFormatter::GetLocale()
{
    return Locale();
}

void CTableFormatter::UpdateLocale()
{
    Locale() = QLocale();
}

} // namespace Table
