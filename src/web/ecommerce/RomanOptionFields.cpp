/*
 * Passes a RomanCart item's option slots between the item, its form controls and a product record.
 * It holds no state; the options and their in-use flags are parallel arrays, so entry n of one
 * belongs to entry n of the other.
 */
#include "web/ecommerce/RomanOptionFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommOptionRecords.h"
#include "web/ecommerce/RomanItem.h"

void RomanOptionFields::WriteControls(ECommFieldBuilder& builder, int index, const RomanItem& item,
                                      ECommVisitorItem& controls, NameValueList& values)
{
    for (int slot = 0; slot < RomanItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        // A slot out of use is passed on too, with its flag false, so the builder hears of every
        // slot.
        builder.BuildRomanCartOptionControls(index, slot, item.m_OptionInUse[at], controls, item.m_Options[at],
                                             values);
    }
}

void RomanOptionFields::LoadFromRecord(RomanItem& item, const NameValueList& record)
{
    ECommOptionRecords::Load(record, item.m_Options, item.m_OptionInUse);
}

void RomanOptionFields::SaveToRecord(const RomanItem& item, NameValueList& record)
{
    ECommOptionRecords::Save(record, item.m_Options, item.m_OptionInUse, false);
}
