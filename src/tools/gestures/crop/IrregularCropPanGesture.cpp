/*
 * Fills in the outline drag with the crop tool's curves, a CropCmd built from those curves and the
 * move, and the id of its description.
 */
#include "tools/gestures/crop/IrregularCropPanGesture.h"

#include "commands/shapes/CropCmd.h"
#include "tools/shape/IrregularCropTool.h"

namespace {
constexpr UINT kPanCroppedObject = 1684;
} // namespace

IrregularCropPanGesture::IrregularCropPanGesture(IrregularCropTool& tool) : OutlinePanGesture(tool), m_tool(tool)
{
}

bool IrregularCropPanGesture::TakeCurves(V2DPolyCurve& curves)
{
    // Comes before GetCurves, so the curves are read without the default crop.
    m_tool.ForgetDefaultCrop();
    return m_tool.GetCurves(curves);
}

SelectionCmd* IrregularCropPanGesture::MakeOutlineCommand(const V2DPolyCurve& curves, const V2DLtGeneral& move)
{
    return new CropCmd(CropCmd::PanCropped, curves, move, 0);
}

UINT IrregularCropPanGesture::GetDescriptionId() const
{
    return kPanCroppedObject;
}
