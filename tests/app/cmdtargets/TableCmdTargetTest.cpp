#include <gtest/gtest.h>

#include "app/view/DornelView.h"
#include "platform/mfc/CCmdUI.h"
#include "support/view/ViewHarness.h"

// The table tools are not part of this program's libraries yet: every
// table command reaches its target and stays disabled and unchecked, and
// choosing leaves the current tool as it is.
TEST(TableCmdTargetTest, TableToolCommandsWaitForTheirTools)
{
    ViewHarness view;
    const Tool* before = view.CurrentTool();
    for (UINT id : {35105u, 35230u, 35134u, 34569u, 35145u, 35130u, 35139u}) {
        SCOPED_TRACE(id);
        CCmdUI ui(id);
        ASSERT_TRUE(view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr));
        EXPECT_FALSE(ui.IsEnabled());
        EXPECT_EQ(ui.GetCheck(), 0);
        ASSERT_TRUE(view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(view.CurrentTool(), before);
    }
}
