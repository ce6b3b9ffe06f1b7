#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The object-style commands. Its handlers come with the family.
class ObStyleCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ObStyleCmdTarget)
};
