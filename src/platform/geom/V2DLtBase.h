#pragma once

#include "platform/mfc/CRect.h"

class V2DArrayPoint;
class V2DCurve;
class V2DLtGeneral;
class V2DPolyCurve;

// Base of the affine transforms. Every transform is an affine map
//     x' = m11 * x + m12 * y + dx
//     y' = m21 * x + m22 * y + dy
// so the columns (m11, m21) and (m12, m22) are the images of the unit x and
// y vectors. Document coordinates have y pointing down; a positive rotation
// turns +x towards +y.
//
// Integer results are rounded to the nearest unit with halves going upwards
// (2.5 gives 3, -2.5 gives -2).
class V2DLtBase
{
public:
    struct Matrix
    {
        double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

        void Map(double& x, double& y) const
        {
            const double nx = m11 * x + m12 * y + dx;
            y = m21 * x + m22 * y + dy;
            x = nx;
        }
        // The linear part only, for sizes and offsets.
        void MapVector(double& x, double& y) const
        {
            const double nx = m11 * x + m12 * y;
            y = m21 * x + m22 * y;
            x = nx;
        }
        double Determinant() const { return m11 * m22 - m12 * m21; }
    };

    virtual ~V2DLtBase() = default;

    virtual Matrix GetMatrix() const = 0;
    virtual bool IsIdentity() const = 0;

    void ApplyTo(double& x, double& y) const;
    void ApplyTo(POINT& point) const;
    // The linear part only: a size is an extent, not a position.
    void ApplyTo(SIZE& size) const;
    // The bounding rectangle of the four mapped corners, normalised.
    void ApplyTo(RECT& rect) const;
    void ApplyTo(POINT* points, int count) const;
    void ApplyTo(V2DArrayPoint& points) const;
    void ApplyTo(V2DCurve& curve) const;
    void ApplyTo(V2DPolyCurve& curves) const;

    // The inverse as a general transform; a singular transform gives the
    // identity (V2DLtGeneral::IsInvertible tells the two apart). Derived
    // classes hide this with an inverse of their own kind.
    V2DLtGeneral GetInverse() const;

    // Nearest integer, halves upwards. NaN gives 0; values beyond the 32-bit
    // range are clamped to it.
    static LONG Round(double value);

protected:
    V2DLtBase() = default;
    V2DLtBase(const V2DLtBase&) = default;
    V2DLtBase& operator=(const V2DLtBase&) = default;
};
