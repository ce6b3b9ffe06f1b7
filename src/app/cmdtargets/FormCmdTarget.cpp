#include "app/cmdtargets/FormCmdTarget.h"

IMPLEMENT_DYNCREATE(FormCmdTarget, BaseCmdTarget)
