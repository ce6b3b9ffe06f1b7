/*
 * Fits the shared layout page to RomanCart: the item fields held by the wizard decide whose labels
 * are looked up, and the base class does the rest of the work on the form.
 */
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
    const RomanItemArray& fields = m_Wizard.GetFields().m_Items;
    // The callback answers, for an index below kMaxItems, whether that item is in use. The labels
    // are taken from the form before its layout is read.
    LoadItemLabels(items, RomanKinds::kMaxItems, [&](int index) { return fields.InUse(index); });
    LoadFromForm(area, items);
}

BOOL RomanButtonWizLayout::OnSetActive()
{
    ECommButtonWizLayout::OnSetActive();
    // The 0 stands where other pages name their next page: this one is last.
    m_Wizard.SetButtonsFor(W::ExtraPage, 0);
    return TRUE;
}

LRESULT RomanButtonWizLayout::OnWizardBack()
{
    return static_cast<LRESULT>(W::ExtraPage);
}

BOOL RomanButtonWizLayout::OnWizardFinish()
{
    return Finish() ? TRUE : FALSE;
}
