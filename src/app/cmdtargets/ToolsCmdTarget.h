#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The commands of the Tools menu. Its handlers come with the family.
class ToolsCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ToolsCmdTarget)
};
