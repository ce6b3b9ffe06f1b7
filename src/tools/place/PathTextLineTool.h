#pragma once

#include "tools/place/LineTool.h"

// Draws a straight path that becomes text along it at once.
class PathTextLineTool : public LineTool
{
    DECLARE_DYNCREATE(PathTextLineTool)

public:
    PathTextLineTool() = default;

    void CreateLine(const CPoint& start, const CPoint& end) override;
};
