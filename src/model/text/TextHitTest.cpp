/*
 * Finds the text position nearest a point and turns it into a caret or selection. Frames and
 * tables hand their columns to VisitColumn, which drops those of other layouts while a selection
 * is extended and leaves the search to the base class. A table cell is searched by a second test
 * in the cell's coordinates, whose hit is passed back to this one. ApplyToSelection reads the
 * result, so it comes after the hit tests.
 */
#include "model/text/TextHitTest.h"

#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

bool IsPlaceHolderAt(const Story::CLogPos& pos)
{
    Story::CStory* story = pos.GetStory();
    if (!story)
        return false;
    const int offset = story->ToOffset(pos);
    // The story's last state is left out: with 10 states, offsets 0 to 8 can match. This leaves
    // room for the offset plus one that ApplyToSelection uses.
    if (offset < 0 || offset >= story->size() - 1)
        return false;
    const Story::CGlyph* glyph = story->GetState(offset).GetGlyph();
    return glyph && glyph->AsPlaceHolder();
}

} // namespace

TextHitTest::TextHitTest(const CPoint& point, bool extending, Story::CLayout* layout)
    : Story::CVHitTest(point, extending, 0), layout(layout), point(point), extending(extending)
{
}

bool TextHitTest::SplitsGlyph(const Story::CLinePart& line, int glyph) const
{
    if (!placeholderHits)
        return false;
    const Story::CGlyph* g = (*line.GetParagraph())[glyph].GetGlyph();
    // With placeholder hits on, only an inline object on a plain click is not split; while
    // extending, each glyph is.
    return extending || !(g && g->AsPlaceHolder());
}

void TextHitTest::HitTestFrame(Frame& frame)
{
    for (const auto& column : frame.GetTextColumns())
        VisitColumn(*column);
    for (const auto& column : frame.GetNoteColumns())
        VisitColumn(*column);
}

void TextHitTest::HitTestTable(TableObject* table)
{
    CTableProxy* grid = table ? table->GetTable() : nullptr;
    if (!grid || grid->IsEmpty())
        return;
    Table::CCell* cell = nullptr;
    if (extending && layout)
        cell = grid->GetCell(layout->GetStory());
    // The cell under the point also serves when the extended layout's story is not found in this
    // table.
    if (!cell)
        cell = grid->HitTestCell(point, false);
    if (!cell || !cell->GetColumn())
        return;
    // The inner test starts with default settings, so strictness and placeholder hits must be
    // handed on before it visits the column.
    TextHitTest inCell(cell->MapPointToCell(point), extending, layout);
    inCell.SetStrictness(strictness);
    inCell.SetPlaceholderHits(placeholderHits);
    inCell.VisitColumn(*cell->GetColumn());
    if (inCell.HadHit())
        SetHit(inCell.GetResult(), inCell.GetBestDistance());
}

void TextHitTest::VisitColumn(Story::CColumn& column)
{
    if (extending && layout && column.GetLayout() != layout)
        return;
    Story::CVHitTest::VisitColumn(column);
}

void TextHitTest::ApplyToSelection(Story::CSelection& selection, Story::SelectMode::Type mode, bool multiRange)
{
    const Story::CLayPos hit = GetResult();
    const Story::CLogPos pos = hit.GetLogPos();
    if (!pos.GetStory())
        return;
    // An inline object is selected as a whole: one at offset 4 gives the range from 4 to 5. While
    // extending, this holds only as long as the anchor is at the object itself.
    if (mode == Story::SelectMode::Char && IsPlaceHolderAt(pos) &&
        (!extending || selection.GetAnchor() == pos)) {
        selection.SetLayout(hit.GetLayout());
        selection.SetCaret(pos, false);
        Story::CStory* story = pos.GetStory();
        selection.SetCaret(story->ToLogPos(story->ToOffset(pos) + 1), true);
        return;
    }
    // A hit in another layout cannot extend the selection, so it starts a new one there.
    const bool extend = extending && selection.GetLayout() == hit.GetLayout();
    if (!multiRange) {
        selection.SetLayout(hit.GetLayout());
        selection.Select(pos, mode, extend);
        return;
    }
    // Several ranges: what was selected stays, and a click (not a drag) in a
    // selected range takes that range out.
    const Story::CLogPos anchor = selection.HasPosition() ? selection.GetAnchor() : pos;
    if (!selection.IsBuildingMultiRange()) {
        // The ranges are copied before StartMultiRange, as they are added again and then checked
        // against the click. Empty ranges, such as a bare caret, are dropped. Once a multi-range
        // is being built this step is skipped, so later calls do not add them twice.
        const std::vector<Story::CLogRange> held = selection.GetRanges();
        selection.StartMultiRange();
        for (const Story::CLogRange& range : held)
            if (!range.IsEmpty())
                selection.FastAddRange(range);
        if (!extending)
            for (const Story::CLogRange& range : held)
                if (!range.IsEmpty() && range.GetFrom().GetStory() == pos.GetStory() && range.Contains(pos))
                    selection.RemoveRange(range);
    }
    // The new range as a selection of its own would make it.
    Story::CSelection unit(selection.GetRoot(), false);
    // A separate selection lets the mode work on the new range alone, without touching the ranges
    // already held.
    unit.SetLayout(hit.GetLayout());
    if (extend)
        unit.SetCaret(anchor);
    if (!unit.Select(pos, mode, extend))
        return;
    selection.SetLayout(hit.GetLayout());
    selection.AddRange(unit.GetRange(0));
}
