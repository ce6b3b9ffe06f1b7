/*
 * Appends each location in walk order; returning 0 continues the walk.
 */
#include "web/export/visitors/GlyphObjectListVisitor.h"

int GlyphObjectListVisitor::OnObject(DrawObject*, const ObjectLocation& location)
{
    m_Locations.push_back(location);
    return 0;
}
