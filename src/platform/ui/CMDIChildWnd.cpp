/*
 * Ties a view to a Qt sub window and turns show and close requests into the frame's own calls. The
 * constructor and destructor also keep two statics, a count of windows made and destroyed and the
 * address destroyed last, by which CMDIFrameWnd::AsChild knows when a kept cast has gone stale.
 */
#include "platform/ui/CMDIChildWnd.h"

#include "platform/mfc/CWinApp.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CView.h"

CMDIChildWnd::CMDIChildWnd(QWidget* parent) : QMdiSubWindow(parent)
{
    ++s_nLifeChanges;
    // A new window may get the address of the one destroyed last; left marked, its cast would be
    // made afresh at every request.
    if (s_pLastDestroyed == this)
        s_pLastDestroyed = nullptr;
    setAttribute(Qt::WA_DeleteOnClose);
}

CMDIChildWnd::~CMDIChildWnd()
{
    ++s_nLifeChanges;
    s_pLastDestroyed = this;
}

void CMDIChildWnd::SetView(CView* view)
{
    view->SetParentFrame(this);
    setWidget(view->GetWidget());
    SetActiveView(view);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return mdiArea() ? dynamic_cast<CMDIFrameWnd*>(mdiArea()->window()) : nullptr;
}

void CMDIChildWnd::OnMDIActivate(bool activate)
{
    if (CView* view = GetActiveView())
        view->OnActivateView(activate, activate ? view : nullptr, activate ? nullptr : view);
}

void CMDIChildWnd::ActivateFrame(int cmdShow)
{
    switch (cmdShow) {
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        showMinimized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        showNormal();
        break;
    default:
        show();
    }
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CMDIChildWnd::closeEvent(QCloseEvent* event)
{
    if (OnClose())
        QMdiSubWindow::closeEvent(event);
    else
        event->ignore();
}
