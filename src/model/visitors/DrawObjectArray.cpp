/*
 * Converts between DrawObject and CObject pointers here, where the complete class is known; the
 * header only forward-declares it.
 */
#include "model/visitors/DrawObjectArray.h"

#include "model/DrawObject.h"

IMPLEMENT_SERIAL(DrawObjectArray, CObArray, 0)

DrawObject* DrawObjectArray::GetAt(INT_PTR index) const
{
    return static_cast<DrawObject*>(CObArray::GetAt(index));
}

CObject* DrawObjectArray::AsObject(DrawObject* object)
{
    return object;
}
