#include "TextToolTestSupport.h"

#include "platform/common/VCCmdStack.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AtCorrectReplacementText.h"

using namespace TextToolTests;

namespace {

// Typing into a frame on the page with the AutoCorrect settings as a fresh
// user file gives them, and "teh" in the list.
class AutoCorrectInViewTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        GetAutoCorrectOptions().SetDefaults();
        GetAutoCorrectOptions().Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    }
    void TearDown() override
    {
        GetAutoCorrectOptions() = AppAutoCorrectCfgOptions();
        TextToolTest::TearDown();
    }
};

} // namespace

TEST_F(AutoCorrectInViewTest, ATypedWordIsReplacedAndOneUndoGivesItBack)
{
    ClickInto();
    Type(QStringLiteral("we saw teh "));
    EXPECT_EQ(StoryText(), "We saw the ");
    EXPECT_EQ(CaretOffset(), 11);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Auto Correct Replace teh"));
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    Harness().Settle();
    EXPECT_EQ(StoryText(), "We saw teh ");
    // The caret stays where the undo found it.
    EXPECT_EQ(CaretOffset(), 11);
    Type(QStringLiteral("x"));
    EXPECT_EQ(StoryText(), "We saw teh x");
}

TEST_F(AutoCorrectInViewTest, EnterEndsTheWordBeforeIt)
{
    ClickInto();
    Type(QStringLiteral("monday"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("teh"));
    Key(Qt::Key_Return);
    // The day rule leaves out the word's last letter after Enter, so only
    // the sentence rule and the list apply.
    EXPECT_EQ(StoryText(), "Monday\nThe\n");
}
