/*
 * Shows and edits how one printer is fed when both sides are printed by hand. The record comes
 * from CManualDuplexPrinterStore and is looked up again whenever the printer changes, the page is
 * shown or the wizard has run. ShowRecord copies it into the five lists, and OnListChanged copies
 * the lists back and saves at once, creating the record on the first change. A flag keeps these
 * two directions from triggering each other.
 */
#include "dialogs/print/CPrintDlgDuplex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "print/CManualDuplexPrinterSettings.h"
#include "print/CManualDuplexPrinterStore.h"
#include "print/IManualDuplexUI.h"

CPrintDlgDuplex::CPrintDlgDuplex() : CPropertyPage(IDD)
{
    // The program's setup wizard, through the windows it installed.
    m_runWizard = [](const CString& printerName, QWidget*) {
        // With no user interface registered the wizard counts as not run.
        IManualDuplexUI* ui = IManualDuplexUI::Get();
        return ui && ui->RunSetupWizard(printerName);
    };
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Duplex");
    // The title names its tab among the print dialog's options, with an
    // access key.
    setWindowTitle(QStringLiteral("&Duplex"));
    setObjectName(QStringLiteral("CPrintDlgDuplex"));
}

CPrintDlgDuplex::~CPrintDlgDuplex() = default;

BOOL CPrintDlgDuplex::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    // The printers here print one side; this is how a job gets two.
    m_pManual = new QCheckBox(QStringLiteral("Print on both sides by &hand (manual duplex)"), this);
    m_pManual->setObjectName(QString::number(IDC_MANUAL_DUPLEX));
    layout->addWidget(m_pManual);
    auto* form = new QFormLayout;
    // The list index is the very number stored in the record, so the order of the items is part of
    // the saved data: for the edge, 0 is Long and 1 is Short.
    auto list = [this, form](UINT id, const QString& label, const QStringList& items) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::number(id));
        combo->addItems(items);
        // Adding items to an empty combo box selects the first one. Clearing this before the
        // signal is connected keeps OnListChanged from running while the other lists are still
        // null.
        combo->setCurrentIndex(-1);
        form->addRow(label, combo);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnListChanged(); });
        return combo;
    };
    m_pFeed = list(IDC_FEED, QStringLiteral("Feed from:"), {QStringLiteral("Bottom"), QStringLiteral("Top")});
    m_pEdge =
        list(IDC_EDGE, QStringLiteral("Using edge:"), {QStringLiteral("Long"), QStringLiteral("Short")});
    m_pFace = list(IDC_FACE, QStringLiteral("Feed printed sheets:"),
                   {QStringLiteral("Face up"), QStringLiteral("Face down")});
    m_pOrder = list(IDC_ORDER, QStringLiteral("Print second side:"),
                    {QStringLiteral("Normal order"), QStringLiteral("Reverse order")});
    m_pRotation = list(IDC_ROTATION, QStringLiteral("Rotate second side:"),
                       {QStringLiteral("By 0 degrees"), QStringLiteral(" By 180 degrees")});
    layout->addLayout(form);
    m_pSetUp = new QPushButton(QStringLiteral("Set Up Manual Duplex"), this);
    m_pSetUp->setObjectName(QString::number(IDC_SETUP));
    connect(m_pSetUp, &QPushButton::clicked, this, [this] { OnSetUp(); });
    layout->addWidget(m_pSetUp, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return TRUE;
}

QComboBox* CPrintDlgDuplex::GetList(UINT id) const
{
    // Finds the list by the object name given in OnInitDialog, so it returns null before the
    // controls are built or for an unknown id.
    return findChild<QComboBox*>(QString::number(id));
}

void CPrintDlgDuplex::SetPrinter(const CString& deviceName)
{
    m_strPrinter = deviceName;
    // Refreshes at once, whether or not the page is visible.
    OnSetActive();
}

// False until the controls exist. The tick is not part of the printer's record, so changing the
// printer does not alter it.
bool CPrintDlgDuplex::IsManualDuplexChosen() const
{
    return m_pManual && m_pManual->isChecked();
}

void CPrintDlgDuplex::showEvent(QShowEvent* event)
{
    CPropertyPage::showEvent(event);
    OnSetActive();
}

BOOL CPrintDlgDuplex::OnSetActive()
{
    // Comes first because ShowRecord uses the lists without a null check.
    InitDialog();
    // Looks up without creating, so merely viewing a printer adds no record for it.
    m_pRecord = CManualDuplexPrinterStore::Instance().Find(m_strPrinter, false);
    ShowRecord();
    return TRUE;
}

void CPrintDlgDuplex::ShowRecord()
{
    // Each setCurrentIndex may emit a change. Without the flag, the first would make OnListChanged
    // store the previous printer's remaining values in this record.
    m_bShowing = true;
    m_pFeed->setCurrentIndex(m_pRecord ? m_pRecord->m_nFeed : -1);
    m_pEdge->setCurrentIndex(m_pRecord ? m_pRecord->m_nEdge : -1);
    m_pFace->setCurrentIndex(m_pRecord ? m_pRecord->m_nFace : -1);
    m_pOrder->setCurrentIndex(m_pRecord ? m_pRecord->m_nOrder : -1);
    m_pRotation->setCurrentIndex(m_pRecord ? m_pRecord->m_nRotation : -1);
    m_bShowing = false;
}

void CPrintDlgDuplex::OnListChanged()
{
    if (m_bShowing)
        return;
    CManualDuplexPrinterStore& store = CManualDuplexPrinterStore::Instance();
    // The user has made a first choice for a printer without a record, so one is created now.
    if (!m_pRecord)
        m_pRecord = store.Find(m_strPrinter, true);
    // An empty list leaves the record's value alone. If only Short is picked for a new record,
    // m_nEdge becomes 1 and the other fields keep what the record was created with.
    auto take = [](const QComboBox* list, int& value) {
        if (list->currentIndex() != -1)
            value = list->currentIndex();
    };
    take(m_pFeed, m_pRecord->m_nFeed);
    take(m_pEdge, m_pRecord->m_nEdge);
    take(m_pFace, m_pRecord->m_nFace);
    take(m_pOrder, m_pRecord->m_nOrder);
    take(m_pRotation, m_pRecord->m_nRotation);
    store.Save();
    // Fills the lists that were still empty with the values the record holds.
    ShowRecord();
}

void CPrintDlgDuplex::OnSetUp()
{
    // The runner can be replaced through SetWizardRunner, and an empty std::function would throw
    // when called.
    if (m_runWizard)
        m_runWizard(m_strPrinter, window());
    // A cancelled wizard leaves the printer as it was, without a record.
    m_pRecord = CManualDuplexPrinterStore::Instance().Find(m_strPrinter, false);
    ShowRecord();
}
