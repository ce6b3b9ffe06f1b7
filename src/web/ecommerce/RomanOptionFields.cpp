#include "web/ecommerce/RomanOptionFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/RomanItem.h"

void RomanOptionFields::WriteControls(ECommFieldBuilder& builder, int index, const RomanItem& item,
                                      ECommVisitorItem& controls, NameValueList& values)
{
    for (int slot = 0; slot < RomanItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        builder.BuildRomanCartOptionControls(index, slot, item.m_OptionInUse[at], controls, item.m_Options[at],
                                             values);
    }
}

void RomanOptionFields::LoadFromRecord(RomanItem& item, const NameValueList& record)
{
    for (int slot = 0; slot < RomanItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        item.m_Options[at] = ECommOptionInfo();
        item.m_OptionInUse[at] = ECommOptionInfo::ReadOptionParameter(record, slot + 1, item.m_Options[at]);
    }
}

void RomanOptionFields::SaveToRecord(const RomanItem& item, NameValueList& record)
{
    for (int slot = 0; slot < RomanItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        ECommOptionInfo::WriteOptionParameters(record, slot + 1,
                                               item.m_OptionInUse[at] ? &item.m_Options[at] : nullptr, false);
    }
}
