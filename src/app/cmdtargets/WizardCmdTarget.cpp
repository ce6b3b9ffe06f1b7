#include "app/cmdtargets/WizardCmdTarget.h"

IMPLEMENT_DYNCREATE(WizardCmdTarget, BaseCmdTarget)
