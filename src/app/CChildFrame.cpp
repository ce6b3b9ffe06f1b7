/*
 * Ties a document window to the main frame. Activation is broadcast through the main frame's hint
 * manager, closing detaches the view and, with the last window, closes the document, and a changed
 * title asks for new tabs. The main frame is looked up on each use; when there is none, the
 * reporting steps are skipped and the rest still runs.
 */
#include "app/CChildFrame.h"

#include "app/CMainFrame.h"
#include "app/view/DornelPrintPreviewView.h"
#include "app/view/DornelView.h"
#include "app/DornelApp.h"
#include "document/DornelDoc.h"
#include "document/HintManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/CView.h"

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

CMainFrame* CChildFrame::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(GetMDIFrame());
}

void CChildFrame::ActivateFrame(int cmdShow)
{
    if (cmdShow == -1) {
        if (CMainFrame* main = GetMainFrame()) {
            bool maximized = false;
            const CMDIChildWnd* active = main->MDIGetActive(&maximized);
            // With no active window, or a maximised one, the new window opens maximised; beside a
            // restored window cmdShow stays -1 and the base class decides.
            if (!active || maximized)
                cmdShow = SW_SHOWMAXIMIZED;
        }
    }
    CMDIChildWnd::ActivateFrame(cmdShow);
}

void CChildFrame::OnMDIActivate(bool activate)
{
    CMDIChildWnd::OnMDIActivate(activate);
    CMainFrame* main = GetMainFrame();
    if (!main || !GetActiveView())
        return;
    if (activate)
        main->GetHintManager().BroadcastViewActivate(GetActiveView());
    else
        main->GetHintManager().BroadcastViewDeactivate(GetActiveView());
}

bool CChildFrame::OnClose()
{
    // A preview showing here ends first: the window closes on its page view.
    if (auto* preview = dynamic_cast<DornelPrintPreviewView*>(GetActiveView()))
        preview->RunCloseProc();
    // Fetched again, since ending the preview can change the active view.
    CView* view = GetActiveView();
    CDocument* document = view ? view->GetDocument() : nullptr;
    if (!document)
        return true;
    if (!document->CanCloseFrame(this))
        return false;
    // One other frame on the document is enough to make this false; without a frame list it stays
    // true.
    bool last = true;
    if (CDocTemplate::IFrames* frames = CDocTemplate::GetFrames()) {
        for (CFrameWnd* other : frames->GetViewFrames(*document))
            last = last && other == this;
    }
    if (CMainFrame* main = GetMainFrame())
        main->GetHintManager().BroadcastViewDeactivate(view);
    // The view lets go first, so nothing reaches a closed document.
    if (auto* page = dynamic_cast<DornelView*>(view))
        page->OnDestroy();
    view->SetDocument(nullptr);
    if (last)
        document->OnCloseDocument();
    return true;
}

void CChildFrame::OnUpdateFrameTitle(bool /*addToTitle*/)
{
    auto* document = dynamic_cast<DornelDoc*>(GetActiveDocument());
    const QString title = document ? document->GetFrameTitle().ToQString() : QString();
    // Idle processing calls this for each window, so an unchanged title must return before it asks
    // for a tab rebuild.
    if (windowTitle() == title)
        return;
    setWindowTitle(title);
    if (CMainFrame* main = GetMainFrame())
        main->RequestTabRebuild();
}
