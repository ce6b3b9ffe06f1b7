/*
 * Starts the program afresh for each test and collects its main frame, active view, document and
 * Publish drop-down. Tests send commands and updates through the frame, then read the outcome from
 * the document, the drop-down or the scripted services.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QToolBar>

#include <memory>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/cmdtargets/FileCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"

// The program started with a new site window: its main frame routes to
// the page view and the view's whole chain of command targets.
class PublishCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        constexpr UINT kStandardBar = 100;
        // Both resets are static calls made before the program starts, so that no earlier test's
        // choice shows; the first update then makes the drop-down stand for 34378.
        FileCmdTarget::ResetLastPublishCommand();
        HTMLExportFolderDlg::ResetRemembered();
        m_pApp = m_env.MakeApp();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pFrame = m_pApp->GetMainFrame();
        ASSERT_NE(m_pFrame, nullptr);
        QCoreApplication::processEvents();
        CMDIChildWnd* child = m_pFrame->MDIGetActive();
        m_pView = child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(m_pView, nullptr);
        m_pDocument = dynamic_cast<DornelDoc*>(m_pView->GetDocument());
        ASSERT_NE(m_pDocument, nullptr);
        VUICommandBars* bars = m_pFrame->GetCommandBars();
        QToolBar* standard = bars->GetToolBar(kStandardBar);
        ASSERT_NE(standard, nullptr);
        m_pDropDown = dynamic_cast<CXTPControlPopup*>(bars->GetCommandBar(*standard)->FindControl(35462));
        ASSERT_NE(m_pDropDown, nullptr);
    }

    void TearDown() override { FileCmdTarget::ResetLastPublishCommand(); }

    // The state an update of the control gives, as the toolbars ask at idle.
    bool UpdateEnables(CXTPControl& control)
    {
        // Built on the control and not on a bare id, so the update can use and change its execute
        // id: in document mode 1, 0 goes out as 35462 and comes back as 34378.
        CXTPControlCmdUI ui(control);
        ui.DoUpdate(m_pFrame, true);
        return ui.IsEnabled();
    }

    CXTPControl& Item(UINT id) { return *m_pDropDown->GetCommandBar()->FindControl(id); }

    // Declared before m_pApp and so destroyed after it: the environment outlives the application
    // it made. The raw pointers below are borrowed and are not deleted here.
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    DornelView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
    CXTPControlPopup* m_pDropDown = nullptr;
};
