#include "app/cmdtargets/TransCmdTarget.h"

IMPLEMENT_DYNCREATE(TransCmdTarget, BaseCmdTarget)
