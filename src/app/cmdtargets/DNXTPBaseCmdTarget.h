#pragma once

#include "platform/common/VCBaseCommandTarget.h"
#include "platform/ui/commandbars/CXTPControl.h"

// The base of the targets that serve command-bar controls: a control's
// update is asked under its execute id, and a drop-down button on a
// toolbar remembers the item last chosen from it.
class DNXTPBaseCmdTarget : public VCBaseCommandTarget
{
    DECLARE_DYNAMIC(DNXTPBaseCmdTarget)

public:
    DNXTPBaseCmdTarget();
    ~DNXTPBaseCmdTarget() override = default;

    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;

    // The notification code a bar control sends when it is executed.
    static constexpr int kControlChosen = CXTPControl::kNotifyExecuted;

    // For the update of a drop-down: its face stands for the command from
    // now on (executed and updated as it), with the icon of the popup's item
    // of that id, or the command's own when the popup has none. False when
    // the update is not a drop-down's.
    static bool SetDropDownExecuteID(CCmdUI* ui, UINT id);

private:
    void OnControlChosen(CmdNotifyInfo& info);
};
