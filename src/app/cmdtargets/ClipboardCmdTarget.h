#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The clipboard commands: cut, copy, paste, duplicate and delete. Its handlers come with the family.
class ClipboardCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ClipboardCmdTarget)
};
