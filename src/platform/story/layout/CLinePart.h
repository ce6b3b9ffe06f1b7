#pragma once

#include <cstdint>
#include <vector>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "platform/story/text/CLogGlyphState.h"

namespace Story {

class CParagraph;
class CStory;

// One composed piece of a line: glyphs [first, end) of one paragraph set in
// one stretch of a band. A line split around a wrap shape is one whole line
// of several parts. Positions are in the column's coordinates; the glyph
// positions and advances include tabs and justification.
class CLinePart
{
public:
    CParagraph* GetParagraph() const { return m_pParagraph; }
    CStory* GetStory() const;
    // The paragraph's change stamp when the part was composed.
    unsigned long long GetStamp() const { return m_nStamp; }
    int GetFirst() const { return m_nFirst; }
    int GetEnd() const { return m_nEnd; }
    int GetX() const { return m_nX; }
    int GetBaseline() const { return m_nBaseline; }
    int GetAscent() const { return m_nAscent; }
    int GetDescent() const { return m_nDescent; }
    int GetInternalLeading() const { return m_nInternalLeading; }
    // The band and stretch the part was set in.
    const CRect& GetLineRect() const { return m_lineRect; }
    // The set glyphs: from the first glyph's left to the last's right.
    CRect GetContentRect() const;
    int GetUsedWidth() const { return m_nUsedWidth; }
    int GetWholeLine() const { return m_nWholeLine; }
    bool IsLastInWholeLine() const { return m_bLastInWholeLine; }
    bool StartsParagraph() const { return m_bStartsPara; }
    bool EndsParagraph() const { return m_bEndsPara; }
    bool IsHyphenated() const { return m_bHyphenated; }
    // Glyph i of the part (first + i): its left and its advance.
    int GetGlyphX(int glyph) const { return m_glyphX.at(size_t(glyph - m_nFirst)); }
    int GetGlyphAdvance(int glyph) const { return m_advances.at(size_t(glyph - m_nFirst)); }
    // What justification added to each glyph's advance.
    const std::vector<int>& GetJustificationAdvances() const { return m_justify; }
    // The box of glyphs [first, end) of the part, over the line's height.
    CRect GetBBox(int first, int end) const;
    // Glyphs the composition made, not in the text (list markers, flagged
    // with glyph bool 12), and where each starts.
    const std::vector<CLogGlyphState>& GetGenerated() const { return m_generated; }
    const std::vector<int>& GetGeneratedX() const { return m_generatedX; }
    // Whether the glyph is set right to left: its box then starts at its
    // right edge, where the caret before it stands.
    bool IsRightToLeft(int glyph) const
    {
        const size_t k = size_t(glyph - m_nFirst);
        return k < m_levels.size() && m_levels[k] % 2;
    }
    // Tabs with a leader: the tab's glyph index and the leader character.
    const std::vector<std::pair<int, WORD>>& GetLeaders() const { return m_leaders; }

    // Same paragraph state, glyphs and geometry.
    bool operator==(const CLinePart& other) const;

private:
    friend class CCompositor;
    friend class CLayout;

    CParagraph* m_pParagraph = nullptr;
    unsigned long long m_nStamp = 0;
    int m_nFirst = 0;
    int m_nEnd = 0;
    int m_nX = 0;
    int m_nBaseline = 0;
    int m_nAscent = 0;
    int m_nDescent = 0;
    int m_nInternalLeading = 0;
    CRect m_lineRect;
    int m_nUsedWidth = 0;
    int m_nWholeLine = 0;
    bool m_bLastInWholeLine = true;
    bool m_bStartsPara = false;
    bool m_bEndsPara = false;
    bool m_bHyphenated = false;
    std::vector<int> m_glyphX;
    std::vector<int> m_advances;
    std::vector<int> m_justify;
    std::vector<CLogGlyphState> m_generated;
    std::vector<int> m_generatedX;
    std::vector<std::pair<int, WORD>> m_leaders;
    // Bidi levels of the glyphs; empty when all run left to right.
    std::vector<std::uint8_t> m_levels;
};

} // namespace Story
