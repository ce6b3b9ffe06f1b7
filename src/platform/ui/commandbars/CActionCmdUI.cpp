/*
 * Passes a command's enabled, checked and text state to the base class and then, when there is
 * one, to its Qt action.
 */
#include "platform/ui/commandbars/CActionCmdUI.h"

#include <QAction>

CActionCmdUI::CActionCmdUI(QAction& action) : CActionCmdUI(CommandIdOf(action), &action) {}

CActionCmdUI::CActionCmdUI(UINT id, QAction* action) : CCmdUI(id), m_pAction(action) {}

UINT CActionCmdUI::CommandIdOf(const QAction& action)
{
    return action.data().toUInt();
}

void CActionCmdUI::Enable(BOOL on)
{
    CCmdUI::Enable(on);
    if (m_pAction)
        m_pAction->setEnabled(on != FALSE);
}

void CActionCmdUI::SetCheck(int check)
{
    CCmdUI::SetCheck(check);
    if (!m_pAction)
        return;
    // Qt ignores setChecked on an action that is not checkable, so this comes first. Any non-zero
    // check shows as checked.
    m_pAction->setCheckable(true);
    m_pAction->setChecked(check != 0);
}

void CActionCmdUI::SetText(const CString& text)
{
    CCmdUI::SetText(text);
    if (m_pAction)
        m_pAction->setText(text.ToQString());
}
