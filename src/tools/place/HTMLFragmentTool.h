#pragma once

#include "tools/PlacementTool.h"

// Places an HTML fragment and opens the code editor on it at once;
// cancelling the editor takes the new fragment away again.
class HTMLFragmentTool : public PlacementTool
{
    DECLARE_DYNCREATE(HTMLFragmentTool)

public:
    HTMLFragmentTool() = default;

    void Activate() override;
    bool KeepsTemporaryOverride() override { return true; }
    void OnDragEnd(UINT flags) override;
};
