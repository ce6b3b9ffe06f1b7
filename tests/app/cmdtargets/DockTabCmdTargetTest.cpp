/*
 * Runs toggle commands and the Studio Options command through a command driver and compares the
 * item's check mark with the value kept in the application attributes. The toggles differ in how
 * they treat a value that was never stored: previews count as off, font-list categories as on. The
 * dialog test answers the Options dialog from a script while the command is running.
 */
#include <gtest/gtest.h>

#include "CommandTargetDriver.h"
#include "KeptSetting.h"
#include "app/cmdtargets/DockTabCmdTarget.h"
#include "dialogs/options/OptionsManager.h"
#include "dialogs/options/OptionsManagerPage.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/view/ViewHarness.h"

namespace {

using Ids = DockTabCmdTarget;

// Starts from -1, which no test here expects, so a key that yields no value cannot pass for a
// stored 0 or 1.
int Number(const char16_t* key)
{
    int value = -1;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

class DockTabCmdTargetTest : public ::testing::Test
{
protected:
    ViewHarness m_view;
    // Built from the harness's view, so it must stay declared after m_view: members are
    // constructed in declaration order.
    CommandTargetDriver m_commands{m_view.View()};
};

// The number settings flip between 0 and 1 whatever was stored, and the
// item is checked while the value is not 0.
TEST_F(DockTabCmdTargetTest, NumberSettingsFlipBetweenZeroAndOne)
{
    struct Case
    {
        UINT id;
        const char16_t* key;
        int stored;
        int after;
    };
    // A stored 0 becomes 1, while 7, -3 and 1 all become 0. The flip therefore tests for nonzero
    // and does not subtract from 1, which would turn 7 into -6.
    for (const Case& c : {Case{Ids::ID_PORTFOLIO_CONFIRM_DELETE, u"PortfolioDesConfirm", 0, 1},
                          Case{Ids::ID_PORTFOLIO_CONFIRM_DELETE, u"PortfolioDesConfirm", 7, 0},
                          Case{Ids::ID_PORTFOLIO_PROMPT_RENAME, u"PortfolioDesPrompt", -3, 0},
                          Case{Ids::ID_PORTFOLIO_PROMPT_RENAME, u"PortfolioDesPrompt", 1, 0}}) {
        KeptSetting kept(c.key);
        GetAppAttributes()->Set(CString(c.key), c.stored);
        EXPECT_EQ(m_commands.Checked(c.id), c.stored != 0 ? 1 : 0) << c.stored;
        ASSERT_TRUE(m_commands.Run(c.id));
        EXPECT_EQ(Number(c.key), c.after) << c.stored;
        EXPECT_EQ(m_commands.Checked(c.id), c.after);
    }
}

TEST_F(DockTabCmdTargetTest, PreviewTogglesStartOffAndFlip)
{
    for (const auto& [id, key] : {std::pair{UINT(Ids::ID_PREVIEW_FONT), u"Preview Fonts"},
                                  std::pair{UINT(Ids::ID_PREVIEW_STYLE), u"Preview Text Styles"}}) {
        KeptSetting kept(key);
        // Relies on the key having no value at this point; a stored true would show as checked.
        EXPECT_EQ(m_commands.Checked(id), 0) << "never stored is off";
        ASSERT_TRUE(m_commands.Run(id));
        bool on = false;
        ASSERT_TRUE(GetAppAttributes()->Get(CString(key), on));
        EXPECT_TRUE(on);
        EXPECT_EQ(m_commands.Checked(id), 1);
        ASSERT_TRUE(m_commands.Run(id));
        EXPECT_EQ(m_commands.Checked(id), 0);
    }
}

// A font-list category never stored shows chosen, so its first use takes
// it off; after that it flips.
TEST_F(DockTabCmdTargetTest, FontListCategoriesShowChosenUntilTakenOff)
{
    // The state goes from never stored (shown as 1) to a stored 0, then to a stored 1. Treating a
    // missing value as 0 would make the first use store 1 and change nothing the user can see.
    for (const auto& [id, key] : {std::pair{UINT(Ids::ID_FONTLIST_FAVOURITES), u"FontList Favourites"},
                                  std::pair{UINT(Ids::ID_FONTLIST_MRU), u"FontList MRU"},
                                  std::pair{UINT(Ids::ID_FONTLIST_WEBSAFE), u"FontList Websafe"}}) {
        KeptSetting kept(key);
        EXPECT_TRUE(m_commands.Enabled(id));
        EXPECT_EQ(m_commands.Checked(id), 1);
        ASSERT_TRUE(m_commands.Run(id));
        EXPECT_EQ(Number(key), 0);
        EXPECT_EQ(m_commands.Checked(id), 0);
        ASSERT_TRUE(m_commands.Run(id));
        EXPECT_EQ(Number(key), 1);
        EXPECT_EQ(m_commands.Checked(id), 1);
    }
}

// The tab groups and panels are not built: what acts on them is disabled.
TEST_F(DockTabCmdTargetTest, PanelCommandsAreDisabledWithoutPanels)
{
    for (UINT id : {34164u, 31359u, 34165u, 2053u, 34859u, 34182u, 34180u, 34154u, 34156u, 34176u,
                    34162u, 34168u, 34185u})
        EXPECT_FALSE(m_commands.Enabled(id)) << id;
}

// Studio Options opens the Options dialog at its Studio page, whatever was
// shown last; its box for new documents is not acted on.
TEST_F(DockTabCmdTargetTest, StudioOptionsOpensTheStudioPage)
{
    // A different page is made the last one shown, so arriving at Studio cannot come from the
    // remembered page.
    OptionsManager::SetLastPage(OptionsManager::IDD_SNAPPING);
    EXPECT_TRUE(m_commands.Enabled(Ids::ID_STUDIO_OPTIONS));
    UINT shown = 0;
    ScriptedDialogs script;
    // The answer has to be queued before the command runs, and the page is read inside it because
    // the dialog is open then.
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<OptionsManager&>(window);
        shown = dialog.GetShownPage() ? dialog.GetShownPage()->GetID() : 0;
    });
    ASSERT_TRUE(m_commands.Run(Ids::ID_STUDIO_OPTIONS));
    // No answer left over proves that the dialog really opened and used the script.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(shown, UINT(OptionsManager::IDD_STUDIO));
    // The last page is static state shared with other tests, so it does not stay at what this test
    // set.
    OptionsManager::SetLastPage(OptionsManager::IDD_GENERAL);
}

} // namespace
