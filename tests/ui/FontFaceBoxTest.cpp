#include <gtest/gtest.h>

#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/gdi/fonts/VCMRUFonts.h"
#include "ui/DNFontFaceToolbarCombo.h"

// Without recent fonts the face list starts with the web-safe section, and
// the other fonts follow under their own title.
TEST(FontFaceBoxTest, WithoutRecentFontsTheListStartsWithTheWebSafeFonts)
{
    if (!VCMRUFonts::Instance().GetFonts().empty())
        GTEST_SKIP() << "this user has recent fonts";
    if (VCInstalledFonts::GetAll().empty())
        GTEST_SKIP() << "no fonts installed";
    DNFontFaceToolbarCombo box(35108);
    ASSERT_GE(box.GetCount(), 3);
    EXPECT_EQ(box.GetLBText(0), QStringLiteral("Websafe"));
    EXPECT_TRUE(box.IsHeader(0));
    int other = -1;
    for (int i = 1; i < box.GetCount(); ++i)
        if (box.IsHeader(i))
            other = other < 0 ? i : other;
    ASSERT_GT(other, 0);
    EXPECT_EQ(box.GetLBText(other), QStringLiteral("Other Fonts"));
    EXPECT_EQ(box.FindStringExact(QStringLiteral("Recently Used Fonts")), -1);
}
