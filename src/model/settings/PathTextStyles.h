#pragma once

#include <vector>

#include "platform/geom/V2DCurve.h"

namespace PathTextHelper {

// Where the text of one sub-curve of a preset path runs.
struct PathTextCurveData
{
    double start = 0.0;
    double end = 1.0;
    double verticalAdjust = 0.0;
    // Artistic alignment of the run's layout.
    int alignment = 0;
    // The sub-curve of a preset path, drawn in a box 7,000 units wide with
    // the baseline at y = 0; empty for settings without a path.
    V2DCurve curve;
};

// A preset for text on a path: the settings of each sub-curve in order.
class PathTextStyle
{
public:
    // Null past the end.
    const PathTextCurveData* GetCurveData(int curveIndex) const;
    void AddCurve(const PathTextCurveData& data) { m_curves.push_back(data); }
    int GetCurveCount() const { return int(m_curves.size()); }

private:
    std::vector<PathTextCurveData> m_curves;
};

// The program's list of path-text presets.
class PathTextStyles
{
public:
    // The single list, made on first use with the eight built-in presets:
    // a line, a circle, upper and lower arcs over a line, the upper arc,
    // the lower arc, a wave and two hooks.
    static PathTextStyles& Instance();

    // Null past the end.
    const PathTextStyle* Get(int index) const;
    int GetCount() const { return int(m_styles.size()); }
    void AddStyle(const PathTextStyle& style) { m_styles.push_back(style); }

private:
    std::vector<PathTextStyle> m_styles;
};

} // namespace PathTextHelper

// The built-in preset of the index; null outside the list.
const PathTextHelper::PathTextStyle* GetPathTextStyle(int index);
