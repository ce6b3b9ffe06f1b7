#pragma once

#include <vector>

#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class V2DQuickShape;

// Where the slider handles of a shape's parameters sit: each on a short
// track just outside the shape's box, along the side the parameter names,
// at the place its value takes between its minimum and maximum. Lengths
// are in the box's units; the caller gives one pixel's size in them.
class ParameterHandles
{
public:
    // Track offset and handle sizes, in pixels.
    static constexpr int kTrackOffset = 12;
    static constexpr int kDrawSize = 6;
    static constexpr int kHitSize = 8;

    ParameterHandles(const CRect& box, int pixel);

    // The handle of the parameter (drawn or hit size, in pixels); empty for
    // a side outside 0-3.
    CRect GetHandleRect(const V2DQuickShapeParam& param, int sizePixels) const;
    // The track line of the side, from start to end, and its two end ticks.
    struct Track
    {
        CPoint start;
        CPoint end;
        CPoint tickStart[2];
        CPoint tickEnd[2];
    };
    bool GetTrack(int side, Track& track) const;
    // The value a pointer (box units) gives the parameter on its track,
    // pinned to the ends.
    static int ValueAt(const V2DQuickShapeParam& param, const CRect& box, const CPoint& point);
    // Hidden: radii while the shape's radii are locked.
    static bool IsVisible(const V2DQuickShape& shape, int index);

    const CRect& GetBox() const { return m_box; }
    int GetOffset() const { return m_nOffset; }

private:
    CRect m_box;
    int m_nPixel;
    int m_nOffset;
};
