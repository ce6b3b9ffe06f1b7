/*
 * Works out how far each border end at a grid crossing stops short of the centre or runs past it.
 * The constructor compares the four styles and picks a factor of -1, 0 or +1 for the two edges of
 * each arm. GetEnds then turns an arm's factors into distances, using the widths of the arms that
 * cross it.
 */
#include "model/tables/TableBorderJoin.h"

#include <algorithm>

#include "platform/gdi/lines/CLineStyle.h"

TableBorderJoin::TableBorderJoin(const std::array<Line, 4>& lines) : m_lines(lines)
{
    // None styles become null first, so Match and IsPresent need to test only the pointer.
    for (Line& line : m_lines)
        if (line.style && line.style->IsNone())
            line.style = nullptr;
    const bool we = Match(West, East), ns = Match(North, South);
    const bool wn = Match(West, North), ws = Match(West, South);
    const bool en = Match(East, North), es = Match(East, South);
    // The cases run from four equal arms down to two, and the first that fits decides; West with
    // East goes before North with South. When none fits, the factors keep their default of -1.
    if (we && ns && wn) {
        const int v = Sign(West);
        SetAll(v, v, v, v);
    } else if (we && wn) {
        const int v = Sign(West);
        SetAll(v, v, v, +1);
    } else if (we && ws) {
        const int v = Sign(West);
        SetAll(v, v, +1, v);
    } else if (ns && wn) {
        const int v = Sign(West);
        SetAll(v, +1, v, v);
    } else if (ns && en) {
        const int v = Sign(East);
        SetAll(+1, v, v, v);
    } else if (we) {
        SetAll(-1, -1, +1, +1);
    } else if (ns) {
        SetAll(+1, +1, -1, -1);
    } else if (wn) {
        // Two different corners can match at once: with East 6 wide and West 4, the east one is
        // taken.
        if (es && EastCornerWins())
            SetCorner(East, South);
        else
            SetCorner(West, North);
    } else if (ws) {
        if (en && EastCornerWins())
            SetCorner(East, North);
        else
            SetCorner(West, South);
    } else if (en) {
        SetCorner(East, North);
    } else if (es) {
        SetCorner(East, South);
    }
}

bool TableBorderJoin::Match(Arm a, Arm b) const
{
    const VorelGDI::CLineStyle* x = m_lines[a].style;
    const VorelGDI::CLineStyle* y = m_lines[b].style;
    return x && y && (x == y || *x == *y);
}

int TableBorderJoin::Sign(Arm arm) const
{
    return m_lines[arm].style && m_lines[arm].style->GetIsInternalEnds() ? +1 : -1;
}

void TableBorderJoin::SetAll(int w, int e, int n, int s)
{
    m_factors = {Factors{w, w}, Factors{e, e}, Factors{n, n}, Factors{s, s}};
}

bool TableBorderJoin::EastCornerWins() const
{
    const int west = m_lines[West].width, east = m_lines[East].width;
    return east > west || (east == west && Sign(East) < 0);
}

void TableBorderJoin::SetCorner(Arm horizontal, Arm vertical)
{
    SetAll(+1, +1, +1, +1);
    // The two arms of the corner meet with their inner edges flush.
    if (horizontal == West && vertical == North) {
        m_factors[West] = {+1, 0};
        m_factors[North] = {0, +1};
    } else if (horizontal == East && vertical == South) {
        m_factors[East] = {0, +1};
        m_factors[South] = {+1, 0};
    } else if (horizontal == East && vertical == North) {
        m_factors[East] = {+1, 0};
        m_factors[North] = {+1, 0};
    } else {
        m_factors[West] = {0, +1};
        m_factors[South] = {0, +1};
    }
}

TableBorderJoin::Ends TableBorderJoin::GetEnds(Arm arm) const
{
    const bool across = arm == West || arm == East;
    const Arm cross0 = across ? North : East;
    const Arm cross1 = across ? South : West;
    const int width0 = IsPresent(cross0) ? m_lines[cross0].width : 0;
    const int width1 = IsPresent(cross1) ? m_lines[cross1].width : 0;
    // A factor of 0 or a missing crossing arm keeps this base, past the centre by half the wider
    // crossing arm. In a West-North corner with North 4 wide and no South, West's upper edge ends
    // 2 short and its lower edge 2 beyond, which fills the outer corner.
    const double base = -0.5 * std::max(width0, width1);
    Ends ends{base, base};
    const Factors& f = m_factors[arm];
    if (IsPresent(cross0) && f.edge0 != 0)
        ends.edge0 = width0 * f.edge0 * 0.5;
    if (IsPresent(cross1) && f.edge1 != 0)
        ends.edge1 = width1 * f.edge1 * 0.5;
    return ends;
}
