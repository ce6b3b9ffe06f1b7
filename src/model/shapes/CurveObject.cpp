/*
 * Registers the class for serialising and gives it an attribute table that adds nothing to the
 * poly-curve's.
 */
#include "model/shapes/CurveObject.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(CurveObject, PolyCurveObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<CurveObject>& CurveObject::GetAttributeTable()
{
    static const AttributeTable<CurveObject> table(RUNTIME_CLASS(CurveObject), &PolyCurveObject::GetAttributeTable());
    return table;
}
