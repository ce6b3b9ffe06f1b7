#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The transparency commands and controls. Its handlers come with the family.
class TransCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(TransCmdTarget)
};
