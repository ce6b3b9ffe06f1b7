#include "app/cmdtargets/DockTabCmdTarget.h"

IMPLEMENT_DYNCREATE(DockTabCmdTarget, BaseCmdTarget)
