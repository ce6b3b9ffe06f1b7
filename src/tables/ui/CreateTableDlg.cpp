#include "tables/ui/CreateTableDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/DialogText.h"
#include "tables/ui/TablePreviewHelper.h"

CreateTableDlg::CreateTableDlg(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* formatLabel = new QLabel(DialogText(IDC_FORMAT_LABEL), this);
    layout->addWidget(formatLabel);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_FORMAT_LIST));
    formatLabel->setBuddy(m_pList);
    layout->addWidget(m_pList);
    m_pDescription = new QLabel(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setWordWrap(true);
    layout->addWidget(m_pDescription);
    auto* preview = new QWidget(this);
    preview->setObjectName(QString::number(IDC_PREVIEW));
    preview->setMinimumSize(220, 110);
    layout->addWidget(preview);
    m_pPreview = std::make_unique<TablePreviewHelper>(document);
    m_pPreview->AttachPreview(preview);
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
    // The format editor is not offered yet.
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setEnabled(false);
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelectFormat(); });
}

BOOL CreateTableDlg::OnInitDialog()
{
    m_pRows->setValue(m_nRows);
    m_pColumns->setValue(m_nColumns);
    const Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    if (!m_pFormat && formats)
        m_pFormat = formats->GetDefaultFormat(false);
    if (formats)
        for (int i = 0; i < formats->GetCount(); ++i) {
            const Table::TableFormat* format = formats->GetAt(i);
            if (!format || format->IsCalendarFormat())
                continue;
            auto* item = new QListWidgetItem(format->GetName().ToQString(), m_pList);
            item->setData(Qt::UserRole, i);
            if (format == m_pFormat)
                m_pList->setCurrentItem(item);
        }
    OnSelectFormat();
    m_pRows->setFocus();
    m_pRows->selectAll();
    return TRUE;
}

void CreateTableDlg::OnSelectFormat()
{
    const Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    const QListWidgetItem* item = m_pList->currentItem();
    if (formats && item)
        m_pFormat = formats->GetAt(item->data(Qt::UserRole).toInt());
    m_pDescription->setText(m_pFormat ? m_pFormat->GetComment().ToQString() : QString());
    m_pPreview->ShowFormat(0, m_pFormat);
}

CreateTableDlg::~CreateTableDlg() = default;

void CreateTableDlg::OnOK()
{
    m_nRows = m_pRows->value();
    m_nColumns = m_pColumns->value();
    VCResourceDialog::OnOK();
}
