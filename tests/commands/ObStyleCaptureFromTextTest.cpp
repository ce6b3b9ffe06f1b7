// A style captured from selected text: the text's own colours and outline
// as the style's fills and line, relative to the text's box, every text id
// defined.

#include <gtest/gtest.h>

#include <memory>

#include "TextResourceRows.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/LayoutBBoxVisitor.h"
#include "model/text/TextObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "support/document/DocumentFixture.h"

namespace {

// Gives the frame's glyphs [from, to) the attribute, outside any step.
void Dress(Frame& frame, int from, int to, Story::GlyphAtt::Type type, const Story::CAtt* att)
{
    // The end offset is one past the last glyph, so 0 to 14 covers the whole of "the art of war",
    // whose 14 characters sit at 0 to 13.
    Story::CStory* story = frame.GetStory(0);
    Story::CSelection range(Story::CLogPos(story, 0, from), Story::CLogPos(story, 0, to));
    Story::CGlyphAttsDelta delta;
    delta.Add(type, Kernel::CPtr<const Story::CAtt>(att));
    const Kernel::CPtr<const Story::CGlyphAttsDelta> shared = delta.GetImmutable();
    // The command is applied straight to the range and let go at the end of this statement, so no
    // command remains to undo the change with. Nothing is composed here: a caller that needs the
    // text's box has to compose the layout itself.
    Kernel::CPtr<Story::CCmdApplyGlyphDelta>(new Story::CCmdApplyGlyphDelta(shared.get()))->Apply(&range);
}

// Gives null when the style lacks the attribute, when the attribute is not a fill, or when it
// holds no fill, because dynamic_cast passes a null pointer through. Tests therefore assert the
// result before they dereference it.
const VorelGDI::CFill* FillOf(const ObStyle& style, int kind)
{
    const auto* fill = dynamic_cast<const ObStyleAtt_Fill*>(style.FindAttribute(kind));
    return fill ? fill->GetFill() : nullptr;
}

} // namespace

TEST(ObStyleCaptureFromText, TheTextsColoursAndOutlineBecomeTheStylesAndEveryTextIdIsDefined)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    // The low byte is red, so the text is red and its outline blue. Two different colours make the
    // test fail if the capture swaps the fill and the line.
    Dress(*frame, 0, 14, Story::GlyphAtt::Colour, new ColourAtt(VorelGDI::CFillSolid(0x0000FFu)));
    Dress(*frame, 0, 14, Story::GlyphAtt::LineColour, new ColourAtt(VorelGDI::CFillSolid(0xFF0000u)));
    Dress(*frame, 0, 14, Story::GlyphAtt::OutlineStyle, new LineStyleAtt(VorelGDI::CLineStyleSolid(1500)));
    frame->GetFrameLayout()->Compose();
    Story::CStory* story = frame->GetStory(0);
    // Offsets 4 to 7 pick out "art", so the capture works from a part of the dressed text and not
    // from the whole story.
    Story::CSelection text(Story::CLogPos(story, 0, 4), Story::CLogPos(story, 0, 7));

    ObStyle style(text);
    ASSERT_TRUE(FillOf(style, ObStyleKind::BrushFill));
    EXPECT_TRUE(*FillOf(style, ObStyleKind::BrushFill) == VorelGDI::CFillSolid(0x0000FFu));
    ASSERT_TRUE(FillOf(style, ObStyleKind::LineFill));
    EXPECT_TRUE(*FillOf(style, ObStyleKind::LineFill) == VorelGDI::CFillSolid(0xFF0000u));
    ASSERT_TRUE(FillOf(style, ObStyleKind::BrushTransparency)) << "an empty transparency stands for none";
    EXPECT_TRUE(FillOf(style, ObStyleKind::BrushTransparency)->IsNone());
    const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(style.FindAttribute(ObStyleKind::LineStyle));
    ASSERT_TRUE(line && line->GetLineStyle());
    EXPECT_EQ(line->GetLineStyle()->GetWidth(), 1500);
    // The outline scales with the text: its box is the text's height square.
    const int height = text.GetGlyphAtts()->Get(Story::GlyphInt::Size);
    EXPECT_EQ(line->GetReferenceRect(), CRect(0, 0, height, height));
    // Only the presence of these attributes is checked; their values are free to follow the text's
    // defaults.
    for (int kind : {ObStyleKind::Decoration, ObStyleKind::GlyphAtts, ObStyleKind::ParaAtts, ObStyleKind::Warp,
                     ObStyleKind::ThreeD, ObStyleKind::FilterEffect})
        EXPECT_TRUE(style.HasAttribute(kind)) << kind;
    const auto* solid = dynamic_cast<const ObStyleAtt_ThreeD*>(style.FindAttribute(ObStyleKind::ThreeD));
    EXPECT_FALSE(solid->GetReferenceRect().IsRectEmpty()) << "the 3-D effect is sized on the text's box";

    // The two lists are checked against each other's gaps: a style that simply defined the whole
    // run from 52 to 63 would pass here but fail below on 59 and 62.
    for (int id : {1, 2, 3, 52, 53, 54, 55, 56, 57, 58, 60, 61, 63, 101, 102, 200, 250, 304})
        EXPECT_TRUE(style.Defines(id)) << id;
    for (int id : {5, 6, 7, 51, 59, 62, 305, 900})
        EXPECT_FALSE(style.Defines(id)) << id;
}

// A gradient over the selected text's box is kept as that gradient over
// the fills' control box, so that it fits whatever the style is applied to.
TEST(ObStyleCaptureFromText, AGradientIsKeptRelativeToTheFillsControlBox)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    frame->GetFrameLayout()->Compose();
    Story::CStory* story = frame->GetStory(0);
    Story::CSelection text(Story::CLogPos(story, 0, 0), Story::CLogPos(story, 0, 14));
    Story::LayoutBBoxVisitor measure;
    measure.VisitSelection(text, *GetFirstLayoutOfStory(story));
    CRect box = measure.GetBBox();
    // IsRectEmpty also reports a rectangle whose right or bottom lies before its left or top, so
    // the box is put in order first. Otherwise a measured but inverted box would look like no
    // text.
    box.NormalizeRect();
    ASSERT_FALSE(box.IsRectEmpty());
    VorelGDI::CFillLinear gradient;
    // The gradient gets its default controls on the measured box, and the expected one gets them
    // on the fills' control box. The two can match after the capture only if it carries the
    // controls from one box to the other.
    gradient.SetDefaultControls(box);
    Dress(*frame, 0, 14, Story::GlyphAtt::Colour, new ColourAtt(gradient));
    frame->GetFrameLayout()->Compose();

    ObStyle style(text);
    VorelGDI::CFillLinear expected;
    expected.SetDefaultControls(VorelGDI::CFill::GetDefaultControlRect());
    const VorelGDI::CFill* fill = FillOf(style, ObStyleKind::BrushFill);
    ASSERT_TRUE(fill);
    EXPECT_TRUE(*fill == expected);
}

// Nothing to capture: a null selection leaves a reset style; a selection
// without a place keeps only empty values.
TEST(ObStyleCaptureFromText, NoTextLeavesAnEmptyStyle)
{
    ObStyle style;
    const VCCryptoID before = style.GetId();
    // The identity was read beforehand because a reset must also replace it: an emptied style that
    // kept its old one would fail below.
    style.CaptureFromText(nullptr);
    EXPECT_EQ(style.GetAttributeCount(), 0);
    EXPECT_EQ(style.GetDefinedIds().GetSize(), 0);
    EXPECT_FALSE(style.GetId() == before) << "a fresh id";

    Story::CSelection nowhere;
    ObStyle empty(nowhere);
    ASSERT_TRUE(FillOf(empty, ObStyleKind::BrushFill));
    EXPECT_TRUE(FillOf(empty, ObStyleKind::BrushFill)->IsNone());
    const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(empty.FindAttribute(ObStyleKind::LineStyle));
    // With no text there is no height to build the square from, so the line falls back to a fixed
    // square of 50000 a side.
    EXPECT_EQ(line->GetReferenceRect(), CRect(0, 0, 50000, 50000));
}
