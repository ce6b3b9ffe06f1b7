/*
 * Rebuilds a product's option slots from the controls found on the form and from the saved list.
 * The control in a slot decides its type; a slot without one is matched to the next unused value
 * in the list. Slots must be taken in ascending order, because they share one position in that
 * list.
 */
#include "web/ecommerce/mals/MalsOptionFields.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommOptionInfo.h"
#include "web/ecommerce/ECommVisitorItem.h"
#include "web/ecommerce/mals/MalsItem.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/WebFormRadioObject.h"

void MalsOptionFields::LoadFromForm(MalsItem& item, int index, const NameValueList& values,
                                    const ECommVisitorItem& controls)
{
    const CString listed = MalsKinds::NameField(index);
    const CString priced = MalsKinds::ItemField(index, u"productpr");
    // The fixed values follow the name pair; each slot without a control
    // takes the next one.
    const auto& pairs = values.GetPairs();
    // This position lives outside the slot loop, so a value taken by one slot is not offered to
    // the next.
    auto next = pairs.begin();
    bool nameSeen = false;
    for (int slot = 0; slot < MalsItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        ECommOptionInfo option;
        bool present = false;
        if (dynamic_cast<const WebFormEditObject*>(controls.m_OptionEdit[at].GetDrawObject())) {
            present = true;
            option.m_nType = ECommOptionInfo::Edit;
        } else if (auto* combo = dynamic_cast<const WebFormComboboxObject*>(
                       controls.m_OptionCombo[at].GetDrawObject())) {
            present = true;
            option.m_nType = ECommOptionInfo::Combo;
            // The control's name carries the price setting: "productpr1" for index 0 means the
            // choice changes the price.
            option.m_bPriceChange = combo->GetName() == priced;
            option.m_Items = combo->GetItems();
        } else {
            const ObjectLocationArray& radios = controls.m_OptionRadios[at];
            const std::vector<Frame*>& texts = controls.m_OptionRadioTexts[at];
            for (std::size_t j = 0; j < radios.size(); ++j) {
                auto* radio = dynamic_cast<const WebFormRadioObject*>(radios[j].GetDrawObject());
                if (!radio)
                    continue;
                present = true;
                option.m_nType = ECommOptionInfo::Radio;
                // One radio button with the priced name is enough to mark the whole option.
                option.m_bPriceChange = option.m_bPriceChange || radio->GetName() == priced;
                WebFormComboItem entry;
                entry.m_strValue = radio->GetValue();
                entry.m_bSelected = radio->GetCheck();
                // Texts are matched by position; a button without a text frame keeps an empty
                // name.
                if (j < texts.size() && texts[j])
                    entry.m_strName = WebFormLayoutMgrBase::GetFrameText(texts[j]);
                option.m_Items.push_back(entry);
            }
        }
        while (!present && next != pairs.end()) {
            const auto& pair = *next++;
            if (pair.first != listed)
                continue;
            // The first match is the product name, not an option: with "product1[]" as Shirt and
            // then Red, a first slot without a control skips Shirt and takes Red.
            if (!nameSeen) {
                nameSeen = true;
                continue;
            }
            present = true;
            option.m_nType = ECommOptionInfo::Fixed;
            option.m_strFixedValue = pair.second;
            // A fixed value counts as shown when the form has a text for it.
            option.m_bShowFixedValue = controls.m_FixedValueText[at] != nullptr;
        }
        if (present && controls.m_OptionPrompt[at])
            option.m_strPrompt = WebFormLayoutMgrBase::GetFrameText(controls.m_OptionPrompt[at]);
        // The flag is written for every slot, so an old mark is cleared; the option data of an
        // absent slot stays as it was, which makes the flag the one to test.
        item.m_OptionPresent[at] = present;
        if (present)
            item.m_Options[at] = option;
    }
}
