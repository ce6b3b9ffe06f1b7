/*
 * Picks the handler for a text object by its dynamic type and sends its layouts through the
 * inherited layout walk, which ends in VisitRun, where anchor glyphs are recorded. The current
 * column and table cell travel in members, set around the nested visits, because VisitRun is not
 * passed them. Records add up in Anchors over several calls, as nothing here empties it.
 */
#include "model/visitors/GlyphAnchorLayoutVisitor.h"

#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/TextLayoutWalk.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

int GlyphAnchorLayoutVisitor::VisitTextObject(DrawObject* object)
{
    if (auto* frame = dynamic_cast<Frame*>(object))
        return VisitFrame(frame);
    if (auto* table = dynamic_cast<TableObject*>(object))
        return VisitTable(table);
    if (auto* art = dynamic_cast<ArtTextObject*>(object))
        return VisitArtText(art);
    return 0;
}

int GlyphAnchorLayoutVisitor::VisitFrame(Frame* frame)
{
    if (!frame)
        return 0;
    // Composed first so that the columns walked next reflect the current text.
    frame->Compose();
    VisitFrameColumns(*this, *frame);
    return 0;
}

int GlyphAnchorLayoutVisitor::VisitArtText(ArtTextObject* object)
{
    if (Story::CLayout* layout = object ? object->GetLayout(0) : nullptr)
        VisitLayout(*layout);
    return 0;
}

int GlyphAnchorLayoutVisitor::VisitTable(TableObject* table)
{
    if (!table)
        return 0;
    ForEachTableCell(*table, [this](Table::CCell* cell) {
        Story::CLayout* layout = cell ? cell->GetLayout() : nullptr;
        if (!layout)
            return;
        m_pCell = cell;
        VisitLayout(*layout);
        // Reset so that anchors found later outside a table do not carry this cell.
        m_pCell = nullptr;
    });
    return 0;
}

void GlyphAnchorLayoutVisitor::VisitColumn(Story::CColumn& column)
{
    // Restoring the previous column, not null, keeps the record right for runs that follow a
    // nested column.
    Story::CColumn* outer = m_pColumn;
    m_pColumn = &column;
    Story::CVisitorLayout::VisitColumn(column);
    m_pColumn = outer;
}

void GlyphAnchorLayoutVisitor::VisitRun(const Story::CLinePart& line, int first, int end)
{
    Story::CParagraph* paragraph = line.GetParagraph();
    if (!paragraph)
        return;
    // The range is also cut at the paragraph's size: first 3, end 10 and size 5 examines glyphs 3
    // and 4.
    for (int i = first; i < end && i < paragraph->size(); ++i) {
        const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>((*paragraph)[i].GetGlyph());
        if (!anchor)
            continue;
        Anchor record;
        record.Glyph = anchor;
        record.Position = Story::CLogPos(paragraph->GetStory(), paragraph->GetIndex(), i);
        record.Column = m_pColumn;
        record.TextLayout = m_pColumn ? m_pColumn->GetLayout() : nullptr;
        const CRect glyph = line.GetBBox(i, i + 1);
        // The width comes from the glyph and the height from the line: a glyph from x 40 to 52 on
        // a line from 100 to 120 gives (40, 100, 52, 120).
        record.Rect = CRect(glyph.left, line.GetLineRect().top, glyph.right, line.GetLineRect().bottom);
        record.Cell = m_pCell;
        Anchors.push_back(record);
    }
}
