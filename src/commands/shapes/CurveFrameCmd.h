#pragma once

#include "commands/shapes/PolyCurveCmd.h"
#include "model/settings/ObjectPositions.h"

// The outline edit of a shaped text frame. Setting the outline re-bases the
// frame to the outline's box and so moves it; the command restores the
// frame's placement along with the curve.
class CurveFrameCmd : public PolyCurveCmd
{
public:
    CurveFrameCmd(int kind, const V2DPolyCurve& curve);
    ~CurveFrameCmd() override;

    void Undo() override;
    void Redo() override;
    using PolyCurveCmd::Do;
    void Do(Selection* selection) override;

    // A curve frame's outline curve; other objects as the base finds them.
    V2DPolyCurve* GetCurve(Selection* selection) override;
    // A curve frame takes the curve and re-bases itself to the curve's box.
    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override;

private:
    ObjectPositions m_Before;
    ObjectPositions m_After;
};
