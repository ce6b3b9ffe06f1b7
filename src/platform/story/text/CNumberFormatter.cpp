#include "platform/story/text/CNumberFormatter.h"

#include <QString>
#include <algorithm>

#include "platform/story/atts/AttTypes.h"

namespace Story {

namespace {

constexpr int kMaxPadDigits = 10;
// Beyond these the forms grow without bound (one letter or M per step), so
// such numbers are written as decimal.
constexpr int kMaxRoman = 39999;
constexpr int kMaxLetters = 26 * 100;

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
    const QString text = QString::number(number < 0 ? -static_cast<qint64>(number) : number);
    const int width = std::clamp(digits, 1, kMaxPadDigits);
    return CString((number < 0 ? QStringLiteral("-") : QString()) + text.rightJustified(width, u'0'));
}

CString CNumberFormatter::GetDisp(int format)
{
    (void)format;
    return CString(u"#");
}

} // namespace Story
