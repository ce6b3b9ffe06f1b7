/*
 * Gathers the objects whose hyperlink is not null into one list, refilled on each collection of a
 * document.
 */
#include "model/visitors/links/ObjectHyperlinkVisitor.h"

#include "model/DrawObject.h"

int ObjectHyperlinkVisitor::VisitDrawObject(DrawObject* object)
{
    if (object && object->GetHyperlink())
        Objects.Add(object);
    return 0;
}

void ObjectHyperlinkVisitor::Collect(IDornelDoc* document)
{
    Objects.RemoveAll();
    VisitDocument(document);
}
