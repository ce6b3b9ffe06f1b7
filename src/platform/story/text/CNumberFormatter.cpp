/*
 * Turns whole numbers into list, note and page number text and back. Get and Parse share the
 * limits and the Roman builder, so Parse can test a roman numeral by writing it again. ToString
 * builds the names of the number formats from Get, and FromString finds a format by building those
 * names and comparing, so both need the same count.
 */
#include "platform/story/text/CNumberFormatter.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/story/atts/AttTypes.h"

namespace Story {

namespace {

constexpr int kMaxPadDigits = 10;
// Beyond these the forms grow without bound (one letter or M per step), so
// such numbers are written as decimal.
constexpr int kMaxRoman = 39999;
constexpr int kMaxLetters = 26 * 100;

// Takes the largest step that still fits, over and over; the subtractive pairs are steps of their
// own, so 1994 gives M, CM, XC, IV. Zero or less would give an empty text, which the callers rule
// out beforehand.
QString Roman(int number)
{
    static const struct
    {
        int value;
        const char* text;
    } steps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},   {1, "I"}};
    QString out;
    for (const auto& step : steps) {
        for (; number >= step.value; number -= step.value)
            out += QLatin1String(step.text);
    }
    return out;
}

// A, B, ... Z, then AA, BB, ... ZZ, then AAA: the letter repeats once more
// for every round of the alphabet.
QString Letters(int number)
{
    // Counting from zero makes Z end its round: 26 gives index 25 and one letter, 28 gives index 1
    // and two letters, BB.
    const int index = (number - 1) % 26;
    const int count = (number - 1) / 26 + 1;
    return QString(count, QChar(u'A' + index));
}

} // namespace

CString CNumberFormatter::Get(int format, int number, int digits)
{
    if (number >= 1) {
        const bool roman = number <= kMaxRoman, letters = number <= kMaxLetters;
        switch (format) {
        case NumberFormat::UpperRoman:
            if (roman)
                return CString(Roman(number));
            break;
        case NumberFormat::LowerRoman:
            if (roman)
                return CString(Roman(number).toLower());
            break;
        case NumberFormat::UpperLetter:
            if (letters)
                return CString(Letters(number));
            break;
        case NumberFormat::LowerLetter:
            if (letters)
                return CString(Letters(number).toLower());
            break;
        default:
            break;
        }
    }
    // Widened before the sign is dropped, as the smallest int has no positive counterpart in int.
    const QString text = QString::number(number < 0 ? -static_cast<qint64>(number) : number);
    // The width counts digits without the sign: -5 with three digits becomes -005. A longer number
    // is not cut.
    const int width = std::clamp(digits, 1, kMaxPadDigits);
    return CString((number < 0 ? QStringLiteral("-") : QString()) + text.rightJustified(width, u'0'));
}

bool CNumberFormatter::Parse(int format, const CString& text, int& number)
{
    const QString typed = text.ToQString().trimmed().toUpper();
    if (typed.isEmpty())
        return false;
    int value = 0;
    switch (format) {
    case NumberFormat::UpperRoman:
    case NumberFormat::LowerRoman: {
        static const struct
        {
            QChar letter;
            int value;
        } digits[] = {{u'I', 1}, {u'V', 5}, {u'X', 10}, {u'L', 50}, {u'C', 100}, {u'D', 500}, {u'M', 1000}};
        for (int i = 0; i < typed.size(); ++i) {
            auto valueOf = [&](QChar c) {
                for (const auto& d : digits)
                    if (d.letter == c)
                        return d.value;
                return 0;
            };
            const int here = valueOf(typed[i]);
            // Stopping past the limit also keeps a very long text from overflowing value.
            if (here == 0 || value > kMaxRoman)
                return false;
            // A letter before a larger one is subtracted: XIV adds 10, takes 1, adds 5 and gives
            // 14.
            const int next = i + 1 < typed.size() ? valueOf(typed[i + 1]) : 0;
            value += next > here ? -here : here;
        }
        // Only the form Get writes: IIII or IC are not numbers here.
        if (value < 1 || value > kMaxRoman || Roman(value) != typed)
            return false;
        break;
    }
    case NumberFormat::UpperLetter:
    case NumberFormat::LowerLetter: {
        const QChar letter = typed[0];
        // One letter repeated, at most 100 times, which is the longest form Get writes.
        if (letter < u'A' || letter > u'Z' || typed.count(letter) != typed.size() || typed.size() > kMaxLetters / 26)
            return false;
        // Each earlier repeat stands for a full round: CC is 26 + 2 + 1 = 29.
        value = (typed.size() - 1) * 26 + (letter.unicode() - u'A') + 1;
        break;
    }
    default: {
        bool ok = false;
        value = typed.toInt(&ok);
        if (!ok || value < 1)
            return false;
        break;
    }
    }
    number = value;
    return true;
}

CString CNumberFormatter::GetDisp(int format)
{
    (void)format;
    return CString(u"#");
}

CString CNumberFormatter::ToString(int format, int count)
{
    switch (format) {
    case NumberFormat::Decimal:
    case NumberFormat::UpperRoman:
    case NumberFormat::LowerRoman:
    case NumberFormat::UpperLetter:
    case NumberFormat::LowerLetter: {
        QStringList numbers;
        // A count below 1 still gives one number, so these names are not empty.
        for (int number = 1; number <= std::max(count, 1); ++number)
            numbers << Get(format, number).ToQString();
        return CString(numbers.join(QStringLiteral(", ")));
    }
    case NumberFormat::Custom:
        return CString();
    default:
        return CString(QStringLiteral("Format%1").arg(format));
    }
}

int CNumberFormatter::FromString(const CString& text, int count)
{
    const QString typed = text.ToQString().trimmed();
    if (typed.isEmpty())
        return NumberFormat::Decimal;
    // The comparison is case-sensitive, which is what tells the upper formats from the lower ones.
    for (int format = NumberFormat::Decimal; format <= NumberFormat::Format8; ++format) {
        if (format != NumberFormat::Custom && ToString(format, count).ToQString() == typed)
            return format;
    }
    return NumberFormat::Custom;
}

} // namespace Story
