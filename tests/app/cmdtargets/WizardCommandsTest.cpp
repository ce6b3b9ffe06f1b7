#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/WizardCmdTarget.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "commands/styles/ObStyleCmd.h"
#include "model/styles/ObStyle.h"

namespace {

using namespace CmdTargetSite;
using WizardCommandsTest = CmdTargetTest;

constexpr LONG kTemplateReady = WizardCmdTarget::kHintTemplateReady;

// Finishing a site made from a template happens once, and only for such a
// site; it leaves no step in the history.
TEST_F(WizardCommandsTest, ASiteFromATemplateIsFinishedOnce)
{
    for (const bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate);
        Commands c;
        c.Doc().SetMadeFromTemplate(fromTemplate);
        const int steps = c.Stack().UndoSize();
        c.View().OnUpdate(nullptr, kTemplateReady, nullptr);
        EXPECT_EQ(c.Doc().IsTemplateFinished(), fromTemplate);
        EXPECT_EQ(c.Stack().UndoSize(), steps);
        // Another kind of hint never finishes it.
        Commands other;
        other.Doc().SetMadeFromTemplate(true);
        other.View().OnUpdate(nullptr, kTemplateReady + 1, nullptr);
        EXPECT_FALSE(other.Doc().IsTemplateFinished());
    }
}

// The two switches of wizard mode start off each run and turn over with
// their items, which show them checked.
TEST_F(WizardCommandsTest, TheExportSwitchesTurnOver)
{
    WizardModeCmdTarget::ResetSwitches();
    WizardModeCmdTarget target;
    const auto checked = [&](UINT id) {
        CCmdUI ui(id);
        target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_TRUE(ui.IsEnabled());
        return ui.GetCheck();
    };
    EXPECT_FALSE(WizardModeCmdTarget::IsMarkOfTheWebOn());
    EXPECT_FALSE(WizardModeCmdTarget::IsExportCacheOff());
    EXPECT_EQ(checked(31428), 0);
    ASSERT_TRUE(target.OnCmdMsg(31428, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(WizardModeCmdTarget::IsMarkOfTheWebOn());
    EXPECT_FALSE(WizardModeCmdTarget::IsExportCacheOff());
    EXPECT_EQ(checked(31428), 1);
    ASSERT_TRUE(target.OnCmdMsg(31429, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(WizardModeCmdTarget::IsExportCacheOff());
    ASSERT_TRUE(target.OnCmdMsg(31428, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(WizardModeCmdTarget::IsMarkOfTheWebOn());
    WizardModeCmdTarget::ResetSwitches();
}

// Unlink takes the selected object off its style as one step; without a
// style there is nothing to unlink.
TEST_F(WizardCommandsTest, UnlinkTakesTheObjectOffItsStyle)
{
    Commands c;
    c.Select({u"A"});
    EXPECT_FALSE(c.Update(34888).enabled);
    ObStylePtr style(new ObStyle);
    style->GetDefinedIds().Add(1);
    c.Find(u"A")->SetObjectStyle(style.get());
    EXPECT_TRUE(c.Update(34888).enabled);
    const int steps = c.Stack().UndoSize();
    ASSERT_TRUE(c.Run(34888));
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Find(u"A")->GetObjectStyle(), nullptr);
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_EQ(c.Find(u"A")->GetObjectStyle(), style.get());
    // Create makes a style of the one object; Locate finds the style in
    // the Styles tab.
    EXPECT_TRUE(c.Update(34886).enabled);
    EXPECT_TRUE(c.Update(34887).enabled);
}

} // namespace
