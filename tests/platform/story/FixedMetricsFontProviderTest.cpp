/*
 * Checks a font provider whose metrics are fixed fractions of the requested size. Each test turns
 * a request into a handle with ResolveRequest, or character attributes into one with Resolve, and
 * passes it to GetMetrics or Shape on the same provider. Shaped glyphs carry a cluster, the index
 * of their first UTF-16 code unit, which ties them back to the text whatever their drawing order.
 * Handles the provider did not issue give default metrics and no glyphs, not an error.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/FontRequests.h"

using namespace Story;

namespace {

FontRequest Sized(int size)
{
    return Request("DejaVu Sans", size);
}

} // namespace

TEST(FixedMetricsFontProviderTest, MetricsAreFractionsOfTheEm)
{
    struct Case
    {
        int size;
        int advance, ascent, descent, underlinePosition, strikeoutPosition;
    };
    // The advance is 0.6 of the size, the ascent 0.8, the descent 0.2, the underline -0.1 and the
    // strike-out 0.3. At 1001 the advance is 600.6 and becomes 601, while the descent is 200.2 and
    // becomes 200.
    const Case cases[] = {
        {12000, 7200, 9600, 2400, -1200, 3600},
        {10000, 6000, 8000, 2000, -1000, 3000},
        // Rounded to whole units, not truncated.
        {1001, 601, 801, 200, -100, 300},
        {0, 0, 0, 0, 0, 0},
    };
    FixedMetricsFontProvider provider;
    for (const Case& c : cases)
    {
        const FontHandle font = provider.ResolveRequest(Sized(c.size));
        ASSERT_TRUE(font.IsValid());
        const FontMetrics m = provider.GetMetrics(font);
        EXPECT_EQ(m.emSize, c.size);
        EXPECT_EQ(m.ascent, c.ascent) << c.size;
        EXPECT_EQ(m.descent, c.descent) << c.size;
        EXPECT_EQ(m.internalLeading, 0) << c.size;
        EXPECT_EQ(m.underlinePosition, c.underlinePosition) << c.size;
        EXPECT_EQ(m.strikeoutPosition, c.strikeoutPosition) << c.size;
        // Compares two conditions: the thickness is positive exactly when the size is, and its
        // exact value is left open.
        EXPECT_EQ(m.underlineThickness > 0, c.size > 0) << c.size;
        EXPECT_EQ(m.strikeoutThickness, m.underlineThickness);
        const ShapedRun run = provider.Shape(u"AV", font, {});
        ASSERT_EQ(run.glyphs.size(), 2u);
        EXPECT_EQ(run.glyphs[0].advance, c.advance) << c.size;
        // AV is a pair that fonts commonly kern; here the run is exactly two full advances, so no
        // kerning is applied.
        EXPECT_EQ(run.advance, 2 * c.advance) << c.size;
    }
}

TEST(FixedMetricsFontProviderTest, EqualRequestsShareAHandleAndOthersDoNot)
{
    FixedMetricsFontProvider provider;
    const FontHandle a = provider.ResolveRequest(Sized(12000));
    EXPECT_EQ(provider.ResolveRequest(Sized(12000)), a);
    // Each request from here on differs from the first in one field only: face, weight, italic,
    // then size. Any one of them must be enough for a separate handle.
    EXPECT_NE(provider.ResolveRequest(Request("DejaVu Serif", 12000)), a);
    EXPECT_NE(provider.ResolveRequest(Request("DejaVu Sans", 12000, 700)), a);
    EXPECT_NE(provider.ResolveRequest(Request("DejaVu Sans", 12000, 400, true)), a);
    EXPECT_NE(provider.ResolveRequest(Sized(14000)), a);
}

TEST(FixedMetricsFontProviderTest, ResolvesTheFontTheCharacterAttributesName)
{
    CGlyphAttsFlat flat;
    flat.Set(GlyphString::FontName, CString(u"DejaVu Serif"));
    flat.Set(GlyphInt::Size, 18000);
    flat.Set(GlyphBool::Bold, true);
    flat.Set(GlyphBool::Italic, true);
    const FontRequest request = FontRequest::FromAtts(flat);
    EXPECT_EQ(request, Request("DejaVu Serif", 18000, 700, true));
    // The flat attributes and the object made from them must read as the same request, or equal
    // text would end up with different fonts.
    EXPECT_EQ(FontRequest::FromAtts(*CGlyphAtts::Make(flat)), request);

    // No weight stored reads as normal weight.
    EXPECT_EQ(FontRequest::FromAtts(CGlyphAttsFlat()).weight, 400);

    FixedMetricsFontProvider provider;
    EXPECT_EQ(provider.GetMetrics(provider.Resolve(flat)).emSize, 18000);
}

TEST(FixedMetricsFontProviderTest, ShapesOneGlyphPerCodePointInVisualOrder)
{
    FixedMetricsFontProvider provider;
    const FontHandle font = provider.ResolveRequest(Sized(10000));
    // A character outside the basic plane is one glyph over two code units.
    const char16_t text[] = u"a\U0001D11Eb";
    const ShapedRun ltr = provider.Shape(text, font, {});
    ASSERT_EQ(ltr.glyphs.size(), 3u);
    // Clusters count code units, not characters: the pair takes units 1 and 2, so b has cluster 3.
    // The advance is 0.6 of 10000.
    EXPECT_EQ(ltr.glyphs[0], (ShapedGlyph{U'a', 0, 6000, 0, 0}));
    EXPECT_EQ(ltr.glyphs[1], (ShapedGlyph{0x1D11E, 1, 6000, 0, 0}));
    EXPECT_EQ(ltr.glyphs[2], (ShapedGlyph{U'b', 3, 6000, 0, 0}));
    EXPECT_EQ(ltr.advance, 18000);

    ShapeOptions rtl;
    rtl.direction = TextDirection::RightToLeft;
    const ShapedRun reversed = provider.Shape(text, font, rtl);
    ASSERT_EQ(reversed.glyphs.size(), 3u);
    // The last character comes first, but clusters still point into the logical text.
    EXPECT_EQ(reversed.glyphs[0].cluster, 3);
    EXPECT_EQ(reversed.glyphs[1].cluster, 1);
    EXPECT_EQ(reversed.glyphs[2].cluster, 0);

    // A lone surrogate is still one glyph, never a read past the run.
    const char16_t lone[] = {u'x', 0xD834, 0};
    EXPECT_EQ(provider.Shape(lone, font, {}).glyphs.size(), 2u);
}

TEST(FixedMetricsFontProviderTest, ARunsAdvanceSaturatesInsteadOfWrapping)
{
    FixedMetricsFontProvider provider;
    // 1,000 glyphs of 6,000,000 units each pass the int range.
    const FontHandle font = provider.ResolveRequest(Sized(10000000));
    const QString text(1000, u'm');
    const ShapedRun run = provider.Shape(text, font, {});
    ASSERT_EQ(run.glyphs.size(), 1000u);
    // The true sum is 6,000,000,000, above the int limit of 2,147,483,647, so the total stops at
    // that limit.
    EXPECT_EQ(run.advance, INT_MAX);
}

TEST(FixedMetricsFontProviderTest, AForeignOrEmptyHandleGivesNothing)
{
    FixedMetricsFontProvider provider;
    // One font is resolved first, so the handles below are refused for their own value and not
    // because the provider holds no font.
    provider.ResolveRequest(Sized(12000));
    for (const FontHandle font : {FontHandle(), FontHandle(1), FontHandle(-5)})
    {
        EXPECT_EQ(provider.GetMetrics(font), FontMetrics());
        EXPECT_TRUE(provider.Shape(u"abc", font, {}).glyphs.empty());
    }
    // A valid handle with empty text also gives no glyphs.
    EXPECT_TRUE(provider.Shape(u"", provider.ResolveRequest(Sized(12000)), {}).glyphs.empty());
}
