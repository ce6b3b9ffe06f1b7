#include "pdf/ui/forms/CFormSubmitWizard5.h"

#include <algorithm>

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/CFormSubmitWizard3.h"
#include "pdf/ui/forms/CFormSubmitWizard4.h"

CFormSubmitWizard5::CFormSubmitWizard5(CFormSubmitWizard& wizard)
    : CFormSubmitWizardPage(IDD, wizard,
                            "Format\nChoose how the form's data is sent: as HTML form data, as FDF or XFDF, or "
                            "(to your own address) as the whole PDF.")
{
}

void CFormSubmitWizard5::BuildControls(QBoxLayout& layout)
{
    layout.addWidget(new QLabel(QStringLiteral("&Format:"), this));
    m_pFormat = new QComboBox(this);
    m_pFormat->setObjectName(QString::number(IDC_FORMAT));
    layout.addWidget(m_pFormat);
}

BOOL CFormSubmitWizard5::OnSetActive()
{
    const BOOL active = CFormSubmitWizardPage::OnSetActive();
    if (!m_pFormat)
        return active;
    m_pFormat->clear();
    for (const char* format : {"html", "fdf", "xfdf"})
        m_pFormat->addItem(QString::fromLatin1(format));
    if (m_rWizard.m_bOwnAddress)
        m_pFormat->addItem(QStringLiteral("pdf"));
    else if (m_strFormat == CString(u"pdf"))
        m_strFormat = CString(u"html");
    m_pFormat->setCurrentIndex(std::max(0, m_pFormat->findText(m_strFormat.ToQString())));
    return active;
}

LRESULT CFormSubmitWizard5::OnWizardNext()
{
    if (m_pFormat)
        m_strFormat = CString(m_pFormat->currentText());
    m_rWizard.m_strFormat = m_strFormat;
    return 0;
}

LRESULT CFormSubmitWizard5::OnWizardBack()
{
    return m_rWizard.m_bOwnAddress ? LRESULT(CFormSubmitWizard4::IDD) : LRESULT(CFormSubmitWizard3::IDD);
}
