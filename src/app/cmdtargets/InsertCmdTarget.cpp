#include "app/cmdtargets/InsertCmdTarget.h"

IMPLEMENT_DYNCREATE(InsertCmdTarget, BaseCmdTarget)
