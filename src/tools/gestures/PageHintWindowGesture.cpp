/*
 * Moves the hint's open window, keeping its size: each step shifts the copied rectangle, snaps it
 * and stores its corner if the tool accepts the place.
 */
#include "tools/gestures/PageHintWindowGesture.h"

#include "app/view/DornelView.h"
#include "model/CPageHint.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"
#include "tools/shape/PageHintEditTool.h"

void PageHintWindowGesture::Prepare(CPageHint& hint)
{
    hint.SetOpen(true);
}

void PageHintWindowGesture::Place(CPageHint& hint, const CPageHint& working, const CSize& offset)
{
    const int pixel = HintTool().PixelSize();
    // The size is held in pixels but the location is not, so 200 pixels at 15 units each become
    // 3000.
    CRect rect(working.GetWindowLocation(),
               CSize(working.GetWindowSize().cx * pixel, working.GetWindowSize().cy * pixel));
    rect.OffsetRect(offset.cx, offset.cy);
    if (DornelView* view = View())
        Snapper::SnapRectMove(*view, hint.GetSpread(), rect, SelectTool::kDragSnapKinds, 3);
    if (HintTool().AcceptsPlace(hint, rect))
        hint.SetWindowLocation(rect.TopLeft());
}

void PageHintWindowGesture::Click(CPageHint& hint)
{
    hint.SetOpen(true);
}
