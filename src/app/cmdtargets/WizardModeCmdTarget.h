#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The design-template authoring commands of wizard mode. Its handlers come with the family.
class WizardModeCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WizardModeCmdTarget)
};
