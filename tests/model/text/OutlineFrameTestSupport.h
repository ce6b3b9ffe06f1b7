#pragma once

// Curve and shaped frames over a story root that keeps their layouts,
// composed with the fixed-metrics fonts, and checks of where their lines lie.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <QImage>

#include "FrameTestSupport.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/VCAngle.h"
#include "platform/story/layout/CLinePart.h"
#include "support/RenderedOnWhite.h"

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

constexpr LONG kPx = 750;

// The object drawn 4 pixels in on a white picture at 96 dpi, printed
// (no guides) unless another mode is asked for, with the context flags
// given.
inline QImage Draw(DrawObject& object, int width, int height, int mode = 1, DWORD flags = 0)
{
    return RenderedOnWhite(object, width, height, V2DLtGeneral(V2DLtTranslate(4 * kPx, 4 * kPx)),
                           [&](VorelGDI::CRenderContextStack& context) {
                               context.SetDrawMode(mode);
                               if (flags)
                                   context.SetRCFlag(flags, true);
                           });
}

// A light fill inside a two-pixel line, and the story's text in 8-point
// DejaVu Sans, for the pictures kept.
inline void StyleForPicture(Frame& frame, DWORD fill, DWORD pen, const CString& text)
{
    const VorelGDI::CFillSolid brush(fill);
    const VorelGDI::CFillSolid line(pen);
    const VorelGDI::CLineStyleSolid style(2 * kPx);
    frame.SetBrushFill(&brush);
    frame.SetPenFill(&line);
    frame.SetLineStyle(&style);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    delta.Add(Story::GlyphInt::Size, 8000);
    frame.GetStory(0)->SetText(text, Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta));
}

} // namespace OutlineFrameTests
