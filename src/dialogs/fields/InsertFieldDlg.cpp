#include "dialogs/fields/InsertFieldDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "merge/CVDB_MM_Provider.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CStringArray.h"

namespace {

// The record counters every source offers, in the order they are listed.
constexpr UINT kRecordFields[] = {3787, 3786, 3785, 3788};

QStringList SourceFieldNames(Story::CMailMergeProvider* source)
{
    QStringList names;
    if (!source)
        return names;
    for (UINT id : kRecordFields)
        names.append(LoadResString(id).ToQString());
    if (auto* database = dynamic_cast<CVDB_MM_Provider*>(source)) {
        CStringArray fields;
        database->GetFieldNames(fields);
        for (int i = 0; i < fields.GetSize(); ++i)
            names.append(fields.GetAt(i).ToQString());
    }
    return names;
}

} // namespace

InsertFieldDlg::InsertFieldDlg(Story::CMailMergeProvider* source, DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pSource(source), m_pDocument(document), m_pList(new QListWidget(this)),
      m_pInsert(new QPushButton(QStringLiteral("&Insert"), this))
{
    setWindowTitle(QStringLiteral("Insert Text Field"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Fields:"), this);
    label->setBuddy(m_pList);
    layout->addWidget(label);
    layout->addWidget(m_pList, 1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    m_pInsert->setObjectName(QString::number(IDOK));
    close->setObjectName(QString::number(IDCANCEL));
    m_pInsert->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pInsert);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_pInsert, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

BOOL InsertFieldDlg::OnInitDialog()
{
    FillList();
    m_pList->setFocus();
    return TRUE;
}

void InsertFieldDlg::FillList()
{
    const QStringList names = SourceFieldNames(m_pSource);
    if (m_bFilled && names == m_FieldNames)
        return;
    m_bFilled = true;
    m_FieldNames = names;
    m_pList->clear();
    m_pList->addItems(names);
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    m_pInsert->setEnabled(m_pList->count() > 0);
}

void InsertFieldDlg::OnOK()
{
    const QListWidgetItem* item = m_pList->currentItem();
    if (!item || !item->isSelected()) {
        OnCancel();
        return;
    }
    m_strFieldName = CString(item->text());
    EndDialog(IDOK);
}
