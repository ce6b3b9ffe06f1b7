#include "app/cmdtargets/HelpCmdTarget.h"

IMPLEMENT_DYNCREATE(HelpCmdTarget, BaseCmdTarget)
