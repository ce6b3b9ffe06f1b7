#include "app/cmdtargets/ObjectBrowserCmdTarget.h"

IMPLEMENT_DYNCREATE(ObjectBrowserCmdTarget, BaseCmdTarget)
