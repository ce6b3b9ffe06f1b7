#include "app/cmdtargets/FillsCmdTarget.h"

IMPLEMENT_DYNCREATE(FillsCmdTarget, BaseCmdTarget)
