/*
 * Keeps an offset as two doubles that no method here changes after construction; the matrix, the
 * inverse and the comparisons are all worked out from them.
 */
#pragma once

#include "platform/geom/V2DLtBase.h"

// A translation by (dx, dy).
class V2DLtTranslate : public V2DLtBase
{
public:
    V2DLtTranslate() = default;
    V2DLtTranslate(double dx, double dy) : m_dx(dx), m_dy(dy) {}
    explicit V2DLtTranslate(const SIZE& offset) : m_dx(offset.cx), m_dy(offset.cy) {}
    explicit V2DLtTranslate(const POINT& offset) : m_dx(offset.x), m_dy(offset.y) {}

    Matrix GetMatrix() const override;
    // The test is exact: an offset of 1e-12 is not the identity.
    bool IsIdentity() const override { return m_dx == 0 && m_dy == 0; }
    V2DLtTranslate GetInverse() const { return V2DLtTranslate(-m_dx, -m_dy); }

    double GetDx() const { return m_dx; }
    double GetDy() const { return m_dy; }

    bool operator==(const V2DLtTranslate& other) const { return m_dx == other.m_dx && m_dy == other.m_dy; }

private:
    double m_dx = 0;
    double m_dy = 0;
};
