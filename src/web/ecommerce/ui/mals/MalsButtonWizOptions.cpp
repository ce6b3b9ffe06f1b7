/*
 * Connects the shared options page to the option slots of the wizard's items. The overrides read
 * and write slots by item and slot index, and open the dialog for each kind of option. Leaving the
 * page first stores the options; Next and Finish then run CheckOptions on the current item, while
 * Back skips that check.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizOptions.h"

#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/mals/MalsItem.h"
#include "web/ecommerce/ui/ECommOptionEditBoxDlg.h"
#include "web/ecommerce/ui/ECommOptionFixedDlg.h"
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"
#include "web/ecommerce/ui/mals/MalsOptionMultipleDlg.h"

namespace {
using W = MalsButtonWizard;
} // namespace

MalsButtonWizOptions::MalsButtonWizOptions(MalsButtonWizard& wizard)
    : ECommButtonWizOptions(wizard), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("MalsButtonWizOptions"));
}

int MalsButtonWizOptions::GetMaxOptions() const
{
    return MalsItem::kOptionSlots;
}

ECommOptionInfo& MalsButtonWizOptions::GetOption(int item, int slot)
{
    // Grow is used for access that may write, so an item index not yet in the array can be asked
    // for. The slot is not checked here and must stay below kOptionSlots.
    return m_Wizard.GetFields().m_Items.Grow(item).m_Options[std::size_t(slot)];
}

bool MalsButtonWizOptions::IsPresent(int item, int slot) const
{
    const MalsItemArray& items = m_Wizard.GetFields().m_Items;
    // Holds is asked first, so an item the array does not have reads as absent and is not created
    // by the question.
    return items.Holds(item) && items[std::size_t(item)].m_OptionPresent[std::size_t(slot)];
}

void MalsButtonWizOptions::SetPresent(int item, int slot, bool present)
{
    m_Wizard.GetFields().m_Items.Grow(item).m_OptionPresent[std::size_t(slot)] = present;
}

bool MalsButtonWizOptions::EditFixedOption(ECommOptionInfo& option)
{
    return ECommOptionFixedDlg(option, this).DoModal() == IDOK;
}

bool MalsButtonWizOptions::EditEditBoxOption(ECommOptionInfo& option)
{
    return ECommOptionEditBoxDlg(option, this).DoModal() == IDOK;
}

bool MalsButtonWizOptions::EditMultipleOption(ECommOptionInfo& option)
{
    return MalsOptionMultipleDlg(option, m_Wizard.GetItem().m_strPrice, this).DoModal() == IDOK;
}

UINT MalsButtonWizOptions::BackPage() const
{
    // Must lead back to the page that precedes this one: the description page for forms and
    // database items, otherwise the item page.
    return m_Wizard.IsFormKind() || m_Wizard.IsDatabaseItem() ? W::DescriptionPage : W::ItemPage;
}

bool MalsButtonWizOptions::CheckOptions()
{
    const MalsItem& item = m_Wizard.GetItem();
    int present = 0;
    int priceChanging = 0;
    for (int slot = 0; slot < MalsItem::kOptionSlots; ++slot) {
        // An empty slot may still carry a price-change flag from earlier, so it is skipped before
        // counting. Three present options of which two change the price give present 3 and
        // priceChanging 2, which is refused below.
        if (!item.m_OptionPresent[std::size_t(slot)])
            continue;
        ++present;
        if (item.m_Options[std::size_t(slot)].m_bPriceChange)
            ++priceChanging;
    }
    if (item.m_strName.IsEmpty() && present == 0) {
        MessageBoxService::Show(IDS_NAME_OR_OPTION, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    if (priceChanging > 1) {
        MessageBoxService::Show(IDS_ONE_PRICE_CHANGE, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    return true;
}

BOOL MalsButtonWizOptions::OnSetActive()
{
    ECommButtonWizOptions::OnSetActive();
    m_Wizard.SetButtonsFor(BackPage(), W::QuantityPage);
    return TRUE;
}

LRESULT MalsButtonWizOptions::OnWizardNext()
{
    // CheckOptions reads the item, not the controls, so the options must be stored first or it
    // would judge old values.
    StoreOptions();
    return CheckOptions() ? static_cast<LRESULT>(W::QuantityPage) : -1;
}

LRESULT MalsButtonWizOptions::OnWizardBack()
{
    StoreOptions();
    return static_cast<LRESULT>(BackPage());
}

BOOL MalsButtonWizOptions::OnWizardFinish()
{
    StoreOptions();
    return CheckOptions() ? TRUE : FALSE;
}
