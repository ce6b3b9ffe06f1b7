/*
 * Resolves a control's command and passes its visibility and repaints on to its action and bar.
 */
#include "platform/ui/CXTPControl.h"

#include <QWidget>

#include "platform/ui/CXTPCommandBar.h"
#include "platform/ui/CXTPControlCmdUI.h"

CXTPControl* CXTPControl::FromUI(CCmdUI* ui)
{
    auto* controlUI = dynamic_cast<CXTPControlCmdUI*>(ui);
    return controlUI ? controlUI->GetControl() : nullptr;
}

// With id 100, an execute id of 200 gives 200, while 0 or -1 gives 100.
UINT CXTPControl::GetCommandID() const
{
    return m_nExecuteID > 0 ? static_cast<UINT>(m_nExecuteID) : m_nID;
}

void CXTPControl::RedrawParent()
{
    ++m_nRedraws;
    OnRedraw();
    if (m_pParent && m_pParent->GetWidget())
        m_pParent->GetWidget()->update();
}

void CXTPControl::SetHidden(bool hidden)
{
    if (m_pAction)
        m_pAction->setVisible(!hidden);
}

