#include <gtest/gtest.h>

#include <QLocale>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/text/CNumberFormatter.h"

using Story::CNumberFormatter;
namespace NF = Story::NumberFormat;

TEST(NumberFormatter, NumbersInEveryFormat)
{
    const struct
    {
        int format, number, digits;
        const char16_t* text;
    } cases[] = {
        {NF::Decimal, 7, 1, u"7"},
        {NF::Decimal, 7, 3, u"007"},
        {NF::Decimal, 1234, 2, u"1234"},
        {NF::Decimal, 5, 50, u"0000000005"},
        {NF::Decimal, -3, 1, u"-3"},
        {NF::UpperRoman, 1994, 1, u"MCMXCIV"},
        {NF::LowerRoman, 49, 4, u"xlix"},
        {NF::UpperRoman, 0, 1, u"0"},
        {NF::UpperRoman, 40000, 1, u"40000"},
        {NF::UpperLetter, 1, 1, u"A"},
        {NF::UpperLetter, 26, 1, u"Z"},
        {NF::UpperLetter, 27, 1, u"AA"},
        {NF::LowerLetter, 54, 1, u"bbb"},
        {NF::LowerLetter, 2601, 1, u"2601"},
        {NF::Format8, 12, 1, u"12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNumberFormatter::Get(c.format, c.number, c.digits), CString(c.text))
            << c.format << " " << c.number;
    EXPECT_EQ(CNumberFormatter::GetDisp(NF::Decimal), CString(u"#"));
}

TEST(NumberFormatter, TheUsersLocaleNeverShowsThrough)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const CString text = CNumberFormatter::Get(NF::Decimal, 1234, 6);
    QLocale::setDefault(before);
    EXPECT_EQ(text, CString(u"001234"));
}
