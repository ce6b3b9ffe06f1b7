#include "app/cmdtargets/CurveCmdTarget.h"

IMPLEMENT_DYNCREATE(CurveCmdTarget, BaseCmdTarget)
