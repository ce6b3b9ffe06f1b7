/*
 * Selects by the dragged rectangle on release, passing the mouse flags on to the tool. The outline
 * appears only on a client DC, converted from paper to client coordinates.
 */
#include "tools/gestures/MarqueeGesture.h"

#include "app/view/DornelView.h"
#include "platform/ui/CRenderClientDC.h"
#include "tools/SelectTool.h"

MarqueeGesture::MarqueeGesture(SelectTool& tool) : DragGesture(tool)
{
}

void MarqueeGesture::Finish(UINT flags)
{
    Tool().SelectInRect(flags, Tool().GetDragRect(true));
}

void MarqueeGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    DornelView* view = View();
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface); client && view)
        client->DrawFocusRect(view->PaperToClientRect(Tool().GetDragRect(true)));
}
