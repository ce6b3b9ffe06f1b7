/*
 * Connects the shared options page to the item array kept in the wizard's fields. The base class
 * asks for options by item and slot, and the answers come straight from that array, so the page
 * holds no copy of its own. StoreOptions runs on each way forward, back or out through Finish.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizOptions.h"

#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/romancart/RomanItem.h"
#include "web/ecommerce/ui/ECommOptionEditBoxDlg.h"
#include "web/ecommerce/ui/ECommOptionFixedDlg.h"
#include "web/ecommerce/ui/ECommOptionMultipleDlg.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {
using W = RomanButtonWizard;
} // namespace

RomanButtonWizOptions::RomanButtonWizOptions(RomanButtonWizard& wizard)
    : ECommButtonWizOptions(wizard), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizOptions"));
}

int RomanButtonWizOptions::GetMaxOptions() const
{
    return RomanItem::kOptionSlots;
}

// Grow is used because the caller gets a reference it may write through. The slot is not checked
// here and must lie from 0 to kOptionSlots - 1.
ECommOptionInfo& RomanButtonWizOptions::GetOption(int item, int slot)
{
    return m_Wizard.GetFields().m_Items.Grow(item).m_Options[std::size_t(slot)];
}

// Asks Holds first, so a query about an item beyond the array answers false and adds nothing.
bool RomanButtonWizOptions::IsPresent(int item, int slot) const
{
    const RomanItemArray& items = m_Wizard.GetFields().m_Items;
    return items.Holds(item) && items[std::size_t(item)].m_OptionInUse[std::size_t(slot)];
}

void RomanButtonWizOptions::SetPresent(int item, int slot, bool present)
{
    m_Wizard.GetFields().m_Items.Grow(item).m_OptionInUse[std::size_t(slot)] = present;
}

bool RomanButtonWizOptions::EditFixedOption(ECommOptionInfo& option)
{
    return ECommOptionFixedDlg(option, this).DoModal() == IDOK;
}

bool RomanButtonWizOptions::EditEditBoxOption(ECommOptionInfo& option)
{
    return ECommOptionEditBoxDlg(option, this).DoModal() == IDOK;
}

bool RomanButtonWizOptions::EditMultipleOption(ECommOptionInfo& option)
{
    return ECommOptionMultipleDlg(option, ECommActionInfo::Roman, this).DoModal() == IDOK;
}

BOOL RomanButtonWizOptions::OnSetActive()
{
    ECommButtonWizOptions::OnSetActive();
    m_Wizard.SetButtonsFor(W::DescriptionPage, W::QuantityPage);
    return TRUE;
}

LRESULT RomanButtonWizOptions::OnWizardNext()
{
    // Edits must be stored before the page is left, or the wizard's fields would miss them.
    StoreOptions();
    return static_cast<LRESULT>(W::QuantityPage);
}

LRESULT RomanButtonWizOptions::OnWizardBack()
{
    StoreOptions();
    return static_cast<LRESULT>(W::DescriptionPage);
}

BOOL RomanButtonWizOptions::OnWizardFinish()
{
    StoreOptions();
    return TRUE;
}
