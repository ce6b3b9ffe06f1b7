#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The four snapping switches the snapper and the mouse tools read.
class SnapCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(SnapCmdTarget)

public:
    enum : UINT
    {
        ID_SNAP_DYNAMIC_GUIDES = 35038,
        ID_SNAP_GRID_DOTS = 35039,
        ID_SNAP_RULER_GUIDES = 35040,
        ID_SNAP_RULER_MARKS = 35041,
    };

    SnapCmdTarget();

private:
    void Toggle(UINT id, const char16_t* key);
};
