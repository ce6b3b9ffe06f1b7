#pragma once

#include "tools/fill/BaseFillTransEditTool.h"

// The fill tool: edits the selected object's fill on the page.
class FillEditTool : public BaseFillTransEditTool
{
    DECLARE_DYNCREATE(FillEditTool)

public:
    FillEditTool() : BaseFillTransEditTool(false) {}
};
