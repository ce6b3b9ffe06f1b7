/*
 * Drags a hint by its icon: the window state is set to 0 at the press, and each step shifts and
 * snaps a square taken from the copied location.
 */
#include "tools/gestures/PageHintIconGesture.h"

#include "app/view/DornelView.h"
#include "model/CPageHint.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"
#include "tools/shape/PageHintEditTool.h"

namespace {
constexpr int kIconPixels = 24;
} // namespace

void PageHintIconGesture::Prepare(CPageHint& hint)
{
    if (hint.GetWindowState() != 0)
        hint.SetWindowState(0);
}

void PageHintIconGesture::Place(CPageHint& hint, const CPageHint& working, const CSize& offset)
{
    // The icon has a fixed size on screen, so its side depends on the zoom: at 15 units a pixel it
    // is 360.
    const int side = kIconPixels * HintTool().PixelSize();
    CRect rect(working.GetLocation(), CSize(side, side));
    rect.OffsetRect(offset.cx, offset.cy);
    if (DornelView* view = View())
        Snapper::SnapRectMove(*view, hint.GetSpread(), rect, SelectTool::kDragSnapKinds, 3);
    // A refused place leaves the hint at the last accepted one.
    if (HintTool().AcceptsPlace(hint, rect))
        hint.SetLocation(rect.TopLeft());
}

void PageHintIconGesture::Click(CPageHint& hint)
{
    // A hint being edited stops being edited; otherwise it opens or closes.
    if (hint.GetWindowState() == 2)
        hint.SetWindowState(1);
    else
        hint.ToggleOpen();
}
