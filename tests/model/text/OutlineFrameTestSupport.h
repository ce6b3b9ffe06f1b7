#pragma once

// Curve and shaped frames over a story root that keeps their layouts,
// composed with the fixed-metrics fonts, and checks of where their lines lie.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "FrameTestSupport.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/VCAngle.h"
#include "platform/story/layout/CLinePart.h"

namespace OutlineFrameTests {

using FrameTests::LayoutKeepingRoot;

// A story of frames made by the caller; the root's layout list owns the
// layout, which deletes the frames that stand in no tree.
struct Chain
{
    Story::FixedMetricsFontProvider fonts;
    LayoutKeepingRoot root;
    FrameLayout* layout = nullptr;

    template <typename T> T* Add(T* frame, CSize size = CSize(100000, 100000))
    {
        frame->SetSize(size);
        frame->AttachStoryLayout(&root, layout);
        layout = frame->GetFrameLayout();
        layout->SetFontProvider(&fonts);
        frame->SetColumnCount(1);
        return frame;
    }
    Story::CStory* Story() const { return layout->GetStory(); }
};

inline V2DPolyCurve Ellipse(int rx, int ry, int cx, int cy)
{
    V2DCurve curve;
    curve.AppendEllipse(rx, ry, VCAngle(0), VCAngle(36000), cx, cy, false);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

inline V2DPolyCurve Box(const CRect& rect)
{
    V2DCurve curve;
    curve.AddRect(rect);
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}

// The line rectangles of a frame's first column, in order.
inline std::vector<CRect> LineRects(const Frame& frame)
{
    std::vector<CRect> rects;
    const auto composed = frame.GetFirstColumn()->GetComposed();
    if (composed)
        for (const Story::CLinePart& line : composed->lines)
            rects.push_back(line.GetLineRect());
    return rects;
}

// Every line's box lies inside the ellipse (centre, radii) shrunk by the
// inset on every side: each corner of the box grown by the inset is inside.
inline void ExpectLinesInsideEllipse(const std::vector<CRect>& lines, double cx, double cy, double rx, double ry,
                                     int inset)
{
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        CRect grown = lines[i];
        grown.InflateRect(inset, inset);
        const double xs[] = {double(grown.left), double(grown.right)};
        const double ys[] = {double(grown.top), double(grown.bottom)};
        for (double x : xs)
            for (double y : ys) {
                const double u = (x - cx) / rx, v = (y - cy) / ry;
                // Flattening keeps the outline within a unit of the ellipse.
                EXPECT_LE(std::hypot(u, v), 1.0 + 2.0 / std::min(rx, ry)) << x << "," << y;
            }
    }
}

} // namespace OutlineFrameTests
