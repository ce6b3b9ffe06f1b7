#include "app/MainFrameHintSite.h"

#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "platform/ui/CMDIChildWnd.h"

CView* MainFrameHintSite::GetActiveView()
{
    // The main frame shows no view of its own: what the panels follow is
    // the active site window's view.
    CMDIChildWnd* child = m_frame.MDIGetActive();
    return child ? child->GetActiveView() : nullptr;
}

IHintFrame* MainFrameHintSite::GetActiveFrame()
{
    return nullptr;
}

IHintFrame::ViewKind MainFrameHintSite::GetViewKind(CView* view)
{
    return dynamic_cast<DornelView*>(view) ? ViewKind::Page : ViewKind::Other;
}

DornelDoc* MainFrameHintSite::GetViewDocument(CView* view)
{
    return view ? dynamic_cast<DornelDoc*>(view->GetDocument()) : nullptr;
}
