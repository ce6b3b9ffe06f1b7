/*
 * Edits a mailto link through an address box and a button that opens the e-mail settings dialog
 * for all fields. m_Link holds the value: LoadLink or LoadTextLink parses it, typing and
 * OnSettings change it, and UpdateLink or StoreTextLink composes it back into one string.
 * OnInitPage copies the address into the box once, so loading has to come before InitPage. The
 * tooltip shows the fields the page has no boxes for.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupInternetEmail.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebEmailDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "model/Hyperlink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

enum : UINT
{
    IDS_WEB_SECTION = 4880,
    IDS_TO = 2313,
    IDS_CC = 2309,
    IDS_BCC = 2307,
    IDS_SUBJECT = 2312,
    IDS_BODY = 2308,
};

} // namespace

WebHyperlinkSetupInternetEmail::WebHyperlinkSetupInternetEmail(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

void WebHyperlinkSetupInternetEmail::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pAddress = Named(new QComboBox(box), IDC_ADDRESS);
    m_pAddress->setEditable(true);
    m_pAddress->lineEdit()->setMaxLength(MaxAddressLength);
    fields->addRow(DialogText(IDC_ADDRESS), m_pAddress);
    m_pSettings = Named(new QPushButton(DialogText(IDC_SETTINGS), box), IDC_SETTINGS);
    fields->addRow(m_pSettings);
    layout->addWidget(box);
    layout->addStretch();
    VUIDlgUtils::FillHistory(m_pAddress, LoadResString(IDS_WEB_SECTION), CString(u"EMailHistory%d"), MaxEmailHistory);
    m_pAddress->setEditText(GetDialog()->GetLinkType() == Hyperlink::Email ? m_Link.m_strAddress.ToQString()
                                                                           : QString());
    setToolTip(MakeTooltip());
    // Connected only after the box is filled, so filling it from the history does not overwrite
    // the loaded m_Link.
    connect(m_pAddress, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        m_Link.m_strAddress = CString(text);
        setToolTip(MakeTooltip());
    });
    connect(m_pSettings, &QPushButton::clicked, this, [this] { OnSettings(); });
}

// Without an address the text is empty, even if a subject is set. Otherwise the To line comes
// first, followed by a line for each non-empty field: an address with only a subject gives two
// lines. The address is shown as it is, while the other fields go through DecodeField because
// m_Link keeps them in stored form.
QString WebHyperlinkSetupInternetEmail::DescribeFields(const MailtoLink& link)
{
    if (link.m_strAddress.IsEmpty())
        return QString();
    QString text = DialogText(IDS_TO) + QStringLiteral(": ") + link.m_strAddress.ToQString();
    const std::pair<UINT, const CString*> rows[] = {{IDS_CC, &link.m_strCc},
                                                    {IDS_BCC, &link.m_strBcc},
                                                    {IDS_SUBJECT, &link.m_strSubject},
                                                    {IDS_BODY, &link.m_strBody}};
    for (const auto& [label, field] : rows)
        if (!field->IsEmpty())
            text += u'\n' + DialogText(label) + QStringLiteral(": ") + MailtoLink::DecodeField(*field).ToQString();
    return text;
}

void WebHyperlinkSetupInternetEmail::OnSettings()
{
    WebEmailDlg settings(true, this);
    // The address comes from the box, the other fields from m_Link, their one place on this page.
    settings.SetFields(CString(m_pAddress->currentText()), m_Link.m_strCc, m_Link.m_strBcc, m_Link.m_strSubject,
                       m_Link.m_strBody);
    if (settings.DoModal() != IDOK)
        return;
    m_Link.m_strAddress = settings.m_strTo;
    m_Link.m_strCc = settings.m_strCc;
    m_Link.m_strBcc = settings.m_strBcc;
    m_Link.m_strSubject = settings.m_strSubject;
    m_Link.m_strBody = settings.m_strBody;
    VUIDlgUtils::FillHistory(m_pAddress, LoadResString(IDS_WEB_SECTION), CString(u"EMailHistory%d"), MaxEmailHistory);
    m_pAddress->setEditText(m_Link.m_strAddress.ToQString());
    setToolTip(MakeTooltip());
}

void WebHyperlinkSetupInternetEmail::LoadLink(const Hyperlink* link)
{
    if (link)
        m_Link = MailtoLink::Parse(link->GetEmail());
}

void WebHyperlinkSetupInternetEmail::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    (void)attribute;
    // The attribute is not read: the string is taken from the dialog, which must hold it by now.
    m_Link = MailtoLink::Parse(GetDialog()->m_strLinkString);
}

void WebHyperlinkSetupInternetEmail::UpdateLink(Hyperlink* link)
{
    if (link)
        link->SetEmail(m_Link.Compose());
}

void WebHyperlinkSetupInternetEmail::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (attribute)
        attribute->SetString(m_Link.Compose());
}

void WebHyperlinkSetupInternetEmail::GetLinkDescription(CString& text)
{
    text = LoadResString(IDS_DESCRIPTION) + m_Link.m_strAddress;
}

// A page without controls has nothing typed to check and passes with m_Link as loaded. A refused
// address list returns before the history is written.
bool WebHyperlinkSetupInternetEmail::Validate()
{
    if (!m_pAddress)
        return true;
    CString address(m_pAddress->currentText());
    if (!WebEmailDlg::TestAddressList(address, true, window()))
        return false;
    m_Link.m_strAddress = address;
    VUIDlgUtils::SaveHistory(address, LoadResString(IDS_WEB_SECTION), CString(u"EMailHistory%d"), MaxEmailHistory,
                             m_pAddress);
    // The box was also handed to SaveHistory, so the checked text is put back from the local copy.
    m_pAddress->setEditText(address.ToQString());
    return true;
}
