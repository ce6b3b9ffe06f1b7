#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The theme-graphic commands. Its handlers come with the family.
class ThemeGraphicCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ThemeGraphicCmdTarget)
};
