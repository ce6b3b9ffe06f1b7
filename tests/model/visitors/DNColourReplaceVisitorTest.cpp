/*
 * Replaces colours in fills, table cells and story text through one kind of visitor, then reads
 * the objects back. Pairs are added and the optional record is attached before the object is
 * visited; Restore comes last and has to give the earlier state back. Text is checked through the
 * attributes stored in the story at single offsets, so frames and art text are judged by the story
 * behind them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../tables/TableTestSupport.h"
#include "../text/FrameTestSupport.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/ColourReplaceRecord.h"
#include "model/visitors/DNColourReplaceVisitor.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CStory.h"

namespace {

// The red component sits in the low byte and the blue one in the third, so 0x0000FF is red.
constexpr DWORD kRed = 0x0000FFu;
constexpr DWORD kBlue = 0xFF0000u;
constexpr DWORD kGreen = 0x00FF00u;

// No fill or a fill of another kind gives 0xFFFFFFFF, which differs from all three constants
// because its top byte is set.
DWORD SolidColour(const VorelGDI::CFill* fill)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
}

void RedToBlue(DNColourReplaceVisitor& visitor)
{
    const VorelGDI::CRGBColour red(kRed);
    const VorelGDI::CRGBColour blue(kBlue);
    visitor.AddReplacement(&red, &blue);
}

} // namespace

TEST(DNColourReplaceVisitorTest, ATintOfASourceBecomesTheSameTintOfItsReplacement)
{
    DNColourReplaceVisitor visitor;
    RedToBlue(visitor);
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(kRed, CString(), 50));
    // Green has no pair and has to come through unchanged.
    pairs.Add(10000, VorelGDI::CRGBColour(kGreen));
    DrawObject object;
    const VorelGDI::CFillLinear gradient(pairs);
    object.SetBrushFill(&gradient);
    visitor.VisitDrawObject(&object);
    const auto* fill = dynamic_cast<const VorelGDI::CFillLinear*>(object.GetBrushFill());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->GetColourIntPairs().GetColour(0).GetRGB(), kBlue);
    EXPECT_EQ(fill->GetColourIntPairs().GetColour(0).GetTint(), 50);
    EXPECT_EQ(fill->GetColourIntPairs().GetColour(1).GetRGB(), kGreen);
    // Only a pair's source is matched, not its replacement.
    EXPECT_EQ(visitor.FindReplacement(VorelGDI::CRGBColour(kBlue)), nullptr);
}

TEST(DNColourReplaceVisitorTest, TableCellsTakeNewFillsAndBothBorders)
{
    TableTests::FixedFonts fonts;
    TableTests::PlacedTable placed(1, 2);
    Table::CCell& first = placed.Cell(0, 0);
    Table::CCell& second = placed.Cell(1, 0);
    const VorelGDI::CFillSolid red(kRed);
    const VorelGDI::CFillSolid green(kGreen);
    first.SetBrushFill(&red);
    // One cell holds the two border cases: no pen, which has to stay null, and a red pen, which is
    // replaced.
    first.GetBorder(0).SetPenFill(nullptr);
    first.GetBorder(1).SetPenFill(&red);
    second.SetBrushFill(&green);
    // Kept for its address alone, which is compared with the new fill's and not followed.
    const VorelGDI::CFill* greenBefore = second.GetBrushFill();

    ColourReplaceRecord record;
    DNColourReplaceVisitor visitor;
    RedToBlue(visitor);
    visitor.SetRecord(&record);
    visitor.VisitTableObject(placed.object);

    EXPECT_EQ(SolidColour(first.GetBrushFill()), kBlue);
    EXPECT_EQ(first.GetBorder(0).GetPenFill(), nullptr);
    EXPECT_EQ(SolidColour(first.GetBorder(1).GetPenFill()), kBlue);
    // A cell's fill is a new object even when no colour changed.
    EXPECT_NE(second.GetBrushFill(), greenBefore);
    EXPECT_EQ(SolidColour(second.GetBrushFill()), kGreen);

    record.Restore();
    EXPECT_EQ(SolidColour(first.GetBrushFill()), kRed);
    EXPECT_EQ(SolidColour(first.GetBorder(1).GetPenFill()), kRed);
    EXPECT_EQ(first.GetBorder(0).GetPenFill(), nullptr);
}

TEST(DNColourReplaceVisitorTest, TextColoursAreReplacedAndTheRecordGivesThemBack)
{
    // The root and the fonts are declared before the text that uses them, so they are destroyed
    // after it.
    FrameTests::LayoutKeepingRoot root;
    Story::FixedMetricsFontProvider fonts;
    ArtTextObject text;
    text.CreateStory(&root);
    text.GetArtLayout()->SetFontProvider(&fonts);
    text.GetArtStory()->SetText(CString(u"Red"));
    Story::CGlyphAttsDelta delta;
    // The tint is negative, so the check on the replaced colour also covers the sign.
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed, CString(), -30))));
    text.ApplyGlyphDelta(delta);
    // Reads the story again at every call, since the visit and Restore change the attributes in
    // force. Null means no colour attribute at that offset.
    auto colourAt = [&](int offset) {
        const auto* att = dynamic_cast<const ColourAtt*>(
            text.GetArtStory()->GetState(offset).GetAtts()->Get(Story::GlyphAtt::Colour));
        return att ? att->GetColour() : nullptr;
    };
    ASSERT_NE(colourAt(0), nullptr);
    const Story::CGlyphAtts* before = text.GetArtStory()->GetState(0).GetAtts();

    ColourReplaceRecord record;
    DNColourReplaceVisitor visitor;
    RedToBlue(visitor);
    visitor.SetRecord(&record);
    visitor.VisitArtTextObject(&text);
    ASSERT_NE(colourAt(1), nullptr);
    EXPECT_EQ(colourAt(1)->GetRGB(), kBlue);
    EXPECT_EQ(colourAt(1)->GetTint(), -30);

    record.Restore();
    // Restore puts the very same attribute object back, not an equal one, so the pointers are
    // compared.
    EXPECT_EQ(text.GetArtStory()->GetState(0).GetAtts(), before);
    EXPECT_EQ(colourAt(2)->GetRGB(), kRed);
}

// The text that does not fit the last frame of a chain is recoloured too.
TEST(DNColourReplaceVisitorTest, TheOverflowOfTheLastFrameIsRecoloured)
{
    FrameTests::Linked linked;
    Frame* frame = linked.Add(1, CSize(72000, 12000));
    Story::CStory* story = linked.Story();
    story->SetText(FrameTests::Paragraphs(4));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed))));
    story->ApplyDelta(delta);
    const int last = story->size() - 2;
    // Makes sure the story is long enough for the second offset to lie far behind the first.
    ASSERT_GT(last, 100);

    DNColourReplaceVisitor visitor;
    RedToBlue(visitor);
    // Only the frame is visited; finding blue at both offsets shows that the walk follows the
    // story past the part laid out in the frame.
    visitor.VisitFrame(frame);
    for (const int offset : {0, last}) {
        const auto* att =
            dynamic_cast<const ColourAtt*>(story->GetState(offset).GetAtts()->Get(Story::GlyphAtt::Colour));
        ASSERT_NE(att, nullptr) << offset;
        EXPECT_EQ(att->GetColour()->GetRGB(), kBlue) << offset;
    }
}

// Chained frames share one story: a swap of two colours over both frames
// swaps their text once, not back again.
TEST(DNColourReplaceVisitorTest, ASharedStoryIsWalkedOnce)
{
    FrameTests::Linked linked;
    Frame* first = linked.Add(1, CSize(72000, 12000));
    Frame* second = linked.Add(1, CSize(72000, 12000));
    Story::CStory* story = linked.Story();
    story->SetText(FrameTests::Paragraphs(2));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed))));
    story->ApplyDelta(delta);

    DNColourReplaceVisitor visitor;
    const VorelGDI::CRGBColour red(kRed);
    const VorelGDI::CRGBColour blue(kBlue);
    visitor.AddReplacement(&red, &blue);
    // With both directions registered, red text must become blue and not be turned back by the
    // second pair in the same walk. Another walk of the story for the second frame would make it
    // red again.
    visitor.AddReplacement(&blue, &red);
    visitor.VisitFrame(first);
    visitor.VisitFrame(second);
    const auto* att = dynamic_cast<const ColourAtt*>(story->GetState(0).GetAtts()->Get(Story::GlyphAtt::Colour));
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(att->GetColour()->GetRGB(), kBlue);
}
