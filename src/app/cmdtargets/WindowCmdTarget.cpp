#include "app/cmdtargets/WindowCmdTarget.h"

IMPLEMENT_DYNCREATE(WindowCmdTarget, BaseCmdTarget)
