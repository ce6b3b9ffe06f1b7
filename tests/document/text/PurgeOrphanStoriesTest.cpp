#include <gtest/gtest.h>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/text/CStory.h"

namespace {

struct NothingCmd : VCCmd
{
    void BaseDo(CObject*) override {}
    void Undo() override {}
    void Redo() override {}
};

// A story of the document's root shown by a new frame layout.
struct ShownStory
{
    explicit ShownStory(DornelDoc& doc) : root(doc.GetTextRoot())
    {
        story = root.NewStory();
        story->SetText(CString(u"Text"));
        root.GetStoryLayouts().Append(story.get(), layout.get());
    }
    StoryRoot& root;
    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<FrameLayout> layout{new FrameLayout};
};

void AddUndoStep(DornelDoc& doc)
{
    doc.BeginTransaction(CString(u"Edit"));
    doc.GetCmdStack()->AddDo(nullptr, Kernel::CPtr<VCCmd>(new NothingCmd));
    doc.EndTransaction();
}

} // namespace

TEST(PurgeOrphanStoriesTest, WhatNothingShowsGoesWithTheUndoHistory)
{
    DornelDoc doc;
    StoryRoot& root = doc.GetTextRoot();

    // A story whose only layout has no columns (an emptied text object).
    ShownStory emptied(doc);
    // A frame left on no spread and in no text.
    ShownStory stray(doc);
    auto* strayFrame = new Frame;
    stray.layout->AppendFrame(strayFrame);
    strayFrame->SetColumnCount(1);
    // A frame on a spread.
    ShownStory placed(doc);
    auto* onSpread = new Frame;
    placed.layout->AppendFrame(onSpread);
    onSpread->SetColumnCount(1);
    doc.GetSpecialSpread(0)->AppendChild(onSpread);
    // A frame standing in text.
    ShownStory inText(doc);
    auto* inline_ = new Frame;
    inText.layout->AppendFrame(inline_);
    inline_->SetColumnCount(1);
    Story::CGlyphPlaceHolder anchor;
    inline_->SetInlineAnchor(&anchor);
    // A story no layout was ever given (read from a file before layouts
    // were stored) and a temporary one.
    Kernel::CPtr<Story::CStory> plain = root.NewStory();
    Kernel::CPtr<Story::CStory> temporary = root.NewStory(true);

    AddUndoStep(doc);
    root.PurgeOrphanStories();

    EXPECT_EQ(root.GetStoryIndex(emptied.story.get()), -1);
    EXPECT_EQ(root.GetStoryIndex(stray.story.get()), -1);
    EXPECT_FALSE(root.GetStoryLayouts().Knows(stray.story.get()));
    EXPECT_EQ(stray.layout->GetFrameCount(), 0);
    EXPECT_GE(root.GetStoryIndex(placed.story.get()), 0);
    EXPECT_EQ(placed.layout->GetFrameCount(), 1);
    EXPECT_GE(root.GetStoryIndex(inText.story.get()), 0);
    EXPECT_GE(root.GetStoryIndex(plain.get()), 0);
    EXPECT_GE(root.GetStoryIndex(temporary.get()), 0);
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0);

    // Nothing left to remove: the history stays.
    AddUndoStep(doc);
    root.PurgeOrphanStories();
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    inline_->SetInlineAnchor(nullptr);
    onSpread->Unlink();
    delete onSpread;
}
