#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The help commands. Its handlers come with the family.
class HelpCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(HelpCmdTarget)
};
