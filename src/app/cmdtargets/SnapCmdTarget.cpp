#include "app/cmdtargets/SnapCmdTarget.h"

IMPLEMENT_DYNCREATE(SnapCmdTarget, BaseCmdTarget)
