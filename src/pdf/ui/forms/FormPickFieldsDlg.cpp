/*
 * Shows the field names in a multiple-selection list, with the earlier picks selected. The picks
 * change only in OnOK, so GetPicked still gives the names passed in after a cancel.
 */
#include "pdf/ui/forms/FormPickFieldsDlg.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

FormPickFieldsDlg::FormPickFieldsDlg(const std::vector<CString>& all, const std::vector<CString>& picked,
                                     QWidget* parent)
    : VCResourceDialog(IDD, parent), m_All(all), m_Picked(picked)
{
    setObjectName(QStringLiteral("FormPickFieldsDlg"));
    setWindowTitle(QStringLiteral("Pick Fields"));
}

BOOL FormPickFieldsDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_FIELDS));
    m_pList->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const CString& name : m_All)
        m_pList->addItem(name.ToQString());
    // Names match without regard to case, and only the first match is selected. A pick that is not
    // in the list selects nothing and is gone after OK.
    for (const CString& name : m_Picked)
        for (int i = 0; i < m_pList->count(); ++i)
            if (m_pList->item(i)->text().compare(name.ToQString(), Qt::CaseInsensitive) == 0) {
                m_pList->item(i)->setSelected(true);
                break;
            }
    layout->addWidget(m_pList, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void FormPickFieldsDlg::OnOK()
{
    // Rebuilt in list order with the list's spelling: picks "total", "Tax" over a list "Tax",
    // "Total" become "Tax", "Total".
    m_Picked.clear();
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->isSelected())
            m_Picked.push_back(CString(m_pList->item(i)->text()));
    VCResourceDialog::OnOK();
}
