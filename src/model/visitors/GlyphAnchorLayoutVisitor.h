#pragma once

#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/visitors/CVisitorLayout.h"

class ArtTextObject;
class DrawObject;
class Frame;
class TableObject;
namespace Story {
class CColumn;
class CGlyphAnchor;
class CLayout;
} // namespace Story
namespace Table {
class CCell;
} // namespace Table

// Collects the named anchors of one text object as its text is laid out,
// each with the rectangle its glyph takes on its line, so that an anchor
// in text drawn into a picture can be placed on it.
class GlyphAnchorLayoutVisitor : public Story::CVisitorLayout
{
public:
    struct Anchor
    {
        const Story::CGlyphAnchor* Glyph = nullptr;
        Story::CLogPos Position;
        Story::CLayout* TextLayout = nullptr;
        Story::CColumn* Column = nullptr;
        // In the column's coordinates: the line's top and bottom, from the
        // anchor's x to the next glyph's.
        CRect Rect;
        // The table cell whose text holds it, null elsewhere.
        Table::CCell* Cell = nullptr;
    };

    GlyphAnchorLayoutVisitor() = default;
    ~GlyphAnchorLayoutVisitor() override = default;

    using Story::CVisitorLayout::VisitColumn;
    void VisitColumn(Story::CColumn& column) override;
    void VisitRun(const Story::CLinePart& line, int first, int end) override;

    // A frame, table or artistic text; other objects have no anchors here.
    int VisitTextObject(DrawObject* object);
    int VisitFrame(Frame* frame);
    int VisitArtText(ArtTextObject* object);
    int VisitTable(TableObject* table);

    std::vector<Anchor> Anchors;

private:
    Story::CColumn* m_pColumn = nullptr;
    Table::CCell* m_pCell = nullptr;
};
