#include <gtest/gtest.h>

#include "platform/ui/DesktopService.h"

// Nothing reaches the desktop under a script: each call is recorded with
// what it was given, and the newest script answers.
TEST(DesktopServiceTest, ScriptsRecordAndAnswerTheCallsTheNewestFirst)
{
    ScriptedDesktop outer;
    EXPECT_TRUE(DesktopService::OpenUrl(QUrl(QStringLiteral("https://example.org/site/index.html"))));
    {
        ScriptedDesktop inner(false);
        EXPECT_FALSE(DesktopService::StartDetached(QStringLiteral("/usr/bin/browser"),
                                                   {QStringLiteral("--new-window"), QStringLiteral("a b.html")}));
        ASSERT_EQ(inner.GetCalls().size(), 1u);
        EXPECT_EQ(inner.GetCalls()[0].program, QStringLiteral("/usr/bin/browser"));
        // The arguments stay a list: a space is no separator.
        EXPECT_EQ(inner.GetCalls()[0].arguments, (QStringList{QStringLiteral("--new-window"), QStringLiteral("a b.html")}));
    }
    EXPECT_TRUE(DesktopService::OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/help.html"))));
    ASSERT_EQ(outer.GetCalls().size(), 2u);
    EXPECT_EQ(outer.GetCalls()[0].url, QUrl(QStringLiteral("https://example.org/site/index.html")));
    EXPECT_EQ(outer.GetCalls()[1].url.toLocalFile(), QStringLiteral("/tmp/help.html"));
    EXPECT_TRUE(outer.GetCalls()[1].program.isEmpty());
}
