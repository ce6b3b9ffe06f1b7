#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The object-browser commands. Its handlers come with the family.
class ObjectBrowserCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ObjectBrowserCmdTarget)
};
