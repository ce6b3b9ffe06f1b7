#pragma once

#include "platform/ui/commandbars/CActionCmdUI.h"

class CXTPControl;

// The update request of a command-bar control, asked under the control's
// id; the state goes to the control's action. Without an update handler the
// control is enabled when what it executes has a handler.
class CXTPControlCmdUI : public CActionCmdUI
{
public:
    explicit CXTPControlCmdUI(CXTPControl& control);

    CXTPControl* GetControl() const { return &m_control; }
    // The control an update request is about, or null when it is not a
    // control's.
    static CXTPControl* ControlOf(CCmdUI* ui);
    UINT GetCommandID() const override;

private:
    CXTPControl& m_control;
};
