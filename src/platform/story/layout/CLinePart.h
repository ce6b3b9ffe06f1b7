#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
    // What justification added to each glyph's advance; empty when it
    // added nothing.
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
    // Clusters: glyphs [first, end) of the paragraph shown together by the
    // glyphs shaping gave them (a ligature, a letter with its marks, a
    // joined or reordered form); a line never ends inside one. Those with a
    // face are drawn by those glyph ids rather than by their characters.
    struct ShapedGlyph
    {
        std::uint32_t id = 0;
        int x = 0;    // from the cluster's left edge
        int rise = 0; // above the baseline

        bool operator==(const ShapedGlyph& other) const = default;
    };
    struct Cluster
    {
        int first = 0;
        int end = 0;
        int glyphBegin = 0; // into the part's shaped glyphs
        int glyphEnd = 0;
        // Whose ids they are (ShapedRun::face); 0: drawn by the characters.
        std::uint64_t face = 0;
        int graphemes = 1;      // characters as a user sees them

        bool operator==(const Cluster& other) const = default;
    };
    // The cluster glyph i belongs to; null for a glyph drawn by its
    // character.
    const Cluster* GetCluster(int glyph) const
    {
        const size_t k = size_t(glyph - m_nFirst);
        return k < m_clusterOf.size() && m_clusterOf[k] >= 0 ? &m_clusters[size_t(m_clusterOf[k])] : nullptr;
    }
    std::span<const ShapedGlyph> GetClusterGlyphs(const Cluster& cluster) const
    {
        return std::span<const ShapedGlyph>(m_shaped).subspan(size_t(cluster.glyphBegin),
                                                              size_t(cluster.glyphEnd - cluster.glyphBegin));
    }
    // The cluster's box across: from its leftmost glyph, as wide as the
    // room of its glyphs.
    int GetClusterLeft(const Cluster& cluster) const;
    int GetClusterWidth(const Cluster& cluster) const;
    // Where the caret before the glyph stands: its leading edge (the right
    // one when set right to left); inside a cluster, the cluster's room is
    // shared evenly among the characters a user sees in it.
    int GetCaretX(int glyph) const;
    // The caret position nearest x inside a cluster's box: its first glyph,
    // a glyph inside that starts a character, or its end; -1 when x lies in
    // no cluster.
    int GetClusterPosition(int x) const;
    // Generated text in a script whose letters join or set right to left
    // is shaped as the text is: each generated glyph's advance, its x
    // standing in the order it shows, and its clusters (first and end
    // index GetGenerated()). Without any shaped, generated glyphs stand one
    // after another, each drawn by its character.
    const std::vector<int>& GetGeneratedAdvances() const { return m_generatedAdvances; }
    bool HasShapedGenerated() const { return !m_generatedClusterOf.empty(); }
    const Cluster* GetGeneratedCluster(size_t k) const
    {
        return k < m_generatedClusterOf.size() && m_generatedClusterOf[k] >= 0
                   ? &m_generatedClusters[size_t(m_generatedClusterOf[k])]
                   : nullptr;
    }
    // A drop cap's part: the attributes its glyphs are drawn in (their
    // own, sized to the cap); null for every other part.
    const CGlyphAtts* GetDropCapAtts() const { return m_dropCapAtts.get(); }
    // Tabs with a leader: the tab's glyph index and the leader character.
    const std::vector<std::pair<int, WORD>>& GetLeaders() const { return m_leaders; }

    // Same paragraph state, glyphs and geometry.
    bool operator==(const CLinePart& other) const;

    // A row of one value a glyph, shared by the copies of a part until one
    // changes it: lines taken over moved and the published columns copy
    // parts without copying their glyphs' rows.
    class Row
    {
    public:
        const std::vector<int>& Get() const { return m_row ? *m_row : Empty(); }
        // The row to change, made the part's own first.
        std::vector<int>& Edit()
        {
            if (!m_row)
                m_row = std::make_shared<std::vector<int>>();
            else if (m_row.use_count() > 1)
                m_row = std::make_shared<std::vector<int>>(*m_row);
            return *m_row;
        }
        void push_back(int value) { Edit().push_back(value); }
        int operator[](size_t i) const { return (*m_row)[i]; }
        int at(size_t i) const { return Get().at(i); }
        size_t size() const { return Get().size(); }
        bool operator==(const Row& other) const { return m_row == other.m_row || Get() == other.Get(); }

    private:
        static const std::vector<int>& Empty()
        {
            static const std::vector<int> none;
            return none;
        }
        std::shared_ptr<std::vector<int>> m_row;
    };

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
    Row m_glyphX;
    Row m_advances;
    std::vector<int> m_justify;
    std::vector<CLogGlyphState> m_generated;
    std::vector<int> m_generatedX;
    std::vector<int> m_generatedAdvances;
    std::vector<int> m_generatedClusterOf;
    std::vector<Cluster> m_generatedClusters;
    Kernel::CPtr<const CGlyphAtts> m_dropCapAtts;
    std::vector<std::pair<int, WORD>> m_leaders;
    // Bidi levels of the glyphs; empty when all run left to right.
    std::vector<std::uint8_t> m_levels;
    // Empty when every glyph is drawn by its character.
    std::vector<int> m_clusterOf;
    // Of each glyph in a cluster: which of its characters it starts (0 for
    // the first), -1 for a mark inside one.
    std::vector<int> m_caretSteps;
    std::vector<Cluster> m_clusters;
    std::vector<ShapedGlyph> m_shaped;
};

} // namespace Story
