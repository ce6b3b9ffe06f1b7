#pragma once

#include <vector>

namespace Story {

class CLogGlyphState;
class CStory;

// How deep notes nest: a note in a story's text is one level, a note in
// that note's body two. A file holds at most CGlyphNote::kMaxArchiveDepth
// levels; edits and saves refuse what would hold more, as the readers do.
// Every walk uses an explicit stack: a chain read from a file may be
// deeper than a stack of calls would hold.
class NoteNesting
{
public:
    // How many notes stand above the story: 0 for a story that is no note.
    static int LevelOf(const CStory* story);
    // The levels of notes the story's text holds: 0 without notes.
    static int HeightOf(const CStory* story);
    // The levels of notes the states hold.
    static int HeightOf(const std::vector<const CLogGlyphState*>& states);
    // Throws Kernel::DocumentLimitException when the states put into the
    // story would nest notes too deeply.
    static void CheckInsert(const CStory* story, const std::vector<const CLogGlyphState*>& states);
};

} // namespace Story
