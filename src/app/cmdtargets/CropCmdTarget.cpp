#include "app/cmdtargets/CropCmdTarget.h"

IMPLEMENT_DYNCREATE(CropCmdTarget, BaseCmdTarget)
