#pragma once

#include "platform/mfc/CRect.h"
#include "platform/story/visitors/CVisitorLayout.h"

namespace Story {

// The bounding box of laid-out text: the union of the boxes of the line
// parts' glyph ranges a walk visits (VisitSelection for a text selection).
class LayoutBBoxVisitor : public CVisitorLayout
{
public:
    using CVisitorLayout::VisitLine;
    void VisitLine(const CLinePart& line, int first, int end) override;

    const CRect& GetBBox() const { return m_BBox; }

private:
    CRect m_BBox{0, 0, 0, 0};
};

} // namespace Story
