/*
 * Checks how WrapOutline stores its wrap defaults as attributes and loads them back: which keys an
 * anchor selects, which values are left out, and what stays untouched when the set is unknown or
 * the text malformed. Borders of 5000 on all four sides are what a new WrapOutline has, so in
 * these tests they mean that no borders were loaded.
 */
#include <gtest/gtest.h>

#include "model/WrapOutline.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// Only the style varies between callers. The four borders differ from each other, so swapped edges
// would show.
WrapOutline Styled(LONG style)
{
    WrapOutline wrap;
    wrap.SetWrapStyle(style);
    wrap.SetWrapToSide(2);
    wrap.SetBorders(1, 2, 3, 4);
    return wrap;
}

TEST(WrapDefaultsTest, StoredDefaultsFollowTheStyleAndTheAnchor)
{
    struct Case
    {
        const char* name;
        LONG style;
        int index;
        WrapOutline::Anchor anchor;
        const char16_t* styleKey;
        const char16_t* sideKey;
        const char16_t* bordersKey;
        bool side;
        bool borders;
    };
    // The floating and inline rows pass ShapeDefaults too, yet expect their own keys: the anchor
    // wins over the index. With style 0 the side is not stored, and neither are the borders unless
    // the object is inline.
    const Case cases[] = {
        {"shape", 1, WrapOutline::ShapeDefaults, WrapOutline::Anchor::None, u"Wrap Style Shape",
         u"Wrap Side Shape", u"Wrap Borders Shape", true, true},
        {"no wrap", 0, WrapOutline::ShapeDefaults, WrapOutline::Anchor::None, u"Wrap Style Shape",
         u"Wrap Side Shape", u"Wrap Borders Shape", false, false},
        {"floating", 0, WrapOutline::ShapeDefaults, WrapOutline::Anchor::Floating, u"Wrap Style Floating",
         u"Wrap Side Floating", u"Wrap Borders Floating", false, false},
        // Inline objects always keep their borders.
        {"inline", 0, WrapOutline::ShapeDefaults, WrapOutline::Anchor::Inline, u"Wrap Style Inline",
         u"Wrap Side Inline", u"Wrap Borders Inline", false, true},
        {"text", 3, WrapOutline::TextDefaults, WrapOutline::Anchor::None, u"Wrap Style Text",
         u"Wrap Side Text", u"Wrap Borders Text", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VCAttributesMgr attributes;
        Styled(c.style).StoreWrapDefaults(attributes, c.index, c.anchor);
        int style = -1;
        // The assertion leaves the whole test, so the cases after a missing style key don't run.
        ASSERT_TRUE(attributes.Get(CString(c.styleKey), style));
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(attributes.Contains(CString(c.sideKey)), c.side);
        EXPECT_EQ(attributes.Contains(CString(c.bordersKey)), c.borders);

        // Reading the set back gives the stored values and leaves the rest.
        WrapOutline read;
        // 7 differs from the stored 2, so a side without a key can be seen to survive the load:
        // the "no wrap" case ends with 7, the "shape" case with 2.
        read.SetWrapToSide(7);
        // Loading takes no anchor, so the anchor has to be turned into the index of its set.
        read.LoadWrapDefaults(attributes,
                              c.anchor == WrapOutline::Anchor::Floating ? WrapOutline::FloatingDefaults
                              : c.anchor == WrapOutline::Anchor::Inline ? WrapOutline::InlineDefaults
                                                                        : c.index);
        EXPECT_EQ(read.GetWrapStyle(), c.style);
        EXPECT_EQ(read.GetWrapToSide(), c.side ? 2 : 7);
        EXPECT_EQ(read.GetBorders(), c.borders ? CRect(1, 2, 3, 4) : CRect(5000, 5000, 5000, 5000));
    }
}

TEST(WrapDefaultsTest, AnUnknownSetChangesNothing)
{
    VCAttributesMgr attributes;
    Styled(1).StoreWrapDefaults(attributes, 4, WrapOutline::Anchor::None);
    // Puts real values under the shape keys, so that a load with index -1 that fell back to them
    // would show style 1 instead of 0.
    Styled(1).StoreWrapDefaults(attributes, WrapOutline::ShapeDefaults, WrapOutline::Anchor::None);
    WrapOutline wrap;
    wrap.LoadWrapDefaults(attributes, -1);
    EXPECT_EQ(wrap.GetWrapStyle(), 0);
    EXPECT_EQ(wrap.GetBorders(), CRect(5000, 5000, 5000, 5000));
}

TEST(WrapDefaultsTest, TransformOutlineMovesTheOutline)
{
    WrapOutline wrap;
    V2DCurve curve;
    curve.AddRect(RECT{0, 0, 100, 50});
    wrap.GetOutline().AddCurve(curve);
    // Both corners move by the same offset: left and right by 10, top and bottom by 20, so the
    // size stays 100 by 50.
    wrap.TransformOutline(V2DLtTranslate(10, 20));
    EXPECT_EQ(CRect(wrap.GetOutline().GetBBox()), CRect(10, 20, 110, 70));
}

// Defaults that keep a rectangle as text: only four whole numbers read;
// anything else leaves the borders as they were.
TEST(WrapDefaultsTest, BordersKeptAsTextReadOnlyWhenWellFormed)
{
    struct Case
    {
        const char16_t* text;
        CRect borders;
    };
    const CRect unchanged(5000, 5000, 5000, 5000);
    // Spaces around a number and a minus sign are accepted. One bad part refuses the whole text:
    // "1,2,3,4x" doesn't even set the first three borders.
    const Case cases[] = {
        {u"0,0,0,0", CRect(0, 0, 0, 0)},     {u"1, 2 ,3,4", CRect(1, 2, 3, 4)}, {u"-10,0,4500,7", CRect(-10, 0, 4500, 7)},
        {u"1,2,3", unchanged},               {u"1,2,3,4,5", unchanged},         {u"a,b,c,d", unchanged},
        {u"", unchanged},                    {u"1,2,3,4x", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToQString().toStdString());
        VCAttributesMgr attributes;
        // Only the borders key exists here, so the borders must load without a stored style or
        // side.
        attributes.Register(u"Wrap Borders Inline", CString(c.text));
        WrapOutline wrap;
        wrap.LoadWrapDefaults(attributes, WrapOutline::InlineDefaults);
        EXPECT_EQ(wrap.GetBorders(), c.borders);
    }
}

} // namespace
