/*
 * Runs the submit button wizard and works out the form service's addresses. DoModal makes the six
 * pages on first use. The pages share the wizard's public fields: the route page and the form ID
 * page write their answers there and return the dialog ID of the page to show next.
 */
#include "pdf/ui/forms/CFormSubmitWizard.h"

#include <QUrl>

#include "pdf/ui/forms/CFormSubmitWizard1.h"
#include "pdf/ui/forms/CFormSubmitWizard2.h"
#include "pdf/ui/forms/CFormSubmitWizard3.h"
#include "pdf/ui/forms/CFormSubmitWizard4.h"
#include "pdf/ui/forms/CFormSubmitWizard5.h"
#include "pdf/ui/forms/CFormSubmitWizard6.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "web/export/WebResourcesHost.h"

namespace {

constexpr UINT IDS_MISC = 34964;

CString ServiceAddress(const char16_t* name)
{
    // The user's registry is asked for only when the application registry exists; without it the
    // value is empty, and so is the address.
    VCRegistry* registry = VCAppRegistry::Instance() ? VCAppRegistry::User() : nullptr;
    const QString value =
        registry ? registry->GetString(LoadResString(IDS_MISC), CString(name), CString()).ToQString().trimmed()
                 : QString();
    // An empty value or one with a scheme is returned as it stands, without asking for the host.
    if (value.isEmpty() || !QUrl(value).scheme().isEmpty())
        return CString(value);
    const QString host = WebResourcesHost().ToQString();
    if (host.isEmpty())
        return CString();
    // One leading slash is dropped because the pattern supplies its own, so "/forms" and "forms"
    // give the same address.
    return CString(QStringLiteral("http://%1/%2").arg(host, value.startsWith(QLatin1Char('/')) ? value.mid(1) : value));
}

} // namespace

CFormSubmitWizard::CFormSubmitWizard(UINT captionId, QWidget* parent) : VUIPropSheet(captionId, parent, 0)
{
    setObjectName(QStringLiteral("CFormSubmitWizard"));
}

CFormSubmitWizard::~CFormSubmitWizard()
{
    // m_pages is destroyed before the base class, so the sheet must let go of the pages here. If
    // DoModal never ran, there are none to remove.
    for (const auto& page : m_pages)
        RemovePage(page.get());
}

INT_PTR CFormSubmitWizard::DoModal()
{
    // Built once, so a second DoModal neither adds the pages twice nor loses the choices they
    // hold.
    if (m_pages.empty()) {
        m_pages.push_back(std::make_unique<CFormSubmitWizard1>(*this));
        m_pages.push_back(std::make_unique<CFormSubmitWizard2>(*this));
        m_pages.push_back(std::make_unique<CFormSubmitWizard3>(*this));
        m_pages.push_back(std::make_unique<CFormSubmitWizard4>(*this));
        m_pages.push_back(std::make_unique<CFormSubmitWizard5>(*this));
        m_pages.push_back(std::make_unique<CFormSubmitWizard6>(*this));
        for (const auto& page : m_pages)
            AddPage(page.get());
    }
    SetWizardMode();
    SetHelpId(0);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    return VUIPropSheet::DoModal();
}

CString CFormSubmitWizard::GetRedirectAddress()
{
    return ServiceAddress(u"FormSubmitRedirectURL");
}

CString CFormSubmitWizard::GetGatewayAddress()
{
    return ServiceAddress(u"FormSubmitGatewayURL");
}
