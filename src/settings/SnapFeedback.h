#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class DrawObject;
class Selection;
class Spread;

// One alignment the snapper made while something was dragged: an edge of
// the dragged selection (or a point) lined up with an edge of another
// object (or a point). The mouse tool keeps these and draws them as guide
// lines.
struct SnapFeedback
{
    // Edge bits of selectionEdges and objectEdge; 0 means the point is used.
    enum : UINT
    {
        kTop = 1,
        kBottom = 2,
        kLeft = 4,
        kRight = 8,
        kCentreY = 16, // the horizontal line through the centre (a y value)
        kCentreX = 32, // the vertical line through the centre (an x value)
        kYEdges = kTop | kBottom | kCentreY,
        kXEdges = kLeft | kRight | kCentreX,
    };

    Selection* selection = nullptr;
    UINT selectionEdges = 0;
    CPoint start;
    DrawObject* object = nullptr;
    UINT objectEdge = 0;
    CPoint end;
    Spread* spread = nullptr;
    // Smaller is better.
    UINT distance = 0;

    // The spread given, else the first selected object's, else the object's.
    Spread* GetSpread() const;
    // Lines up y values: by the edge of the selection (or, without one, of
    // the object), or by two points less than 2 apart in y.
    bool IsHorizontal() const;
    bool IsVertical() const;
};
