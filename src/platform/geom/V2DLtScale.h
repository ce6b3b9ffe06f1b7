#pragma once

#include "platform/geom/V2DLtBase.h"

class CArchive;
class CVariant;

// A scale about the origin by an x and a y factor.
class V2DLtScale : public V2DLtBase
{
public:
    V2DLtScale() = default;
    explicit V2DLtScale(double factor) : m_x(factor), m_y(factor) {}
    V2DLtScale(double x, double y) : m_x(x), m_y(y) {}

    Matrix GetMatrix() const override;
    // Exactly when both factors are 1.
    bool IsIdentity() const override { return m_x == 1 && m_y == 1; }

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void SetScale(double x, double y)
    {
        m_x = x;
        m_y = y;
    }

    // False when a factor is zero (or its reciprocal overflows).
    bool IsInvertible() const;
    // The reciprocal factors; the identity when not invertible.
    V2DLtScale GetInverse() const;

    // Appends a scale applied after this one (the factors multiply).
    V2DLtScale& operator+=(const V2DLtScale& after);

    bool operator==(const V2DLtScale& other) const { return m_x == other.m_x && m_y == other.m_y; }
    bool operator!=(const V2DLtScale& other) const { return !(*this == other); }

    // Two doubles: x, y. Reading refuses values that are not finite
    // (CArchiveException::genericException) and changes nothing then.
    void Serialize(CArchive& ar);

    // The property value: a scale variant of the two factors.
    CVariant ToVariant() const;
    // False, and the scale untouched, when the value is not a scale of
    // finite numbers.
    bool FromVariant(const CVariant& value);

private:
    double m_x = 1;
    double m_y = 1;
};
