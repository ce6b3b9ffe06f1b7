#include <gtest/gtest.h>

#include <memory>

#include "model/shapes/QuickShape.h"
#include "model/text/ArtTextObject.h"
#include "model/text/Frame.h"
#include "model/text/FrameLayout.h"
#include "model/text/ShapedFrame.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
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
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"Framed"));
    story->ApplyDelta(Italic());
    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    layout->AttachToStory(story.get());
    Story::FixedMetricsFontProvider fonts;
    layout->SetFontProvider(&fonts);
    auto* source = new ShapedFrame;
    source->SetSize(CSize(100000, 100000));
    layout->AppendFrame(source);
    source->SetColumnCount(1);
    layout->FullUpdate();
    source->StoreDefaultAttributes(&manager);
    Kernel::CPtr<Story::CStory> other = root.NewStory();
    other->SetText(CString(u"Other"));
    Kernel::CPtr<FrameLayout> chain(new FrameLayout);
    chain->AttachToStory(other.get());
    auto* first = new ShapedFrame;
    auto* second = new ShapedFrame;
    chain->AppendFrame(first);
    chain->AppendFrame(second);
    second->ApplyDefaultAttributes(&manager, CRect(0, 0, 100000, 100000));
    EXPECT_FALSE(IsItalic(*other));
    first->ApplyDefaultAttributes(&manager, CRect(0, 0, 100000, 100000));
    EXPECT_TRUE(IsItalic(*other));
    // The artistic key is its own.
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    EXPECT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultShapedFrameTextAtts", para, glyph));
    EXPECT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultArtisticTextTextAtts", para, glyph));
}

// A text frame's formatting at its text start becomes the default of new
// text frames, under a key of its own; again only the first frame of a chain
// sets its story's base, and an empty manager leaves the story as it was.
TEST(TextObjectDefaults, TextFramesPassOnTheirTextFormatting)
{
    Story::CRoot root;
    Story::FixedMetricsFontProvider fonts;
    AppAttributesMgr empty;
    AppAttributesMgr manager;
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"Framed"));
    story->ApplyDelta(Italic());
    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    layout->AttachToStory(story.get());
    layout->SetFontProvider(&fonts);
    auto* source = new Frame;
    source->SetSize(CSize(100000, 100000));
    layout->AppendFrame(source);
    source->SetColumnCount(1);
    layout->FullUpdate();
    source->StoreDefaultAttributes(&manager);
    Kernel::CPtr<Story::CParaAttsDelta> para;
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
    ASSERT_TRUE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultFrameTextAtts", para, glyph));
    EXPECT_FALSE(AppAttributesMgr::GetStoryDefaults(manager, u"DefaultShapedFrameTextAtts", para, glyph));

    Kernel::CPtr<Story::CStory> other = root.NewStory();
    other->SetText(CString(u"Other"));
    Kernel::CPtr<FrameLayout> chain(new FrameLayout);
    chain->AttachToStory(other.get());
    auto* first = new Frame;
    auto* second = new Frame;
    chain->AppendFrame(first);
    chain->AppendFrame(second);
    first->ApplyDefaultAttributes(&empty, CRect(0, 0, 100000, 100000));
    EXPECT_FALSE(IsItalic(*other));
    second->ApplyDefaultAttributes(&manager, CRect(0, 0, 100000, 100000));
    EXPECT_FALSE(IsItalic(*other));
    first->ApplyDefaultAttributes(&manager, CRect(0, 0, 100000, 100000));
    EXPECT_TRUE(IsItalic(*other));
}
