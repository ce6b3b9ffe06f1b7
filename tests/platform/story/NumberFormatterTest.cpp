/*
 * Checks the conversion of numbers to text and back in decimal, Roman and letter formats. Get
 * writes a number, and Parse accepts only what Get could have written, apart from case and
 * surrounding spaces. ToString and FromString do the same for a format's list name, its first few
 * numbers separated by commas, and both must be given the same count for the name to be
 * recognised.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/story/atts/AttTypes.h"
#include "platform/story/text/CNumberFormatter.h"

using Story::CNumberFormatter;
namespace NF = Story::NumberFormat;

TEST(NumberFormatter, NumbersInEveryFormat)
{
    // Letters repeat instead of counting in base 26: 27 is AA, and 54 is two rounds of 26 plus 2,
    // so b is written three times. Numbers that a format cannot write come out in decimal, such as
    // Roman 0 and 40000 or letter 2601.
    const struct
    {
        // The digits are a least width filled with zeros, and they apply to decimal only: 49 with
        // 4 digits is still xlix. The width stops at ten, so 5 with 50 digits has nine zeros.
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
    // The default locale belongs to the whole process, so it is saved here and put back before the
    // check. Egyptian Arabic has digits of its own, which would show in the text if the formatter
    // used the locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const CString text = CNumberFormatter::Get(NF::Decimal, 1234, 6);
    QLocale::setDefault(before);
    EXPECT_EQ(text, CString(u"001234"));
}

// Typed numbers read back in their format; only the forms Get writes count.
TEST(NumberFormatter, ParsesWhatItWrites)
{
    // IIII and IC are refused because Get writes IV and XCIX, and AB because letters only repeat.
    // Zero and negative numbers are refused even in decimal.
    const struct
    {
        int format;
        const char16_t* text;
        int number; // 0: refused
    } cases[] = {
        {NF::LowerRoman, u"xii", 12},   {NF::LowerRoman, u"XII", 12},  {NF::UpperRoman, u"MCMXCIV", 1994},
        {NF::UpperRoman, u"IIII", 0},   {NF::UpperRoman, u"IC", 0},    {NF::UpperRoman, u"xiiq", 0},
        {NF::UpperLetter, u"C", 3},     {NF::LowerLetter, u"bbb", 54}, {NF::UpperLetter, u"AB", 0},
        {NF::UpperLetter, u"3", 0},     {NF::Decimal, u" 42 ", 42},    {NF::Decimal, u"0", 0},
        {NF::Decimal, u"-3", 0},        {NF::Decimal, u"4x", 0},       {NF::Format7, u"9", 9},
        {NF::Decimal, u"", 0},
    };
    for (const auto& c : cases) {
        // No case expects -7, so finding it afterwards shows that a refused text leaves the
        // caller's number untouched.
        int number = -7;
        const bool parsed = CNumberFormatter::Parse(c.format, CString(c.text), number);
        EXPECT_EQ(parsed, c.number != 0) << c.format << " " << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(number, parsed ? c.number : -7);
    }
    // Every number Get writes in letters or Roman reads back.
    for (int format : {NF::UpperRoman, NF::LowerRoman, NF::UpperLetter, NF::LowerLetter})
        for (int n : {1, 4, 9, 26, 27, 49, 400, 2600}) {
            int back = 0;
            // 2600 in letters is Z written a hundred times, the longest text Get gives in letters,
            // and it must still be read back.
            ASSERT_TRUE(CNumberFormatter::Parse(format, CNumberFormatter::Get(format, n), back)) << format << " " << n;
            EXPECT_EQ(back, n);
        }
}

// A format's list name is its first numbers; a name goes back to its
// format, any other text is the custom format and no text is decimal.
TEST(NumberFormatter, ListNamesGoBackToTheirFormats)
{
    EXPECT_EQ(CNumberFormatter::ToString(NF::LowerRoman, 5), CString(u"i, ii, iii, iv, v"));
    EXPECT_EQ(CNumberFormatter::ToString(NF::UpperLetter, 3), CString(u"A, B, C"));
    // The custom format has no list name, and empty text reads as decimal, so it cannot make the
    // round trip below.
    EXPECT_TRUE(CNumberFormatter::ToString(NF::Custom, 5).IsEmpty());
    for (int format : {0, 1, 2, 3, 4, 5, 7, 8})
        EXPECT_EQ(CNumberFormatter::FromString(CNumberFormatter::ToString(format, 5), 5), format) << format;
    // Case matters here, unlike in Parse, because it is all that tells the upper and lower Roman
    // lists apart.
    EXPECT_EQ(CNumberFormatter::FromString(CString(u"  I, II, III, IV, V "), 5), NF::UpperRoman);
    EXPECT_EQ(CNumberFormatter::FromString(CString(u"i, ii, iii"), 5), NF::Custom) << "another count";
    EXPECT_EQ(CNumberFormatter::FromString(CString(u"(*)"), 5), NF::Custom);
    EXPECT_EQ(CNumberFormatter::FromString(CString(), 5), NF::Decimal);
}
