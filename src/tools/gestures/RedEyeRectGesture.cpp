/*
 * Keeps a view-update bracket open for the length of the drag and draws a focus rectangle over the
 * dragged area. Finish, Cancel and the destructor all close the bracket through CloseBracket.
 * ToPixels is independent of the drag state.
 */
#include "tools/gestures/RedEyeRectGesture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/view/DornelView.h"
#include "model/pictures/BitmapObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/CRenderClientDC.h"
#include "tools/SelectTool.h"

RedEyeRectGesture::~RedEyeRectGesture()
{
    CloseBracket();
}

void RedEyeRectGesture::Start(UINT)
{
    Mouse().BeginViewUpdate();
    m_bBracketOpen = true;
}

void RedEyeRectGesture::CloseBracket()
{
    // The flag is cleared as it is tested, so Finish followed by the destructor ends the update
    // once.
    if (!std::exchange(m_bBracketOpen, false))
        return;
    Mouse().EndViewUpdate();
}

void RedEyeRectGesture::Finish(UINT)
{
    CloseBracket();
}

void RedEyeRectGesture::Cancel()
{
    CloseBracket();
}

void RedEyeRectGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    DornelView* view = View();
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface); client && view)
        client->DrawFocusRect(view->PaperToClientRect(Mouse().GetDragRect(true)));
}

CRect RedEyeRectGesture::ToPixels(BitmapObject& bitmap, const CRect& paper)
{
    // Page, then the object's own units, then the picture's pixels.
    V2DLtGeneral toPixels(bitmap.GetScale().GetX(), 0, 0, bitmap.GetScale().GetY(), 0, 0);
    // Scale first, then world, leads from pixels to the page; the inverse leads back.
    toPixels += bitmap.GetWorldTransform();
    if (!toPixels.IsInvertible())
        return CRect();
    const V2DLtGeneral inverse = toPixels.GetInverse();
    double x0 = paper.left, y0 = paper.top, x1 = paper.right, y1 = paper.bottom;
    inverse.ApplyTo(x0, y0);
    inverse.ApplyTo(x1, y1);
    // Corners are sorted because a mirrored picture swaps them, then floored: 10.2 to 14.9 becomes
    // 10 to 14.
    CRect pixels(LONG(std::floor(std::min(x0, x1))), LONG(std::floor(std::min(y0, y1))),
                 LONG(std::floor(std::max(x0, x1))), LONG(std::floor(std::max(y0, y1))));
    // A rectangle empty in either direction collapses to a point in both.
    if (paper.IsRectEmpty())
        pixels.right = pixels.left, pixels.bottom = pixels.top;
    return pixels;
}
