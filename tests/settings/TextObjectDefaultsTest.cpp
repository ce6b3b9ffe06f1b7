#include <gtest/gtest.h>

#include <memory>

#include "model/shapes/QuickShape.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "settings/AppAttributesMgr.h"

namespace {

bool IsItalic(Story::CStory& story)
{
    return story.GetState(0).GetAtts()->Get(Story::GlyphBool::Italic);
}

Story::CGlyphAttsDelta Italic()
{
    Story::CGlyphAttsDelta italic;
    italic.Add(Story::GlyphBool::Italic, true);
    return italic;
}

// A new story of the text on the root in a layout of its own.
Kernel::CPtr<FrameLayout> StoryLayout(Story::CRoot& root, const char16_t* text, bool italic)
{
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(text));
    if (italic)
        story->ApplyDelta(Italic());
    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    layout->AttachToStory(story.get());
    return layout;
}

// An italic story laid out in one frame of the kind, whose look becomes the
// manager's defaults.
template <typename F> void StoreItalicFrame(Story::CRoot& root, AppAttributesMgr& manager)
{
    Story::FixedMetricsFontProvider fonts;
    Kernel::CPtr<FrameLayout> layout = StoryLayout(root, u"Framed", true);
    layout->SetFontProvider(&fonts);
    auto* source = new F;
    source->SetSize(CSize(100000, 100000));
    layout->AppendFrame(source);
    source->SetColumnCount(1);
    layout->FullUpdate();
    source->StoreDefaultAttributes(&manager);
    layout->SetFontProvider(nullptr);
}

// Only the first frame of a chain of two sets its story's base.
template <typename F> void ExpectOnlyTheFirstFrameTakesTheTextDefaults(Story::CRoot& root, AppAttributesMgr& manager)
{
    Kernel::CPtr<FrameLayout> chain = StoryLayout(root, u"Other", false);
    auto* first = new F;
    auto* second = new F;
    chain->AppendFrame(first);
    chain->AppendFrame(second);
    second->ApplyDefaultAttributes(&manager, CRect(0, 0, 100000, 100000));
    EXPECT_FALSE(IsItalic(*chain->GetStory()));
    first->ApplyDefaultAttributes(&manager, CRect(0, 0, 100000, 100000));
    EXPECT_TRUE(IsItalic(*chain->GetStory()));
}

} // namespace

// The text formatting of artistic text becomes the default of new artistic
// text, and that of a shaped frame the default of new shaped frames.
TEST(TextObjectDefaults, ArtisticTextAndShapedFramesPassOnTheirTextFormatting)
{
    Story::CRoot root;
    AppAttributesMgr manager;
    ArtTextObject styled;
    styled.CreateStory(&root);
    styled.GetArtStory()->SetText(CString(u"Styled"));
    styled.GetArtStory()->ApplyDelta(Italic());
    styled.StoreDefaultAttributes(&manager);
    ArtTextObject plain;
    plain.CreateStory(&root);
    plain.GetArtStory()->SetText(CString(u"Plain"));
    ASSERT_FALSE(IsItalic(*plain.GetArtStory()));
    plain.ApplyDefaultAttributes(&manager, CRect());
    EXPECT_TRUE(IsItalic(*plain.GetArtStory()));

    // A shaped frame: only the first frame of a chain sets its story's base.
    StoreItalicFrame<ShapedFrame>(root, manager);
    ExpectOnlyTheFirstFrameTakesTheTextDefaults<ShapedFrame>(root, manager);
    // The artistic key is its own.
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    EXPECT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultShapedFrameTextAtts", para, glyph));
    EXPECT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultArtisticTextTextAtts", para, glyph));
}

// Path text keeps no story of its own: it passes on its vertical alignment
// but none of its curves' formatting as the default of artistic text.
TEST(TextObjectDefaults, PathTextPassesOnNoTextFormatting)
{
    Story::CRoot root;
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(40000, 0));
    V2DPolyCurve path;
    path.AddCurve(line);
    PathTextObject text(path);
    text.SetStoryRootCache(&root);
    Story::CStory* story = text.CreateCurve(0)->GetStory();
    story->SetText(CString(u"Styled"));
    story->ApplyDelta(Italic());
    text.SetVAlign(Story::VAlign::Bottom);
    AppAttributesMgr manager;
    text.StoreDefaultAttributes(&manager);
    int align = 0;
    EXPECT_TRUE(manager.Get(CString(u"DefaultArtisticTextVerticalAlign"), align));
    EXPECT_EQ(align, Story::VAlign::Bottom);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    EXPECT_FALSE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultArtisticTextTextAtts", para, glyph));
}

// A text frame's formatting at its text start becomes the default of new
// text frames, under a key of its own; again only the first frame of a chain
// sets its story's base, and an empty manager leaves the story as it was.
TEST(TextObjectDefaults, TextFramesPassOnTheirTextFormatting)
{
    Story::CRoot root;
    AppAttributesMgr manager;
    StoreItalicFrame<Frame>(root, manager);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_FALSE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultShapedFrameTextAtts", para, glyph));
    // Without the key the story stays as it was.
    AppAttributesMgr empty;
    Kernel::CPtr<FrameLayout> plain = StoryLayout(root, u"Plain", false);
    auto* alone = new Frame;
    plain->AppendFrame(alone);
    alone->ApplyDefaultAttributes(&empty, CRect(0, 0, 100000, 100000));
    EXPECT_FALSE(IsItalic(*plain->GetStory()));
    ExpectOnlyTheFirstFrameTakesTheTextDefaults<Frame>(root, manager);
}
