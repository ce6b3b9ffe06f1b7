#pragma once

#include "tools/PlacementTool.h"

class DecorationObject;

// Places border art made from a picture file the user picks when the tool
// becomes current. A cancelled choice, or a file that gives no picture,
// leaves the tool with nothing to place.
class DecorationTool : public PlacementTool
{
    DECLARE_DYNCREATE(DecorationTool)

public:
    DecorationTool() = default;

    void Activate() override;

private:
    DecorationObject* ImportDecoration();
};
