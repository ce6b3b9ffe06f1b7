/*
 * Readies the crop tool once the drag has really started, and takes the crop outline again when it
 * ends.
 */
#include "tools/gestures/CropGesture.h"

#include "tools/shape/RegularCropTool.h"

CropGesture::CropGesture(RegularCropTool& tool) : RestoringGesture(tool), m_tool(tool)
{
}

void CropGesture::Start(UINT flags)
{
    RestoringGesture::Start(flags);
    if (!HasStarted())
        return;
    m_tool.ForgetSavedCrop();
    m_tool.TakeCropOutline();
}

void CropGesture::Ended()
{
    m_tool.TakeCropOutline();
}
