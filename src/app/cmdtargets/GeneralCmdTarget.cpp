#include "app/cmdtargets/GeneralCmdTarget.h"

IMPLEMENT_DYNCREATE(GeneralCmdTarget, BaseCmdTarget)
