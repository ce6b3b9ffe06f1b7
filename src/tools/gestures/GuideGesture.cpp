/*
 * Passes each phase of a ruler guide drag to the pointer tool, which holds the guide's position;
 * the gesture keeps no state of its own between calls.
 */
#include "tools/gestures/GuideGesture.h"

#include "tools/SelectTool.h"

GuideGesture::GuideGesture(SelectTool& tool) : DragGesture(tool)
{
}

void GuideGesture::Start(UINT)
{
    Tool().BeginGuideDrag();
}

void GuideGesture::Step(UINT)
{
    Tool().DragGuide();
}

void GuideGesture::Finish(UINT)
{
    Tool().EndGuideDrag();
}

void GuideGesture::Cancel()
{
    Tool().CancelGuideDrag();
}

void GuideGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    Tool().DrawGuideFeedback(surface, Tool().GetGuidePosition());
}
