#include "model/visitors/VisitorObject.h"

#include "model/DrawObject.h"
#include "model/Tree.h"

int VisitorObject::VisitObject(Tree*)
{
    return 0;
}

int VisitorObject::VisitDrawObject(DrawObject* object)
{
    return VisitObject(object);
}
