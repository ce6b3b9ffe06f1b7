/*
 * Checks how StripTextEffects clears text of outlines, transparencies and colours that aren't
 * solid, and that such attributes survive storing a story when nothing strips them. Character
 * attributes are built as a delta applied to a copy of the default set, and a story is then filled
 * with that set. Because sets and attributes are shared through pointers, several checks compare
 * addresses to tell an untouched set from one that was rebuilt.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/TextEffects.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/text/CStory.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Lets the caller fill a delta and applies it to a copy, so the shared default set stays as it is.
// Attributes the delta doesn't name keep their defaults.
Kernel::CPtr<const Story::CGlyphAtts> AttsWith(const std::function<void(Story::CGlyphAttsDelta&)>& fill)
{
    Story::CGlyphAttsDelta delta;
    fill(delta);
    return Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta);
}

Kernel::CPtr<const Story::CAtt> Att(Story::CAtt* att)
{
    return Kernel::CPtr<const Story::CAtt>(att);
}

CFillLinear Gradient()
{
    ColourIntPairs pairs;
    pairs.Add(0, CRGBColour(0x0000FF));
    pairs.Add(10000, CRGBColour(0x00FF00));
    return CFillLinear(pairs);
}

} // namespace

TEST(TextEffectsTest, OutlinesTransparenciesAndNonSolidColoursGoBackToTheDefaults)
{
    struct Case
    {
        const char* name;
        std::function<void(Story::CGlyphAttsDelta&)> atts;
        bool changes;
    };
    const Case cases[] = {
        {"plain solid text",
         [](Story::CGlyphAttsDelta& d) {
             d.Add(Story::GlyphAtt::Colour, Att(new ColourAtt(CRGBColour(0xFF))));
         },
         false},
        {"no line and no transparency",
         [](Story::CGlyphAttsDelta& d) {
             d.Add(Story::GlyphAtt::OutlineStyle, Att(new LineStyleAtt()));
             d.Add(Story::GlyphAtt::Transparency, Att(new TransparencyAtt()));
         },
         false},
        {"engine's own attributes",
         [](Story::CGlyphAttsDelta& d) {
             // An engine line of width 500 and an engine colour must stay: only the program's own
             // attribute classes count as effects here.
             d.Add(Story::GlyphAtt::Colour, Att(new Story::CColorRGBAtt(0xFF)));
             d.Add(Story::GlyphAtt::OutlineStyle, Att(new Story::CLineAtt(500, 0)));
         },
         false},
        {"gradient colour",
         [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphAtt::Colour, Att(new ColourAtt(Gradient()))); },
         true},
        {"outline",
         [](Story::CGlyphAttsDelta& d) {
             d.Add(Story::GlyphAtt::OutlineStyle, Att(new LineStyleAtt(CLineStyleSolid(900))));
         },
         true},
        {"transparency",
         [](Story::CGlyphAttsDelta& d) {
             d.Add(Story::GlyphAtt::Transparency, Att(new TransparencyAtt(CTransparencyFlat(40))));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kernel::CPtr<Story::CStory> story(new Story::CStory());
        const auto plain = Story::CGlyphAtts::GetDefault();
        const auto marked = AttsWith(c.atts);
        story->SetText(CString(u"ab\ncd"), plain);
        // The first paragraph becomes "aXYb", so index 0 is plain text and indexes 1 and 2 are the
        // marked run. The run sits next to plain characters so that stripping is also shown to
        // leave a neighbour alone.
        story->InsertText(1, CString(u"XY"), marked);
        TextEffects::StripTextEffects(story.get());

        const Story::CParagraph& first = *story->GetParagraph(0);
        EXPECT_EQ(first[0].GetAtts(), plain.get());
        const Story::CGlyphAtts* stripped = first[1].GetAtts();
        EXPECT_EQ(first[2].GetAtts(), stripped) << "a run stays one set";
        // With nothing to strip, the run must keep the very same set, not an equal copy; the
        // address shows the difference.
        if (!c.changes) {
            EXPECT_EQ(stripped, marked.get());
            continue;
        }
        EXPECT_NE(stripped, marked.get());
        // Each case marks one effect, so the other attributes may be absent or of an engine class.
        // The casts then give null and that check is skipped.
        const auto* colour = dynamic_cast<const ColourAtt*>(stripped->Get(Story::GlyphAtt::Colour));
        if (colour) {
            EXPECT_EQ(colour->GetFill()->GetKind(), CFill::Kind::Solid);
        }
        const auto* outline = dynamic_cast<const LineStyleAtt*>(stripped->Get(Story::GlyphAtt::OutlineStyle));
        if (outline)
            EXPECT_TRUE(outline->GetLineStyle()->IsNone());
        const auto* transparency =
            dynamic_cast<const TransparencyAtt*>(stripped->Get(Story::GlyphAtt::Transparency));
        if (transparency)
            EXPECT_TRUE(transparency->GetTransparency()->IsNone());
    }
}

TEST(TextEffectsTest, AGradientColourLoadsAsBlackNotItsFirstColour)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory());
    story->SetText(CString(u"gradient"), AttsWith([](Story::CGlyphAttsDelta& d) {
                       d.Add(Story::GlyphAtt::Colour, Att(new ColourAtt(Gradient())));
                   }));
    TextEffects::StripTextEffects(story.get());
    // A null story must be accepted and do nothing.
    TextEffects::StripTextEffects(nullptr);
    const Story::CAtt* colour = (*story->GetParagraph(0))[0].GetAtts()->Get(Story::GlyphAtt::Colour);
    // The gradient starts at red, 0x0000FF, but the stripped text gets the shared default colour,
    // which is black. Comparing addresses shows that it is that very instance and not a solid fill
    // made from the gradient.
    EXPECT_EQ(colour, ColourAtt::GetDefault().get());
    EXPECT_EQ(dynamic_cast<const ColourAtt*>(colour)->GetRGB(), 0u);
}

TEST(TextEffectsTest, StoriesKeepTheProgramsAttributesThroughBothForms)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory());
    const auto marked = AttsWith([](Story::CGlyphAttsDelta& d) {
        d.Add(Story::GlyphAtt::Colour, Att(new ColourAtt(Gradient())));
        d.Add(Story::GlyphAtt::OutlineStyle, Att(new LineStyleAtt(CLineStyleSolid(900))));
        d.Add(Story::GlyphAtt::Transparency, Att(new TransparencyAtt(CTransparencyFlat(40))));
    });
    story->SetText(CString(u"marked"), marked);
    // The loaded set is another object, so it is compared by value. The cast then shows that the
    // colour came back as a ColourAtt and not as an engine colour. A failed ASSERT_TRUE leaves
    // only this lambda, so the other forms are still tried.
    const auto check = [&](Story::CStory* back) {
        ASSERT_TRUE(back);
        const Story::CGlyphAtts* atts = (*back->GetParagraph(0))[0].GetAtts();
        EXPECT_TRUE(*atts == *marked);
        EXPECT_TRUE(dynamic_cast<const ColourAtt*>(atts->Get(Story::GlyphAtt::Colour)));
    };
    const std::unique_ptr<Story::CStory> archived = ArchiveObjectRoundTrip<Story::CStory>(*story);
    check(archived.get());
    for (bool writesAll : {false, true}) {
        const std::unique_ptr<Story::CStory> read = PropertyRoundTrip<Story::CStory>(*story, writesAll);
        check(read.get());
    }
}
