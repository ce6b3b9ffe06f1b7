/*
 * Checks positions against their story as it stands at the call and orders them by paragraph, then
 * glyph.
 */
#include "platform/story/text/CLogPos.h"

#include <stdexcept>

#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

bool CLogPos::HasPosition() const
{
    // The paragraph index is tested before GetParagraph uses it. The paragraph end counts as a
    // state, so the last position is size() - 1.
    return m_pStory && m_nPara >= 0 && m_nPara < m_pStory->GetParagraphCount() && m_nGlyph >= 0 &&
           m_nGlyph < m_pStory->GetParagraph(m_nPara)->size();
}

CParagraph* CLogPos::GetParagraph() const
{
    return HasPosition() ? m_pStory->GetParagraph(m_nPara) : nullptr;
}

bool CLogPos::IsLastParagraph() const
{
    return HasPosition() && m_nPara == m_pStory->GetParagraphCount() - 1;
}

std::partial_ordering CLogPos::operator<=>(const CLogPos& other) const
{
    if (m_pStory != other.m_pStory)
        return std::partial_ordering::unordered;
    if (const auto c = m_nPara <=> other.m_nPara; c != 0)
        return c;
    return m_nGlyph <=> other.m_nGlyph;
}

CLogRange::CLogRange(const CLogPos& from, const CLogPos& to)
{
    if (from.GetStory() != to.GetStory())
        throw std::invalid_argument("range ends in different stories");
    // Both ends share a story here, so they have an order: (2, 0) to (1, 5) becomes (1, 5) to (2,
    // 0).
    if (to < from) {
        m_from = to;
        m_to = from;
    } else {
        m_from = from;
        m_to = to;
    }
}

} // namespace Story
