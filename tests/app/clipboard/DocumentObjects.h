#pragma once

#include <vector>

#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/visitors/DrawObjectListVisitor.h"

// Every object of the document, hidden layers' too, in document order.
inline std::vector<DrawObject*> AllObjects(DornelDoc& document)
{
    DrawObjectListVisitor walk;
    walk.SetSkipNonPrintingLayers(false);
    walk.VisitDocument(&document);
    std::vector<DrawObject*> objects;
    for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i)
        objects.push_back(walk.Objects.GetAt(i));
    return objects;
}

// The centre of the object's box on the paper the engine lays out.
inline CPoint PaperCentreOf(DrawObject* object, TileEngine& engine)
{
    CRect box(object->GetBBox(true));
    POINT centre{box.left + box.Width() / 2, box.top + box.Height() / 2};
    V2DLtGeneral toPaper = object->GetWorldTransform();
    toPaper += engine.GetSpreadTransform(dynamic_cast<Spread*>(object->GetSpread()));
    toPaper.ApplyTo(centre);
    return CPoint(centre.x, centre.y);
}

// The last object of the kind in document order; null for none.
template <typename Kind> Kind* LastObjectOfKind(DornelDoc& document)
{
    Kind* last = nullptr;
    for (DrawObject* object : AllObjects(document))
        if (auto* found = dynamic_cast<Kind*>(object))
            last = found;
    return last;
}
