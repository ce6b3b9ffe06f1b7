/*
 * Holds a full affine matrix and composes, inverts, splits, compares and stores it. Appending
 * multiplies the later matrix onto the left of the present one, which is how moves, scales and
 * rotations merge into a single map. Inversion and decomposition both depend on the determinant
 * and have a defined result when it is zero. Values from an archive or a variant must pass a
 * finiteness check before they replace the matrix, so a refused read leaves it as it was.
 */
#include "platform/geom/V2DLtGeneral.h"

#include <cmath>
#include <numbers>

#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {
bool AllFinite(const double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}
} // namespace

V2DLtGeneral::V2DLtGeneral(double m11, double m12, double m21, double m22, double dx, double dy)
{
    m_m.m11 = m11;
    m_m.m12 = m12;
    m_m.m21 = m21;
    m_m.m22 = m22;
    m_m.dx = dx;
    m_m.dy = dy;
}

V2DLtGeneral::V2DLtGeneral(const V2DLtBase& other) : m_m(other.GetMatrix())
{
}

V2DLtGeneral::V2DLtGeneral(const RECT& a, const RECT& b)
{
    // The differences are taken in double because an integer subtraction could overflow for edges
    // far apart. With a = (100, 50, 300, 150) and b = (10, 10, 110, 60) both factors are 2, dx is
    // 100 - 20 = 80, and b's right edge lands on 220 + 80 = 300.
    const double bw = double(b.right) - double(b.left);
    const double bh = double(b.bottom) - double(b.top);
    const double sx = bw != 0 ? (double(a.right) - double(a.left)) / bw : 1.0;
    const double sy = bh != 0 ? (double(a.bottom) - double(a.top)) / bh : 1.0;
    m_m.m11 = sx;
    m_m.m22 = sy;
    m_m.dx = a.left - sx * b.left;
    m_m.dy = a.top - sy * b.top;
}

bool V2DLtGeneral::IsIdentity() const
{
    return m_m.m11 == 1 && m_m.m12 == 0 && m_m.m21 == 0 && m_m.m22 == 1 && m_m.dx == 0 && m_m.dy == 0;
}

V2DLtGeneral& V2DLtGeneral::operator+=(const V2DLtBase& after)
{
    // Both matrices are copied before the first write, so a transform can be appended to itself. A
    // scale by 2 followed by a move of 5 gives dx = 5; the opposite order gives 10.
    const Matrix o = after.GetMatrix();
    const Matrix t = m_m;
    m_m.m11 = o.m11 * t.m11 + o.m12 * t.m21;
    m_m.m12 = o.m11 * t.m12 + o.m12 * t.m22;
    m_m.m21 = o.m21 * t.m11 + o.m22 * t.m21;
    m_m.m22 = o.m21 * t.m12 + o.m22 * t.m22;
    m_m.dx = o.m11 * t.dx + o.m12 * t.dy + o.dx;
    m_m.dy = o.m21 * t.dx + o.m22 * t.dy + o.dy;
    return *this;
}

V2DLtGeneral operator+(const V2DLtBase& first, const V2DLtBase& then)
{
    V2DLtGeneral result(first);
    result += then;
    return result;
}

namespace {
// The inverse entries; false when they cannot be formed.
bool Invert(const V2DLtBase::Matrix& m, V2DLtBase::Matrix& out)
{
    const double det = m.Determinant();
    if (det == 0 || !std::isfinite(det)) {
        return false;
    }
    V2DLtBase::Matrix r;
    r.m11 = m.m22 / det;
    r.m12 = -m.m12 / det;
    r.m21 = -m.m21 / det;
    r.m22 = m.m11 / det;
    // The inverse move is the old one sent through the inverted linear part and negated: for x' =
    // 2x + 10 the factor is 0.5 and dx is -5.
    r.dx = -(r.m11 * m.dx + r.m12 * m.dy);
    r.dy = -(r.m21 * m.dx + r.m22 * m.dy);
    // A tiny determinant can pass the test above and still make a quotient overflow. The output is
    // written only once all six entries are finite.
    const double values[6] = {r.m11, r.m12, r.m21, r.m22, r.dx, r.dy};
    if (!AllFinite(values, 6)) {
        return false;
    }
    out = r;
    return true;
}
} // namespace

bool V2DLtGeneral::IsInvertible() const
{
    Matrix unused;
    return Invert(m_m, unused);
}

V2DLtGeneral V2DLtGeneral::GetInverse() const
{
    V2DLtGeneral result;
    // The return value can be ignored: result starts as the identity, and Invert leaves it alone
    // on failure.
    Invert(m_m, result.m_m);
    return result;
}

void V2DLtGeneral::GetScale(double& sx, double& sy) const
{
    sx = std::hypot(m_m.m11, m_m.m21);
    sy = std::hypot(m_m.m12, m_m.m22);
}

double V2DLtGeneral::GetRotation() const
{
    // The same choice as Decompose: a mirroring transform puts its sign on x.
    const double sign = m_m.Determinant() < 0 ? -1.0 : 1.0;
    if (m_m.m11 == 0 && m_m.m21 == 0) {
        // No x image; the y image alone gives the turn.
        return m_m.m12 == 0 && m_m.m22 == 0 ? 0.0 : std::atan2(-m_m.m12, m_m.m22);
    }
    // A mirror in y alone has sign -1 and m11 = 1, so atan2 gets a negative zero and -1 and
    // returns -pi, which is then turned into pi.
    const double angle = std::atan2(sign * m_m.m21, sign * m_m.m11);
    // atan2 gives [-pi, pi]; keep one value for the half turn.
    return angle == -std::numbers::pi ? std::numbers::pi : angle;
}

bool V2DLtGeneral::Decompose(V2DLtTranslate& translation, V2DLtScale& scale, V2DLtRotate& rotation,
                             double& shear) const
{
    translation = V2DLtTranslate(m_m.dx, m_m.dy);
    const double det = m_m.Determinant();
    const double length = std::hypot(m_m.m11, m_m.m21);
    const double angle = GetRotation();
    rotation = V2DLtRotate(angle);
    // The x axis collapses to a point here, so no shear can be measured; the outputs are still all
    // set.
    if (length == 0) {
        scale = V2DLtScale(0, std::hypot(m_m.m12, m_m.m22));
        shear = 0;
        return false;
    }
    const double sx = det < 0 ? -length : length;
    // The y column turned back by the rotation is (shear * sy, sy).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // For m11 = 2, m12 = 3, m21 = 0 and m22 = 4 the angle is 0, sy is 4 and shearTimesSy is 3, so
    // the shear becomes 0.75.
    const double sy = c * m_m.m22 - s * m_m.m12;
    const double shearTimesSy = c * m_m.m12 + s * m_m.m22;
    scale = V2DLtScale(sx, sy);
    if (sy == 0 || det == 0) {
        shear = 0;
        return false;
    }
    shear = shearTimesSy / sy;
    return true;
}

bool V2DLtGeneral::operator==(const V2DLtGeneral& other) const
{
    return m_m.m11 == other.m_m.m11 && m_m.m12 == other.m_m.m12 && m_m.m21 == other.m_m.m21 &&
           m_m.m22 == other.m_m.m22 && m_m.dx == other.m_m.dx && m_m.dy == other.m_m.dy;
}

bool V2DLtGeneral::IsEqual(const V2DLtGeneral& other, double tolerance) const
{
    const double a[6] = {m_m.m11, m_m.m12, m_m.m21, m_m.m22, m_m.dx, m_m.dy};
    const double b[6] = {other.m_m.m11, other.m_m.m12, other.m_m.m21,
                         other.m_m.m22, other.m_m.dx,  other.m_m.dy};
    for (int i = 0; i < 6; ++i) {
        // Written as a negated comparison so that a NaN difference counts as unequal.
        if (!(std::fabs(a[i] - b[i]) <= tolerance)) {
            return false;
        }
    }
    return true;
}

void V2DLtGeneral::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order must match the constructor's parameters, since reading passes the values on by
        // position.
        ar << m_m.m11 << m_m.m12 << m_m.m21 << m_m.m22 << m_m.dx << m_m.dy;
        return;
    }
    double v[6];
    for (double& d : v) {
        ar >> d;
    }
    if (!AllFinite(v, 6)) {
        throw CArchiveException(CArchiveException::genericException);
    }
    *this = V2DLtGeneral(v[0], v[1], v[2], v[3], v[4], v[5]);
}

CVariant V2DLtGeneral::ToVariant() const
{
    return CVariant::FromMatrix({m_m.m11, m_m.m12, m_m.m21, m_m.m22, m_m.dx, m_m.dy});
}

bool V2DLtGeneral::FromVariant(const CVariant& value)
{
    CVariant::MatrixValue v;
    if (!value.ToMatrix(v) || !AllFinite(v.data(), 6)) {
        return false;
    }
    *this = V2DLtGeneral(v[0], v[1], v[2], v[3], v[4], v[5]);
    return true;
}
