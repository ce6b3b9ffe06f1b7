/*
 * The frame works through a view it does not own: without one there is no active document,
 * commands start at the frame's own handlers and the first update is skipped.
 */
#include "platform/ui/CFrameWnd.h"

#include <QWidget>

#include "platform/mfc/CWinApp.h"
#include "platform/ui/CView.h"

void CFrameWnd::SetActiveView(CView* view)
{
    m_pActiveView = view;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

bool CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, code, extra, info))
        return true;
    if (CCmdTarget::OnCmdMsg(id, code, extra, info))
        return true;
    // Asked last, so that a view or frame can handle an id before the application does.
    if (RoutesToApplication()) {
        if (CWinApp* app = CWinApp::Get(); app && app->OnCmdMsg(id, code, extra, info))
            return true;
    }
    return false;
}

void CFrameWnd::OnUpdateFrameTitle(bool /*addToTitle*/) {}

void CFrameWnd::InitialUpdateFrame(CDocument* /*document*/, bool makeVisible)
{
    if (m_pActiveView)
        m_pActiveView->OnInitialUpdate();
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int /*cmdShow*/)
{
    // A frame without a widget is left as it is.
    if (QWidget* widget = GetWidget()) {
        widget->show();
        widget->raise();
        widget->activateWindow();
    }
}
