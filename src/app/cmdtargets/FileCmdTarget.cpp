#include "app/cmdtargets/FileCmdTarget.h"

IMPLEMENT_DYNCREATE(FileCmdTarget, BaseCmdTarget)
