/*
 * Chooses which pages are printed, in how many copies and in what order, and whether a merge
 * prints one pass per record. Edits go from the signal handlers to the sheet, or for merge records
 * to its DNDocPrintInfo, and ShowRange loads the controls back under m_bShowing. What is offered,
 * such as the current page, the selection and the merge box, is settled once in OnInitDialog.
 * ShowRange updates only the values.
 */
#include "dialogs/print/PrintRangePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <numeric>

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "document/print/DNDocPrintInfo.h"

PrintRangePage::PrintRangePage(CPrintBasePropertySheet& sheet) : CPropertyPage(0), m_rSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Pages");
    setObjectName(QStringLiteral("PrintRangePage"));
}

PrintRangePage::~PrintRangePage() = default;

BOOL PrintRangePage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Print range"), this);
    auto* ranges = new QVBoxLayout(group);
    m_pRange = new QButtonGroup(this);
    auto radio = [this, ranges, group](int type, const QString& text, const char* name) {
        auto* button = new QRadioButton(text, group);
        button->setObjectName(QLatin1String(name));
        // The button's id is the range type, so idClicked passes a value ready for the sheet and
        // ShowRange can find the button by type.
        m_pRange->addButton(button, type);
        ranges->addWidget(button);
        return button;
    };
    radio(VCPrintChoices::RangeAll, QStringLiteral("&All pages"), "rangeAll");
    radio(VCPrintChoices::RangePages, QStringLiteral("Pa&ges:"), "rangePages");
    m_pPages = new QLineEdit(group);
    m_pPages->setObjectName(QStringLiteral("pages"));
    ranges->addWidget(m_pPages);
    radio(VCPrintChoices::RangeCurrent, QStringLiteral("C&urrent page"), "rangeCurrent")
        ->setEnabled(m_rSheet.GetCurrentPage() > 0);
    radio(VCPrintChoices::RangeSelection, QStringLiteral("&Selection"), "rangeSelection")
        ->setEnabled(m_rSheet.HasSelection());
    radio(VCPrintChoices::RangeChosen, QStringLiteral("C&hosen chapters"), "rangeChosen")
        ->setVisible(m_rSheet.IsBookMode());
    // Visible in book mode only, and even then disabled until some chapters have been chosen.
    m_pRange->button(VCPrintChoices::RangeChosen)->setEnabled(!m_rSheet.GetSelectedPageRanges().empty());
    layout->addWidget(group);

    auto* form = new QFormLayout;
    m_pCopies = new QSpinBox(this);
    m_pCopies->setObjectName(QStringLiteral("copies"));
    // Set before the connection below, as raising the minimum moves the new box from 0 to 1 and
    // would otherwise set the copies on the sheet.
    m_pCopies->setRange(1, DNDocPrintInfo::kMaxCopies);
    form->addRow(QStringLiteral("&Copies:"), m_pCopies);
    m_pCollate = new QCheckBox(QStringLiteral("C&ollate"), this);
    m_pCollate->setObjectName(QStringLiteral("collate"));
    form->addRow(QString(), m_pCollate);
    m_pReverse = new QCheckBox(QStringLiteral("&Reverse order"), this);
    m_pReverse->setObjectName(QStringLiteral("reverse"));
    form->addRow(QString(), m_pReverse);
    m_pParity = new QComboBox(this);
    m_pParity->setObjectName(QStringLiteral("parity"));
    m_pParity->addItems({QStringLiteral("All sheets"), QStringLiteral("Odd sheets"), QStringLiteral("Even sheets")});
    form->addRow(QStringLiteral("Pr&int:"), m_pParity);
    layout->addLayout(form);
    // Asked once and kept for the label and the handler below, since PrintPropertySheet may have
    // to open a copy of the data source to answer.
    const int records = m_rSheet.GetMergeRecordCount();
    m_pRecords = new QCheckBox(QStringLiteral("One pass for each &merge record (%1 records)").arg(records), this);
    m_pRecords->setObjectName(QStringLiteral("mergeRecords"));
    m_pRecords->setVisible(records > 0);
    layout->addWidget(m_pRecords);
    layout->addStretch(1);

    connect(m_pRange, &QButtonGroup::idClicked, this, [this](int type) {
        if (m_bShowing)
            return;
        m_rSheet.SetPrintRangeType(type);
        ShowRange();
    });
    connect(m_pPages, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_bShowing)
            return;
        // The list must be stored before ShowRange runs. ShowRange compares the field with the
        // sheet's list and would put the old text back over what was just typed.
        m_rSheet.SetPageList(CString(text));
        // Typing a page list also selects the "Pages" button. Once it is selected, further typing
        // skips the refresh.
        if (m_rSheet.GetPrintRangeType() != VCPrintChoices::RangePages) {
            m_rSheet.SetPrintRangeType(VCPrintChoices::RangePages);
            ShowRange();
        }
    });
    connect(m_pCopies, &QSpinBox::valueChanged, this, [this](int copies) {
        if (!m_bShowing)
            m_rSheet.SetNumCopies(copies);
    });
    connect(m_pCollate, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bShowing)
            m_rSheet.SetCollate(on);
    });
    connect(m_pReverse, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bShowing)
            m_rSheet.SetReverse(on);
    });
    connect(m_pParity, &QComboBox::currentIndexChanged, this, [this](int parity) {
        // The row is the stored value: 0 for all sheets, 1 for odd and 2 for even.
        if (!m_bShowing)
            m_rSheet.SetOddEvenPages(parity);
    });
    connect(m_pRecords, &QCheckBox::toggled, this, [this, records](bool on) {
        if (m_bShowing || !m_rSheet.GetPrintInfo())
            return;
        std::vector<int> all;
        if (on) {
            // Ticking lists the records from zero, so 3 records give 0, 1, 2. Clearing the box
            // stores an empty list.
            all.resize(size_t(records));
            std::iota(all.begin(), all.end(), 0);
        }
        m_rSheet.GetPrintInfo()->SetDbaseEntries(std::move(all));
        m_rSheet.SettingsChanged();
    });
    ShowRange();
    return TRUE;
}

BOOL PrintRangePage::OnSetActive()
{
    ShowRange();
    return TRUE;
}

void PrintRangePage::ShowRange()
{
    if (!m_pRange)
        return;
    m_bShowing = true;
    // A type with no button yields null, and the current selection is then left alone.
    if (QAbstractButton* button = m_pRange->button(m_rSheet.GetPrintRangeType()))
        button->setChecked(true);
    // Rewriting an equal text would move the cursor to the end while the user is typing in the
    // field.
    if (m_pPages->text() != m_rSheet.GetPageList().ToQString())
        m_pPages->setText(m_rSheet.GetPageList().ToQString());
    m_pCopies->setValue(m_rSheet.GetNumCopies());
    m_pCollate->setChecked(m_rSheet.IsCollate());
    m_pReverse->setChecked(m_rSheet.IsReverse());
    m_pParity->setCurrentIndex(m_rSheet.GetOddEvenPages());
    if (DNDocPrintInfo* info = m_rSheet.GetPrintInfo())
        m_pRecords->setChecked(info->GetDbNumEntriesToPrint() > 1 || info->GetDbRecordID(0) >= 0);
    m_bShowing = false;
}
