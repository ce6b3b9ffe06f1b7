/*
 * Builds the wizard's first page and decides which page follows it. The constructor seeds the
 * wizard's shared MalsButtonFields from remembered choices, and OnInitDialog later shows whatever
 * those fields then hold, so a load made in between wins over the seeds. Each change of kind runs
 * OnKind, which stores the kind and refreshes the buttons and the account controls. Check writes
 * the account back to the fields and remembers it for the next wizard.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/links/ECommProviderHosts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

namespace {

using K = MalsKinds;
using W = MalsButtonWizard;

const char16_t kSection[] = u"Web";
// The number is filled in for each history entry; loading, filling and saving share this pattern,
// so changing it would orphan the ids already stored.
const char16_t kStoreIdHistory[] = u"MalsStoreId%d";
const char16_t kDomain[] = u"MalsDomain";

// The index of a text is passed on as the kind of its radio button, so reordering these would put
// the wrong label on a kind.
constexpr std::array<const char16_t*, 3> kRadioTexts{u"Add To Basket Form", u"Add To Basket Link",
                                                     u"View Basket Link"};

} // namespace

// Runs inside the wizard's own constructor, where link-only mode is already known from the base
// class and the fields already exist.
MalsButtonWizStart::MalsButtonWizStart(MalsButtonWizard& wizard, bool repeating)
    : MalsButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizStart"));
    setWindowTitle(LoadResString(wizard.IsLinkOnly() ? IDS_LINK_TITLE : IDS_OBJECT_TITLE).ToQString());
    MalsButtonFields& fields = wizard.GetFields();
    fields.m_bUseSiteAccount = W::Remembered().useSiteAccount;
    // A repeating start overrides the remembered kind.
    fields.m_nKind = repeating ? int(K::RepeatingForm) : W::Remembered().kind;
    // Only one entry is asked for, since just the first serves as the prefill; an empty history
    // leaves the id empty.
    const std::vector<CString> ids = VUIDlgUtils::LoadHistory(kSection, kStoreIdHistory, 1);
    fields.m_strStoreId = ids.empty() ? CString() : ids.front();
    // Without a user registry the domain starts out empty.
    const VCRegistry* user = VCAppRegistry::User();
    fields.m_strDomain = user ? user->GetString(kSection, kDomain, CString()) : CString();
}

// Callers test the answer for null, which is how they recognise a kind that has no button on this
// page.
QRadioButton* MalsButtonWizStart::GetKindButton(int kind) const
{
    return m_Radios.Get(kind);
}

BOOL MalsButtonWizStart::OnInitDialog()
{
    const BOOL answer = MalsButtonWizPage::OnInitDialog();
    MalsButtonFields& fields = m_Wizard.GetFields();
    auto* layout = new QVBoxLayout(this);
    auto* account = new QGroupBox(QStringLiteral("Mal's E-Commerce Account information"), this);
    auto* accountLayout = new QGridLayout(account);
    m_pPrompt =
        new QLabel(QStringLiteral("Choose the Store Id and domain to use for this form or button:"), account);
    m_pSiteDefault = new QCheckBox(QStringLiteral("Use the site default Store Id and domain"), account);
    m_pSiteDefault->setObjectName(QString::number(IDC_SITE_DEFAULT));
    // The tick is set before its signal is connected below, so this does not run the handler; the
    // closing OnKind brings the enabled states in line.
    m_pSiteDefault->setChecked(fields.m_bUseSiteAccount);
    m_pStoreIdLabel = new QLabel(QStringLiteral("Store Id:"), account);
    m_pStoreId = new QComboBox(account);
    m_pStoreId->setEditable(true);
    m_pStoreId->setObjectName(QString::number(IDC_STORE_ID));
    VUIDlgUtils::FillHistory(m_pStoreId, kSection, kStoreIdHistory, VUIDlgUtils::kMaxHistory);
    // An id already in the fields wins; the first history entry is shown only when there is none.
    if (!fields.m_strStoreId.IsEmpty())
        m_pStoreId->setCurrentText(fields.m_strStoreId.ToQString());
    else if (m_pStoreId->count() > 0)
        m_pStoreId->setCurrentIndex(0);
    m_pDomainLabel = new QLabel(QStringLiteral("Domain:"), account);
    m_pDomain = new QComboBox(account);
    m_pDomain->setEditable(true);
    m_pDomain->setObjectName(QString::number(IDC_DOMAIN));
    m_pDomain->addItem(ECommProviderHosts::MalsMainHost().ToQString());
    // Mirrors count from 1 to kMirrors inclusive, so with the main host the list offers 12
    // entries.
    for (int mirror = 1; mirror <= kMirrors; ++mirror)
        m_pDomain->addItem(ECommProviderHosts::MalsMirrorHost(mirror).ToQString());
    // The box is editable, so this sets its text even when the domain is not in the list, and an
    // empty domain blanks the box instead of leaving the main host showing.
    m_pDomain->setCurrentText(fields.m_strDomain.ToQString());
    accountLayout->addWidget(m_pPrompt, 0, 0, 1, 2);
    accountLayout->addWidget(m_pSiteDefault, 1, 0, 1, 2);
    accountLayout->addWidget(m_pStoreIdLabel, 2, 0);
    accountLayout->addWidget(m_pStoreId, 2, 1);
    accountLayout->addWidget(m_pDomainLabel, 3, 0);
    accountLayout->addWidget(m_pDomain, 3, 1);
    layout->addWidget(account);

    auto* form = new QGroupBox(QStringLiteral("Mal's Form"), this);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->addWidget(
        new QLabel(QStringLiteral("What sort of form or button do you want to create?"), form));
    const bool linkOnly = m_Wizard.IsLinkOnly();
    const bool creating = m_Wizard.IsCreating();
    const int kind = fields.m_nKind;
    m_Notes[0] = new QLabel(QStringLiteral("(Can include options and descriptive fields)"), form);
    m_Notes[1] = new QLabel(QStringLiteral("(Simple button without options)"), form);
    // An existing object cannot change between form and link. Editing an AddLink object outside
    // link-only mode, for example, gives formAllowed false and linksAllowed true, so only the two
    // link buttons can be chosen.
    const bool formAllowed = !linkOnly && (creating || kind == K::AddForm);
    const bool linksAllowed =
        linkOnly || creating || kind == K::AddLink || kind == K::ViewBasketLink || kind == K::RepeatingLink;
    for (int radioKind = 0; radioKind < static_cast<int>(kRadioTexts.size()); ++radioKind) {
        // The account controls are built before the radio buttons because OnKind ends in
        // EnableAccount, which uses them without a null test.
        QRadioButton* radio = m_Radios.Add(form, QString::fromUtf16(kRadioTexts[std::size_t(radioKind)]),
                                           radioKind, [this] { OnKind(); });
        radio->setEnabled(radioKind == K::AddForm ? formAllowed : linksAllowed);
        formLayout->addWidget(radio);
        if (radioKind == K::AddForm)
            formLayout->addWidget(m_Notes[0]);
        if (radioKind == K::AddLink)
            formLayout->addWidget(m_Notes[1]);
    }
    m_Notes[0]->setEnabled(formAllowed);
    m_Notes[1]->setEnabled(linksAllowed);
    if (linkOnly) {
        m_Notes[0]->hide();
        m_Notes[1]->hide();
    }
    layout->addWidget(form);
    layout->addStretch(1);

    // A kind that is not offered falls back to the first one that is; a
    // repeating kind, which has no button, is kept.
    if (kind == K::AddForm && !formAllowed)
        fields.m_nKind = linksAllowed ? K::AddLink : K::None;
    else if ((kind == K::AddLink || kind == K::ViewBasketLink) && !linksAllowed)
        fields.m_nKind = formAllowed ? K::AddForm : K::None;
    if (QRadioButton* chosen = GetKindButton(fields.m_nKind))
        chosen->setChecked(true);
    connect(m_pSiteDefault, &QCheckBox::toggled, this, [this] {
        m_Wizard.GetFields().m_bUseSiteAccount = m_pSiteDefault->isChecked();
        EnableAccount();
    });
    // Called directly because a repeating kind ticks no button, and the page buttons and account
    // controls must be set for it too.
    OnKind();
    return answer;
}

void MalsButtonWizStart::OnKind()
{
    MalsButtonFields& fields = m_Wizard.GetFields();
    // The present kind is handed to Read so that a repeating kind, with no button ticked, is kept
    // rather than lost.
    const int kind = m_Radios.Read(fields.m_nKind);
    fields.m_nKind = kind;
    if (kind == K::None)
        m_Wizard.SetButtonsFor(0, 0, true);
    else
        UpdateButtons();
    EnableAccount();
}

void MalsButtonWizStart::EnableAccount()
{
    // A repeating area takes its account from each record's form.
    const bool account = m_Wizard.GetFields().m_nKind != K::RepeatingArea;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_pPrompt, m_pStoreIdLabel, m_pSiteDefault, m_pDomainLabel})
        control->setEnabled(account);
    // The two boxes need both an account kind and the site default unticked. For AddForm with the
    // tick on, the labels and the tick box stay enabled while the boxes are greyed.
    m_pStoreId->setEnabled(account && !m_pSiteDefault->isChecked());
    m_pDomain->setEnabled(account && !m_pSiteDefault->isChecked());
}

BOOL MalsButtonWizStart::OnSetActive()
{
    // Coming back to the page refreshes the buttons and the enabled states from the current kind.
    OnKind();
    return TRUE;
}

// Zero means that no page follows. A link-only run has no image page, so AddLink leads straight to
// ItemPage there and to ImagePage otherwise, while a link-only ViewBasketLink ends here.
UINT MalsButtonWizStart::PeekNextPage() const
{
    switch (m_Wizard.GetFields().m_nKind) {
    case K::AddForm:
    case K::AddLink:
        return m_Wizard.IsLinkOnly() ? W::ItemPage : W::ImagePage;
    case K::ViewBasketLink:
    case K::RepeatingLink:
        return m_Wizard.IsLinkOnly() ? UINT(0) : UINT(W::ImagePage);
    case K::RepeatingForm:
        return W::ImagePage;
    case K::RepeatingArea:
        return W::MergeItemPage;
    default:
        return 0;
    }
}

bool MalsButtonWizStart::Check()
{
    // Takes the kind from the radio buttons first, since everything below depends on it.
    OnKind();
    MalsButtonFields& fields = m_Wizard.GetFields();
    if (fields.m_nKind == K::None)
        return false;
    // A repeating area skips the account altogether, which also leaves the remembered site default
    // choice as it was.
    if (fields.m_nKind != K::RepeatingArea) {
        fields.m_bUseSiteAccount = m_pSiteDefault->isChecked();
        if (!fields.m_bUseSiteAccount) {
            // Trimming makes an entry of blanks count as empty, and it is then refused.
            const CString id(m_pStoreId->currentText().trimmed());
            if (id.IsEmpty()) {
                VUIDlgUtils::InvalidInput(m_pStoreId, IDS_ENTER_ACCOUNT);
                return false;
            }
            fields.m_strStoreId = id;
            // The id enters the history before the domain is looked at, so it stays there even
            // when an empty domain stops the page.
            VUIDlgUtils::SaveHistory(id, kSection, kStoreIdHistory, VUIDlgUtils::kMaxHistory, m_pStoreId);
            const CString domain(m_pDomain->currentText().trimmed());
            if (domain.IsEmpty()) {
                VUIDlgUtils::InvalidInput(m_pDomain, IDS_ENTER_ACCOUNT);
                return false;
            }
            fields.m_strDomain = domain;
            if (VCRegistry* user = VCAppRegistry::User())
                user->Set(kSection, kDomain, domain);
        }
        // Reached only once the account is complete, so a refused entry does not change what the
        // next wizard starts with.
        W::Remembered().useSiteAccount = fields.m_bUseSiteAccount;
    }
    // Only a kind the user can choose here prefills the next wizard: one
    // kept from an edited repeating object would leave the next insertion
    // without a choice ticked, bound for that object's pages.
    if (GetKindButton(fields.m_nKind))
        W::Remembered().kind = fields.m_nKind;
    return true;
}
