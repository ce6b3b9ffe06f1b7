/*
 * Brings text, frames and tables down to what HTML text can show, and finds or removes the objects
 * that only HTML text may hold. The entry points set a mode, and VisitStory uses it to choose
 * between fixing paragraphs, scanning for such objects and giving out new ids. Every change is
 * made by a command run through one transaction, either the caller's or one created on demand.
 * Commands change runs and shift glyph positions, so the code reads paragraphs anew, works from
 * the end, or leaves deletions until last. The found flag gathers over all the stories a visitor
 * scans.
 */
#include "web/export/visitors/HtmlTextFixVisitor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "commands/objects/BorderCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/CropCmd.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/text/FrameMarginsCmd.h"
#include "commands/tables/TableCellOrientationCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/TransparencySelectionCmd.h"
#include "commands/shapes/WarpCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/WarpObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/ListAttBuilders.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "web/export/text/ListStyleTypes.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/objects/HTMLFragmentObject.h"

namespace {

// The object placed in the text at that glyph, if any.
DrawObject* PlacedObject(const Story::CParagraph& paragraph, int glyph)
{
    // Gives null both for an ordinary glyph and for one that holds no object. The index must lie
    // within the paragraph.
    const auto* placed = dynamic_cast<const GlyphObject*>(paragraph[glyph].GetGlyph());
    return placed ? placed->GetDrawObject() : nullptr;
}

// Objects only HTML text may hold.
bool IsHtmlOnly(const DrawObject* object)
{
    // A null object passes both casts as null and gives false, so the result of PlacedObject can
    // be handed in unchecked.
    return dynamic_cast<const WebFormBaseObject*>(object) || dynamic_cast<const HTMLFragmentObject*>(object);
}

// A missing style counts as no line, the same as one that says it is none.
bool HasVisibleLine(const VorelGDI::CLineStyle* style)
{
    return style && !style->IsNone();
}

} // namespace

HtmlTextFixVisitor::HtmlTextFixVisitor(DornelDoc* document, CmdTransaction* transaction)
    : m_pDocument(document), m_pTransaction(transaction)
{
}

// Defined here, where CmdTransaction is a complete type, as the owning pointer needs to delete it.
HtmlTextFixVisitor::~HtmlTextFixVisitor() = default;

// Picks the transaction all fixes go through. The visitor's own is made on first need and then
// kept, so later commands share it.
CmdTransaction& HtmlTextFixVisitor::Transaction()
{
    if (m_pTransaction)
        return *m_pTransaction;
    // Without a caller's transaction the fixes are made, not recorded.
    if (!m_pOwnTransaction)
        m_pOwnTransaction = std::make_unique<CmdTransaction>(m_pDocument, false, CString());
    return *m_pOwnTransaction;
}

// The raw command is wrapped in a counted pointer here, so callers can pass a fresh one without
// holding it themselves.
void HtmlTextFixVisitor::DoTextCmd(Story::CCmd* command, Story::CSelection& selection)
{
    Transaction().DoCmd(Kernel::CPtr<VCCmd>(command), &selection);
}

// Runs a command on a selection that holds just this object and lasts only for the call. It wraps
// the command as DoTextCmd does.
void HtmlTextFixVisitor::DoObjectCmd(SelectionCmd* command, DrawObject* object)
{
    Selection selection(m_pDocument, object);
    Transaction().DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
}

void HtmlTextFixVisitor::VisitStory(Story::CStory& story)
{
    switch (m_nMode) {
    case Fix:
        // The last paragraph is left out: with three paragraphs, 0 and 1 are fixed, and a story
        // with a single one is not touched. The size is asked for at each step, since fixing may
        // delete glyphs.
        for (int p = 0; p + 1 < story.GetParagraphCount(); ++p)
            FixParagraph(story, p, 0, story.GetParagraph(p)->size());
        break;
    // Both modes share one scanner, which looks at the mode itself to decide whether to stop or to
    // delete.
    case Check:
    case Remove:
        ScanGlyphObjects(story);
        break;
    case ReassignId:
        ReassignStoryIds(story);
        break;
    default:
        break;
    }
}

void HtmlTextFixVisitor::FixStory(Story::CStory* story)
{
    if (!story)
        return;
    m_nMode = Fix;
    VisitStory(*story);
}

// Fixes just the selected part of the text, so it calls FixParagraph directly and does not go
// through VisitStory, which covers whole stories.
void HtmlTextFixVisitor::FixSelection(Story::CSelection& selection)
{
    m_nMode = Fix;
    for (const Story::CLogRange& range : selection.GetRanges()) {
        Story::CStory* story = range.GetFrom().GetStory();
        if (!story)
            continue;
        const int firstPara = range.GetFrom().GetIPara();
        const int lastPara = range.GetTo().GetIPara();
        // The story's end paragraph is never fixed.
        for (int p = firstPara; p <= lastPara && p + 1 < story->GetParagraphCount(); ++p) {
            const int size = story->GetParagraph(p)->size();
            // Only the first and last paragraphs are cut to the selection. From paragraph 2, glyph
            // 5 to paragraph 4, glyph 3, the ranges are 5 to the end, the whole of paragraph 3,
            // and 0 to 3.
            const int first = p == firstPara ? range.GetFrom().GetIGlyph() : 0;
            const int last = p == lastPara ? range.GetTo().GetIGlyph() : size;
            // The end is held to the paragraph's size, so that a position past the last glyph
            // isn't used as an index.
            FixParagraph(*story, p, first, std::min(last, size));
        }
    }
}

// Applies the four fixes to one paragraph. Drop cap and list belong to the paragraph as a whole
// and ignore the range, while runs and breaks keep to it. The breaks must go last: deleting them
// moves the glyphs after them, and first and last would no longer fit.
void HtmlTextFixVisitor::FixParagraph(Story::CStory& story, int index, int first, int last)
{
    const Story::CParaAtts* atts = story.GetParagraph(index)->GetAtts();
    if (atts && (atts->Get(Story::ParaBool::DropCap) || atts->Get(Story::ParaInt::DropCapMode) != 0)) {
        // The engine draws a drop cap while its flag is on: both go.
        Kernel::CPtr<Story::CParaAttsDelta> delta(new Story::CParaAttsDelta);
        delta->Add(Story::ParaInt::DropCapMode, 0);
        delta->Add(Story::ParaBool::DropCap, false);
        // An empty selection at the paragraph's start is enough to address it, as the command
        // changes paragraph attributes and not text.
        Story::CSelection selection(Story::CLogPos(&story, index, 0), Story::CLogPos(&story, index, 0));
        DoTextCmd(new Story::CCmdApplyParaDelta(delta.get()), selection);
    }
    FixList(story, index);
    FixRuns(story, index, first, last);
    DeleteBreaks(story, index, first, last);
}

// Replaces the paragraph's list with the standard web list of the same marker type, keeping the
// text's indent where it can and the marker's colour. A paragraph without a list is left alone.
void HtmlTextFixVisitor::FixList(Story::CStory& story, int index)
{
    const Story::CParaAtts* atts = story.GetParagraph(index)->GetAtts();
    const Story::CListAtt* list = atts ? GetCurrentListAtt(*atts) : nullptr;
    if (!list)
        return;
    // The plain list of the CSS type the list shows as.
    const bool inside = IsListInside(*atts);
    Kernel::CPtr<Story::CListAtt> standard(new Story::CListAtt);
    // Where no web list can be made for the type, the old list stays as it is.
    if (!MakeWebListAtt(ListStyleTypeOf(*list), inside ? ListLayout::Tab : ListLayout::Hanging, *standard))
        return;
    // An inside list keeps its marker in the text's first line.
    if (inside) {
        standard->SetFirstIndent(0);
        standard->SetLeftIndent(0);
    }
    const int paragraphLeft = atts->Get(Story::ParaInt::LeftIndent);
    int left = paragraphLeft;
    // A hanging marker needs room to the left of the text. With a first indent of -360, a
    // paragraph indented by 200 is moved to 360, so the marker starts at 0, while one indented by
    // 500 keeps its 500. A first indent of 0, as inside lists have, leaves the indent alone.
    if (standard->GetFirstIndent() < 0 && -standard->GetFirstIndent() >= paragraphLeft)
        left = -standard->GetFirstIndent();
    standard->SetLeftIndent(left);
    // The marker keeps the old list's colour.
    Story::CAttValue colour;
    if (const Story::CGlyphAttsDelta* old = list->GetGlyphAttsDelta();
        old && old->Get(Story::GlyphAtt::Colour, colour)) {
        const Story::CGlyphAttsDelta* font = standard->GetGlyphAttsDelta();
        // The new list's own marker attributes are copied before the colour is set, so that its
        // font is kept. If it has none, the colour goes into an empty set.
        Kernel::CPtr<Story::CGlyphAttsDelta> marker(font ? new Story::CGlyphAttsDelta(*font)
                                                         : new Story::CGlyphAttsDelta);
        marker->Set(Story::GlyphAtt::Colour, colour);
        standard->SetGlyphAttsDelta(marker.get());
    }
    Kernel::CPtr<Story::CParaAttsDelta> delta(new Story::CParaAttsDelta);
    delta->Add(standard.get(), 0);
    // The left indent is part of the change only when it differs from what the paragraph already
    // has.
    if (standard->GetLeftIndent() != paragraphLeft)
        delta->Add(Story::ParaInt::LeftIndent, standard->GetLeftIndent());
    delta->Add(Story::ParaInt::FirstIndent, standard->GetFirstIndent());
    // Whatever level the old list stood at, the paragraph ends up at level 0, with the new list.
    delta->Add(Story::ParaInt::ListLevel, 0);
    Story::CSelection selection(Story::CLogPos(&story, index, 0), Story::CLogPos(&story, index, 0));
    DoTextCmd(new Story::CCmdApplyParaDelta(delta.get()), selection);
}

void HtmlTextFixVisitor::FixRuns(Story::CStory& story, int index, int first, int last)
{
    // Each command leaves the paragraph's runs changed: they are read anew.
    for (int start = first; start < last;) {
        const Story::CParagraph& paragraph = *story.GetParagraph(index);
        // A run that goes on past the range is cut at its end: with a run up to 20 and last at 12,
        // only the glyphs before 12 change. The commands here set attributes and add or remove no
        // glyphs, so this end still holds as the next start.
        const int end = std::min(paragraph.GetRunEnd(start), last);
        const Story::CGlyphAtts* atts = paragraph[start].GetAtts();
        if (!atts) {
            start = end;
            continue;
        }
        Kernel::CPtr<Story::CGlyphAttsDelta> delta(new Story::CGlyphAttsDelta);
        // A fill that isn't solid is replaced by its single colour. When the fill has no such
        // colour to offer, it is left as it is.
        const auto* colour = dynamic_cast<const ColourAtt*>(atts->Get(Story::GlyphAtt::Colour));
        if (colour && colour->GetFill() && colour->GetFill()->GetKind() != VorelGDI::CFill::Kind::Solid &&
            colour->GetColour())
            delta->Add(Story::GlyphAtt::Colour,
                       Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour->GetColour())));
        const auto* outline = dynamic_cast<const LineStyleAtt*>(atts->Get(Story::GlyphAtt::OutlineStyle));
        // The outline is reset only where it would draw something, so text without a visible one
        // causes no command.
        if (outline && HasVisibleLine(outline->GetLineStyle()))
            delta->Add(Story::GlyphAtt::OutlineStyle, LineStyleAtt::GetDefault());
        if (atts->Get(Story::GlyphInt::Slant) != 0)
            delta->Add(Story::GlyphInt::Slant, 0);
        // A run with nothing to fix gets no command, which keeps the transaction free of empty
        // steps.
        if (!delta->IsEmpty()) {
            Story::CSelection selection(Story::CLogPos(&story, index, start), Story::CLogPos(&story, index, end));
            DoTextCmd(new Story::CCmdApplyGlyphDelta(delta.get()), selection);
        }
        start = end;
    }
}

// Collects the hard line breaks of the range into one selection and deletes them with a single
// command. Nothing is deleted while the loop runs, so the positions gathered all stay valid.
void HtmlTextFixVisitor::DeleteBreaks(Story::CStory& story, int index, int first, int last)
{
    const Story::CParagraph& paragraph = *story.GetParagraph(index);
    Story::CSelection breaks(story.GetRoot(), false);
    bool any = false;
    // Checked against the paragraph's size as well as the range, so a range that is too long can't
    // read past the end.
    for (int g = first; g < last && g < paragraph.size(); ++g) {
        // Both tests are needed: a break glyph that does not end the line hard is kept.
        const Story::CGlyph* glyph = paragraph[g].GetGlyph();
        if (!dynamic_cast<const Story::CGlyphBreak*>(glyph) || !glyph->IsHardLineEnd())
            continue;
        // The multiple selection is opened only when the first break is found and completed after
        // the loop. Without a break, neither call is made and no command runs.
        if (!any)
            breaks.StartMultiRange();
        any = true;
        breaks.AddRange(Story::CLogRange(Story::CLogPos(&story, index, g), Story::CLogPos(&story, index, g + 1)));
    }
    if (!any)
        return;
    breaks.CompleteMultiRange();
    DoTextCmd(new Story::CCmdDeleteText, breaks);
}

void HtmlTextFixVisitor::ScanGlyphObjects(Story::CStory& story)
{
    // Last first, so that each deletion leaves the positions before it.
    for (int p = story.GetParagraphCount() - 1; p >= 0; --p) {
        // With objects at glyphs 3 and 7, deleting 7 first leaves the other at 3; the other way
        // round it would have moved from 7 to 6. Unlike the fixing pass, this one covers the last
        // paragraph too.
        for (int g = story.GetParagraph(p)->size() - 1; g >= 0; --g) {
            if (!IsHtmlOnly(PlacedObject(*story.GetParagraph(p), g)))
                continue;
            // Raised before the mode is looked at, so a removal also reports that it found
            // something. A check is then finished with its first find.
            m_bFound = true;
            if (m_nMode == Check)
                return;
            Story::CSelection selection(Story::CLogPos(&story, p, g), Story::CLogPos(&story, p, g + 1));
            DoTextCmd(new Story::CCmdDeleteText, selection);
        }
    }
}

// Takes the HTML tag and both drop cap settings from all paragraphs at once, with one selection
// from the story's start to the final glyph of its last paragraph. A story without paragraphs has
// no such position and is skipped.
void HtmlTextFixVisitor::ClearHeadings(Story::CStory& story)
{
    if (story.GetParagraphCount() == 0)
        return;
    Kernel::CPtr<Story::CParaAttsDelta> delta(new Story::CParaAttsDelta);
    delta->Add(Story::ParaInt::HtmlTag, 0);
    delta->Add(Story::ParaInt::DropCapMode, 0);
    delta->Add(Story::ParaBool::DropCap, false);
    const int last = story.GetParagraphCount() - 1;
    Story::CSelection selection(Story::CLogPos(&story, 0, 0),
                                Story::CLogPos(&story, last, story.GetParagraph(last)->size() - 1));
    DoTextCmd(new Story::CCmdApplyParaDelta(delta.get()), selection);
}

// Checks a story for HTML-only objects, or removes them. The result is the visitor's running flag
// and not this story's alone: after an earlier find, a clean story or a null one still returns
// true.
bool HtmlTextFixVisitor::ScanStory(Story::CStory* story, bool checkOnly)
{
    m_nMode = checkOnly ? Check : Remove;
    if (!story)
        return m_bFound;
    // The objects go first. The headings are then cleared only in a removal under the caller's
    // transaction, whether or not an object was found.
    VisitStory(*story);
    // Headings go with the HTML text; a check changes nothing.
    if (m_nMode == Remove && m_pTransaction)
        ClearHeadings(*story);
    return m_bFound;
}

bool HtmlTextFixVisitor::ScanFrame(Frame* frame, bool checkOnly)
{
    // Only the frame's first story is scanned.
    if (frame)
        ScanStory(frame->GetStory(0), checkOnly);
    return m_bFound;
}

bool HtmlTextFixVisitor::ScanTable(TableObject* table, bool checkOnly)
{
    CTableProxy* cells = table ? table->GetTable() : nullptr;
    if (!cells)
        return m_bFound;
    for (int y = 0; y < cells->GetRowCount(); ++y)
        for (int x = 0; x < cells->GetColumnCount(); ++x) {
            const Table::CCell* cell = cells->GetCell(x, y);
            // Cells that are absent or broken into are passed over, here and in both passes of
            // MakeTableHtmlCompatible.
            if (!cell || cell->IsBrokenInto())
                continue;
            ScanStory(cell->GetStory(), checkOnly);
            // One find answers a check, so the remaining cells are skipped. A removal must go
            // through them all.
            if (checkOnly && m_bFound)
                return true;
        }
    return m_bFound;
}

void HtmlTextFixVisitor::ReassignIds(const std::vector<DrawObject*>& objects, Story::CStory* story)
{
    if (!story)
        return;
    m_nMode = ReassignId;
    // The list is borrowed for this one visit. The pointer is cleared afterwards because the
    // caller's vector may not outlive the call.
    m_pIdObjects = &objects;
    VisitStory(*story);
    m_pIdObjects = nullptr;
}

// Gives a new id to each placed object whose id is also used by another object in the given list.
// Objects without an id are left without one. Two placed objects that share an id are noticed only
// if at least one of them is in that list.
void HtmlTextFixVisitor::ReassignStoryIds(Story::CStory& story)
{
    HtmlIdAllocator* ids = m_pDocument ? m_pDocument->GetHtmlIds() : nullptr;
    if (!ids || !m_pIdObjects)
        return;
    for (int p = 0; p < story.GetParagraphCount(); ++p)
        for (int g = 0; g < story.GetParagraph(p)->size(); ++g) {
            DrawObject* object = PlacedObject(*story.GetParagraph(p), g);
            if (!object || object->GetObjectID().IsEmpty())
                continue;
            const CString id = object->GetObjectID();
            // The object may itself be in the list, so it is not compared with itself; otherwise
            // each listed object would count as a duplicate. Ids are read from the objects at
            // every test, not from a saved copy.
            const bool taken = std::any_of(m_pIdObjects->begin(), m_pIdObjects->end(), [&](DrawObject* other) {
                return other && other != object && other->GetObjectID() == id;
            });
            if (!taken)
                continue;
            Kernel::CPtr<EditHtmlAttributesCmd> command(new EditHtmlAttributesCmd);
            command->SetObjectId(object, ids->MakeId(object));
            Transaction().DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        }
}

// The steps that frames and tables share: take the object out of its warp, clear its effects, turn
// it upright. The object must not be null, which both callers make sure of first.
void HtmlTextFixVisitor::PrepareObject(DrawObject* object, bool mergeable)
{
    // The warp command acts on the warp that holds the object.
    if (auto* warp = dynamic_cast<WarpObject*>(object->GetParent()))
        DoObjectCmd(new WarpCmd(WarpCmd::RemoveAndPark, 0), warp);
    DoObjectCmd(new EffectsCmd(CLayerEffects()), object);
    // The rotation is turned from radians into whole hundredths of a degree: a quarter turn, pi/2,
    // gives 9000, and the object is then turned by -9000 about its centre. A rotation below half a
    // hundredth rounds to 0 and causes no command.
    const int angle = static_cast<int>(
        std::lround(object->GetWorldTransform().GetRotation() * 18000.0 / std::numbers::pi));
    if (angle != 0)
        DoObjectCmd(new TransformSelectionCmd(TransformSelectionCmd::TransformAboutCentre,
                                              V2DLtGeneral(V2DLtRotate(-angle)), mergeable),
                    object);
}

// Strips the frame of what an HTML text block can't carry, one command after another, and fixes
// its text last. The order counts, because later steps read the geometry that earlier ones leave.
void HtmlTextFixVisitor::MakeFrameHtmlCompatible(Frame* frame, bool mergeable)
{
    if (!frame)
        return;
    PrepareObject(frame, mergeable);
    DoObjectCmd(new FrameMarginsCmd(0), frame);
    if (frame->HasClipArea())
        DoObjectCmd(new CropCmd(0, V2DPolyCurve(), 0), frame);
    // A null style over the whole border takes the border away on all sides.
    DoObjectCmd(new BorderCmd(nullptr, BorderCmd::WholeBorder), frame);
    frame->InvalidateBounds(DrawObject::InvalidateDelay);
    DoObjectCmd(new FrameMarginsCmd(0, 0, 0, 0), frame);
    DoObjectCmd(new FrameMarginsCmd(1, Frame::kDefaultColumnGap, true), frame);
    // The box is measured only now, after rotation, clipping and border are gone and the bounds
    // have been invalidated. Taken any earlier, it would still describe the old shape.
    DoObjectCmd(new FrameMarginsCmd(0, CRect(frame->GetBBox(true))), frame);
    const VorelGDI::CTransparencyNone none;
    DoObjectCmd(new TransparencySelectionCmd(&none, CRect()), frame);
    // Only the frame's first story is fixed, the same one ScanFrame looks at.
    FixStory(frame->GetStory(0));
}

void HtmlTextFixVisitor::MakeTableHtmlCompatible(TableObject* table, bool mergeable)
{
    CTableProxy* cells = table ? table->GetTable() : nullptr;
    if (!cells)
        return;
    PrepareObject(table, mergeable);
    const VorelGDI::CTransparencyNone none;
    DoObjectCmd(new TransparencySelectionCmd(&none, CRect()), table);
    DoObjectCmd(new TableCellOrientationCmd(0, cells->GetCellRange()), table);
    // Sides in the order the format command takes them, with the cell's
    // own side each one sets.
    static constexpr struct
    {
        // The position in this table is also the index into the fills and styles of the command,
        // so the rows can't be reordered on their own. The side number is used only to read the
        // cell.
        int bit;
        int side;
    } sides[] = {{Table::BorderApply::Left, 0},
                 {Table::BorderApply::Top, 1},
                 {Table::BorderApply::Right, 3},
                 {Table::BorderApply::Bottom, 2}};
    for (int y = 0; y < cells->GetRowCount(); ++y)
        for (int x = 0; x < cells->GetColumnCount(); ++x) {
            const Table::CCell* cell = cells->GetCell(x, y);
            if (!cell || cell->IsBrokenInto())
                continue;
            TableFormatCmd::Fills fills{};
            TableFormatCmd::LineStyles styles{};
            // Owns the new line styles, while the styles array holds bare pointers to them. It
            // must last until the command for this cell has run, so it can't move into the inner
            // loop.
            std::vector<std::unique_ptr<VorelGDI::CLineStyle>> solid;
            int parts = 0;
            for (size_t i = 0; i < std::size(sides); ++i) {
                const Table::CCellBorder& border = cell->GetBorder(sides[i].side);
                const VorelGDI::CLineStyle* style = border.GetLineStyle();
                // A solid border, and one that draws nothing, stay as they are.
                if (!HasVisibleLine(style) || dynamic_cast<const VorelGDI::CLineStyleSolid*>(style))
                    continue;
                // The new line takes over the width and the pen's fill, so only the pattern is
                // lost. For a cell whose top border alone is dashed, entry 1 is filled and parts
                // holds just the Top bit.
                auto replacement = std::make_unique<VorelGDI::CLineStyleSolid>();
                replacement->SetWidth(style->GetWidth());
                fills[i] = border.GetPenFill();
                styles[i] = replacement.get();
                solid.push_back(std::move(replacement));
                parts |= sides[i].bit;
            }
            // The range excludes its far end, so x to x + 1 and y to y + 1 is this one cell. The
            // command runs for cells without a changed border too, with parts at 0.
            Kernel::CPtr<TableFormatCmd> format(
                new TableFormatCmd(Table::CRange(x, y, x + 1, y + 1), nullptr, nullptr, fills, styles, parts));
            format->SetFillParts(true, false);
            DoObjectCmd(format.get(), table);
        }
    // The text is fixed in a second pass, once all borders are done. The cells are fetched from
    // the table again and not kept from the first pass, whose commands have changed it.
    for (int y = 0; y < cells->GetRowCount(); ++y)
        for (int x = 0; x < cells->GetColumnCount(); ++x)
            if (const Table::CCell* cell = cells->GetCell(x, y); cell && !cell->IsBrokenInto())
                FixStory(cell->GetStory());
}
