#pragma once

#include "tools/curve/FreehandTool.h"

// Sketches a freeform path that becomes text along it at once.
class PathTextFreehandTool : public FreehandTool
{
    DECLARE_DYNCREATE(PathTextFreehandTool)

public:
    PathTextFreehandTool() = default;

    void CreateFreehandObject(const CPoint& end) override;
};
