#pragma once

#include <span>
#include <vector>

namespace Story {

// The offset at which each paragraph of a story starts, so that finding the
// paragraph of an offset is a binary search. Starts after the paragraph of
// the last edit are held less a pending shift, which the next edit carries
// over only as far as the paragraphs between the two edits: typing in one
// place costs nothing per keystroke however long the story.
class CParagraphStarts
{
public:
    // Starts from the paragraph lengths (each at least one).
    void Reset(std::span<const int> lengths);
    // Paragraphs [first, first + removed) become paragraphs of the given
    // lengths; both counts at least one.
    void Splice(int first, int removed, std::span<const int> lengths);

    int GetCount() const { return int(m_starts.size()); }
    // One past the last glyph state of the story.
    int GetSize() const { return m_nSize; }
    // The start of paragraph index (0 to GetCount(); GetCount() gives the size).
    int GetStart(int index) const;
    // The paragraph holding offset, which lies in [0, GetSize()).
    int Find(int offset) const;

private:
    // Makes every start up to index exact, the rest held less the shift.
    void MoveFixed(int index);

    std::vector<int> m_starts;
    // Starts after m_nFixed are stored less m_nShift.
    int m_nFixed = 0;
    int m_nShift = 0;
    int m_nSize = 0;
};

} // namespace Story
