/*
 * Gathers the curves of the visited drawables into one poly-curve, transforming each drawable's
 * curves before they are appended. VisitDrawObject picks its way of getting curves by the
 * drawable's kind and adds nothing for other kinds. VisitGroupObject walks the children itself,
 * with the group's transform added to the shared member while that walk lasts.
 */
#include "model/text/pathtext/PathTextPathCreator.h"

#include "model/DrawObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"

int PathTextPathCreator::VisitDrawObject(DrawObject* object)
{
    if (!object || !output)
        return Stop;
    if (auto* shape = dynamic_cast<QuickShape*>(object)) {
        if (const V2DQuickShape* quick = shape->GetQuickShape()) {
            V2DPolyCurve outline;
            const CSize& size = shape->GetSize();
            quick->GetOutline(outline, RECT{0, 0, size.cx, size.cy});
            outline.Transform(shape->GetWorldTransform());
            output->AddCurves(outline);
        }
    } else if (auto* curves = dynamic_cast<PolyCurveObject*>(object)) {
        V2DPolyCurve copy = curves->GetPolyCurve();
        copy.Transform(curves->GetWorldTransform());
        output->AddCurves(copy);
    } else if (DrawObject::IsKindOfNamed(object, "BitmapObject")) {
        V2DPolyCurve outline;
        object->GetCurves(outline);
        if (outline.GetCount() > 0) {
            V2DCurve first = outline.GetCurve(0);
            first.Reverse();
            if (first.GetPointCount() > 0) {
                V2DPolyCurve one;
                one.AddCurve(first);
                // This branch alone reads the transform gathered from the enclosing groups; the
                // two above take the drawable's world transform instead.
                one.Transform(object->GetLocalTransform() + transform);
                output->AddCurves(one);
            }
        }
    }
    return Continue;
}

int PathTextPathCreator::VisitGroupObject(GroupObject* group)
{
    if (!group || !output)
        return Stop;
    const V2DLtGeneral local = group->GetLocalTransform();
    const V2DLtGeneral outer = transform;
    transform = local + outer;
    bool stopped = false;
    for (Tree* child = group->GetFirstChild(); child && !stopped; child = child->GetNextSibling())
        stopped = child->WalkVisitor(this, true) == Stop;
    // Put back even when a child stopped the walk, so that a nested group's transform does not
    // leak into its siblings.
    transform = outer;
    // The loop has already walked the children, so the caller is told to skip them.
    return stopped ? Stop : SkipChildren;
}
