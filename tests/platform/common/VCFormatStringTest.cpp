/*
 * Checks in one table how string arguments are put into a format: surplus arguments are dropped, a
 * missing one becomes empty, "%%" gives "%", and "%d" or a lone final "%" is copied unchanged.
 */
#include <gtest/gtest.h>

#include "platform/common/strings/VCFormatString.h"

namespace {

TEST(VCFormatString, ArgumentsFillTheStringDirectivesAndAreNeverReadAsDirectives)
{
    struct Case
    {
        const char16_t* format;
        std::initializer_list<CString> args;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"File %s by \"%s\".", {u"a.tsy", u"B 1"}, u"File a.tsy by \"B 1\"."},
        {u"Only %s", {u"one", u"left out"}, u"Only one"},
        {u"%s and %s", {u"one"}, u"one and "},
        {u"%s", {u"100%s %d %%"}, u"100%s %d %%"},
        {u"50%% of %d%", {}, u"50% of %d%"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(VCFormatString(c.format, c.args) == c.expected) << VCFormatString(c.format, c.args).ToUtf8().constData();
}

} // namespace
