#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The file commands: publishing, export, pages, site and colour schemes. Its handlers come with the family.
class FileCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(FileCmdTarget)
};
