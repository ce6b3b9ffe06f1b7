#pragma once

#include "tools/gestures/OutlinePanGesture.h"

class IrregularWrapTool;

// The body drag of the wrap outline tool ("Pan Curve Nodes").
class WrapPanGesture : public OutlinePanGesture
{
public:
    explicit WrapPanGesture(IrregularWrapTool& tool);

protected:
    bool TakeCurves(V2DPolyCurve& curves) override;
    SelectionCmd* MakeOutlineCommand(const V2DPolyCurve& curves, const V2DLtGeneral& move) override;
    UINT GetDescriptionId() const override;

private:
    IrregularWrapTool& m_tool;
};
