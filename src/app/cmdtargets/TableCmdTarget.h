#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// Chooses the tools that make tables and calendars. Editing inside a table
// belongs to the table tool.
class TableCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(TableCmdTarget)

public:
    TableCmdTarget();
};
