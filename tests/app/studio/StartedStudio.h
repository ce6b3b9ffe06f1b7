#pragma once

#include <QCoreApplication>
#include <QTest>

#include <memory>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/TZDockTabManager.h"

// The program started on the environment's user folders, closed as the
// user closes it.
class StartedStudio
{
public:
    explicit StartedStudio(AppTestEnvironment& env) : m_app(env.StartProgram())
    {
        QCoreApplication::processEvents();
    }
    ~StartedStudio() { Close(); }

    bool IsStarted() const { return m_app && m_app->GetMainFrame() && Tabs_(); }
    TZDockTabManager& TabManager() const { return *Tabs_(); }
    CMainFrame& Frame() const { return *m_app->GetMainFrame(); }
    DNDockPane* MasterPages() const { return Tabs_()->GetPane(TZDockTabManager::kMasterPages); }
    // The active site window's page view and its document; null without one.
    DornelView* View() const
    {
        CMDIChildWnd* child = m_app ? Frame().MDIGetActive() : nullptr;
        return child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
    }
    DornelDoc* Document() const { return View() ? dynamic_cast<DornelDoc*>(View()->GetDocument()) : nullptr; }
    void Run(UINT id) { VUICommandBars::DispatchCommand(Frame(), id); }
    // The panel of the show command, its tab brought to the front of its
    // group; null when the studio has no such tab.
    template <typename Panel> Panel* ShowPanel(UINT command)
    {
        DNDockPane* pane = TabManager().FindPaneByCommand(command);
        if (!pane)
            return nullptr;
        TabManager().SetFrontPane(pane);
        QCoreApplication::processEvents();
        return dynamic_cast<Panel*>(TabManager().FindPanelByCommand(command));
    }
    bool Enabled(UINT id) { return StateOf(id).IsEnabled(); }
    bool Checked(UINT id) { return StateOf(id).GetCheck() != 0; }
    void Close()
    {
        if (!m_app)
            return;
        if (m_app->GetMainFrame())
            m_app->GetMainFrame()->close();
        m_app->ExitInstance();
        m_app.reset();
    }

private:
    CCmdUI StateOf(UINT id)
    {
        CCmdUI ui(id);
        Frame().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui);
        return ui;
    }
    TZDockTabManager* Tabs_() const
    {
        return m_app && m_app->GetMainFrame() ? m_app->GetMainFrame()->GetDockTabManager() : nullptr;
    }
    std::unique_ptr<DornelApp> m_app;
};

// A press on a grid's cell dragged onto a point of the page view (in the
// view's own pixels) and released there, as a hand drags a swatch, style or
// design out of a panel.
inline void DragCellOntoPage(VorelUiGdi::CGridCtrl& grid, int cell, QWidget& page, const QPoint& client)
{
    const QPoint target = grid.viewport()->mapFromGlobal(page.mapToGlobal(client));
    const QPoint start = grid.GetItemRect(cell).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(grid.viewport(), start + QPoint(8, 0));
    QTest::mouseMove(grid.viewport(), target);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, target);
    QCoreApplication::processEvents();
}
