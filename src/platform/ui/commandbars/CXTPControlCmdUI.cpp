/*
 * Ties an update request to its control: id and action are read once at construction, the command
 * id anew at each call.
 */
#include "platform/ui/commandbars/CXTPControlCmdUI.h"

#include "platform/ui/commandbars/CXTPControl.h"

CXTPControlCmdUI::CXTPControlCmdUI(CXTPControl& control)
    : CActionCmdUI(control.GetID(), control.GetAction()), m_control(control)
{
}

UINT CXTPControlCmdUI::GetCommandID() const
{
    return m_control.GetCommandID();
}

CXTPControl* CXTPControlCmdUI::ControlOf(CCmdUI* ui)
{
    auto* control = dynamic_cast<CXTPControlCmdUI*>(ui);
    return control ? control->GetControl() : nullptr;
}
