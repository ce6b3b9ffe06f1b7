/*
 * Splits an option choice's text into value, price change and weight change, and joins them again.
 * ReadChange checks a typed change before it is packed.
 */
#include "web/ecommerce/romancart/RomanOptionValue.h"

#include "web/ecommerce/ECommNumberText.h"

RomanOptionValue RomanOptionValue::Unpack(const CString& text)
{
    RomanOptionValue unpacked;
    const QString whole = text.ToQString();
    const qsizetype open = whole.indexOf(u'{');
    const qsizetype close = open < 0 ? -1 : whole.indexOf(u'}', open);
    // The last test looks at the first "}" of the whole text, so "a}b{2}" stays a plain value
    // although a complete pair follows.
    if (open < 0 || close < 0 || whole.indexOf(u'}') < open) {
        unpacked.value = text;
        return unpacked;
    }
    // Trimming drops the blank that Pack puts before the brace.
    unpacked.value = CString(whole.left(open).trimmed());
    const QString braced = whole.mid(open, close - open + 1);
    if (braced == QStringLiteral("{exclude}")) {
        unpacked.excluded = true;
        return unpacked;
    }
    const QString inside = braced.mid(1, braced.size() - 2);
    // For "2.50W0.5" the W is at 4, giving "2.50" and "0.5"; for "W0.5" it is at 0 and the price
    // change is empty.
    const qsizetype weight = inside.indexOf(u'W');
    if (weight >= 0) {
        unpacked.priceChange = CString(inside.left(weight));
        unpacked.weightChange = CString(inside.mid(weight + 1));
    } else {
        unpacked.priceChange = CString(inside);
    }
    return unpacked;
}

CString RomanOptionValue::Pack(const CString& value, const CString& priceChange, const CString& weightChange,
                               bool disabled)
{
    if (disabled)
        return value + CString(u"{exclude}");
    if (priceChange.IsEmpty() && weightChange.IsEmpty())
        return value;
    CString packed = value + CString(u" {") + priceChange;
    if (!weightChange.IsEmpty())
        packed += CString(u"W") + weightChange;
    return packed + CString(u"}");
}

bool RomanOptionValue::ReadChange(const QString& text, CString& change)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        change = CString();
        return true;
    }
    double amount = 0;
    // Zero is refused, as no change is expressed by empty text. On failure change is not touched.
    if (!ECommNumberText::ReadNumber(trimmed, amount) || amount <= 0)
        return false;
    change = CString(trimmed);
    return true;
}
