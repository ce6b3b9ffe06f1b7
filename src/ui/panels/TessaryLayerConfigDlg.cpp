/*
 * Lets the user pick one of the document's master pages from a combo box. OnInitDialog fills the
 * box and OnOK copies the choice into m_nMasterIndex, so the index given at first stands until OK
 * is chosen.
 */
#include "ui/panels/TessaryLayerConfigDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "platform/ui/services/DialogButtons.h"

TessaryLayerConfigDlg::TessaryLayerConfigDlg(DornelDoc* document, int masterIndex, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_nMasterIndex(masterIndex),
      m_pMasters(new QComboBox(this))
{
    setObjectName(QStringLiteral("TessaryLayerConfigDlg"));
    setWindowTitle(tr("Layer Configuration"));
    m_pMasters->setObjectName(QString::number(IDC_MASTERS));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("Master Page:"), m_pMasters);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

TessaryLayerConfigDlg::~TessaryLayerConfigDlg() = default;

BOOL TessaryLayerConfigDlg::OnInitDialog()
{
    m_pMasters->clear();
    DocModel* model = m_pDocument ? m_pDocument->GetDocModel() : nullptr;
    const int count = m_pDocument ? m_pDocument->GetMasterSpreadCount() : 0;
    // Each row carries its master index as item data, which findData and OnOK read back; without a
    // document or model the box stays empty.
    for (int index = 0; model && index < count; ++index)
        m_pMasters->addItem(model->GetMasterPageName(index, true).ToQString(), index);
    // findData gives -1 for an index that is not listed, and the box then shows no choice.
    m_pMasters->setCurrentIndex(m_pMasters->findData(m_nMasterIndex));
    return TRUE;
}

void TessaryLayerConfigDlg::OnOK()
{
    const int current = m_pMasters->currentIndex();
    m_nMasterIndex = current < 0 ? -1 : m_pMasters->itemData(current).toInt();
    VCResourceDialog::OnOK();
}
