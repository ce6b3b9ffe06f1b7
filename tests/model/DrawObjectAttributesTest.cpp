// The pen fill and line style that turn each other off and back on, the
// other fills, and what makes an object's attributes visible.

#include <gtest/gtest.h>

#include <memory>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "support/RoundTrip.h"

namespace {

using VorelGDI::CFillNone;
using VorelGDI::CFillSolid;
using VorelGDI::CLineStyleNone;
using VorelGDI::CLineStyleSolid;

} // namespace

// ---------------------------------------------------------------------------
// Pen fill and line style

class PenAndLineTest : public ::testing::Test
{
protected:
    // Valid bounds make each invalidation visible.
    void Validate() { object.SetBounds(VCRect(0, 0, 10, 10), VCRect(0, 0, 10, 10), VCRect(0, 0, 10, 10)); }

    // Starts out with a line style 750 wide, a width that several tests below rely on.
    DrawObject object;
    const CFillSolid red{0x0000FF, CString(), 255};
    const CFillSolid blue{0xFF0000, CString(u"Blue"), 255};
};

// Pen fill and line style are visible only together. Setting one to none saves the visible values
// of both and turns the other off as well; setting either one visible again brings its partner
// back from the saved copy.
TEST_F(PenAndLineTest, TurningTheLineOffTurnsThePenOffAndBothComeBack)
{
    object.SetPenFill(&red);
    const CLineStyleSolid wide(3000);
    object.SetLineStyle(&wide);
    ASSERT_EQ(*object.GetPenFill(), red);

    const CLineStyleNone noLine;
    object.SetLineStyle(&noLine);
    EXPECT_TRUE(object.GetLineStyle()->IsNone());
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_EQ(*object.GetSavedPenFill(), red);
    EXPECT_EQ(*object.GetSavedLineStyle(), wide);

    const CLineStyleSolid thin(500);
    object.SetLineStyle(&thin);
    EXPECT_EQ(*object.GetLineStyle(), thin);
    // Only the line was set again; the red pen comes from the saved fill.
    EXPECT_EQ(*object.GetPenFill(), red);
}

TEST_F(PenAndLineTest, TurningThePenOffTurnsTheLineOffAndBothComeBack)
{
    const CLineStyleSolid wide(3000);
    object.SetLineStyle(&wide);
    object.SetPenFill(&red);

    const CFillNone none;
    object.SetPenFill(&none);
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetLineStyle()->IsNone());
    EXPECT_EQ(*object.GetSavedLineStyle(), wide);
    EXPECT_EQ(*object.GetSavedPenFill(), red);

    // The fill being replaced is none, so it is not saved and red stays in the saved slot, while
    // the wide line returns.
    object.SetPenFill(&blue);
    EXPECT_EQ(*object.GetPenFill(), blue);
    EXPECT_EQ(*object.GetLineStyle(), wide);
    // Only visible values are saved.
    EXPECT_EQ(*object.GetSavedPenFill(), red);
}

TEST_F(PenAndLineTest, AnEqualValueChangesNothingAndDoesNotInvalidate)
{
    object.SetPenFill(&red);
    // Held to compare addresses: an equal value must leave the very same object in place, not swap
    // in an equal copy.
    const VorelGDI::CFill* held = object.GetPenFill();
    Validate();
    const CFillSolid sameRed(0x0000FF, CString(), 255);
    object.SetPenFill(&sameRed);
    EXPECT_EQ(object.GetPenFill(), held);
    EXPECT_TRUE(object.AreBoundsValid());

    // Equals the width the object already has, so this counts as no change although no line style
    // was set before.
    const CLineStyleSolid sameLine(750);
    object.SetLineStyle(&sameLine);
    EXPECT_TRUE(object.AreBoundsValid());

    object.SetPenFill(&blue);
    EXPECT_FALSE(object.AreBoundsValid());
}

TEST_F(PenAndLineTest, TheSavedValueItselfCanBeSetAgain)
{
    // The argument is the object's own saved fill, which a careless setter
    // would release before copying.
    object.SetPenFill(&red);
    object.SetPenFill(&blue);
    ASSERT_EQ(*object.GetSavedPenFill(), red);
    // Current is blue and saved is red. Blue has to move into the slot that the argument points
    // to, so the setter must copy red first; afterwards the two have changed places.
    object.SetPenFill(object.GetSavedPenFill());
    EXPECT_EQ(*object.GetPenFill(), red);
    EXPECT_EQ(*object.GetSavedPenFill(), blue);

    object.SetLineStyle(object.GetSavedLineStyle());
    EXPECT_EQ(object.GetLineStyle()->GetWidth(), 750);
}

TEST_F(PenAndLineTest, NullMeansNoneAndTheOtherSettersCopy)
{
    object.SetPenFill(&red);
    object.SetPenFill(nullptr);
    EXPECT_TRUE(object.GetPenFill()->IsNone());
    EXPECT_TRUE(object.GetLineStyle()->IsNone());

    object.SetBrushFill(&blue);
    EXPECT_EQ(*object.GetBrushFill(), blue);
    // A different address shows that the object holds its own copy, so the caller's fill may go
    // away.
    EXPECT_NE(object.GetBrushFill(), &blue);
    // Passing the held fill back in must not release it before it has been copied.
    object.SetBrushFill(object.GetBrushFill());
    EXPECT_EQ(*object.GetBrushFill(), blue);
    object.SetBrushTransparency(nullptr);
    EXPECT_TRUE(object.GetBrushTransparency()->IsTransparency());
    // Null is stored as a transparency object, so the plain getter has something to return, while
    // the visible getter answers null because it has no effect on drawing.
    EXPECT_EQ(object.GetVisibleBrushTransparency(), nullptr);
    object.SetExtraFill(nullptr);
    EXPECT_TRUE(object.GetExtraFill()->IsNone());

    // These leave invalidation to their callers.
    Validate();
    object.SetBrushFill(&red);
    object.SetPenTransparency(nullptr);
    EXPECT_TRUE(object.AreBoundsValid());
}

TEST_F(PenAndLineTest, EffectiveLineAttributesNeedBothHalves)
{
    // The line style is there but the pen is missing, so the effective style is the shared null
    // object, which is why addresses are compared.
    EXPECT_EQ(&object.GetEffectiveLineStyle(), &VorelGDI::CLineStyle::GetNull());
    EXPECT_EQ(*object.GetPenFill(), object.GetEffectiveLineFill());

    object.SetPenFill(&red);
    EXPECT_EQ(object.GetEffectiveLineFill(), red);
    EXPECT_EQ(object.GetEffectiveLineStyle().GetWidth(), 750);
    EXPECT_TRUE(object.HasVisibleAttributes());
    CSize extent;
    EXPECT_TRUE(object.GetPenExtent(extent));
    EXPECT_EQ(extent, CSize(1500, 1500));
}

TEST(DrawObjectTest, VisibleAttributes)
{
    const CFillSolid red(0x0000FF, CString(), 255);
    struct Case
    {
        const char* name;
        // Lambdas without captures convert to plain function pointers; the fill therefore comes in
        // as a parameter instead of being captured.
        void (*set)(DrawObject&, const CFillSolid&);
        bool visible;
    };
    const Case cases[] = {
        {"nothing", [](DrawObject&, const CFillSolid&) {}, false},
        {"brush", [](DrawObject& o, const CFillSolid& f) { o.SetBrushFill(&f); }, true},
        {"pen", [](DrawObject& o, const CFillSolid& f) { o.SetPenFill(&f); }, true},
        {"zero-width line",
         [](DrawObject& o, const CFillSolid& f) {
             // The pen is turned on first, so the zero width alone decides the result.
             o.SetPenFill(&f);
             const CLineStyleSolid hairless(0);
             o.SetLineStyle(&hairless);
         },
         false},
        {"border",
         [](DrawObject& o, const CFillSolid&) { o.SetBorder(std::make_unique<Border>(u"Art", 9000).get()); },
         true},
        {"hidden border",
         [](DrawObject& o, const CFillSolid&) {
             Border border(u"Art", 9000);
             border.SetStyle(Border::AllEdgesHidden);
             // The border ends with the lambda, before the visibility is asked for, so the object
             // must keep a copy of its own.
             o.SetBorder(&border);
         },
         false},
        {"decoration",
         [](DrawObject& o, const CFillSolid&) {
             // This decoration has nothing visible itself, like the first case, yet having one is
             // enough to count as visible.
             DrawObject decoration;
             o.SetBackDecoration(&decoration);
         },
         true},
    };
    for (const Case& c : cases) {
        DrawObject object;
        c.set(object, red);
        EXPECT_EQ(object.HasVisibleAttributes(), c.visible) << c.name;
    }
}

// An object drawn without a line, or without a pen, keeps that through the
// property form in both kinds of pass: the none kinds are not written, and
// reading must not leave a new object's black line in their place.
TEST_F(PenAndLineTest, NoLineAndNoPenSurviveThePropertyForm)
{
    // Starting from a red pen means that the missing line is what turns the pen off, so both
    // halves are none before the round trip.
    object.SetPenFill(&red);
    const CLineStyleNone noLine;
    object.SetLineStyle(&noLine);
    ASSERT_TRUE(object.GetLineStyle()->IsNone());
    ASSERT_TRUE(object.GetPenFill()->IsNone());
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll ? "every value" : "changed values");
        std::unique_ptr<DrawObject> read = PropertyRoundTrip<DrawObject>(object, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->GetLineStyle()->IsNone());
        EXPECT_TRUE(read->GetPenFill()->IsNone());
    }
}
