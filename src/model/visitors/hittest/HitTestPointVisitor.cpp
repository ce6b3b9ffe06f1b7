/*
 * Collects what lies under a clicked point. Plain drawables must pass a box test and then their
 * own HitTest, while a group is taken on its box alone and its members are visited afterwards.
 * Both end in CollectWithGroup, which decides whether the object, its outermost group or both go
 * to the hits.
 */
#include "model/visitors/hittest/HitTestPointVisitor.h"

#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IdsUnnamed = 1904;
constexpr UINT IdsLogoPrefix = 3673;

CRect GrownBox(DrawObject* object, int tolerance)
{
    CRect box = object->GetBBox(true);
    box.InflateRect(tolerance, tolerance);
    return box;
}

} // namespace

HitTestPointVisitor::HitTestPointVisitor(Selection* hits, int x, int y, bool selectInsideGroups,
                                         int tolerance, bool enterThreeDObjects, bool ignoreUnfilledInterior,
                                         DrawObject* groupLimit)
    : HitTestVisitor(hits, selectInsideGroups, tolerance, enterThreeDObjects, ignoreUnfilledInterior,
                     groupLimit),
      Point(x, y)
{
}

bool HitTestPointVisitor::InGrownBox(DrawObject* object, CPoint& local) const
{
    // Written even when the answer is false; callers pass it on to HitTest only after a true.
    local = ToObject(object, Point);
    // With a tolerance of 2 a box from 0 to 10 grows to -2 to 12; 12 itself is outside, because
    // PtInRect leaves out the right and bottom edges.
    return GrownBox(object, Tolerance).PtInRect(local);
}

void HitTestPointVisitor::CollectWithGroup(DrawObject* object)
{
    DrawObject* group = SelectInsideGroups ? nullptr : object->GetOutermostGroup(GroupLimit);
    if (!group) {
        Collect(object);
        return;
    }
    // A member with a name of its own is taken with its group; the default
    // name and the logo's own parts do not count as names.
    const CString& label = object->GetLabel();
    const CString unnamed = LoadResString(IdsUnnamed);
    const CString logoPrefix = LoadResString(IdsLogoPrefix);
    // The test for an empty prefix is needed: Left(0) equals an empty prefix, so without it no
    // label would count as a name.
    const bool named =
        !label.IsEmpty() && label.CompareNoCase(unnamed) != 0 &&
        (logoPrefix.IsEmpty() || label.Left(logoPrefix.GetLength()).CompareNoCase(logoPrefix) != 0);
    // The member goes in before its group. Each is added at the front, so the group comes ahead of
    // the member.
    if (named)
        Collect(object);
    Collect(group);
}

int HitTestPointVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    CPoint local;
    if (!InGrownBox(object, local))
        return 0;
    if (!object->HitTest(local, Tolerance, IgnoreUnfilledInterior ? 1 : 0))
        return 0;
    CollectWithGroup(object);
    return 0;
}

int HitTestPointVisitor::VisitGroupObject(GroupObject* group)
{
    DrawObject* object = VisitAsParent<DrawObject>(group);
    CPoint local;
    // Outside the grown box the members are skipped as well, so none of them is tested.
    if (!InGrownBox(object, local))
        return 1;
    CollectWithGroup(object);
    return 0;
}
