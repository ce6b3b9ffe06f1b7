#include "model/text/PreviewButtonRenderer.h"

#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CParagraph.h"

void PreviewButtonRenderer::VisitRun(const Story::CLinePart& line, int first, int end)
{
    if (first >= end)
        return;
    const Story::CGlyphAtts* atts = (*line.GetParagraph())[first].GetAtts();
    if (atts && atts->Get(Story::GlyphBool::IgnorableAtLineStart)) {
        TextRenderer::VisitRun(line, first, end);
        return;
    }
    Flush();
    SetAttributes(atts);
    if (!stack)
        return;
    const auto& metrics = GetGDIFont().GetMetrics();
    const int thickness = std::max(metrics.strikeoutThickness, 1);
    // Positions run upwards to the top of the stroke.
    const int y = line.GetBaseline() - metrics.strikeoutPosition + thickness / 2;
    const POINT points[2] = {{line.GetGlyphX(first), y}, {line.GetLineRect().right, y}};
    stack->PushPen(*textFill, *transparency, VorelGDI::CLineStyleSolid(thickness));
    stack->Polyline(points, 2);
    stack->PopPen();
}
