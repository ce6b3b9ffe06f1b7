/*
 * Lets the user pick a menu command for an action from the names in FormActionTables. The action
 * stores a table index, which is read in OnInitDialog and written in Apply.
 */
#include "pdf/ui/forms/FormNamedActionDlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "pdf/forms/actions/CFormAction.h"
#include "pdf/forms/actions/FormActionTables.h"

FormNamedActionDlg::FormNamedActionDlg() : FormActionDlg(IDD) {}

BOOL FormNamedActionDlg::OnInitDialog()
{
    Layout().addWidget(new QLabel(QStringLiteral("&Command:"), this));
    m_pCommand = new QComboBox(this);
    m_pCommand->setObjectName(QString::number(IDC_COMMAND));
    // The items must stay in table order, unsorted and without gaps, because the list index is
    // stored as the menu value.
    for (int i = 0; i < FormActionTables::MenuNameCount(); ++i)
        m_pCommand->addItem(FormActionTables::MenuName(i).ToQString());
    int menu = -1;
    GetAction()->GetMenuName(menu);
    // An unset or unknown value selects nothing, which Apply then refuses until a command is
    // chosen.
    m_pCommand->setCurrentIndex(menu >= 0 && menu < m_pCommand->count() ? menu : -1);
    Layout().addWidget(m_pCommand);
    Layout().addStretch();
    return TRUE;
}

BOOL FormNamedActionDlg::Apply()
{
    if (m_pCommand->currentIndex() < 0)
        return Refuse(IDS_NO_COMMAND, m_pCommand);
    GetAction()->SetMenuName(m_pCommand->currentIndex());
    return TRUE;
}
