#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The commands that choose the current tool. On initialisation it makes
// the select tool the view's tool; the tool commands come with their tools.
class ToolCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ToolCmdTarget)

protected:
    void Init() override;
};
