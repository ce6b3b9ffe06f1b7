#pragma once

#include "tools/PlacementTool.h"

// Places a hot spot: a clickable area that carries a link.
class HotSpotTool : public PlacementTool
{
    DECLARE_DYNCREATE(HotSpotTool)

public:
    HotSpotTool() = default;

    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
};
