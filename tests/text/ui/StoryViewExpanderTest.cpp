/*
 * Checks how the expander turns a story's character and paragraph attributes into the ones shown
 * on screen. The process-wide options steer it at two moments: the glyph delta is made from them
 * when the expander is constructed, while the switch for shown spaces is consulted as a paragraph
 * is filtered. Tests therefore set the glyph options before they make an expander.
 */
#include <gtest/gtest.h>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/Delta.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "text/ui/StoryViewExpander.h"

using namespace Story;

namespace {

// The process's options, reset around each test.
class StoryViewExpanderTest : public ::testing::Test
{
protected:
    // The options are shared by the whole process; resetting on both sides keeps one test's
    // settings out of the next.
    void SetUp() override { GetStoryViewOptions().SetDefaults(); }
    void TearDown() override { GetStoryViewOptions().SetDefaults(); }
    static StoryViewCfgOptions& Options() { return GetStoryViewOptions(); }

    // Bold 9-point serif text.
    static Kernel::CPtr<const CGlyphAtts> StoryGlyphs()
    {
        // ApplyToCopy hands back the changed attributes, so its result has to be taken at each
        // step.
        Kernel::CPtr<const CGlyphAtts> atts = CGlyphAtts::GetDefault();
        atts = atts->ApplyToCopy(*Delta(GlyphBool::Bold, true));
        atts = atts->ApplyToCopy(*Delta(GlyphInt::Size, 9000));
        return atts->ApplyToCopy(*Delta(GlyphString::FontName, CString(u"DejaVu Serif")));
    }
    static Kernel::CPtr<const CParaAtts> Paragraph(int rightIndent, int alignment)
    {
        Kernel::CPtr<const CParaAtts> atts = CParaAtts::GetDefault();
        atts = atts->ApplyToCopy(*Delta(ParaInt::RightIndent, rightIndent));
        return atts->ApplyToCopy(*Delta(ParaInt::Alignment, alignment));
    }
};

} // namespace

TEST_F(StoryViewExpanderTest, WithLayoutModeAndDescriptionsOffTheStorysFormatStays)
{
    Options().SetShowLayoutMode(false);
    // Descriptions are on after a reset and reach the text as a glyph attribute, so this switch
    // has to be off too for the attributes to pass unchanged.
    Options().SetIsShowFieldDescriptions(false);
    StoryViewExpander expander;
    const Kernel::CPtr<const CGlyphAtts> glyphs = StoryGlyphs();
    expander.SetGlyphAtts(glyphs);
    // Pointers are compared, not values: with nothing to change, the expander returns the very
    // object it was given.
    EXPECT_EQ(expander.GetGlyphAtts().get(), glyphs.get());
    const Kernel::CPtr<const CParaAtts> paragraph = Paragraph(0, 2);
    EXPECT_EQ(expander.FilterParaAtts(paragraph).get(), paragraph.get());
}

TEST_F(StoryViewExpanderTest, LayoutModeShowsTheEditorFontOnPlainParagraphs)
{
    Options().SetShowLayoutMode(true);
    Options().SetFont(CString(u"DejaVu Sans"));
    Options().SetDefaultHeight(14000);
    struct Case
    {
        bool basicAtts;
        bool alignment;
        bool bold;
        int shownAlignment;
    };
    // With both switches off, bold and alignment 2 are hidden; with both on, they show through.
    // Font and size come from the options either way, so 9000 serif is shown as 14000 sans.
    for (const Case c : {Case{false, false, false, 0}, Case{true, true, true, 2}}) {
        SCOPED_TRACE(c.basicAtts);
        Options().SetShowCharBasicAtts(c.basicAtts);
        Options().SetShowParaAlignment(c.alignment);
        StoryViewExpander expander;
        expander.SetGlyphAtts(StoryGlyphs());
        const CGlyphAtts& shown = *expander.GetGlyphAtts();
        EXPECT_EQ(shown.Get(GlyphString::FontName), CString(u"DejaVu Sans"));
        EXPECT_EQ(shown.Get(GlyphInt::Size), 14000);
        EXPECT_EQ(shown.Get(GlyphBool::Bold), c.bold);
        EXPECT_TRUE(shown.Get(GlyphBool::ShowFieldDescriptions));
        const Kernel::CPtr<const CParaAtts> paragraph = expander.FilterParaAtts(Paragraph(0, 2));
        EXPECT_EQ(paragraph->Get(ParaInt::Alignment), c.shownAlignment);
        // A copy shares the deltas made from the options when it was made.
        Kernel::CPtr<CFieldExpander> copy = expander.BaseClone();
        auto* same = dynamic_cast<StoryViewExpander*>(copy.get());
        ASSERT_TRUE(same);
        // Equal addresses show one shared delta, not a second one with equal contents.
        EXPECT_EQ(&same->GetGlyphDelta(), &expander.GetGlyphDelta());
    }
}

TEST_F(StoryViewExpanderTest, ShownSpacesGetRoomAtTheRightEdge)
{
    Options().SetShowCharsSpaces(true);
    StoryViewExpander expander;
    // Nine points are 9000 units in this file, so ten millimetres, or 28.346 points, come to
    // 28346.
    constexpr int kTenMillimetres = 28346;
    // The minimum indent is a floor, not an addition: 28346 stays as it is, while 0 rises to 8503.
    EXPECT_EQ(expander.FilterParaAtts(Paragraph(kTenMillimetres, 0))->Get(ParaInt::RightIndent), kTenMillimetres);
    EXPECT_EQ(expander.FilterParaAtts(Paragraph(0, 0))->Get(ParaInt::RightIndent), 8503);
    // The same expander follows this change at once, with no need to make a new one.
    Options().SetShowCharsSpaces(false);
    EXPECT_EQ(expander.FilterParaAtts(Paragraph(0, 0))->Get(ParaInt::RightIndent), 0);
}
