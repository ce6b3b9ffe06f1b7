#include "app/cmdtargets/ToolCmdTarget.h"

IMPLEMENT_DYNCREATE(ToolCmdTarget, BaseCmdTarget)
