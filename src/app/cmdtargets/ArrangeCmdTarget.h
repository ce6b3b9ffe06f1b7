#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The arrange commands: order, group, lock, size and align. Its handlers come with the family.
class ArrangeCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ArrangeCmdTarget)
};
