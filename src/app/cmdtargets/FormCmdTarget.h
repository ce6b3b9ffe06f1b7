#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The PDF form commands. Its handlers come with the family.
class FormCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FormCmdTarget)
};
