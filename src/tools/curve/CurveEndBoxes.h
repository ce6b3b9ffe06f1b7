#pragma once

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class PolyCurveObject;
class QPainter;
class V2DLtGeneral;

// The small squares round the first and last node of each curve of a line
// object, in the object's own coordinates: pressing one extends that end,
// releasing on the other closes the curve. The pencil and the line tool
// share them.
class CurveEndBoxes
{
public:
    // Boxes of that size (paper units) for each curve of the line; none
    // without a line.
    void Rebuild(const PolyCurveObject* line, const CSize& size);
    void Clear();
    const std::vector<CRect>& GetStartBoxes() const { return m_starts; }
    const std::vector<CRect>& GetEndBoxes() const { return m_ends; }
    // Over an open curve's end: end 0 for its start, 1 for its end; a later
    // curve wins. False, with both -1, over none.
    bool HitOpenEnd(const PolyCurveObject& line, const CPoint& point, int& end, int& curve) const;
    bool InStartBox(int curve, const CPoint& point) const;
    bool InEndBox(int curve, const CPoint& point) const;
    // The boxes outlined in red through the transform (object to client),
    // those of closed curves only when asked.
    void Draw(QPainter& painter, const V2DLtGeneral& toClient, const PolyCurveObject& line, bool skipStart,
              bool skipEnd, bool withClosed) const;

    static CRect BoxAround(const CPoint& centre, const CSize& size);

private:
    std::vector<CRect> m_starts;
    std::vector<CRect> m_ends;
};
