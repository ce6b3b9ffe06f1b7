#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The logo designer's commands; last in the logo view's chain. Its handlers come with the family.
class LogoCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(LogoCmdTarget)
};
