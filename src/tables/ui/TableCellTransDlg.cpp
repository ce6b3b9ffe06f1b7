/*
 * Lets the user choose between a flat transparency and none, with the flat one's editor beside the
 * list. The selected row is the page's state: SetTransparency turns a fill into a row, and
 * GetResult turns the row back into a new fill.
 */
#include "tables/ui/TableCellTransDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/TableSolidTransparencyPage.h"

TableCellTransDlg::TableCellTransDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("TableCellTransDlg"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_pTypes = new QListWidget(this);
    m_pTypes->setObjectName(QString::number(IDC_TYPE));
    m_pTypes->addItem(DialogText(IDS_SOLID));
    m_pTypes->addItem(DialogText(IDS_NONE));
    left->addWidget(m_pTypes);
    // Only gradients have an editor, and they are not offered here.
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setEnabled(false);
    left->addWidget(m_pEdit);
    layout->addLayout(left);
    m_pSolid = new TableSolidTransparencyPage(this);
    layout->addWidget(m_pSolid, 1, Qt::AlignTop);
    // Connected after m_pSolid exists, because the handler dereferences it.
    connect(m_pTypes, &QListWidget::currentRowChanged, this, [this](int row) {
        m_pSolid->setEnabled(row == SolidRow);
        SetModified();
    });
}

TableCellTransDlg::~TableCellTransDlg() = default;

void TableCellTransDlg::SetTransparency(const VorelGDI::CFill* transparency)
{
    using Kind = VorelGDI::CFill::Kind;
    const Kind kind = transparency ? transparency->GetKind() : Kind::None;
    // Stays -1 for a kind the list doesn't offer, which GetResult later returns as null.
    int row = -1;
    if (kind == Kind::TransparencyFlat)
        row = SolidRow;
    else if (kind == Kind::None || kind == Kind::TransparencyNone)
        row = NoneRow;
    m_pSolid->SetFill(transparency);
    m_pTypes->setCurrentRow(row);
    // Repeated here because currentRowChanged isn't sent when the row stays the same.
    m_pSolid->setEnabled(row == SolidRow);
    // Comes last, since selecting a row above may have marked the page as modified.
    SetModified(false);
}

std::unique_ptr<VorelGDI::CFill> TableCellTransDlg::GetResult() const
{
    switch (m_pTypes->currentRow()) {
    case SolidRow:
        return m_pSolid->MakeFill();
    case NoneRow:
        return std::make_unique<VorelGDI::CTransparencyNone>();
    default:
        return nullptr;
    }
}
