#pragma once

#include "tools/gestures/RestoringGesture.h"

class IrregularWrapTool;

// A drag of the object's body under the wrap outline tool: the object
// moves while its wrap outline stays in place on the page ("Pan Curve
// Nodes").
class WrapPanGesture : public RestoringGesture
{
public:
    explicit WrapPanGesture(IrregularWrapTool& tool);

protected:
    void Apply(bool preview) override;

private:
    IrregularWrapTool& m_tool;
};
