#include <gtest/gtest.h>

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "platform/mfc/CCmdUI.h"
#include "settings/AppAttributesMgr.h"
#include "support/view/ViewHarness.h"

namespace {

// A tool that counts how often it is told to forget its snap targets.
class SnapCountingTool : public Tool
{
    DECLARE_DYNCREATE(SnapCountingTool)

public:
    void DropSnapCandidates() override { ++s_drops; }
    static int s_drops;
};

IMPLEMENT_DYNCREATE(SnapCountingTool, Tool)
int SnapCountingTool::s_drops = 0;

class SnapCmdTargetTest : public ::testing::Test
{
protected:
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    int Check(UINT id)
    {
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.GetCheck();
    }
    static bool Setting(const char16_t* key)
    {
        bool value = false;
        GetAppAttributes()->Get(CString(key), value);
        return value;
    }

    ViewHarness m_view;
};

// Each switch flips its setting and shows it; the settings are left as
// they were found.
TEST_F(SnapCmdTargetTest, EachSwitchFlipsItsSetting)
{
    struct Row
    {
        UINT id;
        const char16_t* key;
    };
    for (const Row& row : {Row{35038, u"Snap To Objects"}, Row{35039, u"Snap To Grid"},
                           Row{35040, u"Snap To Guides"}, Row{35041, u"Snap To Ruler Marks"}}) {
        SCOPED_TRACE(row.id);
        const bool start = Setting(row.key);
        EXPECT_EQ(Check(row.id), start ? 1 : 0);
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(Setting(row.key), !start);
        EXPECT_EQ(Check(row.id), start ? 0 : 1);
        ASSERT_TRUE(Run(row.id));
        EXPECT_EQ(Setting(row.key), start);
    }
}

// Only Dynamic Guides makes the current tool forget the objects it
// snapped to.
TEST_F(SnapCmdTargetTest, DynamicGuidesTellsTheToolToForgetItsSnapTargets)
{
    CRuntimeClass::Register(RUNTIME_CLASS(SnapCountingTool));
    ASSERT_NE(m_view.UseTool(RUNTIME_CLASS(SnapCountingTool)), nullptr);
    SnapCountingTool::s_drops = 0;
    for (UINT id : {35039u, 35040u, 35041u})
        ASSERT_TRUE(Run(id));
    EXPECT_EQ(SnapCountingTool::s_drops, 0);
    ASSERT_TRUE(Run(35038));
    EXPECT_EQ(SnapCountingTool::s_drops, 1);
    for (UINT id : {35038u, 35039u, 35040u, 35041u})
        ASSERT_TRUE(Run(id));
}

} // namespace
