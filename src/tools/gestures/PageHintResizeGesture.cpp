/*
 * Resizes the hint's window by one handle: each step rebuilds the rectangle from the copy, moves
 * the handle's edges, snaps them, applies the least size and stores the result if the tool accepts
 * it.
 */
#include "tools/gestures/PageHintResizeGesture.h"

#include <algorithm>

#include "app/view/DornelView.h"
#include "model/CPageHint.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"
#include "tools/shape/PageHintEditTool.h"

PageHintResizeGesture::PageHintResizeGesture(PageHintEditTool& tool, CPageHint& hint, int handle)
    : PageHintGesture(tool, hint), m_nHandle(handle)
{
}

void PageHintResizeGesture::Prepare(CPageHint& hint)
{
    hint.SetOpen(true);
}

void PageHintResizeGesture::Place(CPageHint& hint, const CPageHint& working, const CSize& offset)
{
    const int pixel = HintTool().PixelSize();
    const CRect start(working.GetWindowLocation(),
                      CSize(working.GetWindowSize().cx * pixel, working.GetWindowSize().cy * pixel));
    CRect rect = start;
    Snapper::MoveHandleEdges(m_nHandle, rect, offset);
    if (DornelView* view = View())
        Snapper::SnapRectResize(*view, hint.GetSpread(), m_nHandle, rect, SelectTool::kDragSnapKinds, 3);
    // A handle dragged past the opposite edge turns the rectangle inside out; the size tests below
    // need positive sides.
    rect.NormalizeRect();
    // A side that would be too small stops at the least size, the edge
    // across from the handle staying where it was.
    const int least = PageHintEditTool::kMinimumWindow * pixel;
    // With a least width of 150 and a start from 100 to 300, a left handle dragged to 250 leaves
    // 50, so the window becomes 150 to 300.
    if (rect.Width() < least) {
        if (Snapper::IsLeftHandle(m_nHandle))
            rect.left = start.right - least, rect.right = start.right;
        else
            rect.left = start.left, rect.right = start.left + least;
    }
    if (rect.Height() < least) {
        if (Snapper::IsTopHandle(m_nHandle))
            rect.top = start.bottom - least, rect.bottom = start.bottom;
        else
            rect.top = start.top, rect.bottom = start.top + least;
    }
    if (!HintTool().AcceptsPlace(hint, rect))
        return;
    hint.SetWindowLocation(rect.TopLeft());
    // The size is stored in whole pixels and the division drops the rest: 1130 units at 15 a pixel
    // give 75.
    hint.SetWindowSize(CSize(std::max<LONG>(PageHintEditTool::kMinimumWindow, rect.Width() / pixel),
                             std::max<LONG>(PageHintEditTool::kMinimumWindow, rect.Height() / pixel)));
}

void PageHintResizeGesture::Click(CPageHint& hint)
{
    hint.SetOpen(true);
}
