/*
 * Edits a submit action whose single URL stands for one of two routes. OnInitDialog splits the URL
 * into a form ID or a plain web address, ShowRoute refits the controls whenever the route changes,
 * and Apply joins the parts into a URL again. m_bService names the route now on display, and so
 * which of the two stored texts the address box belongs to.
 */
#include "pdf/ui/forms/FormSubmitActionDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormSubmitAddress.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/HTMLExport.h"

namespace {
// Index of the last export method in the list, which the form service route does not offer.
constexpr int kPdfFormat = 3;
} // namespace

FormSubmitActionDlg::FormSubmitActionDlg() : FormActionDlg(IDD) {}

BOOL FormSubmitActionDlg::OnInitDialog()
{
    CString url;
    GetAction()->GetURL(url);
    m_bService = FormSubmitAddress::Read(CFormSubmitWizard::GetRedirectAddress(), url, m_strFormId);
    if (!m_bService)
        m_strWebAddress = url;

    m_pService = AddCheck(IDC_USE_SERVICE, QStringLiteral("Use the &form service"), m_bService);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QString::number(IDC_ADDRESS_LABEL));
    Layout().addWidget(m_pLabel);
    m_pAddress = new QLineEdit(this);
    m_pAddress->setObjectName(QString::number(IDC_ADDRESS));
    m_pLabel->setBuddy(m_pAddress);
    Layout().addWidget(m_pAddress);
    m_pInformation = new QPushButton(QStringLiteral("About the form &service..."), this);
    m_pInformation->setObjectName(QString::number(IDC_INFORMATION));
    connect(m_pInformation, &QPushButton::clicked, this,
            [] { LaunchBrowser(CFormSubmitWizard::GetGatewayAddress(), CString()); });
    Layout().addWidget(m_pInformation, 0, Qt::AlignRight);
    Layout().addWidget(new QLabel(QStringLiteral("E&xport format:"), this));
    m_pFormat = new QComboBox(this);
    m_pFormat->setObjectName(QString::number(IDC_FORMAT));
    Layout().addWidget(m_pFormat);

    m_pFields = AddFieldChoice(QStringLiteral("Se&lected fields:"), m_pWhich);

    int method = 0;
    GetAction()->GetExportMethod(method);
    // Fills the format list, so it must run before an index is chosen.
    ShowRoute(m_bService);
    // The service list ends at 2, so a stored 3 goes to the first format here; the clamp alone
    // would turn it into 2.
    if (m_bService && method == kPdfFormat)
        method = 0;
    m_pFormat->setCurrentIndex(std::clamp(method, 0, m_pFormat->count() - 1));
    // m_bService still holds the old route here, so the typed text is saved under the route being
    // left. The format is read before ShowRoute clears the list. Switching to the service turns
    // format 3 into 0, while 2 stays 2.
    connect(m_pService, &QCheckBox::toggled, this, [this](bool on) {
        (m_bService ? m_strFormId : m_strWebAddress) = CString(m_pAddress->text());
        const int format = m_pFormat->currentIndex();
        ShowRoute(on);
        m_pFormat->setCurrentIndex(on && format == kPdfFormat ? 0 : std::max(0, format));
    });
    return TRUE;
}

void FormSubmitActionDlg::ShowRoute(bool service)
{
    m_bService = service;
    m_pFormat->clear();
    // Lists methods 0 to 2 for the service and 0 to 3 for a web address, so a list index is also
    // the method number.
    for (int i = 0; i <= kPdfFormat - (service ? 1 : 0); ++i)
        m_pFormat->addItem(FormActionTables::ExportMethodName(i).ToQString());
    m_pLabel->setText(LoadResString(service ? IDS_FORM_ID_LABEL : IDS_ADDRESS_LABEL).ToQString());
    m_pInformation->setEnabled(service);
    m_pAddress->setText((service ? m_strFormId : m_strWebAddress).ToQString());
}

BOOL FormSubmitActionDlg::Apply()
{
    const CString typed(m_pAddress->text());
    // Checked before the action is touched, so a refused entry changes nothing in it.
    if (typed.IsEmpty())
        return Refuse(m_bService ? IDS_NO_FORM_ID : IDS_NO_ADDRESS, m_pAddress);
    GetAction()->SetURL(m_bService ? FormSubmitAddress::Build(CFormSubmitWizard::GetRedirectAddress(), typed) : typed);
    GetAction()->SetExportMethod(std::max(0, m_pFormat->currentIndex()));
    StoreFieldChoice(m_pWhich, m_pFields);
    return TRUE;
}
