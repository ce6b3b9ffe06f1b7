/*
 * Composes rotations by multiplying each new turn on the left, so it acts about the fixed axes
 * after the turns already held. FromEuler chains three such turns from the identity, and
 * GetEulerRotation reads the angles back out of the finished product.
 */
#include "platform/threed/Matrix.h"

#include <algorithm>
#include <cmath>

namespace Vorel3D {


Matrix::Matrix() : m_m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}} {}

Matrix Matrix::Product(const Matrix& a, const Matrix& b)
{
    Matrix out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += a.m_m[std::size_t(r)][std::size_t(k)] * b.m_m[std::size_t(k)][std::size_t(c)];
            out.m_m[std::size_t(r)][std::size_t(c)] = sum;
        }
    return out;
}

void Matrix::RotateX(double angle)
{
    Matrix turn;
    turn.m_m = {{{1, 0, 0}, {0, std::cos(angle), -std::sin(angle)}, {0, std::sin(angle), std::cos(angle)}}};
    *this = Product(turn, *this);
}

void Matrix::RotateY(double angle)
{
    Matrix turn;
    turn.m_m = {{{std::cos(angle), 0, std::sin(angle)}, {0, 1, 0}, {-std::sin(angle), 0, std::cos(angle)}}};
    *this = Product(turn, *this);
}

void Matrix::RotateZ(double angle)
{
    Matrix turn;
    turn.m_m = {{{std::cos(angle), -std::sin(angle), 0}, {std::sin(angle), std::cos(angle), 0}, {0, 0, 1}}};
    *this = Product(turn, *this);
}

Matrix Matrix::FromEuler(double x, double y, double z)
{
    Matrix m;
    m.RotateX(x);
    m.RotateY(y);
    m.RotateZ(z);
    return m;
}

void Matrix::PreMult(const Matrix& other)
{
    *this = Product(other, *this);
}

std::array<double, 3> Matrix::GetEulerRotation() const
{
    // In Rz Ry Rx this entry is -sin y. The clamp matters because rounding in a long chain of
    // products can carry it just past 1, where asin gives NaN.
    const double sy = std::clamp(-m_m[2][0], -1.0, 1.0);
    const double y = std::asin(sy);
    // While cos y is above zero it scales both arguments of each atan2 alike and so cancels out.
    if (std::abs(sy) < 1 - 1e-12)
        return {std::atan2(m_m[2][1], m_m[2][2]), y, std::atan2(m_m[1][0], m_m[0][0])};
    // Gimbal lock: the z turn takes the whole turn about the view axis.
    return {0, y, std::atan2(-m_m[0][1], m_m[1][1])};
}

} // namespace Vorel3D
