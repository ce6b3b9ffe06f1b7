/*
 * Builds rotation matrices from an angle, keeping the radians together with their cosine and sine
 * so that GetMatrix needs no trigonometry. Angles in hundredths of a degree go through
 * SetHundredths, which makes quarter turns exact; radians are used as given.
 */
#include "platform/geom/V2DLtRotate.h"

#include <cmath>
#include <numbers>

V2DLtRotate::V2DLtRotate(int hundredths)
{
    SetHundredths(hundredths);
}

V2DLtRotate::V2DLtRotate(double radians)
    : m_radians(radians), m_cos(std::cos(radians)), m_sin(std::sin(radians))
{
}

V2DLtRotate::V2DLtRotate(const VCAngle& angle)
{
    SetHundredths(angle.GetHundredths());
}

void V2DLtRotate::SetHundredths(double hundredths)
{
    m_radians = hundredths * std::numbers::pi / 18000.0;
    // Quarter turns get exact entries, so that 90 and 180 degree rotations
    // of integer geometry stay integer and four of them make the identity.
    const double quarters = hundredths / 9000.0;
    // The magnitude limit keeps the cast to long long in range.
    if (std::isfinite(quarters) && quarters == std::floor(quarters) && std::fabs(quarters) < 1e15) {
        static constexpr double cosines[4] = {1, 0, -1, 0};
        static constexpr double sines[4] = {0, 1, 0, -1};
        const long long q = static_cast<long long>(quarters);
        // C++ remainders take the sign of the dividend, so 4 is added: -9000 gives q = -1 and
        // index 3, that is cosine 0 and sine -1.
        const int index = static_cast<int>(((q % 4) + 4) % 4);
        m_cos = cosines[index];
        m_sin = sines[index];
        return;
    }
    m_cos = std::cos(m_radians);
    m_sin = std::sin(m_radians);
}

V2DLtBase::Matrix V2DLtRotate::GetMatrix() const
{
    Matrix m;
    m.m11 = m_cos;
    m.m12 = -m_sin;
    m.m21 = m_sin;
    m.m22 = m_cos;
    return m;
}

V2DLtRotate V2DLtRotate::GetInverse() const
{
    // Cosine is even and sine odd, so flipping two signs is enough and exact quarter turns stay
    // exact.
    V2DLtRotate r(*this);
    r.m_radians = -m_radians;
    r.m_sin = -m_sin;
    return r;
}

int V2DLtRotate::GetDeg() const
{
    return V2DLtBase::Round(m_radians * 18000.0 / std::numbers::pi);
}
