/*
 * Picks the RSSFeedObject instances out of a visitor walk by dynamic_cast and lets the walk
 * continue.
 */
#include "web/rss/RSSFeedObjectVisitor.h"

#include "web/objects/RSSFeedObject.h"

RSSFeedObjectVisitor::~RSSFeedObjectVisitor() = default;

int RSSFeedObjectVisitor::VisitDrawObject(DrawObject* object)
{
    if (auto* button = dynamic_cast<RSSFeedObject*>(object))
        m_Buttons.push_back(button);
    return Continue;
}
