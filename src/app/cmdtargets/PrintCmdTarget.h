#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The print commands. Printing is not built yet: they show disabled under
// their texts.
class PrintCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(PrintCmdTarget)

public:
    PrintCmdTarget();
};
