/*
 * Collects drawables that also implement Tabbable, comparing the left-out one by address.
 */
#include "model/forms/TabbableObjectVisitor.h"

#include "model/DrawObject.h"
#include "model/forms/Tabbable.h"

int TabbableObjectVisitor::VisitDrawObject(DrawObject* object)
{
    if (object && object != m_pLeftOut && dynamic_cast<Tabbable*>(object))
        Objects.Add(object);
    return 0;
}
