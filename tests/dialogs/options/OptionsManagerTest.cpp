/*
 * Tests the Options dialog as a whole: its tree of pages, the page it opens at, the title band,
 * leaving a page, the apply-to-new box, the toolbars page and Help. Most tests go through Run,
 * which resolves page 0 to the page shown last, and make their checks inside the action while the
 * dialog is open. What must outlast the dialog, such as the last page or a stored setting, is
 * checked after it has closed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>

#include <optional>

#include "dialogs/options/OptionsManager.h"
#include "dialogs/options/OptionsManager3DEffects.h"
#include "dialogs/options/OptionsManagerCustomizeToolBars.h"
#include "dialogs/options/OptionsManagerEffects.h"
#include "dialogs/options/OptionsManagerGeneral.h"
#include "dialogs/options/OptionsManagerPage.h"
#include "dialogs/options/OptionsManagerSnap.h"
#include "dialogs/options/OptionsManagerView.h"
#include "dialogs/text/TextStyleTitleBand.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "settings/AppAttributesMgr.h"
#include "support/ScopedRegistryFiles.h"
#include "support/document/DocumentFixture.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

class OptionsManagerTest : public OptionsDialogFixture
{
};

// Gives the heading's text, then each child's text indented by two spaces. Only one level of
// children is read.
QStringList TreeText(QTreeWidgetItem* item)
{
    QStringList text{item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        text << QStringLiteral("  ") + item->child(i)->text(0);
    return text;
}

} // namespace

TEST_F(OptionsManagerTest, TheTreeListsThePagesUnderTheirHeadingsAndShowsGeneralFirst)
{
    // Page 0 asks for no page in particular, so the last page set by SetUp, General, is opened.
    Run(0, IDCANCEL, [](OptionsManager& dialog) {
        QTreeWidget* tree = dialog.GetTree();
        QStringList text;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            text << TreeText(tree->topLevelItem(i));
        // Toolbars is absent under User Interface because Run gives the dialog no command bars.
        // Flash Player is a top-level item without children, while "Layout" is both a heading and
        // a page beneath it.
        EXPECT_EQ(text,
                  (QStringList{"Options", "  General", "Layout", "  Layout", "  Snapping", "Drawing Quality",
                               "  Raster Effects", "  3D Effects", "Text", "  Auto-Correct", "  Proofreading",
                               "  Text Import", "User Interface", "  UI Settings", "  Studio", "Flash Player"}));
        ASSERT_NE(dialog.GetShownPage(), nullptr);
        EXPECT_EQ(dialog.GetShownPage()->GetID(), OptionsManager::IDD_GENERAL);
        EXPECT_TRUE(dialog.GetShownPage()->isVisibleTo(&dialog));
        // Exactly one page may show. isVisibleTo asks about visibility relative to the dialog, so
        // the answer does not depend on the dialog itself being on screen.
        for (OptionsManagerPage* page : dialog.GetPages())
            EXPECT_EQ(page->isVisibleTo(&dialog), page == dialog.GetShownPage()) << page->GetID();
        EXPECT_EQ(dialog.GetTitleBand()->GetTitle(), QStringLiteral("General"));
        EXPECT_EQ(dialog.GetTitleBand()->GetDescription(), QStringLiteral("Change general settings"));
        EXPECT_EQ(dialog.GetApplyToNewBox()->text(), QStringLiteral("&Apply site settings to new Sites"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    });
}

TEST_F(OptionsManagerTest, TheInitialPageIsTheOneAskedForOrShownLastAndAMissingOneLeavesGeneral)
{
    struct Case
    {
        // The page remembered from an earlier dialog, the page asked for (0 for none) and the page
        // expected to show.
        UINT lastPage;
        UINT asked;
        UINT shown;
    };
    // A page asked for wins over the remembered one. In the last two rows the page asked for is
    // not there, and the dialog falls back to General rather than to the remembered Snapping.
    const Case cases[] = {
        {OptionsManager::IDD_GENERAL, 0, OptionsManager::IDD_GENERAL},
        {OptionsManager::IDD_SNAPPING, 0, OptionsManager::IDD_SNAPPING},
        {OptionsManager::IDD_GENERAL, OptionsManager::IDD_RASTER_EFFECTS, OptionsManager::IDD_RASTER_EFFECTS},
        // No rulers from a view without them, no Customize page without a menu.
        {OptionsManager::IDD_SNAPPING, OptionsManager::IDD_RULERS, OptionsManager::IDD_GENERAL},
        {OptionsManager::IDD_SNAPPING, OptionsManager::IDD_CUSTOMIZE, OptionsManager::IDD_GENERAL},
    };
    for (const Case& row : cases) {
        OptionsManager::SetLastPage(row.lastPage);
        Run(row.asked, IDCANCEL, [&](OptionsManager& dialog) {
            ASSERT_NE(dialog.GetShownPage(), nullptr);
            EXPECT_EQ(dialog.GetShownPage()->GetID(), row.shown) << row.asked;
            EXPECT_TRUE(dialog.GetShownPage()->isVisibleTo(&dialog));
        });
        // The page is remembered even though the dialog was cancelled, and after a fallback it is
        // General that is remembered, not the page asked for.
        EXPECT_EQ(OptionsManager::GetLastPage(), row.shown) << row.asked;
    }
}

TEST_F(OptionsManagerTest, AHeadingShowsItsFirstPageAndTheBandNamesIt)
{
    Run(0, IDCANCEL, [](OptionsManager& dialog) {
        // Top-level items count from 0: Options, Layout, then Drawing Quality at 2. The text check
        // stops the test if the headings are ever reordered.
        QTreeWidgetItem* quality = dialog.GetTree()->topLevelItem(2);
        ASSERT_EQ(quality->text(0), QStringLiteral("Drawing Quality"));
        ASSERT_TRUE(dialog.GetTree()->SelectItem(quality));
        ASSERT_NE(dialog.GetShownPage(), nullptr);
        // A heading has no page of its own, so selecting it leads to its first child, Raster
        // Effects.
        EXPECT_EQ(dialog.GetShownPage()->GetID(), OptionsManager::IDD_RASTER_EFFECTS);
        EXPECT_TRUE(dialog.GetPage(OptionsManager::IDD_RASTER_EFFECTS)->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.GetPage(OptionsManager::IDD_GENERAL)->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.GetTitleBand()->GetTitle(), QStringLiteral("Raster Effects"));
        EXPECT_EQ(dialog.GetTitleBand()->GetDescription(),
                  QStringLiteral("Change the Raster Effect Settings"));
    });
    EXPECT_EQ(OptionsManager::GetLastPage(), UINT(OptionsManager::IDD_RASTER_EFFECTS));
}

TEST_F(OptionsManagerTest, APageThatRefusesToBeLeftBlocksTheTreeOkAndCancel)
{
    // Kept to prove below that the stored value was not 1000 already, as the last check would then
    // show nothing.
    const int undoLevels = Stored<int>(u"Undo/Redo Levels");
    ScriptedMessageBoxes boxes;
    // One message box is expected for each refused attempt: the tree, OK and Cancel. Each is
    // answered in advance.
    for (int i = 0; i < 3; ++i)
        boxes.Answer(IDOK);
    EXPECT_EQ(Run(0, IDOK,
                  [&](OptionsManager& dialog) {
                      // 1001 is one above the highest number allowed, so the General page refuses
                      // to be left.
                      Find<QLineEdit>(dialog, OptionsManagerGeneral::IDC_UNDO_LEVELS)
                          ->setText(QStringLiteral("1001"));
                      EXPECT_FALSE(dialog.GetTree()->SelectItem(
                          dialog.GetPage(OptionsManager::IDD_SNAPPING)->GetTreeItem()));
                      EXPECT_EQ(dialog.GetShownPage()->GetID(), OptionsManager::IDD_GENERAL);
                      EXPECT_FALSE(dialog.GetPage(OptionsManager::IDD_SNAPPING)->isVisibleTo(&dialog));
                      // OnOK and OnCancel are called directly while the dialog is still running.
                      // IsEnded staying false shows that the refusal kept it open.
                      dialog.OnOK();
                      EXPECT_FALSE(dialog.IsEnded());
                      dialog.OnCancel();
                      EXPECT_FALSE(dialog.IsEnded());
                      // 1000 is the upper limit and is accepted, so the scripted IDOK can end the
                      // dialog once the action returns.
                      Find<QLineEdit>(dialog, OptionsManagerGeneral::IDC_UNDO_LEVELS)
                          ->setText(QStringLiteral("1000"));
                  }),
              IDOK);
    ASSERT_EQ(boxes.GetShown().size(), 3u);
    EXPECT_EQ(boxes.GetShown()[0].text, CString(u"Please enter a number between 0 and 1000"));
    EXPECT_NE(undoLevels, 1000);
    EXPECT_EQ(Stored<int>(u"Undo/Redo Levels"), 1000);
}

TEST_F(OptionsManagerTest, TheApplyToNewBoxIsRecordedOnOkOnly)
{
    // Run copies the dialog's flag into m_bApplyToNew after DoModal. Both runs tick the box, so
    // only the answer can make the difference.
    Run(0, IDOK, [](OptionsManager& dialog) { dialog.GetApplyToNewBox()->setChecked(true); });
    EXPECT_TRUE(m_bApplyToNew);
    Run(0, IDCANCEL, [](OptionsManager& dialog) { dialog.GetApplyToNewBox()->setChecked(true); });
    EXPECT_FALSE(m_bApplyToNew);
}

TEST_F(OptionsManagerTest, TheToolbarsPageShowsTheBarsAndTheShortcutKeysOfTheirTooltipsFollowItsBox)
{
    // These two settings are not in kPageKeys, so the fixture does not look after them and the
    // test has to.
    KeptAppSettings kept{u"EnableToolbarTooltip", u"ShowTooltipAccelerators"};
    CMDIFrameWnd frame;
    // The bars refer to the frame, so they are declared after it and destroyed before it.
    VUICommandBars bars(frame, frame);
    QToolBar* bar = bars.Add(CString(u"Standard"), VUICommandBars::Top, 59392);
    ASSERT_NE(bar, nullptr);
    const UINT save = 57603;
    ASSERT_TRUE(bars.SetButtons(*bar, &save, 1));
    // A child widget counts as visible only while its window is shown. Without this, the later
    // checks that the bar is hidden would pass whatever the page did.
    frame.show();
    QAction* action = bars.GetAction(save);
    ASSERT_NE(action, nullptr);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Shortcuts are spelled differently on each platform, so the expected text is made in the
    // native form instead of being written out.
    const QString keys = QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText);

    // Run is not used here because the command bars must be handed over between constructing the
    // dialog and DoModal.
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<OptionsManager&>(window);
        QTreeWidgetItem* ui = dialog.GetTree()->topLevelItem(4);
        ASSERT_EQ(ui->text(0), QStringLiteral("User Interface"));
        // With command bars set, the User Interface heading gains Toolbars as its last page.
        EXPECT_EQ(TreeText(ui), (QStringList{"User Interface", "  UI Settings", "  Studio", "  Toolbars"}));
        EXPECT_EQ(dialog.GetShownPage()->GetID(), OptionsManager::IDD_TOOLBARS);
        auto* list = Find<QListWidget>(window, OptionsManagerCustomizeToolBars::IDC_TOOLBARS);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Standard"));
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        EXPECT_FALSE(Find<QLineEdit>(window, OptionsManagerCustomizeToolBars::IDC_NAME)->isEnabled());
        auto* showKeys = Find<QCheckBox>(window, OptionsManagerCustomizeToolBars::IDC_SHOW_KEYS);
        EXPECT_TRUE(showKeys->isChecked());
        EXPECT_TRUE(bars.ButtonTooltip(*action).contains(keys));
        // The box acts at once: the tooltip and the stored setting both change while the dialog is
        // still open.
        showKeys->setChecked(false);
        EXPECT_FALSE(bars.ButtonTooltip(*action).contains(keys));
        // The default of 1 is the opposite of the expected 0, so a key that was never written
        // fails here.
        EXPECT_EQ(Stored<int>(u"ShowTooltipAccelerators", 1), 0);
        showKeys->setChecked(true);
        EXPECT_TRUE(bars.ButtonTooltip(*action).contains(keys));
        // Unticking a bar in the list hides it immediately. The check after DoModal shows that it
        // stays hidden after OK.
        list->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(bar->isVisible());
    });
    OptionsManager dialog(&m_fixture.GetDocument(), nullptr, OptionsManager::IDD_TOOLBARS);
    dialog.SetCommandBars(&bars);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(Stored<int>(u"ShowTooltipAccelerators", 0), 1);
}

namespace {

// Records each help request in order instead of opening any help.
class HelpRecorder : public CWinApp
{
public:
    void WinHelpInternal(DWORD data, UINT command) override { asked.emplace_back(data, command); }
    std::vector<std::pair<DWORD, UINT>> asked;
};

} // namespace

TEST_F(OptionsManagerTest, HelpAsksForTheOptionsTopic)
{
    // The recorder is not passed to the dialog. The Help button has to reach it as the current
    // application object, which is why it must exist before the dialog runs.
    HelpRecorder app;
    Run(0, IDCANCEL,
        [](OptionsManager& dialog) { Find<QPushButton>(dialog, OptionsManager::IDC_HELP)->click(); });
    // Comparing the whole list also proves that one click makes exactly one request.
    EXPECT_EQ(app.asked, (std::vector<std::pair<DWORD, UINT>>{{174, 1}}));
}
