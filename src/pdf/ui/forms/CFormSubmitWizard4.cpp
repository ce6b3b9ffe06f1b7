#include "pdf/ui/forms/CFormSubmitWizard4.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/CFormSubmitWizard2.h"

CFormSubmitWizard4::CFormSubmitWizard4(CFormSubmitWizard& wizard)
    : CFormSubmitWizardPage(IDD, wizard,
                            "Web address\nType the address of the page or script that takes the form's data.")
{
}

void CFormSubmitWizard4::BuildControls(QBoxLayout& layout)
{
    layout.addWidget(new QLabel(QStringLiteral("&Web address:"), this));
    m_pAddress = new QLineEdit(m_rWizard.m_strWebAddress.ToQString(), this);
    m_pAddress->setObjectName(QString::number(IDC_WEB_ADDRESS));
    layout.addWidget(m_pAddress);
}

LRESULT CFormSubmitWizard4::OnWizardNext()
{
    const QString address = m_pAddress ? m_pAddress->text() : QString();
    if (address.isEmpty())
        return Refuse(IDS_NO_WEB_ADDRESS, m_pAddress);
    m_rWizard.m_strWebAddress = CString(address);
    return 0;
}

LRESULT CFormSubmitWizard4::OnWizardBack()
{
    return LRESULT(CFormSubmitWizard2::IDD);
}
