/*
 * Passes each command state to the base class and then to a QAction whose data holds the command
 * id.
 */
#include "platform/ui/CActionCmdUI.h"

#include <QAction>

CActionCmdUI::CActionCmdUI(QAction& action) : CCmdUI(CommandIdOf(action)), m_action(action) {}

UINT CActionCmdUI::CommandIdOf(const QAction& action)
{
    return action.data().toUInt();
}

void CActionCmdUI::Enable(BOOL on)
{
    CCmdUI::Enable(on);
    m_action.setEnabled(on != FALSE);
}

void CActionCmdUI::SetCheck(int check)
{
    CCmdUI::SetCheck(check);
    // Only a checkable action can be checked.
    m_action.setCheckable(true);
    m_action.setChecked(check != 0);
}

void CActionCmdUI::SetText(const CString& text)
{
    CCmdUI::SetText(text);
    m_action.setText(text.ToQString());
}
