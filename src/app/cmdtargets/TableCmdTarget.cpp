#include "app/cmdtargets/TableCmdTarget.h"

IMPLEMENT_DYNCREATE(TableCmdTarget, BaseCmdTarget)
