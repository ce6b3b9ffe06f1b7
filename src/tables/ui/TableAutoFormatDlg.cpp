#include "tables/ui/TableAutoFormatDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/DialogText.h"
#include "tables/ui/TablePreviewHelper.h"

TableAutoFormatDlg::TableAutoFormatDlg(DornelDoc* document, bool calendar, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_bCalendar(calendar)
{
    setWindowTitle(DialogText(IDD));
    setObjectName(QStringLiteral("TableAutoFormatDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(DialogText(IDC_FORMAT_LABEL), this);
    layout->addWidget(label);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_FORMAT_LIST));
    label->setBuddy(m_pList);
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
    m_pPreserve = new QCheckBox(DialogText(IDC_PRESERVE), this);
    m_pPreserve->setObjectName(QString::number(IDC_PRESERVE));
    layout->addWidget(m_pPreserve);
    // The format editor is not offered yet.
    m_pEdit = new QPushButton(DialogText(IDC_EDIT), this);
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->setEnabled(false);
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelectFormat(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

BOOL TableAutoFormatDlg::OnInitDialog()
{
    const Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    if (!m_pFormat && formats)
        m_pFormat = formats->GetDefaultFormat(m_bCalendar);
    const Table::TableFormat* current = m_pFormat;
    m_pList->clear();
    if (formats)
        for (int i = 0; i < formats->GetCount(); ++i) {
            const Table::TableFormat* format = formats->GetAt(i);
            if (!format || format->IsCalendarFormat() != m_bCalendar)
                continue;
            auto* item = new QListWidgetItem(format->GetName().ToQString(), m_pList);
            item->setData(Qt::UserRole, i);
            // The table keeps its own copy: the list's entry is the one of
            // the same GUID.
            if (current && format->MatchesGuid(current->GetGuid()))
                m_pList->setCurrentItem(item);
        }
    if (!m_pList->currentItem())
        m_pFormat = nullptr;
    OnSelectFormat();
    m_pPreserve->setChecked(false);
    m_pList->setFocus();
    return TRUE;
}

void TableAutoFormatDlg::OnSelectFormat()
{
    const Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    const QListWidgetItem* item = m_pList->currentItem();
    if (formats && item)
        m_pFormat = formats->GetAt(item->data(Qt::UserRole).toInt());
    m_pDescription->setText(m_pFormat ? m_pFormat->GetComment().ToQString() : QString());
    m_pPreview->ShowFormat(m_bCalendar ? 1 : 0, m_pFormat);
}

TableAutoFormatDlg::~TableAutoFormatDlg() = default;

void TableAutoFormatDlg::OnOK()
{
    m_bApplyAll = !m_pPreserve->isChecked();
    VCResourceDialog::OnOK();
}
