#include "app/cmdtargets/FrameCmdTarget.h"

IMPLEMENT_DYNCREATE(FrameCmdTarget, BaseCmdTarget)
