/*
 * Measures how deeply notes nest and refuses an insertion that would go past the limit.
 * CheckInsert adds the notes above the target story, counted up the owner chain, to the deepest
 * chain inside the new states, counted down through note bodies. Nothing here changes a story, so
 * the check has to run before the edit.
 */
#include "platform/story/text/NoteNesting.h"

#include <algorithm>
#include <utility>

#include "platform/kernel/DocumentLimitException.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

static_assert(CGlyphNote::kMaxArchiveDepth == Kernel::MaxOf(Kernel::DocumentLimit::NoteNesting));

// Zero for a null story or one that is no note; a footnote inside a footnote's body gives 2.
int NoteNesting::LevelOf(const CStory* story)
{
    int level = 0;
    // Bounded as the other walks up the chain, against a cycle.
    for (; story && story->GetOwnerNote() && level < 1000; story = story->GetOwnerNote()->GetOwnerStory())
        ++level;
    return level;
}

int NoteNesting::HeightOf(const CStory* story)
{
    // Pointers into the paragraphs, good only while the story stays unedited.
    std::vector<const CLogGlyphState*> states;
    for (int p = 0; story && p < story->GetParagraphCount(); ++p) {
        const CParagraph& paragraph = *story->GetParagraph(p);
        for (int g = 0; g < paragraph.size(); ++g)
            states.push_back(&paragraph[g]);
    }
    return HeightOf(states);
}

int NoteNesting::HeightOf(const std::vector<const CLogGlyphState*>& states)
{
    // An explicit stack of bodies and their depths, so deep nesting does not use up the call
    // stack.
    std::vector<std::pair<const CStory*, int>> pending;
    for (const CLogGlyphState* state : states)
        if (const auto* note = dynamic_cast<const CGlyphNote*>(state->GetGlyph()))
            pending.emplace_back(note->GetBody(), 1);
    int height = 0;
    while (!pending.empty()) {
        const auto [body, level] = pending.back();
        pending.pop_back();
        height = std::max(height, level);
        for (int p = 0; p < body->GetParagraphCount(); ++p) {
            const CParagraph& paragraph = *body->GetParagraph(p);
            for (int g = 0; g < paragraph.size(); ++g)
                if (const auto* note = dynamic_cast<const CGlyphNote*>(paragraph[g].GetGlyph()))
                    pending.emplace_back(note->GetBody(), level + 1);
        }
    }
    return height;
}

void NoteNesting::CheckInsert(const CStory* story, const std::vector<const CLogGlyphState*>& states)
{
    // Inserting a note that holds another note into a level 2 body gives 2 + 2 = 4; a sum equal to
    // the limit passes.
    if (LevelOf(story) + HeightOf(states) > CGlyphNote::kMaxArchiveDepth)
        throw Kernel::DocumentLimitException(Kernel::DocumentLimit::NoteNesting);
}

} // namespace Story
