/*
 * Offers a list of names and keeps the one picked. OnInitDialog fills the list and selects the
 * first row, so OK works at once unless the list is empty.
 */
#include "merge/ui/MergeSelectTableDlg.h"

#include <QListWidget>

#include "merge/ui/ChoiceListLayout.h"
#include "platform/ui/services/DialogText.h"

MergeSelectTableDlg::MergeSelectTableDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    m_pList = LayOutChoiceList(*this, IDC_LIST, [this] { OnOK(); });
}

BOOL MergeSelectTableDlg::OnInitDialog()
{
    m_pList->clear();
    m_pList->addItems(m_names);
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    return TRUE;
}

void MergeSelectTableDlg::OnOK()
{
    // Without a current row OK does nothing and the dialog stays open.
    const QListWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    m_strName = item->text();
    VCResourceDialog::OnOK();
}
