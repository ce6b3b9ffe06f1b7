/*
 * Ignores the collecting result and returns 0, so the members are walked too.
 */
#include "model/visitors/InfoVisitor3D.h"

#include "model/DrawObject.h"

int InfoVisitor3D::VisitThreeDObject(ThreeDObject* object)
{
    VisitDrawObject(VisitAsParent<DrawObject>(object));
    return 0;
}
