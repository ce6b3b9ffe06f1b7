/*
 * Turns a 3-D object with the trackball, showing it in draft quality during the drag. Start stores
 * the old parameters, the starting rotation and the press point in the tool, which the steps and
 * the end then work with. Without a 3-D object nothing starts and the later calls do nothing.
 */
#include "tools/gestures/TrackballGesture.h"

#include "model/shapes/ThreeDObject.h"
#include "tools/effect/ThreeDTool.h"

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180;

} // namespace

TrackballGesture::TrackballGesture(ThreeDTool& tool) : DragGesture(tool), m_threeDTool(tool) {}

void TrackballGesture::Start(UINT)
{
    ThreeDObject* object = m_threeDTool.GetThreeDObject();
    if (!object)
        return;
    ThreeDTool& tool = m_threeDTool;
    tool.m_savedParameters = object->GetParameters();
    V3dApplet::Parameters draft = tool.m_savedParameters;
    draft.SetQuality(ThreeDTool::kDraftQuality);
    tool.ShowParameters(draft);
    // The object keeps its angles in degrees and the matrix takes radians: 90 degrees goes in as
    // about 1.571.
    tool.m_startRotation = Vorel3D::Matrix::FromEuler(draft.GetRotationX() * kRadiansPerDegree,
                                                      draft.GetRotationY() * kRadiansPerDegree,
                                                      draft.GetRotationZ() * kRadiansPerDegree);
    const CPoint start = tool.GetDragStart();
    tool.m_trackball.SetDragStart(start.x, start.y);
    m_bStarted = true;
}

void TrackballGesture::Step(UINT flags)
{
    if (m_bStarted)
        m_threeDTool.StepRotation(m_threeDTool.GetDragPoint(), flags);
}

void TrackballGesture::Finish(UINT)
{
    if (m_bStarted)
        m_threeDTool.RecordDrag();
}

void TrackballGesture::Cancel()
{
    // The saved parameters still have the quality from before the draft, so this undoes both the
    // turn and the draft.
    if (m_bStarted)
        m_threeDTool.ShowParameters(m_threeDTool.m_savedParameters);
}
