#include "app/cmdtargets/ObStyleCmdTarget.h"

IMPLEMENT_DYNCREATE(ObStyleCmdTarget, BaseCmdTarget)
