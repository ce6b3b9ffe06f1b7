#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The curve and shape commands. Its handlers come with the family.
class CurveCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(CurveCmdTarget)
};
