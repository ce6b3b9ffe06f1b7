/*
 * Builds the built-in presets for text on a path and hands them out by index. Small helpers make
 * the curves (a line, an arc, a chain of cubics), Data adds the run's start and layout values, and
 * Style gathers the runs into one preset. The list is filled once, on the first call of Instance,
 * and lookups outside it give null.
 */
#include "model/settings/PathTextStyles.h"

#include <utility>

#include "platform/geom/VCAngle.h"
#include "platform/mfc/CPoint.h"

namespace PathTextHelper {

const PathTextCurveData* PathTextStyle::GetCurveData(int curveIndex) const
{
    return curveIndex >= 0 && curveIndex < int(m_curves.size()) ? &m_curves[size_t(curveIndex)] : nullptr;
}

const PathTextStyle* PathTextStyles::Get(int index) const
{
    return index >= 0 && index < GetCount() ? &m_styles[size_t(index)] : nullptr;
}

} // namespace PathTextHelper

namespace {

using PathTextHelper::PathTextCurveData;
using PathTextHelper::PathTextStyle;

constexpr int kPresetWidth = 7000;
// Half the preset width, so that a half circle spans the same 7000 units as the line.
constexpr int kRadius = kPresetWidth / 2;

// Every preset curve lies flat on its path, from the start given to the end.
PathTextCurveData Data(V2DCurve curve, double start)
{
    PathTextCurveData data;
    data.start = start;
    data.end = 1.0;
    data.verticalAdjust = 0.0;
    data.alignment = 1;
    data.curve = std::move(curve);
    return data;
}

V2DCurve Line()
{
    V2DCurve curve;
    curve.StartCurve(CPoint(0, 0));
    curve.AddLine(CPoint(kPresetWidth, 0));
    return curve;
}

V2DCurve Arc(int startDegrees, int lengthDegrees)
{
    V2DCurve curve;
    // Angles go in as hundredths of a degree, so 180 becomes 18000; the sign of the length sets
    // the direction of travel.
    curve.AppendEllipse(kRadius, kRadius, VCAngle(startDegrees * 100), VCAngle(lengthDegrees * 100), kRadius, 0,
                        false);
    return curve;
}

V2DCurve Cubics(const std::vector<CPoint>& points)
{
    V2DCurve curve;
    curve.StartCurve(points[0]);
    // After the start point each cubic takes three points, two controls and an end: 4 points make
    // one cubic and 7 make two. A trailing group of fewer than three is left out. The list must
    // not be empty, as points[0] is read first.
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        curve.AddCubic(points[i], points[i + 1], points[i + 2], V2DCurve::Smooth, V2DCurve::Smooth);
    return curve;
}

PathTextStyle Style(std::vector<PathTextCurveData> curves)
{
    PathTextStyle style;
    for (PathTextCurveData& data : curves)
        style.AddCurve(data);
    return style;
}

} // namespace

PathTextHelper::PathTextStyles& PathTextHelper::PathTextStyles::Instance()
{
    // The order of the AddStyle calls is the preset index that GetPathTextStyle takes, so a new
    // preset belongs at the end.
    static PathTextHelper::PathTextStyles styles = [] {
        constexpr double kThird = 1.0 / 3.0;
        PathTextHelper::PathTextStyles table;
        table.AddStyle(Style({Data(Line(), 0)}));
        V2DCurve circle = Arc(180, -360);
        // The full sweep alone does not mark the curve closed; the flag is set before Data copies
        // the curve.
        circle.SetIsClosed(true);
        table.AddStyle(Style({Data(circle, 0.25)}));
        // Three runs in one preset, each with its own start; their order is the curveIndex of
        // GetCurveData.
        table.AddStyle(Style({Data(Arc(180, -180), 0.25), Data(Arc(0, -180), kThird), Data(Line(), 0.25)}));
        table.AddStyle(Style({Data(Arc(180, 180), 0)}));
        table.AddStyle(Style({Data(Arc(180, -180), 0)}));
        table.AddStyle(Style({Data(Cubics({{0, 0}, {3000, -3000}, {4000, 3000}, {7000, 0}}), kThird)}));
        table.AddStyle(Style({Data(Cubics({{0, 0},
                                           {-1000, 1000},
                                           {-2000, 0},
                                           {-2000, -1000},
                                           {-2000, -2000},
                                           {-1000, -3000},
                                           {0, -2000}}),
                                   0)}));
        // The preceding hook with its x values negated, so it bends to the other side.
        table.AddStyle(Style({Data(
            Cubics(
                {{0, 0}, {1000, 1000}, {2000, 0}, {2000, -1000}, {2000, -2000}, {1000, -3000}, {0, -2000}}),
            0)}));
        return table;
    }();
    return styles;
}

const PathTextHelper::PathTextStyle* GetPathTextStyle(int index)
{
    return PathTextHelper::PathTextStyles::Instance().Get(index);
}
