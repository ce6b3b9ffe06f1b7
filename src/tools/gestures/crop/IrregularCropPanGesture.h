#pragma once

#include "tools/gestures/OutlinePanGesture.h"

class IrregularCropTool;

// The body drag of the irregular crop tool: the picture moves behind its
// crop ("Pan Cropped Object").
class IrregularCropPanGesture : public OutlinePanGesture
{
public:
    explicit IrregularCropPanGesture(IrregularCropTool& tool);

protected:
    bool TakeCurves(V2DPolyCurve& curves) override;
    SelectionCmd* MakeOutlineCommand(const V2DPolyCurve& curves, const V2DLtGeneral& move) override;
    UINT GetDescriptionId() const override;

private:
    IrregularCropTool& m_tool;
};
