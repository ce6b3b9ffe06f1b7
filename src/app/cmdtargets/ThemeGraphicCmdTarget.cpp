#include "app/cmdtargets/ThemeGraphicCmdTarget.h"

IMPLEMENT_DYNCREATE(ThemeGraphicCmdTarget, BaseCmdTarget)
