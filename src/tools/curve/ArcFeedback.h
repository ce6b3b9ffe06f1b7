#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class ArcObject;
class QPainter;
class V2DLtGeneral;

// What the arc tools draw over an arc: a guide line with a handle at each
// end and, when asked, handles on the arc's two angle points.
struct ArcGuide
{
    CPoint from;
    CPoint to;
    bool angleHandles = false;
    CPoint startHandle;
    CPoint endHandle;
};

// The area the guide covers in the coordinates of its points, each handle
// square and the line's box grown by the margin.
CRect ArcGuideArea(const ArcGuide& guide, const CSize& handle, const CSize& margin);
// The arc's own outline through the transform (its own coordinates to
// client pixels when the arc's transform is given first).
void DrawArcOutline(QPainter& painter, const ArcObject& arc, const V2DLtGeneral& spreadToClient);
// Grey circles with a white fill, handlePixels across, outlined outlineWidth
// pixels wide; the grey guide line lineWidth pixels wide (none for 0).
void DrawArcGuide(QPainter& painter, const ArcGuide& guide, const V2DLtGeneral& toClient, int handlePixels,
                  double outlineWidth, double lineWidth);
