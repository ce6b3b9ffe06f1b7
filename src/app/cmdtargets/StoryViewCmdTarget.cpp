#include "app/cmdtargets/StoryViewCmdTarget.h"

IMPLEMENT_DYNCREATE(StoryViewCmdTarget, DNXTPBaseCmdTarget)
