/*
 * Checks the lookup between enum values and their names, in both directions. The plain table works
 * with ints, while the one in EnumTraits is used with the enum type itself. A failed lookup is no
 * error: it gives an empty name or the caller's default.
 */
#include <gtest/gtest.h>

#include "platform/kernel/EnumName.h"

namespace {

enum class Align
{
    Left = 0,
    // The values jump from 2 to 7, so a value can't serve as an index into the table.
    Centre = 1,
    Right = 2,
    Justify = 7
};

constexpr Kernel::EnumName kAlignNames[] = {{0, u"Left"}, {1, u"Centre"}, {2, u"Right"}, {7, u"Justify"}};

} // namespace

template <> struct Kernel::EnumTraits<Align>
{
    static constexpr Kernel::EnumName c_names[] = {
        {0, u"Left"}, {1, u"Centre"}, {2, u"Right"}, {7, u"Justify"}};
};

TEST(EnumName, NamesAndValues)
{
    EXPECT_TRUE(Kernel::GetEnumName(kAlignNames, 7) == u"Justify");
    EXPECT_TRUE(Kernel::GetEnumName(kAlignNames, 0) == u"Left");
    // The default differs from the expected value, so falling back to it would fail the test.
    EXPECT_EQ(Kernel::GetEnumFromName(kAlignNames, u"Right", 0), 2);
    EXPECT_EQ(Kernel::GetEnumFromName(kAlignNames, u"Left", 2), 0);
}

TEST(EnumName, UnknownNameGivesTheDefaultAndUnknownValueNoName)
{
    // Names must match exactly: case, a trailing space and a number as text all count as unknown.
    for (const char16_t* name : {u"", u"right", u"Right ", u"Middle", u"2"})
        EXPECT_EQ(Kernel::GetEnumFromName(kAlignNames, name, 1), 1) << CString(name).ToUtf8().constData();
    // 3 lies in the gap between Right and Justify.
    EXPECT_TRUE(Kernel::GetEnumName(kAlignNames, 3).IsEmpty());
    EXPECT_TRUE(Kernel::GetEnumName(kAlignNames, -1).IsEmpty());
    EXPECT_EQ(Kernel::GetEnumFromName(std::span<const Kernel::EnumName>(), u"Left", 5), 5);
}

TEST(EnumName, TypedTablesThroughTraits)
{
    const auto& table = Kernel::EnumTraits<Align>::c_names;
    EXPECT_TRUE(Kernel::GetEnumName(table, Align::Centre) == u"Centre");
    EXPECT_EQ(Kernel::GetEnumFromName(table, u"Justify", Align::Left), Align::Justify);
    EXPECT_EQ(Kernel::GetEnumFromName(table, u"Nowhere", Align::Right), Align::Right);
}
