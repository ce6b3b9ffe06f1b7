#pragma once

#include <utility>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

class CStory;

// The glyph attribute sets of a stretch of one story, as runs, to put back.
class CUndoGlyphAtts
{
public:
    CUndoGlyphAtts() = default;
    // The states of the range (the end excluded).
    void StoreRange(const CLogRange& range);
    // States [from, to) by offset; throws std::out_of_range outside the story.
    void StoreRange(CStory* story, int from, int to);
    // Gives the stored states their sets again; the text must be as long as
    // it was (std::out_of_range otherwise).
    void RestoreRange() const;

    bool IsEmpty() const { return m_runs.empty(); }
    CStory* GetStory() const { return m_story.get(); }
    int GetOffset() const { return m_nOffset; }
    int GetCount() const;
    size_t GetRunCount() const { return m_runs.size(); }

private:
    Kernel::CPtr<CStory> m_story;
    int m_nOffset = 0;
    std::vector<std::pair<int, Kernel::CPtr<const CGlyphAtts>>> m_runs;
};

} // namespace Story
