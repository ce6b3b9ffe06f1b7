/*
 * Tests the Studio page of the Options dialog, which orders the studio's tabs by collapse priority
 * and can let fixed tabs grow. The fixture builds a main window with a farm of four tabs and hands
 * the farm to the dialog before it runs. The page's buttons and box are used inside the action,
 * and the farm and its panes are checked after the dialog has closed, since the page changes them
 * on OK only. The last test opens the page with no farm.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include <memory>
#include <vector>

#include "dialogs/options/OptionsManager.h"
#include "dialogs/options/OptionsStudioPage.h"
#include "platform/ui/services/DialogService.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/DockTabManager.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

// A main window whose studio holds four tabs, "Tab 0" fixed at its best
// size.
class StudioPageTest : public OptionsDialogFixture
{
protected:
    StudioPageTest()
    {
        m_window.setCentralWidget(new QLabel(QStringLiteral("page")));
        m_window.resize(900, 600);
        m_farm = std::make_unique<DockTabManager>(&m_window, nullptr, nullptr, nullptr);
        // Naming the class in the call bypasses virtual dispatch. The farm's fields are set up
        // before any pane is registered.
        m_farm->DockTabManager::InitFields();
        for (int id = 0; id < 4; ++id) {
            // The second size, 120 by 80, is the one a fixed tab is held to; the 80 turns up again
            // as Tab 0's maximum height in the auto-optimise test.
            auto* pane = new DNDockPane(id, 1, QStringLiteral("Tab %1").arg(id), CSize(100, 60), CSize(120, 80),
                                        CSize(400, 400));
            // The window becomes the parent and so deletes the panes; m_panes only points to them.
            pane->setParent(&m_window);
            m_farm->RegisterPane(pane);
            m_panes.push_back(pane);
        }
        // Only Tab 0 is fixed, so it is the tab on which ignoring the fixed size can be seen.
        m_panes[0]->SetAsFixedSize(true);
        m_farm->AddShed(DNDockFarm::kRightField, m_panes, m_panes[0], CSize(200, 300));
    }

    // Opens the dialog at the Studio page on the farm and plays the action.
    int RunStudio(int answer, const std::function<void(OptionsManager&)>& action)
    {
        // Does the work of Run itself, because the farm has to be set after the dialog is
        // constructed and before DoModal.
        ScriptedDialogs script;
        script.Answer(answer, [&](QWidget& window) { action(static_cast<OptionsManager&>(window)); });
        OptionsManager dialog(&m_fixture.GetDocument(), nullptr, OptionsManager::IDD_STUDIO);
        dialog.SetStudioTabs(m_farm.get());
        return dialog.DoModal();
    }

    // The priorities are in order of tab id, not in the order of the page's list.
    std::vector<int> Priorities() const
    {
        std::vector<int> priorities;
        for (const DNDockPane* pane : m_panes)
            priorities.push_back(pane->GetCollapsePriority());
        return priorities;
    }

    // Members are destroyed from the bottom up, so the farm goes before the window it was given.
    QMainWindow m_window;
    std::unique_ptr<DockTabManager> m_farm;
    std::vector<DNDockPane*> m_panes;
};

} // namespace

// The list stands in priority order whatever order the tabs come in; the
// last one moved to the top and OK gives it 0 and the others one more.
TEST_F(StudioPageTest, MovingTheLastTabToTheTopGivesItPriorityZeroOnOk)
{
    // By id the priorities are 2, 0, 3, 1. Sorted by priority, that puts Tab 1 first, then Tab 3,
    // Tab 0 and Tab 2, the order the list must show.
    for (const auto& [id, priority] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 3}, std::pair{3, 1}})
        m_farm->SetCollapsePriority(id, priority);
    ASSERT_EQ(RunStudio(IDOK,
                        [&](OptionsManager& dialog) {
                            ASSERT_EQ(dialog.GetShownPage()->GetID(), UINT(OptionsManager::IDD_STUDIO));
                            auto* list = Find<QListWidget>(dialog, OptionsStudioPage::IDC_TABS);
                            auto* up = Find<QPushButton>(dialog, OptionsStudioPage::IDC_MOVE_UP);
                            auto* down = Find<QPushButton>(dialog, OptionsStudioPage::IDC_MOVE_DOWN);
                            EXPECT_EQ(ListTexts(list), (QStringList{"Tab 1", "Tab 3", "Tab 0", "Tab 2"}));
                            EXPECT_EQ(list->currentRow(), 0);
                            // The first row cannot go up and the last cannot go down, so the
                            // buttons follow the current row.
                            EXPECT_FALSE(up->isEnabled());
                            EXPECT_TRUE(down->isEnabled());
                            list->setCurrentRow(3);
                            EXPECT_TRUE(up->isEnabled());
                            EXPECT_FALSE(down->isEnabled());
                            // The selection moves along with the tab, so three clicks carry the
                            // same tab from row 3 to row 0.
                            for (int i = 0; i < 3; ++i)
                                up->click();
                            EXPECT_EQ(ListTexts(list), (QStringList{"Tab 2", "Tab 1", "Tab 3", "Tab 0"}));
                            EXPECT_EQ(list->currentRow(), 0);
                            EXPECT_FALSE(up->isEnabled());
                            // Down and up again cancel out, as long as the selection stays on the
                            // moved tab.
                            down->click();
                            up->click();
                            EXPECT_EQ(ListTexts(list), (QStringList{"Tab 2", "Tab 1", "Tab 3", "Tab 0"}));
                            EXPECT_EQ(Priorities(), (std::vector<int>{2, 0, 3, 1})) << "nothing before OK";
                        }),
              IDOK);
    // The final order Tab 2, Tab 1, Tab 3, Tab 0 numbers them from 0, so by id Tab 0 has 3, Tab 1
    // has 1, Tab 2 has 0 and Tab 3 has 2.
    EXPECT_EQ(Priorities(), (std::vector<int>{3, 1, 0, 2}));
}

// Auto-optimising lets a fixed tab grow as the others do; Cancel leaves
// the farm as it was.
TEST_F(StudioPageTest, AutoOptimizeFreesFixedTabsOnOkOnly)
{
    const int fixedMaximum = m_panes[0]->widget()->maximumHeight();
    ASSERT_EQ(fixedMaximum, 80);
    struct Case
    {
        int answer;
        bool ignored;
    };
    // Cancel goes first, so its pass shows an unchanged farm before OK changes it.
    for (const Case& c : {Case{IDCANCEL, false}, Case{IDOK, true}}) {
        RunStudio(c.answer, [&](OptionsManager& dialog) {
            auto* box = Find<QCheckBox>(dialog, OptionsStudioPage::IDC_AUTO_OPTIMIZE);
            EXPECT_FALSE(box->isChecked());
            box->setChecked(true);
            // Moves Tab 0 from the top to the second place, which gives it priority 1, but only if
            // OK is answered.
            Find<QPushButton>(dialog, OptionsStudioPage::IDC_MOVE_DOWN)->click();
        });
        EXPECT_EQ(m_farm->GetIgnoreFixedSize(), c.ignored) << c.answer;
        EXPECT_EQ(m_panes[0]->widget()->maximumHeight() > fixedMaximum, c.ignored) << c.answer;
        EXPECT_EQ(Priorities()[0] == 1, c.ignored) << c.answer;
    }
    // The way back: with the box off again, Tab 0 returns to its maximum height of 80.
    RunStudio(IDOK, [&](OptionsManager& dialog) {
        auto* box = Find<QCheckBox>(dialog, OptionsStudioPage::IDC_AUTO_OPTIMIZE);
        EXPECT_TRUE(box->isChecked());
        box->setChecked(false);
    });
    EXPECT_FALSE(m_farm->GetIgnoreFixedSize());
    EXPECT_EQ(m_panes[0]->widget()->maximumHeight(), fixedMaximum);
}

// Without a studio the page lists nothing and offers no move.
TEST_F(OptionsDialogFixture, TheStudioPageWithoutTabsListsNothing)
{
    // Run never calls SetStudioTabs, so the page has no farm to read from.
    Run(OptionsManager::IDD_STUDIO, IDOK, [](OptionsManager& dialog) {
        ASSERT_EQ(dialog.GetShownPage()->GetID(), UINT(OptionsManager::IDD_STUDIO));
        EXPECT_EQ(Find<QListWidget>(dialog, OptionsStudioPage::IDC_TABS)->count(), 0);
        EXPECT_FALSE(Find<QPushButton>(dialog, OptionsStudioPage::IDC_MOVE_UP)->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(dialog, OptionsStudioPage::IDC_MOVE_DOWN)->isEnabled());
        // OK follows with the box ticked, so the page also has to get through saving without a
        // farm.
        Find<QCheckBox>(dialog, OptionsStudioPage::IDC_AUTO_OPTIMIZE)->setChecked(true);
    });
}
