#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CActionCmdUI.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CViewWidget.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

namespace {

class Frame : public CMDIFrameWnd
{
public:
    Frame()
    {
        SetMdiArea(new QMdiArea(this));
        m_pBars = new VUICommandBars(*this, *this);
    }
    VUICommandBars* m_pBars;
};

} // namespace

TEST(CommandBarsTest, MenuTableReadsItsFormAndRefusesBrokenOnes)
{
    std::vector<VUIMenuResource> menus;
    QString error;
    ASSERT_TRUE(VUIMenuResource::Parse(QStringLiteral("menu 5\npopup &File\n item 7 &Open\\tCtrl+O\n separator\n"
                                                      " popup More\n  item 8 Eight\n end\nend\nend\n"),
                                       menus, error));
    ASSERT_EQ(menus.size(), 1u);
    const auto& file = menus[0].GetItems().at(0);
    EXPECT_EQ(file.m_strText, QStringLiteral("&File"));
    ASSERT_EQ(file.m_children.size(), 3u);
    EXPECT_EQ(file.m_children[0].m_nID, 7u);
    EXPECT_EQ(file.m_children[0].m_strShortcut, QStringLiteral("Ctrl+O"));
    EXPECT_EQ(file.m_children[1].m_kind, VUIMenuResource::Item::Separator);
    EXPECT_EQ(file.m_children[2].m_children.at(0).m_nID, 8u);

    for (const char* broken : {"menu 5\npopup A\nend\n", "item 3 Loose\n", "menu x\nend\n", "menu 5\nitem zero Z\nend\n",
                               "menu 5\nmenu 6\nend\nend\n", "menu 5\nwhat\nend\n"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(VUIMenuResource::Parse(QString::fromLatin1(broken), menus, error));
        EXPECT_TRUE(menus.empty());
    }
    // The program's own table has the menu bar and the context menus.
    EXPECT_NE(VUIMenuResource::Find(101), nullptr);
    EXPECT_NE(VUIMenuResource::Find(1049), nullptr);
}

TEST(CommandBarsTest, OneActionPerCommandThatEnablesThroughItsTarget)
{
    Frame frame;
    int news = 0;
    frame.GetMessageMap().OnCommand(57600, [&] { ++news; });
    frame.GetMessageMap().OnUpdate(57603, [](CCmdUI* ui) { ui->SetCheck(1); });
    ASSERT_TRUE(frame.m_pBars->SetMenu(CString(u"Menu Bar"), 101));
    QToolBar* bar = frame.m_pBars->Add(CString(u"Standard"), VUICommandBars::Top, 100);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame.m_pBars->Add(CString(u"Again"), VUICommandBars::Top, 100), nullptr);
    const UINT ids[] = {57600, 57601, 0, 57603};
    ASSERT_TRUE(frame.m_pBars->SetButtons(*bar, ids, 4));
    EXPECT_EQ(frame.m_pBars->GetToolBar(100), bar);
    frame.show();

    // The menu's New and the button's New are the same action.
    QAction* menuNew = nullptr;
    for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (CActionCmdUI::CommandIdOf(*action) == 57600)
                menuNew = action;
    EXPECT_EQ(menuNew, frame.m_pBars->GetAction(57600));
    EXPECT_EQ(bar->actions().size(), 4);
    for (QAction* action : bar->actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_EQ(action->objectName(), QStringLiteral("command-%1").arg(CActionCmdUI::CommandIdOf(*action)));
    }

    frame.m_pBars->UpdateCommandUI();
    EXPECT_TRUE(frame.m_pBars->GetAction(57600)->isEnabled());
    EXPECT_FALSE(frame.m_pBars->GetAction(57601)->isEnabled()) << "nobody handles Open here";
    EXPECT_TRUE(frame.m_pBars->GetAction(57603)->isChecked());
    frame.m_pBars->GetAction(57600)->trigger();
    EXPECT_EQ(news, 1);
}

// A bar of buttons that show only their words is as high as one with icons,
// so that changing a bar's buttons never moves the windows below it.
TEST(CommandBarsTest, AButtonOfWordsIsAsHighAsOneWithAnIcon)
{
    Frame frame;
    // The second bar's button shows its words only, in a small face.
    frame.m_pBars->SetBarControlFactory([](UINT id, CXTPCommandBar& bar) -> std::unique_ptr<CXTPControl> {
        if (id != 57601)
            return nullptr;
        auto control = std::make_unique<CXTPControl>(id, &bar);
        control->SetStyle(CXTPControl::kStyleCaption);
        return control;
    });
    QToolBar* icons = frame.m_pBars->Add(CString(u"Icons"), VUICommandBars::Top, 100);
    QToolBar* words = frame.m_pBars->Add(CString(u"Words"), VUICommandBars::Top, 101);
    ASSERT_TRUE(icons && words);
    QFont small = words->font();
    small.setPixelSize(8);
    words->setFont(small);
    const UINT withIcon[] = {57600};
    const UINT caption[] = {57601};
    ASSERT_TRUE(frame.m_pBars->SetButtons(*icons, withIcon, 1));
    ASSERT_TRUE(frame.m_pBars->SetButtons(*words, caption, 1));
    frame.show();
    auto* wordButton = qobject_cast<QToolButton*>(words->widgetForAction(words->actions().at(0)));
    ASSERT_NE(wordButton, nullptr);
    ASSERT_EQ(wordButton->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(words->sizeHint().height(), icons->sizeHint().height());
}

TEST(CommandBarsTest, CommandsReachTheActiveViewFirstThenTheFrame)
{
    Frame frame;
    auto* child = new CMDIChildWnd;
    auto* view = new CViewWidget;
    child->SetView(view);
    frame.GetMdiArea()->addSubWindow(child);
    frame.show();
    child->ActivateFrame();

    std::vector<QString> order;
    frame.GetMessageMap().OnCommand(1, [&] { order.push_back(QStringLiteral("frame")); });
    child->GetMessageMap().OnCommand(1, [&] { order.push_back(QStringLiteral("child")); });
    view->GetMessageMap().OnCommand(1, [&] { order.push_back(QStringLiteral("view")); });
    child->GetMessageMap().OnCommand(2, [&] { order.push_back(QStringLiteral("child")); });
    frame.GetMessageMap().OnCommand(3, [&] { order.push_back(QStringLiteral("frame")); });

    ASSERT_EQ(frame.MDIGetActive(), child);
    for (UINT id : {1u, 2u, 3u})
        EXPECT_TRUE(frame.OnCmdMsg(id, CN_COMMAND));
    EXPECT_FALSE(frame.OnCmdMsg(4, CN_COMMAND));
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("view"), QStringLiteral("child"), QStringLiteral("frame")}));
}

// The active document window follows the windows made and destroyed: a
// window on its way out is never answered, a new one is, and a plain sub
// window is none.
TEST(CommandBarsTest, TheActiveWindowFollowsWindowsMadeAndDestroyed)
{
    Frame frame;
    frame.show();
    auto* plain = new QMdiSubWindow;
    plain->setWidget(new QWidget);
    frame.GetMdiArea()->addSubWindow(plain);
    auto* child = new CMDIChildWnd;
    child->SetView(new CViewWidget);
    frame.GetMdiArea()->addSubWindow(child);
    child->ActivateFrame();
    ASSERT_EQ(frame.MDIGetActive(), child);
    ASSERT_EQ(frame.MDIGetActive(), child) << "asked again";
    CMDIChildWnd* seen = child;
    QObject::connect(child, &QObject::destroyed, &frame, [&] { seen = frame.MDIGetActive(); });
    delete child;
    EXPECT_NE(seen, child) << "a window being destroyed";
    frame.GetMdiArea()->setActiveSubWindow(plain);
    EXPECT_EQ(frame.MDIGetActive(), nullptr) << "a plain sub window";
    for (int round = 0; round < 3; ++round) {
        auto* next = new CMDIChildWnd;
        next->SetView(new CViewWidget);
        frame.GetMdiArea()->addSubWindow(next);
        next->ActivateFrame();
        EXPECT_EQ(frame.MDIGetActive(), next) << round;
        delete next;
        frame.GetMdiArea()->setActiveSubWindow(plain);
        EXPECT_EQ(frame.MDIGetActive(), nullptr) << round;
    }
}

// A drop-down's face and its popup's items are controls of their bars: an
// item is announced (notification 101) before its command runs, the face
// runs what the drop-down executes, and without an update handler the face
// is enabled only when that command has a handler.
TEST(CommandBarsTest, ADropDownsFaceAndItemsAreControlsOfTheirBars)
{
    Frame frame;
    std::vector<QString> log;
    for (UINT id : {1u, 10u, 11u, 12u}) {
        frame.GetMessageMap().OnCommand(id, [&log, id] { log.push_back(QStringLiteral("command %1").arg(id)); });
        frame.GetMessageMap().OnNotify(id, CXTPControl::kNotifyExecuted, [&log, id](CmdNotifyInfo& info) {
            log.push_back(QStringLiteral("notify %1 %2").arg(id).arg(static_cast<CXTPControl*>(info.m_pData)->GetID()));
        });
    }
    frame.GetMessageMap().OnUpdate(11, [](CCmdUI* ui) { ui->Enable(FALSE); });
    QToolBar* bar = frame.m_pBars->Add(CString(u"Bar"), VUICommandBars::Top, 200);
    const UINT ids[] = {1, 10};
    ASSERT_TRUE(frame.m_pBars->SetButtons(*bar, ids, 2));
    const UINT items[] = {11, 0, 12};
    EXPECT_EQ(frame.m_pBars->SetDropDown(*bar, 99, items, 3, 4), nullptr) << "no button 99 on the bar";
    CXTPControlPopup* dropDown = frame.m_pBars->SetDropDown(*bar, 10, items, 3, 4);
    ASSERT_NE(dropDown, nullptr);
    frame.show();

    CXTPCommandBar* toolbar = frame.m_pBars->GetCommandBar(*bar);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetType(), CXTPCommandBar::Type::Toolbar);
    ASSERT_EQ(toolbar->GetCount(), 2);
    EXPECT_EQ(toolbar->FindControl(10), dropDown);
    EXPECT_EQ(dropDown->GetParent(), toolbar);
    EXPECT_EQ(dropDown->GetUserFlags(), 4u);
    EXPECT_EQ(bar->actions().size(), 2) << "the button was replaced, not added";
    CXTPCommandBar* popup = dropDown->GetCommandBar();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetType(), CXTPCommandBar::Type::Popup);
    EXPECT_EQ(popup->GetControlPopup(), dropDown);
    ASSERT_EQ(popup->GetCount(), 2);
    EXPECT_EQ(popup->GetAt(1)->GetID(), 12u);
    EXPECT_EQ(popup->GetAt(1)->GetParent(), popup);

    popup->FindControl(12)->GetAction()->trigger();
    dropDown->GetButton()->click();
    EXPECT_EQ(log, (std::vector<QString>{"notify 12 12", "command 12", "notify 10 10", "command 10"}));

    // The face stands for item 12: it runs and shows it; the same item
    // again needs no repaint.
    const int redraws = dropDown->GetRedrawCount();
    dropDown->TakeOver(*popup->FindControl(12));
    EXPECT_EQ(dropDown->GetExecuteID(), 12);
    EXPECT_EQ(dropDown->GetRedrawCount(), redraws + 1);
    EXPECT_EQ(dropDown->GetButton()->text(), VUICommandBars::CommandTip(12));
    dropDown->TakeOver(*popup->FindControl(12));
    EXPECT_EQ(dropDown->GetRedrawCount(), redraws + 1);
    log.clear();
    dropDown->GetButton()->click();
    EXPECT_EQ(log, (std::vector<QString>{"notify 10 10", "command 12"}));

    struct Case
    {
        int executeId;
        bool enabled;
    };
    for (const Case& k : {Case{12, true}, Case{13, false}, Case{0, true}, Case{-5, true}}) {
        dropDown->SetExecuteID(k.executeId);
        frame.m_pBars->UpdateCommandUI();
        EXPECT_EQ(dropDown->GetAction()->isEnabled(), k.enabled) << k.executeId;
    }
    // A disabled face ignores the click; its popup still opens.
    dropDown->SetExecuteID(13);
    frame.m_pBars->UpdateCommandUI();
    log.clear();
    dropDown->GetButton()->click();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(dropDown->GetButton()->isEnabled());

    // The items are brought up to date as the popup opens.
    QAction* item11 = popup->FindControl(11)->GetAction();
    EXPECT_TRUE(item11->isEnabled());
    emit dropDown->GetButton()->menu()->aboutToShow();
    EXPECT_FALSE(item11->isEnabled());
    EXPECT_TRUE(popup->FindControl(12)->GetAction()->isEnabled());
}

// A flyout's popup takes the pointer away from its button without a leave
// event: once it closes with the pointer elsewhere, the button is drawn as
// the pointer left it, not raised beside the current tool's.
TEST(CommandBarsTest, ADropDownLeftByThePointerForItsPopupIsNotDrawnUnderIt)
{
    Frame frame;
    frame.GetMessageMap().OnCommand(11, [] {});
    QToolBar* bar = frame.m_pBars->Add(CString(u"Bar"), VUICommandBars::Top, 200);
    const UINT ids[] = {10};
    ASSERT_TRUE(frame.m_pBars->SetButtons(*bar, ids, 1));
    const UINT items[] = {11};
    CXTPControlPopup* dropDown = frame.m_pBars->SetDropDown(*bar, 10, items, 1, 0);
    ASSERT_NE(dropDown, nullptr);
    frame.show();
    QToolButton* button = dropDown->GetButton();
    ASSERT_NE(button, nullptr);
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);

    struct Case
    {
        const char* what;
        bool pointerOnButton;
        bool underMouse;
    };
    for (const Case& c : {Case{"the pointer left for the popup", false, false},
                          Case{"the pointer back on the button", true, true}}) {
        SCOPED_TRACE(c.what);
        // As the pointer stood when the popup opened over the button.
        button->setAttribute(Qt::WA_UnderMouse, true);
        const QPoint away = frame.mapToGlobal(QPoint(frame.width() - 2, frame.height() - 2));
        QCursor::setPos(c.pointerOnButton ? button->mapToGlobal(button->rect().center()) : away);
        emit menu->aboutToHide();
        EXPECT_EQ(button->underMouse(), c.underMouse);
    }
}

namespace {

// A popup item that, as its bar is laid out, puts one button per entry
// after itself (ids from its own), hiding itself while there are any.
class ListControl : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
    static inline int s_count = 0;
    void OnCalcDynamicSize() override
    {
        CXTPCommandBar& bar = *GetParent();
        const int index = bar.IndexOf(*this);
        while (bar.GetAt(index + 1) && bar.GetAt(index + 1)->GetID() - GetID() < 10)
            bar.Remove(index + 1);
        SetHidden(s_count > 0);
        for (int i = 0; i < s_count; ++i)
            bar.InsertButton(index + 1 + i, GetID() + i, QStringLiteral("%1.%2").arg(GetID()).arg(i),
                             i == 0 && index > 0);
    }
};

QStringList Visible(const QMenu& menu)
{
    QStringList shown;
    for (QAction* action : menu.actions())
        if (action->isVisible())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return shown;
}

} // namespace

// The controls a factory makes for popup items lay their bar out as the
// popup opens: buttons they insert sit in order, a group after a
// separator, and go again with their actions; they are announced and run
// as any item. A menu item becomes a sub-menu of the same items.
TEST(CommandBarsTest, PopupItemsMadeByTheFactoryLayTheirBarOutAsItOpens)
{
    Frame frame;
    std::vector<QString> log;
    for (UINT id : {20u, 21u, 22u, 30u, 31u, 40u}) {
        frame.GetMessageMap().OnCommand(id, [&log, id] { log.push_back(QStringLiteral("command %1").arg(id)); });
        frame.GetMessageMap().OnNotify(id, CXTPControl::kNotifyExecuted, [&log, id](CmdNotifyInfo& info) {
            log.push_back(QStringLiteral("notify %1 %2").arg(id).arg(static_cast<CXTPControl*>(info.m_pData)->GetID()));
        });
    }
    frame.GetMessageMap().OnUpdate(21, [](CCmdUI* ui) { ui->SetCheck(1); });
    frame.m_pBars->SetControlFactory([](UINT id, CXTPCommandBar& bar) -> std::unique_ptr<CXTPControl> {
        return id == 20 || id == 30 ? std::make_unique<ListControl>(id, &bar) : nullptr;
    });
    QToolBar* bar = frame.m_pBars->Add(CString(u"Bar"), VUICommandBars::Top, 200);
    const UINT ids[] = {40};
    ASSERT_TRUE(frame.m_pBars->SetButtons(*bar, ids, 1));
    const UINT items[] = {20, 30};
    CXTPControlPopup* dropDown = frame.m_pBars->SetDropDown(*bar, 40, items, 2, 1);
    ASSERT_NE(dropDown, nullptr);
    CXTPCommandBar& popup = *dropDown->GetCommandBar();
    QMenu& menu = *dropDown->GetButton()->menu();
    EXPECT_NE(dynamic_cast<ListControl*>(popup.FindControl(30)), nullptr);

    struct Case
    {
        int count;
        QStringList shown;
        int controls;
    };
    const Case cases[] = {
        {3, {"20.0", "20.1", "20.2", "-", "30.0", "30.1", "30.2"}, 8},
        {3, {"20.0", "20.1", "20.2", "-", "30.0", "30.1", "30.2"}, 8},
        {1, {"20.0", "-", "30.0"}, 4},
        {0, {VUICommandBars::CommandTip(20), VUICommandBars::CommandTip(30)}, 2},
        {2, {"20.0", "20.1", "-", "30.0", "30.1"}, 6},
    };
    for (const Case& k : cases) {
        ListControl::s_count = k.count;
        emit menu.aboutToShow();
        EXPECT_EQ(Visible(menu), k.shown) << k.count;
        EXPECT_EQ(popup.GetCount(), k.controls) << k.count;
        EXPECT_EQ(menu.actions().size(), k.controls + (k.count > 0 ? 1 : 0)) << "no action stays behind";
    }
    // Inserted buttons are updated, announced and run as items.
    QAction* second = popup.GetAt(2)->GetAction();
    ASSERT_EQ(second->text(), QStringLiteral("20.1"));
    EXPECT_TRUE(second->isChecked());
    second->trigger();
    popup.GetAt(4)->GetAction()->trigger();
    EXPECT_EQ(log, (std::vector<QString>{"notify 21 21", "command 21", "notify 30 30", "command 30"}));

    // A menu item turned into a sub-menu of the same items.
    ASSERT_TRUE(frame.m_pBars->SetMenu(CString(u"Menu"), 101));
    EXPECT_EQ(frame.m_pBars->SetMenuDropDown(99999, items, 2), nullptr) << "no such menu item";
    CXTPControlPopup* sub = frame.m_pBars->SetMenuDropDown(34079, items, 2);
    ASSERT_NE(sub, nullptr);
    QMenu* subMenu = frame.menuBar()->findChild<QMenu*>(QStringLiteral("submenu-34079"));
    ASSERT_NE(subMenu, nullptr);
    EXPECT_EQ(sub->GetAction(), subMenu->menuAction());
    for (QMenu* parent : frame.menuBar()->findChildren<QMenu*>())
        EXPECT_FALSE(parent->actions().contains(frame.m_pBars->GetAction(34079))) << "the plain item is gone";
    ListControl::s_count = 1;
    emit subMenu->aboutToShow();
    EXPECT_EQ(Visible(*subMenu), (QStringList{"20.0", "-", "30.0"}));
    log.clear();
    sub->GetCommandBar()->GetAt(1)->GetAction()->trigger();
    EXPECT_EQ(log, (std::vector<QString>{"notify 20 20", "command 20"}));
}
