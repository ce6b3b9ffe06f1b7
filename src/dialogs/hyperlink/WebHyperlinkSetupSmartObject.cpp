/*
 * Edits a link to a Smart Object, whose hash, name and display type are kept in the dialog between
 * loading and storing. LoadLink copies them from the link to the dialog, and OnInitPage takes them
 * into the page's own members. Validate writes those members back together with a newly built
 * address, which StoreLink and UpdateLink then put into a link.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupSmartObject.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "model/Hyperlink.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogText.h"

WebHyperlinkSetupSmartObject::WebHyperlinkSetupSmartObject(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

// Builds the address from the server name in the registry, under "Misc" and "VwrUri", and adds the
// hash as the uid parameter. A hash of "ab12" makes it end in "uid=ab12".
CString WebHyperlinkSetupSmartObject::EmbedUrl(const CString& hash)
{
    CString server;
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(2))
        server = registry->GetString(CString(u"Misc"), CString(u"VwrUri"), CString());
    CString url;
    url.Format(u"http://%s/embed.php?uid=%s", server, hash);
    return url;
}

void WebHyperlinkSetupSmartObject::OnInitPage()
{
    WebHyperlinkSetup* dialog = GetDialog();
    // Validate writes these copies back to the dialog, so they have to be taken before it runs.
    m_strName = dialog->m_strVWRName;
    m_strHash = dialog->m_strVWRHash;
    m_nFeedHandling = dialog->m_iVwrType;
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* inner = new QVBoxLayout(box);
    m_pChoose = Named(new QPushButton(m_strName.IsEmpty() ? DialogText(IDC_CHOOSE) : m_strName.ToQString(), box),
                      IDC_CHOOSE);
    // The web-service dialog is not part of the program yet.
    m_pChoose->setEnabled(false);
    inner->addWidget(m_pChoose);
    m_pFeedHandling = Named(new QComboBox(box), IDC_FEED_HANDLING);
    m_pFeedHandling->addItems(DialogText(IDS_FEED_HANDLING).split(u';'));
    // Limits the selection to the entries 0 to 2; a stored 5 shows as 2.
    m_pFeedHandling->setCurrentIndex(std::clamp(m_nFeedHandling, 0, 2));
    const int mode = dialog->GetMode();
    m_pFeedHandling->setVisible(mode == 3 || mode == 7);
    inner->addWidget(m_pFeedHandling);
    layout->addWidget(box);
    layout->addStretch();
}

void WebHyperlinkSetupSmartObject::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    WebHyperlinkSetup* dialog = GetDialog();
    dialog->m_strLinkString = link->GetLinkText();
    dialog->m_strVWRHash = link->m_strVWRHash;
    dialog->m_strVWRName = link->m_strVWRName;
    dialog->m_iVwrType = link->m_iVwrType;
}

// Sets just the address, as a plain URL. UpdateLink marks the link as a Smart Object and also
// fills in hash, name and type.
void WebHyperlinkSetupSmartObject::StoreLink(Hyperlink* link)
{
    if (link)
        link->SetURL(GetDialog()->m_strLinkString);
}

void WebHyperlinkSetupSmartObject::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    WebHyperlinkSetup* dialog = GetDialog();
    link->SetSmartObject(dialog->m_strLinkString);
    link->m_strVWRHash = dialog->m_strVWRHash;
    link->m_strVWRName = dialog->m_strVWRName;
    link->m_iVwrType = dialog->m_iVwrType;
}

void WebHyperlinkSetupSmartObject::GetLinkDescription(CString& text)
{
    text = LoadResString(IDS_DESCRIPTION) + GetDialog()->m_strVWRName;
}

bool WebHyperlinkSetupSmartObject::Validate()
{
    WebHyperlinkSetup* dialog = GetDialog();
    const int mode = dialog->GetMode();
    // The combo is visible only in these two modes. In the others it is not read, so a loaded
    // value outside 0 to 2 passes through unchanged.
    if (m_pFeedHandling && (mode == 3 || mode == 7))
        m_nFeedHandling = m_pFeedHandling->currentIndex();
    // The address is rebuilt from the hash each time, so one loaded from the link is replaced
    // here.
    dialog->m_strLinkString = EmbedUrl(m_strHash);
    dialog->m_strVWRHash = m_strHash;
    dialog->m_strVWRName = m_strName;
    dialog->m_iVwrType = m_nFeedHandling;
    return true;
}

void WebHyperlinkSetupSmartObject::GetFrameDescription(CString& text)
{
    text = CString(u"IFrame display a Smart Object");
}
