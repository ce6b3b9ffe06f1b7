/*
 * Drives the real options dialog over a frame with a menu bar and one toolbar, using synthetic
 * mouse and key events, and checks what customising does to the toolbar. A test hands its steps to
 * Run, which plays them while the modal dialog is up and then cancels it; checks that need
 * customise mode to be over come after Run returns. Results are read from the command bar's
 * control list, from the Qt toolbar's actions and buttons, and from a target that logs the
 * commands it is sent. Most steps depend on the ones before them, since the bar, the open menu and
 * the clipboard carry their state along within a test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QDataStream>
#include <QFile>
#include <QMimeData>
#include <QPalette>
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
#include "platform/ui/commandbars/VUIImageEditorDlg.h"
#include "dialogs/options/OptionsStockImages.h"
#include "support/TempDir.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "platform/ui/services/DialogService.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

using Page = OptionsManagerCustomizeCommands;

// Records the commands that reach it.
class RecordingTarget : public CCmdTarget
{
public:
    // Only a plain command notification is logged; a call that carries extra data or a handler
    // info is left out. The call still goes on to the base class and its result is returned
    // unchanged, so logging a command does not make it count as handled.
    bool OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) override
    {
        // With extra or info set the call is not counted as running the command, so such calls
        // cannot upset the tests that expect an empty log.
        if (code == CN_COMMAND && !extra && !info)
            ran.push_back(id);
        return CCmdTarget::OnCmdMsg(id, code, extra, info);
    }
    // Ids in order of arrival, repeats included. Nothing clears it during a test, so a comparison
    // with a one-element vector also proves that no earlier click got through.
    std::vector<UINT> ran;
};

// The program's menu bar over one toolbar of New, Open and Save.
class CustomizeTest : public OptionsDialogFixture
{
protected:
    // Builds the menu bar and the toolbar and then shows the frame. The tests start from a
    // laid-out bar holding 57600, 57601 and 57603 at indexes 0, 1 and 2.
    CustomizeTest()
    {
        // The label fills the space below the bars, which gives the drag tests a place to drop
        // that is on no bar.
        m_frame.setCentralWidget(new QLabel(QStringLiteral("page")));
        m_frame.setGeometry(0, 0, 600, 260);
        m_bars.SetMenu(CString(u"Menu"), 101);
        m_pBar = m_bars.Add(CString(u"Standard"), VUICommandBars::Top, 59392);
        // New, Open and Save. Close, 57602, is left out on purpose of the drag tests: they bring
        // it in from the page's list, and its presence shows that the drop worked.
        const UINT ids[] = {57600, 57601, 57603};
        m_bars.SetButtons(*m_pBar, ids, 3);
        m_frame.show();
        // The pending show and layout events have to be handled before a button has a real
        // position to click on or to map to the screen.
        QApplication::processEvents();
    }

    // Opens the options dialog at the given page, runs the action on it and cancels it, returning
    // DoModal's result. An ASSERT that fails inside the action leaves only the action, so the test
    // goes on after Run. The action may use the dialog only during the call, as the dialog is a
    // local of Run.
    int Run(UINT page, const std::function<void(OptionsManager&)>& action, QWidget* owner = nullptr)
    {
        ScriptedDialogs script;
        // The answer is queued before DoModal, because that call does not return until the dialog
        // is finished. The cast relies on the options dialog being the window this answer is given
        // to; dialogs opened from within the action need a script of their own.
        script.AnswerCancel([&](QWidget& window) { action(static_cast<OptionsManager&>(window)); });
        OptionsManager dialog(&m_fixture.GetDocument(), nullptr, page, owner);
        // The bars must be known before the dialog runs: whether there is a Customize page at all
        // depends on them.
        dialog.SetCommandBars(&m_bars);
        return dialog.DoModal();
    }

    // Gives the ids in control order and checks on the way that the toolbar shows exactly one
    // action per control, the same objects in the same order. Comparing its result therefore tests
    // the model and the widget together.
    std::vector<UINT> Buttons() const
    {
        std::vector<UINT> ids;
        const CXTPCommandBar* commandBar = m_bars.GetCommandBar(*m_pBar);
        // The bar shows its controls in their order.
        EXPECT_EQ(m_pBar->actions().size(), qsizetype(commandBar->GetCount()));
        for (int i = 0; i < commandBar->GetCount(); ++i) {
            ids.push_back(commandBar->GetAt(i)->GetID());
            // The size check above does not stop the function when it fails, so the index is
            // tested here before the action list is read with it.
            if (i < m_pBar->actions().size())
                EXPECT_EQ(m_pBar->actions()[i], commandBar->GetAt(i)->GetAction()) << i;
        }
        return ids;
    }

    // Finds the button through the action the command shares between bars. Null when the bar does
    // not show that action, as for a removed button or for one that was renamed and so has an
    // action of its own; ButtonAt serves for those.
    QToolButton* Button(UINT id)
    {
        return qobject_cast<QToolButton*>(m_pBar->widgetForAction(m_bars.GetAction(id)));
    }

    // The button of the bar's control at the index, whatever action it has.
    QToolButton* ButtonAt(int index)
    {
        // Asks for the action that stands for this control on the toolbar, so it also finds menus
        // and renamed buttons. The index must be below the control count, and it shifts when a
        // control before it is moved or removed.
        const CXTPCommandBar* commandBar = m_bars.GetCommandBar(*m_pBar);
        return qobject_cast<QToolButton*>(m_pBar->widgetForAction(commandBar->EntryOf(*commandBar->GetAt(index))));
    }

    // The picture of the control at the index. It can be a null image, which the picture editor's
    // test allows for.
    QImage ImageAt(int index) const { return m_bars.ControlImage(*m_pBar, index); }

    // A drag as the mouse makes it: press on the widget at the point, moves
    // and the release sent to the widget pressed, ending over the screen
    // point.
    static void Drag(QWidget* from, const QPoint& at, const QPoint& toGlobal)
    {
        QTest::mousePress(from, Qt::LeftButton, {}, at);
        // Worked out once, before the first move, in the coordinates of the pressed widget. The
        // result may lie outside that widget or be negative, as for a real mouse that the pressed
        // widget has grabbed.
        const QPoint to = from->mapFromGlobal(toGlobal);
        // A stop halfway, so that the drag consists of more than one move: from (4, 4) to (104,
        // 204) it passes through (54, 104).
        QTest::mouseMove(from, at + (to - at) / 2);
        QTest::mouseMove(from, to);
        QTest::mouseRelease(from, Qt::LeftButton, {}, to);
    }

    RecordingTarget m_target;
    CMDIFrameWnd m_frame;
    // Built from the frame and the target, so it has to be declared after both: members are
    // constructed in this order and destroyed in the reverse one.
    VUICommandBars m_bars{m_frame, m_target};
    // Set in the constructor body from what Add returns. The helpers dereference it without a
    // check.
    QToolBar* m_pBar = nullptr;
};

} // namespace

// One category per menu of the menu bar, its commands once each in menu
// order, then all of them, then the menu bar's menus and the user's new
// menus; the page only with a menu.
TEST_F(CustomizeTest, TheCategoriesAreTheMenusThenAllCommands)
{
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        ASSERT_NE(dialog.GetShownPage(), nullptr);
        ASSERT_EQ(dialog.GetShownPage()->GetID(), UINT(OptionsManager::IDD_CUSTOMIZE));
        auto& page = *static_cast<Page*>(dialog.GetShownPage());
        const std::vector<Page::Category>& categories = page.GetCategories();
        // The three fixed categories at the end and at least two menus before them.
        ASSERT_GE(categories.size(), 5u);
        EXPECT_EQ(categories.front().name, QStringLiteral("File"));
        // Index of "All Commands" and, at the same time, the number of menu categories. With 9
        // categories it is 6: the menus are 0 to 5, then come 6, 7 and 8 for the three fixed ones.
        const std::size_t allAt = categories.size() - 3;
        EXPECT_EQ(categories[allAt].name, QStringLiteral("All Commands"));
        EXPECT_EQ(categories[allAt + 1].name, QStringLiteral("Built-in Menus"));
        EXPECT_EQ(categories[allAt + 2].name, QStringLiteral("New Menu"));
        // A menu for each of the menu bar's, in its order.
        const std::vector<UINT>& menus = categories[allAt + 1].commands;
        ASSERT_EQ(menus.size(), allAt);
        for (std::size_t i = 0; i < menus.size(); ++i)
            EXPECT_EQ(m_bars.MenuCaption(menus[i]), categories[i].name) << i;
        // Two entries that make menus rather than run commands: one for a plain new menu, one for
        // a split one.
        EXPECT_EQ(categories[allAt + 2].commands,
                  (std::vector<UINT>{VUICommandBars::kFirstNewMenu, VUICommandBars::kFirstSplitMenu}));
        const std::vector<UINT>& file = categories.front().commands;
        ASSERT_GE(file.size(), 4u);
        // Pins the order as well as the ids. The drag tests rely on it when they take row 3 of the
        // list as Close.
        EXPECT_EQ(std::vector<UINT>(file.begin(), file.begin() + 4), (std::vector<UINT>{57600, 34351, 57601, 57602}));
        // The commands of sub-menus are listed flat among those of the menu they belong to.
        EXPECT_NE(std::find(file.begin(), file.end(), 34901u), file.end()) << "a sub-menu's command";
        const std::vector<UINT>& all = categories[allAt].commands;
        // Counts each command of each menu in the full list. A command found in two menus must
        // still be there just once.
        for (std::size_t i = 0; i < allAt; ++i)
            for (const UINT id : categories[i].commands)
                EXPECT_EQ(std::count(all.begin(), all.end(), id), 1) << id;
        auto* list = Find<QListWidget>(dialog, Page::IDC_COMMANDS);
        // Nothing has been selected yet, so this also shows that the page opens with the first
        // category's commands listed.
        ASSERT_EQ(list->count(), int(file.size()));
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("New..."));
        EXPECT_EQ(list->item(0)->data(VUICustomizeMode::kCommandRole).toUInt(), 57600u);
        // Changing the current row refills the command list at once, so the count can be read
        // without handling events in between.
        Find<QListWidget>(dialog, Page::IDC_CATEGORIES)->setCurrentRow(int(allAt));
        EXPECT_EQ(list->count(), int(all.size()));
        Find<QListWidget>(dialog, Page::IDC_CATEGORIES)->setCurrentRow(int(allAt) + 2);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("New Menu"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("New Split Menu"));
        // Compares addresses: the page hands out its own stored list, not a copy. An unknown name
        // gives null.
        EXPECT_EQ(page.GetCategoryControls(QStringLiteral("File")), &file);
        EXPECT_EQ(page.GetCategoryControls(QStringLiteral("Nothing")), nullptr);
    });
    // A second set of bars on the same frame, with a toolbar but without SetMenu. There are no
    // menus to make categories from, so the page must be missing even though it is the one asked
    // for.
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
    // Both starting states are tried, because leaving the mode has to put back the state it found.
    // With only a disabled owner, code that disabled it regardless would pass too.
    for (const bool ownerEnabled : {false, true}) {
        m_frame.setEnabled(ownerEnabled);
        Run(
            OptionsManager::IDD_CUSTOMIZE,
            [&](OptionsManager& dialog) {
                EXPECT_TRUE(dialog.IsInCustomizeMode());
                EXPECT_TRUE(m_bars.IsCustomizeMode());
                EXPECT_TRUE(m_frame.isEnabled());
                // Selecting another page in the tree ends the mode while the dialog is still open,
                // so the owner's state has to be back already here and not just after closing.
                ASSERT_TRUE(dialog.GetTree()->SelectItem(dialog.GetPage(OptionsManager::IDD_TOOLBARS)->GetTreeItem()));
                EXPECT_FALSE(dialog.IsInCustomizeMode());
                EXPECT_FALSE(m_bars.IsCustomizeMode());
                EXPECT_EQ(m_frame.isEnabled(), ownerEnabled);
                // Going back starts the mode again, and Run then cancels with the page still
                // shown. Closing the dialog is thus tested as a second way out of the mode.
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
        // The frame covers y from 0 to 260, so at 320 the dialog lies below it and does not hide
        // the places where the drags end.
        dialog.move(0, 320);
        dialog.show();
        QApplication::processEvents();
        auto* list = Find<QListWidget>(dialog, Page::IDC_COMMANDS);
        ASSERT_EQ(list->item(3)->data(VUICustomizeMode::kCommandRole).toUInt(), 57602u);
        // Taken once for both drags from the list. The category does not change in this test, so
        // the row stays where it is.
        const QRect close = list->visualItemRect(list->item(3));
        ASSERT_FALSE(close.isEmpty());
        // Close dropped on the first half of Open goes before it.
        QToolButton* open = Button(57601);
        ASSERT_NE(open, nullptr);
        // Two pixels from the left edge, well inside the first half. The half decides the side:
        // Open is at index 1, so Close goes in at 1 and pushes Open to 2.
        Drag(list->viewport(), close.center(), open->mapToGlobal(QPoint(2, open->height() / 2)));
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57600, 57602, 57601, 57603}));
        // New dragged past the second half of Save goes last.
        QToolButton* save = Button(57603);
        QToolButton* fresh = Button(57600);
        // Two pixels from the right edge of the last button. A button dragged along its own bar is
        // moved, not copied, so the count stays at four.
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
    // Exactly one entry, from the click after the dialog. The earlier click on the same button was
    // swallowed and not kept back to be run later.
    EXPECT_EQ(m_target.ran, std::vector<UINT>{57603});
}

// Menus dragged from the page: the menu bar's File menu, a new menu each
// time "New Menu" is dragged, and a command dropped on a new menu goes into
// it, not onto the bar.
TEST_F(CustomizeTest, MenusAreDraggedOntoTheBarAndCommandsIntoThem)
{
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        dialog.move(0, 320);
        dialog.show();
        QApplication::processEvents();
        auto& page = *static_cast<Page*>(dialog.GetShownPage());
        auto* categories = Find<QListWidget>(dialog, Page::IDC_CATEGORIES);
        auto* list = Find<QListWidget>(dialog, Page::IDC_COMMANDS);
        // Selects the category with this text and lets the list lay itself out again, as item
        // rectangles are read from it right after. A name that is not there leaves the selection
        // as it was.
        const auto show = [&](const QString& name) {
            for (int row = 0; row < categories->count(); ++row)
                if (categories->item(row)->text() == name)
                    categories->setCurrentRow(row);
            QApplication::processEvents();
        };
        // A point two pixels inside the right edge of the last button, where a drop goes behind
        // it. It has to be worked out anew for each drag, since the bar grows with each one; the
        // last button is Save only the first time.
        const auto end = [&] {
            // The bar lays out the buttons just put on it.
            QApplication::processEvents();
            QToolButton* save = ButtonAt(m_bars.GetCommandBar(*m_pBar)->GetCount() - 1);
            return save->mapToGlobal(QPoint(save->width() - 2, save->height() / 2));
        };
        show(QStringLiteral("Built-in Menus"));
        ASSERT_GT(list->count(), 1);
        Drag(list->viewport(), list->visualItemRect(list->item(0)).center(), end());
        // The menu comes onto the bar as a control with an id of its own, numbered in the order of
        // the menu bar, so File gets the first one.
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57600, 57601, 57603, VUICommandBars::kFirstBuiltInMenu}));
        EXPECT_EQ(ButtonAt(3)->text(), QStringLiteral("File"));
        show(QStringLiteral("New Menu"));
        ASSERT_EQ(list->count(), 2);
        const QPoint newMenu = list->visualItemRect(list->item(0)).center();
        // The same list entry is dragged twice. Each drop makes another menu with the next free
        // id, first kFirstNewMenu and then kFirstNewMenu + 1.
        Drag(list->viewport(), newMenu, end());
        Drag(list->viewport(), newMenu, end());
        EXPECT_EQ(Buttons(), (std::vector<UINT>{57600, 57601, 57603, VUICommandBars::kFirstBuiltInMenu,
                                                VUICommandBars::kFirstNewMenu, VUICommandBars::kFirstNewMenu + 1}));
        // Close from the File category dropped on the first new menu.
        show(QStringLiteral("File"));
        ASSERT_EQ(list->item(3)->data(VUICustomizeMode::kCommandRole).toUInt(), 57602u);
        QApplication::processEvents();
        // Index 4, after the three commands and the File menu, is the first of the two new menus.
        QToolButton* mine = ButtonAt(4);
        // The centre of a menu's button means into the menu. The second new menu was dropped near
        // the right edge of this same button and landed beside it, so the place within the button
        // decides.
        Drag(list->viewport(), list->visualItemRect(list->item(3)).center(), mine->mapToGlobal(mine->rect().center()));
        EXPECT_EQ(m_bars.GetMenuItems(*m_pBar, 4), std::vector<UINT>{57602});
        EXPECT_EQ(m_bars.GetButtons(*m_pBar).size(), 6u) << "nothing new on the bar itself";
        // The bar's Open button dragged into it leaves the bar.
        Drag(Button(57601), QPoint(4, 4), mine->mapToGlobal(mine->rect().center()));
        // Taking Open away from index 1 moves the menu from 4 to 3. The dropped command is added
        // behind the one already there, and the bar goes from six controls to five.
        EXPECT_EQ(m_bars.GetMenuItems(*m_pBar, 3), (std::vector<UINT>{57602, 57601}));
        EXPECT_EQ(m_bars.GetButtons(*m_pBar).size(), 5u);
        EXPECT_NE(page.GetCategoryControls(QStringLiteral("New Menu")), nullptr);
        dialog.hide();
    });
}

namespace {

// The state of the menu's entries: enabled and ticked, by id.
std::map<UINT, std::pair<bool, bool>> Entries(const QMenu& menu)
{
    // Keyed by the id in the action's data, so the order of entries does not matter. Comparing the
    // whole map also fails on an entry too many or too few.
    std::map<UINT, std::pair<bool, bool>> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries[action->data().toUInt()] = {action->isEnabled(), action->isChecked()};
    return entries;
}

// Works the entries out again for the control the menu is open for. Needed after the test changes
// something behind the menu's back, such as the clipboard.
void Update(OptionsManager& dialog)
{
    dialog.GetCustomizeMenu()->Update();
}

// Looks an entry up by the id in its data. An id that is not there is recorded as a failure and
// gives null.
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
        // The menu is opened without blocking: the click returns with the menu still up, so the
        // test can read and trigger its entries from here.
        QTest::mouseClick(Button(57600), Qt::RightButton);
        ASSERT_NE(dialog.GetCustomizeMenu(), nullptr);
        // The same menu object serves the later right clicks too, so this reference is used for
        // the second button as well.
        QMenu& menu = *dialog.GetCustomizeMenu()->GetMenu();
        EXPECT_TRUE(menu.isVisible());
        EXPECT_TRUE(m_target.ran.empty());
        using Row = std::map<UINT, std::pair<bool, bool>>;
        // The first control: no group can start before it.
        QApplication::clipboard()->clear();
        Update(dialog);
        // Reset and Reset Image are off because nothing about the button has been changed yet, and
        // Paste is off because the clipboard is empty. Of the three styles only the default is
        // ticked.
        EXPECT_EQ(Entries(menu), (Row{{Menu::ID_RESET, {false, false}},
                                      {Menu::ID_DELETE, {true, false}},
                                      {Menu::ID_NAME, {true, false}},
                                      {Menu::ID_COPY_IMAGE, {true, false}},
                                      {Menu::ID_PASTE_IMAGE, {false, false}},
                                      {Menu::ID_RESET_IMAGE, {false, false}},
                                      {Menu::ID_EDIT_IMAGE, {true, false}},
                                      {Menu::ID_CHANGE_IMAGE, {true, false}},
                                      {Menu::ID_STYLE_DEFAULT, {true, true}},
                                      {Menu::ID_STYLE_TEXT, {true, false}},
                                      {Menu::ID_STYLE_IMAGE_AND_TEXT, {true, false}},
                                      {Menu::ID_BEGIN_GROUP, {false, false}}}));
        // Triggering an entry from code leaves the menu open, and the menu brings its own entries
        // up to date, so the states can be read next without calling Update.
        Entry(menu, Menu::ID_STYLE_TEXT)->trigger();
        EXPECT_EQ(Button(57600)->toolButtonStyle(), Qt::ToolButtonTextOnly);
        EXPECT_EQ(Entries(menu)[Menu::ID_STYLE_TEXT], (std::pair{true, true}));
        EXPECT_EQ(Entries(menu)[Menu::ID_STYLE_DEFAULT], (std::pair{true, false}));
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET], (std::pair{true, false}));
        Entry(menu, Menu::ID_RESET)->trigger();
        // Back to the style of the bar, which is what the default style stands for.
        EXPECT_EQ(Button(57600)->toolButtonStyle(), m_pBar->toolButtonStyle());
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET], (std::pair{false, false}));
        menu.close();

        // The second: a group starts before it and goes again.
        QTest::mouseClick(Button(57601), Qt::RightButton);
        EXPECT_EQ(Entries(menu)[Menu::ID_BEGIN_GROUP], (std::pair{true, false}));
        Entry(menu, Menu::ID_BEGIN_GROUP)->trigger();
        // Three buttons and the separator. It stands at index 1, directly before Open, the control
        // the menu is open for.
        ASSERT_EQ(m_pBar->actions().size(), 4);
        EXPECT_TRUE(m_pBar->actions()[1]->isSeparator());
        EXPECT_EQ(Entries(menu)[Menu::ID_BEGIN_GROUP], (std::pair{true, true}));
        // The entry is a toggle: triggering it again takes the separator away and leaves three
        // actions.
        Entry(menu, Menu::ID_BEGIN_GROUP)->trigger();
        EXPECT_EQ(m_pBar->actions().size(), 3);
        Entry(menu, Menu::ID_STYLE_IMAGE_AND_TEXT)->trigger();
        EXPECT_EQ(Button(57601)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        Entry(menu, Menu::ID_DELETE)->trigger();
        EXPECT_EQ(m_bars.GetButtons(*m_pBar), (std::vector<UINT>{57600, 57603}));
        // The menu is still open after its control is gone, so its entries have to be switched off
        // rather than act on a removed control.
        EXPECT_EQ(Entries(menu)[Menu::ID_DELETE], (std::pair{false, false})) << "no control left to act on";
        menu.close();
    });
    EXPECT_TRUE(m_target.ran.empty());
    // Out of customise mode a right click opens nothing.
    QTest::mouseClick(Button(57600), Qt::RightButton);
    EXPECT_TRUE(m_target.ran.empty());
}

// The name entry shows the button's caption; what is typed there becomes the
// button's own, on this bar only, until Reset; the button still runs its
// command.
TEST_F(CustomizeTest, AButtonRenamedInTheMenuKeepsItsCommand)
{
    using Menu = OptionsCustomizeMenu;
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        QTest::mouseClick(Button(57601), Qt::RightButton);
        // The menu and its edit are kept between right clicks; each click loads the edit with the
        // caption of the button clicked.
        OptionsCustomizeMenu& customize = *dialog.GetCustomizeMenu();
        QMenu& menu = *customize.GetMenu();
        QLineEdit* name = customize.GetNameEdit();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), VUICommandBars::CommandTip(57601));
        // With the old caption selected, the typed text replaces it instead of being added to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Fetch"));
        // Return takes the text and closes the menu, whereas leaving the edit, tried further down,
        // only takes the text.
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(menu.isVisible());
        // Looked up by index, because the renamed button no longer uses the command's shared
        // action, which Button searches for.
        EXPECT_EQ(ButtonAt(1)->text(), QStringLiteral("Fetch"));
        // The shared action keeps its text, so the same command on other bars or in menus is not
        // renamed along with this button.
        EXPECT_EQ(m_bars.GetAction(57601)->iconText(), VUICommandBars::CommandTip(57601)) << "the command's own";
        QTest::mouseClick(ButtonAt(1), Qt::RightButton);
        EXPECT_EQ(name->text(), QStringLiteral("Fetch"));
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET], (std::pair{true, false}));
        // Leaving the edit takes its text as well.
        name->setText(QStringLiteral("Fetch it"));
        // Sent by hand, which has the effect of leaving the edit without depending on how focus
        // moves in a test run.
        emit name->editingFinished();
        EXPECT_EQ(ButtonAt(1)->text(), QStringLiteral("Fetch it"));
        menu.close();
        // The first button is renamed and reset again.
        QTest::mouseClick(Button(57600), Qt::RightButton);
        name->setText(QStringLiteral("Blank"));
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(ButtonAt(0)->text(), QStringLiteral("Blank"));
        QTest::mouseClick(ButtonAt(0), Qt::RightButton);
        Entry(menu, Menu::ID_RESET)->trigger();
        // Reset drops the button's own caption, and the command's shows again.
        EXPECT_EQ(ButtonAt(0)->text(), VUICommandBars::CommandTip(57600));
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET], (std::pair{false, false}));
        menu.close();
    });
    EXPECT_TRUE(m_target.ran.empty());
    // Out of customise mode the renamed button runs its command.
    QTest::mouseClick(ButtonAt(1), Qt::LeftButton);
    // The id is the command's, unaffected by the new caption, and a single entry shows that
    // nothing ran during the renaming.
    EXPECT_EQ(m_target.ran, std::vector<UINT>{57601});
}

// A picture copied from one button is pasted onto another, and dropped
// again; pictures other programs put on the clipboard are taken as one
// 16-pixel cell with the button face transparent, or as they are when
// marked as having alpha.
TEST_F(CustomizeTest, APictureCopiedFromOneButtonIsPastedOnAnother)
{
    using Menu = OptionsCustomizeMenu;
    QClipboard& clipboard = *QApplication::clipboard();
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        QImage own(16, 16, QImage::Format_ARGB32);
        own.fill(qRgb(200, 0, 0));
        // One transparent corner pixel in an otherwise red picture. Comparing the whole picture
        // after the paste then proves that alpha survives the clipboard.
        own.setPixel(0, 0, qRgba(0, 0, 0, 0));
        // Adding a picture gives its id, and the control refers to it by that id. An id of 0 means
        // that the control has no picture of its own.
        ASSERT_TRUE(m_bars.SetControlIcon(*m_pBar, 0, m_bars.AddCustomIcon(own)));
        QTest::mouseClick(ButtonAt(0), Qt::RightButton);
        QMenu& menu = *dialog.GetCustomizeMenu()->GetMenu();
        clipboard.clear();
        // The menu is already open when the clipboard is cleared, so its entries have to be worked
        // out again.
        Update(dialog);
        EXPECT_EQ(Entries(menu)[Menu::ID_PASTE_IMAGE], (std::pair{false, false}));
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET_IMAGE], (std::pair{true, false}));
        Entry(menu, Menu::ID_COPY_IMAGE)->trigger();
        const QMimeData* copied = clipboard.mimeData();
        ASSERT_NE(copied, nullptr);
        // A copy offers the picture in three ways: as a common image for other programs, with the
        // mark that it has alpha, and in the menu's own format.
        EXPECT_TRUE(copied->hasImage());
        EXPECT_TRUE(copied->hasFormat(QString::fromLatin1(Menu::kAlphaFormat)));
        EXPECT_TRUE(copied->hasFormat(QString::fromLatin1(Menu::kImageFormat)));
        menu.close();
        QTest::mouseClick(ButtonAt(1), Qt::RightButton);
        EXPECT_EQ(Entries(menu)[Menu::ID_PASTE_IMAGE], (std::pair{true, false}));
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET_IMAGE], (std::pair{false, false}));
        Entry(menu, Menu::ID_PASTE_IMAGE)->trigger();
        EXPECT_EQ(ImageAt(1), own);
        // Checks the icon the button draws, not just the stored picture.
        EXPECT_EQ(ButtonAt(1)->icon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(200, 0, 0));
        // The paste adds a new picture instead of sharing the id. Otherwise editing one button's
        // picture later would change the other's too.
        EXPECT_NE(m_bars.GetCommandBar(*m_pBar)->GetAt(1)->GetCustomIconID(),
                  m_bars.GetCommandBar(*m_pBar)->GetAt(0)->GetCustomIconID())
            << "a picture of its own";
        Entry(menu, Menu::ID_RESET_IMAGE)->trigger();
        EXPECT_EQ(m_bars.GetCommandBar(*m_pBar)->GetAt(1)->GetCustomIconID(), 0u);
        EXPECT_EQ(Entries(menu)[Menu::ID_RESET_IMAGE], (std::pair{false, false}));

        // The button face colour of the palette, read at run time because it depends on the style.
        // It is the colour a paste turns transparent.
        const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
        // A picture as a program without alpha would give it: the face colour all over and one
        // blue pixel at (5, 5) that must survive.
        const auto bitmap = [face](int width, int height) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(face);
            image.setPixel(5, 5, qRgb(0, 0, 255));
            return image;
        };
        // Larger than a cell and partly transparent, so cutting it to 16 pixels or dropping its
        // alpha would both show.
        QImage large(24, 24, QImage::Format_ARGB32);
        large.fill(qRgba(0, 200, 0, 100));
        // One clipboard content and what must come of it. An empty alpha or own leaves that format
        // off the clipboard, and an invalid pasted size, as QSize() gives, means that no picture
        // may be taken.
        struct Row
        {
            const char* why;
            QImage image;
            QByteArray alpha;
            QByteArray own;
            QSize pasted;
        };
        // The width decides: 16 and 20 pixels hold one whole cell and are taken, 32 holds two and
        // 8 holds none, so both are refused. The 12 rows of the second picture still make a full
        // 16 by 16 cell. The alpha mark is one zero byte, so the array is not empty and the format
        // is set.
        const Row rows[] = {
            {"one cell on the button face", bitmap(16, 16), {}, {}, QSize(16, 16)},
            {"a cell and a part", bitmap(20, 12), {}, {}, QSize(16, 16)},
            {"two cells", bitmap(32, 16), {}, {}, QSize()},
            {"no whole cell", bitmap(8, 16), {}, {}, QSize()},
            {"a picture with alpha", large, QByteArray(1, '\0'), {}, QSize(24, 24)},
            {"our own format, damaged", QImage(), {}, QByteArray("\x89PNG garbage"), QSize()},
        };
        for (const Row& row : rows) {
            // Takes the picture of the round before away, so that a refused paste is seen as an id
            // of 0.
            m_bars.SetControlIcon(*m_pBar, 1, 0);
            // Made with new because the clipboard takes ownership in setMimeData; it must not be
            // deleted here.
            auto* data = new QMimeData;
            if (!row.image.isNull())
                data->setImageData(row.image);
            if (!row.alpha.isEmpty())
                data->setData(QString::fromLatin1(Menu::kAlphaFormat), row.alpha);
            if (!row.own.isEmpty())
                data->setData(QString::fromLatin1(Menu::kImageFormat), row.own);
            clipboard.setMimeData(data);
            Update(dialog);
            // The entry is offered for the refused pictures too: it goes by the formats on the
            // clipboard, and whether the content is usable shows only when it is triggered.
            EXPECT_TRUE(Entries(menu)[Menu::ID_PASTE_IMAGE].first) << row.why;
            Entry(menu, Menu::ID_PASTE_IMAGE)->trigger();
            const UINT icon = m_bars.GetCommandBar(*m_pBar)->GetAt(1)->GetCustomIconID();
            // Both ways at once: a picture where one is expected and none where it is not.
            EXPECT_EQ(icon != 0, row.pasted.isValid()) << row.why;
            if (icon == 0 || !row.pasted.isValid())
                continue;
            const QImage pasted = ImageAt(1);
            EXPECT_EQ(pasted.size(), row.pasted) << row.why;
            if (row.alpha.isEmpty()) {
                // The corner had the face colour, so it must come out fully transparent, while the
                // blue pixel stays opaque.
                EXPECT_EQ(pasted.pixel(0, 0), qRgba(0, 0, 0, 0)) << row.why << ": the face is transparent";
                EXPECT_EQ(pasted.pixel(5, 5), qRgb(0, 0, 255)) << row.why;
            } else {
                // Marked as having alpha, the picture keeps its own transparency and no colour is
                // cut out of it.
                EXPECT_EQ(pasted.pixel(3, 3), large.pixel(3, 3)) << row.why;
            }
        }
        menu.close();
    });
    // The clipboard belongs to the whole application, so what is left on it would be seen by tests
    // that run later.
    clipboard.clear();
}

// The stock pictures' popup holds one button per picture in a square of
// them (36 make it 144 pixels wide); the pictures of the installation's
// folder follow the program's, and only 16-pixel alpha bitmaps count.
TEST_F(CustomizeTest, TheStockPicturesMakeASquarePopup)
{
    // A row of 16-pixel cells, each with its index from 0 as the red value, so a single pixel
    // tells which cell a picture came from.
    const auto strip = [](int cells) {
        QImage image(16 * cells, 16, QImage::Format_ARGB32);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < 16; ++y)
                image.setPixel(x, y, qRgba(x / 16, 10, 20, 255));
        return image;
    };
    // Numbers of pictures and the popup widths expected. They fit 23 * columns + 6, with columns
    // the whole part of the square root: 36 gives 6 and 144, 16 gives 4 and 98, 10 gives 3 and 75,
    // 1 gives 1 and 29.
    const std::pair<int, int> widths[] = {{36, 144}, {16, 98}, {10, 75}, {1, 29}};
    for (const auto& [cells, width] : widths) {
        // The menu is used without the options dialog here, and it takes over the stock pictures
        // given to it.
        OptionsCustomizeMenu customize(m_bars, &m_frame, std::make_unique<OptionsStockImages>(strip(cells), QString()));
        // Tells the menu which control it acts on, index 2, so it has to come before a picture is
        // clicked.
        customize.Show(*m_pBar, 2, QPoint(20, 20));
        customize.GetStockMenu()->popup(QPoint(40, 40));
        ASSERT_NE(customize.GetStockPanel(), nullptr);
        EXPECT_EQ(customize.GetStockPanel()->width(), width) << cells;
        // The buttons are named from 1, so the one carrying the number of cells is the last.
        auto* last = customize.GetStockPanel()->findChild<QToolButton*>(QStringLiteral("stock-%1").arg(cells));
        ASSERT_NE(last, nullptr);
        last->click();
        EXPECT_FALSE(customize.GetMenu()->isVisible());
        // Names count from 1 and red values from 0: the last of 36 pictures has red 35.
        EXPECT_EQ(ImageAt(2).pixel(4, 4), qRgba(cells - 1, 10, 20, 255)) << cells;
        customize.GetStockMenu()->close();
    }

    // A 32-bit bitmap with an alpha mask (a version 4 header), as picture
    // editors write them.
    const auto saveAlphaBitmap = [](const QImage& image, const QString& path) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Bitmap files are little-endian, whereas QDataStream writes big-endian unless told
        // otherwise.
        out.setByteOrder(QDataStream::LittleEndian);
        // Four bytes a pixel, so rows need no padding: 16 by 16 gives 1024 bytes.
        const quint32 pixels = quint32(image.width() * image.height() * 4);
        out.writeRawData("BM", 2);
        // File size, a reserved field, and where the pixels start, after the 14-byte file header
        // and the 108-byte info header. For 1024 bytes of pixels that is a size of 1146 and an
        // offset of 122.
        out << quint32(14 + 108 + pixels) << quint32(0) << quint32(14 + 108);
        out << quint32(108) << qint32(image.width()) << qint32(image.height()) << quint16(1) << quint16(32)
            << quint32(3) << pixels << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
        // The masks for red, green, blue and alpha. They match the layout of QRgb, so the pixels
        // below can be written out just as pixel() returns them.
        out << quint32(0x00ff0000) << quint32(0x0000ff00) << quint32(0x000000ff) << quint32(0xff000000)
            << quint32(0x73524742);
        // These 48 bytes fill the header up to the 108 it claims: 60 are written before them.
        for (int i = 0; i < 12; ++i)
            out << quint32(0);
        // The height in the header is positive, which means that the bottom row comes first.
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                out << quint32(image.pixel(x, y));
        QFile file(path);
        // True only if the file could be opened and took all of the bytes.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    TempDir folder;
    QImage alpha(16, 16, QImage::Format_ARGB32);
    alpha.fill(qRgba(1, 2, 3, 128));
    // One row short of a square: only the width has to be 16, so this one counts.
    QImage shorter = alpha.copy(0, 0, 16, 15);
    QImage wide(17, 16, QImage::Format_ARGB32);
    wide.fill(qRgba(1, 2, 3, 128));
    QImage opaque(16, 16, QImage::Format_RGB32);
    opaque.fill(qRgb(9, 9, 9));
    ASSERT_TRUE(saveAlphaBitmap(alpha, folder.Path() + QStringLiteral("/a.bmp")));
    ASSERT_TRUE(saveAlphaBitmap(shorter, folder.Path() + QStringLiteral("/b.bmp")));
    ASSERT_TRUE(saveAlphaBitmap(wide, folder.Path() + QStringLiteral("/c.bmp")));
    ASSERT_TRUE(opaque.save(folder.Path() + QStringLiteral("/d.bmp"), "BMP"));
    // Right in size and alpha but not a bitmap file, so only its type can keep it out.
    ASSERT_TRUE(alpha.save(folder.Path() + QStringLiteral("/e.png"), "PNG"));
    const OptionsStockImages stock(strip(3), folder.Path());
    // Three cells of the strip, then a.bmp and b.bmp. The 17-pixel one, the one without alpha and
    // the PNG are left out.
    ASSERT_EQ(stock.GetCount(), 5);
    // Numbers start at 1, so 3 is the strip's last cell, with red 2, and the folder's pictures
    // follow as 4 and 5.
    EXPECT_EQ(stock.GetImage(3).pixel(0, 0), qRgba(2, 10, 20, 255));
    EXPECT_EQ(stock.GetImage(4).size(), QSize(16, 16));
    EXPECT_EQ(stock.GetImage(5).size(), QSize(16, 15));
    EXPECT_EQ(qAlpha(stock.GetImage(5).pixel(0, 0)), 128);
    // One past the end, and 0 below the first, both give a null image.
    EXPECT_TRUE(stock.GetImage(6).isNull());
    EXPECT_TRUE(stock.GetImage(0).isNull());
    // The program's own strip is whole.
    EXPECT_EQ(OptionsStockImages::StockStrip().width(), 36 * 16);
}

// The picture editor paints on the button's picture: the first edit gives
// the button a picture of its own, the next changes that one; Cancel and an
// empty picture change nothing.
TEST_F(CustomizeTest, TheEditedPictureBecomesTheButtonsOwn)
{
    using Menu = OptionsCustomizeMenu;
    // Makes the steps to play in the editor: choose the colour, then click one pixel. They run
    // only when the editor opens, after this call has returned, so colour and pixel are captured
    // by value.
    const auto paint = [](QRgb colour, QPoint pixel) {
        return [=](QWidget& window) {
            auto& editor = static_cast<VUIImageEditorDlg&>(window);
            editor.SetColour(QColor::fromRgba(colour));
            // The canvas shows each pixel as a kZoom square. Pixel (5, 4) is clicked at (5 * kZoom
            // + 3, 4 * kZoom + 3), a little inside its square rather than on the border.
            QTest::mouseClick(editor.GetCanvas(), Qt::LeftButton, {},
                              pixel * VUIImageEditorDlg::kZoom + QPoint(3, 3));
        };
    };
    Run(OptionsManager::IDD_CUSTOMIZE, [&](OptionsManager& dialog) {
        QTest::mouseClick(Button(57603), Qt::RightButton);
        QMenu& menu = *dialog.GetCustomizeMenu()->GetMenu();
        // Held through all the edits: they change the control's picture, not the control itself.
        const CXTPControl& control = *m_bars.GetCommandBar(*m_pBar)->GetAt(2);
        const QImage before = ImageAt(2);
        {
            // The editor is a modal dialog inside the one Run has open, so it needs an answer of
            // its own, queued before the entry is triggered. The block ends this script before the
            // next is set up.
            ScriptedDialogs editor;
            editor.AnswerCancel(paint(qRgb(0, 0, 255), QPoint(5, 4)));
            Entry(menu, Menu::ID_EDIT_IMAGE)->trigger();
        }
        // Still 0: opening the editor alone does not give the button a picture, only OK does.
        EXPECT_EQ(control.GetCustomIconID(), 0u);
        {
            ScriptedDialogs editor;
            editor.AnswerOK(paint(qRgb(0, 0, 255), QPoint(5, 4)));
            Entry(menu, Menu::ID_EDIT_IMAGE)->trigger();
        }
        const UINT first = control.GetCustomIconID();
        ASSERT_NE(first, 0u);
        EXPECT_EQ(ImageAt(2).pixel(5, 4), qRgb(0, 0, 255));
        // The first edit starts from the picture the button showed before. Where there was none,
        // the untouched pixels stay fully transparent, which is 0.
        EXPECT_EQ(ImageAt(2).pixel(10, 10), before.isNull() ? 0u : before.pixel(10, 10)) << "the rest as it was";
        {
            ScriptedDialogs editor;
            editor.AnswerOK(paint(qRgb(255, 255, 0), QPoint(6, 4)));
            Entry(menu, Menu::ID_EDIT_IMAGE)->trigger();
        }
        // A button that has its own picture already keeps the id, and the edit changes the picture
        // behind it.
        EXPECT_EQ(control.GetCustomIconID(), first) << "the same picture changed";
        // The blue pixel of the first edit is still there, so the second one started from its
        // result.
        EXPECT_EQ(ImageAt(2).pixel(5, 4), qRgb(0, 0, 255));
        EXPECT_EQ(ImageAt(2).pixel(6, 4), qRgb(255, 255, 0));
        {
            ScriptedDialogs editor;
            editor.AnswerOK([](QWidget& window) {
                auto& editor = static_cast<VUIImageEditorDlg&>(window);
                // Goes over all 256 pixels with the flag set, which leaves nothing in the picture,
                // and then answers OK.
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        editor.PaintAt(QPoint(x, y) * VUIImageEditorDlg::kZoom, true);
            });
            Entry(menu, Menu::ID_EDIT_IMAGE)->trigger();
        }
        EXPECT_EQ(ImageAt(2).pixel(6, 4), qRgb(255, 255, 0)) << "an empty picture is not taken";
        menu.close();
    });
}
