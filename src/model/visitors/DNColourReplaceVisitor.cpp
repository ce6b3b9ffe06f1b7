/*
 * Replaces colours by cloning a fill, offering the clone's colours to the visitor itself and
 * storing the clone. The pairs have to be added before a walk, as colours are looked up when they
 * are met. Drawables, text attributes and table cells each have their own entry point, but text
 * from frames, art text and cells all passes through VisitStory, which takes a given story once in
 * the visitor's lifetime. When a record is set, each target is noted there before it is changed.
 */
#include "model/visitors/DNColourReplaceVisitor.h"

#include "model/DrawObject.h"
#include "model/visitors/ColourReplaceRecord.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/attributes/LineAtt.h"
#include "model/visitors/DrawObjectArray.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "platform/table/CTable.h"

DNColourReplaceVisitor::DNColourReplaceVisitor() = default;
DNColourReplaceVisitor::~DNColourReplaceVisitor() = default;

void DNColourReplaceVisitor::AddReplacement(const VorelGDI::CColour* source, const VorelGDI::CColour* replacement)
{
    if (!source || !replacement)
        return;
    m_Replacements.emplace_back(std::unique_ptr<VorelGDI::CColour>(source->Clone()),
                                std::unique_ptr<VorelGDI::CColour>(replacement->Clone()));
}

const VorelGDI::CColour* DNColourReplaceVisitor::FindReplacement(const VorelGDI::CColour& colour) const
{
    // A reference matches by what it names (a scheme's place), never by the
    // value it resolves to now: two places of one colour stay apart, and so
    // do the places of no scheme, which all resolve to black.
    const bool reference = dynamic_cast<const VorelGDI::CRefColour*>(&colour) != nullptr;
    // The first match wins, so a later pair with an equal source is not reached. The answer is not
    // looked up again: with the pairs red to blue and blue to green, red gives blue.
    for (const auto& pair : m_Replacements) {
        // For a reference the alpha has to match too, so a pair made for an opaque one leaves the
        // same reference at another alpha alone.
        const bool same = reference ? *pair.first == colour && pair.first->GetAlpha() == colour.GetAlpha()
                                    : pair.first->IsSameColourAs(colour);
        if (same)
            return pair.second.get();
    }
    return nullptr;
}

std::unique_ptr<VorelGDI::CFill> DNColourReplaceVisitor::Recoloured(const VorelGDI::CFill* fill)
{
    if (!fill)
        return nullptr;
    std::unique_ptr<VorelGDI::CFill> clone(fill->Clone());
    clone->AcceptColours(*this);
    // An equal clone means that no colour changed; null then tells the callers to leave the fill
    // as it is.
    if (*clone == *fill)
        return nullptr;
    return clone;
}

int DNColourReplaceVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    // Read through the const side: the writable one would first make a
    // shared fill the object's own.
    const DrawObject& held = *object;
    std::unique_ptr<VorelGDI::CFill> brush = Recoloured(held.GetBrushFill());
    // No line shows the null fill, which has no colours.
    const VorelGDI::CFill& lineFill = object->GetEffectiveLineFill();
    std::unique_ptr<VorelGDI::CFill> line = lineFill.IsNone() ? nullptr : Recoloured(&lineFill);
    if (!brush && !line)
        return 0;
    // Both new fills are worked out before anything is set, so the record still sees the old state
    // and keeps only the parts about to change.
    if (m_pRecord)
        m_pRecord->RecordObject(*object, brush != nullptr, line != nullptr);
    if (brush)
        object->SetBrushFill(brush.get());
    if (line)
        object->SetPenFill(line.get());
    return 0;
}

int DNColourReplaceVisitor::VisitGroupObject(GroupObject*)
{
    // The members are reached by the walk; the group's own fills stay.
    return 0;
}

int DNColourReplaceVisitor::VisitFrame(Frame* frame)
{
    if (!frame)
        return 0;
    VisitDrawObject(frame);
    // Stories are asked for from 0 upwards and the first null ends the loop: a frame with two
    // stories stops at index 2.
    for (int i = 0; Story::CStory* story = frame->GetStory(i); ++i)
        VisitStory(*story);
    return 0;
}

int DNColourReplaceVisitor::VisitArtTextObject(ArtTextObject* text)
{
    if (!text)
        return 0;
    VisitDrawObject(text);
    if (Story::CStory* story = text->GetArtStory())
        VisitStory(*story);
    return 0;
}

int DNColourReplaceVisitor::VisitTableObject(TableObject* table)
{
    if (!table)
        return 0;
    VisitDrawObject(table);
    if (CTableProxy* cells = table->GetTable())
        VisitTable(*cells);
    return 0;
}

int DNColourReplaceVisitor::VisitObjectArray(DrawObjectArray* objects)
{
    return Visitor::VisitObjectArray(objects);
}

void DNColourReplaceVisitor::VisitStory(Story::CStory& story)
{
    // The insertion fails for a story already walked. Besides sparing work, this keeps a shared
    // story from being replaced twice: with the pairs red to blue and blue to green, a second pass
    // would turn the new blue into green.
    if (!m_Stories.insert(&story).second)
        return;
    Story::CVisitorLogical::VisitStory(story);
}

void DNColourReplaceVisitor::VisitParagraph(Story::CParagraph& paragraph, int first, int last)
{
    // The whole paragraph is recorded even when first and last cover just a part of it, and before
    // it is known whether any colour in it will change.
    if (m_pRecord)
        m_pRecord->RecordParagraph(paragraph);
    Story::CAttsFilter::VisitParagraph(paragraph, first, last);
}

Kernel::CPtr<const Story::CAtt> DNColourReplaceVisitor::FilterGlyphAtt(Story::GlyphAtt::Type type,
                                                                       const Kernel::CPtr<const Story::CAtt>& att)
{
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att.get())) {
        if (std::unique_ptr<VorelGDI::CFill> fill = Recoloured(colour->GetFill())) {
            // The attribute is held as const through a shared pointer, so the new fill goes into a
            // copy and other holders keep theirs. An attribute without a replaced colour is
            // returned as it came.
            auto* copy = new ColourAtt(*colour);
            copy->SetFill(fill.get());
            return Kernel::CPtr<const Story::CAtt>(copy);
        }
        return att;
    }
    return Story::CAttsFilter::FilterGlyphAtt(type, att);
}

Kernel::CPtr<const Story::CAtt> DNColourReplaceVisitor::FilterParaAtt(Story::ParaAtt::Type type,
                                                                      const Kernel::CPtr<const Story::CAtt>& att)
{
    if (const auto* line = dynamic_cast<const LineAtt*>(att.get())) {
        // Same pattern as for glyph colours: a LineAtt is copied only when its line fill changed,
        // and attributes of other kinds go to the base filter.
        if (std::unique_ptr<VorelGDI::CFill> fill = Recoloured(line->GetLineFill())) {
            auto* copy = new LineAtt(*line);
            copy->SetLineFill(fill.get());
            return Kernel::CPtr<const Story::CAtt>(copy);
        }
        return att;
    }
    return Story::CAttsFilter::FilterParaAtt(type, att);
}

void DNColourReplaceVisitor::VisitRange(Table::CTable& table, const Table::CRange& range)
{
    // The base walk gets the range GrowToBroken returns, not the one passed in, so that result
    // decides which cells are visited.
    const Table::CRange grown = table.GrowToBroken(range);
    Table::CVisitorLayout::VisitRange(table, grown);
}

void DNColourReplaceVisitor::VisitCell(Table::CCell& cell)
{
    // The cell has to be recorded first, because the steps below replace its fills
    // unconditionally. Its text is recorded separately, paragraph by paragraph, as the story is
    // walked.
    if (m_pRecord)
        m_pRecord->RecordCell(cell);
    if (Story::CStory* story = cell.GetStory())
        VisitStory(*story);
    if (cell.GetBrushFill()) {
        // The cell takes a new fill object whether or not a colour changed.
        std::unique_ptr<VorelGDI::CFill> fill(cell.GetBrushFill()->Clone());
        fill->AcceptColours(*this);
        cell.SetBrushFill(fill.get());
    }
    // Sides 0 and 1 are the same two borders that ColourReplaceRecord keeps; a side changed here
    // but not recorded there could not be put back.
    for (int side = 0; side < 2; ++side) {
        Table::CCellBorder& border = cell.GetBorder(side);
        if (!border.GetPenFill())
            continue;
        std::unique_ptr<VorelGDI::CFill> fill(border.GetPenFill()->Clone());
        fill->AcceptColours(*this);
        border.SetPenFill(fill.get());
    }
}
