/*
 * Lets the user choose the receiving account and the button kind, the choice that the wizard's
 * page sequence then follows. The constructor seeds the start fields from the history and the
 * remembered values, and OnInitDialog builds the controls and settles on a kind that is allowed
 * here. From then on OnKind copies the ticked button into the fields, and EnableAccount reads the
 * kind from there to grey the account controls. Check runs OnKind once more, validates the account
 * and updates the remembered values.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/ECommWizardText.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {

using K = PaypalKinds;

const char16_t kSection[] = u"Web";
const char16_t kAccountHistory[] = u"PayPalEmail%d";

// The default text serves K::CodeFragment, the radio kind without a case of its own.
const char16_t* RadioText(int kind)
{
    switch (kind) {
    case K::BuyNowForm:
        return u"Buy Now Form";
    case K::BuyNowLink:
        return u"Buy Now Link";
    case K::CartForm:
        return u"Add to Shopping Cart Form";
    case K::CartLink:
        return u"Add to Shopping Cart Link";
    case K::ViewCartLink:
        return u"View Shopping Cart Link";
    case K::DonationForm:
        return u"Donation Form";
    case K::DonationLink:
        return u"Donation Link";
    case K::SubscriptionForm:
        return u"Subscription Form";
    case K::SubscriptionLink:
        return u"Subscription Link";
    case K::CancelSubscriptionLink:
        return u"Cancel Subscription Link";
    default:
        return u"I want to paste in code from the PayPal Button Generator as an HTML fragment";
    }
}

// A range test, so it depends on the kinds from EncryptedButton to RepeatingArea keeping
// consecutive values.
bool IsPresetWithoutButton(int kind)
{
    return kind >= K::EncryptedButton && kind <= K::RepeatingArea;
}

} // namespace

PaypalButtonWizStart::PaypalButtonWizStart(PaypalButtonWizard& wizard, bool repeating)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizStart"));
    m_strTitle = LoadResString(wizard.IsLinkOnly() ? IDS_LINK_TITLE : IDS_OBJECT_TITLE);
    setWindowTitle(m_strTitle.ToQString());
    PaypalStartFields& start = wizard.GetFields().m_Start;
    // The limit of 1 fetches a single history entry, which becomes the account; with no history it
    // is empty.
    const std::vector<CString> accounts = VUIDlgUtils::LoadHistory(kSection, kAccountHistory, 1);
    start.m_strAccount = accounts.empty() ? CString() : accounts.front();
    start.m_bUseSiteDefault = PaypalButtonWizard::Remembered().m_Start.m_bUseSiteDefault;
    start.m_nKind = PaypalButtonWizard::Remembered().m_Start.m_nKind;
    // A repeating wizard accepts just the two repeating form kinds, so any other remembered kind
    // is replaced by the Buy Now one.
    if (repeating && start.m_nKind != K::RepeatingBuyNowForm && start.m_nKind != K::RepeatingCartForm)
        start.m_nKind = K::RepeatingBuyNowForm;
}

QRadioButton* PaypalButtonWizStart::GetKindButton(int kind) const
{
    // m_Radios runs parallel to kRadioKinds, so the index found in one is used in the other. The
    // result is also null before OnInitDialog has filled the slots.
    for (std::size_t i = 0; i < kRadioKinds.size(); ++i)
        if (kRadioKinds[i] == kind)
            return m_Radios[i];
    return nullptr;
}

BOOL PaypalButtonWizStart::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    PaypalStartFields& start = m_Wizard.GetFields().m_Start;
    auto* layout = new QVBoxLayout(this);
    m_pPrompt =
        new QLabel(QStringLiteral("PayPal account (email address or merchant id) to receive payment:"), this);
    layout->addWidget(m_pPrompt);
    m_pAccount = new QComboBox(this);
    m_pAccount->setEditable(true);
    m_pAccount->setObjectName(QString::number(IDC_ACCOUNT));
    ECommWizardText::FillHistoryAround(m_pAccount, kSection, kAccountHistory, start.m_strAccount);
    layout->addWidget(m_pAccount);
    m_pSiteDefault = new QCheckBox(QStringLiteral("Use the site default account"), this);
    m_pSiteDefault->setChecked(start.m_bUseSiteDefault);
    m_pSiteDefault->setObjectName(QString::number(IDC_SITE_DEFAULT));
    layout->addWidget(m_pSiteDefault);

    // Not exclusive by themselves, so that a repeating kind can stand with
    // none of them ticked; a click ticks one and clears the others.
    const bool linkOnly = m_Wizard.IsLinkOnly();
    const bool creating = m_Wizard.IsCreating();
    const int kind = start.m_nKind;
    for (std::size_t i = 0; i < kRadioKinds.size(); ++i) {
        const int radioKind = kRadioKinds[i];
        auto* radio = new QRadioButton(QString::fromUtf16(RadioText(radioKind)), this);
        radio->setAutoExclusive(false);
        radio->setObjectName(QString::number(IDC_FIRST_KIND + static_cast<int>(i)));
        bool enabled = false;
        // When an existing button is edited, it can only change within its own group. For a Buy
        // Now form, with creating and linkOnly both false, just the Buy Now and cart forms are
        // enabled; a donation or subscription form allows only itself, and a link allows the link
        // kinds.
        if (radioKind == K::BuyNowForm || radioKind == K::CartForm)
            enabled = !linkOnly && (creating || kind == K::BuyNowForm || kind == K::CartForm);
        else if (radioKind == K::DonationForm || radioKind == K::SubscriptionForm)
            enabled = !linkOnly && (creating || kind == radioKind);
        else if (radioKind == K::CodeFragment)
            enabled = !linkOnly && creating;
        else
            enabled = linkOnly || creating || K::IsLinkKind(kind);
        radio->setEnabled(enabled);
        connect(radio, &QRadioButton::clicked, this, [this, radio] {
            for (QRadioButton* other : m_Radios)
                if (other && other != radio)
                    other->setChecked(false);
            // Without auto-exclusion, a click on the ticked button would untick it, so it is
            // ticked again here. The clicked signal does not fire for setChecked, so the handler
            // does not call itself.
            radio->setChecked(true);
            OnKind();
        });
        m_Radios[i] = radio;
        layout->addWidget(radio);
    }
    layout->addStretch(1);

    // A kind whose button is disabled cannot stay. In a link-only wizard a remembered cart form
    // fails this test, the three form kinds tried first are disabled too, and the choice ends at
    // the Buy Now link.
    QRadioButton* own = GetKindButton(kind);
    const bool keep = (own && own->isEnabled()) || kind == K::CodeFragment || kind == K::None ||
                      IsPresetWithoutButton(kind);
    if (!keep) {
        if (GetKindButton(K::BuyNowForm)->isEnabled())
            start.m_nKind = K::BuyNowForm;
        else if (GetKindButton(K::DonationForm)->isEnabled())
            start.m_nKind = K::DonationForm;
        else if (GetKindButton(K::SubscriptionForm)->isEnabled())
            start.m_nKind = K::SubscriptionForm;
        else if (GetKindButton(K::BuyNowLink)->isEnabled())
            start.m_nKind = K::BuyNowLink;
        else
            start.m_nKind = K::None;
    }
    // Must come before OnKind below, which reads the kind back from the ticked button. A preset
    // kind without a button finds null here and leaves them all unticked.
    if (QRadioButton* chosen = GetKindButton(start.m_nKind))
        chosen->setChecked(true);
    // Connected only now, after the box got its first state, so the handler runs at the explicit
    // call below instead.
    connect(m_pSiteDefault, &QCheckBox::toggled, this, [this] { OnSiteDefault(); });
    OnKind();
    // For a database item the account text stays as it was filled above, even when the site
    // default is ticked.
    if (!m_Wizard.IsDatabaseItem())
        OnSiteDefault();
    return answer;
}

void PaypalButtonWizStart::OnKind()
{
    PaypalStartFields& start = m_Wizard.GetFields().m_Start;
    int kind = K::None;
    for (std::size_t i = 0; i < kRadioKinds.size(); ++i)
        if (m_Radios[i] && m_Radios[i]->isChecked()) {
            kind = kRadioKinds[i];
            break;
        }
    // A kind that has no button here stays until the user picks one.
    if (kind == K::None && IsPresetWithoutButton(start.m_nKind))
        kind = start.m_nKind;
    // Stored before the next two calls, since EnableAccount takes the kind from the fields.
    start.m_nKind = kind;
    m_Wizard.SetButtonsFor(IDD);
    EnableAccount();
}

void PaypalButtonWizStart::EnableAccount()
{
    const int kind = m_Wizard.GetFields().m_Start.m_nKind;
    const bool account = kind != K::EncryptedButton && kind != K::RepeatingArea;
    m_pPrompt->setEnabled(account);
    m_pSiteDefault->setEnabled(account);
    // With the site default ticked the account is shown but cannot be typed over.
    m_pAccount->setEnabled(account && !m_pSiteDefault->isChecked());
}

void PaypalButtonWizStart::OnSiteDefault()
{
    m_Wizard.GetFields().m_Start.m_bUseSiteDefault = m_pSiteDefault->isChecked();
    if (m_pSiteDefault->isChecked()) {
        const ECommConfigInfo* config =
            m_Wizard.GetDocument() ? m_Wizard.GetDocument()->GetECommConfig() : nullptr;
        // Without a document or a configuration the box becomes empty. Unticking does not bring
        // the former text back; what is shown stays as a starting point.
        m_pAccount->setCurrentText(config ? config->m_strPaypalEmail.ToQString() : QString());
    }
    EnableAccount();
}

BOOL PaypalButtonWizStart::OnSetActive()
{
    OnKind();
    return TRUE;
}

bool PaypalButtonWizStart::Check()
{
    // Brings the kind in the fields up to date with the buttons before it is judged.
    OnKind();
    PaypalStartFields& start = m_Wizard.GetFields().m_Start;
    // No kind ticked keeps the page without a message.
    if (start.m_nKind == K::None)
        return false;
    PaypalStartFields& remembered = PaypalButtonWizard::Remembered().m_Start;
    // A repeating area takes no account, so the account fields and the remembered site default
    // stay as they were.
    if (start.m_nKind != K::RepeatingArea) {
        const CString account(m_pAccount->currentText().trimmed());
        start.m_bUseSiteDefault = m_pSiteDefault->isChecked();
        // A typed account must not be blank, and trimming makes spaces alone count as blank. The
        // site default may be empty and is not added to the history.
        if (!start.m_bUseSiteDefault) {
            if (account.IsEmpty()) {
                VUIDlgUtils::InvalidInput(m_pAccount, IDS_ENTER_ACCOUNT);
                return false;
            }
            VUIDlgUtils::SaveHistory(account, kSection, kAccountHistory, VUIDlgUtils::kMaxHistory,
                                     m_pAccount);
        }
        start.m_strAccount = account;
        remembered.m_bUseSiteDefault = start.m_bUseSiteDefault;
    }
    remembered.m_nKind = start.m_nKind;
    return true;
}
