#pragma once

#include <vector>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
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
