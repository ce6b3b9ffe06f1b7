#include "model/text/pathtext/PathTextAccept.h"

#include "model/DrawObject.h"

bool PathTextAccept::IsPathSource(const DrawObject* object)
{
    // By name: the picture kinds live in a library above this one.
    return object && (DrawObject::IsKindOfNamed(object, "QuickShape") ||
                      DrawObject::IsKindOfNamed(object, "PolyCurveObject") ||
                      DrawObject::IsKindOfNamed(object, "BitmapObject"));
}

int PathTextAccept::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return Stop;
    if (!IsPathSource(object))
        return Continue;
    accepted = true;
    return Stop;
}
