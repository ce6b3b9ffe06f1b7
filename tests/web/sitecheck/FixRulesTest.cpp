/*
 * Checks three plain calculations with literal input and expected results, without building a
 * document: cutting a text down to a short excerpt, finding the angle that undoes a rotation, and
 * pulling a box inside a page. The tests share no state.
 */
#include <gtest/gtest.h>

#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitecheck/errors/WebSiteTextObjectError.h"

TEST(FixRulesTest, ExcerptKeepsTenCharacters)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* excerpt;
    };
    // Blanks at both ends go before the length is judged, so the first text has exactly ten
    // characters left and stays whole. The 23-character text keeps ten and gains two dots.
    for (const Case& c : {Case{u"  exactly10!  ", u"exactly10!"}, Case{u" \r\t  ", u""},
                          Case{u"Twenty-three characters", u"Twenty-thr.."}, Case{u"short", u"short"}})
        EXPECT_EQ(WebSiteTextObjectError::MakeExcerpt(CString(c.text)), CString(c.excerpt)) << CString(c.text).ToQString().toStdString();
}

TEST(FixRulesTest, RotatingBackUndoesTheTurn)
{
    // A full turn is 36000: 36000 - 9000 = 27000, and a negative turn comes back positive.
    EXPECT_EQ(RotateBackAngle(9000), 27000);
    EXPECT_EQ(RotateBackAngle(-4500), 4500);
    EXPECT_EQ(RotateBackAngle(1), 35999);
}

// A frame off an edge is brought inside the page less the 500-unit margin;
// one wholly beyond an edge, or without a width, is never mirrored.
TEST(FixRulesTest, FitIntoPageStaysInsideAndUpright)
{
    const CRect page(0, 0, 612000, 792000);
    struct Case
    {
        const char* name;
        CRect box;
        CRect expected;
    };
    // An edge that sticks out lands 500 inside the page: 612000 - 500 = 611500. A box wholly
    // beyond the right keeps a width of one unit, from 611499 to 611500, because its own left edge
    // of 700000 would turn it inside out.
    const Case cases[] = {
        {"off the left", CRect(-20000, 1000, 100000, 50000), CRect(500, 1000, 100000, 50000)},
        {"off the right", CRect(500000, 1000, 700000, 50000), CRect(500000, 1000, 611500, 50000)},
        {"off the top", CRect(1000, -9000, 100000, 50000), CRect(1000, 500, 100000, 50000)},
        {"off the bottom", CRect(1000, 700000, 100000, 800000), CRect(1000, 700000, 100000, 791500)},
        {"wholly beyond the right", CRect(700000, 1000, 800000, 50000), CRect(611499, 1000, 611500, 50000)},
        {"zero width beyond the left", CRect(-5000, 1000, -5000, 50000), CRect(500, 1000, 501, 50000)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CRect fitted = FitBoxIntoPage(c.box, page);
        EXPECT_EQ(fitted, c.expected);
        EXPECT_GT(fitted.Width(), 0);
        EXPECT_GT(fitted.Height(), 0);
        EXPECT_GE(fitted.left, page.left + 500);
        EXPECT_LE(fitted.right, page.right - 500);
    }
}
