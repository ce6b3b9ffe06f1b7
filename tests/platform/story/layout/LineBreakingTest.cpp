#include <gtest/gtest.h>

#include "LayoutFixture.h"

using namespace Story;
using namespace LayoutTest;

namespace {

// Where each line of the text starts, in a column `width` glyphs wide.
std::vector<int> LineStarts(const QString& text, int width)
{
    OneColumn<> one({text}, width * kAdvance);
    std::vector<int> starts;
    for (const CLinePart& line : one.Lines())
        starts.push_back(line.GetFirst());
    return starts;
}

} // namespace

// Lines end where the Unicode line-breaking rules allow: after spaces and
// hyphens, between ideographs, inside URLs after their slashes; never
// before closing punctuation or between a minus and its number.
TEST(LineBreaking, UnicodeRulesTable)
{
    struct Case
    {
        const char* name;
        QString text;
        int width;
        std::vector<int> starts;
    };
    const std::vector<Case> cases = {
        {"spaces", QStringLiteral("one two three"), 9, {0, 8}},
        {"double space stays on the line", QStringLiteral("aaa  bbb"), 4, {0, 5}},
        {"comma never starts a line", QStringLiteral("aaaa bb, cc"), 7, {0, 5}},
        {"closing bracket never starts a line", QStringLiteral("aa (bbb) c"), 7, {0, 3}},
        {"after a hyphen", QStringLiteral("well-known"), 7, {0, 5}},
        {"a minus stays with its number", QStringLiteral("aaa -123 b"), 6, {0, 4}},
        {"after an en dash", QStringLiteral("1990\u20132000"), 7, {0, 5}},
        {"before and after an em dash", QStringLiteral("aaaa\u2014bbbb"), 6, {0, 5}},
        {"between ideographs", QStringLiteral("\u6F22\u5B57\u6F22\u5B57\u6F22\u5B57"), 4, {0, 4}},
        {"an ideographic full stop stays with its ideograph", QStringLiteral("\u6F22\u5B57\u6F22\u3002"), 3, {0, 2}},
        {"a URL breaks after its slashes", QStringLiteral("http://example.com/path"), 14, {0, 7, 19}},
        {"a question mark stays", QStringLiteral("aaaa bbbb?"), 9, {0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineStarts(c.text, c.width), c.starts);
    }
}
