/*
 * Shows a shopping cart action as read-only text and lets an installed wizard change it. The page
 * owns copies of the name-value list and the action: the load methods fill them, OnWizard replaces
 * them when the runner succeeds, and UpdateLink or StoreTextLink passes both on. The runner is one
 * static function shared by the pages, so it has to be installed before OnInitPage for the button
 * to be enabled.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupEComm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/ui/services/DialogText.h"

namespace {

WebHyperlinkSetupEComm::WizardRunner& Runner()
{
    // Created on first use, so SetWizardRunner works even when it is called during static
    // initialisation in another source file.
    static WebHyperlinkSetupEComm::WizardRunner runner;
    return runner;
}

} // namespace

void WebHyperlinkSetupEComm::SetWizardRunner(WizardRunner runner)
{
    Runner() = std::move(runner);
}

WebHyperlinkSetupEComm::WebHyperlinkSetupEComm(DornelDoc* document, WebHyperlinkSetup* dialog, Spread* sourceSpread)
    : WebHyperlinkSetupPage(document, IDD, dialog), m_pSourceSpread(sourceSpread),
      m_pValues(std::make_unique<NameValueList>()), m_pAction(std::make_unique<ECommActionInfo>())
{
}

WebHyperlinkSetupEComm::~WebHyperlinkSetupEComm() = default;

CString WebHyperlinkSetupEComm::ProviderName(int provider)
{
    switch (provider) {
    case 1: return CString(u"PayPal");
    case 2: return CString(u"RomanCart");
    case 3: return CString(u"Mal's-E");
    default: return CString();
    }
}

void WebHyperlinkSetupEComm::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* fields = new QFormLayout(box);
    m_pCart = Named(new QLineEdit(box), IDC_CART);
    m_pCart->setReadOnly(true);
    m_pCart->setText(m_pAction->m_strDescription.ToQString());
    fields->addRow(DialogText(IDC_CART), m_pCart);
    m_pWizard = Named(new QPushButton(DialogText(IDC_WIZARD), box), IDC_WIZARD);
    // Read once, while the page is built; a runner installed later does not enable this button.
    m_pWizard->setEnabled(static_cast<bool>(Runner()));
    connect(m_pWizard, &QPushButton::clicked, this, [this] { OnWizard(); });
    fields->addRow(m_pWizard);
    layout->addWidget(box);
    layout->addStretch();
}

void WebHyperlinkSetupEComm::OnWizard()
{
    // Calling an empty std::function throws, so the runner is checked again here.
    if (!Runner())
        return;
    // The wizard works on copies. When it returns false they are dropped, and the list and the
    // action stay a matching pair.
    NameValueList values(*m_pValues);
    ECommActionInfo action(*m_pAction);
    if (!Runner()(GetDocument(), m_pSourceSpread, values, action, this))
        return;
    *m_pValues = values;
    *m_pAction = action;
    m_pCart->setText(m_pAction->m_strDescription.ToQString());
}

void WebHyperlinkSetupEComm::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    // A part that the link lacks leaves the page's own copy unchanged; the list and the action are
    // checked separately.
    if (link->GetNameValueList())
        *m_pValues = *link->GetNameValueList();
    if (link->GetECommActionInfo())
        *m_pAction = *link->GetECommActionInfo();
}

void WebHyperlinkSetupEComm::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(attribute);
    if (!proxy)
        return;
    if (proxy->GetNameValueList())
        *m_pValues = *proxy->GetNameValueList();
    if (proxy->GetECommActionInfo())
        *m_pAction = *proxy->GetECommActionInfo();
}

void WebHyperlinkSetupEComm::UpdateLink(Hyperlink* link)
{
    // The link gets plain pointers; the page remains the owner of both objects.
    if (link)
        link->SetECommAction(m_pValues.get(), m_pAction.get());
}

void WebHyperlinkSetupEComm::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (attribute)
        attribute->SetECommAction(m_pValues.get(), m_pAction.get());
}

void WebHyperlinkSetupEComm::GetLinkDescription(CString& text)
{
    // A provider number that ProviderName does not list has an empty name, so the text then starts
    // with the colon.
    text = ProviderName(m_pAction->m_nProvider) + u": " + m_pAction->m_strDescription;
}
