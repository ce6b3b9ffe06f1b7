/*
 * Passes option changes on to the running program; tab settings are applied only while a main
 * frame with a tab manager exists.
 */
#include "app/AppOptionsHost.h"

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "ui/panels/TZDockTabManager.h"

void AppOptionsHost::SetRecentFileCount(int count)
{
    m_app.SetRecentFileCount(count);
}

void AppOptionsHost::ApplyTabSettings()
{
    if (CMainFrame* frame = m_app.GetMainFrame())
        if (TZDockTabManager* tabs = frame->GetDockTabManager())
            tabs->ApplySettings();
}

IStudioTabs* AppOptionsHost::GetStudioTabs() const
{
    CMainFrame* frame = m_app.GetMainFrame();
    // Null before there is a main frame.
    return frame ? frame->GetDockTabManager() : nullptr;
}
