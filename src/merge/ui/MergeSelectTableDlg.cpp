#include "merge/ui/MergeSelectTableDlg.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/DialogButtons.h"
#include "platform/ui/DialogText.h"

MergeSelectTableDlg::MergeSelectTableDlg(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_pList->setCurrentItem(item);
        OnOK();
    });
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
    const QListWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    m_strName = item->text();
    VCResourceDialog::OnOK();
}
