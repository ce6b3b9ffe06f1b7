#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The web-form commands. Its handlers come with the family.
class WebFormCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WebFormCmdTarget)
};
