#pragma once

#include <cstddef>
#include <vector>

#include "platform/geom/V2DCurve.h"

class V2DPolyPolygon;

// An ordered list of curves, owned and copied deeply.
class V2DPolyCurve : public PropertyExchangeHandler
{
public:
    V2DPolyCurve() = default;
    V2DPolyCurve(const V2DPolyCurve& other) = default;
    V2DPolyCurve& operator=(const V2DPolyCurve& other) = default;
    ~V2DPolyCurve() override = default;

    int GetCount() const { return static_cast<int>(m_curves.size()); }
    // Indexes outside [0, GetCount()) throw std::out_of_range.
    const V2DCurve& GetCurve(int index) const { return m_curves.at(static_cast<std::size_t>(index)); }
    V2DCurve& GetCurve(int index) { return m_curves.at(static_cast<std::size_t>(index)); }

    void AddCurve(const V2DCurve& curve) { m_curves.push_back(curve); }
    // Appends copies of the other's curves.
    void AddCurves(const V2DPolyCurve& other);
    // Appends each polygon as a curve of nodes with the given closed flag.
    void AddCurves(const V2DPolyPolygon& polygons, bool closed = true);
    void DeleteAll() { m_curves.clear(); }

    // True when there is at least one curve and every curve is closed.
    bool IsClosed() const;
    // True when some curve has at least one point.
    bool HasPoints() const;

    // The tight box of one curve (index), or of every curve with points for
    // index -1, mapped through the transform when one is given; (0, 0, 0, 0)
    // when there is no point. Other indexes throw std::out_of_range.
    CRect GetBBox(const V2DLtBase* transform = nullptr, int index = -1) const;
    // Maps every point through the transform.
    void Transform(const V2DLtBase& transform);
    // Appends one polygon per curve, in order (an empty curve gives an empty
    // polygon), each flattened within the tolerance (V2DCurve::ExpandAdaptive).
    void ExpandAdaptive(V2DPolyPolygon& out, double tolerance, const V2DLtBase* transform = nullptr) const;

    bool operator==(const V2DPolyCurve& other) const { return m_curves == other.m_curves; }
    bool operator!=(const V2DPolyCurve& other) const { return !(*this == other); }

    // Version word 1, the curve count, then each curve's own form. Reading
    // throws CArchiveException and leaves the list unchanged then.
    void Serialize(CArchive& ar);

    // One "_item" child per curve, in order, holding the curve's properties.
    using PropertyExchangeHandler::GetProperties;
    // Storing only reads the curves.
    bool GetProperties(IClassProperty* node) const
    {
        return const_cast<V2DPolyCurve*>(this)->GetProperties(node);
    }
    // Replaces the whole list; false, and the list unchanged, when a curve
    // cannot be read.
    bool ExchangeProperties(PropertyExchange& ex) override;
    const char* GetRuntimeClassName() const override { return "V2DPolyCurve"; }
    const char* GetOutputRuntimeClassName() const override { return nullptr; }

private:
    std::vector<V2DCurve> m_curves;
};
