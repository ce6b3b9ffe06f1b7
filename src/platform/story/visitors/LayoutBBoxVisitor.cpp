/*
 * Grows one rectangle over the box of each range handed in; a null rectangle means none yet.
 */
#include "platform/story/visitors/LayoutBBoxVisitor.h"

#include "platform/story/layout/CLinePart.h"

namespace Story {

void LayoutBBoxVisitor::VisitLine(const CLinePart& line, int first, int end)
{
    const CRect box = line.GetBBox(first, end);
    if (m_BBox.IsRectNull())
        m_BBox = box;
    else
        m_BBox.UnionRect(m_BBox, box);
}

} // namespace Story
