/*
 * Builds small artistic-text objects and runs two passes over their text column: one that decides
 * whether the text must be drawn as outlines, and one that measures its box. ArtText assembles a
 * finished object from attributes and a scale, and the helpers below it make those attributes.
 * Check runs the first pass and hands its two flags to the table and draw-mode tests, while the
 * box test compares measurements with one another. The last test uses a bare layout that no object
 * owns.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "FrameTestSupport.h"
#include "model/text/arttext/ArtTextBBox.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/arttext/ArtTextRenderCheck.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CColumn.h"

using namespace FrameTests;

namespace {

// Twelve-point artistic text with the fixed-metrics fonts.
struct ArtText
{
    // The caller's changes go into the same delta as the font name, so a single ApplyGlyphDelta
    // carries both. An empty function tests false and is skipped, because calling it would throw
    // std::bad_function_call.
    explicit ArtText(const std::function<void(Story::CGlyphAttsDelta&)>& atts = {}, V2DLtScale scale = V2DLtScale())
    {
        object = std::make_unique<ArtTextObject>();
        object->CreateStory(&root);
        object->GetArtLayout()->SetFontProvider(&fonts);
        object->GetArtStory()->SetText(CString(u"Outlined"));
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
        if (atts)
            atts(delta);
        object->ApplyGlyphDelta(delta);
        object->SetScale(scale);
    }
    // Members are destroyed in reverse order, so the object goes first, while the font provider
    // and root whose addresses it was given still exist. Keep object declared last.
    Story::FixedMetricsFontProvider fonts;
    LayoutKeepingRoot root;
    std::unique_ptr<ArtTextObject> object;
};

Kernel::CPtr<const Story::CAtt> Outline(int width)
{
    return Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(VorelGDI::CLineStyleSolid(width)));
}

Kernel::CPtr<const Story::CAtt> Colour(const VorelGDI::CFill& fill)
{
    return Kernel::CPtr<const Story::CAtt>(new ColourAtt(fill));
}

// Adds style and colour together because the check wants both: the table below expects a style
// without a colour to need no outlines.
void WithPen(Story::CGlyphAttsDelta& d, int width)
{
    d.Add(Story::GlyphAtt::OutlineStyle, Outline(width));
    d.Add(Story::GlyphAtt::LineColour, Colour(VorelGDI::CFillSolid(0x0000FF)));
}

struct Found
{
    bool outlines;
    bool visibleFill;
};

// Runs one check pass and returns both of its flags. The local subclass exists to put the optional
// context into the check, whose constructor takes just the object.
Found Check(ArtTextObject& object, VorelGDI::CRenderContextStack* stack = nullptr)
{
    struct Checker : ArtTextRenderCheck
    {
        Checker(ArtTextObject* object, VorelGDI::CRenderContextStack* stack) : ArtTextRenderCheck(object)
        {
            // The parameter hides the member of the same name, so this-> is needed; a plain
            // assignment would set the parameter to itself.
            this->stack = stack;
        }
    } check(&object, stack);
    check.RenderColumn(*object.GetArtColumn());
    return {check.NeedsOutlinesFound(), check.HasVisibleFill()};
}

} // namespace

TEST(ArtTextRenderer, WhenTextMustBeDrawnAsOutlines)
{
    struct Case
    {
        const char* name;
        std::function<void(Story::CGlyphAttsDelta&)> atts;
        V2DLtScale scale;
        bool outlines;
        bool visibleFill;
    };
    // Neighbouring rows differ in one respect, to pin down where the decision turns: a 2 by 1
    // stretch needs outlines but 3 by 3 does not, and a pen of 500 does but one of 0 does not. The
    // last row shows that the two flags are independent, since text without a fill needs outlines
    // yet has nothing visible.
    const Case cases[] = {
        {"plain solid text", {}, V2DLtScale(), false, true},
        {"stretched to twice its width", {}, V2DLtScale(2, 1), true, true},
        {"scaled alike both ways", {}, V2DLtScale(3, 3), false, true},
        {"a visible outline pen", [](auto& d) { WithPen(d, 500); }, V2DLtScale(), true, true},
        {"an outline pen of width 0", [](auto& d) { WithPen(d, 0); }, V2DLtScale(), false, true},
        {"an outline style without a pen colour",
         [](auto& d) { d.Add(Story::GlyphAtt::OutlineStyle, Outline(500)); }, V2DLtScale(), false, true},
        {"slanted", [](auto& d) { d.Add(Story::GlyphInt::Slant, 150); }, V2DLtScale(), true, true},
        {"a gradient fill",
         [](auto& d) { d.Add(Story::GlyphAtt::Colour, Colour(VorelGDI::CFillLinear())); }, V2DLtScale(), true,
         true},
        {"no fill", [](auto& d) { d.Add(Story::GlyphAtt::Colour, Colour(VorelGDI::CFillNone())); }, V2DLtScale(),
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtText art(c.atts, c.scale);
        const Found found = Check(*art.object);
        EXPECT_EQ(found.outlines, c.outlines);
        EXPECT_EQ(found.visibleFill, c.visibleFill);
        // The object answers this without the check pass, and both routes must agree.
        EXPECT_EQ(art.object->HasVisibleAttributes(), c.visibleFill);
    }
}

TEST(ArtTextRenderer, ScreenDrawingTakesAnyFillAsPlainText)
{
    // The same gradient text is checked twice, so the draw mode alone accounts for the different
    // answers.
    ArtText art([](auto& d) { d.Add(Story::GlyphAtt::Colour, Colour(VorelGDI::CFillLinear())); });
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack screen(image, 96);
    screen.SetDrawMode(VorelGDI::CRenderContext::DrawModeScreen);
    EXPECT_FALSE(Check(*art.object, &screen).outlines);
    VorelGDI::CRenderContextStack print(image, 96);
    print.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
    EXPECT_TRUE(Check(*art.object, &print).outlines);
}

TEST(ArtTextRenderer, BoundingBoxOfOutlinedText)
{
    // Each call starts a new box, so nothing from an earlier measurement is carried into the next.
    auto measure = [](ArtText& art) {
        ArtTextBBox box(art.object.get());
        box.RenderColumn(*art.object->GetArtColumn());
        return box.GetBox();
    };
    ArtText plain;
    const CRect column = plain.object->GetArtColumn()->GetBBox();
    // Plain text stays in the column's box.
    EXPECT_EQ(measure(plain), column);
    // A thick pen reaches beyond the glyphs.
    ArtText thin([](auto& d) { WithPen(d, 100); }, V2DLtScale(2, 1));
    // Both texts have the 2 by 1 stretch, which already calls for outlines, so they differ in pen
    // width alone.
    ArtText thick([](auto& d) { WithPen(d, 20000); }, V2DLtScale(2, 1));
    const CRect thinBox = measure(thin);
    const CRect thickBox = measure(thick);
    EXPECT_LT(thickBox.left, thinBox.left);
    EXPECT_LT(thickBox.top, thinBox.top);
    EXPECT_GT(thickBox.bottom, thinBox.bottom);
    // A slant moves each corner of the box by its height times the slant's
    // tangent: the top (above the baseline) one way, the bottom the other.
    ArtText upright({}, V2DLtScale(2, 1));
    // The slant is enough to call for outlines, so this text needs no stretch, whereas the upright
    // one is stretched to be measured the same way.
    ArtText slanted([](auto& d) { d.Add(Story::GlyphInt::Slant, 200); });
    const CRect uprightBox = measure(upright);
    const CRect slantedBox = measure(slanted);
    EXPECT_LT(slantedBox.left, uprightBox.left);
    EXPECT_GT(slantedBox.right, uprightBox.right);
    // A slant shifts points sideways and leaves their heights alone, so top and bottom must match
    // exactly.
    EXPECT_EQ(slantedBox.top, uprightBox.top);
    EXPECT_EQ(slantedBox.bottom, uprightBox.bottom);
}

TEST(ArtTextRenderer, ALayoutWithoutItsObjectIgnoresRedraws)
{
    ArtTextLayout layout;
    EXPECT_TRUE(layout.IsArtistic());
    EXPECT_EQ(layout.GetObjectForColumn(nullptr, nullptr), nullptr);
    // These three calls have no result to compare; the test passes if they return normally with
    // null arguments and no object behind the layout.
    layout.InvalidateColumnArea(nullptr, 0, 0, nullptr, CRect(0, 0, 100, 100));
    layout.OnUncompose();
    layout.OnComposed(nullptr);
}
