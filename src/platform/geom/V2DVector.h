#pragma once

#include "platform/geom/V2DDblPoint.h"
#include "platform/mfc/CPoint.h"

// A double-precision displacement. Document coordinates grow downwards, so
// an angle measured from +x towards +y turns clockwise on the page.
class V2DVector
{
public:
    enum AngleKind
    {
        Clockwise = 0,    // (cos a, sin a): positive angles turn towards +y
        Anticlockwise = 1 // (cos a, -sin a): positive angles turn towards -y
    };

    V2DVector() = default;
    V2DVector(double x, double y) : m_x(x), m_y(y) {}
    // The vector between two points, from start to end.
    V2DVector(const V2DDblPoint& start, const V2DDblPoint& end) : m_x(end.x - start.x), m_y(end.y - start.y) {}
    static V2DVector FromAngleAndLength(double radians, double length, AngleKind kind = Clockwise);

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetLength() const;
    bool IsZero() const { return m_x == 0 && m_y == 0; }

    // Rounded to the nearest unit, halves upwards, and held within
    // the coordinate range (a value that is not a number gives 0).
    CPoint AsCPoint() const { return ToCPoint(V2DDblPoint{m_x, m_y}); }
    static CPoint ToCPoint(const V2DDblPoint& point);
    // Turned a quarter turn anticlockwise on the page (towards -y from +x).
    V2DVector ACPerpendicular() const { return V2DVector(m_y, -m_x); }
    // Scales to length 1; false, unchanged, for the zero vector.
    bool Normalise();
    // The point moved by distance along this vector's direction; the point
    // itself for the zero vector.
    V2DDblPoint Project(const V2DDblPoint& point, double distance) const;
    CPoint Project(const CPoint& point, double distance) const;

    V2DVector operator*(double factor) const { return V2DVector(m_x * factor, m_y * factor); }
    V2DVector operator+(const V2DVector& other) const { return V2DVector(m_x + other.m_x, m_y + other.m_y); }
    bool operator==(const V2DVector& other) const = default;

private:
    double m_x = 0;
    double m_y = 0;
};
