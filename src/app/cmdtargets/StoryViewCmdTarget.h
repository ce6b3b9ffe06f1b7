#pragma once

#include "app/cmdtargets/DNXTPBaseCmdTarget.h"

// The story editor's commands. Its handlers come with the family.
class StoryViewCmdTarget : public DNXTPBaseCmdTarget
{
    DECLARE_DYNCREATE(StoryViewCmdTarget)
};
