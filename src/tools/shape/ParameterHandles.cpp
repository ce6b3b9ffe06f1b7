/*
 * Converts between a parameter's value and a position along one side of a shape's box.
 * GetHandleRect goes from value to handle position, ValueAt from pointer back to value, and
 * GetTrack gives the line and end ticks the handle runs along. Sides 0 and 2 are the left and
 * right tracks and run downwards; 1 and 3 are the top and bottom ones and run to the right.
 */
#include "tools/shape/ParameterHandles.h"

#include <algorithm>
#include <cstdlib>

#include "platform/geom/MulDiv.h"
#include "platform/geom/V2DQuickShape.h"

ParameterHandles::ParameterHandles(const CRect& box, int pixel)
    : m_box(box), m_nPixel(std::max(1, pixel)), m_nOffset(kTrackOffset * std::max(1, pixel))
{
}

CRect ParameterHandles::GetHandleRect(const V2DQuickShapeParam& param, int sizePixels) const
{
    const int range = param.GetMaximum() - param.GetMinimum();
    const int side = param.GetTrackSide();
    const bool vertical = side == 0 || side == 2;
    const int start = vertical ? m_box.top : m_box.left;
    const int extent = vertical ? m_box.Height() : m_box.Width();
    // The value's share of its range is scaled to the side: on a box from 100 to 300, value 25 in
    // a range of 0 to 50 gives 100 + 25 * 200 / 50 = 200. An empty range puts the handle at the
    // start and avoids a division by zero.
    const int t = start + (range != 0 ? MulDiv(param.GetValue() - param.GetMinimum(), extent, range) : 0);
    CPoint centre;
    switch (side) {
    case 0:
        centre = CPoint(m_box.left - m_nOffset, t);
        break;
    case 1:
        centre = CPoint(t, m_box.top - m_nOffset);
        break;
    case 2:
        centre = CPoint(m_box.right + m_nOffset, t);
        break;
    case 3:
        centre = CPoint(t, m_box.bottom + m_nOffset);
        break;
    default:
        return CRect();
    }
    const int size = sizePixels * m_nPixel;
    return CRect(centre.x - size / 2, centre.y - size / 2, centre.x - size / 2 + size, centre.y - size / 2 + size);
}

bool ParameterHandles::GetTrack(int side, Track& track) const
{
    // With an offset of 12 each tick runs from 3 before the track to 4 beyond it.
    const int tickFrom = -m_nOffset / 3 + m_nOffset / 12;
    const int tickTo = m_nOffset / 3;
    switch (side) {
    case 0:
    case 2: {
        const int x = side == 0 ? m_box.left - m_nOffset : m_box.right + m_nOffset;
        track.start = CPoint(x, m_box.top);
        track.end = CPoint(x, m_box.bottom);
        for (int i = 0; i < 2; ++i) {
            const int y = i == 0 ? m_box.top : m_box.bottom;
            track.tickStart[i] = CPoint(x + tickFrom, y);
            track.tickEnd[i] = CPoint(x + tickTo, y);
        }
        return true;
    }
    case 1:
    case 3: {
        const int y = side == 1 ? m_box.top - m_nOffset : m_box.bottom + m_nOffset;
        track.start = CPoint(m_box.left, y);
        track.end = CPoint(m_box.right, y);
        for (int i = 0; i < 2; ++i) {
            const int x = i == 0 ? m_box.left : m_box.right;
            track.tickStart[i] = CPoint(x, y + tickFrom);
            track.tickEnd[i] = CPoint(x, y + tickTo);
        }
        return true;
    }
    default:
        return false;
    }
}

int ParameterHandles::ValueAt(const V2DQuickShapeParam& param, const CRect& box, const CPoint& point)
{
    // The box is moved to start at 0, the point with it.
    CRect shifted = box;
    CPoint p = point;
    p.x += std::abs(shifted.left);
    shifted.right += std::abs(shifted.left);
    p.y += std::abs(shifted.top);
    shifted.bottom += std::abs(shifted.top);
    shifted.left = shifted.top = 0;
    const int side = param.GetTrackSide();
    const bool vertical = side == 0 || side == 2;
    const int extent = vertical ? shifted.bottom : shifted.right;
    // A side without length has no positions to convert, so the value stays as it is.
    if (extent <= 0)
        return param.GetValue();
    // Pinning the pointer to the side first keeps the result between minimum and maximum: with an
    // extent of 200 and a range of 0 to 50, a position of 260 is taken as 200 and gives 50.
    const int along = std::clamp(vertical ? p.y : p.x, 0, extent);
    return param.GetMinimum() + MulDiv(along, param.GetMaximum() - param.GetMinimum(), extent);
}

bool ParameterHandles::IsVisible(const V2DQuickShape& shape, int index)
{
    return !(shape.GetLockRadii() && shape.IsParamRadius(index));
}
