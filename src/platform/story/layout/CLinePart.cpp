#include "platform/story/layout/CLinePart.h"

#include <algorithm>

#include "platform/story/text/CParagraph.h"

namespace Story {

CStory* CLinePart::GetStory() const
{
    return m_pParagraph ? m_pParagraph->GetStory() : nullptr;
}

CRect CLinePart::GetContentRect() const
{
    return CRect(m_nX, m_lineRect.top, m_nX + m_nUsedWidth, m_lineRect.bottom);
}

CRect CLinePart::GetBBox(int first, int end) const
{
    first = std::clamp(first, m_nFirst, m_nEnd);
    end = std::clamp(end, first, m_nEnd);
    const int left = first < m_nEnd ? GetGlyphX(first) : m_nX + m_nUsedWidth;
    const int right = end > first ? GetGlyphX(end - 1) + GetGlyphAdvance(end - 1) : left;
    return CRect(left, m_nBaseline - m_nAscent, right, m_nBaseline + m_nDescent);
}

bool CLinePart::operator==(const CLinePart& o) const
{
    if (m_generated.size() != o.m_generated.size())
        return false;
    for (size_t i = 0; i < m_generated.size(); ++i)
        if (m_generated[i].GetGlyph() != o.m_generated[i].GetGlyph() ||
            m_generated[i].GetAtts() != o.m_generated[i].GetAtts())
            return false;
    return m_pParagraph == o.m_pParagraph && m_nStamp == o.m_nStamp && m_nFirst == o.m_nFirst &&
           m_nEnd == o.m_nEnd && m_nX == o.m_nX && m_nBaseline == o.m_nBaseline && m_nAscent == o.m_nAscent &&
           m_nDescent == o.m_nDescent && m_nInternalLeading == o.m_nInternalLeading && m_lineRect == o.m_lineRect &&
           m_nUsedWidth == o.m_nUsedWidth && m_nWholeLine == o.m_nWholeLine &&
           m_bLastInWholeLine == o.m_bLastInWholeLine && m_bStartsPara == o.m_bStartsPara &&
           m_bEndsPara == o.m_bEndsPara && m_bHyphenated == o.m_bHyphenated && m_glyphX == o.m_glyphX &&
           m_advances == o.m_advances && m_justify == o.m_justify && m_generatedX == o.m_generatedX &&
           m_leaders == o.m_leaders && m_levels == o.m_levels;
}

} // namespace Story
