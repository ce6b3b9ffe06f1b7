#include "app/cmdtargets/MainUndoCmdTarget.h"

IMPLEMENT_DYNCREATE(MainUndoCmdTarget, UndoCmdTarget)
