/*
 * Drags a light of a 3-D object while showing it in draft quality. Start saves the parameters in
 * the tool, and the release takes a last step before recording.
 */
#include "tools/gestures/ThreeDLightGesture.h"

#include "model/shapes/ThreeDObject.h"
#include "tools/effect/ThreeDTool.h"

ThreeDLightGesture::ThreeDLightGesture(ThreeDTool& tool) : DragGesture(tool), m_threeDTool(tool) {}

void ThreeDLightGesture::Start(UINT)
{
    ThreeDObject* object = m_threeDTool.GetThreeDObject();
    if (!object)
        return;
    // Saved before the draft quality is set on a copy, so that Cancel brings back the old quality
    // along with the old light.
    m_threeDTool.m_savedParameters = object->GetParameters();
    V3dApplet::Parameters draft = m_threeDTool.m_savedParameters;
    draft.SetQuality(ThreeDTool::kDraftQuality);
    m_threeDTool.ShowParameters(draft);
    m_bStarted = true;
}

void ThreeDLightGesture::Step(UINT)
{
    if (m_bStarted)
        m_threeDTool.StepLight(m_threeDTool.GetDragPoint());
}

void ThreeDLightGesture::Finish(UINT)
{
    if (!m_bStarted)
        return;
    m_threeDTool.StepLight(m_threeDTool.GetDragPoint());
    m_threeDTool.RecordDrag();
    m_threeDTool.RefreshLights();
}

void ThreeDLightGesture::Cancel()
{
    if (m_bStarted)
        m_threeDTool.ShowParameters(m_threeDTool.m_savedParameters);
    m_threeDTool.RefreshLights();
}
