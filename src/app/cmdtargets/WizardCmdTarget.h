#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The commands that start the design wizards. Its handlers come with the family.
class WizardCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WizardCmdTarget)
};
