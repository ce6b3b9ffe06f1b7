#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The picture-crop commands. Its handlers come with the family.
class CropCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(CropCmdTarget)
};
