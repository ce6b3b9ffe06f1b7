/*
 * Turns the stored glyph positions, advances and clusters of a composed line part into boxes and
 * caret positions, and compares two parts. Glyph indices are the paragraph's own, so every row
 * lookup first subtracts m_nFirst. GetCaretX goes from a glyph to an x and GetClusterPosition from
 * an x back to a glyph; both measure along the cluster's box and read m_caretSteps. Nothing here
 * changes the part, which CCompositor and CLayout fill in as friends.
 */
#include "platform/story/layout/CLinePart.h"

#include <algorithm>
#include <climits>

#include "platform/story/text/CParagraph.h"

namespace Story {

CStory* CLinePart::GetStory() const
{
    return m_pParagraph ? m_pParagraph->GetStory() : nullptr;
}

CRect CLinePart::GetContentRect() const
{
    // As tall as the band, where GetBBox goes by the ascent and descent around the baseline.
    return CRect(m_nX, m_lineRect.top, m_nX + m_nUsedWidth, m_lineRect.bottom);
}

CRect CLinePart::GetBBox(int first, int end) const
{
    // A range outside the part is cut to it: for glyphs [5, 9), asking for [2, 20) measures [5,
    // 9). A reversed range becomes empty and gives a box of no width.
    first = std::clamp(first, m_nFirst, m_nEnd);
    end = std::clamp(end, first, m_nEnd);
    const int left = first < m_nEnd ? GetGlyphX(first) : m_nX + m_nUsedWidth;
    const int right = end > first ? GetGlyphX(end - 1) + GetGlyphAdvance(end - 1) : left;
    return CRect(left, m_nBaseline - m_nAscent, right, m_nBaseline + m_nDescent);
}

int CLinePart::GetClusterLeft(const Cluster& cluster) const
{
    // Glyphs set right to left need not have the first one leftmost, so all are compared.
    int left = GetGlyphX(cluster.first);
    for (int k = cluster.first + 1; k < cluster.end; ++k)
        left = std::min(left, GetGlyphX(k));
    return left;
}

int CLinePart::GetClusterWidth(const Cluster& cluster) const
{
    // Summed wider than int, so that the total is clamped rather than overflowing.
    long long width = 0;
    for (int k = cluster.first; k < cluster.end; ++k)
        width += GetGlyphAdvance(k);
    return int(std::clamp<long long>(width, INT_MIN, INT_MAX));
}

int CLinePart::GetCaretX(int glyph) const
{
    const Cluster* cluster = GetCluster(glyph);
    if (cluster && glyph > cluster->first && cluster->graphemes > 0) {
        // A mark has step -1, so its caret falls back to the glyph that starts its character.
        int at = glyph;
        while (at > cluster->first && m_caretSteps[size_t(at - m_nFirst)] < 0)
            --at;
        const long long step = at > cluster->first ? m_caretSteps[size_t(at - m_nFirst)] : 0;
        const long long left = GetClusterLeft(*cluster), width = GetClusterWidth(*cluster);
        // Multiplied before dividing to keep the fraction: width 30, 3 characters and step 1 give
        // 10, so the caret is at left + 10, or left + 20 when set right to left.
        const long long offset = width * step / cluster->graphemes;
        return int(std::clamp<long long>(IsRightToLeft(glyph) ? left + width - offset : left + offset, INT_MIN,
                                         INT_MAX));
    }
    const int x = GetGlyphX(glyph);
    return IsRightToLeft(glyph) ? int(std::clamp<long long>((long long)x + GetGlyphAdvance(glyph), INT_MIN, INT_MAX))
                                : x;
}

int CLinePart::GetClusterPosition(int x) const
{
    for (const Cluster& cluster : m_clusters) {
        const long long left = GetClusterLeft(cluster), width = GetClusterWidth(cluster);
        // Skipping clusters without width also keeps the division below from dividing by zero.
        if (width <= 0 || x < left || x >= left + width || cluster.graphemes <= 0)
            continue;
        // From the cluster's leading edge, in halves of a character.
        const long long from = IsRightToLeft(cluster.first) ? left + width - 1 - x : x - left;
        // With width 30 and 3 characters, from = 14 gives 2 halves and step 1, while from = 15
        // gives 3 halves and step 2: the answer changes at the middle of a character.
        const long long halves = from * 2 * cluster.graphemes / width;
        const int step = int((halves + 1) / 2);
        if (step == 0)
            return cluster.first;
        if (step >= cluster.graphemes)
            return cluster.end;
        for (int k = cluster.first + 1; k < cluster.end; ++k)
            if (m_caretSteps[size_t(k - m_nFirst)] == step)
                return k;
        // No glyph starts that character, so the caret goes behind the cluster.
        return cluster.end;
    }
    return -1;
}

bool CLinePart::operator==(const CLinePart& o) const
{
    if (m_generated.size() != o.m_generated.size())
        return false;
    for (size_t i = 0; i < m_generated.size(); ++i)
        if (m_generated[i].GetGlyph() != o.m_generated[i].GetGlyph() ||
            m_generated[i].GetAtts() != o.m_generated[i].GetAtts())
            return false;
    // The stamp tells apart two parts of one paragraph composed before and after a change. Fields
    // are listed by hand, so a new one must be added here or differences in it go unnoticed.
    return m_pParagraph == o.m_pParagraph && m_nStamp == o.m_nStamp && m_nFirst == o.m_nFirst &&
           m_nEnd == o.m_nEnd && m_nX == o.m_nX && m_nBaseline == o.m_nBaseline && m_nAscent == o.m_nAscent &&
           m_nDescent == o.m_nDescent && m_nInternalLeading == o.m_nInternalLeading && m_lineRect == o.m_lineRect &&
           m_nUsedWidth == o.m_nUsedWidth && m_nWholeLine == o.m_nWholeLine &&
           m_bLastInWholeLine == o.m_bLastInWholeLine && m_bStartsPara == o.m_bStartsPara &&
           m_bEndsPara == o.m_bEndsPara && m_bHyphenated == o.m_bHyphenated && m_glyphX == o.m_glyphX &&
           m_advances == o.m_advances && m_justify == o.m_justify && m_generatedX == o.m_generatedX &&
           m_generatedAdvances == o.m_generatedAdvances && m_generatedClusterOf == o.m_generatedClusterOf &&
           m_generatedClusters == o.m_generatedClusters && m_dropCapAtts == o.m_dropCapAtts &&
           m_leaders == o.m_leaders && m_levels == o.m_levels && m_clusterOf == o.m_clusterOf && m_caretSteps == o.m_caretSteps &&
           m_clusters == o.m_clusters && m_shaped == o.m_shaped;
}

} // namespace Story
