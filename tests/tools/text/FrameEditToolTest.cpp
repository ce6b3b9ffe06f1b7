#include "TextToolTestSupport.h"

using namespace TextToolTests;

TEST_F(TextToolTest, ClickingIntoAFrameAndTypingPutsTheTextThereAsOneStep)
{
    ClickInto(0, 0);
    ASSERT_TRUE(Tool()) << "the frame's text tool is current";
    EXPECT_EQ(Selected(), FrameAt(0));
    EXPECT_TRUE(Tool()->IsTextEditing());
    const int before = UndoCount();
    Type(QStringLiteral("Hello"));
    EXPECT_EQ(StoryText(), "Hello");
    EXPECT_EQ(CaretOffset(), 5);
    // Consecutive characters are one step.
    EXPECT_EQ(UndoCount(), before + 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(StoryText(), "");
}
