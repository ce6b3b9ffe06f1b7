#include "web/ecommerce/ui/romancart/RomanButtonWizLayout.h"

#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/romancart/RomanItem.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {
using W = RomanButtonWizard;
} // namespace

RomanButtonWizLayout::RomanButtonWizLayout(RomanButtonWizard& wizard)
    : ECommButtonWizLayout(wizard, wizard.GetFields().m_Layout), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("RomanButtonWizLayout"));
}

int RomanButtonWizLayout::GetDummyOptionLimit() const
{
    return RomanItem::kOptionSlots;
}

void RomanButtonWizLayout::LoadFromRomanForm(ECommArea& area, ECommObjectVisitor& items)
{
    ECommFormLayoutChoice& choice = m_Wizard.GetFields().m_Layout;
    const RomanItemArray& fields = m_Wizard.GetFields().m_Items;
    bool first = true;
    choice.m_bShowNameMixed = choice.m_bShowPriceMixed = false;
    for (int index = 0; index < items.GetItemCount() && index < RomanKinds::kMaxItems; ++index) {
        if (!fields.InUse(index))
            continue;
        const ECommVisitorItem& item = items.GetItem(index);
        const bool name = item.m_pNameText != nullptr;
        const bool price = item.m_pPriceText != nullptr;
        if (first) {
            choice.m_bShowName = name;
            choice.m_bShowPrice = price;
            first = false;
            continue;
        }
        choice.m_bShowNameMixed = choice.m_bShowNameMixed || name != choice.m_bShowName;
        choice.m_bShowPriceMixed = choice.m_bShowPriceMixed || price != choice.m_bShowPrice;
    }
    LoadFromForm(area, items);
}

BOOL RomanButtonWizLayout::OnSetActive()
{
    ECommButtonWizLayout::OnSetActive();
    m_Wizard.SetButtonsFor(m_Wizard.ResolveBack(W::ExtraPage), 0);
    return TRUE;
}

LRESULT RomanButtonWizLayout::OnWizardBack()
{
    return static_cast<LRESULT>(m_Wizard.ResolveBack(W::ExtraPage));
}

BOOL RomanButtonWizLayout::OnWizardFinish()
{
    return Finish() ? TRUE : FALSE;
}
