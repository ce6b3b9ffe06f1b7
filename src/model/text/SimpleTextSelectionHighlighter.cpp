#include "model/text/SimpleTextSelectionHighlighter.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/story/layout/CLinePart.h"

SimpleTextSelectionHighlighter::SimpleTextSelectionHighlighter(VorelGDI::CRenderContextStack& stack, bool filled)
    : m_stack(stack), m_bFilled(filled)
{
}

void SimpleTextSelectionHighlighter::DrawPolygons(const V2DPolyPolygon& polygons)
{
    if (polygons.IsEmpty())
        return;
    const bool unfocused = (m_stack.GetRCFlags() & kUnfocused) != 0;
    const VorelGDI::CFillSolid fill(unfocused ? kUnfocusedColour : kColour);
    const VorelGDI::CTransparencyFlat transparency(kTransparency);
    // One device pixel wide, whatever the zoom.
    double unitX = 1.0, unitY = 0.0;
    m_stack.GetDeviceTransform().GetInverse().GetMatrix().MapVector(unitX, unitY);
    const VorelGDI::CLineStyleSolid line(std::max(1, int(std::hypot(unitX, unitY) + 0.5)));
    const int oldMode = m_stack.SetPolyFillMode(2);
    if (m_bFilled) {
        m_stack.PushBrush(fill, transparency);
        m_stack.PushPen(VorelGDI::CFillNone(), VorelGDI::CTransparencyFlat(), VorelGDI::CLineStyleNone());
    } else {
        m_stack.PushBrush(VorelGDI::CFillNone());
        m_stack.PushPen(fill, transparency, line);
    }
    V2DPolyCurve curves;
    curves.AddCurves(polygons, true);
    m_stack.DrawPolyCurve(curves);
    m_stack.PopBrush();
    m_stack.PopPen();
    m_stack.SetPolyFillMode(oldMode);
}

void SimpleTextSelectionHighlighter::HighlightRect(const CRect& rect)
{
    const POINT corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                              {rect.left, rect.bottom}};
    V2DPolyPolygon polygons;
    polygons.AddPolygon(corners, 4);
    DrawPolygons(polygons);
}

void SimpleTextSelectionHighlighter::VisitColumnRect(Story::CColumn&, const CRect& rect)
{
    HighlightRect(rect);
}

CRect SimpleTextSelectionHighlighter::LineRange(const Story::CLinePart& line, int first, int end)
{
    first = std::max(first, line.GetFirst());
    end = std::min(end, line.GetEnd());
    if (first >= end)
        return CRect();
    // The box of the selected glyphs (runs of either direction), as high as
    // the line's content.
    const CRect box = line.GetBBox(first, end);
    const CRect content = line.GetContentRect();
    return CRect(box.left, content.top, box.right, content.bottom);
}

void SimpleTextSelectionHighlighter::VisitLine(const Story::CLinePart& line, int first, int end)
{
    const CRect rect = LineRange(line, first, end);
    if (!rect.IsRectEmpty())
        HighlightRect(rect);
}
