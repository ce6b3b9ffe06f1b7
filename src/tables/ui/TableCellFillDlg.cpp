#include "tables/ui/TableCellFillDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gdi/fills/CFill.h"
#include "platform/ui/DialogText.h"
#include "tables/ui/TableSolidFillPage.h"

TableCellFillDlg::TableCellFillDlg(DornelDoc* document) : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("TableCellFillDlg"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_pTypes = new QListWidget(this);
    m_pTypes->setObjectName(QString::number(IDC_TYPE));
    m_pTypes->addItem(DialogText(IDS_SOLID));
    left->addWidget(m_pTypes);
    // The colour dialog is not reachable from here yet.
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setEnabled(false);
    left->addWidget(m_pEdit);
    layout->addLayout(left);
    m_pSolid = new TableSolidFillPage(document, this);
    layout->addWidget(m_pSolid, 1, Qt::AlignTop);
    connect(m_pTypes, &QListWidget::currentRowChanged, this, [this](int row) {
        m_pSolid->setEnabled(row == 0);
        SetModified();
    });
    connect(m_pSolid, &TableSolidFillPage::changed, this, [this] { SetModified(); });
}

TableCellFillDlg::~TableCellFillDlg() = default;

void TableCellFillDlg::SetFill(const VorelGDI::CFill* fill)
{
    const VorelGDI::CFill::Kind kind = fill ? fill->GetKind() : VorelGDI::CFill::Kind::None;
    m_bSolid = kind == VorelGDI::CFill::Kind::Solid || kind == VorelGDI::CFill::Kind::None;
    m_pSolid->SetFill(fill);
    m_pTypes->setCurrentRow(m_bSolid ? 0 : -1);
    m_pSolid->setEnabled(m_bSolid);
    SetModified(false);
}

BOOL TableCellFillDlg::OnInitDialog()
{
    return TRUE;
}

std::unique_ptr<VorelGDI::CFill> TableCellFillDlg::GetResult() const
{
    if (m_pTypes->currentRow() != 0)
        return nullptr;
    return m_pSolid->MakeFill();
}
