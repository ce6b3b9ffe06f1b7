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
    static constexpr WORD kSharp = 1;

    V2DDblCurve() = default;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    bool IsEmpty() const { return m_points.empty(); }
    // Indexes outside [0, GetPointCount()) throw std::out_of_range.
    const V2DDblPoint& GetPoint(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    WORD GetType(int index) const { return m_types.at(static_cast<std::size_t>(index)); }
    void AddPoint(const V2DDblPoint& point, WORD type);
    void SetPoint(int index, const V2DDblPoint& point) { m_points.at(static_cast<std::size_t>(index)) = point; }
    void RemoveAll();

    // Building, with the smoothness kinds of V2DCurve: StartCurve empties
    // the curve and sets its first node; AddCubic appends a cubic segment
    // (false on an empty curve). EndCurve ends the building.
    void StartCurve(const V2DDblPoint& point, WORD smoothness = V2DDblCurve::kSharp);
    bool AddCubic(const V2DDblPoint& control1, const V2DDblPoint& control2, const V2DDblPoint& end,
                  WORD controlSmoothness, WORD nodeSmoothness);
    void EndCurve() {}
    // The smoothness given to the smart points the curve places itself.
    void SetSmartCurveType(int type) { m_nSmartType = type; }
    int GetSmartCurveType() const { return m_nSmartType; }

    bool IsOnCurve(int index) const;
    // The next node after index, or the previous one before it; -1 when
    // there is none.
    int GetNextOnCurvePoint(int index) const;
    int GetPrevOnCurvePoint(int index) const;

    // Splits the cubic segment that starts at node segment with a new node
    // between the two controls given; returns the new node's index, -1
    // (unchanged) when segment starts no cubic.
    int InsertCubic(int segment, const V2DDblPoint& control1, const V2DDblPoint& node, const V2DDblPoint& control2,
                    WORD controlSmoothness, WORD nodeSmoothness);
    // Removes an inner node with the controls on either side of it, joining
    // its two cubics into one; false (unchanged) for an end or a control.
    bool RemoveOnCurvePoint(int index);
    // Places the smart controls along the curve's direction through their
    // node, as V2DCurve does.
    void UpdateSmartPoints(bool includeSmartNodes);

    bool IsClosed() const { return m_closed; }
    void SetIsClosed(bool closed) { m_closed = closed; }

    // The integer curve: each point mapped through the transform (when one
    // is given) and rounded to the nearest unit, halves upwards.
    V2DCurve ToCurve(const V2DLtBase* transform = nullptr) const;

    // Same points and types; the smart type is how it is edited, not what
    // it is.
    bool operator==(const V2DDblCurve& other) const
    {
        return m_points == other.m_points && m_types == other.m_types && m_closed == other.m_closed;
    }

private:
    std::vector<V2DDblPoint> m_points;
    std::vector<WORD> m_types;
    bool m_closed = false;
    int m_nSmartType = 0;
};
