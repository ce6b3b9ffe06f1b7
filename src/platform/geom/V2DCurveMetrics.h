#pragma once

#include <vector>

#include "platform/geom/V2DDblPoint.h"
#include "platform/mfc/CPoint.h"

class V2DCurve;

// Measures one curve along its length: the curve is flattened to within half
// a unit into samples, each holding its distance from the curve's start, so
// that points and tangents at a distance, and the distance of a point, are
// found without going back to the Beziers.
class V2DCurveMetrics
{
public:
    struct Sample
    {
        V2DDblPoint point;
        double distance = 0;
    };

    V2DCurveMetrics() = default;
    V2DCurveMetrics(const V2DCurve& curve, bool asClosed) { Set(curve, asClosed); }

    // Measures the curve; asClosed measures it as closed even when the
    // curve is not flagged so. A closed curve's samples end back at its
    // first point. Points that repeat the one before are dropped.
    void Set(const V2DCurve& curve, bool asClosed);
    // A new copy that the caller owns.
    V2DCurveMetrics* Clone() const { return new V2DCurveMetrics(*this); }

    bool IsClosed() const { return m_closed; }
    bool IsEmpty() const { return m_samples.empty(); }
    // 0 for an empty curve and for a curve of one point.
    double GetLength() const { return m_samples.empty() ? 0 : m_samples.back().distance; }

    int GetSampleCount() const { return int(m_samples.size()); }
    // Indexes outside [0, GetSampleCount()) throw std::out_of_range.
    const Sample& GetSample(int index) const { return m_samples.at(size_t(index)); }
    // The first sample whose distance is at least distance, or after it;
    // GetSampleCount() when there is none.
    int FindSampleAtOrAfter(double distance) const;
    int FindSampleAfter(double distance) const;

    // The point at a distance along the curve and the direction of travel
    // there (radians from +x towards +y). Outside [0, length], extend
    // wraps the distance round a closed curve and holds it at the nearer
    // end of an open one; without extend such a distance fails. False for
    // an empty curve or a distance that is not a number. A curve of one
    // point answers that point and angle 0. Either output may be null.
    bool GetDataAtDistance(V2DDblPoint* point, double* angle, double distance, bool extend) const;
    bool GetDataAtDistance(CPoint* point, double* angle, double distance, bool extend) const;

    // The distance along the curve of the curve's point nearest to point,
    // looked for on the samples from firstSample to lastSample (-1: the
    // curve's first or last); away, when given, gets how far point lies from
    // that nearest point. False for an empty curve or no distance output.
    bool GetDistanceAtPoint(double* distance, const CPoint& point, double* away = nullptr, int firstSample = -1,
                            int lastSample = -1) const;

private:
    std::vector<Sample> m_samples;
    bool m_closed = false;
};
