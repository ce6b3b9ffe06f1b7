/*
 * Blanks the object ID of the visited drawable; Continue lets the walk go on.
 */
#include "web/forms/RemoveHtmlIdVisitor.h"

#include "model/DrawObject.h"

int RemoveHtmlIdVisitor::VisitDrawObject(DrawObject* object)
{
    object->SetObjectID(CString());
    return Visitor::Continue;
}
