/*
 * Runs the path text renderer without drawing: each run is placed on the curve, its turned box is
 * worked out and joined to the total.
 */
#include "model/text/PathTextBBox.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/text/PathTextObject.h"

PathTextBBox::PathTextBBox(PathTextObject* object) : PathTextRenderer(object, nullptr, Kernel::CPtr<ColourScheme>())
{
}

void PathTextBBox::DrawTextRun(const CPoint& point, const CString&, const std::vector<int>& advances)
{
    const int width = std::accumulate(advances.begin(), advances.end(), 0);
    CPoint placed;
    double angle = 0;
    if (!PlaceRun(point, width, placed, angle))
        return;
    const double c = std::cos(angle), s = std::sin(angle);
    // For a quarter turn with width 10, ascent 8 and descent 2, the corners span x from -2 to 8
    // and y from 0 to 10 around the placed point, before rounding outwards.
    const double corners[4][2] = {{0, -double(ascent)}, {double(width), -double(ascent)}, {double(width), double(descent)},
                                  {0, double(descent)}};
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
        const double x = placed.x + corners[i][0] * c - corners[i][1] * s;
        const double y = placed.y + corners[i][0] * s + corners[i][1] * c;
        left = i ? std::min(left, x) : x;
        right = i ? std::max(right, x) : x;
        top = i ? std::min(top, y) : y;
        bottom = i ? std::max(bottom, y) : y;
    }
    const CRect piece(LONG(std::floor(left)), LONG(std::floor(top)), LONG(std::ceil(right)), LONG(std::ceil(bottom)));
    // The first piece replaces the box, so its initial value does not count.
    if (empty)
        box = piece;
    else
        box |= piece;
    empty = false;
}
