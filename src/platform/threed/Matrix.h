#pragma once

#include <array>

namespace Vorel3D {

// A rotation of 3-D space as a 3 x 3 matrix, in the order the renderer
// turns a body: about x first, then y, then z (M = Rz Ry Rx). Angles are
// radians.
class Matrix
{
public:
    // The identity.
    Matrix();
    // The turn of the three angles, x first.
    static Matrix FromEuler(double x, double y, double z);

    // This turn followed by one about the axis.
    void RotateX(double angle);
    void RotateY(double angle);
    void RotateZ(double angle);
    // This turn followed by the other: other x this.
    void PreMult(const Matrix& other);
    // The x, y and z angles that FromEuler turns back into this matrix;
    // y lies within [-pi/2, pi/2].
    std::array<double, 3> GetEulerRotation() const;

    double At(int row, int column) const { return m_m[std::size_t(row)][std::size_t(column)]; }
    bool operator==(const Matrix& other) const = default;

private:
    static Matrix Product(const Matrix& a, const Matrix& b);

    std::array<std::array<double, 3>, 3> m_m;
};

} // namespace Vorel3D
