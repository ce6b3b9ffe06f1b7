/*
 * Turns the text of cart fields into numbers and numbers into text, without state or the user's
 * locale. The readers return false when they refuse a text; IntegerValue wraps ReadLeadingInteger
 * for callers who want 0 instead.
 */
#include "web/ecommerce/ECommNumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool ECommNumberText::ReadNumber(const QString& text, double& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    // QString::toDouble reads the C locale's form, without group separators.
    const double read = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ECommNumberText::ReadLeadingInteger(const QString& text, int& value)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+')) {
        negative = text.at(at) == u'-';
        ++at;
    }
    qint64 number = 0;
    bool digits = false;
    for (; at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; ++at) {
        digits = true;
        // Once the number passes the int range, further digits are consumed but not added, so the
        // 64-bit value cannot overflow: "99999999999" stops growing at 9999999999 and is clamped
        // to 2147483647.
        if (number <= std::numeric_limits<int>::max())
            number = number * 10 + (text.at(at).unicode() - u'0');
    }
    if (!digits)
        return false;
    if (negative)
        number = -number;
    value = static_cast<int>(
        std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

int ECommNumberText::IntegerValue(const QString& text)
{
    int value = 0;
    return ReadLeadingInteger(text, value) ? value : 0;
}

CString ECommNumberText::FormatMoney(double amount)
{
    return CString(QString::asprintf("%.2f", amount));
}

CString ECommNumberText::FormatCount(int count)
{
    return CString(QString::number(count));
}

bool ECommNumberText::ReadUnsigned(const QString& text, int& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // toInt would accept a sign, so "+5" has to be refused here, while value is still untouched.
    for (const QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    // Too many digits for an int make toInt give 0, so value becomes 0 along with the false
    // result.
    value = trimmed.toInt(&ok);
    return ok;
}
