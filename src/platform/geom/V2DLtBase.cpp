/*
 * Applies an affine transform to points, sizes, rectangles, point arrays and curves, all through
 * the matrix that the derived class returns from the virtual GetMatrix. Mapping runs in double,
 * and an integer result is rounded once, after its sum is complete, so that rounding does not
 * build up between steps. The objects passed in are changed in place.
 */
#include "platform/geom/V2DLtBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/kernel/CheckedNumbers.h"

LONG V2DLtBase::Round(double value)
{
    // floor(v + 0.5) would round 0.49999999999999994 up; comparing the
    // fraction does not.
    double r = std::floor(value);
    // For NaN and the infinities the difference is NaN, so the test fails and the value reaches
    // the clamp unchanged. For -2.5 the floor is -3 and the fraction 0.5, which gives -2.
    if (value - r >= 0.5) {
        r += 1.0;
    }
    return Kernel::ClampToInt(r);
}

void V2DLtBase::ApplyTo(double& x, double& y) const
{
    GetMatrix().Map(x, y);
}

void V2DLtBase::ApplyTo(POINT& point) const
{
    ApplyTo(&point, 1);
}

void V2DLtBase::ApplyTo(SIZE& size) const
{
    double x = size.cx;
    double y = size.cy;
    // The result can be negative: a half turn makes (10, 4) into (-10, -4).
    GetMatrix().MapVector(x, y);
    size.cx = Round(x);
    size.cy = Round(y);
}

void V2DLtBase::ApplyTo(RECT& rect) const
{
    const Matrix m = GetMatrix();
    // A move alone, as most placements are: the corners' extremes are the
    // edges moved, with the same sums and rounding as the general case.
    if (m.m11 == 1 && m.m12 == 0 && m.m21 == 0 && m.m22 == 1) {
        const double left = std::min(double(rect.left), double(rect.right)) + m.dx;
        const double right = std::max(double(rect.left), double(rect.right)) + m.dx;
        const double top = std::min(double(rect.top), double(rect.bottom)) + m.dy;
        const double bottom = std::max(double(rect.top), double(rect.bottom)) + m.dy;
        rect.left = Round(left);
        rect.top = Round(top);
        rect.right = Round(right);
        rect.bottom = Round(bottom);
        return;
    }
    const double xs[4] = {double(rect.left), double(rect.right), double(rect.right), double(rect.left)};
    const double ys[4] = {double(rect.top), double(rect.top), double(rect.bottom), double(rect.bottom)};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i];
        double y = ys[i];
        m.Map(x, y);
        // The first corner seeds the extremes; starting from 0 would pull the origin into the box.
        // A quarter turn of (0, 0, 10, 4) gives x from -4 to 0 and y from 0 to 10.
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    rect.left = Round(minX);
    rect.top = Round(minY);
    rect.right = Round(maxX);
    rect.bottom = Round(maxY);
}

void V2DLtBase::ApplyTo(POINT* points, int count) const
{
    const Matrix m = GetMatrix();
    for (int i = 0; i < count; ++i) {
        double x = points[i].x;
        double y = points[i].y;
        m.Map(x, y);
        points[i].x = Round(x);
        points[i].y = Round(y);
    }
}

void V2DLtBase::ApplyTo(V2DArrayPoint& points) const
{
    ApplyTo(points.GetData(), points.GetSize());
}

void V2DLtBase::ApplyTo(V2DCurve& curve) const
{
    const Matrix m = GetMatrix();
    for (int i = 0; i < curve.GetPointCount(); ++i) {
        const CPoint& p = curve.GetPoint(i);
        double x = p.x;
        double y = p.y;
        m.Map(x, y);
        // Moving the control points is enough, as an affine map of a Bezier curve is the Bezier
        // curve of the mapped controls, here up to rounding.
        curve.SetPoint(i, CPoint(Round(x), Round(y)));
    }
}

void V2DLtBase::ApplyTo(V2DPolyCurve& curves) const
{
    for (int i = 0; i < curves.GetCount(); ++i) {
        ApplyTo(curves.GetCurve(i));
    }
}

V2DLtGeneral V2DLtBase::GetInverse() const
{
    // The copy is a V2DLtGeneral, whose own GetInverse hides this one, so the call does not
    // recurse.
    return V2DLtGeneral(*this).GetInverse();
}
