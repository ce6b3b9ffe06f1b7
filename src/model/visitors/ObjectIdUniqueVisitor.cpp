#include "model/visitors/ObjectIdUniqueVisitor.h"

#include "model/DrawObject.h"
#include "model/visitors/ObjectIdVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"

int ObjectIdUniqueVisitor::VisitDrawObject(DrawObject* object)
{
    // The old id is kept until the new one is given: a form control named
    // after it follows the id.
    if (object && !object->GetObjectID().IsEmpty() && FindObjectWithId(m_others, object->GetObjectID(), object))
        m_ids.ReassignId(object);
    return 0;
}

void ObjectIdUniqueVisitor::RepairPasted(IDornelDoc* document, HtmlIdAllocator& ids,
                                         const std::vector<DrawObject*>& pasted)
{
    ObjectIdVisitor inDocument;
    if (document)
        inDocument.VisitDocument(document);
    ObjectIdVisitor incoming;
    for (DrawObject* object : pasted)
        if (object)
            incoming.WalkGroup(object);
    // A pasted object is compared with the document's objects and with the
    // pasted ones before it, so two copies of one id do not stay equal.
    DrawObjectArray others;
    others.Append(inDocument.Objects);
    ObjectIdUniqueVisitor unique(ids, others);
    for (int i = 0; i < static_cast<int>(incoming.Objects.GetSize()); ++i) {
        DrawObject* object = incoming.Objects.GetAt(i);
        unique.VisitDrawObject(object);
        others.Add(object);
    }
}
