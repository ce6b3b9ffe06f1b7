#pragma once

#include "platform/mfc/CCmdUI.h"

class CXTPControl;

// The update request of a command-bar control, asked under the control's id.
class CXTPControlCmdUI : public CCmdUI
{
public:
    explicit CXTPControlCmdUI(CXTPControl& control);

    CXTPControl* GetControl() const { return &m_control; }

private:
    CXTPControl& m_control;
};
