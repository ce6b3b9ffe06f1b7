#include "platform/ui/CView.h"

#include <QWidget>

#include "platform/mfc/CDocument.h"

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* /*sender*/, LONG /*hint*/, CObject* /*hintObject*/)
{
    if (QWidget* widget = GetWidget())
        widget->update();
}

void CView::OnActivateView(bool /*activate*/, CView* /*activated*/, CView* /*deactivated*/) {}

bool CView::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (CCmdTarget::OnCmdMsg(id, code, extra, info))
        return true;
    // Documents that take commands are command targets of their own.
    auto* document = dynamic_cast<CCmdTarget*>(m_pDocument);
    return document && document->OnCmdMsg(id, code, extra, info);
}
