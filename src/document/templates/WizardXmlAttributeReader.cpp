/*
 * Converts attribute text to strings, numbers and booleans without reporting errors: the default
 * stands in only for an absent attribute, while a present one with unusable digits counts as 0.
 * The reader holds a reference to the attributes, so they must outlive it.
 */
#include "document/templates/WizardXmlAttributeReader.h"

#include <QRegularExpression>

#include <climits>

bool WizardXmlAttributeReader::Has(const QString& name) const
{
    return m_attributes.hasAttribute(name);
}

CString WizardXmlAttributeReader::GetString(const QString& name, const CString& def) const
{
    if (!Has(name))
        return def;
    return CString(m_attributes.value(name).toString());
}

int WizardXmlAttributeReader::ParseLong(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Limiting the value after each digit also keeps the 64-bit sum from overflowing on long
        // input. The limit is one above INT_MAX, because the negative range reaches that far.
        value = value * 10 + (text[i].unicode() - u'0');
        // A number past the range stays at its end, as the C library keeps it.
        if (value > (long long)INT_MAX + 1)
            value = (long long)INT_MAX + 1;
    }
    // At the limit of 2147483648 a minus sign gives INT_MIN, and no sign gives INT_MAX.
    if (negative)
        return value > INT_MAX ? INT_MIN : int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

float WizardXmlAttributeReader::ParseFloat(const QString& text)
{
    // Takes "1.", ".5" and "1e3", and stops at the first character that does not fit: "1.5b" is
    // 1.5, and "1e" is 1.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0f;
    bool ok = false;
    const float value = match.captured(1).toFloat(&ok);
    // A number too large for a float, such as "1e99", fails the conversion and gives 0.
    return ok ? value : 0.0f;
}

int WizardXmlAttributeReader::GetInt(const QString& name, int def) const
{
    if (!Has(name))
        return def;
    return ParseLong(m_attributes.value(name).toString());
}

bool WizardXmlAttributeReader::GetBool(const QString& name, bool def) const
{
    if (!Has(name))
        return def;
    // The text "true" has no digits and is therefore false here; GetTrueText is the one that
    // accepts it.
    return GetInt(name, 0) != 0;
}

bool WizardXmlAttributeReader::GetTrueText(const QString& name, bool def) const
{
    if (!Has(name))
        return def;
    const QString value = m_attributes.value(name).toString();
    return value.isEmpty() || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
