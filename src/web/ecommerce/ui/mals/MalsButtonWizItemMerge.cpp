/*
 * Adds cart currency controls to the shared item page and routes the wizard around it.
 * OnInitDialog lets the base class build its page, then inserts a code list and a symbol box
 * filled from the wizard's fields. Check lets the base class validate and store its part before
 * the currency goes back into those fields; Next and Finish both depend on it. EndsHere decides
 * whether this is the last page, and it drives the buttons, the Next answer and the Back target
 * alike.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizItemMerge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItem.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

namespace {
using K = MalsKinds;
using W = MalsButtonWizard;
} // namespace

MalsButtonWizItemMerge::MalsButtonWizItemMerge(MalsButtonWizard& wizard)
    : ECommButtonWizItemMerge(wizard, IDD), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizItemMerge"));
}

BOOL MalsButtonWizItemMerge::OnInitDialog()
{
    const BOOL answer = ECommButtonWizItemMerge::OnInitDialog();
    const MalsButtonFields& fields = m_Wizard.GetFields();
    auto* grid = new QGridLayout;
    m_pCurrencyCode = new QComboBox(this);
    for (int code = 0; code <= 5; ++code)
        m_pCurrencyCode->addItem(QString::number(code));
    // findText gives -1 for a stored code outside 0 to 5, or an empty one, and the list then shows
    // no selection instead of a wrong code.
    m_pCurrencyCode->setCurrentIndex(m_pCurrencyCode->findText(fields.m_strCurrency.ToQString()));
    grid->addWidget(new QLabel(QStringLiteral("Currency code:"), this), 0, 0);
    grid->addWidget(m_pCurrencyCode, 0, 1);
    m_pCurrencySymbol = new QComboBox(this);
    m_pCurrencySymbol->setEditable(true);
    VUIDlgUtils::FillHistory(m_pCurrencySymbol, u"Web", u"MalsCurrencySymbol%d", VUIDlgUtils::kMaxHistory);
    m_pCurrencySymbol->setCurrentText(fields.m_strCurrencySymbol.ToQString());
    auto* symbolLabel = new QLabel(QStringLiteral("Currency symbol:"), this);
    auto* symbolNote = new QLabel(QStringLiteral("(used when showing price on the form)"), this);
    grid->addWidget(symbolLabel, 1, 0);
    grid->addWidget(m_pCurrencySymbol, 1, 1);
    grid->addWidget(symbolNote, 1, 2);
    m_SymbolControls = {symbolLabel, m_pCurrencySymbol, symbolNote};
    // The base class must have run first, because layout() is the one it built; the currency rows
    // go in at position 2 of it.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertLayout(2, grid);
    return answer;
}

bool MalsButtonWizItemMerge::EndsHere() const
{
    return m_Wizard.IsLinkOnly() || m_Wizard.GetButtonKind() == K::RepeatingArea;
}

UINT MalsButtonWizItemMerge::BackPage() const
{
    return EndsHere() ? W::StartPage : W::ImagePage;
}

BOOL MalsButtonWizItemMerge::OnSetActive()
{
    ECommButtonWizItemMerge::OnSetActive();
    // Worked out on each activation, since the button kind can differ from the last visit; 0
    // stands for no next page.
    m_Wizard.SetButtonsFor(BackPage(), EndsHere() ? 0 : W::ExtraPage);
    // A repeating area has no form to show a price on.
    for (QWidget* control : m_SymbolControls)
        control->setEnabled(m_Wizard.GetButtonKind() != K::RepeatingArea);
    return TRUE;
}

bool MalsButtonWizItemMerge::Check()
{
    if (!ValidateAndStore())
        return false;
    MalsButtonFields& fields = m_Wizard.GetFields();
    fields.m_strCurrency =
        MalsButtonWizItem::StoreCurrency(m_pCurrencyCode, m_pCurrencySymbol, fields.m_strCurrencySymbol);
    return true;
}

LRESULT MalsButtonWizItemMerge::OnWizardNext()
{
    // -1 keeps the wizard on this page. Where the page is the last one, Next is refused before
    // Check runs, so nothing is stored.
    if (EndsHere() || !Check())
        return -1;
    return static_cast<LRESULT>(W::ExtraPage);
}

LRESULT MalsButtonWizItemMerge::OnWizardBack()
{
    // Back does not call Check, so currency edits made here do not reach the fields.
    return static_cast<LRESULT>(BackPage());
}

BOOL MalsButtonWizItemMerge::OnWizardFinish()
{
    return Check() ? TRUE : FALSE;
}
