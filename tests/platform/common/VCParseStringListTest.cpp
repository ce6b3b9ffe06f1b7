/*
 * Splits text into trimmed items and reads numbers from a list, checking what happens at empty
 * items, at the end and on bad input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/common/strings/VCParseStringList.h"

namespace {

// Reads until GetNextString returns false, then asks once more, so that each case also checks that
// an exhausted list stays at its end.
std::vector<std::string> Items(const char16_t* text,
                               const char16_t* separators = VCParseStringList::DefaultSeparators)
{
    VCParseStringList list(text, separators);
    std::vector<std::string> items;
    CString item;
    while (list.GetNextString(item))
        items.push_back(item.ToQString().toStdString());
    EXPECT_TRUE(list.AtEnd());
    EXPECT_FALSE(list.GetNextString(item));
    return items;
}

TEST(VCParseStringList, ItemsAreSplitAtAnySeparatorAndTrimmed)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* separators;
        std::vector<std::string> items;
    };
    // An empty item between two separators counts, but a final separator opens no further item:
    // "a,b," gives two. Empty text gives no items, while blanks alone give one empty item.
    const Case cases[] = {
        {u"corner.png, side.png, 100, 5", u",", {"corner.png", "side.png", "100", "5"}},
        {u"a,,b", u",", {"a", "", "b"}},
        {u"a,b,", u",", {"a", "b"}},
        {u"", u",", {}},
        {u" \t", u",", {""}},
        {u"\u2018|\u2019|\u201c|\u201d|", u"|", {"\u2018", "\u2019", "\u201c", "\u201d"}},
        {u"a;b,c", u";,", {"a", "b", "c"}},
        {u"name with spaces ,x", u",", {"name with spaces", "x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Items(c.text, c.separators), c.items) << QString::fromUtf16(c.text).toStdString();
}

TEST(VCParseStringList, NumbersThatDoNotParseAreUsedUpAndLeaveTheValue)
{
    VCParseStringList list(u" 42, -7,+3, x, 99999999999, 1.5,,2147483647");
    const struct
    {
        bool parses;
        LONG value;
    } expected[] = {{true, 42}, {true, -7}, {true, 3},  {false, 0},
                    {false, 0}, {false, 0}, {false, 0}, {true, 2147483647}};
    for (const auto& e : expected) {
        // Starting from 0 each time shows that a failed parse does not write: 99999999999 is too
        // large for a LONG and "1.5" is no integer. The next number still parses, so the bad item
        // was consumed.
        LONG value = 0;
        EXPECT_EQ(list.GetNextLong(value), e.parses);
        EXPECT_EQ(value, e.value);
    }
    LONG untouched = 5;
    EXPECT_FALSE(list.GetNextLong(untouched));
    EXPECT_EQ(untouched, 5);
}

} // namespace
