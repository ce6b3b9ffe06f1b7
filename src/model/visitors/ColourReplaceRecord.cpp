/*
 * Takes snapshots of fills, line state and text attributes and puts them back on request. Each
 * Record call appends to the list for its kind and must come before the change, since it keeps
 * what is there at that moment. Restore replays each list from the back, so where something was
 * recorded twice the oldest state is set last and wins. Objects and paragraphs are held by plain
 * pointer and must still exist when Restore runs.
 */
#include "model/visitors/ColourReplaceRecord.h"

#include "model/DrawAttributes.h"
#include "model/DrawObject.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CowPtr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/table/CCell.h"

namespace {

// An absent fill stays absent: null gives null, which Restore later hands back as it is.
std::unique_ptr<VorelGDI::CFill> CloneFill(const VorelGDI::CFill* fill)
{
    return std::unique_ptr<VorelGDI::CFill>(fill ? fill->Clone() : nullptr);
}

} // namespace

// The object's own pointers, shared rather than cloned: the object lets go
// of them when it takes the new fills, and they are never written.
struct ColourReplaceRecord::ObjectState
{
    DrawObject* object;
    // These tell Restore which parts were recorded; a null pointer alone could equally mean that
    // the object had no such fill.
    bool brushKept, lineKept;
    Kernel::CowPtr<VorelGDI::CFill> brush, pen, savedPen;
    Kernel::CowPtr<VorelGDI::CLineStyle> line, savedLine;
};

struct ColourReplaceRecord::CellState
{
    Kernel::CPtr<Table::CCell> cell;
    std::unique_ptr<VorelGDI::CFill> brush, border0, border1;
};

struct ColourReplaceRecord::ParagraphState
{
    Story::CParagraph* paragraph;
    // One entry per glyph, indexed by its position in the paragraph at the time of recording.
    std::vector<Kernel::CPtr<const Story::CGlyphAtts>> glyphs;
    Kernel::CPtr<const Story::CParaAtts> atts;
};

ColourReplaceRecord::ColourReplaceRecord() = default;
// Defaulted here and not in the header, because destroying the vectors needs the complete state
// types.
ColourReplaceRecord::~ColourReplaceRecord() = default;

void ColourReplaceRecord::RecordObject(DrawObject& object, bool brush, bool line)
{
    const DrawAttributes& held = object.GetDrawAttributes();
    ObjectState state{&object, brush, line, {}, {}, {}, {}, {}};
    if (brush)
        state.brush = held.m_pBrushFill;
    if (line) {
        state.pen = held.m_pPenFill;
        state.savedPen = held.m_pSavedPenFill;
        state.line = held.m_pLineStyle;
        state.savedLine = held.m_pSavedLineStyle;
    }
    m_Objects.push_back(std::move(state));
}

void ColourReplaceRecord::RecordCell(Table::CCell& cell)
{
    m_Cells.push_back({Kernel::CPtr<Table::CCell>(&cell), CloneFill(cell.GetBrushFill()),
                       CloneFill(cell.GetBorder(0).GetPenFill()), CloneFill(cell.GetBorder(1).GetPenFill())});
}

void ColourReplaceRecord::RecordParagraph(Story::CParagraph& paragraph)
{
    ParagraphState state{&paragraph, {}, paragraph.GetAttsPtr()};
    state.glyphs.reserve(static_cast<std::size_t>(paragraph.size()));
    for (int i = 0; i < paragraph.size(); ++i)
        state.glyphs.push_back(paragraph[i].GetAttsPtr());
    m_Paragraphs.push_back(std::move(state));
}

void ColourReplaceRecord::Restore()
{
    for (auto it = m_Paragraphs.rbegin(); it != m_Paragraphs.rend(); ++it) {
        Story::CParagraph& paragraph = *it->paragraph;
        // Both bounds apply, so only positions present on both sides are touched: with 5 glyphs
        // recorded and 3 there now, 0 to 2 are restored.
        for (int i = 0; i < paragraph.size() && i < static_cast<int>(it->glyphs.size()); ++i)
            if (paragraph[i].GetAtts() != it->glyphs[std::size_t(i)].get())
                paragraph.SetGlyphAtts(i, i + 1, it->glyphs[std::size_t(i)]);
        if (paragraph.GetAtts() != it->atts.get())
            paragraph.SetAtts(it->atts);
    }
    for (auto it = m_Cells.rbegin(); it != m_Cells.rend(); ++it) {
        it->cell->SetBrushFill(it->brush.get());
        it->cell->GetBorder(0).SetPenFill(it->border0.get());
        it->cell->GetBorder(1).SetPenFill(it->border1.get());
    }
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) {
        if (it->brushKept)
            it->object->SetBrushFill(it->brush.get());
        if (it->lineKept)
            it->object->RestorePenAndLine(it->pen.get(), it->savedPen.get(), it->line.get(), it->savedLine.get());
    }
    m_Paragraphs.clear();
    m_Cells.clear();
    m_Objects.clear();
}
