#pragma once

#include <cstddef>
#include <vector>

#include "platform/geom/V2DDblPoint.h"
#include "platform/mfc/Types.h"

class V2DCurve;
class V2DLtBase;

// A curve with double-precision points; the point types are those of
// V2DCurve.
class V2DDblCurve
{
public:
    V2DDblCurve() = default;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Indexes outside [0, GetPointCount()) throw std::out_of_range.
    const V2DDblPoint& GetPoint(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    WORD GetType(int index) const { return m_types.at(static_cast<std::size_t>(index)); }
    void AddPoint(const V2DDblPoint& point, WORD type);
    void RemoveAll();

    bool IsClosed() const { return m_closed; }
    void SetIsClosed(bool closed) { m_closed = closed; }

    // The integer curve: each point mapped through the transform (when one
    // is given) and rounded to the nearest unit, halves upwards.
    V2DCurve ToCurve(const V2DLtBase* transform = nullptr) const;

    bool operator==(const V2DDblCurve& other) const = default;

private:
    std::vector<V2DDblPoint> m_points;
    std::vector<WORD> m_types;
    bool m_closed = false;
};
