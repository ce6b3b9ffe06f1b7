#include "app/cmdtargets/UndoCmdTarget.h"

IMPLEMENT_DYNAMIC(UndoCmdTarget, VCBaseCommandTarget)
