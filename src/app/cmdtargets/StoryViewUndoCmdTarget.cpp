#include "app/cmdtargets/StoryViewUndoCmdTarget.h"

IMPLEMENT_DYNCREATE(StoryViewUndoCmdTarget, UndoCmdTarget)
