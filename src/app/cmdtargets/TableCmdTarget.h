#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The table commands. Its handlers come with the family.
class TableCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(TableCmdTarget)
};
