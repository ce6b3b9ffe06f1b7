#include "app/cmdtargets/WizardModeCmdTarget.h"

IMPLEMENT_DYNCREATE(WizardModeCmdTarget, BaseCmdTarget)
