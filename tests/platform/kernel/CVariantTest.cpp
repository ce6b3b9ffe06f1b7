/*
 * Checks the conversions and the equality of CVariant. A table of cases drives ConvertTo over
 * pairs of source and target type, and further tests call the typed getters such as ToInt and
 * ToRect directly. Both routes follow one contract: a conversion either gives the exact value and
 * returns true, or returns false and leaves the output as it was. Equality never converts, so the
 * table can compare a result with its expected variant and check the type and the value at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/kernel/CVariant.h"

namespace {

using Type = CVariant::Type;

// Indexed by the enumerator's value, so the names must stay in the order of CVariant::Type, and a
// type added there needs an entry here.
const char* TypeName(Type t)
{
    static const char* names[] = {"Empty",  "Bool", "Byte", "Int",   "Long",  "ULong", "Double",
                                  "String", "Rect", "Size", "Point", "Scale", "Matrix"};
    return names[static_cast<int>(t)];
}

// One row of the table. When `converts` is false, `expected` is not looked at and is left as an
// empty variant.
struct Conversion
{
    CVariant from;
    Type to;
    bool converts;
    CVariant expected; // when it converts
};

CVariant Str(const char16_t* s)
{
    return CVariant(CString(s));
}

} // namespace

TEST(CVariant, ConversionTable)
{
    // These serve both as source and as expected value, since a geometric kind converts to itself
    // unchanged. Each holds distinct numbers, so that swapped members would show.
    const CVariant rect(RECT{1, 2, 3, 4});
    const CVariant size(SIZE{5, 6});
    const CVariant point(POINT{7, 8});
    const CVariant scale = CVariant::FromScale({2.0, 0.5});
    const CVariant matrix = CVariant::FromMatrix({1, 0, 0, 1, 10, 20});

    // The rows sit on both sides of each limit. A Byte ends at 255, so 200 converts and 256 does
    // not. 3e9 is above the largest Int, 2147483647, but below the largest ULong, 4294967295, so
    // only the second conversion succeeds. A failing row is as much a part of the contract as a
    // converting one: nothing is clamped, rounded or wrapped.
    const std::vector<Conversion> cases = {
        // Integers among each other, when the value fits.
        {CVariant(200), Type::Byte, true, CVariant(BYTE(200))},
        {CVariant(256), Type::Byte, false, {}},
        {CVariant(-1), Type::Byte, false, {}},
        {CVariant(-1), Type::ULong, false, {}},
        {CVariant::FromULong(0xFFFFFFFFu), Type::Int, false, {}},
        {CVariant::FromULong(0x7FFFFFFFu), Type::Int, true, CVariant(0x7FFFFFFF)},
        {CVariant::FromULong(0xFFFFFFFFu), Type::ULong, true, CVariant::FromULong(0xFFFFFFFFu)},
        {CVariant::FromLong(-5), Type::Int, true, CVariant(-5)},
        {CVariant(BYTE(7)), Type::Long, true, CVariant::FromLong(7)},
        // Bool and integers: only 0 and 1.
        {CVariant(true), Type::Int, true, CVariant(1)},
        {CVariant(false), Type::ULong, true, CVariant::FromULong(0)},
        {CVariant(1), Type::Bool, true, CVariant(true)},
        {CVariant(0), Type::Bool, true, CVariant(false)},
        {CVariant(2), Type::Bool, false, {}},
        {CVariant(-1), Type::Bool, false, {}},
        // Doubles: integers widen; a double narrows only when whole and in range.
        {CVariant(-3), Type::Double, true, CVariant(-3.0)},
        {CVariant(2.0), Type::Int, true, CVariant(2)},
        {CVariant(2.5), Type::Int, false, {}},
        {CVariant(3e9), Type::Int, false, {}},
        {CVariant(3e9), Type::ULong, true, CVariant::FromULong(3000000000u)},
        {CVariant(std::numeric_limits<double>::infinity()), Type::Long, false, {}},
        {CVariant(std::nan("")), Type::Int, false, {}},
        {CVariant(1.0), Type::Bool, true, CVariant(true)},
        // Strings: only text that is a number in the C locale.
        {Str(u"42"), Type::Int, true, CVariant(42)},
        {Str(u"-42"), Type::Long, true, CVariant::FromLong(-42)},
        {Str(u"+42"), Type::Int, false, {}},
        {Str(u" 42"), Type::Int, false, {}},
        {Str(u"42 "), Type::Int, false, {}},
        {Str(u"4,2"), Type::Double, false, {}},
        {Str(u"1.5"), Type::Int, false, {}},
        {Str(u"1.5"), Type::Double, true, CVariant(1.5)},
        {Str(u"1e-3"), Type::Double, true, CVariant(0.001)},
        {Str(u"300"), Type::Byte, false, {}},
        {Str(u""), Type::Int, false, {}},
        {Str(u"x"), Type::Double, false, {}},
        {Str(u"1"), Type::Bool, true, CVariant(true)},
        {Str(u"true"), Type::Bool, false, {}},
        {Str(u"\u0664\u0662"), Type::Int, false, {}}, // Arabic-Indic digits are not C-locale digits
        // Numbers to strings, C locale, doubles shortest.
        {CVariant(-7), Type::String, true, Str(u"-7")},
        {CVariant(0.1), Type::String, true, Str(u"0.1")},
        {CVariant(1e21), Type::String, true, Str(u"1e+21")},
        {CVariant(true), Type::String, true, Str(u"1")},
        {CVariant::FromULong(4000000000u), Type::String, true, Str(u"4000000000")},
        {rect, Type::String, false, {}},
        // The geometric kinds only from themselves.
        {rect, Type::Rect, true, rect},
        {size, Type::Size, true, size},
        {point, Type::Point, true, point},
        {scale, Type::Scale, true, scale},
        {matrix, Type::Matrix, true, matrix},
        {rect, Type::Size, false, {}},
        {size, Type::Point, false, {}},
        {scale, Type::Matrix, false, {}},
        {CVariant(1), Type::Rect, false, {}},
        {Str(u"1 2 3 4"), Type::Rect, false, {}},
        {point, Type::Int, false, {}},
        // Empty converts to nothing but itself.
        {CVariant(), Type::Int, false, {}},
        {CVariant(), Type::String, false, {}},
        {CVariant(), Type::Empty, true, CVariant()},
        {CVariant(0), Type::Empty, false, {}},
    };

    for (const Conversion& c : cases) {
        CString text;
        // Only for the trace, so the result is ignored: a source without a text form, such as a
        // Rect, leaves the text empty and is told apart by its type name.
        c.from.ToString(text);
        SCOPED_TRACE(::testing::Message() << TypeName(c.from.GetType()) << " \"" << text.ToUtf8().constData()
                                          << "\" -> " << TypeName(c.to));
        // No row expects this text, so a failed conversion that wrote anything to `out`, even an
        // empty variant, would be noticed.
        const CVariant sentinel(u"untouched");
        CVariant out = sentinel;
        EXPECT_EQ(c.from.ConvertTo(c.to, out), c.converts);
        // The comparison is by type too: a Long 42 would not pass for an expected Int 42.
        if (c.converts)
            EXPECT_TRUE(out == c.expected);
        else
            EXPECT_TRUE(out == sentinel);
    }
}

// The typed getters keep the same promise as ConvertTo. Each output starts with a value that the
// refused source could not have produced, so a partial or early write shows.
TEST(CVariant, FailedConversionLeavesOutputUntouched)
{
    int i = 17;
    EXPECT_FALSE(CVariant(2.5).ToInt(i));
    EXPECT_EQ(i, 17);
    BYTE b = 9;
    // 1000 is above 255; cut to its low byte it would give 232.
    EXPECT_FALSE(CVariant(1000).ToByte(b));
    EXPECT_EQ(b, 9);
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(CVariant(SIZE{5, 6}).ToRect(r));
    // The first and the last member are checked, so a SIZE copied over the front of the rectangle
    // would be caught.
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.bottom, 4);
    CVariant::ScaleValue s{3, 4};
    EXPECT_FALSE(CVariant(1.0).ToScale(s));
    EXPECT_EQ(s[0], 3);
    CString text(u"keep");
    // An empty variant has no text at all, which differs from having an empty string: the call
    // fails and the old text stays.
    EXPECT_FALSE(CVariant().ToString(text));
    EXPECT_TRUE(text == u"keep");
}

TEST(CVariant, DoubleTextReadsBackTheSameBits)
{
    // The values include a negative zero, the smallest subnormal and the largest finite double,
    // next to fractions such as 0.1 that binary can't hold exactly. Text with too few digits would
    // read back as a neighbouring double.
    for (double d : {0.1, 1.0 / 3.0, -0.0, 5e-324, 1.7976931348623157e308, 123456789.125, -2.5e-8}) {
        CString text;
        // Stops the test here on failure, as there would be no text to read back.
        ASSERT_TRUE(CVariant(d).ToString(text));
        double back = 0;
        ASSERT_TRUE(CVariant(text).ToDouble(back)) << text.ToUtf8().constData();
        // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&d, &back, sizeof d), 0) << text.ToUtf8().constData();
    }
}

TEST(CVariant, EqualityIsByTypeAndValue)
{
    EXPECT_TRUE(CVariant(1) == CVariant(1));
    // The same number under another integer type is a different value; the next lines hold this
    // for Bool, Double and String as well.
    EXPECT_FALSE(CVariant(1) == CVariant::FromLong(1));
    EXPECT_FALSE(CVariant(1) == CVariant(true));
    EXPECT_FALSE(CVariant(1) == CVariant(1.0));
    EXPECT_FALSE(CVariant(u"1") == CVariant(1));
    // Text given as a literal and text given as a CString must end up as the same type and value.
    EXPECT_TRUE(CVariant(u"a") == CVariant(CString(u"a")));
    EXPECT_FALSE(CVariant(u"a") == CVariant(u"A"));
    EXPECT_TRUE(CVariant() == CVariant());
    EXPECT_FALSE(CVariant() == CVariant(0));
    EXPECT_TRUE(CVariant(RECT{1, 2, 3, 4}) == CVariant(RECT{1, 2, 3, 4}));
    EXPECT_FALSE(CVariant(RECT{1, 2, 3, 4}) == CVariant(RECT{1, 2, 3, 5}));
    // Two different empty rectangles are different values.
    EXPECT_FALSE(CVariant(RECT{0, 0, 0, 0}) == CVariant(RECT{5, 5, 5, 5}));
    // Both hold the numbers 1 and 2, so only the type tells them apart.
    EXPECT_FALSE(CVariant(SIZE{1, 2}) == CVariant(POINT{1, 2}));
    // Here and in the matrices just the last element differs, so a comparison that stopped early
    // would fail.
    EXPECT_FALSE(CVariant::FromScale({1, 2}) == CVariant::FromScale({1, 3}));
    EXPECT_FALSE(CVariant::FromMatrix({1, 0, 0, 1, 0, 0}) == CVariant::FromMatrix({1, 0, 0, 1, 0, 1}));
    // A NaN value equals itself, so that a tree compares equal to its copy.
    EXPECT_TRUE(CVariant(std::nan("")) == CVariant(std::nan("")));
    // The NaN rule holds for each element of a scale too, where a plain == on the doubles would
    // give false.
    EXPECT_TRUE(CVariant::FromScale({std::nan(""), 1}) == CVariant::FromScale({std::nan(""), 1}));
}
