/*
 * Sets up the first choices of the RomanCart wizard: which store id to use and which kind of form
 * or link to make. The constructor seeds the wizard's shared fields from the remembered choices
 * and the store id history, so a load done later replaces them. OnInitDialog builds the controls
 * from those fields, and from then on OnKind copies the ticked kind back and refreshes the buttons
 * and the store controls. Check validates the store id on leaving the page, and what it accepts is
 * remembered for the next wizard.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {

using K = RomanKinds;
using W = RomanButtonWizard;

// The constructor, OnInitDialog and Check all pass this pair. They must stay the same in all
// three, or an id saved by Check would not come back as the next prefill.
const char16_t kSection[] = u"Web";
const char16_t kStoreIdHistory[] = u"RomanStoreId%d";

// Any kind without a case of its own gets the search text, so a kind added to kRadioKinds needs a
// case here too.
const char16_t* RadioText(int kind)
{
    switch (kind) {
    case K::AddForm:
        return u"Add To Basket Form";
    case K::AddLink:
        return u"Add To Basket Link";
    case K::ViewBasketLink:
        return u"View Basket Link";
    default:
        return u"Product Search Form";
    }
}

} // namespace

// A repeating wizard overrides the remembered kind, so the override comes after that kind is read.
// Only the newest history entry is asked for, and an alternate store id of 0 stands for "none
// yet".
RomanButtonWizStart::RomanButtonWizStart(RomanButtonWizard& wizard, bool repeating)
    : RomanButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizStart"));
    setWindowTitle(LoadResString(wizard.IsLinkOnly() ? IDS_LINK_TITLE : IDS_OBJECT_TITLE).ToQString());
    RomanButtonFields& fields = wizard.GetFields();
    fields.m_bUseDefaultStoreId = W::Remembered().useDefaultStoreId;
    fields.m_nKind = W::Remembered().kind;
    const std::vector<CString> ids = VUIDlgUtils::LoadHistory(kSection, kStoreIdHistory, 1);
    fields.m_nAlternateStoreId = ids.empty() ? 0 : ECommNumberText::IntegerValue(ids.front().ToQString());
    if (repeating)
        fields.m_nKind = K::RepeatingForm;
}

// Null for a kind without a button, such as the repeating ones; callers test for it unless they
// ask for a kind in kRadioKinds.
QRadioButton* RomanButtonWizStart::GetKindButton(int kind) const
{
    return m_Radios.Get(kind);
}

BOOL RomanButtonWizStart::OnInitDialog()
{
    const BOOL answer = RomanButtonWizPage::OnInitDialog();
    RomanButtonFields& fields = m_Wizard.GetFields();
    auto* layout = new QVBoxLayout(this);
    auto* account = new QGroupBox(QStringLiteral("RomanCart Account information"), this);
    auto* accountLayout = new QVBoxLayout(account);
    m_pPrompt = new QLabel(QStringLiteral("Choose the RomanCart Store Id to use for this form or button:"), account);
    m_pSiteDefault = new QCheckBox(QStringLiteral("Use the site default Store Id"), account);
    m_pStoreId = new QComboBox(account);
    m_pStoreId->setEditable(true);
    VUIDlgUtils::FillHistory(m_pStoreId, kSection, kStoreIdHistory, VUIDlgUtils::kMaxHistory);
    // An id already in the fields wins over the history: with 1234 in the fields and 5678 first in
    // the history, the box shows 1234.
    if (fields.m_nAlternateStoreId != 0)
        m_pStoreId->setCurrentText(QString::number(fields.m_nAlternateStoreId));
    else if (m_pStoreId->count() > 0)
        m_pStoreId->setCurrentIndex(0);
    m_pSiteDefault->setChecked(fields.m_bUseDefaultStoreId);
    accountLayout->addWidget(m_pPrompt);
    accountLayout->addWidget(m_pSiteDefault);
    accountLayout->addWidget(m_pStoreId);
    layout->addWidget(account);

    auto* form = new QGroupBox(QStringLiteral("RomanCart Form"), this);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->addWidget(new QLabel(QStringLiteral("What sort of form or button do you want to create?"), form));
    const bool linkOnly = m_Wizard.IsLinkOnly();
    const bool creating = m_Wizard.IsCreating();
    const int kind = fields.m_nKind;
    m_Notes[0] = new QLabel(QStringLiteral("(Can include options and descriptive fields)"), form);
    m_Notes[1] = new QLabel(QStringLiteral("(Simple button without options)"), form);
    for (int radioKind : kRadioKinds) {
        QRadioButton* radio =
            m_Radios.Add(form, QString::fromUtf16(RadioText(radioKind)), radioKind, [this] { OnKind(); });
        // An existing object can only change to a kind of the same nature. Editing an AddLink
        // object leaves both link buttons enabled and both form buttons disabled, while editing an
        // AddForm object leaves AddForm alone. A link-only wizard offers just the two links.
        bool enabled = false;
        if (radioKind == K::AddForm || radioKind == K::SearchForm)
            enabled = !linkOnly && (creating || kind == radioKind);
        else
            enabled = linkOnly || creating || kind == K::AddLink || kind == K::ViewBasketLink ||
                      kind == K::RepeatingLink;
        radio->setEnabled(enabled);
        formLayout->addWidget(radio);
        if (radioKind == K::AddForm)
            formLayout->addWidget(m_Notes[0]);
        if (radioKind == K::AddLink)
            formLayout->addWidget(m_Notes[1]);
    }
    m_Notes[0]->setEnabled(GetKindButton(K::AddForm)->isEnabled());
    m_Notes[1]->setEnabled(GetKindButton(K::AddLink)->isEnabled());
    if (linkOnly) {
        m_Notes[0]->hide();
        m_Notes[1]->hide();
    }
    layout->addWidget(form);
    layout->addStretch(1);

    // A kind whose button is disabled falls back to the first kind offered;
    // a repeating kind, which has no button, is kept.
    QRadioButton* own = GetKindButton(kind);
    // For example, a link-only wizard that starts with a remembered SearchForm finds that button
    // disabled, and AddForm too, so it settles on AddLink.
    if (own && !own->isEnabled()) {
        if (GetKindButton(K::AddForm)->isEnabled())
            fields.m_nKind = K::AddForm;
        else if (GetKindButton(K::AddLink)->isEnabled())
            fields.m_nKind = K::AddLink;
        else if (GetKindButton(K::SearchForm)->isEnabled())
            fields.m_nKind = K::SearchForm;
        else
            fields.m_nKind = K::None;
    }
    if (QRadioButton* chosen = GetKindButton(fields.m_nKind))
        chosen->setChecked(true);
    // Connected after the box got its initial state, so that setting it does not run the handler.
    // The flag is stored at each toggle, but the id beside it is read only in Check.
    connect(m_pSiteDefault, &QCheckBox::toggled, this, [this] {
        m_Wizard.GetFields().m_bUseDefaultStoreId = m_pSiteDefault->isChecked();
        EnableStoreId();
    });
    // Comes last because it touches the radios, the prompt and the store box, which must all exist
    // by now.
    OnKind();
    return answer;
}

// The current kind is handed to Read so that a repeating kind, for which no button is ticked, can
// stay as it is. Without a kind there is no page on either side, hence the two zeros.
void RomanButtonWizStart::OnKind()
{
    RomanButtonFields& fields = m_Wizard.GetFields();
    const int kind = m_Radios.Read(fields.m_nKind);
    fields.m_nKind = kind;
    if (kind == K::None)
        m_Wizard.SetButtonsFor(0, 0, true);
    else
        UpdateButtons();
    EnableStoreId();
}

void RomanButtonWizStart::EnableStoreId()
{
    // A repeating area takes its store from each record's form.
    const bool store = m_Wizard.GetFields().m_nKind != K::RepeatingArea;
    m_pPrompt->setEnabled(store);
    m_pSiteDefault->setEnabled(store);
    // The id can be typed only when the site default is off, so this must run again whenever the
    // kind or the box changes.
    m_pStoreId->setEnabled(store && !m_pSiteDefault->isChecked());
}

// Refreshes the buttons each time the page is shown again. OnInitDialog must have run before,
// since OnKind uses the controls made there.
BOOL RomanButtonWizStart::OnSetActive()
{
    OnKind();
    return TRUE;
}

// The answer is a page's dialog number, or 0 when nothing follows. A link-only wizard makes no
// button, so it skips the image page: AddLink goes straight to the item, and a basket link has
// nothing more to ask.
UINT RomanButtonWizStart::PeekNextPage() const
{
    switch (m_Wizard.GetFields().m_nKind) {
    case K::AddForm:
    case K::AddLink:
        return m_Wizard.IsLinkOnly() ? W::ItemPage : W::ImagePage;
    case K::ViewBasketLink:
    case K::RepeatingLink:
        return m_Wizard.IsLinkOnly() ? UINT(0) : UINT(W::ImagePage);
    case K::SearchForm:
    case K::RepeatingForm:
        return W::ImagePage;
    case K::RepeatingArea:
        return W::MergeItemPage;
    default:
        return 0;
    }
}

// Returning false keeps the user on the page. The choices are remembered only after the id has
// passed, so a refused entry does not prefill the next wizard.
bool RomanButtonWizStart::Check()
{
    OnKind();
    RomanButtonFields& fields = m_Wizard.GetFields();
    if (fields.m_nKind == K::None)
        return false;
    if (fields.m_nKind != K::RepeatingArea) {
        fields.m_bUseDefaultStoreId = m_pSiteDefault->isChecked();
        if (!fields.m_bUseDefaultStoreId) {
            const int id = ECommNumberText::IntegerValue(m_pStoreId->currentText());
            // An id must be positive: 0 and -5 are both refused, with the message shown at the
            // box.
            if (id <= 0) {
                VUIDlgUtils::InvalidInput(m_pStoreId, IDS_ENTER_STORE_ID);
                return false;
            }
            fields.m_nAlternateStoreId = id;
            // Shows the number as it was parsed, so the box, the fields and the history agree on
            // one spelling.
            m_pStoreId->setCurrentText(QString::number(id));
            VUIDlgUtils::SaveHistory(CString(QString::number(id)), kSection, kStoreIdHistory,
                                     VUIDlgUtils::kMaxHistory, m_pStoreId);
        }
        W::Remembered().useDefaultStoreId = fields.m_bUseDefaultStoreId;
    }
    // Only a kind the user can choose here prefills the next wizard: one
    // kept from an edited repeating object would leave the next insertion
    // without a choice ticked, bound for that object's pages.
    if (GetKindButton(fields.m_nKind))
        W::Remembered().kind = fields.m_nKind;
    return true;
}
