#include "model/visitors/SubSelectAllVisitor.h"

#include "model/DrawObject.h"

int SubSelectAllVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    Collect(object);
    // Walked here, so the enclosing walk must not enter the children again:
    // a finished inner walk answers 1, a stopped one 2.
    return object->WalkVisitor(this, false) == 2 ? 2 : 1;
}
