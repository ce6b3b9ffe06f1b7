/*
 * Composes text and gathers its linked stretches into links. A visit to a frame, table, artistic
 * text or path text composes it first, then goes down through layout and column to VisitRun, which
 * passes linked runs to AddLinkRun; there the last record is extended or a new one begun. inLink,
 * m_pColumn and cell carry the state of the walk between those steps: whether the previous run was
 * linked, which column is open and which table cell holds the text.
 */
#include "model/text/HyperLinkVisitor.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/TextLayoutWalk.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace {

// The position of a glyph of a paragraph; the place after a paragraph's
// last state is the start of the next one, or the story's last state.
Story::CLogPos GlyphPos(Story::CParagraph& paragraph, int glyph)
{
    // In paragraph 2 of five states, glyph 5 gives paragraph 3, state 0; if paragraph 2 is the
    // last, it gives state 4 of paragraph 2.
    Story::CStory* story = paragraph.GetStory();
    const int index = paragraph.GetIndex();
    if (glyph < paragraph.size())
        return Story::CLogPos(story, index, glyph);
    if (index + 1 < story->GetParagraphCount())
        return Story::CLogPos(story, index + 1, 0);
    return Story::CLogPos(story, index, paragraph.size() - 1);
}

// Pointers are compared first and then the values, so that separate but equal attributes count as
// one link. Null matches only null.
bool SameLink(const Story::CHyperLinkAtt* a, const Story::CHyperLinkAtt* b)
{
    if (!a || !b)
        return a == b;
    return a == b || *a == *b;
}

} // namespace

HyperLinkVisitor::HyperLinkVisitor(IDornelDoc* document, int mergeMode, bool composeAll, bool collectAreas)
    : document(document), mergeMode(mergeMode), composeAll(composeAll), collectAreas(collectAreas)
{
}

int HyperLinkVisitor::VisitFrame(Frame* frame)
{
    if (!frame)
        return 0;
    Story::CLayout* layout = frame->GetLayout(0);
    // With composeAll the whole layout is composed, not just this frame's share, since the
    // overflow visited below must be up to date too.
    if (composeAll && layout)
        layout->Compose(true);
    else
        frame->Compose();
    VisitFrameColumns(*this, *frame);
    // The overflow belongs to the chain's layout and not to one frame. Waiting for the frame
    // without a successor visits it once, after that frame's own columns.
    if (composeAll && layout && !frame->GetNextFrame())
        if (Story::CColumn* overflow = layout->GetOverflowColumn())
            VisitColumn(*overflow);
    return 0;
}

int HyperLinkVisitor::VisitTableObject(TableObject* table)
{
    if (table)
        ForEachTableCell(*table, [this](Table::CCell* cell) { VisitCell(cell); });
    return 0;
}

int HyperLinkVisitor::VisitArtTextObject(ArtTextObject* object)
{
    if (Story::CLayout* layout = object ? object->GetLayout(0) : nullptr)
        VisitLayout(*layout);
    return 0;
}

int HyperLinkVisitor::VisitPathTextObject(PathTextObject* object)
{
    for (int i = 0; object && i < object->GetCurveCount(); ++i)
        if (Story::CLayout* layout = object->GetLayout(i))
            VisitLayout(*layout);
    return 0;
}

void HyperLinkVisitor::VisitCell(Table::CCell* visited)
{
    Story::CColumn* column = visited ? visited->GetColumn() : nullptr;
    Story::CLayout* layout = column ? column->GetLayout() : nullptr;
    if (!layout)
        return;
    // Records begun during this visit take the cell from here. It goes back to null afterwards, so
    // that text outside the table is not recorded as standing in a cell.
    cell = visited;
    VisitLayout(*layout);
    cell = nullptr;
}

void HyperLinkVisitor::VisitLayout(Story::CLayout& layout)
{
    // Cells and the curves of path text come through here one by one, so equal links in two of
    // them stay separate records. VisitFrame does not call this, which lets a link run on from one
    // frame to the next of the same story.
    inLink = false;
    if (composeAll) {
        layout.Compose(true);
        Story::CVisitorLayout::VisitLayout(layout);
    } else {
        layout.ComposeClient(true);
        VisitClientLayout(layout);
    }
}

void HyperLinkVisitor::VisitColumn(Story::CColumn& column)
{
    // A link goes on into the next column only within one story.
    const Story::CLayout* last = links.empty() ? nullptr : links.back().layout;
    // This is settled before the overflow test, so even a skipped column ends a link that came
    // from another story.
    inLink = inLink && last && column.GetLayout() && column.GetLayout()->GetStory() == last->GetStory();
    if (column.IsOverflow() && !composeAll)
        return;
    // The former column is put back afterwards, so a column visited from within another leaves the
    // outer one current for the rest of its lines.
    Story::CColumn* outer = m_pColumn;
    m_pColumn = &column;
    Story::CVisitorLayout::VisitColumn(column);
    m_pColumn = outer;
}

void HyperLinkVisitor::VisitRun(const Story::CLinePart& line, int first, int end)
{
    const Story::CParagraph& paragraph = *line.GetParagraph();
    // The attributes at the first state decide for the whole run. A run that starts at or past the
    // paragraph's end has none and so counts as unlinked.
    const Story::CGlyphAtts* atts = first < paragraph.size() ? paragraph[first].GetAtts() : nullptr;
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
    if (link && !link->IsNone()) {
        AddLinkRun(line, first, end, link);
        inLink = true;
    } else {
        // An unlinked run closes the stretch: the next linked run begins a new record even if its
        // link equals the last one.
        inLink = false;
    }
}

void HyperLinkVisitor::AddLinkRun(const Story::CLinePart& line, int first, int end, const Story::CHyperLinkAtt* link)
{
    Story::CParagraph& paragraph = *line.GetParagraph();
    Story::CLayout* layout = m_pColumn ? m_pColumn->GetLayout() : nullptr;
    const bool merging = mergeMode == 1 || mergeMode == 2;
    // In mode 1, adjoining runs 0 to 4 and 4 to 9 of a longer paragraph with equal links give one
    // record from 0 to 9. In a mode other than 1 or 2 they give two.
    if (!(inLink && !links.empty() && merging && SameLink(link, links.back().link.get()))) {
        TextLink record;
        record.link = Kernel::CPtr<const Story::CHyperLinkAtt>(link);
        record.layout = layout;
        record.column = m_pColumn;
        record.start = Story::CAnchorPos(GlyphPos(paragraph, first));
        record.cell = cell;
        links.push_back(std::move(record));
    }
    TextLink& record = links.back();
    // A record without a layout, or a line of another story, gets no end and no area here; start
    // and end thus stay within one story.
    if (record.layout && line.GetStory() == record.layout->GetStory()) {
        record.end = Story::CAnchorPos(GlyphPos(paragraph, end));
        if (collectAreas) {
            // The height comes from the line and the width from the glyphs, so runs of different
            // sizes on one line give areas of equal height.
            CRect box = line.GetLineRect();
            const CRect glyphs = line.GetBBox(first, end);
            box.left = glyphs.left;
            box.right = glyphs.right;
            const POINT corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                      {box.left, box.bottom}};
            record.area.AddPolygon(corners, 4);
        }
    }
}

int HyperLinkVisitor::Run(IDornelDoc* walked)
{
    // The document given here replaces the one from the constructor. The links are not emptied
    // first, unlike in the ClearAndVisit methods.
    document = walked;
    return VisitDocument(walked);
}

void HyperLinkVisitor::ClearAndVisitSpread(Spread* spread)
{
    links.clear();
    VisitSpread(spread);
}

void HyperLinkVisitor::ClearAndVisitFrame(Frame* frame)
{
    links.clear();
    VisitFrame(frame);
}

void HyperLinkVisitor::ClearAndVisitArtText(ArtTextObject* object)
{
    links.clear();
    VisitArtTextObject(object);
}

void HyperLinkVisitor::ClearAndVisitPathText(PathTextObject* object)
{
    links.clear();
    VisitPathTextObject(object);
}

void HyperLinkVisitor::ClearAndVisitTable(TableObject* table)
{
    links.clear();
    VisitTableObject(table);
}
