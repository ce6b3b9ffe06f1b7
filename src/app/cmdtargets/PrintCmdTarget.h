#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The print and page-setup commands. Its handlers come with the family.
class PrintCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(PrintCmdTarget)
};
