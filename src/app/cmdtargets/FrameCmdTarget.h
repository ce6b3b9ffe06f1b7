#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The text-frame commands. Its handlers come with the family.
class FrameCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FrameCmdTarget)
};
