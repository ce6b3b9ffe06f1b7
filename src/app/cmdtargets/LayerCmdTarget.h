#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The layer commands. Its handlers come with the family.
class LayerCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(LayerCmdTarget)
};
