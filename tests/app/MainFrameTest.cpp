/*
 * Checks the main window from its creation to its closing: failing creation steps, the stored
 * placement, captions, themes, and the bars, menus, flyouts and tooltips. Most tests start the
 * program through InitInstance in an AppTestEnvironment and end it with ExitInstance; a few build
 * a bare CMainFrame to look at one step. Settings pass through the environment's user profile, so
 * a test that starts the program twice in one environment sees what the first run stored. Command
 * states are brought up to date by OnIdleUpdateCmdUI, which the tests call themselves before they
 * read a caption or an enabled state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QImage>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/ui/commandbars/CActionCmdUI.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "platform/ui/VUITheme.h"
#include "platform/common/VCAppRegistry.h"
#include "settings/AppAttributesMgr.h"

#include <QFile>

namespace {

// A frame whose creation fails at the step given by number. An override with that number returns
// false before it reaches the base class; the others go on to the real step, except CreateFrame,
// which just reports success. Step 0 matches no override, so nothing is made to fail.
class StepFrame : public CMainFrame
{
public:
    explicit StepFrame(int step) : m_nStep(step) {}
    int m_nStep;

protected:
    bool CreateFrame() override { return m_nStep != 1; }
    bool CreateMdiClient() override { return m_nStep != 2 && CMainFrame::CreateMdiClient(); }
    bool CreateStatusBar() override { return m_nStep != 5 && CMainFrame::CreateStatusBar(); }
    bool InitCommandBars() override { return m_nStep != 6 && CMainFrame::InitCommandBars(); }
};

} // namespace

TEST(MainFrameTest, EachFailingCreationStepFailsTheWindow)
{
    AppTestEnvironment env;
    for (int step : {1, 2, 5, 6}) {
        // Each step gets a frame of its own, so that nothing a failed creation left behind reaches
        // the next. PreCreateWindow goes first, as it does in a real creation, and has to succeed
        // for the failure to be OnCreate's.
        StepFrame frame(step);
        ASSERT_TRUE(frame.PreCreateWindow());
        EXPECT_EQ(frame.OnCreate(), -1) << step;
    }
    // The control case: with no step failing the same class loads, so the -1 results above come
    // from the chosen steps.
    StepFrame whole(0);
    EXPECT_TRUE(whole.LoadFrame(100));
}

TEST(MainFrameTest, PlacementTable)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    WINDOWPLACEMENT normal;
    normal.showCmd = SW_SHOWNORMAL;
    // Measured from the primary screen's corner, so the window of 400 by 300 pixels lies on it
    // wherever that screen is placed. right and bottom are exclusive, as in any RECT.
    normal.rcNormalPosition = RECT{screen.left() + 20, screen.top() + 30, screen.left() + 420, screen.top() + 330};
    WINDOWPLACEMENT maximised = normal;
    maximised.showCmd = SW_SHOWMAXIMIZED;
    WINDOWPLACEMENT offScreen = normal;
    // The left edge lies 3000 pixels past the screen's right edge, so no part of the window would
    // show on the primary screen.
    offScreen.rcNormalPosition = RECT{screen.right() + 3000, 0, screen.right() + 3400, 300};

    // startShow is the show command the program is started with, show the one PreCreateWindow has
    // to leave in its place, and moved tells whether the stored rectangle has to be given up for
    // one on the screen.
    struct Case
    {
        const char* name;
        QByteArray stored;
        int startShow;
        int show;
        bool moved;
    };
    // Without a usable value a normal start becomes maximised, while a minimised start is kept. A
    // value cut to 43 bytes counts as no value. With a whole value its own showCmd decides.
    const Case cases[] = {
        {"no value", {}, SW_SHOWNORMAL, SW_SHOWMAXIMIZED, false},
        {"started minimised", {}, SW_MINIMIZE, SW_MINIMIZE, false},
        {"not 44 bytes", WindowPlacement::ToBytes(normal).left(43), SW_SHOWNORMAL, SW_SHOWMAXIMIZED, false},
        {"normal", WindowPlacement::ToBytes(normal), SW_SHOWNORMAL, SW_SHOWNORMAL, false},
        {"maximised", WindowPlacement::ToBytes(maximised), SW_SHOWNORMAL, SW_SHOWMAXIMIZED, false},
        {"off screen", WindowPlacement::ToBytes(offScreen), SW_SHOWNORMAL, SW_SHOWNORMAL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppTestEnvironment env;
        // An empty array stands for a value that is absent from the profile, so nothing is written
        // for it.
        if (!c.stored.isEmpty())
            env.User().Set(CString(), CString(u"MainWindow"), c.stored);
        auto app = env.MakeApp();
        // Set before PreCreateWindow, which both reads this show command and replaces it.
        app->m_nCmdShow = c.startShow;
        CMainFrame frame;
        ASSERT_TRUE(frame.PreCreateWindow());
        EXPECT_EQ(app->m_nCmdShow, c.show);
        // Just the three rows with a whole value have a rectangle to compare.
        if (c.stored.size() == 44) {
            WINDOWPLACEMENT read;
            ASSERT_TRUE(frame.ReadWindowPlacement(read));
            // QRect's two-point constructor takes the bottom right corner as part of the
            // rectangle, while RECT leaves it out, hence the - 1: left 20 and right 420 give the
            // corner 419 and a width of 400.
            const QRect stored(QPoint(read.rcNormalPosition.left, read.rcNormalPosition.top),
                               QPoint(read.rcNormalPosition.right - 1, read.rcNormalPosition.bottom - 1));
            if (c.moved) {
                EXPECT_TRUE(screen.intersects(frame.geometry())) << "moved onto the primary screen";
                QByteArray kept;
                env.User().Get(CString(), CString(u"MainWindow"), kept);
                // Moving the window is for this run alone; the profile keeps the rectangle that
                // was off the screen.
                EXPECT_EQ(kept, c.stored) << "the stored value stays";
            } else {
                EXPECT_EQ(frame.geometry(), stored);
            }
        }
    }
}

TEST(MainFrameTest, CaptionMarksAModifiedSite)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_EQ(frame->GetChildFrames().size(), 1u);
    auto* site = dynamic_cast<DornelDoc*>(app->GetDocTemplate()->GetDocuments().front());
    ASSERT_NE(site, nullptr);
    const CString title = site->GetTitle();
    // The captions are rewritten by the idle update and not by SetModifiedFlag, so it runs before
    // each look at them.
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(frame->windowTitle().contains(QStringLiteral(" *")));
    site->SetModifiedFlag(true);
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(frame->windowTitle().startsWith(title.ToQString() + QStringLiteral(" *"))) << frame->windowTitle().toStdString();
    EXPECT_EQ(frame->GetChildFrames().front()->windowTitle(), title.ToQString() + QStringLiteral(" *"));
    EXPECT_EQ(site->GetTitle(), title) << "the document's own title is unchanged";
    // The site is unmodified again before the program ends.
    site->SetModifiedFlag(false);
    app->ExitInstance();
}

TEST(MainFrameTest, ThemeIndexesWithTheFallback)
{
    // Indexes 0 to 5 stand for themselves; -1, 6 and 7 fall back to 3.
    for (int index = -1; index <= 7; ++index)
        EXPECT_EQ(VUITheme::Resolve(index), index >= 0 && index <= 5 ? index : 3) << index;
    EXPECT_NE(VUITheme::Palette(0).color(QPalette::Window), VUITheme::Palette(5).color(QPalette::Window));

    AppTestEnvironment env;
    auto app = env.MakeApp();
    for (const auto& [stored, used] : {std::pair{5, 5}, std::pair{0, 0}, std::pair{9, 3}}) {
        // Stored before LoadFrame, which picks the theme up from the setting. The 9 in the last
        // pair is out of range and has to come out as 3.
        GetAppAttributes()->Set(CString(u"UI Theme"), stored);
        CMainFrame frame;
        ASSERT_TRUE(frame.LoadFrame(100));
        EXPECT_EQ(frame.GetThemeIndex(), used);
        EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), VUITheme::Palette(used).color(QPalette::Window));
    }
    // Leaves a valid index behind instead of the last pair's 9.
    GetAppAttributes()->Set(CString(u"UI Theme"), 3);
}

TEST(MainFrameTest, BarsCarryTheirCommandsAndEnableThroughTheRoad)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    VUICommandBars* bars = frame->GetCommandBars();
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(frame->GetContextToolbar(), bars->GetToolBar(31503));
    EXPECT_GE(frame->menuBar()->actions().size(), 6);
    for (UINT barId : {100u, 31528u, 31523u, 31500u, 31529u, 59435u, 59434u, 31503u, 59406u})
        EXPECT_NE(bars->GetToolBar(barId), nullptr) << barId;
    // isVisibleTo asks whether the bar would show if the frame did, so the answer does not depend
    // on the frame being on the screen.
    EXPECT_FALSE(bars->GetToolBar(59406)->isVisibleTo(frame)) << "the Table bar starts hidden";
    EXPECT_FALSE(bars->GetToolBar(31500)->isVisibleTo(frame)) << "so does Web Properties";
    EXPECT_EQ(bars->GetToolBar(59434)->actions().size(), 8);

    // An action carries its command id twice, as its data and in its object name, and both have to
    // agree with the key it is stored under.
    for (const auto& [id, action] : bars->GetActions()) {
        EXPECT_EQ(CActionCmdUI::CommandIdOf(*action), id);
        EXPECT_EQ(action->objectName(), QStringLiteral("command-%1").arg(id));
    }
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(bars->GetAction(57600)->isEnabled()) << "the application handles New";
    EXPECT_FALSE(bars->GetAction(34045)->isEnabled()) << "no one handles Align yet";

    // A menu's items are brought up to date as it opens.
    frame->GetMessageMap().OnUpdate(57665, [](CCmdUI* ui) { ui->SetCheck(1); });
    for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (CActionCmdUI::CommandIdOf(*action) == 57665) {
                EXPECT_FALSE(action->isChecked());
                emit menu->aboutToShow();
                EXPECT_TRUE(action->isChecked());
            }
        }
    }
    app->ExitInstance();
}

// On a fresh profile the Table bar is hidden and, once shown, floats 80
// pixels right of and 140 below the window's top left corner; the next run
// finds it floating where it was left.
TEST(MainFrameTest, TheTableBarFloatsNearTheWindowsCorner)
{
    AppTestEnvironment env;
    // Each run: the program started, its window shown, its Table bar.
    const auto start = [&env](std::unique_ptr<DornelApp>& app, QToolBar*& table) {
        app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        app->GetMainFrame()->show();
        QCoreApplication::processEvents();
        table = app->GetMainFrame()->GetCommandBars()->GetToolBar(59406);
        ASSERT_NE(table, nullptr);
    };
    QPoint left;
    {
        // The block destroys the first program before the second is made; env lives on outside it
        // and carries the profile across.
        std::unique_ptr<DornelApp> app;
        QToolBar* table = nullptr;
        ASSERT_NO_FATAL_FAILURE(start(app, table));
        CMainFrame* frame = app->GetMainFrame();
        EXPECT_TRUE(table->isHidden());
        // Floating is a state of its own: the bar has it while still hidden, and showing it must
        // not dock it.
        EXPECT_TRUE(table->isFloating());
        table->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(table->isFloating());
        // Placed as the window was while its bars were made: its frame may
        // have moved it by a border since.
        EXPECT_LE((table->pos() - (frame->geometry().topLeft() + QPoint(80, 140))).manhattanLength(), 8)
            << table->pos().x() << "," << table->pos().y();
        EXPECT_GT(table->width(), table->height()) << "a row of its buttons";
        for (QToolBar* other : frame->findChildren<QToolBar*>())
            if (other != table && !other->isHidden())
                EXPECT_FALSE(other->isFloating()) << other->windowTitle().toStdString();
        // Moved away from its first place, so that the second run can find it there only by
        // reading what was stored.
        table->move(table->pos() + QPoint(30, 20));
        left = table->pos();
        // Writes the bar's position and shown state to the profile; the second run depends on this
        // call.
        frame->SaveWindowState();
        app->ExitInstance();
    }
    std::unique_ptr<DornelApp> app;
    QToolBar* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(start(app, table));
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(table->isFloating());
    EXPECT_EQ(table->pos(), left);
    app->ExitInstance();
}

TEST(MainFrameTest, WebObjectsButtonsFollowTheInstallation)
{
    // The two switches are 0 or 1, and each adds one button to a base of six: 1 and 0 give 7.
    struct Case
    {
        int ecommerce, smart;
        size_t count;
    };
    for (const Case& c : {Case{1, 1, 8}, Case{1, 0, 7}, Case{0, 1, 7}, Case{0, 0, 6}}) {
        AppTestEnvironment env;
        QFile install(env.m_dir.File(QStringLiteral("install.txt")));
        VCRegistry registry(0);
        registry.Set(CString(u"Misc"), CString(u"EcommEnableType"), c.ecommerce);
        registry.Set(CString(u"Misc"), CString(u"SmartObjectType"), c.smart);
        install.open(QIODevice::WriteOnly);
        install.write(registry.WriteText());
        // The file is complete before the registry is pointed at it.
        install.close();
        VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")), install.fileName());
        // The frame is never created as a window; the list of buttons comes from the
        // installation's settings alone.
        CMainFrame frame;
        const std::vector<UINT> ids = frame.GetWebObjectsButtons();
        EXPECT_EQ(ids.size(), c.count);
        // The switch itself serves as the expected count: the button is there once when it is 1
        // and missing when it is 0.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 34204u), c.ecommerce);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 35234u), c.smart);
    }
}

TEST(MainFrameTest, ClosingStoresThePlacementUnlessMinimised)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    frame->showNormal();
    frame->setGeometry(40, 50, 500, 400);
    frame->SaveWindowState();
    QByteArray stored;
    ASSERT_TRUE(env.User().Get(CString(), CString(u"MainWindow"), stored));
    WINDOWPLACEMENT read;
    ASSERT_TRUE(WindowPlacement::FromBytes(stored, read));
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    // The stored values are compared with the geometry the window really has, since the window
    // system need not grant exactly what setGeometry asked for.
    const QRect shown = frame->geometry();
    EXPECT_EQ(read.rcNormalPosition.left, shown.left());
    EXPECT_EQ(read.rcNormalPosition.right - read.rcNormalPosition.left, shown.width());
    EXPECT_EQ(read.rcNormalPosition.bottom - read.rcNormalPosition.top, shown.height());

    frame->showMinimized();
    // Not each platform minimises on request, so the check runs only where the window did become
    // minimised.
    if (frame->isMinimized()) {
        frame->SaveWindowState();
        QByteArray after;
        env.User().Get(CString(), CString(u"MainWindow"), after);
        EXPECT_EQ(after, stored) << "a minimised window keeps the placement saved before";
    }
    EXPECT_TRUE(frame->close()) << "an unmodified site lets the window close";
    EXPECT_TRUE(app->GetDocTemplate()->GetDocuments().empty()) << "closing the window closed its site";
    app->ExitInstance();
}

namespace {

// Gathers the commands at the ends of the menu tree by calling itself for each submenu. An action
// that opens a submenu is left out itself and separators are dropped, so a caller gets just the
// items that run something. Results are appended, which lets several menus share one list.
void CollectMenuActions(QMenu& menu, std::vector<QAction*>& actions)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu())
            CollectMenuActions(*sub, actions);
        else if (!action->isSeparator())
            actions.push_back(action);
    }
}

} // namespace

// No button or item shows a number or nothing: each has its string-table
// tip and an icon that paints, its button too.
TEST(MainFrameTest, EveryCommandShownHasItsTipAndAnIconThatPaints)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    frame->show();
    // The targets' updates may turn a drop-down's face to another command.
    frame->OnIdleUpdateCmdUI();
    std::vector<QAction*> actions;
    for (QAction* top : frame->menuBar()->actions())
        if (QMenu* menu = top->menu())
            CollectMenuActions(*menu, actions);
    int buttons = 0;
    for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
        // Hidden bars are shown too, so that their buttons are checked like the rest.
        bar->show();
        for (QAction* action : bar->actions()) {
            if (action->isSeparator())
                continue;
            actions.push_back(action);
            QWidget* button = bar->widgetForAction(action);
            ASSERT_NE(button, nullptr);
            // Widgets of other kinds, such as combo boxes, have no button face to test; their
            // actions are still in the list checked at the end.
            if (auto* tool = qobject_cast<QToolButton*>(button)) {
                if (tool->menu())
                    CollectMenuActions(*tool->menu(), actions);
                // This grabs the button as drawn, which also catches an icon that is set but
                // paints nothing.
                EXPECT_GE(CommandIcons::PaintedPixels(tool->grab().toImage()), 8) << bar->windowTitle().toStdString() << " "
                                                                 << action->data().toUInt();
                EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
                EXPECT_FALSE(tool->icon().isNull()) << "a button without an icon shows its text: "
                                                    << tool->text().toStdString();
                ++buttons;
            }
        }
    }
    // Guards the loops above: with no bars or buttons found they would pass without checking
    // anything.
    EXPECT_GE(buttons, 60);
    // A menu item that became a drop-down's popup keeps its command's icon.
    int popups = 0;
    for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>()) {
        // Popups are told apart by the start of their object name; other menus are passed over.
        static const QString prefix = QStringLiteral("submenu-");
        if (!menu->objectName().startsWith(prefix))
            continue;
        ++popups;
        EXPECT_GE(CommandIcons::PaintedPixels(menu->menuAction()->icon().pixmap(QSize(16, 16)).toImage()), 8)
            << menu->objectName().toStdString();
    }
    EXPECT_GE(popups, 1) << "Preview Site opens its popup from the File menu";
    for (QAction* action : actions) {
        bool isId = false;
        const UINT id = action->data().toUInt(&isId);
        if (!isId || id == 0)
            continue; // lists that fill themselves (the browsers)
        const QString tip = action->toolTip();
        bool number = false;
        // A tip that reads as a number would be a command id shown for want of a text.
        tip.toUInt(&number);
        EXPECT_FALSE(tip.isEmpty()) << id;
        EXPECT_FALSE(number) << id << " shows its number";
        EXPECT_EQ(tip, VUICommandBars::CommandTip(id)) << id;
        EXPECT_FALSE(action->text().isEmpty()) << id;
        EXPECT_FALSE(action->icon().isNull()) << id;
        EXPECT_GE(CommandIcons::PaintedPixels(action->icon().pixmap(QSize(16, 16)).toImage()), 8) << id;
    }
    app->ExitInstance();
}

// The Standard Objects bar's Line flyout offers the curve tools and the
// straight line tool, in the bar's order.
TEST(MainFrameTest, LineFlyoutOffersTheCurveTools)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    VUICommandBars* bars = frame->GetCommandBars();
    QToolBar* objects = bars->GetToolBar(CMainFrame::kStandardObjectsBar);
    ASSERT_NE(objects, nullptr);
    // The cast gives null both when the control is missing and when it is a plain button without a
    // popup, so the assertion below covers the two cases.
    auto* flyout = dynamic_cast<CXTPControlPopup*>(bars->GetCommandBar(*objects)->FindControl(35153));
    ASSERT_NE(flyout, nullptr) << "the Line button has its flyout";
    std::vector<UINT> items;
    for (int i = 0; i < flyout->GetCommandBar()->GetCount(); ++i)
        items.push_back(flyout->GetCommandBar()->GetAt(i)->GetID());
    // The whole list is compared, so an extra tool or another order fails as well.
    EXPECT_EQ(items, (std::vector<UINT>{35142, 35129, 35127, 35152}));
    ASSERT_NE(flyout->GetButton(), nullptr);
    EXPECT_NE(flyout->GetButton()->menu(), nullptr);
    app->ExitInstance();
}

// The Standard Objects bar's flyouts offer the placing tools: the text
// frames, the artistic and path text tools and the empty picture frame.
TEST(MainFrameTest, ObjectFlyoutsOfferThePlacingTools)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    VUICommandBars* bars = app->GetMainFrame()->GetCommandBars();
    QToolBar* objects = bars->GetToolBar(CMainFrame::kStandardObjectsBar);
    ASSERT_NE(objects, nullptr);
    // Each pair is a button's id and the tools its flyout must hold. Other items may be there too
    // and the order is not checked, unlike for the Line flyout.
    const std::pair<UINT, std::vector<UINT>> flyouts[] = {
        {34544, {34543, 34542}},
        {34068, {35128, 35155, 35156, 35154}},
        {34607, {35468}},
        {34105, {35132, 35133, 35170}},
    };
    for (const auto& [id, expected] : flyouts) {
        SCOPED_TRACE(id);
        auto* flyout = dynamic_cast<CXTPControlPopup*>(bars->GetCommandBar(*objects)->FindControl(id));
        ASSERT_NE(flyout, nullptr);
        std::vector<UINT> items;
        for (int i = 0; i < flyout->GetCommandBar()->GetCount(); ++i)
            items.push_back(flyout->GetCommandBar()->GetAt(i)->GetID());
        for (const UINT item : expected)
            EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
    }
    app->ExitInstance();
}

// A toolbar button's tooltip shows the command's tip as its title, with
// its shortcut while that option is on, over the command's prompt; with
// toolbar tooltips off it shows none. Closing stores both options.
namespace {

// Walks the menu resource depth first and appends id and shortcut for each command that has a
// shortcut written. Children are visited whatever kind the item is, so shortcuts in nested popups
// are found too.
void CollectMenuKeys(const std::vector<VUIMenuResource::Item>& items, std::vector<std::pair<UINT, QString>>& keys)
{
    for (const VUIMenuResource::Item& item : items) {
        if (item.m_kind == VUIMenuResource::Item::Command && !item.m_strShortcut.isEmpty())
            keys.emplace_back(item.m_nID, item.m_strShortcut);
        CollectMenuKeys(item.m_children, keys);
    }
}

} // namespace

// The menu bar shows its keys from the keyboard tables, which send every key
// the menus were written with: started, each item still shows its own.
TEST(MainFrameTest, TheMenuBarShowsTheKeysTheTablesSend)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    VUICommandBars* bars = app->GetMainFrame()->GetCommandBars();
    const VUIMenuResource* menu = VUIMenuResource::Find(101);
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<UINT, QString>> written;
    CollectMenuKeys(menu->GetItems(), written);
    ASSERT_FALSE(written.empty());
    for (const auto& [id, text] : written) {
        QAction* action = bars->GetAction(id);
        ASSERT_NE(action, nullptr) << id;
        // An action may hold several shortcuts, so the written one has to be among them and need
        // not be the first.
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(text)))
            << id << " " << text.toStdString() << " shows "
            << action->shortcut().toString().toStdString();
    }
    app->ExitInstance();
}

TEST(MainFrameTest, ToolbarTooltipsFollowTheirTwoOptions)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    frame->show();
    QCoreApplication::processEvents();
    VUICommandBars* bars = frame->GetCommandBars();
    QToolBar* standard = bars->GetToolBar(CMainFrame::kStandardBar);
    ASSERT_NE(standard, nullptr);
    QToolButton* save = nullptr;
    // The button is found by the command id in its default action's data, which does not depend on
    // its place in the bar.
    for (QToolButton* button : standard->findChildren<QToolButton*>())
        if (button->defaultAction() && button->defaultAction()->data().toUInt() == 57603)
            save = button;
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(bars->GetToolbarTooltips()) << "on in a fresh profile";
    EXPECT_TRUE(bars->GetTooltipAccelerators());
    // Taken in the platform's own notation and put into the expected text, so the test does not
    // assume how keys are spelled.
    const QString shortcut = save->defaultAction()->shortcut().toString(QKeySequence::NativeText);
    ASSERT_FALSE(shortcut.isEmpty()) << "Save has its keys";

    struct Row
    {
        bool tooltips;
        bool accelerators;
        QString shown;
    };
    // An empty text means that no tooltip may appear, even with the shortcut option on. The order
    // matters: the last row leaves tooltips off and shortcuts on, and these are the values stored
    // and read back below.
    const Row rows[] = {
        {true, true, QStringLiteral("<b>Save (%1)</b><br>Save the active site").arg(shortcut)},
        {true, false, QStringLiteral("<b>Save</b><br>Save the active site")},
        {false, true, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown.toStdString());
        bars->SetToolbarTooltips(row.tooltips);
        bars->SetTooltipAccelerators(row.accelerators);
        QToolTip::hideText();
        // Qt may take a moment to hide a tooltip. Without the wait, the text of the row before
        // could be taken for this row's.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
        const QPoint centre = save->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, save->mapToGlobal(centre));
        // Sent straight to the button, so no mouse has to rest on it.
        QApplication::sendEvent(save, &help);
        QCoreApplication::processEvents();
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), row.shown);
    }
    QToolTip::hideText();

    frame->SaveWindowState();
    // Both start at -1, so a setting that was not stored fails the checks instead of passing as 0
    // or 1.
    int tooltips = -1, accelerators = -1;
    GetAppAttributes()->Get(CString(u"EnableToolbarTooltip"), tooltips);
    GetAppAttributes()->Get(CString(u"ShowTooltipAccelerators"), accelerators);
    EXPECT_EQ(tooltips, 0);
    EXPECT_EQ(accelerators, 1);
    app->ExitInstance();
    // The first program is gone before the next one starts in the same environment.
    app.reset();
    // The next start reads them back.
    auto next = env.MakeApp();
    ASSERT_TRUE(next->InitInstance());
    // A fresh profile has tooltips on, so finding them off shows that the stored value was read.
    EXPECT_FALSE(next->GetMainFrame()->GetCommandBars()->GetToolbarTooltips());
    EXPECT_TRUE(next->GetMainFrame()->GetCommandBars()->GetTooltipAccelerators());
    next->ExitInstance();
}
