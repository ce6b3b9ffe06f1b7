#pragma once

#include "model/visitors/hittest/HitTestVisitor.h"
#include "platform/mfc/CRect.h"

// A marquee: Mode 1 takes objects enclosed by Rect, any other value objects
// touching it. Groups are taken only when wholly enclosed.
class HitTestRectVisitor : public HitTestVisitor
{
public:
    HitTestRectVisitor(Selection* hits, int left, int top, int right, int bottom, bool selectInsideGroups,
                       int tolerance, int mode, DrawObject* groupLimit);

    int VisitDrawObject(DrawObject* object) override;
    void SetRect(int left, int top, int right, int bottom) { Rect = CRect(left, top, right, bottom); }

    CRect Rect;
    int Mode = 0;
};

// How an object's box lies against a rectangle in spread coordinates. With
// a code: 0 apart, 1 overlapping, 2 the box inside the rectangle, 4 the
// rectangle inside the box; true only for 4. Without: true when the box is
// enclosed. Groups never match.
bool HitTestObjectRect(DrawObject* object, const CRect& rect, int tolerance, int* code);
