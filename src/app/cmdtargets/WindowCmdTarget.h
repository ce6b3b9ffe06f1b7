#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The window commands. Its handlers come with the family.
class WindowCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WindowCmdTarget)
};
