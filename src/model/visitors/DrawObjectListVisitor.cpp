/*
 * Appends each non-null drawable that passes the filter; classes derived from FilterClass pass
 * too.
 */
#include "model/visitors/DrawObjectListVisitor.h"

#include "model/DrawObject.h"

int DrawObjectListVisitor::VisitDrawObject(DrawObject* object)
{
    if (object && (!FilterClass || object->IsKindOf(FilterClass)))
        Objects.Add(object);
    return 0;
}
