/*
 * Asks whether a double-sided document should go out on one side or by manual duplexing, and
 * whether to add a guide sheet. The choice and the guide flag live in members: OnInitDialog copies
 * them to the controls and OnOK copies them back, so callers read them after DoModal returns IDOK.
 */
#include "app/print/CManualDuplexAsk.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CManualDuplexAsk::CManualDuplexAsk(QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pOneSide(new QRadioButton(QStringLiteral("Print the document on one side of the paper only"), this)),
      m_pManual(new QRadioButton(
          QStringLiteral("Use manual duplexing to print the document on both sides of the paper "), this)),
      m_pGuideSheet(
          new QCheckBox(QStringLiteral("Print a guide sheet to aid in reinserting the paper"), this))
{
    setWindowTitle(QStringLiteral("Manual Duplex Printing"));
    setObjectName(QStringLiteral("CManualDuplexAsk"));
    m_pOneSide->setObjectName(QString::number(IDC_ONE_SIDE));
    m_pManual->setObjectName(QString::number(IDC_MANUAL_DUPLEX));
    m_pGuideSheet->setObjectName(QString::number(IDC_GUIDE_SHEET));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(
        QStringLiteral("You are about to print a double-sided document on a single-sided (simplex) printer."),
        this);
    question->setWordWrap(true);
    layout->addWidget(question);
    layout->addWidget(m_pOneSide);
    layout->addWidget(m_pManual);
    layout->addWidget(m_pGuideSheet);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
    // The guide sheet goes with manual duplexing only.
    connect(m_pOneSide, &QRadioButton::clicked, this, [this] { UpdateGuideSheet(); });
    // The clicked signal comes from the user only, not from setChecked, so OnInitDialog has to
    // call UpdateGuideSheet itself.
    connect(m_pManual, &QRadioButton::clicked, this, [this] { UpdateGuideSheet(); });
}

// A choice of 1 selects manual duplexing and any other value one side. The radio button must be
// set before UpdateGuideSheet, which reads it.
BOOL CManualDuplexAsk::OnInitDialog()
{
    (m_nChoice == 1 ? m_pManual : m_pOneSide)->setChecked(true);
    m_pGuideSheet->setChecked(m_bGuideSheet);
    UpdateGuideSheet();
    return TRUE;
}

// Only enables or disables the box; its tick survives a switch to one side and back.
void CManualDuplexAsk::UpdateGuideSheet()
{
    m_pGuideSheet->setEnabled(m_pManual->isChecked());
}

// Stores the answers before the base class ends the dialog. The guide flag is taken even when its
// box is disabled, so it can be true with choice 0 and has meaning only together with choice 1.
void CManualDuplexAsk::OnOK()
{
    m_nChoice = m_pManual->isChecked() ? 1 : 0;
    m_bGuideSheet = m_pGuideSheet->isChecked();
    VCResourceDialog::OnOK();
}
