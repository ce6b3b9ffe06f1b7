#pragma once

#include <cstddef>
#include <vector>

#include "platform/geom/V2DDblCurve.h"

class V2DPolyCurve;

// A poly-curve with double-precision points, for geometry that is made in
// unscaled coordinates and placed with a scale.
class V2DPolyCurveD
{
public:
    V2DPolyCurveD() = default;

    int GetCount() const { return static_cast<int>(m_curves.size()); }
    // Indexes outside [0, GetCount()) throw std::out_of_range.
    const V2DDblCurve& GetCurve(int index) const { return m_curves.at(static_cast<std::size_t>(index)); }
    V2DDblCurve& GetCurve(int index) { return m_curves.at(static_cast<std::size_t>(index)); }
    void AddCurve(const V2DDblCurve& curve) { m_curves.push_back(curve); }
    void DeleteAll() { m_curves.clear(); }

    // The integer poly-curve: every point mapped through the transform (the
    // owner's scale, say) and rounded to the nearest unit, halves upwards.
    V2DPolyCurve ToPolyCurve(const V2DLtBase* transform = nullptr) const;

    bool operator==(const V2DPolyCurveD& other) const = default;

private:
    std::vector<V2DDblCurve> m_curves;
};
