#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The general commands that belong to no other family. Its handlers come with the family.
class GeneralCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(GeneralCmdTarget)
};
