/*
 * Turns the drag since the press into a limited pan vector and runs it as a command, unrecorded
 * for a preview and inside a transaction for the release. The limit is worked out in the picture's
 * own axes, then mapped back to the page.
 */
#include "tools/gestures/PicturePanGesture.h"

#include <algorithm>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/SelectTool.h"

namespace {

// How far one edge pair may move along an axis: a wider picture keeps
// covering the frame, a narrower one keeps inside it.
LONG Limit(LONG wanted, LONG frameNear, LONG frameFar, LONG pictureNear, LONG pictureFar)
{
    LONG low = frameFar - pictureFar, high = frameNear - pictureNear;
    // std::clamp needs low <= high. Frame 0 to 100 with picture -20 to 150 gives -50 to 20, so a
    // wanted 40 becomes 20; picture 10 to 60 gives 40 and -10, which must be swapped.
    if (pictureFar - pictureNear < frameFar - frameNear)
        std::swap(low, high);
    return std::clamp(wanted, low, high);
}

CPoint Mapped(const V2DLtGeneral& transform, CPoint point)
{
    transform.ApplyTo(static_cast<POINT&>(point));
    return point;
}

} // namespace

CSize PicturePanGesture::LimitVector(DrawObject& picture, const CSize& vector)
{
    CRect frame = picture.HasClipArea() ? CRect(picture.GetClipArea().GetBBox()) : CRect(picture.GetBaseBBox(true));
    frame.NormalizeRect();
    RECT scaled{0, 0, picture.GetSize().cx, picture.GetSize().cy};
    picture.GetScale().ApplyTo(scaled);
    CRect image(scaled);
    image.NormalizeRect();
    const V2DLtGeneral world = picture.GetWorldTransform();
    if (!world.IsInvertible())
        return CSize(0, 0);
    const V2DLtGeneral toObject = world.GetInverse();
    // Mapping the origin as well and subtracting it removes the translation, leaving a pure
    // vector. The way back below does the same.
    const CPoint origin = Mapped(toObject, CPoint(0, 0));
    const CPoint moved = Mapped(toObject, CPoint(vector.cx, vector.cy));
    const CSize own(Limit(moved.x - origin.x, frame.left, frame.right, image.left, image.right),
                    Limit(moved.y - origin.y, frame.top, frame.bottom, image.top, image.bottom));
    const CPoint back0 = Mapped(world, CPoint(0, 0));
    const CPoint back = Mapped(world, CPoint(own.cx, own.cy));
    return CSize(back.x - back0.x, back.y - back0.y);
}

void PicturePanGesture::Apply(bool preview)
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    DrawObject* picture = selection ? selection->GetSingleObject() : nullptr;
    if (!picture || !view)
        return;
    const CPoint from = Mouse().GetPressPaperPoint();
    const CPoint to = Mouse().GetDragPoint();
    // The vector runs from the press, not from the last step, and the limits read the picture's
    // present place, so the base class must have put the picture back first or earlier steps would
    // count twice.
    const CSize vector = LimitVector(*picture, CSize(to.x - from.x, to.y - from.y));
    auto* pan = new PictureFrameCmd(PictureFrameCmd::Pan, vector);
    if (preview) {
        Run(pan, false);
        return;
    }
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(pan), selection);
}
