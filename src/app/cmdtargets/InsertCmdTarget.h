#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The insert commands. Its handlers come with the family.
class InsertCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(InsertCmdTarget)
};
