#pragma once

#include <QCoreApplication>

#include <memory>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/ui/CMDIChildWnd.h"

// The program as it starts: the main window with its bars and a new site's
// window, whose page view is active.
class RunningProgram
{
public:
    RunningProgram() : m_app(m_env.MakeApp())
    {
        m_bStarted = m_app->InitInstance();
        QCoreApplication::processEvents();
    }
    ~RunningProgram()
    {
        if (m_bStarted)
            m_app->ExitInstance();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool IsStarted() const { return m_bStarted; }
    CMainFrame* Frame() const { return m_app->GetMainFrame(); }
    // The active site window's page view; null when there is none.
    DornelView* View() const
    {
        CMDIChildWnd* child = Frame() ? Frame()->MDIGetActive() : nullptr;
        return child ? dynamic_cast<DornelView*>(child->GetActiveView()) : nullptr;
    }
    DornelDoc* Document() const { return View() ? dynamic_cast<DornelDoc*>(View()->GetDocument()) : nullptr; }

private:
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    bool m_bStarted = false;
};
