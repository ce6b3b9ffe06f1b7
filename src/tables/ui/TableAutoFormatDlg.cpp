/*
 * Lets the user pick a format for an existing table or calendar. The caller puts the present
 * format in m_pFormat; Fill may replace it when the dialog opens, and later selections and edits
 * replace it in turn. The Edit button is enabled exactly when those steps leave a format. OnOK
 * then adds the one remaining answer, m_bApplyAll.
 */
#include "tables/ui/TableAutoFormatDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/TableFormatPicker.h"

TableAutoFormatDlg::TableAutoFormatDlg(DornelDoc* document, bool calendar, QWidget* parent)
    : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    setObjectName(QStringLiteral("TableAutoFormatDlg"));
    auto* layout = new QVBoxLayout(this);
    m_pPicker = std::make_unique<TableFormatPicker>(document, calendar, *this, *layout);
    m_pPreserve = new QCheckBox(DialogText(IDC_PRESERVE), this);
    m_pPreserve->setObjectName(QString::number(IDC_PRESERVE));
    layout->addWidget(m_pPreserve);
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setAutoDefault(false);
    layout->addWidget(m_pEdit);
    connect(m_pEdit, &QPushButton::clicked, this, [this] {
        m_pFormat = m_pPicker->EditFormats(this);
        m_pEdit->setEnabled(m_pFormat != nullptr);
    });
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(GetFormatList(), &QListWidget::currentRowChanged, this, [this] {
        // A row change can leave no format, so the pointer and the button are updated together.
        m_pFormat = m_pPicker->OnSelect();
        m_pEdit->setEnabled(m_pFormat != nullptr);
    });
    // A double click goes through OnOK, so m_bApplyAll is set just as with the OK button.
    connect(GetFormatList(), &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

BOOL TableAutoFormatDlg::OnInitDialog()
{
    m_pFormat = m_pPicker->Fill(m_pFormat);
    // Edit works on the format chosen, so it waits for one.
    m_pEdit->setEnabled(m_pFormat != nullptr);
    // The box starts clear whatever m_bApplyAll held, so applying to everything is what the user
    // gets without touching it.
    m_pPreserve->setChecked(false);
    GetFormatList()->setFocus();
    return TRUE;
}

// The picker's type is complete here, as its unique_ptr needs for deletion.
TableAutoFormatDlg::~TableAutoFormatDlg() = default;

QListWidget* TableAutoFormatDlg::GetFormatList() const
{
    return m_pPicker->GetList();
}

void TableAutoFormatDlg::OnOK()
{
    // The member has the opposite sense of the box: checked to preserve local formatting gives
    // false.
    m_bApplyAll = !m_pPreserve->isChecked();
    VCResourceDialog::OnOK();
}
