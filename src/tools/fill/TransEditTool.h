#pragma once

#include "tools/fill/BaseFillTransEditTool.h"

// The transparency tool: edits the selected object's transparency on the
// page, with the same handles as the fill tool.
class TransEditTool : public BaseFillTransEditTool
{
    DECLARE_DYNCREATE(TransEditTool)

public:
    TransEditTool() : BaseFillTransEditTool(true) {}
};
