#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <map>
#include <vector>

#include "dialogs/options/OptionsCustomizeMenu.h"
#include "dialogs/options/OptionsManager.h"
#include "dialogs/options/OptionsManagerCustomizeCommands.h"
#include "dialogs/options/OptionsManagerPage.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUICustomizeMode.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "platform/ui/services/DialogService.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

using Page = OptionsManagerCustomizeCommands;

// Records the commands that reach it.
class RecordingTarget : public CCmdTarget
{
public:
    bool OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) override
    {
        if (code == CN_COMMAND && !extra && !info)
            ran.push_back(id);
        return CCmdTarget::OnCmdMsg(id, code, extra, info);
    }
    std::vector<UINT> ran;
};

// The program's menu bar over one toolbar of New, Open and Save.
class CustomizeTest : public OptionsDialogFixture
{
protected:
    CustomizeTest()
    {
        m_frame.setCentralWidget(new QLabel(QStringLiteral("page")));
        m_frame.setGeometry(0, 0, 600, 260);
        m_bars.SetMenu(CString(u"Menu"), 101);
        m_pBar = m_bars.Add(CString(u"Standard"), VUICommandBars::Top, 59392);
        const UINT ids[] = {57600, 57601, 57603};
        m_bars.SetButtons(*m_pBar, ids, 3);
        m_frame.show();
        QApplication::processEvents();
    }

    int Run(UINT page, const std::function<void(OptionsManager&)>& action, QWidget* owner = nullptr)
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) { action(static_cast<OptionsManager&>(window)); });
        OptionsManager dialog(&m_fixture.GetDocument(), nullptr, page, owner);
        dialog.SetCommandBars(&m_bars);
        return dialog.DoModal();
    }

    std::vector<UINT> Buttons() const
    {
        std::vector<UINT> ids;
        const CXTPCommandBar* commandBar = m_bars.GetCommandBar(*m_pBar);
        // The bar shows its controls in their order.
        EXPECT_EQ(m_pBar->actions().size(), qsizetype(commandBar->GetCount()));
        for (int i = 0; i < commandBar->GetCount(); ++i) {
            ids.push_back(commandBar->GetAt(i)->GetID());
            if (i < m_pBar->actions().size())
                EXPECT_EQ(m_pBar->actions()[i], commandBar->GetAt(i)->GetAction()) << i;
        }
        return ids;
    }

    QToolButton* Button(UINT id)
    {
        return qobject_cast<QToolButton*>(m_pBar->widgetForAction(m_bars.GetAction(id)));
    }

    // A drag as the mouse makes it: press on the widget at the point, moves
    // and the release sent to the widget pressed, ending over the screen
    // point.
    static void Drag(QWidget* from, const QPoint& at, const QPoint& toGlobal)
    {
        QTest::mousePress(from, Qt::LeftButton, {}, at);
        const QPoint to = from->mapFromGlobal(toGlobal);
        QTest::mouseMove(from, at + (to - at) / 2);
        QTest::mouseMove(from, to);
        QTest::mouseRelease(from, Qt::LeftButton, {}, to);
    }

    RecordingTarget m_target;
    CMDIFrameWnd m_frame;
    VUICommandBars m_bars{m_frame, m_target};
    QToolBar* m_pBar = nullptr;
};

} // namespace

// One category per menu of the menu bar, its commands once each in menu
// order, then all of them; the page only with a menu.
TEST_F(CustomizeTest, TheCategoriesAreTheMenusThenAllCommands)
{
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        ASSERT_NE(dialog.GetShownPage(), nullptr);
        ASSERT_EQ(dialog.GetShownPage()->GetID(), UINT(OptionsManager::IDD_CUSTOMIZE));
        auto& page = *static_cast<Page*>(dialog.GetShownPage());
        const std::vector<Page::Category>& categories = page.GetCategories();
        ASSERT_GE(categories.size(), 3u);
        EXPECT_EQ(categories.front().name, QStringLiteral("File"));
        EXPECT_EQ(categories.back().name, QStringLiteral("All Commands"));
        const std::vector<UINT>& file = categories.front().commands;
        ASSERT_GE(file.size(), 4u);
        EXPECT_EQ(std::vector<UINT>(file.begin(), file.begin() + 4), (std::vector<UINT>{57600, 34351, 57601, 57602}));
        EXPECT_NE(std::find(file.begin(), file.end(), 34901u), file.end()) << "a sub-menu's command";
        const std::vector<UINT>& all = categories.back().commands;
        for (std::size_t i = 0; i + 1 < categories.size(); ++i)
            for (const UINT id : categories[i].commands)
                EXPECT_EQ(std::count(all.begin(), all.end(), id), 1) << id;
        auto* list = Find<QListWidget>(dialog, Page::IDC_COMMANDS);
        ASSERT_EQ(list->count(), int(file.size()));
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("New..."));
        EXPECT_EQ(list->item(0)->data(VUICustomizeMode::kCommandRole).toUInt(), 57600u);
        Find<QListWidget>(dialog, Page::IDC_CATEGORIES)->setCurrentRow(int(categories.size()) - 1);
        EXPECT_EQ(list->count(), int(all.size()));
        EXPECT_EQ(page.GetCategoryControls(QStringLiteral("File")), &file);
        EXPECT_EQ(page.GetCategoryControls(QStringLiteral("Nothing")), nullptr);
    });
    VUICommandBars bare(m_frame, m_target);
    bare.Add(CString(u"Other"), VUICommandBars::Top, 59393);
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        EXPECT_EQ(static_cast<OptionsManager&>(window).GetPage(OptionsManager::IDD_CUSTOMIZE), nullptr);
    });
    OptionsManager dialog(&m_fixture.GetDocument(), nullptr, OptionsManager::IDD_CUSTOMIZE);
    dialog.SetCommandBars(&bare);
    dialog.DoModal();
}

// Customise mode lasts while the Customize page is shown: the owner window
// is enabled for it and disabled again after, as it was.
TEST_F(CustomizeTest, CustomiseModeLastsWhileThePageIsShown)
{
    for (const bool ownerEnabled : {false, true}) {
        m_frame.setEnabled(ownerEnabled);
        Run(
            OptionsManager::IDD_CUSTOMIZE,
            [&](OptionsManager& dialog) {
                EXPECT_TRUE(dialog.IsInCustomizeMode());
                EXPECT_TRUE(m_bars.IsCustomizeMode());
                EXPECT_TRUE(m_frame.isEnabled());
                ASSERT_TRUE(dialog.GetTree()->SelectItem(dialog.GetPage(OptionsManager::IDD_TOOLBARS)->GetTreeItem()));
                EXPECT_FALSE(dialog.IsInCustomizeMode());
                EXPECT_FALSE(m_bars.IsCustomizeMode());
                EXPECT_EQ(m_frame.isEnabled(), ownerEnabled);
                ASSERT_TRUE(dialog.GetTree()->SelectItem(dialog.GetPage(OptionsManager::IDD_CUSTOMIZE)->GetTreeItem()));
                EXPECT_TRUE(m_bars.IsCustomizeMode());
            },
            &m_frame);
        EXPECT_FALSE(m_bars.IsCustomizeMode()) << "Cancel leaves it";
        EXPECT_EQ(m_frame.isEnabled(), ownerEnabled);
    }
    m_frame.setEnabled(true);
}

// Commands dragged with the mouse: from the page's list onto the bar, a
// button along its bar, a button off every bar. A click on a button while
// customising runs nothing; after, it runs its command again.
TEST_F(CustomizeTest, CommandsAreDraggedOntoAlongAndOffTheBar)
{
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        dialog.move(0, 320);
        dialog.show();
        QApplication::processEvents();
        auto* list = Find<QListWidget>(dialog, Page::IDC_COMMANDS);
        ASSERT_EQ(list->item(3)->data(VUICustomizeMode::kCommandRole).toUInt(), 57602u);
        const QRect close = list->visualItemRect(list->item(3));
        ASSERT_FALSE(close.isEmpty());
        // Close dropped on the first half of Open goes before it.
        QToolButton* open = Button(57601);
        ASSERT_NE(open, nullptr);
        Drag(list->viewport(), close.center(), open->mapToGlobal(QPoint(2, open->height() / 2)));
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57600, 57602, 57601, 57603}));
        // New dragged past the second half of Save goes last.
        QToolButton* save = Button(57603);
        QToolButton* fresh = Button(57600);
        Drag(fresh, fresh->rect().center(), save->mapToGlobal(QPoint(save->width() - 2, save->height() / 2)));
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57602, 57601, 57603, 57600}));
        // Open dragged onto the page, off every bar, is taken away.
        Drag(Button(57601), QPoint(4, 4), m_frame.centralWidget()->mapToGlobal(QPoint(100, 100)));
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57602, 57603, 57600}));
        // Close dropped from the list onto the page makes nothing.
        Drag(list->viewport(), close.center(), m_frame.centralWidget()->mapToGlobal(QPoint(100, 100)));
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57602, 57603, 57600}));
        // A press let go where it was moves nothing and runs nothing.
        QTest::mouseClick(Button(57603), Qt::LeftButton);
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57602, 57603, 57600}));
        EXPECT_TRUE(m_target.ran.empty());
        dialog.hide();
    });
    QTest::mouseClick(Button(57603), Qt::LeftButton);
    EXPECT_EQ(m_target.ran, std::vector<UINT>{57603});
}

namespace {

// The state of the menu's entries: enabled and ticked, by id.
std::map<UINT, std::pair<bool, bool>> Entries(const QMenu& menu)
{
    std::map<UINT, std::pair<bool, bool>> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries[action->data().toUInt()] = {action->isEnabled(), action->isChecked()};
    return entries;
}

QAction* Entry(const QMenu& menu, UINT id)
{
    for (QAction* action : menu.actions())
        if (action->data().toUInt() == id)
            return action;
    ADD_FAILURE() << id;
    return nullptr;
}

} // namespace

// A right click on a control while customising opens the menu for it: the
// entries offered and ticked as the control is, each acting on it.
TEST_F(CustomizeTest, TheControlsMenuOffersAndTicksAsTheControlIs)
{
    using Menu = OptionsCustomizeMenu;
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        QTest::mouseClick(Button(57600), Qt::RightButton);
        ASSERT_NE(dialog.GetCustomizeMenu(), nullptr);
        QMenu& menu = *dialog.GetCustomizeMenu()->GetMenu();
        EXPECT_TRUE(menu.isVisible());
        EXPECT_TRUE(m_target.ran.empty());
        using Row = std::map<UINT, std::pair<bool, bool>>;
        // The first control: no group can start before it.
        EXPECT_EQ(Entries(menu), (Row{{Menu::ID_RESET, {false, false}},
                                      {Menu::ID_DELETE, {true, false}},
                                      {Menu::ID_STYLE_DEFAULT, {true, true}},
                                      {Menu::ID_STYLE_TEXT, {true, false}},
                                      {Menu::ID_STYLE_IMAGE_AND_TEXT, {true, false}},
                                      {Menu::ID_BEGIN_GROUP, {false, false}}}));
        Entry(menu, Menu::ID_STYLE_TEXT)->trigger();
        EXPECT_EQ(Button(57600)->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_EQ(Entries(menu)[Menu::ID_STYLE_TEXT], (std::pair{true, true}));
        EXPECT_EQ(Entries(menu)[Menu::ID_STYLE_DEFAULT], (std::pair{true, false}));
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET], (std::pair{true, false}));
        Entry(menu, Menu::ID_RESET)->trigger();
        EXPECT_EQ(Button(57600)->toolButtonStyle(), m_pBar->toolButtonStyle());
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET], (std::pair{false, false}));
        menu.close();

        // The second: a group starts before it and goes again.
        QTest::mouseClick(Button(57601), Qt::RightButton);
        EXPECT_EQ(Entries(menu)[Menu::ID_BEGIN_GROUP], (std::pair{true, false}));
        Entry(menu, Menu::ID_BEGIN_GROUP)->trigger();
        ASSERT_EQ(m_pBar->actions().size(), 4);
        EXPECT_TRUE(m_pBar->actions()[1]->isSeparator());
        EXPECT_EQ(Entries(menu)[Menu::ID_BEGIN_GROUP], (std::pair{true, true}));
        Entry(menu, Menu::ID_BEGIN_GROUP)->trigger();
        EXPECT_EQ(m_pBar->actions().size(), 3);
        Entry(menu, Menu::ID_STYLE_IMAGE_AND_TEXT)->trigger();
        EXPECT_EQ(Button(57601)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        Entry(menu, Menu::ID_DELETE)->trigger();
        EXPECT_EQ(m_bars.GetButtons(*m_pBar), (std::vector<UINT>{57600, 57603}));
        EXPECT_EQ(Entries(menu)[Menu::ID_DELETE], (std::pair{false, false})) << "no control left to act on";
        menu.close();
    });
    EXPECT_TRUE(m_target.ran.empty());
    // Out of customise mode a right click opens nothing.
    QTest::mouseClick(Button(57600), Qt::RightButton);
    EXPECT_TRUE(m_target.ran.empty());
}
