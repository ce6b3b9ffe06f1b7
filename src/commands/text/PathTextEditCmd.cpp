/*
 * Carries out edits of text on a path: moving a run's start, end or height, breaking or closing
 * the path, and turning art text into path text or back. Do chooses by edit kind and leaves kinds
 * that are not path-text kinds to PolyCurveCmd. Value edits and path exchanges keep the opposite
 * state in the command, so the same swap serves Undo and Redo. The conversions instead build a new
 * object, copy the text into it, and then insert it and delete old objects through separate
 * commands on the document.
 */
#include "commands/text/PathTextEditCmd.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/DocumentCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "platform/geom/V2DCurveMetrics.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/raster/CLayerEffects.h"
#include "model/settings/PathTextStyles.h"
#include "model/Selection.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmdInsertStory.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNAMIC(PathTextEditCmd, PolyCurveCmd)

namespace {
constexpr UINT kMoveStartDescription = 1691;
constexpr UINT kMoveEndDescription = 1690;
constexpr UINT kAdjustVerticalDescription = 1692;
constexpr UINT kFitTextDescription = 34469;
constexpr UINT kRemovePathDescription = 34968;
constexpr UINT kBreakDescription = 1541;
constexpr UINT kCloseDescription = 1552;

// Gives states [from, to) of the story the delta, paragraph by paragraph.
void ApplyDeltaToRange(Story::CStory& story, int from, int to, const Story::CGlyphAttsDelta& delta)
{
    // From and to count states over the whole story, while the delta takes positions within a
    // paragraph. For states 5 to 12 with a first paragraph of 10, the first pass covers 5 to 10
    // and the second covers 0 to 2 of the next paragraph. The range must lie within the story.
    while (from < to) {
        const Story::CLogPos pos = story.ToLogPos(from);
        Story::CParagraph* paragraph = pos.GetParagraph();
        const int last = std::min(paragraph->size(), pos.GetIGlyph() + (to - from));
        paragraph->ApplyGlyphDelta(pos.GetIGlyph(), last, delta);
        from += last - pos.GetIGlyph();
    }
}

// A laid-out line of a column: glyphs [first, end) of one paragraph.
struct ColumnLine
{
    Story::CParagraph* paragraph;
    int first;
    int end;
};

std::vector<ColumnLine> LinesOf(const Story::CComposedColumn& composed)
{
    // A line may be laid out in several parts, which are joined here: parts [0, 4) and [4, 9)
    // become [0, 9). The vector keeps the order in which lines first appear; the map is ordered by
    // paragraph address and serves only for lookup.
    std::vector<ColumnLine> lines;
    // Whole lines are counted within their paragraph.
    std::map<std::pair<const Story::CParagraph*, int>, size_t> byWholeLine;
    for (const Story::CLinePart& part : composed.lines) {
        const std::pair<const Story::CParagraph*, int> key(part.GetParagraph(), part.GetWholeLine());
        const auto found = byWholeLine.find(key);
        if (found == byWholeLine.end()) {
            byWholeLine[key] = lines.size();
            lines.push_back({part.GetParagraph(), part.GetFirst(), part.GetEnd()});
            continue;
        }
        ColumnLine& line = lines[found->second];
        line.first = std::min(line.first, part.GetFirst());
        line.end = std::max(line.end, part.GetEnd());
    }
    return lines;
}

// The story's text after its last character: a new story root cache lets a
// new path text make its curves there.
Story::CStory* StoryOfCurve(PathTextObject& pathText, int curveIndex, Story::CRoot* root)
{
    // The root cache is changed just for the call that makes the curve, and is put back before the
    // result is tested, so a failed creation leaves it as it was too.
    Story::CRoot* kept = pathText.GetStoryRootCache();
    if (root)
        pathText.SetStoryRootCache(root);
    PathTextCurve* curve = pathText.CreateCurve(curveIndex);
    pathText.SetStoryRootCache(kept);
    return curve ? curve->GetStory() : nullptr;
}

// Puts a new object just before another as a step of its own in the open
// edit.
void PlaceBefore(CmdTransaction& transaction, DrawObject* object, DrawObject* target)
{
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(object, target, InsertObject::BeforeTarget, false)));
}

void CopyLayerEffects(const DrawObject& source, DrawObject& target)
{
    // A source without effects leaves the target as it is, so the target is asked for effects of
    // its own only when there is something to copy.
    if (const CLayerEffects* effects = source.GetEffects())
        *target.GetEffects(true) = *effects;
}

// Runs a delete of the one object as a step of its own in the open edit.
void DeleteObject(DornelDoc& document, DrawObject* object, bool mapThreeDParts)
{
    // A local selection holds just this object, so the delete does not depend on what the edit
    // command has selected.
    Selection only(&document, object);
    Kernel::CPtr<SelectionCmd> remove(new DeleteCmd(mapThreeDParts));
    remove->Execute(&only, true);
}

// The largest factor by which the path must grow for each laid-out line to
// fit its segment: used width over the segment's length times the span the
// preset gives it.
double RequiredFactor(const std::vector<std::pair<int, int>>& widths, const V2DPolyCurve& path,
                      const PathTextHelper::PathTextStyle& preset)
{
    // Stays 0 when no line could be measured, which the caller takes as a sign not to scale. A
    // result below 1 is possible and makes the path smaller.
    double largest = 0.0;
    const int segments = path.GetCount();
    for (const auto& [segment, width] : widths) {
        if (width == 0 || segments == 0)
            continue;
        // A segment number outside the path counts as the last one.
        const int index = segment < 0 || segment >= segments ? segments - 1 : segment;
        const PathTextHelper::PathTextCurveData* data = preset.GetCurveData(index);
        const double start = data ? data->start : 0.0;
        const double end = data ? data->end : 1.0;
        // A start at or after the end means the span runs on through the end of the segment: start
        // 0.75 and end 0.25 give 0.5, and equal values give the full length. With start 0.25 and
        // end 0.75 on a length of 1000, the room is 500, so a width of 600 needs a factor of 1.2.
        const double span = std::clamp(start < end ? end - start : end + 1.0 - start, 0.0, 1.0);
        const double room = V2DCurveMetrics(path.GetCurve(index), false).GetLength() * span;
        // Leaves out segments with practically no room, where the division would give a huge or
        // infinite factor.
        if (std::abs(room) < 1e-6)
            continue;
        largest = std::max(largest, width / room);
    }
    return largest;
}

// The used widths of the laid-out lines of a column, each with a segment.
void AddLineWidths(const Story::CColumn* column, const std::function<int(int)>& segmentOfLine,
                   std::vector<std::pair<int, int>>& widths)
{
    const std::shared_ptr<const Story::CComposedColumn> composed = column ? column->GetComposed() : nullptr;
    if (!composed)
        return;
    std::map<std::pair<const Story::CParagraph*, int>, int> lineWidths;
    // Line numbers handed to segmentOfLine follow the layout, so the order of first appearance is
    // kept apart from the map, which sorts by paragraph address. Parts of one line are added up:
    // 300 and 200 count as a single line of 500.
    std::vector<std::pair<const Story::CParagraph*, int>> order;
    for (const Story::CLinePart& part : composed->lines) {
        const std::pair<const Story::CParagraph*, int> key(part.GetParagraph(), part.GetWholeLine());
        if (!lineWidths.contains(key))
            order.push_back(key);
        lineWidths[key] += part.GetUsedWidth();
    }
    for (size_t i = 0; i < order.size(); ++i)
        widths.emplace_back(segmentOfLine(static_cast<int>(i)), lineWidths[order[i]]);
}
} // namespace

// A preset given here wins over presetIndex; with null, FitToPreset looks the style up by index.
// The index becomes the new object's style ID in both cases.
PathTextEditCmd::PathTextEditCmd(int kind, bool removeSource, int presetIndex,
                                 const PathTextHelper::PathTextStyle* preset, bool fitPathToText)
    : PolyCurveCmd(kind), m_pPreset(preset), m_bRemoveSource(removeSource), m_nPresetIndex(presetIndex),
      m_bFitPathToText(fitPathToText)
{
}

// Takes a copy of the path data at construction, before Do runs. Breaking and closing a path later
// exchange this copy with the selected object's data, so it must hold the state that Undo should
// bring back.
PathTextEditCmd::PathTextEditCmd(int kind, const PathTextObject& pathText, int curveIndex, const V2DPolyCurve* curve)
    : PolyCurveCmd(kind), m_pSavedPathText(new PathTextObject), m_nCurveIndex(curveIndex)
{
    m_pSavedPathText->CopyPathData(pathText);
    if (curve) {
        int edit = kind;
        SetEdit(edit, *curve);
    }
}

PathTextEditCmd::PathTextEditCmd(int kind, const V2DPolyCurve& curve, int curveIndex)
    : PolyCurveCmd(kind, curve), m_nCurveIndex(curveIndex)
{
}

PathTextEditCmd::PathTextEditCmd(int kind, int curveIndex, double value)
    : PolyCurveCmd(kind), m_nCurveIndex(curveIndex), m_dValue(value)
{
}

PathTextEditCmd::~PathTextEditCmd()
{
    // The kept state's text is in no document: its stories leave the root.
    if (m_pSavedPathText)
        for (int i = 0; i < m_pSavedPathText->GetCurveCount(); ++i)
            m_pSavedPathText->GetCurve(i)->RemoveStoryFromRoot();
}

// Kinds without a text of their own here fall back to the description of PolyCurveCmd.
CString PathTextEditCmd::GetDescription(int maxLength) const
{
    UINT id = 0;
    switch (GetEditKind()) {
    case MoveTextStart:
        id = kMoveStartDescription;
        break;
    case MoveTextEnd:
        id = kMoveEndDescription;
        break;
    case AdjustTextVertical:
        id = kAdjustVerticalDescription;
        break;
    case FitTextToCurve:
    case FitTextToPreset:
    case FitTextToPresetAgain:
        id = kFitTextDescription;
        break;
    case RemovePathFromText:
        id = kRemovePathDescription;
        break;
    case BreakPath:
        id = kBreakDescription;
        break;
    case ClosePath:
        id = kCloseDescription;
        break;
    default:
        break;
    }
    CString text = id ? LoadResString(id) : PolyCurveCmd::GetDescription(maxLength);
    // Menu texts carry an access key.
    const int amp = text.Find(u'&');
    // Removes the first ampersand only, so a text like "Fit &Text" reads "Fit Text".
    if (amp >= 0)
        text.Delete(amp, 1);
    return text;
}

// Gives null when the single selected object is missing or is not path text; callers have to test
// for it.
PathTextObject* PathTextEditCmd::GetSelectedPathText() const
{
    return dynamic_cast<PathTextObject*>(GetSingleObject());
}

V2DPolyCurve* PathTextEditCmd::GetCurve(Selection* selection)
{
    auto* object = dynamic_cast<PathTextObject*>(selection ? selection->GetSingleObject() : nullptr);
    // Hands out a new copy on the heap, so changing it does not touch the object until SetCurve is
    // called. This class keeps no pointer to the copy.
    return object ? new V2DPolyCurve(*object->GetPath()) : nullptr;
}

void PathTextEditCmd::SetCurve(Selection* selection, const V2DPolyCurve* curve)
{
    auto* object = dynamic_cast<PathTextObject*>(selection ? selection->GetSingleObject() : nullptr);
    // Each text run knows its sub-curve by index: only a path of as many
    // sub-curves keeps them meaning the same.
    if (!object || !curve || curve->GetCount() != object->GetPath()->GetCount())
        return;
    object->SetPath(*curve);
}

void PathTextEditCmd::Do(Selection* selection)
{
    const int kind = GetEditKind();
    if (!IsPathTextKind(kind)) {
        PolyCurveCmd::Do(selection);
        return;
    }
    // Without a selection, the command goes on with the one it already holds.
    if (selection)
        SetSelection(*selection);
    // Relies on the three value edits being neighbours in the enumeration, with MoveTextStart
    // first and AdjustTextVertical last. Redo makes the same test.
    if (kind >= MoveTextStart && kind <= AdjustTextVertical) {
        SwapValue();
    } else if (kind == BreakPath) {
        PathTextObject* object = GetSelectedPathText();
        if (!object || !m_pSavedPathText || m_nCurveIndex < 0 ||
            m_nCurveIndex >= m_pSavedPathText->GetPath()->GetCount())
            return;
        UpdateViews(SelectionHint::BeforeChange);
        // The break is made in the saved copy first. The exchange then puts the broken state into
        // the object and leaves the unbroken one in the command for Undo. If the checks above
        // fail, m_bExchanged is not set here.
        BreakSaved();
        m_bExchanged = true;
        ExchangeSaved();
        UpdateViews(SelectionHint::AfterChange);
    } else if (kind == ClosePath) {
        // The tool has closed the path; the copy holds it open.
        m_bExchanged = m_pSavedPathText && GetSelectedPathText();
    } else if (kind == FitTextToCurve) {
        FitToCurve();
    } else if (kind == RemovePathFromText) {
        RemovePath();
    } else {
        FitToPreset();
    }
}

// Shared last step of the conversions: redraws the new object and makes it the selection, both in
// the views and in this command. The command's earlier selection may name objects that have just
// been deleted.
void PathTextEditCmd::Finish(DrawObject* made)
{
    made->InvalidateBounds(DrawObject::InvalidateDelay);
    Selection result(GetSelection()->GetDocument(), made);
    UpdateViews(SelectionHint::Select, &result);
    SetSelection(result);
}

void PathTextEditCmd::FitToCurve()
{
    Selection* selection = GetSelection();
    auto* document = selection ? dynamic_cast<DornelDoc*>(selection->GetDocument()) : nullptr;
    if (!document || selection->GetCount() != 2)
        return;
    ArtTextObject* art = nullptr;
    DrawObject* curve = nullptr;
    for (int i = 0; i < 2; ++i) {
        DrawObject* object = selection->GetAt(i);
        // Path text also passes the cast to ArtTextObject, so it is excluded here and can only be
        // the curve. If two plain art texts are selected, the first gives the text and the second
        // is tested as the curve.
        if (!art && dynamic_cast<ArtTextObject*>(object) && !dynamic_cast<PathTextObject*>(object))
            art = static_cast<ArtTextObject*>(object);
        else
            curve = object;
    }
    if (!art || !curve || !PathTextObject::CanTakePathText(curve))
        return;
    std::unique_ptr<PathTextObject> made(new PathTextObject(curve));
    // On failure the unique_ptr frees the new object, and nothing has been inserted or deleted
    // yet.
    if (!CopyTextToPath(*art, *made))
        return;
    CopyLayerEffects(*art, *made);
    DeleteObject(*document, art, true);
    {
        CmdTransaction transaction(document, CString());
        // The raw pointer is kept because release gives the object away to the insert command, and
        // Finish still needs it.
        PathTextObject* placed = made.get();
        PlaceBefore(transaction, made.release(), curve);
        // The curve marks the place of insertion, so it may be deleted only after PlaceBefore has
        // run.
        if (m_bRemoveSource)
            DeleteObject(*document, curve, true);
        Finish(placed);
    }
}

void PathTextEditCmd::RemovePath()
{
    PathTextObject* path = GetSelectedPathText();
    auto* document = path ? dynamic_cast<DornelDoc*>(GetSelection()->GetDocument()) : nullptr;
    if (!document)
        return;
    std::unique_ptr<ArtTextObject> made(new ArtTextObject);
    // The new art text gets its story in the root of the first run that has one, and the loop ends
    // as soon as that story exists. If no run has a story, the edit stops below without changing
    // the document.
    for (int i = 0; i < path->GetCurveCount() && !made->GetArtStory(); ++i)
        if (Story::CStory* story = path->GetCurve(i)->GetStory())
            made->CreateStory(story->GetRoot());
    if (!made->GetArtStory() || !CopyTextFromPath(*path, *made))
        return;
    made->SetTransform(path->GetLocalTransform());
    CmdTransaction transaction(document, CString());
    ArtTextObject* placed = made.get();
    // Inserting comes before deleting because the old path text is the target that fixes the new
    // object's place.
    PlaceBefore(transaction, made.release(), path);
    DeleteObject(*document, path, true);
    Finish(placed);
}

void PathTextEditCmd::FitToPreset()
{
    auto* source = dynamic_cast<ArtTextObject*>(GetSingleObject());
    auto* document = source ? dynamic_cast<DornelDoc*>(GetSelection()->GetDocument()) : nullptr;
    const PathTextHelper::PathTextStyle* preset = m_pPreset ? m_pPreset : GetPathTextStyle(m_nPresetIndex);
    if (!document || !preset)
        return;
    auto* sourcePath = dynamic_cast<PathTextObject*>(source);
    V2DPolyCurve path;
    // The new path is a copy of the preset's curves in their order, so the scaling below does not
    // alter the preset.
    for (int i = 0; i < preset->GetCurveCount(); ++i)
        path.AddCurve(preset->GetCurveData(i)->curve);
    if (sourcePath)
        UpdateViews(SelectionHint::BeforeChange);
    if (m_bFitPathToText) {
        std::vector<std::pair<int, int>> widths;
        const int segments = path.GetCount();
        if (sourcePath) {
            for (int i = 0; i < sourcePath->GetCurveCount(); ++i) {
                PathTextCurve* curve = sourcePath->GetCurve(i);
                // Forces a fresh layout, so that the widths measured next belong to the text as it
                // stands now.
                curve->UncomposeText();
                curve->ComposeText(true);
                const int segment = curve->GetCurveIndex();
                AddLineWidths(curve->GetColumn(), [segment](int) { return segment; }, widths);
            }
        } else if (source->GetColumnCount() == 1) {
            source->Compose();
            AddLineWidths(source->GetArtColumn(), [segments](int line) { return std::min(line, segments - 1); },
                          widths);
        }
        const double factor = RequiredFactor(widths, path, *preset);
        // The same factor in both directions keeps the preset's shape. A factor of nearly zero
        // means nothing was measured, and scaling by it would collapse the path.
        if (factor > 1e-6)
            path.Transform(V2DLtScale(factor, factor));
    }
    std::unique_ptr<PathTextObject> made(new PathTextObject(path));
    made->SetStyleID(m_nPresetIndex);
    made->SetTransform(source->GetLocalTransform());
    // Path text brings its runs with their sub-curve numbers, while plain art text is first split
    // into its laid-out lines.
    const bool copied = sourcePath ? CopyTextFromPath(*sourcePath, *made) : CopyTextToPath(*source, *made);
    if (copied) {
        if (!sourcePath)
            CopyLayerEffects(*source, *made);
        CmdTransaction transaction(document, CString());
        PathTextObject* placed = made.get();
        // The source must still be in place here, as it is the target before which the new object
        // goes; it is deleted next.
        PlaceBefore(transaction, made.release(), source);
        DeleteObject(*document, source, sourcePath != nullptr);
        placed->Compose();
        Finish(placed);
    }
    // Sent whether or not the text could be copied, so that the BeforeChange above always has its
    // counterpart.
    if (sourcePath)
        UpdateViews(SelectionHint::AfterChange);
}

// Fitting and removing a path match no branch, so nothing happens here for them: their work was
// done by separate insert and delete commands. A break or close is exchanged only if Do got as far
// as setting m_bExchanged.
void PathTextEditCmd::Redo()
{
    const int kind = GetEditKind();
    if (kind >= MoveTextStart && kind <= AdjustTextVertical) {
        SwapValue();
    } else if (kind == BreakPath || kind == ClosePath) {
        if (!m_bExchanged)
            return;
        UpdateViews(SelectionHint::BeforeChange);
        ExchangeSaved();
        UpdateViews(SelectionHint::AfterChange);
    } else if (!IsPathTextKind(kind)) {
        PolyCurveCmd::Redo();
    }
}

void PathTextEditCmd::Undo()
{
    // For path-text kinds, undoing is the same call as redoing, since each swap reverses the one
    // before it.
    if (!IsPathTextKind(GetEditKind()))
        PolyCurveCmd::Undo();
    else
        Redo();
}

void PathTextEditCmd::BreakSaved()
{
    PathTextObject& saved = *m_pSavedPathText;
    // The runs after the broken sub-curve move up by the new one.
    for (int i = 0; i < saved.GetCurveCount(); ++i) {
        // With sub-curve 1 broken, runs on 0, 1 and 2 end up on 0, 1 and 3. Index 2 is left free
        // for the new piece, and the run on the broken sub-curve stays on its first part.
        PathTextCurve* curve = saved.GetCurve(i);
        if (curve->GetCurveIndex() > m_nCurveIndex)
            curve->SetCurveIndex(curve->GetCurveIndex() + 1);
    }
    const V2DPolyCurve* broken = GetStoredCurve();
    if (broken && broken->GetCount() > m_nCurveIndex + 1) {
        saved.SetPath(*broken);
        saved.RefreshCurve(m_nCurveIndex);
    }
}

void PathTextEditCmd::ExchangeSaved()
{
    PathTextObject* object = GetSelectedPathText();
    if (!object || !m_pSavedPathText)
        return;
    // After the swap the command holds what the object had before, so a second call restores it.
    // The object is laid out again if the exchanged data comes without a current layout.
    object->SwapPathData(*m_pSavedPathText);
    if (!object->IsComposed())
        object->Compose();
}

void PathTextEditCmd::SwapValue()
{
    PathTextObject* object = GetSelectedPathText();
    if (!object)
        return;
    // May be null when no run lies on this sub-curve. The value is still exchanged; only the
    // layout steps are skipped.
    PathTextCurve* curve = object->FindCurve(m_nCurveIndex);
    if (GetEditKind() == AdjustTextVertical && curve) {
        // The lift follows the cap height of freshly composed lines.
        curve->UncomposeText();
        curve->ComposeText(true);
    }
    UpdateViews(SelectionHint::BeforeChange);
    double old = 0.0;
    switch (GetEditKind()) {
    case MoveTextStart:
        old = object->GetCurveStart(m_nCurveIndex);
        object->SetCurveStart(m_nCurveIndex, m_dValue);
        break;
    case MoveTextEnd:
        old = object->GetCurveEnd(m_nCurveIndex);
        object->SetCurveEnd(m_nCurveIndex, m_dValue);
        break;
    default:
        old = object->GetCurveVerticalAdjust(m_nCurveIndex);
        object->SetCurveVerticalAdjust(m_nCurveIndex, m_dValue);
        break;
    }
    // Keeps the replaced value for the next call: with 0.25 held and a start of 0.1, the object
    // gets 0.25 and the command holds 0.1, which the next swap puts back.
    m_dValue = old;
    if (curve) {
        // The run is laid out again with the new value before the views hear of the change.
        curve->UpdateFlowBox();
        curve->ComposeText(true);
    }
    object->InvalidateCurves(DrawObject::InvalidateDelay, m_nCurveIndex, false);
    UpdateViews(SelectionHint::AfterChange);
}

// Copies the whole source story into the target, either in place of all its text or after it. When
// adding, a line feed is put in first unless the target is still empty, so "AB" and then "CD" give
// two lines with no blank one ahead. The commands run directly on a local selection.
void PathTextEditCmd::InsertStoryText(Story::CStory& source, Story::CStory& target, bool replaceAll)
{
    Story::CSelection selection(target.GetRoot());
    if (replaceAll) {
        selection.SetCaret(target.begin());
        selection.SelectAll();
    } else {
        selection.SetCaret(target.GetLast());
        if (!target.IsClientEmpty()) {
            Kernel::CPtr<Story::CCmdInsertText> lineBreak(new Story::CCmdInsertText(char32_t(10)));
            lineBreak->Do(&selection);
        }
    }
    Kernel::CPtr<Story::CCmdInsertStory> insert(new Story::CCmdInsertStory(&source));
    insert->Do(&selection);
}

bool PathTextEditCmd::CopyTextToPath(ArtTextObject& artText, PathTextObject& pathText)
{
    Story::CStory* story = artText.GetArtStory();
    Story::CColumn* column = artText.GetArtColumn();
    // Only art text with exactly one column can be converted; with false the callers drop the new
    // object.
    if (!story || !column || artText.GetColumnCount() != 1)
        return false;
    // The lines as the text stands now: a change of the story alone does
    // not mark the column stale.
    artText.Compose();
    const std::shared_ptr<const Story::CComposedColumn> composed = column->GetComposed();
    const int curves = pathText.GetPath()->GetCount();
    if (!composed || curves == 0)
        return true;
    const std::vector<ColumnLine> lines = LinesOf(*composed);
    const Kernel::CPtr<Story::CGlyphAttsDelta> spelling = Story::Delta(Story::GlyphInt::SpellingStatus, 0);
    const Story::CLayout* source = artText.GetLayout(0);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line goes to the sub-curve of its number, and lines left over gather on the last: 4
        // lines on 2 sub-curves go to 0, 1, 1 and 1.
        const int curveIndex = std::min(static_cast<int>(i), curves - 1);
        Story::CStory* target = StoryOfCurve(pathText, curveIndex, story->GetRoot());
        if (!target)
            continue;
        // The new run takes over the compose target of the source's layout. FindCurve can be used
        // without a test because the curve for this index was obtained just above.
        if (Story::CLayout* layout = pathText.FindCurve(curveIndex)->GetFirstLayout(); layout && source)
            layout->SetComposeTarget(source->GetComposeTarget());
        const ColumnLine& line = lines[i];
        std::vector<Story::CLogGlyphState> states;
        for (int g = line.first; g < line.end; ++g)
            states.push_back((*line.paragraph)[g]);
        // The character that ends the line stays behind; lines gathered on
        // the last sub-curve keep a break between them.
        if (!states.empty()) {
            const Story::CGlyph* last = states.back().GetGlyph();
            if (last->IsEop() || last->IsHardLineEnd() || last->IsWhiteSpace())
                states.pop_back();
        }
        // A mutable glyph is replaced by a clone, so that the old and new text do not share an
        // object that can change. Other glyphs are shared, and the attributes are kept in both
        // cases.
        for (Story::CLogGlyphState& state : states)
            if (state.GetGlyph()->IsMutable())
                state = Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(state.GetGlyph()->BaseClone().get()),
                                              state.GetAttsPtr());
        const bool keepBreak = curveIndex == curves - 1 && i + 1 < lines.size();
        if (keepBreak) {
            std::vector<Story::CLogGlyphState> end = Story::CStory::MakeStates(
                CString(u"\n"), (*line.paragraph)[line.paragraph->size() - 1].GetAttsPtr());
            states.insert(states.end(), end.begin(), end.end());
        }
        if (states.empty())
            continue;
        // Inserts ahead of the story's final state, so that one stays at the end and later lines
        // follow the earlier ones.
        const int at = target->size() - 1;
        target->Insert(at, states);
        // The spelling status is set to 0 on exactly the inserted states.
        ApplyDeltaToRange(*target, at, at + static_cast<int>(states.size()), *spelling);
    }
    return true;
}

// Copies text between art text and path text in each of the four pairings. Path text is art text
// as well, so the path casts decide the case and the art casts only reject other objects. The
// result is true once at least one story has been copied.
bool PathTextEditCmd::CopyTextFromPath(DrawObject& source, DrawObject& target)
{
    auto* sourcePath = dynamic_cast<PathTextObject*>(&source);
    auto* targetPath = dynamic_cast<PathTextObject*>(&target);
    auto* sourceArt = dynamic_cast<ArtTextObject*>(&source);
    auto* targetArt = dynamic_cast<ArtTextObject*>(&target);
    if (!sourceArt || !targetArt)
        return false;
    bool copied = false;
    if (!sourcePath) {
        Story::CStory* story = sourceArt->GetArtStory();
        if (!story)
            return false;
        if (!targetPath) {
            if (Story::CStory* into = targetArt->GetArtStory()) {
                InsertStoryText(*story, *into, true);
                copied = true;
            }
            return copied;
        }
        // Plain text has no runs to share out, so every run that has a story receives the complete
        // text.
        for (int i = 0; i < targetPath->GetCurveCount(); ++i) {
            if (Story::CStory* into = targetPath->GetCurve(i)->GetStory()) {
                InsertStoryText(*story, *into, true);
                copied = true;
            }
        }
        return copied;
    }
    if (!targetPath) {
        Story::CStory* into = targetArt->GetArtStory();
        if (!into)
            return false;
        for (int i = 0; i < sourcePath->GetCurveCount(); ++i) {
            if (Story::CStory* story = sourcePath->GetCurve(i)->GetStory()) {
                // Adds the runs one after another in run order, each starting a new line in the
                // single story.
                InsertStoryText(*story, *into, false);
                copied = true;
            }
        }
        return copied;
    }
    const int targetCurves = targetPath->GetPath()->GetCount();
    // Without sub-curves there is no place for a run, and the clamp below needs an upper bound
    // that is not below 0.
    if (targetCurves == 0)
        return false;
    const bool replace = targetCurves != sourcePath->GetPath()->GetCount();
    for (int i = 0; i < sourcePath->GetCurveCount(); ++i) {
        const PathTextCurve* curve = sourcePath->GetCurve(i);
        Story::CStory* story = curve->GetStory();
        const int index = std::clamp(curve->GetCurveIndex(), 0, targetCurves - 1);
        // The source story's root is passed on, so a run made for the target gets its story there.
        // A source run without a story is skipped.
        Story::CStory* into = story ? StoryOfCurve(*targetPath, index, story->GetRoot()) : nullptr;
        if (!into)
            continue;
        InsertStoryText(*story, *into, replace);
        copied = true;
    }
    return copied;
}
