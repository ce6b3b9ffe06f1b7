#pragma once

#include <vector>

#include "model/visitors/DrawObjectArray.h"
#include "model/visitors/Visitor.h"

class HtmlIdAllocator;

// Gives each object it visits whose id another object of the list already
// has a fresh id (a form control named by its old id is renamed with it).
class ObjectIdUniqueVisitor : public Visitor
{
public:
    ObjectIdUniqueVisitor(HtmlIdAllocator& ids, const DrawObjectArray& others) : m_ids(ids), m_others(others) {}

    int VisitDrawObject(DrawObject* object) override;

    // Objects about to be pasted into the document, those in their text
    // and cells included, against every object the document holds.
    static void RepairPasted(IDornelDoc* document, HtmlIdAllocator& ids, const std::vector<DrawObject*>& pasted);

private:
    HtmlIdAllocator& m_ids;
    const DrawObjectArray& m_others;
};
