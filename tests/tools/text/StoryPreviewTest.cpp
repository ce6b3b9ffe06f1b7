// The text style previews of the text dialogs: character formats on one
// line at a size the window holds, paragraph formats on sample paragraphs
// sized to the window, and the story they keep on the document's root.
#include <gtest/gtest.h>

#include <QPalette>

#include "document/DornelDoc.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/TextStoryFactory.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "ui/previews/StoryPreviewChar.h"
#include "ui/previews/StoryPreviewPara.h"

namespace {

using namespace Story;

// Each test gets a new document whose root receives the previews' stories. The previews are locals
// of the tests, so they are gone before the document is.
class StoryPreviews : public ::testing::Test
{
protected:
    void SetUp() override { m_document.OnNewDocument(); }
    CRoot* Root() { return m_document.GetStoryRoot(); }

    DornelDoc m_document;
};

TEST_F(StoryPreviews, CharacterSizesComeWithinSixPointsAndTheWindowsHeight)
{
    // Sizes are in thousandths of a point. The lower limit is 6000 and the upper one 750 per pixel
    // of height: 2000 is raised to 6000, 12000 fits under 40 * 750 = 30000 and is kept, and 200000
    // is cut to 30000 or, at 100 pixels, to 75000.
    const struct
    {
        int size;
        int height;
        int shown;
    } cases[] = {{2000, 40, 6000}, {12000, 40, 12000}, {200000, 40, 40 * 750}, {200000, 100, 75000}};
    for (const auto& c : cases) {
        StoryPreviewChar preview;
        preview.resize(300, c.height);
        preview.Init(Root());
        preview.InsertText(CString(u"Sample"));
        CGlyphAttsFlat atts;
        atts.Set(GlyphInt::Size, c.size);
        preview.SetCharAtts(atts);
        EXPECT_EQ(preview.GetShownSize(), c.shown) << c.size << " in " << c.height;
        const CParagraph* paragraph = preview.GetStory().GetStory()->GetParagraph(0);
        ASSERT_NE(paragraph, nullptr);
        // Read from the first glyph, since GetShownSize alone would not prove that the text
        // carries the size.
        EXPECT_EQ((*paragraph)[0].GetAtts()->Get(GlyphInt::Size), c.shown) << "the text is set at that size";
    }
}

TEST_F(StoryPreviews, WhiteTextOnAWhiteWindowGetsADarkerBackground)
{
    StoryPreviewChar preview;
    QPalette palette = preview.palette();
    // Fixed to white so that the result does not depend on the platform's palette.
    palette.setColor(QPalette::Base, Qt::white);
    preview.setPalette(palette);
    preview.resize(300, 40);
    preview.Init(Root());
    preview.InsertText(CString(u"Sample"));
    CGlyphAttsFlat atts;
    atts.Set(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(GetTextStoryFactory()->NewColorAtt(0xFFFFFF).get()));
    preview.SetCharAtts(atts);
    // 191 is about three quarters of 255, dark enough for white text to show.
    EXPECT_EQ(preview.GetBackground(), QColor(191, 191, 191));
    // A pixel near the corner, away from the glyphs, shows the background itself.
    EXPECT_EQ(preview.GetPreviewImage().pixelColor(1, 1), QColor(191, 191, 191)) << "drawn on it";
    atts.Set(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(GetTextStoryFactory()->NewColorAtt(0).get()));
    preview.SetCharAtts(atts);
    EXPECT_EQ(preview.GetBackground(), QColor(Qt::white)) << "black text stays on the window colour";
}

TEST_F(StoryPreviews, NarrowerWindowsHaveShorterSampleParagraphs)
{
    // Returns the length of the second paragraph, its end included. The list setting and the width
    // are given before Init, which builds the sample from them.
    const auto sampleLength = [&](int width, bool list) {
        StoryPreviewPara preview;
        preview.SetList(list);
        preview.resize(width, 120);
        preview.Init(Root());
        const CStory* story = preview.GetStory().GetStory();
        EXPECT_EQ(story->GetParagraphCount(), list ? 5 : 3);
        return story->GetParagraph(1)->size();
    };
    for (const bool list : {false, true}) {
        const int wide = sampleLength(400, list);
        const int narrow = sampleLength(200, list);
        EXPECT_LT(narrow, wide) << "list " << list;
        // Whole repetitions of the sample, within 20 (11 for lists) per unit.
        const int unit = (400 - 8) / 35;
        // (400 - 8) / 35 is 11 in whole numbers, so the limit is 220 characters, or 121 in a list.
        // The 1 taken off is the paragraph's end.
        EXPECT_LE(wide - 1, (list ? 11 : 20) * unit);
    }
    // Only whole copies are used: 7 holds two copies of three characters, and 2 holds none, which
    // gives an empty string.
    EXPECT_EQ(StoryPreviewPara::Repeated(QStringLiteral("ab "), 7), QStringLiteral("ab ab "));
    EXPECT_EQ(StoryPreviewPara::Repeated(QStringLiteral("ab "), 2), QString());
}

TEST_F(StoryPreviews, SettingTheRootBeforeInitialisingInitialisesOnceAndLaterRebuilds)
{
    StoryPreviewChar preview;
    preview.resize(200, 40);
    // Counts are compared with this one, so stories already on the root do not matter.
    const int stories = Root()->GetStoryCount();
    // With no Init before it, SetRoot does the initialising, which makes the later Init do
    // nothing. A further SetRoot swaps the old story for a new one: the builds go up, the root's
    // count does not.
    preview.SetRoot(Root());
    EXPECT_TRUE(preview.IsInitialised());
    EXPECT_EQ(preview.GetStoryBuilds(), 1);
    EXPECT_EQ(Root()->GetStoryCount(), stories + 1);
    preview.Init(Root());
    EXPECT_EQ(preview.GetStoryBuilds(), 1) << "Init runs once";
    preview.SetRoot(Root());
    EXPECT_EQ(preview.GetStoryBuilds(), 2);
    EXPECT_EQ(Root()->GetStoryCount(), stories + 1) << "the old story left the root";
    // A null root takes the preview's story away without building another.
    preview.SetRoot(nullptr);
    EXPECT_EQ(Root()->GetStoryCount(), stories);
}

} // namespace
