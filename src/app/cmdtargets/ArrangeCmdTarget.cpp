#include "app/cmdtargets/ArrangeCmdTarget.h"

IMPLEMENT_DYNCREATE(ArrangeCmdTarget, BaseCmdTarget)
