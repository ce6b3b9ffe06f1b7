#pragma once

#include "platform/common/VCBaseCommandTarget.h"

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

    // The notification code a bar control sends when one of its items was
    // chosen.
    static constexpr int kControlChosen = 101;

private:
    void OnControlChosen(CmdNotifyInfo& info);
};
