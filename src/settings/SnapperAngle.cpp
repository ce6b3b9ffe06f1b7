/*
 * Rounds the direction from origin to point to a whole step and projects the point onto it.
 */
#include <cmath>

#include "settings/ISnapView.h"
#include "settings/Snapper.h"

namespace Snapper {

void ConstrainAngle(const ISnapView& view, int originX, int originY, CPoint& point, bool ninety)
{
    if (!view.IsShiftDown())
        return;
    const double dx = double(point.x) - originX, dy = double(point.y) - originY;
    if (dx == 0 && dy == 0)
        return;
    const double step = (ninety ? 90.0 : 15.0) * 3.14159265358979323846 / 180.0;
    // With origin (0, 0) and 15-degree steps, (100, 20) lies at 11.3 degrees, rounds to 15, gives
    // along about 101.8 and ends at (98, 26).
    const double angle = std::round(std::atan2(dy, dx) / step) * step;
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double along = dx * ux + dy * uy;
    point = CPoint(int(std::lround(originX + along * ux)), int(std::lround(originY + along * uy)));
}

} // namespace Snapper
