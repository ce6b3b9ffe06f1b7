#include "dialogs/hyperlink/WebHyperlinkSetupUserData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebEmailDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetEmail.h"
#include "model/Hyperlink.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/ui/services/DialogText.h"

namespace {


struct Detail
{
    UINT label;
    int index;
};

const Detail kDetails[] = {{5963, WebHyperlinkSetupUserData::WorkWeb},
                           {5957, WebHyperlinkSetupUserData::WorkEmail},
                           {5951, WebHyperlinkSetupUserData::HomeWeb},
                           {5946, WebHyperlinkSetupUserData::HomeEmail}};

} // namespace

WebHyperlinkSetupUserData::WebHyperlinkSetupUserData(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

CString WebHyperlinkSetupUserData::DetailLabel(int index)
{
    for (const Detail& detail : kDetails)
        if (detail.index == index)
            return LoadResString(detail.label);
    return CString();
}

void WebHyperlinkSetupUserData::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pDetail = Named(new QComboBox(box), IDC_DETAIL);
    fields->addRow(DialogText(IDC_DETAIL), m_pDetail);
    m_pLinksTo = Named(new QLineEdit(box), IDC_LINKS_TO);
    m_pLinksTo->setReadOnly(true);
    fields->addRow(DialogText(IDC_LINKS_TO), m_pLinksTo);
    m_pEmailSettings = Named(new QPushButton(DialogText(IDC_EMAIL_SETTINGS), box), IDC_EMAIL_SETTINGS);
    fields->addRow(m_pEmailSettings);
    layout->addWidget(box);
    layout->addStretch();
    // A frame cannot show an e-mail address.
    const bool frame = GetDialog()->GetMode() == 2;
    for (const Detail& detail : kDetails)
        if (!(frame && IsEmailDetail(detail.index)))
            m_pDetail->addItem(DialogText(detail.label), detail.index);
    const int index = m_pDetail->findData(m_nIndex);
    m_pDetail->setCurrentIndex(index < 0 ? 0 : index);
    OnSelectionChanged();
    m_bInitialised = true;
    connect(m_pDetail, &QComboBox::currentIndexChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pEmailSettings, &QPushButton::clicked, this, [this] { OnEmailSettings(); });
}

void WebHyperlinkSetupUserData::OnSelectionChanged()
{
    m_nIndex = m_pDetail->currentData().toInt();
    const CString value = GlyphFieldUserDetails::GetCurrentValueOfKind(m_nIndex);
    m_pLinksTo->setText(value.ToQString());
    const bool email = IsEmailDetail(m_nIndex);
    if (email)
        m_Link.m_strAddress = value;
    m_pEmailSettings->setEnabled(email);
    setToolTip(email ? MakeTooltip() : QString());
    WebHyperlinkSetup* dialog = GetDialog();
    if (m_bInitialised && dialog->GetSelectedPage() == this)
        dialog->UpdateControlPanel(!email);
}

QString WebHyperlinkSetupUserData::MakeTooltip() const
{
    return WebHyperlinkSetupInternetEmail::DescribeFields(m_Link);
}

void WebHyperlinkSetupUserData::OnEmailSettings()
{
    WebEmailDlg settings(false, this);
    settings.SetFields(m_Link.m_strAddress, m_Link.m_strCc, m_Link.m_strBcc, m_Link.m_strSubject, m_Link.m_strBody);
    if (settings.DoModal() != IDOK)
        return;
    // The address stays the user's own.
    m_Link.m_strCc = settings.m_strCc;
    m_Link.m_strBcc = settings.m_strBcc;
    m_Link.m_strSubject = settings.m_strSubject;
    m_Link.m_strBody = settings.m_strBody;
    setToolTip(MakeTooltip());
}

CString WebHyperlinkSetupUserData::ComposeTextLink() const
{
    return MailtoLink::ComposeUserDataText(m_nIndex, IsEmailDetail(m_nIndex), m_Link);
}

void WebHyperlinkSetupUserData::ParseTextLink(const CString& text)
{
    m_nIndex = MailtoLink::ParseUserDataText(text, WorkWeb, m_Link);
}

void WebHyperlinkSetupUserData::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    m_nIndex = link->GetUserDataIndex();
    if (IsEmailDetail(m_nIndex) && !link->GetText().IsEmpty())
        m_Link.ParseParameters(link->GetText());
}

void WebHyperlinkSetupUserData::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    (void)attribute;
    ParseTextLink(GetDialog()->m_strLinkString);
}

void WebHyperlinkSetupUserData::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    link->SetUserData(m_nIndex);
    if (IsEmailDetail(m_nIndex))
        link->SetLinkText(m_Link.m_strAddress.IsEmpty() ? CString() : m_Link.ComposeParameters());
}

void WebHyperlinkSetupUserData::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (attribute)
        attribute->SetString(ComposeTextLink());
}

void WebHyperlinkSetupUserData::GetLinkDescription(CString& text)
{
    text = DetailLabel(m_nIndex);
}

bool WebHyperlinkSetupUserData::Validate()
{
    if (m_pDetail)
        m_nIndex = m_pDetail->currentData().toInt();
    return true;
}

void WebHyperlinkSetupUserData::GetFrameDescription(CString& text)
{
    text = CString(u"IFrame displays user data");
}
