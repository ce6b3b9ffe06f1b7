#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The view commands: zoom, rulers, guides and display settings. Its handlers come with the family.
class ViewCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ViewCmdTarget)
};
