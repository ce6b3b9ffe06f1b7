#include "app/cmdtargets/ToolsCmdTarget.h"

IMPLEMENT_DYNCREATE(ToolsCmdTarget, BaseCmdTarget)
