#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The snapping commands. Its handlers come with the family.
class SnapCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(SnapCmdTarget)
};
