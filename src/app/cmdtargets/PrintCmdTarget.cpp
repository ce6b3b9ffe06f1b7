#include "app/cmdtargets/PrintCmdTarget.h"

IMPLEMENT_DYNCREATE(PrintCmdTarget, BaseCmdTarget)
