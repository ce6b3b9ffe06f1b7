/*
 * Checks that deleting text objects removes a story from the root once no frame or art text shows
 * it any more, and that undo puts the same story back at its old index. The document built here
 * adds an art text and a two-frame chain to the fixture's frame, so there are stories with one
 * holder and a story with two. Tests delete by label and compare pointers and indexes taken before
 * with those found after undo.
 */
#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/StoryLayoutList.h"
#include "TextCmdFixture.h"

namespace {

// A frame, an art text object and a chain of two frames, each with its own
// story, in that order in the root after whatever the fixture holds.
struct UndoRecordsDocument : TextCmdDocument
{
    // Each InsertAfter is called on an object already in the document, so the four follow one
    // another. The second frame needs the layout of the first and is therefore made after it.
    UndoRecordsDocument() : TextCmdDocument(u"single")
    {
        art = new ArtTextObject;
        art->SetLabel(u"Art");
        art->CreateStory(&Doc().GetTextRoot());
        art->GetArtLayout()->SetFontProvider(&fonts);
        art->GetArtStory()->SetText(CString(u"heading"));
        frame->InsertAfter(art);

        first = MakeFrame(u"C1", nullptr);
        art->InsertAfter(first);
        second = MakeFrame(u"C2", first->GetFrameLayout());
        first->InsertAfter(second);
        first->SetText(CString(u"chained text"));
    }
    // A null chain gives the frame a story of its own; passing another frame's layout makes it
    // continue that frame's story.
    Frame* MakeFrame(const char16_t* label, FrameLayout* chain)
    {
        auto* made = new Frame;
        made->SetLabel(label);
        made->SetSize(CSize(200000, 100000));
        made->AttachStoryLayout(&Doc().GetTextRoot(), chain);
        made->SetColumnCount(1);
        made->GetFrameLayout()->SetFontProvider(&fonts);
        return made;
    }
    StoryRoot& Root() { return Doc().GetTextRoot(); }
    // The transaction ends with this function, so a caller can undo at once, and all the labels
    // given come back in one step.
    void Delete(const std::vector<const char16_t*>& labels)
    {
        Selection objects = fixture.Select(labels);
        CmdTransaction transaction(&Doc(), CString(u"Delete"));
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &objects);
    }

    ArtTextObject* art = nullptr;
    Frame* first = nullptr;
    Frame* second = nullptr;
};

} // namespace

TEST(TextUndoRecordsTest, AStoryShownByNothingLeavesTheRootAndComesBackAtItsIndex)
{
    struct Row
    {
        const char16_t* label;
        bool storyLeaves;
    };
    // Deleting C1 or C2 alone leaves the other frame of the chain showing the story, so it stays
    // in the root.
    const Row rows[] = {{u"T", true}, {u"Art", true}, {u"C2", false}, {u"C1", false}};
    for (const Row& row : rows) {
        UndoRecordsDocument doc;
        const std::string name = QString::fromUtf16(row.label).toStdString();
        DrawObject* object = doc.fixture.Find(row.label);
        Story::CStory* story = dynamic_cast<TextObject*>(object)->GetStory(0);
        const int index = doc.Root().GetStoryIndex(story);
        const int count = doc.Root().GetStoryCount();
        ASSERT_GE(index, 0);

        doc.Delete({row.label});
        EXPECT_EQ(doc.fixture.Find(row.label), nullptr);
        EXPECT_EQ(doc.Root().GetStoryIndex(story) < 0, row.storyLeaves) << "delete " << name;
        EXPECT_EQ(doc.Root().GetStoryCount(), count - (row.storyLeaves ? 1 : 0));

        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(doc.fixture.Find(row.label), object);
        EXPECT_EQ(doc.Root().GetStoryIndex(story), index) << "undo " << name;
        EXPECT_EQ(doc.Root().GetStoryLayouts().GetLayouts(story).size(), 1u) << "its layout comes back: " << name;

        // A second round shows that the step can still delete and restore after it has been undone
        // once.
        ASSERT_TRUE(doc.Stack().Redo());
        EXPECT_EQ(doc.Root().GetStoryIndex(story) < 0, row.storyLeaves) << "redo " << name;
        ASSERT_TRUE(doc.Stack().Undo());
        EXPECT_EQ(doc.Root().GetStoryIndex(story), index);
    }
}

TEST(TextUndoRecordsTest, AChainKeepsItsStoryUntilItsLastFrameGoes)
{
    UndoRecordsDocument doc;
    Story::CStory* story = doc.first->GetStory(0);
    const int index = doc.Root().GetStoryIndex(story);
    doc.Delete({u"C2"});
    EXPECT_EQ(doc.Root().GetStoryIndex(story), index);
    EXPECT_EQ(doc.first->GetFrameLayout()->GetFrameCount(), 1);
    doc.Delete({u"C1"});
    EXPECT_LT(doc.Root().GetStoryIndex(story), 0);

    // The steps come back in reverse: first C1 with the story, then C2 as the second frame of the
    // chain.
    ASSERT_TRUE(doc.Stack().Undo());
    EXPECT_EQ(doc.Root().GetStoryIndex(story), index);
    ASSERT_TRUE(doc.Stack().Undo());
    ASSERT_EQ(doc.first->GetFrameLayout()->GetFrameCount(), 2);
    EXPECT_EQ(doc.first->GetFrameLayout()->GetFrame(1), doc.second) << "the frame returns to its place in the chain";
    EXPECT_EQ(story->GetText(), CString(u"chained text"));
}

TEST(TextUndoRecordsTest, DeletingSeveralTextObjectsAtOnceRestoresEveryStoryInOrder)
{
    UndoRecordsDocument doc;
    std::vector<Story::CStory*> before;
    for (int i = 0; i < doc.Root().GetStoryCount(); ++i)
        before.push_back(doc.Root().GetStory(i));
    // Taking out a story lowers the index of those behind it. With A at 0 and B at 1, removing A
    // and then B would record 0 twice; restoring B before A gives A, B again, but A before B would
    // give B, A.
    doc.Delete({u"T", u"Art", u"C1", u"C2"});
    ASSERT_TRUE(doc.Stack().Undo());
    std::vector<Story::CStory*> after;
    for (int i = 0; i < doc.Root().GetStoryCount(); ++i)
        after.push_back(doc.Root().GetStory(i));
    EXPECT_EQ(after, before);
}
