#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The commands of the studio's docked tabs. Its handlers come with the family.
class DockTabCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(DockTabCmdTarget)
};
