/*
 * Walks text in logical order, from the root through stories and paragraphs to runs, whether or
 * not it has been composed. Selections and ranges are first cut into a stretch for each paragraph,
 * and these join the same path at VisitParagraph, which calls VisitRun for each run. The steps are
 * virtual calls, so a derived visitor can step in at the level it needs. VisitRoot also goes into
 * the bodies of notes, which the other walks do not enter.
 */
#include "platform/story/visitors/CVisitorLogical.h"

#include <algorithm>
#include <stdexcept>

#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

namespace {

// The note glyphs of a story, in text order.
std::vector<Kernel::CPtr<const CGlyph>> NotesOf(const CStory& story)
{
    // Holds counted pointers, not bare ones, so the note glyphs outlive changes that a visit makes
    // to the paragraphs they came from.
    std::vector<Kernel::CPtr<const CGlyph>> notes;
    if (!story.HoldsNotes())
        return notes;
    for (int i = 0; i < story.GetParagraphCount(); ++i)
        for (const CLogGlyphState& state : *story.GetParagraph(i))
            // Notes are mutable glyphs: the cheap test spares the cast for
            // every character.
            if (const CGlyph* glyph = state.GetGlyph();
                glyph && glyph->IsMutable() && dynamic_cast<const CGlyphNote*>(glyph))
                notes.push_back(state.GetGlyphPtr());
    return notes;
}

} // namespace

void CVisitorLogical::VisitRoot(CRoot& root)
{
    // Held, so that a story the visit takes out of the root stays alive.
    std::vector<Kernel::CPtr<CStory>> stories;
    for (int i = 0; i < root.GetStoryCount(); ++i)
        stories.emplace_back(root.GetStory(i));
    // Goes depth first: if story A has notes 1 and 2, and the body of note 1 holds note 3, the
    // order is A, 1, 3, 2. Notes are gathered after the story's own visit, so the list reflects
    // what that visit added or removed.
    struct Walk
    {
        CVisitorLogical& visitor;
        void Story(CStory& story)
        {
            visitor.VisitStory(story);
            for (const auto& glyph : NotesOf(story)) {
                const Kernel::CPtr<CStory> body(static_cast<const CGlyphNote&>(*glyph).GetBody());
                Story(*body);
            }
        }
    } walk{*this};
    for (const auto& story : stories)
        walk.Story(*story);
}

void CVisitorLogical::VisitStory(CStory& story)
{
    for (int i = 0; i < story.GetParagraphCount(); ++i)
        VisitParagraph(*story.GetParagraph(i));
}

void CVisitorLogical::VisitParagraph(CParagraph& paragraph)
{
    VisitParagraph(paragraph, 0, paragraph.size());
}

void CVisitorLogical::VisitParagraph(CParagraph& paragraph, int first, int last)
{
    first = std::max(first, 0);
    // The size is read again on each pass, so a run visit that shortens the paragraph does not
    // lead the loop past its end.
    for (int pos = first; pos < std::min(last, paragraph.size());) {
        const int end = std::min(paragraph.GetRunEnd(pos), std::min(last, paragraph.size()));
        VisitRun(paragraph, pos, end);
        pos = end;
    }
}

void CVisitorLogical::VisitSelection(CSelection& selection)
{
    for (const CLogRange& range : selection.GetRanges())
        VisitRange(range.GetFrom(), range.GetTo());
}

void CVisitorLogical::VisitSelectionSmart(CSelection& selection)
{
    for (const CLogRange& range : selection.GetRanges())
        VisitRange(range.GetFrom(), GetSmartEnd(range.GetFrom(), range.GetTo()));
}

// Moves the end of a range back over trailing spaces. For "ab" and two spaces at offsets 0 to 4,
// the end moves from 4 to 2. Only the plain space counts; a tab or paragraph end stops the
// trimming. Ends that are reversed, without a position or in different stories give back the end
// as it was.
CLogPos CVisitorLogical::GetSmartEnd(const CLogPos& from, const CLogPos& to)
{
    CStory* story = to.GetStory();
    if (!story || from.GetStory() != story || !(from < to) || !from.HasPosition() || !to.HasPosition())
        return to;
    int end = story->ToOffset(to);
    const int start = story->ToOffset(from);
    int trimmed = end;
    while (trimmed > start) {
        const CGlyph* glyph = story->GetState(trimmed - 1).GetGlyph();
        if (!glyph->IsChar() || glyph->Get() != U' ')
            break;
        --trimmed;
    }
    // A range of nothing but spaces keeps its end, as trimming would leave it empty.
    if (trimmed == start)
        return to;
    return story->ToLogPos(trimmed);
}

void CVisitorLogical::VisitRange(const CLogPos& a, const CLogPos& b)
{
    if (!a.GetStory() || !b.GetStory())
        return;
    if (a.GetStory() != b.GetStory())
        throw std::invalid_argument("range ends in different stories");
    // Puts the ends in text order, so callers may pass them either way round.
    const CLogPos& from = b < a ? b : a;
    const CLogPos& to = b < a ? a : b;
    CStory& story = *from.GetStory();
    const int lastPara = std::min(to.GetIPara(), story.GetParagraphCount() - 1);
    for (int i = std::max(from.GetIPara(), 0); i <= lastPara; ++i) {
        CParagraph& paragraph = *story.GetParagraph(i);
        // From paragraph 1, glyph 3 to paragraph 3, glyph 2, this gives paragraph 1 from glyph 3
        // on, all of paragraph 2, and glyphs 0 and 1 of paragraph 3. A paragraph's size includes
        // its end glyph, so the ends of paragraphs 1 and 2 are visited too.
        const int first = i == from.GetIPara() ? from.GetIGlyph() : 0;
        const int last = i == to.GetIPara() ? to.GetIGlyph() : paragraph.size();
        const int clippedFirst = std::clamp(first, 0, paragraph.size());
        const int clippedLast = std::clamp(last, 0, paragraph.size());
        // Empty stretches are dropped, so a range that stops at glyph 0 of a paragraph does not
        // visit that paragraph at all.
        if (clippedFirst < clippedLast)
            VisitParagraph(paragraph, clippedFirst, clippedLast);
    }
}

void CVisitorLogical::VisitRange(const CLogRange& range)
{
    VisitRange(range.GetFrom(), range.GetTo());
}

} // namespace Story
