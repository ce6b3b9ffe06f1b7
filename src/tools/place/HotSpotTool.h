#pragma once

#include "tools/PlacementTool.h"

// Places a hot spot: a clickable area that carries a link. The hyperlink
// dialog opens as soon as it is placed, so that it gets its link at once.
class HotSpotTool : public PlacementTool
{
    DECLARE_DYNCREATE(HotSpotTool)

public:
    HotSpotTool() = default;

    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
    void OnDragEnd(UINT flags) override;
};
