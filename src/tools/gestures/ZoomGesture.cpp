#include "tools/gestures/ZoomGesture.h"

#include <algorithm>

#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "tools/ZoomTool.h"

namespace {
// Narrower or lower than this many client pixels, a drag is a click.
constexpr int kClickPixels = 3;
} // namespace

ZoomGesture::ZoomGesture(ZoomTool& tool) : DragGesture(tool), m_zoomTool(tool)
{
}

void ZoomGesture::Finish(UINT flags)
{
    DornelView* view = View();
    if (!view)
        return;
    const bool out = (flags & ViewInput::MK_SHIFT) != 0;
    const CRect paper = m_zoomTool.GetDragRect(true);
    const CPoint topLeft = view->PaperToClient(CPoint(paper.left, paper.top));
    const CPoint bottomRight = view->PaperToClient(CPoint(paper.right, paper.bottom));
    if (bottomRight.x - topLeft.x < kClickPixels || bottomRight.y - topLeft.y < kClickPixels) {
        m_zoomTool.ZoomStep(!out);
        return;
    }
    if (!out) {
        view->SetZoomToRect(paper, true);
        return;
    }
    // Out: what is in sight now comes to fill the dragged rectangle, so the
    // view shows that much more round it.
    const CRect visible = view->GetVisiblePaperRect();
    const double grow = std::max(double(visible.Width()) / paper.Width(), double(visible.Height()) / paper.Height());
    const CPoint centre = paper.CenterPoint();
    const LONG halfWidth = LONG(visible.Width() * grow / 2);
    const LONG halfHeight = LONG(visible.Height() * grow / 2);
    view->SetZoomToRect(CRect(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight),
                        true);
}
