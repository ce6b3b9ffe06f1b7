/*
 * Turns catalogue indexes into newly allocated shapes and shapes back into indexes; a null shape
 * gives 0, just as a rectangle does.
 */
#include "platform/geom/V2DQuickShapesLibrary.h"

#include "platform/geom/V2DQuickShape.h"

V2DQuickShapesLibrary* V2DQuickShapesLibrary::Instance()
{
    static V2DQuickShapesLibrary library;
    return &library;
}

V2DQuickShape* V2DQuickShapesLibrary::CreateQuickShape(int index) const
{
    return new V2DQuickShape(IsValidIndex(index) ? index : 0);
}

int V2DQuickShapesLibrary::GetIndex(const V2DQuickShape* shape) const
{
    return shape ? shape->GetType() : 0;
}
