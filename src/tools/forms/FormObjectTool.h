#pragma once

#include "tools/SelectTool.h"

// The edit tool a selected PDF form field names: the pointer tool, context
// toolbar and all, under a class of its own so that the commands can tell
// that a field is being edited.
class FormObjectTool : public SelectTool
{
    DECLARE_DYNCREATE(FormObjectTool)

public:
    FormObjectTool();
    ~FormObjectTool() override;
};
