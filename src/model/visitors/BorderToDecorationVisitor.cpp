/*
 * Converts each drawable's border first, then lets the base visit carry on.
 */
#include "model/visitors/BorderToDecorationVisitor.h"

#include "model/DrawObject.h"

int BorderToDecorationVisitor::VisitDrawObject(DrawObject* object)
{
    object->ConvertBorderToDecoration();
    return Visitor::VisitDrawObject(object);
}
