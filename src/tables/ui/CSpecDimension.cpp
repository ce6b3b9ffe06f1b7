/*
 * A dialog that asks for one length. The constructor builds the label, unit edit and spin button
 * in code; OnInitDialog puts m_nLength into the edit and OnOK reads it back. A negative length
 * stands for no single value on the way in and on the way out.
 */
#include "tables/ui/CSpecDimension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <climits>

#include "document/DornelDoc.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

CSpecDimension::CSpecDimension(const CString& caption, const CString& label, DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent)
{
    setObjectName(QStringLiteral("CSpecDimension"));
    setWindowTitle(caption.ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pLabel = new QLabel(label.ToQString(), this);
    m_pLabel->setObjectName(QString::number(IDC_LABEL));
    m_pEdit = new VUIUnitEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_LENGTH));
    m_pLabel->setBuddy(m_pEdit);
    m_pSpin = new VUIUnitSpin(this);
    m_pSpin->setObjectName(QString::number(IDC_SPIN));
    m_pSpin->SetBuddy(m_pEdit);
    // Lengths show in the document's default units, or in points without a document, while the
    // limits below are given in document units.
    const VCUnit display(1, document ? document->GetDefaultUnits() : int(VCUnit::Points));
    const VCUnit minimum(0, VCUnit::DocumentUnits);
    // The upper limit matches the cast to int in OnOK, which could not hold more.
    const VCUnit maximum(INT_MAX, VCUnit::DocumentUnits);
    const VCUnit step(0, VCUnit::DocumentUnits);
    m_pEdit->Initialise(minimum, maximum, step, display);
    m_pEdit->EnableUnits();
    m_pSpin->Initialise(minimum, maximum, step, display);
    m_pSpin->EnableUnits();
    row->addWidget(m_pLabel);
    row->addWidget(m_pEdit, 1);
    row->addWidget(m_pSpin);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CSpecDimension::OnInitDialog()
{
    if (m_nLength < 0)
        m_pEdit->SetIndeterminate();
    else
        m_pEdit->SetValue(double(m_nLength));
    // Comes after the value is set, so that the selection covers it and typing replaces it.
    m_pEdit->setFocus();
    m_pEdit->selectAll();
    return TRUE;
}

void CSpecDimension::OnOK()
{
    // Adding 0.5 before the cast rounds to the nearest whole unit: 12.4 becomes 12 and 12.6
    // becomes 13.
    double value = 0;
    // Left empty (mixed), nothing is set.
    m_nLength = m_pEdit->GetValue(value) ? int(value + 0.5) : -1;
    VCResourceDialog::OnOK();
}
