/*
 * Collects the objects a marquee takes. HitTestObjectRect compares an object's box with the
 * rectangle in spread coordinates and turns groups away, so a group gets in only through a
 * matching member, after a second test of the group's own box. That test applies in both modes.
 */
#include "model/visitors/hittest/HitTestRectVisitor.h"

#include "model/DrawObject.h"
#include "platform/geom/V2DLtGeneral.h"

#include <cstring>

namespace {

// The same test GetOutermostGroup makes.
bool IsGroup(const DrawObject* object)
{
    if (!object)
        return false;
    // Going up the base classes makes classes derived from the group class count as groups too.
    for (const CRuntimeClass* cls = object->GetRuntimeClass(); cls; cls = cls->GetBaseClass()) {
        if (std::strcmp(cls->m_lpszClassName, "GroupObject") == 0)
            return true;
    }
    return false;
}

// A point on the right or bottom edge lies outside, as for PtInRect.
bool Encloses(const CRect& rect, const CRect& box)
{
    // With a rectangle from 0 to 100, a box ending at 99 is enclosed and one ending at 100 is not.
    return rect.PtInRect(CPoint(box.left, box.top)) && rect.PtInRect(CPoint(box.right, box.bottom));
}

} // namespace

HitTestRectVisitor::HitTestRectVisitor(Selection* hits, int left, int top, int right, int bottom,
                                       bool selectInsideGroups, int tolerance, int mode,
                                       DrawObject* groupLimit)
    : HitTestVisitor(hits, selectInsideGroups, tolerance, false, true, groupLimit),
      Rect(left, top, right, bottom), Mode(mode)
{
}

int HitTestRectVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    bool match = false;
    if (Mode == 1) {
        match = HitTestObjectRect(object, Rect, Tolerance, nullptr);
    } else {
        // The code is read instead of the return value, which with a code is true for 4 only and
        // would miss codes 1 and 2.
        int code = 0;
        HitTestObjectRect(object, Rect, Tolerance, &code);
        match = code == 1 || code == 2 || code == 4;
    }
    if (!match)
        return 0;
    DrawObject* group = SelectInsideGroups ? nullptr : object->GetOutermostGroup(GroupLimit);
    if (!group) {
        Collect(object);
        return 0;
    }
    CRect local = Rect;
    // The marquee is taken into the group's coordinates, since the group's box is not transformed
    // here.
    group->GetWorldTransform().GetInverse().ApplyTo(local);
    if (Encloses(local, group->GetBBox(true)))
        Collect(group);
    return 0;
}

bool HitTestObjectRect(DrawObject* object, const CRect& rect, int, int* code)
{
    if (code)
        *code = 0;
    if (!object || IsGroup(object))
        return false;
    CRect box = object->GetBBox(true);
    object->GetWorldTransform().ApplyTo(box);
    if (!code)
        return Encloses(rect, box);
    CRect overlap;
    if (!overlap.IntersectRect(box, rect))
        return false;
    // Along one axis with a marquee from 10 to 20: a box from 0 to 50 gives 4, one from 12 to 15
    // gives 2, one from 15 to 30 gives 1. A box equal to the marquee gives 4, as this test comes
    // first.
    if (overlap == rect) {
        *code = 4;
        return true;
    }
    *code = overlap == box ? 2 : 1;
    return false;
}
