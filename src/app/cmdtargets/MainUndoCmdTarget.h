#pragma once

#include "app/cmdtargets/UndoCmdTarget.h"

// Undo and redo for the document view. Its handlers come with the family.
class MainUndoCmdTarget : public UndoCmdTarget
{
    DECLARE_DYNCREATE(MainUndoCmdTarget)
};
