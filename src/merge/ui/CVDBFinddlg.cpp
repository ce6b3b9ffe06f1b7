/*
 * Lets the user pick a record by the text it holds in one chosen field. OnInitDialog fills the
 * combo and calls OnFieldChanged, which scans the whole database and rebuilds the list. Each row
 * carries its record index, and OnOK copies that index to m_nRecord for the caller. The database
 * is the caller's own object, held by reference.
 */
#include "merge/ui/CVDBFinddlg.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "merge/CVDBEdit.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

CVDBFinddlg::CVDBFinddlg(CVDBEdit& database, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_database(database), m_nRecord(database.GetCurrentIndex())
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* fieldLabel = new QLabel(DialogText(IDC_FIELD), this);
    layout->addWidget(fieldLabel);
    m_pField = new QComboBox(this);
    m_pField->setObjectName(QString::number(IDC_FIELD));
    fieldLabel->setBuddy(m_pField);
    layout->addWidget(m_pField);
    auto* recordLabel = new QLabel(DialogText(IDC_RECORD), this);
    layout->addWidget(recordLabel);
    m_pRecords = new QListWidget(this);
    m_pRecords->setObjectName(QString::number(IDC_RECORD));
    recordLabel->setBuddy(m_pRecords);
    layout->addWidget(m_pRecords);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pRecords, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

BOOL CVDBFinddlg::OnInitDialog()
{
    CVDBEdit::Values names;
    m_database.GetFieldNames(names);
    for (size_t i = 0; i < names.size(); ++i)
        m_pField->addItem(names[i].ToQString(), int(i));
    // Connected after the combo is filled, so the first item becoming current does not start a
    // scan.
    connect(m_pField, &QComboBox::currentIndexChanged, this, [this] { OnFieldChanged(); });
    if (m_pField->count() > 0)
        m_pField->setCurrentIndex(0);
    // Called outright because setCurrentIndex(0) emits nothing when index 0 is already current.
    OnFieldChanged();
    return TRUE;
}

void CVDBFinddlg::OnFieldChanged()
{
    m_pRecords->clear();
    const int field = m_pField->currentData().toInt();
    if (m_pField->currentIndex() < 0)
        return;
    // The scan moves the current record; the user's stays.
    const int current = m_database.GetCurrentIndex();
    CVDBEdit::Values values;
    for (int r = 0; r < m_database.GetRecordCount(); ++r) {
        m_database.SetCurrentIndex(r);
        if (!m_database.GetCurrentRecord(values) || field >= int(values.size()))
            continue;
        if (values[size_t(field)].IsEmpty())
            continue;
        auto* item = new QListWidgetItem(values[size_t(field)].ToQString(), m_pRecords);
        // Skipped records make row and record numbers differ: if record 1 is empty, row 1 holds
        // record 2.
        item->setData(Qt::UserRole, r);
    }
    m_database.SetCurrentIndex(current);
    if (m_pRecords->count() > 0)
        m_pRecords->setCurrentRow(0);
}

void CVDBFinddlg::OnOK()
{
    // With an empty list no item is current, and m_nRecord keeps the index taken at construction.
    if (QListWidgetItem* item = m_pRecords->currentItem())
        m_nRecord = item->data(Qt::UserRole).toInt();
    EndDialog(IDOK);
}
