#include <gtest/gtest.h>

#include "../text/TextToolTestSupport.h"
#include "platform/mfc/CCmdUI.h"
#include "tools/forms/WebFormTool.h"

namespace {

using namespace TextToolTests;

constexpr UINT ID_EDIT_BOX = 35361;

class WebFormTextInsertTest : public TextToolTest
{
protected:
    bool Run(UINT id) { return View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
};

// In HTML text at the caret an edit box goes into the text as one step;
// in a frame that is not HTML it waits to be placed on the page.
TEST_F(WebFormTextInsertTest, AnEditBoxGoesIntoHtmlTextAtTheCaret)
{
    FrameAt(0)->SetStoryProxyFlag(true);
    ClickInto(0, 0);
    Type(QStringLiteral("ab"));
    const int length = Story()->GetText().GetLength();
    const int steps = UndoCount();
    ASSERT_TRUE(Run(ID_EDIT_BOX));
    Harness().Settle();
    EXPECT_EQ(Story()->GetText().GetLength(), length + 1) << "one glyph holds the field";
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(dynamic_cast<WebFormTool*>(Harness().CurrentTool()), nullptr) << "nothing waits to be placed";
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_EQ(Story()->GetText().GetLength(), length);
}

TEST_F(WebFormTextInsertTest, InAFrameThatIsNotHtmlTheFieldIsPlacedOnThePage)
{
    ClickInto(0, 0);
    Type(QStringLiteral("ab"));
    const int length = Story()->GetText().GetLength();
    ASSERT_TRUE(Run(ID_EDIT_BOX));
    EXPECT_EQ(Story()->GetText().GetLength(), length);
    EXPECT_NE(dynamic_cast<WebFormTool*>(Harness().CurrentTool()), nullptr);
}

} // namespace
