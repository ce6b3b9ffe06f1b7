/*
 * Records the location of each object reported to it; a null text object is not walked.
 */
#include "web/export/ObjectIdCheckVisitor.h"

#include "model/text/TextObject.h"

int ObjectIdCheckVisitor::OnObject(DrawObject*, const ObjectLocation& location)
{
    m_Locations.push_back(location);
    return 0;
}

bool ObjectIdCheckVisitor::WalksTextOf(TextObject* object) const
{
    return object && object->IsHtmlText();
}
