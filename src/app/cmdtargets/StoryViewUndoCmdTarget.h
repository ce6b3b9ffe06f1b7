#pragma once

#include "app/cmdtargets/UndoCmdTarget.h"

// Undo and redo for the story editor. Its handlers come with the family.
class StoryViewUndoCmdTarget : public UndoCmdTarget
{
    DECLARE_DYNCREATE(StoryViewUndoCmdTarget)
};
