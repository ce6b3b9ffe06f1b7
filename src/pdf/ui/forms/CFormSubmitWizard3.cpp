/*
 * Takes the form ID and passes it to the wizard. The edit starts with the ID the wizard already
 * holds, and OnWizardNext stores the new one and goes on to the format-side page
 * CFormSubmitWizard5, unless the edit is empty.
 */
#include "pdf/ui/forms/CFormSubmitWizard3.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/CFormSubmitWizard5.h"
#include "web/export/HTMLExport.h"

CFormSubmitWizard3::CFormSubmitWizard3(CFormSubmitWizard& wizard)
    : CFormSubmitWizardPage(IDD, wizard,
                            "Form ID\nType the form ID the form service gave you. Without one, sign up on the "
                            "service's page first.")
{
}

void CFormSubmitWizard3::BuildControls(QBoxLayout& layout)
{
    layout.addWidget(new QLabel(QStringLiteral("Form &ID:"), this));
    m_pFormId = new QLineEdit(m_rWizard.m_strFormId.ToQString(), this);
    m_pFormId->setObjectName(QString::number(IDC_FORM_ID));
    layout.addWidget(m_pFormId);
    auto* gateway = new QPushButton(QStringLiteral("&Get a Form ID..."), this);
    gateway->setObjectName(QString::number(IDC_GATEWAY));
    // The address is looked up at each click, not when the page is built.
    connect(gateway, &QPushButton::clicked, this,
            [] { LaunchBrowser(CFormSubmitWizard::GetGatewayAddress(), CString()); });
    layout.addWidget(gateway);
}

LRESULT CFormSubmitWizard3::OnWizardNext()
{
    const QString id = m_pFormId ? m_pFormId->text() : QString();
    // Only an empty text is refused, and the wizard's stored ID then stays as it was. A page whose
    // controls are not built counts as empty too.
    if (id.isEmpty())
        return Refuse(IDS_NO_FORM_ID, m_pFormId);
    m_rWizard.m_strFormId = CString(id);
    return LRESULT(CFormSubmitWizard5::IDD);
}
