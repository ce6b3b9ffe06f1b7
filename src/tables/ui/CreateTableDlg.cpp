/*
 * Builds the create-table dialog in code and moves its values between public members and controls.
 * The caller sets the counts and format before the dialog runs; OnInitDialog copies them into the
 * controls. m_pFormat follows the picker as the user selects or edits formats, while the counts
 * are read back only in OnOK, so a cancelled dialog leaves its count members as they were given.
 */
#include "tables/ui/CreateTableDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/TableFormatPicker.h"

CreateTableDlg::CreateTableDlg(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    // Must exist before the connection to GetFormatList() below, which reaches the list through
    // the picker.
    m_pPicker = std::make_unique<TableFormatPicker>(document, false, *this, *layout);
    auto* counts = new QFormLayout;
    m_pRows = new QSpinBox(this);
    m_pRows->setObjectName(QString::number(IDC_ROWS));
    m_pRows->setRange(0, kMaxCount);
    m_pColumns = new QSpinBox(this);
    m_pColumns->setObjectName(QString::number(IDC_COLUMNS));
    m_pColumns->setRange(0, kMaxCount);
    counts->addRow(DialogText(IDC_ROWS_LABEL), m_pRows);
    counts->addRow(DialogText(IDC_COLUMNS_LABEL), m_pColumns);
    layout->addLayout(counts);
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setAutoDefault(false);
    layout->addWidget(m_pEdit);
    connect(m_pEdit, &QPushButton::clicked, this, [this] {
        if (const Table::TableFormat* edited = m_pPicker->EditFormats(this))
            m_pFormat = edited;
    });
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(GetFormatList(), &QListWidget::currentRowChanged, this, [this] { m_pFormat = m_pPicker->OnSelect(); });
}

BOOL CreateTableDlg::OnInitDialog()
{
    // QSpinBox clamps to the range set in the constructor, so a given count of 300 shows, and
    // comes back, as 256.
    m_pRows->setValue(m_nRows);
    m_pColumns->setValue(m_nColumns);
    // No entry of the list chosen: the default the dialog was given stays.
    if (const Table::TableFormat* chosen = m_pPicker->Fill(m_pFormat))
        m_pFormat = chosen;
    m_pRows->setFocus();
    m_pRows->selectAll();
    return TRUE;
}

// Defined here because the unique_ptr needs the complete TableFormatPicker, which the header only
// declares.
CreateTableDlg::~CreateTableDlg() = default;

QListWidget* CreateTableDlg::GetFormatList() const
{
    return m_pPicker->GetList();
}

void CreateTableDlg::OnOK()
{
    m_nRows = m_pRows->value();
    m_nColumns = m_pColumns->value();
    VCResourceDialog::OnOK();
}
