/*
 * Holds the state an update handler sets for one command and, in DoUpdate, falls back on whether a
 * command handler exists.
 */
#include "platform/mfc/CCmdUI.h"

#include "platform/mfc/CCmdTarget.h"

void CCmdUI::Enable(BOOL on)
{
    m_bEnabled = on != FALSE;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int check)
{
    m_nCheck = check;
}

void CCmdUI::SetText(const CString& text)
{
    m_strText = text;
    m_bTextSet = true;
}

bool CCmdUI::DoUpdate(CCmdTarget* target, bool disableIfNoHandler)
{
    if (!target)
        return false;
    m_bEnableChanged = false;
    const bool handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // A handler that called Enable and then declined keeps its choice. The query uses
    // GetCommandID, which a derived kind may make differ from m_nID.
    if (!handled && !m_bEnableChanged) {
        CmdHandlerInfo info;
        const bool hasHandler = target->OnCmdMsg(GetCommandID(), CN_COMMAND, nullptr, &info);
        if (hasHandler)
            Enable(TRUE);
        else if (disableIfNoHandler)
            Enable(FALSE);
    }
    return handled;
}
