/*
 * Gives LogoCmdTarget the runtime-class support that DECLARE_DYNCREATE declared.
 */
#include "app/cmdtargets/LogoCmdTarget.h"

IMPLEMENT_DYNCREATE(LogoCmdTarget, BaseCmdTarget)
