#include "platform/story/visitors/CVHitTest.h"

#include <climits>

#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"

namespace Story {

int CVHitTest::GlyphAt(const CLinePart& line, int x)
{
    // Inside a cluster the caret stands between the characters it shows.
    if (const int inCluster = line.GetClusterPosition(x); inCluster >= 0)
        return inCluster;
    // Right-to-left glyphs: the glyph under the point, its right half
    // before it.
    for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
        if (line.IsRightToLeft(g) && x >= line.GetGlyphX(g) &&
            (long long)x < (long long)line.GetGlyphX(g) + line.GetGlyphAdvance(g))
            return (long long)x < (long long)line.GetGlyphX(g) + line.GetGlyphAdvance(g) / 2 ? g + 1 : g;
    for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
        if (!line.IsRightToLeft(g) && (long long)x < (long long)line.GetGlyphX(g) + line.GetGlyphAdvance(g) / 2)
            return g;
    // Right of a line that ends right to left (a right-to-left paragraph):
    // before the glyph at its right end.
    int rightmost = -1;
    long long right = LLONG_MIN;
    for (int g = line.GetFirst(); g < line.GetEnd(); ++g)
        if (line.GetGlyphAdvance(g) > 0 && (long long)line.GetGlyphX(g) + line.GetGlyphAdvance(g) > right) {
            right = (long long)line.GetGlyphX(g) + line.GetGlyphAdvance(g);
            rightmost = g;
        }
    if (rightmost >= 0 && line.IsRightToLeft(rightmost) && x >= right)
        return rightmost;
    int end = line.GetEnd();
    if (end > line.GetFirst() && (*line.GetParagraph())[end - 1].GetGlyph()->IsHardLineEnd())
        --end;
    return end;
}

void CVHitTest::SetHit(const CLayPos& pos, long long distance)
{
    m_result = pos;
    m_nBest = distance;
    m_bHit = true;
}

void CVHitTest::VisitColumn(CColumn& column)
{
    if (m_pForced && &column != m_pForced)
        return;
    CLayout* layout = column.GetLayout();
    const auto composed = column.GetComposed();
    if (!layout || !composed)
        return;
    const int index = column.IsOverflow() ? layout->GetColumnCount() : layout->Find(&column);
    for (size_t i = 0; i < composed->lines.size(); ++i) {
        const CLinePart& line = composed->lines[i];
        const CRect& band = line.GetLineRect();
        const long long dy = m_point.y < band.top ? (long long)band.top - m_point.y
                             : m_point.y >= band.bottom ? (long long)m_point.y - band.bottom + 1
                                                        : 0;
        const long long dx = m_point.x < band.left ? (long long)band.left - m_point.x
                             : m_point.x >= band.right ? (long long)m_point.x - band.right + 1
                                                       : 0;
        if (m_nStrictness >= 2 && (dy != 0 || dx != 0))
            continue;
        if (m_nStrictness == 1 && dy + dx > m_nMaxColumnDistance)
            continue;
        // Lines above or below count far more than a stretch beside.
        const long long distance = dy * 4 + dx;
        if (distance >= m_nBest)
            continue;
        int glyph = GlyphAt(line, m_point.x);
        // Only a point over the glyph before is asked about: one over the
        // left half of the next glyph stays after it.
        if (glyph > line.GetFirst() && glyph < line.GetEnd() && !SplitsGlyph(line, glyph - 1) &&
            (long long)m_point.x < (long long)line.GetGlyphX(glyph - 1) + line.GetGlyphAdvance(glyph - 1))
            --glyph;
        SetHit(CLayPos(layout, index, int(i), glyph), distance);
    }
}

} // namespace Story
