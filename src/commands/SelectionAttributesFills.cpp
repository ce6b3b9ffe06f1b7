// The fills, transparencies and lines of a selection: what the interface
// shows for it and how a new one reaches objects, table cells or text.

#include "commands/SelectionAttributes.h"

#include <algorithm>
#include <map>

#include "commands/text/CmdApplyGlyphDeltaVisible.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/FillsSelectionCmd.h"
#include "commands/objects/LineSelectionCmd.h"
#include "commands/objects/LineStyleSelectionCmd.h"
#include "commands/styles/ObjectStyleDetachCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/styles/ObStyleAttBools.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "platform/story/atts/CColorAtt.h"
#include "model/text/TextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/SelectedRuns.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/LayoutBBoxVisitor.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CSelection.h"

namespace {

// Resource string numbers; the object fill and line colour ones name the undo steps opened further
// down.
constexpr UINT IDS_OBJECT_FILL = 1591;
constexpr UINT IDS_LINE_COLOUR = 1633;
constexpr UINT IDS_OBJECT_TRANSPARENCY = 1733;
// Every text flag: all the text an object holds.
constexpr int kAllText = 255;
// Width of the solid outline that text receives when it is given an outline colour but has no
// visible outline yet.
constexpr int kDefaultOutlineWidth = 750;

using Story::GlyphAtt::Type;

// Null is neither none nor visible: both this test and IsVisibleFill answer false for it, so "no
// answer" stays apart from "answered none".
bool IsNone(const VorelGDI::CFill* fill)
{
    return fill && fill->IsNone();
}

bool IsVisibleFill(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}

// The undo description of a text attribute's step.
CString TextStepName(int attribute)
{
    // Used when ApplyGlyphDelta opens a transaction of its own; inside a caller's transaction the
    // caller's description stands. Any attribute not listed, the text colour included, gets the
    // last name.
    switch (attribute) {
    case Story::GlyphAtt::LineColour:
        return LoadResString(IDS_LINE_COLOUR);
    case Story::GlyphAtt::Transparency:
        return CString(u"Text Transparency");
    case Story::GlyphAtt::Highlight:
        return CString(u"Text Highlight");
    default:
        return CString(u"Text Fill");
    }
}

// The fill a glyph attribute set holds for the attribute; text without a
// colour of its own shows the default black, the other attributes nothing.
const VorelGDI::CFill* FillOfAtt(const Story::CGlyphAtts& atts, int attribute)
{
    const Story::CAtt* att = atts.Get(static_cast<Type>(attribute));
    // Transparency is settled first, so text without one gives null and does not reach the colour
    // cases or the default black below.
    if (attribute == Story::GlyphAtt::Transparency) {
        const auto* transparency = dynamic_cast<const TransparencyAtt*>(att);
        return transparency ? transparency->GetTransparency() : nullptr;
    }
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att))
        return colour->GetFill();
    // The text engine's own colour word, as one shared solid fill a word.
    if (const auto* word = dynamic_cast<const Story::CColorAtt*>(att)) {
        // The map owns the fills and no entry is removed, so the raw pointer returned stays valid
        // after the attribute set is gone. Two runs with the same colour word get the same
        // pointer.
        static std::map<DWORD, std::unique_ptr<VorelGDI::CFillSolid>> solids;
        std::unique_ptr<VorelGDI::CFillSolid>& solid = solids[word->GetRGB()];
        if (!solid)
            solid = std::make_unique<VorelGDI::CFillSolid>(word->GetRGB());
        return solid.get();
    }
    // The default stands in for a missing colour only. An attribute that is present but of neither
    // colour class ends in null, as does a missing highlight or outline colour.
    if (attribute == Story::GlyphAtt::Colour && !att)
        return ColourAtt::GetDefault()->GetFill();
    return nullptr;
}

const VorelGDI::CLineStyle* OutlineOf(const Story::CGlyphAtts& atts)
{
    // The cast of a missing attribute gives null, so text without an outline style yields null
    // here and counts as not visible in HasVisibleLineStyle.
    const auto* line = dynamic_cast<const LineStyleAtt*>(atts.Get(Story::GlyphAtt::OutlineStyle));
    return line ? line->GetLineStyle() : nullptr;
}

bool HasVisibleLineStyle(const Story::CGlyphAtts& atts)
{
    const VorelGDI::CLineStyle* style = OutlineOf(atts);
    return style && !style->IsNone();
}

// Visible: not a none colour; an outline colour also needs a visible
// outline style.
bool ShowsAttribute(const Story::CGlyphAtts& atts, int attribute)
{
    // Text with a red outline colour but no outline style answers false for LineColour, while the
    // same text with a red Colour answers true for Colour. Text without any Colour attribute is
    // judged by the default black.
    const VorelGDI::CFill* fill = FillOfAtt(atts, attribute);
    if (!IsVisibleFill(fill))
        return false;
    return attribute != Story::GlyphAtt::LineColour || HasVisibleLineStyle(atts);
}

// Calls visit(atts) for each run of equal glyph attributes the selection
// covers, in order, until it answers true.
template <typename Visit> bool ForEachRun(const Story::CSelection& text, Visit visit)
{
    for (const Story::SelectedStretch& s : Story::SelectedStretches(text)) {
        // Returning true from visit ends the inner loop at once. ForEachPart itself is not told,
        // so for any later paragraph of the stretch the loop condition is already false and
        // nothing is visited; the outer loop then leaves.
        bool stop = false;
        Story::ForEachPart(s.story, s.from, s.to, [&](Story::CParagraph& paragraph, int first, int last) {
            // Each step jumps to the end of the current run, capped at the end of the part. With
            // first 3, last 10 and runs ending at 7 and 15, visit is called for 3 and 7, then g
            // becomes 10 and the loop ends. Glyphs without attributes are passed over.
            for (int g = first; g < last && !stop; g = std::min(paragraph.GetRunEnd(g), last))
                if (const Story::CGlyphAtts* atts = paragraph[g].GetAtts())
                    stop = visit(*atts);
        });
        if (stop)
            return true;
    }
    return false;
}

// The glyph attributes an application starts from: the selection's own
// when plain, else those where the attribute is visible.
Kernel::CPtr<const Story::CGlyphAtts> FindGlyphAtts(const Story::CSelection* text, int attribute, bool plain)
{
    if (!text || !text->HasPosition())
        return nullptr;
    // Plain takes the selection's attributes untested, so a caller can start from text that does
    // not show the attribute yet.
    if (plain)
        return text->GetGlyphAtts();
    // A caret covers no run, so the attributes at its position are tested directly instead of
    // walking the text.
    if (text->IsEmpty()) {
        Kernel::CPtr<const Story::CGlyphAtts> atts = text->GetGlyphAtts();
        return atts && ShowsAttribute(*atts, attribute) ? atts : nullptr;
    }
    Kernel::CPtr<const Story::CGlyphAtts> found;
    ForEachRun(*text, [&](const Story::CGlyphAtts& atts) {
        if (!ShowsAttribute(atts, attribute))
            return false;
        // The walk stops at the first run that shows the attribute, so the result describes that
        // run and not the whole selection.
        found = Kernel::CPtr<const Story::CGlyphAtts>(&atts);
        return true;
    });
    return found;
}

const VorelGDI::CLineStyle& DefaultOutlineStyle()
{
    // One instance, built on first use and kept, so the reference may be held by callers. It is
    // both the outline given to text that has none and the base that a line style change starts
    // from.
    static const VorelGDI::CLineStyleSolid style(kDefaultOutlineWidth);
    return style;
}

// The object-style attributes a text change takes over from the style.
ObStyleAttBools OverriddenStyleIds(const Story::CGlyphAttsDelta& delta)
{
    // The ids collected here go to ObjectStyleDetachCmd, which ApplyGlyphDelta runs before the
    // text change. A delta with both an outline colour and an outline style collects 3 and the
    // range given by 51 and 61; a delta with none of these attributes gives an empty set and no
    // detach.
    ObStyleAttBools ids;
    if (delta.Contains(Story::CAttKey(Story::GlyphAtt::Colour)))
        ids.Add(102);
    if (delta.Contains(Story::CAttKey(Story::GlyphAtt::Highlight)))
        ids.Add(127);
    if (delta.Contains(Story::CAttKey(Story::GlyphAtt::LineColour)))
        ids.Add(3);
    if (delta.Contains(Story::CAttKey(Story::GlyphAtt::OutlineStyle)))
        ids.AddRange(51, 61);
    if (delta.Contains(Story::CAttKey(Story::GlyphAtt::Transparency)))
        ids.Add(2);
    return ids;
}

} // namespace

bool LineAndFill::IsVisible() const
{
    return HasBoth() && !style->IsNone() && !fill->IsNone();
}

const VorelGDI::CLineStyle* LineAndFill::GetStyle() const
{
    if (IsVisible())
        return style;
    // A real style paired with a none fill ends here as the null style, and GetFill does the same
    // for the fill, so the two getters agree that the line is none. If either part is missing,
    // both return null.
    return HasBoth() ? &VorelGDI::CLineStyle::GetNull() : nullptr;
}

const VorelGDI::CFill* LineAndFill::GetFill() const
{
    if (IsVisible())
        return fill;
    return HasBoth() ? &VorelGDI::CFill::GetNull() : nullptr;
}

LineAndFill LineAndFill::None()
{
    return {&VorelGDI::CLineStyle::GetNull(), &VorelGDI::CFill::GetNull()};
}

DornelDoc* SelectionAttributes::GetDocument() const
{
    // Null when the selection has no document or one of another class; the methods that open an
    // undo step check for this and return without doing anything.
    return dynamic_cast<DornelDoc*>(m_selection.GetDocument());
}

const VorelGDI::CFill* SelectionAttributes::GetObjectFill(const DrawObject& object) const
{
    // Artistic text gives no answer, not even none, because its fill belongs to its text;
    // GetFillFromObjects asks that text afterwards.
    if (dynamic_cast<const ArtTextObject*>(&object))
        return nullptr;
    if (dynamic_cast<const GroupObject*>(&object)) {
        // A group answers through its members, depth first, since a member may be a group itself.
        // A none rectangle followed by a red one gives red, a none rectangle alone gives none, and
        // a group of artistic text alone gives null.
        bool answered = false;
        for (const Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling()) {
            const auto* member = dynamic_cast<const DrawObject*>(child);
            const VorelGDI::CFill* fill = member ? GetObjectFill(*member) : nullptr;
            if (fill && !fill->IsNone())
                return fill;
            answered = answered || fill;
        }
        return answered ? &VorelGDI::CFill::GetNull() : nullptr;
    }
    return object.GetBrushFill();
}

const VorelGDI::CFill* SelectionAttributes::GetTextFillOfAtt(const Story::CSelection* text, int attribute)
{
    if (!text || !text->HasPosition())
        return nullptr;
    // At a caret the fill is returned as found, so it may be null or none, and an outline colour
    // is reported even when no outline style shows it.
    if (text->IsEmpty()) {
        const Kernel::CPtr<const Story::CGlyphAtts> atts = text->GetGlyphAtts();
        return atts ? FillOfAtt(*atts, attribute) : nullptr;
    }
    const VorelGDI::CFill* found = nullptr;
    ForEachRun(*text, [&](const Story::CGlyphAtts& atts) {
        if (!ShowsAttribute(atts, attribute))
            return false;
        found = FillOfAtt(atts, attribute);
        return true;
    });
    // Over a range the answer is not null: when no run shows the attribute it is the null fill,
    // which means none.
    return found ? found : &VorelGDI::CFill::GetNull();
}

const VorelGDI::CFill* SelectionAttributes::GetTextFillOfObjects(int attribute) const
{
    // The text of every object is gathered into one temporary selection, so the first visible fill
    // is found in selection order and the user's own text selection is left alone.
    Story::CSelection all;
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (DrawObject* object = m_selection.GetAt(i))
            object->AddTextToSelection(&all, kAllText);
    if (!all.HasPosition())
        return nullptr;
    const VorelGDI::CFill* fill = GetTextFillOfAtt(&all, attribute);
    // None becomes null here, because the caller treats any pointer it gets as a visible text fill
    // that outranks its own "none" answer.
    return IsVisibleFill(fill) ? fill : nullptr;
}

const VorelGDI::CFill* SelectionAttributes::GetFillFromObjects(bool& fromHighlight, int attribute) const
{
    // Remembers that some object said none while the search goes on for a visible fill. The text
    // is consulted only after no object has shown one.
    bool answeredNone = false;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        const DrawObject* object = m_selection.GetAt(i);
        const VorelGDI::CFill* fill = object ? GetObjectFill(*object) : nullptr;
        if (IsVisibleFill(fill))
            return fill;
        answeredNone = answeredNone || IsNone(fill);
    }
    const VorelGDI::CFill* text = nullptr;
    // Text has a say in two cases: at object level, where the text of all objects counts, and for
    // a single artistic text, whose own fill gave no answer above.
    if (AppliesToObjects())
        text = GetTextFillOfObjects(attribute);
    else if (m_selection.GetCount() == 1 && dynamic_cast<const ArtTextObject*>(m_selection.GetAt(0))) {
        text = GetTextFillOfAtt(m_selection.GetTextSelection(), attribute);
        if (!IsVisibleFill(text))
            text = nullptr;
    }
    // The flag is raised here but not cleared on the other paths, so callers must set it to false
    // before the call.
    if (text) {
        if (attribute == Story::GlyphAtt::Highlight)
            fromHighlight = true;
        return text;
    }
    // With two objects, one answering none and one not answering, the result is none; it is null
    // only when no object answered.
    return answeredNone ? &VorelGDI::CFill::GetNull() : nullptr;
}

const VorelGDI::CFill* SelectionAttributes::GetTextFill() const
{
    return GetTextFillOfAtt(m_selection.GetTextSelection(), Story::GlyphAtt::Colour);
}

const VorelGDI::CFill* SelectionAttributes::GetFill() const
{
    // The level decides who is asked: a text range first, then the cells of a single table, then
    // the objects.
    if (HasTextRange() && !AppliesToObjects())
        return GetTextFill();
    if (TableObject* table = GetCellLevelTable())
        return GetCellFill(*table);
    // Needed as an argument only: a query for Colour does not raise the flag.
    bool fromHighlight = false;
    return GetFillFromObjects(fromHighlight, Story::GlyphAtt::Colour);
}

const VorelGDI::CFill* SelectionAttributes::GetBackgroundFill(bool& fromHighlight) const
{
    // Below object level a table's cell answer is final, even when it is none or null. A highlight
    // counts only when visible; otherwise the search goes on to the objects.
    if (!AppliesToObjects()) {
        if (TableObject* table = GetCellLevelTable())
            return GetCellFill(*table);
        const VorelGDI::CFill* highlight =
            GetTextFillOfAtt(m_selection.GetTextSelection(), Story::GlyphAtt::Highlight);
        if (IsVisibleFill(highlight)) {
            fromHighlight = true;
            return highlight;
        }
    }
    return GetFillFromObjects(fromHighlight, Story::GlyphAtt::Highlight);
}

const VorelGDI::CFill* SelectionAttributes::GetTransparency() const
{
    if (m_selection.IsEmpty())
        return nullptr;
    if (TableObject* table = GetCellLevelTable()) {
        // Cells are asked only when a cell range is really selected, and then just the top left
        // cell of the range speaks for it. A table without one is treated below like any other
        // object.
        const Table::CSelection* cells = m_selection.GetTableSelection();
        if (cells && !cells->GetRange().IsEmpty()) {
            const Table::CRange range = GetCellRange(*table);
            const Table::CCell* first = range.IsEmpty() ? nullptr : table->GetTable()->GetCell(range.GetX1(), range.GetY1());
            return first ? first->GetBrushTransparency() : nullptr;
        }
    }
    // The first object alone answers for the selection; unlike the fills, there is no search for
    // the first visible transparency.
    if (!HasTextRange() || AppliesToObjects())
        return m_selection.GetAt(0) ? m_selection.GetAt(0)->GetBrushTransparency() : nullptr;
    const Kernel::CPtr<const Story::CGlyphAtts> atts = m_selection.GetTextSelection()->GetGlyphAtts();
    return atts ? FillOfAtt(*atts, Story::GlyphAtt::Transparency) : nullptr;
}

const VorelGDI::CFill* SelectionAttributes::GetTransparencyOfKind(int kind) const
{
    // The line transparency is asked of the first object at every level, even while text is
    // selected.
    if (kind == 2) {
        const DrawObject* first = m_selection.IsEmpty() ? nullptr : m_selection.GetAt(0);
        return first ? first->GetPenTransparency() : nullptr;
    }
    return GetTransparency();
}

const VorelGDI::CFill* SelectionAttributes::GetFillOfKind(int kind) const
{
    // This holds without a test for a missing line: GetFill on a line without both parts gives
    // null.
    if (kind == 2)
        return GetLine().GetFill();
    if (kind == 3)
        return GetTextFill();
    if (m_selection.IsEmpty())
        return nullptr;
    // With selected cells the cell fill answers even if a text range exists too. Without selected
    // cells a text range goes first, and GetFill at the end can still ask all the cells of the
    // table.
    if (TableObject* table = GetCellLevelTable()) {
        const Table::CSelection* cells = m_selection.GetTableSelection();
        if (cells && !cells->GetRange().IsEmpty())
            return GetCellFill(*table);
    }
    if (!HasTextRange() || AppliesToObjects())
        return GetFill();
    return GetTextFill();
}

Kernel::CPtr<Story::CGlyphAttsRange> SelectionAttributes::GetGlyphAttsRange() const
{
    if (AppliesToObjects()) {
        Story::CSelection all;
        for (int i = 0; i < m_selection.GetCount(); ++i)
            if (DrawObject* object = m_selection.GetAt(i))
                object->AddTextToSelection(&all, kAllText);
        // Objects without text leave the temporary selection without a position, which gives null
        // just like a missing text selection below.
        return all.HasPosition() ? all.GetGlyphAttsRange() : Kernel::CPtr<Story::CGlyphAttsRange>();
    }
    const Story::CSelection* text = m_selection.GetTextSelection();
    if (!text || !text->HasPosition())
        return Kernel::CPtr<Story::CGlyphAttsRange>();
    return text->GetGlyphAttsRange();
}

bool SelectionAttributes::SetObjectsDirect(void (DrawObject::*set)(const VorelGDI::CFill*), const VorelGDI::CFill& fill)
{
    if (HasTextRange() && !AppliesToObjects())
        return false;
    // The setter is a member pointer, so the fill and the transparency share this loop. The calls
    // go straight to the objects without a command, and null entries are skipped.
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (DrawObject* object = m_selection.GetAt(i))
            (object->*set)(&fill);
    return true;
}

void SelectionAttributes::SetFillDirect(const VorelGDI::CFill& fill)
{
    // The empty rectangle tells MapFillToSelection not to refit, so the text gets the fill with
    // the geometry it came with.
    if (!SetObjectsDirect(&DrawObject::SetBrushFill, fill))
        ApplyTextFill(fill, CRect());
}

void SelectionAttributes::SetTransparencyDirect(const VorelGDI::CFill& transparency)
{
    // Plain is on, so characters that have no transparency yet take it too. No transaction is
    // passed, which makes ApplyGlyphDelta open a step for it.
    if (!SetObjectsDirect(&DrawObject::SetBrushTransparency, transparency))
        ApplyTextAtt(m_selection.GetTextSelection(), &transparency, CRect(), Story::GlyphAtt::Transparency, true);
}

const VorelGDI::CFill* SelectionAttributes::GetCellFill(TableObject& table) const
{
    const Table::CRange range = GetCellRange(table);
    CTableProxy* cells = table.GetTable();
    if (range.IsEmpty() || !cells)
        return nullptr;
    // Row by row from the top left, with the upper limits left out: X1 1 and X2 3 visit columns 1
    // and 2. Cells that are missing or have no visible fill are passed over, and a range without
    // any visible fill gives none.
    for (int y = range.GetY1(); y < range.GetY2(); ++y)
        for (int x = range.GetX1(); x < range.GetX2(); ++x)
            if (const Table::CCell* cell = cells->GetCell(x, y))
                if (cell->GetBrushFill() && !cell->GetBrushFill()->IsNone())
                    return cell->GetBrushFill();
    return &VorelGDI::CFill::GetNull();
}

LineAndFill SelectionAttributes::GetCellLine(TableObject& table) const
{
    const Table::CRange range = GetCellRange(table);
    CTableProxy* cells = table.GetTable();
    if (range.IsEmpty() || !cells)
        return {};
    // Same order as GetCellFill, and within a cell the sides 0 to 3. The first border whose style
    // and fill are both visible wins, so a styled border with a none fill is skipped.
    for (int y = range.GetY1(); y < range.GetY2(); ++y)
        for (int x = range.GetX1(); x < range.GetX2(); ++x)
            if (const Table::CCell* cell = cells->GetCell(x, y))
                for (int side = 0; side < 4; ++side) {
                    const Table::CCellBorder& border = cell->GetBorder(side);
                    const LineAndFill line{border.GetLineStyle(), border.GetPenFill()};
                    if (line.IsVisible())
                        return line;
                }
    return LineAndFill::None();
}

LineAndFill SelectionAttributes::GetObjectLine(const DrawObject& object) const
{
    if (!object.CanHaveLineStyle())
        return {};
    // A group passes on a visible line of a member. If there is none it goes on to its own
    // effective line at the end, unlike GetObjectFill, which answers for a group from the members
    // alone.
    if (dynamic_cast<const GroupObject*>(&object)) {
        for (const Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling())
            if (const auto* member = dynamic_cast<const DrawObject*>(child)) {
                const LineAndFill line = GetObjectLine(*member);
                if (line.IsVisible())
                    return line;
            }
    }
    if (const auto* table = dynamic_cast<const TableObject*>(&object)) {
        // The cast only meets the parameter type of GetCellLine. A table whose cells show no line
        // likewise falls through to its own effective line.
        const LineAndFill line = GetCellLine(const_cast<TableObject&>(*table));
        if (line.IsVisible())
            return line;
    }
    // The outline of artistic text belongs to its text, so the object gives no answer and
    // GetObjectsLine finds it through GetTextLine.
    if (dynamic_cast<const ArtTextObject*>(&object))
        return {};
    return {&object.GetEffectiveLineStyle(), &object.GetEffectiveLineFill()};
}

LineAndFill SelectionAttributes::GetObjectsLine() const
{
    if (m_selection.IsEmpty())
        return {};
    // Notes that some object has a line with both parts, even if it is not visible, to tell "none"
    // from "no answer" at the end.
    bool answered = false;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        const DrawObject* object = m_selection.GetAt(i);
        const LineAndFill line = object ? GetObjectLine(*object) : LineAndFill();
        if (line.IsVisible())
            return line;
        answered = answered || line.HasBoth();
    }
    // The text comes second to a visible object line but ahead of the objects' "none". Its own
    // none is also taken as the answer, since HasBoth is true for the null pair.
    const LineAndFill text = GetTextLine();
    if (text.HasBoth())
        return text;
    return answered ? LineAndFill::None() : LineAndFill();
}

namespace {

// The outline of the first run whose outline colour shows; none over a
// range without one, no answer at a caret without one.
LineAndFill TextLineOf(const Story::CSelection& text)
{
    if (text.IsEmpty()) {
        const Kernel::CPtr<const Story::CGlyphAtts> atts = text.GetGlyphAtts();
        if (atts && ShowsAttribute(*atts, Story::GlyphAtt::LineColour))
            return {OutlineOf(*atts), FillOfAtt(*atts, Story::GlyphAtt::LineColour)};
        return {};
    }
    // Starting from none makes this the result when no run is accepted, so a range does not give
    // the empty pair that a caret without an outline gives.
    LineAndFill found = LineAndFill::None();
    ForEachRun(text, [&](const Story::CGlyphAtts& atts) {
        if (!ShowsAttribute(atts, Story::GlyphAtt::LineColour))
            return false;
        found = {OutlineOf(atts), FillOfAtt(atts, Story::GlyphAtt::LineColour)};
        return true;
    });
    return found;
}

} // namespace

LineAndFill SelectionAttributes::GetTextLine() const
{
    // No answer, rather than none, for a selection whose text is all HTML; GetObjectsLine then
    // falls back on what the objects said.
    if (m_selection.AllHtmlText())
        return {};
    if (AppliesToObjects()) {
        Story::CSelection all;
        for (int i = 0; i < m_selection.GetCount(); ++i)
            if (DrawObject* object = m_selection.GetAt(i))
                object->AddTextToSelection(&all, kAllText);
        return all.HasPosition() ? TextLineOf(all) : LineAndFill();
    }
    const Story::CSelection* text = m_selection.GetTextSelection();
    if (!text || !text->HasPosition())
        return {};
    return TextLineOf(*text);
}

LineAndFill SelectionAttributes::GetLine() const
{
    if (HasTextRange() && !AppliesToObjects())
        return GetTextLine();
    if (TableObject* table = GetCellLevelTable())
        return GetCellLine(*table);
    return GetObjectsLine();
}

namespace {

// The laid-out box of the selected text, empty where it is not one piece
// of text inside its story: a caret, several ranges, the whole story.
CRect SelectedTextBox(const Story::CSelection* text)
{
    if (!text || !text->HasPosition())
        return CRect();
    // A selection made in code names no layout: the story's first one.
    Story::CLayout* layout = text->GetLayout() ? text->GetLayout() : GetFirstLayoutOfStory(text->GetStory());
    if (!layout || !text->HasPosition() || text->IsEmpty() || text->GetRangeCount() != 1)
        return CRect();
    // The test for the whole story runs on a copy, because SelectAll changes the selection it is
    // called on. If SelectAll gives 0 to 20, a selection of 0 to 20 yields the empty box and the
    // object's box is used instead, while 5 to 9 goes on to be measured.
    Story::CSelection all(*text);
    all.SelectAll();
    if (all.GetRangeCount() == 1 && all.GetRange(0).GetFrom() == text->GetRange(0).GetFrom() &&
        all.GetRange(0).GetTo() == text->GetRange(0).GetTo())
        return CRect();
    Story::LayoutBBoxVisitor bounds;
    bounds.VisitSelection(const_cast<Story::CSelection&>(*text), *layout);
    CRect box = bounds.GetBBox();
    // IsRectEmpty is also true for a rectangle with swapped sides, so the box must be normalised
    // before GetAttributeRect tests it.
    box.NormalizeRect();
    return box;
}

} // namespace

CRect SelectionAttributes::GetAttributeRect(bool unscaled) const
{
    DrawObject* first = m_selection.IsEmpty() ? nullptr : m_selection.GetAt(0);
    if (!first)
        return CRect(0, 0, 0, 0);
    // An empty text box means "not a single piece of text" and leads on to the object's box.
    if (!AppliesToObjects())
        if (const CRect text = SelectedTextBox(m_selection.GetTextSelection()); !text.IsRectEmpty())
            return text;
    CRect box(first->GetBBox(true));
    const V2DLtScale& scale = first->GetScale();
    // Dividing the scale out: with a horizontal scale of 2 the inverse is 0.5, and left 100 and
    // right 300 become 50 and 150. The cast cuts off fractions towards zero. A scale that cannot
    // be inverted leaves the box as it is.
    if (unscaled && !scale.IsIdentity() && scale.IsInvertible()) {
        const V2DLtScale inverse = scale.GetInverse();
        box = CRect(int(box.left * inverse.GetX()), int(box.top * inverse.GetY()), int(box.right * inverse.GetX()),
                    int(box.bottom * inverse.GetY()));
        // A negative scale swaps the sides: with -1, left 100 and right 300 become -100 and -300,
        // which this puts back in order.
        box.NormalizeRect();
    }
    return box;
}

std::unique_ptr<VorelGDI::CFill> SelectionAttributes::MapFillToSelection(const VorelGDI::CFill* fill,
                                                                         const CRect& rect) const
{
    // ApplyTextAtt reads a null result as "no attribute", so null and the none fill must stay
    // apart; a none fill is cloned below.
    if (!fill || m_selection.IsEmpty())
        return nullptr;
    std::unique_ptr<VorelGDI::CFill> copy(fill->Clone());
    if (fill->IsNone() || dynamic_cast<const VorelGDI::CFillSolid*>(fill) || rect.IsRectEmpty())
        return copy;
    // From the rectangle the fill was given on onto the selection's.
    const CRect target = GetAttributeRect(true);
    // Without a target box the clone keeps its geometry, as there is nothing to fit it to.
    if (!target.IsRectEmpty())
        copy->Transform(V2DLtGeneral(target, rect));
    return copy;
}

void SelectionAttributes::ApplyGlyphDelta(Story::CSelection* text, const Story::CGlyphAttsDelta& delta, int attribute,
                                          bool plain, CmdTransaction* within)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // Declared outside the condition so that a transaction opened here lasts until both commands
    // below have run. When the caller passed one, the step stays open for the caller's further
    // commands.
    std::unique_ptr<CmdTransaction> own;
    if (!within) {
        own = std::make_unique<CmdTransaction>(document, TextStepName(attribute));
        within = own.get();
    }
    // Detaching acts on the selected objects, the glyph command on the text. Both go through one
    // transaction, so a single undo takes back the two together.
    const ObStyleAttBools detach = OverriddenStyleIds(delta);
    if (!detach.IsEmpty() && !m_selection.IsEmpty())
        within->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(detach)), &m_selection);
    // The callers build the delta as a local variable, so the command is given a shared immutable
    // form instead of a reference to it.
    const Kernel::CPtr<const Story::CGlyphAttsDelta> shared = delta.GetImmutable();
    Kernel::CPtr<VCCmd> command(plain ? new Story::CCmdApplyGlyphDelta(shared.get())
                                      : new CmdApplyGlyphDeltaVisible(shared.get(), attribute));
    within->DoCmd(command, text);
    within->FastUpdate();
}

void SelectionAttributes::ApplyTextAtt(Story::CSelection* text, const VorelGDI::CFill* fill, const CRect& rect,
                                       int attribute, bool plain, CmdTransaction* within)
{
    // Null when there is no text position, or when plain is off and no selected text shows the
    // attribute. Leaving here comes before any transaction is opened by ApplyGlyphDelta, so such a
    // call leaves no step of its own.
    const Kernel::CPtr<const Story::CGlyphAtts> start = FindGlyphAtts(text, attribute, plain);
    if (!start)
        return;
    // A highlight of none is no highlight.
    if (attribute == Story::GlyphAtt::Highlight && IsNone(fill))
        fill = nullptr;
    // Null for a null fill, and also when no object is selected. The delta then names the
    // attribute type with an empty value: a none highlight, turned to null just above, is sent
    // this way.
    const std::unique_ptr<VorelGDI::CFill> mapped = MapFillToSelection(fill, rect);
    Story::CGlyphAttsDelta delta;
    const auto type = static_cast<Type>(attribute);
    if (!mapped)
        delta.Add(type, Kernel::CPtr<const Story::CAtt>());
    else if (attribute == Story::GlyphAtt::Transparency)
        delta.Add(type, Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(*mapped)));
    else
        delta.Add(type, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*mapped)));
    // Text given an outline colour gets an outline it can show.
    if (attribute == Story::GlyphAtt::LineColour && IsVisibleFill(fill) && !HasVisibleLineStyle(*start))
        delta.Add(Story::GlyphAtt::OutlineStyle,
                  Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(DefaultOutlineStyle())));
    ApplyGlyphDelta(text, delta, attribute, plain, within);
}

void SelectionAttributes::ApplyTextAttToObjects(const VorelGDI::CFill* fill, const CRect& rect, int attribute,
                                                bool plain, CmdTransaction& transaction)
{
    Story::CSelection all;
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (DrawObject* object = m_selection.GetAt(i))
            object->AddTextToSelection(&all, kAllText);
    // Objects without text add nothing to the caller's step. Otherwise the change joins that step,
    // because the transaction is passed on.
    if (all.HasPosition())
        ApplyTextAtt(&all, fill, rect, attribute, plain, &transaction);
}

void SelectionAttributes::ApplyFill(const VorelGDI::CFill& fill, const CRect& rect, int target)
{
    switch (target) {
    case 0:
        ApplyObjectFill(fill, rect);
        break;
    case 1:
        ApplyTextFill(fill, rect);
        break;
    case 2:
        ApplyLineColour(fill, rect);
        break;
    // Any other target changes nothing and opens no step.
    default:
        break;
    }
}

void SelectionAttributes::ApplyObjectFill(const VorelGDI::CFill& fill, const CRect& rect)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    bool fromHighlight = false;
    // The old background must be read before a command changes it. If nothing was visible,
    // noneBefore lets every character take the highlight; if something was, only highlighted text
    // is changed, so recolouring one yellow word leaves its plain neighbours alone.
    const VorelGDI::CFill* before = GetBackgroundFill(fromHighlight);
    const bool noneBefore = !before || before->IsNone();
    CmdTransaction transaction(document, LoadResString(IDS_OBJECT_FILL));
    if (AppliesToObjects()) {
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&fill, rect, noneBefore)),
                                   &m_selection);
        // Runs after the objects' fill and in the same transaction, so fill and highlight are
        // undone together.
        ApplyTextAttToObjects(&fill, rect, Story::GlyphAtt::Highlight, noneBefore, transaction);
        return;
    }
    if (TableObject* table = GetCellLevelTable()) {
        ExecuteTableCmd(*table, new TableFormatCmd(GetCellRange(*table), &fill, noneBefore), transaction);
        return;
    }
    // A single text frame keeps its own fill, and only the highlight call below acts. For other
    // objects both calls run, and the second does nothing when no text has a position.
    const bool singleFrame = m_selection.GetCount() == 1 && dynamic_cast<const Frame*>(m_selection.GetAt(0));
    if (!singleFrame)
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&fill, rect, true)),
                                   &m_selection);
    ApplyTextAtt(m_selection.GetTextSelection(), &fill, rect, Story::GlyphAtt::Highlight, noneBefore, &transaction);
}

void SelectionAttributes::ApplyTextFill(const VorelGDI::CFill& fill, const CRect& rect)
{
    // With half the text red and half of colour none, the first visible colour is red, so plain is
    // off and only the red half changes. If no colour shows, every selected character takes the
    // fill.
    const VorelGDI::CFill* current = GetTextFill();
    ApplyTextAtt(m_selection.GetTextSelection(), &fill, rect, Story::GlyphAtt::Colour, !current || current->IsNone());
}

void SelectionAttributes::ApplyTextFill(const VorelGDI::CFill& fill)
{
    // An all-zero rectangle counts as empty, so the fill is cloned without being refitted.
    ApplyTextFill(fill, CRect(0, 0, 0, 0));
}

void SelectionAttributes::SplitTables(std::vector<TableObject*>& tables, Selection& others) const
{
    // Both lists keep the selection order, and null entries go into neither. The objects are
    // gathered in a separate Selection, so the user's selection is not altered.
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        DrawObject* object = m_selection.GetAt(i);
        if (auto* table = dynamic_cast<TableObject*>(object))
            tables.push_back(table);
        else if (object)
            others.AddObject(object, true);
    }
}

void SelectionAttributes::ApplyLineColour(const VorelGDI::CFill& fill, const CRect& rect)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // Read ahead of the commands, since they change what GetLine reports. The answer covers the
    // whole selection, and for text it is the plain flag: a visible outline anywhere limits the
    // change to text that already shows one.
    const bool invisibleBefore = !GetLine().IsVisible();
    CmdTransaction transaction(document, LoadResString(IDS_LINE_COLOUR));
    if (HasTextRange() && !AppliesToObjects()) {
        // HTML text has no outline.
        if (!m_selection.AllHtmlText())
            ApplyTextAtt(m_selection.GetTextSelection(), &fill, rect, Story::GlyphAtt::LineColour, invisibleBefore,
                         &transaction);
        return;
    }
    // Tables are taken out because their borders are coloured cell by cell through a cell range,
    // while one LineSelectionCmd serves all the other objects together.
    std::vector<TableObject*> tables;
    Selection others(m_selection.GetDocument());
    SplitTables(tables, others);
    // Every selected table gets a command for its own range. The style argument is null because
    // just the colour changes here.
    for (TableObject* table : tables)
        ExecuteTableCmd(*table, new TableFormatCmd(GetCellRange(*table), &fill, nullptr, invisibleBefore),
                        transaction);
    if (!others.IsEmpty())
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LineSelectionCmd(&fill, rect, invisibleBefore)),
                                   &others);
    // The objects' text follows last within the same step; below object level it is left as it is.
    if (AppliesToObjects())
        ApplyTextAttToObjects(&fill, rect, Story::GlyphAtt::LineColour, invisibleBefore, transaction);
}

void SelectionAttributes::ApplyFillEdit(const VorelGDI::CFill& fill, const CRect& rect)
{
    DornelDoc* document = GetDocument();
    if (!document)
        return;
    // GetFill follows the same levels as the branches below, so noneBefore describes what is about
    // to be changed.
    const VorelGDI::CFill* before = GetFill();
    const bool noneBefore = !before || before->IsNone();
    // This branch comes before the transaction below is created, because ApplyTextAtt without a
    // transaction opens one itself, named "Text Fill".
    if (HasTextRange() && !AppliesToObjects()) {
        ApplyTextAtt(m_selection.GetTextSelection(), &fill, rect, Story::GlyphAtt::Colour, noneBefore);
        return;
    }
    CmdTransaction transaction(document, LoadResString(IDS_OBJECT_FILL));
    // A single artistic text does not take the object fill; its colour is set through the text at
    // the end.
    const bool singleArtText = m_selection.GetCount() == 1 && dynamic_cast<const ArtTextObject*>(m_selection.GetAt(0));
    if (!singleArtText) {
        if (TableObject* table = GetCellLevelTable()) {
            ExecuteTableCmd(*table, new TableFormatCmd(GetCellRange(*table), &fill, noneBefore), transaction);
            return;
        }
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FillsSelectionCmd(&fill, rect, true)),
                                   &m_selection);
    }
    // The text takes the fill as its colour here, whereas ApplyObjectFill gives it to the text as
    // a highlight.
    if (AppliesToObjects())
        ApplyTextAttToObjects(&fill, rect, Story::GlyphAtt::Colour, noneBefore, transaction);
}

void SelectionAttributes::ApplyTableLineStyle(TableObject& table, const VorelGDI::CLineStyle& lineStyle, unsigned mask,
                                              bool invisibleBefore, CmdTransaction& transaction)
{
    const Table::CRange range = GetCellRange(table);
    CTableProxy* cells = table.GetTable();
    const Table::CCell* first = cells && !range.IsEmpty() ? cells->GetCell(range.GetX1(), range.GetY1()) : nullptr;
    // Side 0 of the top left cell stands for the whole range. Fields the mask leaves out are taken
    // from this border, so a change of width alone sends the rest of this border's style to the
    // entire range.
    const VorelGDI::CLineStyle* current = first ? first->GetBorder(0).GetLineStyle() : nullptr;
    const std::unique_ptr<VorelGDI::CLineStyle> combined(
        LineStyleSelectionCmd::Combine(lineStyle, mask, current ? *current : VorelGDI::CLineStyle::GetNull(), nullptr));
    // The fill argument is null, as only the style of the borders is meant to change.
    ExecuteTableCmd(table, new TableFormatCmd(range, nullptr, combined.get(), invisibleBefore), transaction);
}

void SelectionAttributes::ApplyTextLineStyle(Story::CSelection* text, const VorelGDI::CLineStyle& lineStyle,
                                             unsigned mask, bool invisibleBefore, CmdTransaction& transaction)
{
    // With no line visible before, the selection's own attributes are the start; otherwise those
    // of the first run whose outline shows. Null means there is no text to change.
    const Kernel::CPtr<const Story::CGlyphAtts> start =
        FindGlyphAtts(text, Story::GlyphAtt::LineColour, invisibleBefore);
    if (!start)
        return;
    const VorelGDI::CLineStyle* current = OutlineOf(*start);
    // Text without an outline starts from the default solid one, not from the null style as a
    // table does, so a mask naming just some fields still has a drawable outline to build on.
    const std::unique_ptr<VorelGDI::CLineStyle> combined(
        LineStyleSelectionCmd::Combine(lineStyle, mask, current ? *current : DefaultOutlineStyle(), nullptr));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(*combined)));
    // A visible style alone would not show, since ShowsAttribute also wants a visible outline
    // colour. A style combined to none needs no colour, and a colour already visible is kept.
    if (!combined->IsNone() && !IsVisibleFill(FillOfAtt(*start, Story::GlyphAtt::LineColour)))
        delta.Add(Story::GlyphAtt::LineColour,
                  Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(0, CString(), 255))));
    // LineColour is named although the delta mainly carries a style, because its visibility test
    // covers both colour and style. With plain off, the command is thus pointed at text whose
    // outline really shows.
    ApplyGlyphDelta(text, delta, Story::GlyphAtt::LineColour, invisibleBefore, &transaction);
}
