#include "app/cmdtargets/ViewCmdTarget.h"

IMPLEMENT_DYNCREATE(ViewCmdTarget, BaseCmdTarget)
