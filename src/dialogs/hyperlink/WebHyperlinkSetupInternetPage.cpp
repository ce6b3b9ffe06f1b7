/*
 * Edits the address of an internet page. The page keeps no copy of its own: LoadLink, Validate,
 * UpdateLink and GetLinkDescription work on the dialog's m_strLinkString, and text typed in the
 * box reaches it only through Validate. The box is filled once, in OnInitPage, so a link has to be
 * loaded before that.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "model/Hyperlink.h"
#include "model/links/ScriptUrl.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
};

// FillHistory and SaveHistory must get the same pattern, section and limit, or saved addresses
// would not be found again.
const char16_t kHistory[] = u"UrlHistory%d";

} // namespace

WebHyperlinkSetupInternetPage::WebHyperlinkSetupInternetPage(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

void WebHyperlinkSetupInternetPage::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pUrl = Named(new QComboBox(box), IDC_URL);
    m_pUrl->setEditable(true);
    fields->addRow(DialogText(IDC_URL), m_pUrl);
    layout->addWidget(box);
    layout->addStretch();
    WebHyperlinkSetup* dialog = GetDialog();
    VUIDlgUtils::FillHistory(m_pUrl, LoadResString(IDS_WEB_SECTION), CString(kHistory), MaxUrlHistory);
    // The start text stands in the box unless the dialog already holds a non-empty address of this
    // link type; a string left by another type is not shown as an address.
    m_pUrl->setEditText(DialogText(IDS_URL_START));
    if (dialog->GetLinkType() == Hyperlink::InternetPage && !dialog->m_strLinkString.IsEmpty())
        m_pUrl->setEditText(dialog->m_strLinkString.ToQString());
}

void WebHyperlinkSetupInternetPage::LoadLink(const Hyperlink* link)
{
    if (link)
        GetDialog()->m_strLinkString = link->GetLinkText();
}

void WebHyperlinkSetupInternetPage::UpdateLink(Hyperlink* link)
{
    if (link)
        link->SetURL(GetDialog()->m_strLinkString);
}

void WebHyperlinkSetupInternetPage::GetLinkDescription(CString& text)
{
    text = LoadResString(IDS_URL_DESCRIPTION) + GetDialog()->m_strLinkString;
}

bool WebHyperlinkSetupInternetPage::Validate()
{
    if (!m_pUrl)
        return true;
    const CString url(m_pUrl->currentText());
    // An address that runs script would run in every visitor's browser.
    if (IsScriptUrl(url)) {
        VUIDlgUtils::InvalidInput(m_pUrl, IDS_SCRIPT_URL_REFUSED);
        return false;
    }
    // Reached only by an address that passed the check, so a refused one changes neither the link
    // string nor the history.
    GetDialog()->m_strLinkString = url;
    VUIDlgUtils::SaveHistory(url, LoadResString(IDS_WEB_SECTION), CString(kHistory), MaxUrlHistory, m_pUrl);
    m_pUrl->setEditText(url.ToQString());
    return true;
}

void WebHyperlinkSetupInternetPage::GetFrameDescription(CString& text)
{
    text = CString(u"IFrame displays an internet page");
}
