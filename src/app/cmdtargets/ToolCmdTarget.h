#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;

// The commands that choose the current tool. On initialisation it makes
// the select tool the view's tool; the tool commands come with their tools.
class ToolCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ToolCmdTarget)

public:
    ToolCmdTarget();

protected:
    void Init() override;

private:
    // Makes the view's tool of the class (by name) current.
    void ChooseTool(const char* className, UINT commandId);
    // Checked while the view's current tool is of exactly that class.
    void UpdateToolChoice(CCmdUI* ui, const char* className, UINT commandId);
};
