/*
 * Passes each phase of a layout guide drag to the pointer tool, which keeps the guide's state; the
 * feedback is drawn at the point the tool reports at that moment.
 */
#include "tools/gestures/LayoutGuideGesture.h"

#include "tools/SelectTool.h"

LayoutGuideGesture::LayoutGuideGesture(SelectTool& tool) : DragGesture(tool)
{
}

void LayoutGuideGesture::Start(UINT)
{
    Tool().BeginLayoutGuideDrag();
}

void LayoutGuideGesture::Step(UINT)
{
    Tool().DragLayoutGuide();
}

void LayoutGuideGesture::Finish(UINT)
{
    Tool().EndLayoutGuideDrag();
}

void LayoutGuideGesture::Cancel()
{
    Tool().CancelLayoutGuideDrag();
}

void LayoutGuideGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    Tool().DrawLayoutGuideFeedback(surface, Tool().GetLayoutGuidePoint());
}
