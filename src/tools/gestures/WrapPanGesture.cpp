/*
 * Supplies the wrap outline's part of an outline drag: the curves come from the tool, and the
 * resulting move becomes a WrapCmd. OutlinePanGesture is left to run the drag.
 */
#include "tools/gestures/WrapPanGesture.h"

#include "commands/text/WrapCmd.h"
#include "tools/shape/IrregularWrapTool.h"

namespace {
constexpr UINT kPanCurveNodes = 1685;
constexpr int kPanKind = 9;
} // namespace

WrapPanGesture::WrapPanGesture(IrregularWrapTool& tool) : OutlinePanGesture(tool), m_tool(tool)
{
}

bool WrapPanGesture::TakeCurves(V2DPolyCurve& curves)
{
    return m_tool.GetCurves(curves);
}

SelectionCmd* WrapPanGesture::MakeOutlineCommand(const V2DPolyCurve& curves, const V2DLtGeneral& move)
{
    return new WrapCmd(kPanKind, curves, move);
}

UINT WrapPanGesture::GetDescriptionId() const
{
    return kPanCurveNodes;
}
