#include "app/cmdtargets/DNXTPBaseCmdTarget.h"

#include "platform/ui/CXTPCommandBar.h"
#include "platform/ui/CXTPControl.h"
#include "platform/ui/CXTPControlPopup.h"

IMPLEMENT_DYNAMIC(DNXTPBaseCmdTarget, VCBaseCommandTarget)

namespace {

// The drop-down flag: the button repeats the item last chosen from it.
constexpr DWORD kRemembersChoice = 4;

} // namespace

DNXTPBaseCmdTarget::DNXTPBaseCmdTarget()
{
    GetMessageMap().OnNotifyRange(0, 65535, kControlChosen, [this](CmdNotifyInfo& info) { OnControlChosen(info); });
}

bool DNXTPBaseCmdTarget::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (code == CN_UPDATE_COMMAND_UI && extra) {
        // A drop-down showing one of its items is enabled and checked as
        // that item.
        const CXTPControl* control = CXTPControl::FromUI(static_cast<CCmdUI*>(extra));
        if (control && control->GetExecuteID() > 0)
            id = static_cast<UINT>(control->GetExecuteID());
    }
    return VCBaseCommandTarget::OnCmdMsg(id, code, extra, info);
}

void DNXTPBaseCmdTarget::OnControlChosen(CmdNotifyInfo& info)
{
    const auto* chosen = static_cast<const CXTPControl*>(info.m_pData);
    if (!chosen)
        return;
    const CXTPCommandBar* popupBar = chosen->GetParent();
    if (!popupBar || popupBar->GetType() != CXTPCommandBar::Type::Popup)
        return;
    CXTPControlPopup* dropDown = popupBar->GetControlPopup();
    if (!dropDown || !dropDown->GetParent() || dropDown->GetParent()->GetType() != CXTPCommandBar::Type::Toolbar)
        return;
    if (!(dropDown->GetFlags() & kRemembersChoice))
        return;
    dropDown->SetExecuteID(static_cast<int>(chosen->GetID()));
    dropDown->SetIconID(chosen->GetID());
    dropDown->RedrawParent();
}
