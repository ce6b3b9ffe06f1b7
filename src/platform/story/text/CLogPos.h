#pragma once

#include <compare>

namespace Story {

class CStory;
class CParagraph;

// A logical position: before glyph state iGlyph of paragraph iPara of a
// story. A value; edits do not move it (CAnchorPos follows edits).
class CLogPos
{
public:
    CLogPos() = default;
    CLogPos(CStory* story, int para, int glyph) : m_pStory(story), m_nPara(para), m_nGlyph(glyph) {}

    // Whether the position names a glyph state that exists in its story.
    bool HasPosition() const;
    CStory* GetStory() const { return m_pStory; }
    int GetIPara() const { return m_nPara; }
    int GetIGlyph() const { return m_nGlyph; }
    // Null when the position has none.
    CParagraph* GetParagraph() const;
    bool IsLastParagraph() const;

    bool operator==(const CLogPos& other) const = default;
    // Ordered within a story; positions of different stories are unordered.
    std::partial_ordering operator<=>(const CLogPos& other) const;

private:
    CStory* m_pStory = nullptr;
    int m_nPara = 0;
    int m_nGlyph = 0;
};

// The positions from one to another, in one story.
class CLogRange
{
public:
    CLogRange() = default;
    // Throws std::invalid_argument for ends in different stories; the ends
    // are put in order.
    CLogRange(const CLogPos& from, const CLogPos& to);

    const CLogPos& GetFrom() const { return m_from; }
    const CLogPos& GetTo() const { return m_to; }
    bool IsEmpty() const { return m_from == m_to; }
    bool Contains(const CLogPos& pos) const { return m_from <= pos && pos < m_to; }

private:
    CLogPos m_from;
    CLogPos m_to;
};

} // namespace Story
