#pragma once

#include "platform/geom/V2DLtBase.h"

class CArchive;
class CVariant;
class V2DLtRotate;
class V2DLtScale;
class V2DLtTranslate;

// A general affine transform (see V2DLtBase for the matrix convention).
class V2DLtGeneral : public V2DLtBase
{
public:
    // The identity.
    V2DLtGeneral() = default;
    V2DLtGeneral(double m11, double m12, double m21, double m22, double dx, double dy);
    // Any transform (translation, scale, rotation) as a general one.
    V2DLtGeneral(const V2DLtBase& other);
    V2DLtGeneral(const V2DLtGeneral& other) = default;
    V2DLtGeneral& operator=(const V2DLtGeneral& other) = default;
    // The map of rectangle b onto rectangle a: b's left, top, right and
    // bottom edges go to a's. An edge pair of b that has no extent keeps
    // that axis unscaled (factor 1) and aligns the left (top) edges.
    V2DLtGeneral(const RECT& a, const RECT& b);

    Matrix GetMatrix() const override { return m_m; }
    // Exact: every entry equal to the identity's.
    bool IsIdentity() const override;
    void SetToIdentity() { m_m = Matrix(); }

    // Appends a transform applied after this one.
    V2DLtGeneral& operator+=(const V2DLtBase& after);

    // False when the linear part is singular (or the inverse overflows).
    bool IsInvertible() const;
    // The inverse; the identity when the transform is not invertible.
    V2DLtGeneral GetInverse() const;

    // The lengths of the images of the unit x and y vectors (never negative).
    void GetScale(double& sx, double& sy) const;
    // The rotation of Decompose, in radians in (-pi, pi].
    double GetRotation() const;
    // Splits the transform into scale, then shear (x += shear * y), then
    // rotation, then translation, which applied in that order rebuild it.
    // The x factor carries the sign of a mirroring transform, so a mirror in
    // x alone comes back with rotation 0; the y factor is then positive
    // unless the transform also flips, which is expressed as rotation.
    // False when the transform is singular (the parts then rebuild it only
    // approximately).
    bool Decompose(V2DLtTranslate& translation, V2DLtScale& scale, V2DLtRotate& rotation,
                   double& shear) const;

    double GetM11() const { return m_m.m11; }
    double GetM12() const { return m_m.m12; }
    double GetM21() const { return m_m.m21; }
    double GetM22() const { return m_m.m22; }
    double GetDx() const { return m_m.dx; }
    double GetDy() const { return m_m.dy; }
    void SetM11(double v) { m_m.m11 = v; }
    void SetM12(double v) { m_m.m12 = v; }
    void SetM21(double v) { m_m.m21 = v; }
    void SetM22(double v) { m_m.m22 = v; }
    void SetDx(double v) { m_m.dx = v; }
    void SetDy(double v) { m_m.dy = v; }

    // Exact comparison of the six entries.
    bool operator==(const V2DLtGeneral& other) const;
    bool operator!=(const V2DLtGeneral& other) const { return !(*this == other); }
    // Every entry within the tolerance of the other's.
    bool IsEqual(const V2DLtGeneral& other, double tolerance = 1e-9) const;

    // Six doubles: m11, m12, m21, m22, dx, dy. Reading refuses values that
    // are not finite (CArchiveException::genericException) and changes nothing then.
    void Serialize(CArchive& ar);

    // The property value: a matrix variant of the six entries.
    CVariant ToVariant() const;
    // False, and the transform untouched, when the value is not a matrix of
    // finite numbers.
    bool FromVariant(const CVariant& value);

private:
    Matrix m_m;
};

// first followed by then.
V2DLtGeneral operator+(const V2DLtBase& first, const V2DLtBase& then);
