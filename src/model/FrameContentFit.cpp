#include "model/FrameContentFit.h"

#include <cmath>

#include "model/DrawObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CheckedNumbers.h"

namespace {

constexpr int kAlignmentFlags[] = {17, 18, 20, 33, 34, 36, 65, 66, 68};

LONG RoundHalfUp(double value)
{
    return Kernel::ClampToInt(std::floor(value + 0.5));
}

void ClipToRect(DrawObject* frame, const CRect& rect)
{
    if (frame->HasClipArea())
        return;
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve clip;
    clip.AddCurve(curve);
    frame->SetClipArea(clip, true);
}

// An empty stored size cannot be scaled from, nor content scaled to nothing
// (no later scaling would bring it back): the content keeps its scale.
bool SetContentScale(DrawObject* frame, double width, double height)
{
    const CSize& size = frame->GetSize();
    if (size.cx == 0 || size.cy == 0 || width == 0 || height == 0)
        return false;
    frame->SetScale(V2DLtScale(width / size.cx, height / size.cy));
    frame->InvalidateBounds(DrawObject::InvalidateDelay);
    return true;
}

// Where content of that length starts on a span by the flags 1 (near),
// 2 (centred) and 4 (far); at 0 without one.
LONG AlignedStart(LONG from, LONG to, LONG length, int flags)
{
    if (flags & 1)
        return from;
    if (flags & 2)
        return from + (to - from - length) / 2;
    if (flags & 4)
        return to - length;
    return 0;
}

} // namespace

int FrameAlignmentFlags(int alignment)
{
    return alignment >= 0 && alignment < 9 ? kAlignmentFlags[alignment] : 0;
}

void FitContentNatural(DrawObject* frame, const CRect& rect)
{
    if (!frame)
        return;
    const CSize natural = frame->GetNaturalSize();
    SetContentScale(frame, natural.cx, natural.cy);
    ClipToRect(frame, rect);
    frame->SetNoScale(true);
}

void FitContentScaled(DrawObject* frame, const CRect& rect, bool max)
{
    if (!frame)
        return;
    const CSize natural = frame->GetNaturalSize();
    if (natural.cx != 0 && natural.cy != 0 && rect.Height() != 0) {
        // Single precision, as the picture kinds fit their frames.
        const float contentRatio = static_cast<float>(natural.cx) / static_cast<float>(natural.cy);
        const float frameRatio = static_cast<float>(rect.Width()) / static_cast<float>(rect.Height());
        const float byWidth = static_cast<float>(rect.Width()) / static_cast<float>(natural.cx);
        const float byHeight = static_cast<float>(rect.Height()) / static_cast<float>(natural.cy);
        const bool narrower = std::fabs(frameRatio) < std::fabs(contentRatio);
        const float factor = narrower ? (max ? byHeight : byWidth) : (max ? byWidth : byHeight);
        SetContentScale(frame, natural.cx * static_cast<double>(factor),
                        natural.cy * static_cast<double>(factor));
    }
    ClipToRect(frame, rect);
    frame->SetNoScale(false);
    frame->SetStretchToFit(false);
    frame->SetScaleToFitMin(!max);
    frame->SetScaleToFitMax(max);
}

void FitContentStretch(DrawObject* frame, const CRect& rect)
{
    if (!frame)
        return;
    SetContentScale(frame, rect.Width(), rect.Height());
    ClipToRect(frame, rect);
    frame->SetStretchToFit(true);
}

void AlignContent(DrawObject* frame, const CRect& rect, int flags)
{
    if (!frame)
        return;
    const CSize& size = frame->GetSize();
    const LONG width = RoundHalfUp(size.cx * frame->GetScale().GetX());
    const LONG height = RoundHalfUp(size.cy * frame->GetScale().GetY());
    const LONG x = AlignedStart(rect.left, rect.right, width, flags);
    const LONG y = AlignedStart(rect.top, rect.bottom, height, flags >> 4);
    frame->OffsetContent(x, y);
}
