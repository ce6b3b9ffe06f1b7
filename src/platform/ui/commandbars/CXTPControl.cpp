/*
 * Holds a control's state and passes it outward: tooltip, prompt and visibility go to its action,
 * execution and notifications to its bar's handlers. Action and bar may each be missing; the state
 * is then kept and nothing is passed on.
 */
#include "platform/ui/commandbars/CXTPControl.h"

#include <QWidget>

#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"

CXTPControl* CXTPControl::FromUI(CCmdUI* ui)
{
    auto* controlUI = dynamic_cast<CXTPControlCmdUI*>(ui);
    return controlUI ? controlUI->GetControl() : nullptr;
}

UINT CXTPControl::GetCommandID() const
{
    // With id 100, an execute id of 205 gives 205, while 0 or -1 gives 100.
    return m_nExecuteID > 0 ? static_cast<UINT>(m_nExecuteID) : m_nID;
}

void CXTPControl::RedrawParent()
{
    ++m_nRedraws;
    // The face is brought up to date first, since update() only queues the bar's repaint.
    OnRedraw();
    if (m_pParent && m_pParent->GetWidget())
        m_pParent->GetWidget()->update();
}

void CXTPControl::SetHidden(bool hidden)
{
    m_bHidden = hidden;
    if (m_pAction)
        m_pAction->setVisible(!hidden);
}

void CXTPControl::Initialise(const CRect& rect, const Parameters& parameters)
{
    m_rect = rect;
    m_parameters = parameters;
}

QWidget* CXTPControl::CreateWidget(QWidget*)
{
    return nullptr;
}

QWidget* CXTPControl::GetWidget() const
{
    return m_pWidget.data();
}

void CXTPControl::SetWidget(QWidget* widget)
{
    m_pWidget = widget;
}

void CXTPControl::Execute()
{
    if (m_pParent)
        m_pParent->Execute(*this);
}


bool CXTPControl::Notify(int code)
{
    return m_pParent && m_pParent->Notify(*this, code);
}

void CXTPControl::SetTooltip(const QString& tip)
{
    m_strTooltip = tip;
    if (m_pAction)
        m_pAction->setToolTip(tip);
}

void CXTPControl::SetDescription(const QString& prompt)
{
    m_strDescription = prompt;
    if (m_pAction)
        m_pAction->setStatusTip(prompt);
}
