#pragma once

#include "tools/curve/BezierEditTool.h"

// The edit tool of lines, curves and shapes drawn with the pen and pencil.
class PolyCurveEditTool : public BezierEditTool
{
    DECLARE_DYNCREATE(PolyCurveEditTool)

public:
    PolyCurveEditTool();
    ~PolyCurveEditTool() override;

    bool GetCurves(V2DPolyCurve& out) override;
    void BuildContextToolbar() override;
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
};
