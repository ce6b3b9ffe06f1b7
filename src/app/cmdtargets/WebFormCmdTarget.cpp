#include "app/cmdtargets/WebFormCmdTarget.h"

IMPLEMENT_DYNCREATE(WebFormCmdTarget, BaseCmdTarget)
