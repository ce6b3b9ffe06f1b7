/*
 * Computes and applies the scale, offset and clip that place a picture inside its frame, and tells
 * from the present scale which fit is in force. The fits work out a target size, turn it into a
 * scale of the object's stored size and clip to the frame. Panning and rotating build their change
 * on the page and carry it back into the object's coordinates. Alignment and zoom measure the
 * scaled content from the origin. Flags and the alignment index are updated even where there is no
 * content to move.
 */
#include "model/FrameContentFit.h"

#include <cmath>
#include <cstdlib>

#include "model/DrawObject.h"
#include "model/pictures/PictureObject.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CheckedNumbers.h"

namespace {

// Indexed by alignment, row by row from the top: each entry is a horizontal flag plus a vertical
// one. Index 5 is 36, that is 4 (right) and 32 (middle).
constexpr int kAlignmentFlags[] = {17, 18, 20, 33, 34, 36, 65, 66, 68};
constexpr double kScaleTolerance = 1e-6;

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
LONG RoundHalfUp(double value)
{
    return Kernel::ClampToInt(std::floor(value + 0.5));
}

// A picture without a resource has nothing inside its frame to place.
bool HasContent(const DrawObject* frame)
{
    const auto* picture = dynamic_cast<const PictureObject*>(frame);
    // Objects that are not pictures count as having content.
    return !picture || picture->GetResource();
}

void ClipToRect(DrawObject* frame, const CRect& rect)
{
    // An existing clip is kept, even where it differs from the rectangle.
    if (frame->HasClipArea())
        return;
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve clip;
    clip.AddCurve(curve);
    frame->SetClipArea(clip, true);
}

// The content's scale that gives it that width and height; false when the
// stored size is empty or the content would be scaled to nothing (no later
// scaling could bring it back).
bool ContentScaleFor(const DrawObject* frame, double width, double height, V2DLtScale& scale)
{
    const CSize& size = frame->GetSize();
    if (size.cx == 0 || size.cy == 0 || width == 0 || height == 0)
        return false;
    // The scale is relative to the stored size, not to the present scale, so repeating a fit does
    // not build up. A size of 400 by 200 wanted at 100 by 100 gives 0.25 and 0.5.
    scale = V2DLtScale(width / size.cx, height / size.cy);
    return true;
}

// On false the old scale stays and nothing is redrawn.
bool SetContentScale(DrawObject* frame, double width, double height)
{
    V2DLtScale scale;
    if (!ContentScaleFor(frame, width, height, scale))
        return false;
    frame->SetScale(scale);
    frame->InvalidateBounds(DrawObject::InvalidateDelay);
    return true;
}

bool StretchScale(const DrawObject* frame, const CRect& rect, V2DLtScale& scale)
{
    return ContentScaleFor(frame, rect.Width(), rect.Height(), scale);
}

// Compares the shapes of content and frame to choose the side that decides. Natural 200 by 100 in
// a frame of 100 by 100 has ratios 2 and 1, so the frame is narrower: fitting inside takes the
// width factor 0.5 and gives 100 by 50, filling takes the height factor 1 and gives 200 by 100.
bool ProportionalScale(const DrawObject* frame, const CRect& rect, bool max, V2DLtScale& scale)
{
    const CSize natural = frame->GetNaturalSize();
    if (natural.cx == 0 || natural.cy == 0 || rect.Height() == 0)
        return false;
    // Single precision, as the picture kinds fit their frames.
    const float contentRatio = static_cast<float>(natural.cx) / static_cast<float>(natural.cy);
    const float frameRatio = static_cast<float>(rect.Width()) / static_cast<float>(rect.Height());
    const float byWidth = static_cast<float>(rect.Width()) / static_cast<float>(natural.cx);
    const float byHeight = static_cast<float>(rect.Height()) / static_cast<float>(natural.cy);
    // Absolute values, so that a rectangle with negative width or height is judged by its shape
    // alone.
    const bool narrower = std::fabs(frameRatio) < std::fabs(contentRatio);
    const float factor = narrower ? (max ? byHeight : byWidth) : (max ? byWidth : byHeight);
    // The factor applies to the natural size, which may differ from the stored size, so the result
    // goes through ContentScaleFor to become a scale of the latter.
    return ContentScaleFor(frame, natural.cx * static_cast<double>(factor),
                           natural.cy * static_cast<double>(factor), scale);
}

bool SameScale(const V2DLtScale& a, const V2DLtScale& b)
{
    return std::fabs(a.GetX() - b.GetX()) <= kScaleTolerance && std::fabs(a.GetY() - b.GetY()) <= kScaleTolerance;
}

// The content's rectangle in the object's coordinates.
CRect ContentRect(const DrawObject* frame)
{
    const CSize& size = frame->GetSize();
    return CRect(0, 0, RoundHalfUp(size.cx * frame->GetScale().GetX()),
                 RoundHalfUp(size.cy * frame->GetScale().GetY()));
}

// Where content of that length starts on a span by the flags 1 (near),
// 2 (centred) and 4 (far); at 0 without one.
LONG AlignedStart(LONG from, LONG to, LONG length, int flags)
{
    if (flags & 1)
        return from;
    // Content longer than the span starts before it: length 300 on 0 to 100 starts at -100.
    if (flags & 2)
        return from + (to - from - length) / 2;
    if (flags & 4)
        return to - length;
    return 0;
}

// 2 centred, else 1 at the near edge, else 4 at the far one, else 0.
int SpanAlignment(LONG contentFrom, LONG contentTo, LONG from, LONG to)
{
    // The sums are twice the centres, so a difference of 2 means centres one unit apart. The
    // widening to long long keeps the sums from overflowing.
    if (std::llabs(static_cast<long long>(contentFrom) + contentTo - from - to) <= 2)
        return 2;
    if (std::llabs(static_cast<long long>(from) - contentFrom) <= 1)
        return 1;
    if (std::llabs(static_cast<long long>(to) - contentTo) <= 1)
        return 4;
    return 0;
}

// A page-space change seen from the object's own coordinates.
bool PageChangeInObjectSpace(const DrawObject* frame, const V2DLtGeneral& change, V2DLtGeneral& move)
{
    const V2DLtGeneral world = frame->GetWorldTransform();
    if (!world.IsInvertible())
        return false;
    // Reads left to right: out to the page, the change there, and back by the inverse. A world
    // transform without an inverse cannot come back, hence the test above.
    move = world;
    move += change;
    move += world.GetInverse();
    return true;
}

} // namespace

int AlignmentIndexToFlags(int index)
{
    return index >= 0 && index < 9 ? kAlignmentFlags[index] : 0;
}

int AlignmentFlagsToIndex(int flags)
{
    for (int index = 0; index < 9; ++index)
        if (kAlignmentFlags[index] == flags)
            return index;
    return -1;
}

void ClearPictureFit(DrawObject* frame)
{
    if (!frame)
        return;
    frame->SetNoScale(false);
    frame->SetStretchToFit(false);
    frame->SetScaleToFitMin(false);
    frame->SetScaleToFitMax(false);
}

void FitPictureNoScale(DrawObject* frame, const CRect& rect)
{
    if (!frame)
        return;
    if (HasContent(frame)) {
        // Scaling to the natural size gives a scale of 1 only where the stored size equals it.
        const CSize natural = frame->GetNaturalSize();
        SetContentScale(frame, natural.cx, natural.cy);
        ClipToRect(frame, rect);
    }
    frame->SetNoScale(true);
}

void FitPictureStretch(DrawObject* frame, const CRect& rect)
{
    if (!frame)
        return;
    if (HasContent(frame)) {
        SetContentScale(frame, rect.Width(), rect.Height());
        ClipToRect(frame, rect);
    }
    frame->SetStretchToFit(true);
}

void FitPictureProportional(DrawObject* frame, const CRect& rect, bool max)
{
    if (!frame)
        return;
    if (HasContent(frame)) {
        V2DLtScale scale;
        if (ProportionalScale(frame, rect, max, scale)) {
            frame->SetScale(scale);
            frame->InvalidateBounds(DrawObject::InvalidateDelay);
        }
        ClipToRect(frame, rect);
    }
    // The flags are cleared first so that the flag of the other proportional fit cannot stay on
    // beside the new one.
    ClearPictureFit(frame);
    if (max)
        frame->SetScaleToFitMax(true);
    else
        frame->SetScaleToFitMin(true);
}

void AlignPictureInFrame(DrawObject* frame, const CRect& rect, int flags)
{
    if (!frame || flags == 0)
        return;
    if (HasContent(frame)) {
        const CRect content = ContentRect(frame);
        const LONG x = AlignedStart(rect.left, rect.right, content.Width(), flags);
        // The vertical flags 16, 32 and 64 shift down to 1, 2 and 4, so one function serves both
        // axes. With flags 34, content of 100 by 50 in a frame of 300 by 200 at the origin gets x
        // 100 and y 75.
        const LONG y = AlignedStart(rect.top, rect.bottom, content.Height(), flags >> 4);
        frame->OffsetContent(x, y);
    }
    // Flags outside the table store -1, which is no alignment.
    frame->SetFrameAlignment(AlignmentFlagsToIndex(flags));
}

void ZoomPictureInFrame(DrawObject* frame, const CRect&, double factor)
{
    if (!frame)
        return;
    // A factor of zero or below could never be zoomed back.
    if (HasContent(frame) && factor > 0 && std::isfinite(factor)) {
        // Measured before ApplyScale, because ContentRect reads the object's scale and would
        // otherwise give the zoomed size.
        const CRect content = ContentRect(frame);
        const LONG width = Kernel::ClampToInt(std::trunc(content.Width() * factor));
        const LONG height = Kernel::ClampToInt(std::trunc(content.Height() * factor));
        frame->ApplyScale(V2DLtScale(factor));
        // Centred where the content's centre was.
        frame->OffsetContent(content.Width() / 2 - width / 2, content.Height() / 2 - height / 2);
    }
    ClearPictureFit(frame);
}

void PanPictureInFrame(DrawObject* frame, const CRect&, const CSize& offset)
{
    if (!frame)
        return;
    V2DLtGeneral move;
    if (HasContent(frame) && PageChangeInObjectSpace(frame, V2DLtTranslate(offset.cx, offset.cy), move))
        frame->TransformContent(move);
    // The alignment goes even when the transform had no inverse and nothing moved.
    frame->SetFrameAlignment(-1);
}

void RotatePictureInFrame(DrawObject* frame, const CRect&)
{
    if (!frame)
        return;
    if (HasContent(frame)) {
        // The centre is taken in object coordinates and then mapped to the page, where the turn is
        // built as move to the origin, rotate, move back.
        CPoint centre = CRect(frame->GetBBox(true)).CenterPoint();
        frame->GetWorldTransform().ApplyTo(centre);
        V2DLtGeneral turn(V2DLtTranslate(-centre.x, -centre.y));
        turn += V2DLtRotate(9000);
        turn += V2DLtTranslate(centre.x, centre.y);
        V2DLtGeneral move;
        if (PageChangeInObjectSpace(frame, turn, move))
            frame->TransformContent(move);
    }
    ClearPictureFit(frame);
    frame->SetFrameAlignment(-1);
}

bool IsPictureStretched(DrawObject* frame, const CRect& rect)
{
    if (!frame)
        return false;
    if (!HasContent(frame))
        return frame->GetStretchToFit();
    V2DLtScale scale;
    // Compares scales only; neither the position nor the stretch flag plays a part when there is
    // content.
    return StretchScale(frame, rect, scale) && SameScale(scale, frame->GetScale());
}

// The last parameter is the reverse of FitPictureProportional's: min here is max false there.
// Where content and frame have the same shape both fits give one scale, so both questions answer
// true.
bool IsPictureProportionalFit(DrawObject* frame, const CRect& rect, bool min)
{
    if (!frame)
        return false;
    if (!HasContent(frame))
        return min ? frame->GetScaleToFitMin() : frame->GetScaleToFitMax();
    V2DLtScale scale;
    return ProportionalScale(frame, rect, !min, scale) && SameScale(scale, frame->GetScale());
}

int GetPictureAlignment(DrawObject* frame, const CRect& rect)
{
    if (!frame)
        return 0;
    const CRect content = ContentRect(frame);
    // The vertical result moves up by four bits to become 16, 32 or 64; centred on both axes gives
    // 2 + 32 = 34.
    return SpanAlignment(content.left, content.right, rect.left, rect.right) |
           (SpanAlignment(content.top, content.bottom, rect.top, rect.bottom) << 4);
}
