#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/story/RandomEditor.h"
#include "support/story/StoryDump.h"

// Every step undoes to the text before it and redoes to the text after it,
// so undoing all gives back the start and redoing all the end.
TEST(TextUndoRandom, TwoThousandEditsUndoAndRedoExactly)
{
    RandomEditor editor(20261221);
    const std::string initial = StoryDump::Root(editor.Root());
    std::map<int, std::string> afterStep{{0, initial}};
    for (int i = 0; i < 2000; ++i) {
        editor.Edit();
        afterStep[editor.Stack().UndoSize()] = StoryDump::Root(editor.Root());
    }
    const std::string final = StoryDump::Root(editor.Root());
    ASSERT_NE(final, initial);
    const int steps = editor.Stack().UndoSize();
    ASSERT_GT(final.size(), 3000u) << "the stories grew";
    ASSERT_GT(steps, 1000) << "most edits are steps of their own";
    ASSERT_LT(steps, 2000) << "typing merges";

    while (editor.Stack().Undo())
        ASSERT_EQ(StoryDump::Root(editor.Root()), afterStep[editor.Stack().UndoSize()])
            << "after undoing down to step " << editor.Stack().UndoSize();
    EXPECT_EQ(StoryDump::Root(editor.Root()), initial);

    while (editor.Stack().Redo())
        ASSERT_EQ(StoryDump::Root(editor.Root()), afterStep[editor.Stack().UndoSize()])
            << "after redoing up to step " << editor.Stack().UndoSize();
    EXPECT_EQ(StoryDump::Root(editor.Root()), final);
}
