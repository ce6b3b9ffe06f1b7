#include "platform/table/CellRule.h"

namespace Table {

namespace {

struct Span
{
    int first;
    int last; // inclusive
};

// One axis of a rule against a table of count places with header places
// before and footer places after the body.
Span Resolve(int p1, int p2, int count, int header, int footer)
{
    const int first = p1 > 0 ? p1 - 1 : count + p1;
    int last = count - footer - 1;
    if (p2 > 0)
        last = p2 - 1;
    else if (p2 < 0)
        last = count + p2;
    return {first, last};
}

bool InModulus(const CellRule::Modulus& mod, int offset)
{
    if (mod.period <= 1)
        return mod.first <= 0 && mod.last >= 0;
    int step = offset % mod.period;
    if (step < 0)
        step += mod.period;
    return step >= mod.first && step <= mod.last;
}

bool AxisCovers(int p1, int p2, const CellRule::Modulus& mod, int place, int count, int header, int footer)
{
    const Span span = Resolve(p1, p2, count, header, footer);
    return place >= span.first && place <= span.last && InModulus(mod, place - header);
}

// The span of the sample; inside the body a modulus narrows it to its
// first and last offsets.
void AxisRect(int p1, int p2, const CellRule::Modulus& mod, int count, int header, int footer, LONG& from, LONG& to)
{
    Span span = Resolve(p1, p2, count, header, footer);
    if (p1 == header + 1 && p2 == 0 && mod.period > 1) {
        span.first = header + mod.first;
        span.last = header + mod.last;
    }
    from = span.first;
    to = span.last + 1;
}

} // namespace

bool CellRule::Covers(CPoint cell, CSize tableSize, const CRect& borders) const
{
    return AxisCovers(m_nX1, m_nX2, m_xMod, cell.x, tableSize.cx, borders.left, borders.right) &&
           AxisCovers(m_nY1, m_nY2, m_yMod, cell.y, tableSize.cy, borders.top, borders.bottom);
}

CRect CellRule::GetRect(CSize tableSize, const CRect& borders) const
{
    CRect rect;
    AxisRect(m_nX1, m_nX2, m_xMod, tableSize.cx, borders.left, borders.right, rect.left, rect.right);
    AxisRect(m_nY1, m_nY2, m_yMod, tableSize.cy, borders.top, borders.bottom, rect.top, rect.bottom);
    return rect;
}

} // namespace Table
