#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The commands that choose the current tool. Its handlers come with the family.
class ToolCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ToolCmdTarget)
};
