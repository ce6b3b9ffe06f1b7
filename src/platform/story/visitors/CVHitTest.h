#pragma once

#include <climits>

#include "platform/mfc/CPoint.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/visitors/CVisitorLayout.h"

namespace Story {

// Finds the composed position nearest a point given in the columns'
// coordinates. Strictness 0 takes the nearest line of any column visited,
// 1 only lines within the maximum column distance, 2 only a line whose
// band holds the point.
class CVHitTest : public CVisitorLayout
{
public:
    explicit CVHitTest(const CPoint& point, bool extending = false, int flag = 0)
        : m_point(point), m_bExtending(extending), m_nFlag(flag)
    {
    }

    void SetStrictness(int strictness) { m_nStrictness = strictness; }
    void SetMaxColumnDistance(int distance) { m_nMaxColumnDistance = distance; }
    // Only this column is visited (null: every column).
    void ForceVisitColumn(CColumn* column) { m_pForced = column; }
    void SetHit(const CLayPos& pos, long long distance);
    bool HadHit() const { return m_bHit; }
    const CLayPos& GetResult() const { return m_result; }
    long long GetBestDistance() const { return m_nBest; }

    void VisitColumn(CColumn& column) override;

    // Whether a point over the glyph's right half means after it; a caret
    // never goes within a glyph otherwise.
    virtual bool SplitsGlyph(const CLinePart& line, int glyph) const { return true; }
    // The caret position in the part nearest x: before the first glyph
    // whose middle lies right of x, never after a paragraph end or break.
    static int GlyphAt(const CLinePart& line, int x);

private:
    CPoint m_point;
    bool m_bExtending;
    int m_nFlag;
    int m_nStrictness = 0;
    int m_nMaxColumnDistance = INT_MAX;
    CColumn* m_pForced = nullptr;
    bool m_bHit = false;
    CLayPos m_result;
    long long m_nBest = LLONG_MAX;
};

} // namespace Story
