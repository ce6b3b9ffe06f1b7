#pragma once

#include <vector>

namespace PathTextHelper {

// Where the text of one sub-curve of a preset path runs.
struct PathTextCurveData
{
    double start = 0.0;
    double end = 1.0;
    double verticalAdjust = 0.0;
    // Artistic alignment of the run's layout.
    int alignment = 0;
};

// A preset for text on a path: the settings of each sub-curve in order.
class PathTextStyle
{
public:
    // Null past the end.
    const PathTextCurveData* GetCurveData(int curveIndex) const;
    void AddCurveData(const PathTextCurveData& data) { m_curves.push_back(data); }

private:
    std::vector<PathTextCurveData> m_curves;
};

// The program's list of path-text presets.
class PathTextStyles
{
public:
    // Null past the end.
    const PathTextStyle* GetStyle(int index) const;
    int GetCount() const { return int(m_styles.size()); }
    void Add(const PathTextStyle& style) { m_styles.push_back(style); }

private:
    std::vector<PathTextStyle> m_styles;
};

} // namespace PathTextHelper

// The single list, made on first use; it holds the presets once the path
// text tool brings them.
PathTextHelper::PathTextStyles& GetPathTextStyles();
