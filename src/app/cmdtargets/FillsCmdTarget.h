#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The fill commands and controls. Its handlers come with the family.
class FillsCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FillsCmdTarget)
};
