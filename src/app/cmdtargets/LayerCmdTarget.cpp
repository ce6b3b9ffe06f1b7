#include "app/cmdtargets/LayerCmdTarget.h"

IMPLEMENT_DYNCREATE(LayerCmdTarget, BaseCmdTarget)
