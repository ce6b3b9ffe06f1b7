/*
 * Routes a drop-down's update to the command its face stands for, and lets a toolbar drop-down
 * adopt the item chosen from its popup. Adoption happens in OnControlChosen when the user picks an
 * item, or in SetDropDownExecuteID when an update handler sets it; OnCmdMsg then uses the adopted
 * id.
 */
#include "app/cmdtargets/DNXTPBaseCmdTarget.h"

#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"

IMPLEMENT_DYNAMIC(DNXTPBaseCmdTarget, VCBaseCommandTarget)

DNXTPBaseCmdTarget::DNXTPBaseCmdTarget()
{
    // Covers the whole 16-bit id range, since any item may sit in a drop-down.
    GetMessageMap().OnNotifyRange(0, 65535, kControlChosen, [this](CmdNotifyInfo& info) { OnControlChosen(info); });
}

bool DNXTPBaseCmdTarget::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (code == CN_UPDATE_COMMAND_UI && extra) {
        // A drop-down showing one of its items is enabled and checked as
        // that item. The item's own answer, not a type test: every target
        // of the chain asks again for the same item.
        const CCmdUI* ui = static_cast<const CCmdUI*>(extra);
        // Only the id used for the lookup changes; the CCmdUI keeps its own m_nID for the next
        // target.
        if (const UINT executed = ui->GetCommandID(); executed != ui->m_nID)
            id = executed;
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
    // Only drop-downs marked with this flag change their face; others keep it.
    if (!(dropDown->GetUserFlags() & CXTPControl::kAdoptsChosenItem))
        return;
    dropDown->TakeOver(*chosen);
}

bool DNXTPBaseCmdTarget::SetDropDownExecuteID(CCmdUI* ui, UINT id)
{
    auto* dropDown = dynamic_cast<CXTPControlPopup*>(CXTPControl::FromUI(ui));
    if (!dropDown)
        return false;
    const CXTPCommandBar* popupBar = dropDown->GetCommandBar();
    const CXTPControl* item = popupBar ? popupBar->FindControl(id) : nullptr;
    // With no such item in the popup, the command id itself serves as the icon id.
    dropDown->TakeOver(id, item ? item->GetIconID() : id);
    return true;
}
