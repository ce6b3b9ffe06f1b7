#include "model/visitors/ObjectAnchorVisitor.h"

#include "model/DrawObject.h"

int ObjectAnchorVisitor::VisitDrawObject(DrawObject* object)
{
    if (object && !object->GetAnchorName().IsEmpty())
        Anchors.push_back(object);
    return 0;
}
