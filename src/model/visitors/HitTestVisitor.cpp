/*
 * Decides which drawables lie under a point or in a rectangle and puts them at the front of a
 * selection. VisitLayer can shut out a whole layer before its objects are tried. The results steer
 * the walk: 0 goes on into the contents, 1 leaves them out, and a 2 from VisitDrawObject is passed
 * on by the special cases. Point and box must be in the same coordinates to be compared, so a
 * visitor takes either the point into the object's or the box into the spread's. Unless
 * SelectInsideGroups is set, a member's hit is then credited to its outermost group.
 */
#include "model/visitors/HitTestVisitor.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/geom/V2DLtGeneral.h"

#include <cstring>

namespace {

constexpr UINT IdsUnnamed = 1904;
constexpr UINT IdsLogoPrefix = 3673;

// The box is in the object's own coordinates, so points tested against it must go through ToObject
// first. A side from 10 to 20 with tolerance 3 becomes 7 to 23, and PtInRect then takes 7 up to
// 22.
CRect GrownBox(DrawObject* object, int tolerance)
{
    CRect box = object->GetBBox(true);
    box.InflateRect(tolerance, tolerance);
    return box;
}

CPoint ToObject(DrawObject* object, const CPoint& point)
{
    CPoint local = point;
    object->GetWorldTransform().GetInverse().ApplyTo(local);
    return local;
}

// The same test GetOutermostGroup makes.
bool IsGroup(const DrawObject* object)
{
    if (!object)
        return false;
    // Climbing the base classes makes an object of a class derived from GroupObject count as a
    // group too.
    for (const CRuntimeClass* cls = object->GetRuntimeClass(); cls; cls = cls->GetBaseClass()) {
        if (std::strcmp(cls->m_lpszClassName, "GroupObject") == 0)
            return true;
    }
    return false;
}

// A point on the right or bottom edge lies outside, as for PtInRect.
bool Encloses(const CRect& rect, const CRect& box)
{
    // Two opposite corners are enough for upright rectangles. With a rectangle from 0 to 100, a
    // box ending at 99 is enclosed and one ending at 100 is not, so a box equal to the rectangle
    // fails.
    return rect.PtInRect(CPoint(box.left, box.top)) && rect.PtInRect(CPoint(box.right, box.bottom));
}

} // namespace

HitTestVisitor::HitTestVisitor(Selection* hits, bool selectInsideGroups, int tolerance,
                               bool enterThreeDObjects, bool ignoreUnfilledInterior, DrawObject* groupLimit)
    : Hits(hits), SelectInsideGroups(selectInsideGroups), Tolerance(tolerance),
      EnterThreeDObjects(enterThreeDObjects), IgnoreUnfilledInterior(ignoreUnfilledInterior),
      GroupLimit(groupLimit)
{
}

void HitTestVisitor::Collect(DrawObject* object)
{
    if (Hits && object)
        Hits->InsertFirst(object);
}

const LayerInfo* HitTestVisitor::GetCurrentLayerInfo() const
{
    return nullptr;
}

// A logo with parts is handled like a group, one without like a single drawable.
int HitTestVisitor::VisitLogoObject(LogoObject* object)
{
    DrawObject* drawable = VisitAsParent<DrawObject>(object);
    if (drawable->GetFirstChild())
        return VisitGroupObject(VisitAsParent<GroupObject>(object));
    return VisitDrawObject(drawable);
}

// The object itself is tried first; its members are walked only when there is a selection to fill
// and EnterThreeDObjects is set. HitTestRectVisitor passes false for that flag, so a marquee does
// not reach the members.
int HitTestVisitor::VisitThreeDObject(ThreeDObject* object)
{
    if (VisitDrawObject(VisitAsParent<DrawObject>(object)) == 2)
        return 2;
    return Hits && EnterThreeDObjects ? 0 : 1;
}

int HitTestVisitor::VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* object)
{
    // The bar is hit as a whole, its parts never.
    return VisitDrawObject(VisitAsParent<DrawObject>(object)) == 2 ? 2 : 1;
}

int HitTestVisitor::VisitPasteboardSpread(Spread* spread)
{
    return VisitSpread(spread);
}

// Returns 1 to keep the walk out of the layer and 0 to let it in. The pasteboard test must come
// first, since it lets a layer in before the current-layer, visible and locked tests can refuse
// it.
int HitTestVisitor::VisitLayer(Layer* layer)
{
    if (!layer)
        return 0;
    // The pasteboard's layers can always be hit.
    IDornelDoc* document = Hits ? Hits->GetDocument() : nullptr;
    if (!document)
        document = layer->GetDocument();
    if (document && layer->GetSpread() && layer->GetSpread() == document->GetSpecialSpread(0))
        return 0;

    // Inside a merge area the layer that holds the area counts.
    Layer* counted = layer;
    if (DrawObject* mergeArea = layer->GetMergeArea()) {
        if (auto* outer = dynamic_cast<Layer*>(mergeArea->GetLayer()))
            counted = outer;
    }
    // The value stays 0 when there is no attributes manager, which counts as editing one layer
    // only.
    int editAllLayers = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Edit All Layers"), editAllLayers);
    if (editAllLayers == 0) {
        const LayerInfo* current = GetCurrentLayerInfo();
        if (current && counted->GetInfo() != current)
            return 1;
    }
    const LayerInfo* info = counted->GetInfo();
    // This holds even with "Edit All Layers" on: that setting lifts the tie to the current layer,
    // not hiding or locking.
    if (!info->m_Visible || info->m_Locked)
        return 1;
    return 0;
}

// ------------------------------------------------------------------ point

HitTestPointVisitor::HitTestPointVisitor(Selection* hits, int x, int y, bool selectInsideGroups,
                                         int tolerance, bool enterThreeDObjects, bool ignoreUnfilledInterior,
                                         DrawObject* groupLimit)
    : HitTestVisitor(hits, selectInsideGroups, tolerance, enterThreeDObjects, ignoreUnfilledInterior,
                     groupLimit),
      Point(x, y)
{
}

// Fills local even when the answer is false. The tolerance is added in the object's coordinates,
// so under a transform that doubles sizes a tolerance of 3 reaches 6 on the spread.
bool HitTestPointVisitor::InGrownBox(DrawObject* object, CPoint& local) const
{
    local = ToObject(object, Point);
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
    // Left(0) of a label equals an empty prefix, so without the IsEmpty test an empty prefix would
    // match every label and none would count as a name.
    const bool named =
        !label.IsEmpty() && label.CompareNoCase(unnamed) != 0 &&
        (logoPrefix.IsEmpty() || label.Left(logoPrefix.GetLength()).CompareNoCase(logoPrefix) != 0);
    // The order matters: Collect inserts at the front, so the group, added last, ends up before
    // its named member.
    if (named)
        Collect(object);
    Collect(group);
}

int HitTestPointVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    CPoint local;
    // The box test comes first as a quick refusal; the shape test then gets the point already
    // moved into the object's coordinates. Hit or miss, the result is 0, so the walk goes on to
    // whatever else lies there.
    if (!InGrownBox(object, local))
        return 0;
    if (!object->HitTest(local, Tolerance, IgnoreUnfilledInterior ? 1 : 0))
        return 0;
    CollectWithGroup(object);
    return 0;
}

// A group is hit by its grown box alone, without a shape test. A point outside the box returns 1,
// which spares the members their own tests.
int HitTestPointVisitor::VisitGroupObject(GroupObject* group)
{
    DrawObject* object = VisitAsParent<DrawObject>(group);
    CPoint local;
    if (!InGrownBox(object, local))
        return 1;
    CollectWithGroup(object);
    return 0;
}

// -------------------------------------------------------------- connector

ConnectorHitTestPointVisitor::ConnectorHitTestPointVisitor(Selection* hits, int x, int y,
                                                           bool selectInsideGroups, int tolerance,
                                                           bool enterThreeDObjects,
                                                           bool ignoreUnfilledInterior,
                                                           DrawObject* groupLimit)
    : HitTestVisitor(hits, selectInsideGroups, tolerance, enterThreeDObjects, ignoreUnfilledInterior,
                     groupLimit),
      Point(x, y)
{
}

int ConnectorHitTestPointVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    // Box and port bounds are both compared with the local point, so they have to be joined before
    // the tolerance is added, or the ports would get no margin.
    const CPoint local = ToObject(object, Point);
    CRect box = object->GetBBox(true);
    const CRect ports = object->GetPortBounds(true);
    UnionRect(box, box, ports);
    box.InflateRect(Tolerance, Tolerance);
    if (!box.PtInRect(local))
        return 0;
    // The ports' own hit test waits for connection ports; their bounds
    // already widen the box.
    if (!object->HitTest(local, Tolerance, IgnoreUnfilledInterior ? 1 : 0))
        return 0;
    // Either the group or the object is added, not both as for a named member under a click. The
    // group is looked up with a null limit rather than GroupLimit.
    DrawObject* group = SelectInsideGroups ? nullptr : object->GetOutermostGroup(nullptr);
    Collect(group ? group : object);
    return 0;
}

// ------------------------------------------------------------------- rect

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
        int code = 0;
        HitTestObjectRect(object, Rect, Tolerance, &code);
        // The return value is true only for code 4, so the code itself is read to accept overlap
        // and enclosure either way. A group gets code 0 here and can only come in through a
        // matching member.
        match = code == 1 || code == 2 || code == 4;
    }
    if (!match)
        return 0;
    DrawObject* group = SelectInsideGroups ? nullptr : object->GetOutermostGroup(GroupLimit);
    if (!group) {
        Collect(object);
        return 0;
    }
    // The group's box is in its own coordinates, so the rectangle is moved there. With no
    // transform, a rectangle from 0 to 100 that holds a member at 10 to 20 adds nothing if the
    // group runs from 10 to 200: neither the group nor the member.
    CRect local = Rect;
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
    // Against a rectangle from 0 to 100 on both axes, a box from -10 to 110 gives 4, one from 20
    // to 40 gives 2 and one from 80 to 120 gives 1. This test comes before the one for 2, so a box
    // equal to the rectangle gives 4.
    if (overlap == rect) {
        *code = 4;
        return true;
    }
    *code = overlap == box ? 2 : 1;
    return false;
}
