/*
 * Finds which document window is active and sends commands, document queries and activation
 * changes to it before the frame itself answers. Activations arrive by signal from the MDI area
 * and are passed on as a pair, the window left and then the window entered. The other queries ask
 * the area anew through MDIGetActive, whose cast to a document window is cached in AsChild.
 */
#include "platform/ui/CMDIFrameWnd.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <algorithm>

#include "platform/ui/CMDIChildWnd.h"

CMDIFrameWnd::CMDIFrameWnd(QWidget* parent) : QMainWindow(parent) {}

CMDIFrameWnd::~CMDIFrameWnd()
{
    // Closing the widgets below sends activations to a frame half gone.
    QObject::disconnect(m_activation);
}

void CMDIFrameWnd::SetMdiArea(QMdiArea* area, QWidget* host)
{
    m_pMdiArea = area;
    setCentralWidget(host ? host : area);
    // A second call must drop the earlier connection, or the old area would go on reporting
    // activations.
    QObject::disconnect(m_activation);
    m_activation = QObject::connect(area, &QMdiArea::subWindowActivated, this,
                     [this](QMdiSubWindow* window) { OnSubWindowActivated(window); });
}

void CMDIFrameWnd::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(window);
    if (child == m_pLastActive)
        return;
    // The window being left may be on its way out already.
    const std::vector<CMDIChildWnd*> open = GetChildFrames();
    // The kept pointer is only compared until the list shows it as a live document window. A
    // window under destruction no longer casts to CMDIChildWnd, so it is missing from the list and
    // gets no call.
    if (m_pLastActive && std::find(open.begin(), open.end(), m_pLastActive) != open.end())
        m_pLastActive->OnMDIActivate(false);
    m_pLastActive = child;
    if (child)
        child->OnMDIActivate(true);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(bool* maximized) const
{
    if (maximized)
        *maximized = false;
    if (!m_pMdiArea)
        return nullptr;
    QMdiSubWindow* window = m_pMdiArea->activeSubWindow();
    if (window && window->isHidden())
        window = nullptr;
    if (!window) {
        // Without the focus the area answers nothing; the top shown window
        // is meant (a window made but not yet shown is not).
        const QList<QMdiSubWindow*> order = m_pMdiArea->subWindowList(QMdiArea::StackingOrder);
        // Stacking order runs from the bottom window to the top one, so the walk starts at the
        // end.
        for (auto it = order.rbegin(); it != order.rend() && !window; ++it)
            if (!(*it)->isHidden())
                window = *it;
    }
    CMDIChildWnd* child = AsChild(window);
    if (child && maximized)
        *maximized = child->isMaximized();
    return child;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<CMDIChildWnd*> frames;
    if (!m_pMdiArea)
        return frames;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* child = dynamic_cast<CMDIChildWnd*>(window))
            frames.push_back(child);
    }
    return frames;
}

CMDIChildWnd* CMDIFrameWnd::AsChild(QMdiSubWindow* window) const
{
    if (!window)
        return nullptr;
    // The sub-window part of a dying window can still be in the area; its cast is made afresh and
    // not kept.
    if (window == CMDIChildWnd::GetLastDestroyed())
        return dynamic_cast<CMDIChildWnd*>(window);
    // The count guards against a reused address: one window destroyed and another made in its
    // place moves it by two, so the old cast is not returned. A null answer is kept as well, hence
    // the separate flag.
    if (!m_bCastKept || window != m_pCastWindow || m_nCastLifeChanges != CMDIChildWnd::GetLifeChanges()) {
        m_pCastWindow = window;
        m_pCastChild = dynamic_cast<CMDIChildWnd*>(window);
        m_nCastLifeChanges = CMDIChildWnd::GetLifeChanges();
        m_bCastKept = true;
    }
    return m_pCastChild;
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    // The cast gives both branches one type, as the two window classes do not convert to each
    // other.
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

bool CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(id, code, extra, info))
        return true;
    return CFrameWnd::OnCmdMsg(id, code, extra, info);
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event)
{
    if (OnClose())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}
