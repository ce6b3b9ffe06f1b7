// The end of the desktop session and the frame's own context menu, in the
// started program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QToolBar>

#include "AppTestSupport.h"
#include "app/AppStartupWizardHost.h"
#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "document/MultiDocTemplate.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/VUITheme.h"
#include "settings/AppAttributesMgr.h"
#include "ui/panels/DNDockRenderer.h"
#include "ui/panels/TZDockTabManager.h"
#include "wizard/StartupWizardWeb.h"

namespace {

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

std::size_t OpenSites(DornelApp& app)
{
    return app.GetDocTemplate() ? app.GetDocTemplate()->GetDocuments().size() : 0;
}

// The context menu the frame opened, if it opened one.
QMenu* ShownFrameMenu(CMainFrame& frame)
{
    for (QMenu* menu : frame.findChildren<QMenu*>())
        if (menu->objectName() == QStringLiteral("MainFrame") && menu->isVisible())
            return menu;
    return nullptr;
}

void RightClick(CMainFrame& frame, const QPoint& global)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, frame.mapFromGlobal(global), global);
    QApplication::sendEvent(&frame, &event);
    Settle();
}

void CloseMenus(CMainFrame& frame)
{
    for (QMenu* menu : frame.findChildren<QMenu*>())
        if (menu->isVisible())
            menu->close();
    Settle();
}

} // namespace

// The session may end unless a dialog is up; the start-up wizard does not
// hold it up and is ended. An allowed end records the sites for the next
// start, closes them, stores the window and closes it; after a refusal the
// end does nothing.
TEST(MainFrameSession, ASessionEndsUnlessADialogIsUp)
{
    enum class Up
    {
        Nothing,
        Dialog,
        Wizard,
        // A dialog the running wizard opened (its template chooser).
        WizardPage,
    };
    struct Row
    {
        const char* name;
        Up up;
        bool allowed;
    };
    const Row rows[] = {
        {"nothing up", Up::Nothing, true},
        {"a dialog up", Up::Dialog, false},
        {"the start-up wizard up", Up::Wizard, true},
        {"a page of the running wizard up", Up::WizardPage, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppTestEnvironment env;
        auto app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        CMainFrame* frame = app->GetMainFrame();
        frame->show();
        Settle();
        ASSERT_EQ(OpenSites(*app), 1u);
        std::unique_ptr<QDialog> dialog;
        std::unique_ptr<StartupWizardWeb> running;
        AppStartupWizardHost host(*app);
        if (row.up == Up::Dialog)
            dialog = std::make_unique<QDialog>(frame);
        else if (row.up == Up::Wizard)
            dialog = std::make_unique<StartupWizardWeb>(host, frame);
        else if (row.up == Up::WizardPage) {
            running = std::make_unique<StartupWizardWeb>(host, frame);
            app->SetRunningStartupWizard(running.get());
            dialog = std::make_unique<QDialog>(running.get());
        }
        if (dialog) {
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->show();
            Settle();
            ASSERT_EQ(QApplication::activeModalWidget(), dialog.get());
        }
        env.User().Set(CString(), CString(u"MainWindow"), QByteArray());

        int asked = 0;
        EXPECT_EQ(frame->OnQueryEndSession([&asked] { return ++asked > 0; }), row.allowed);
        const std::vector<UINT> message =
            row.allowed ? std::vector<UINT>{} : std::vector<UINT>{CMainFrame::kCannotEndSession};
        EXPECT_EQ(env.m_boxes.GetShownIds(), message);
        EXPECT_EQ(asked, row.allowed ? 0 : 1) << "the user is asked for only to say why not";

        frame->OnEndSession(true);
        Settle();
        QByteArray placement;
        const bool stored = env.User().Get(CString(), CString(u"MainWindow"), placement) && !placement.isEmpty();
        const CString recorded = env.User().GetString(CString(u"Restart data"), CString(u"file00t"));
        if (row.allowed) {
            EXPECT_EQ(OpenSites(*app), 0u) << "the sites are closed without asking";
            EXPECT_FALSE(recorded.IsEmpty()) << "the site is recorded for the next start";
            EXPECT_TRUE(stored) << "the window is stored";
            EXPECT_FALSE(frame->isVisible()) << "the window closes";
        } else {
            EXPECT_EQ(OpenSites(*app), 1u);
            EXPECT_TRUE(recorded.IsEmpty());
            EXPECT_FALSE(stored);
            EXPECT_TRUE(frame->isVisible());
            EXPECT_TRUE(dialog->isVisible()) << "the dialog the user is in stays";
        }
        if (row.up == Up::Wizard) {
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), static_cast<int>(StartupWizardWeb::kEndSession));
        }
        if (row.up == Up::WizardPage)
            EXPECT_EQ(running->result(), static_cast<int>(StartupWizardWeb::kEndSession)) << "the wizard is ended";
        dialog.reset();
        app->SetRunningStartupWizard(nullptr);
        running.reset();
        app->ExitInstance();
    }
}

// A right click on the frame outside the windows and bars opens
// "MainFrame" with the bars listed in its Toolbars menu; over a toolbar and
// in print preview it does not.
TEST(MainFrameSession, TheFramesMenuOpensOutsideTheBarsAndNotInPrintPreview)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    frame->resize(1000, 700);
    frame->show();
    Settle();
    CTessaryStatusBar* status = frame->GetMessageBar();
    ASSERT_NE(status, nullptr);
    const QPoint onStatus = status->mapToGlobal(QPoint(status->width() - 4, status->height() / 2));

    RightClick(*frame, onStatus);
    QMenu* menu = ShownFrameMenu(*frame);
    ASSERT_NE(menu, nullptr) << "the frame's menu opens";
    QMenu* toolbars = nullptr;
    QMenu* studioTabs = nullptr;
    std::vector<UINT> commands;
    for (QAction* action : menu->actions()) {
        const QString text = action->text().remove(QLatin1Char('&'));
        if (action->menu() && text == QStringLiteral("Toolbars"))
            toolbars = action->menu();
        else if (action->menu() && text == QStringLiteral("Studio Tabs"))
            studioTabs = action->menu();
        else if (!action->menu())
            commands.push_back(action->data().toUInt());
    }
    // The studio's tabs by their panels' commands, each enabled with its
    // panel there.
    ASSERT_NE(studioTabs, nullptr);
    std::vector<UINT> tabs;
    for (QAction* action : studioTabs->actions())
        if (const UINT id = action->data().toUInt(); id >= 38000 && id <= 38099) {
            tabs.push_back(id);
            EXPECT_TRUE(action->isEnabled()) << id;
        }
    EXPECT_EQ(tabs, (std::vector<UINT>{38003, 38004, 38010, 38020, 38011, 38019, 38006, 38018, 38015, 38000, 38001,
                                       38002, 38007, 38022, 38005, 38013, 38014}));
    EXPECT_EQ(commands, std::vector<UINT>{35311}) << "Rulers, then the popups";
    ASSERT_NE(toolbars, nullptr);
    QToolBar* standard = frame->GetCommandBars()->GetToolBar(CMainFrame::kStandardBar);
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(toolbars->actions().contains(standard->toggleViewAction()));
    for (QAction* action : toolbars->actions())
        EXPECT_NE(action->data().toUInt(), 59392u) << "the placeholder gives way to the list";
    // The list hides a bar as the toolbar's own list does.
    ASSERT_TRUE(standard->isVisible());
    standard->toggleViewAction()->trigger();
    EXPECT_FALSE(standard->isVisible());
    standard->toggleViewAction()->trigger();
    CloseMenus(*frame);

    RightClick(*frame, standard->mapToGlobal(standard->rect().center()));
    EXPECT_EQ(ShownFrameMenu(*frame), nullptr) << "over a toolbar";
    CloseMenus(*frame);
    // The toolbar's own list holds the bars, each of which it can switch;
    // the studio's panes are not listed there as items that stay grey.
    {
        std::unique_ptr<QMenu> list(frame->createPopupMenu());
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->actions().contains(standard->toggleViewAction()));
        for (QAction* action : list->actions()) {
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            EXPECT_NE(qobject_cast<QToolBar*>(action->parent()), nullptr) << action->text().toStdString();
        }
    }

    ASSERT_TRUE(frame->OnCmdMsg(DornelView::kPrintPreview, CN_COMMAND));
    Settle();
    ASSERT_TRUE(frame->IsInPreviewMode());
    RightClick(*frame, frame->GetMessageBar()->mapToGlobal(QPoint(4, 4)));
    EXPECT_EQ(ShownFrameMenu(*frame), nullptr) << "in print preview";
    CloseMenus(*frame);
    ASSERT_TRUE(frame->OnCmdMsg(DornelView::kPrintPreview, CN_COMMAND));
    Settle();
    app->ExitInstance();
}

// The desktop's theme change puts the program's own look back, from the
// "UI Theme" setting as it stands then, on the studio's splitters as well.
TEST(MainFrameSession, ADesktopThemeChangeAppliesTheProgramsTheme)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    const int started = frame->GetThemeIndex();
    const int other = started == 1 ? 2 : 1;
    GetAppAttributes()->Set(CString(u"UI Theme"), other);
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(frame, &change);
    Settle();
    EXPECT_EQ(frame->GetThemeIndex(), other);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), VUITheme::Palette(other).color(QPalette::Window));
    // The studio's splitters take the new face colour too.
    const QColor face = VUITheme::Palette(other).color(QPalette::Active, QPalette::Button);
    ASSERT_NE(face, VUITheme::Palette(started).color(QPalette::Active, QPalette::Button));
    ASSERT_NE(frame->GetDockTabManager(), nullptr);
    ASSERT_NE(frame->GetDockTabManager()->GetRenderer(), nullptr);
    EXPECT_EQ(frame->GetDockTabManager()->GetRenderer()->GetColour(0), face);
    GetAppAttributes()->Set(CString(u"UI Theme"), started);
    frame->OnThemeChanged();
    EXPECT_EQ(frame->GetThemeIndex(), started);
    app->ExitInstance();
}
