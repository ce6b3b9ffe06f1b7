#include "app/cmdtargets/ClipboardCmdTarget.h"

IMPLEMENT_DYNCREATE(ClipboardCmdTarget, BaseCmdTarget)
