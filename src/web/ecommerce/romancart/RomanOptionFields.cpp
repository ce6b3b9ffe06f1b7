/*
 * Converts the option slots of an item to and from form controls and product records. For a form,
 * the type of a slot is not stored but worked out from what is found: a list value, an edit box, a
 * combo box or radio buttons, tried in that order. Writing to a form goes slot by slot through the
 * field builder, while the record versions hand both slot arrays to ECommOptionRecords.
 */
#include "web/ecommerce/romancart/RomanOptionFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommOptionRecords.h"
#include "web/ecommerce/ECommVisitorItem.h"
#include "web/ecommerce/romancart/RomanItem.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/WebFormRadioObject.h"

void RomanOptionFields::LoadFromForm(RomanItem& item, int index, const NameValueList& values,
                                     const ECommVisitorItem& controls)
{
    for (int slot = 0; slot < RomanItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        // A fresh option for each slot keeps choices or a prompt from an earlier slot out of this
        // one.
        ECommOptionInfo option;
        bool present = false;
        CString fixed;
        // The list is asked first, so a value under the slot's control name makes the option fixed
        // even if a control exists as well.
        if (values.GetValue(ECommFieldBuilder::GetRomanCartControlName(index, slot), fixed)) {
            present = true;
            option.m_nType = ECommOptionInfo::Fixed;
            option.m_strFixedValue = fixed;
            // The value itself comes from the list; the text frame only tells whether it is shown
            // on the page.
            option.m_bShowFixedValue = controls.m_FixedValueText[at] != nullptr;
        } else if (dynamic_cast<const WebFormEditObject*>(controls.m_OptionEdit[at].GetDrawObject())) {
            present = true;
            option.m_nType = ECommOptionInfo::Edit;
        } else if (auto* combo = dynamic_cast<const WebFormComboboxObject*>(controls.m_OptionCombo[at].GetDrawObject())) {
            present = true;
            option.m_nType = ECommOptionInfo::Combo;
            option.m_Items = combo->GetItems();
        } else {
            const ObjectLocationArray& radios = controls.m_OptionRadios[at];
            const std::vector<Frame*>& texts = controls.m_OptionRadioTexts[at];
            for (std::size_t j = 0; j < radios.size(); ++j) {
                auto* radio = dynamic_cast<const WebFormRadioObject*>(radios[j].GetDrawObject());
                // Skipping an entry that is not a radio button still advances j, so the remaining
                // buttons stay paired with their texts by position.
                if (!radio)
                    continue;
                present = true;
                option.m_nType = ECommOptionInfo::Radio;
                WebFormComboItem entry;
                entry.m_strValue = radio->GetValue();
                entry.m_bSelected = radio->GetCheck();
                // The text array may be shorter than the button array or hold null; such a choice
                // is kept with an empty name.
                if (j < texts.size() && texts[j])
                    entry.m_strName = WebFormLayoutMgrBase::GetFrameText(texts[j]);
                option.m_Items.push_back(entry);
            }
        }
        // A prompt frame alone does not make a slot present; it is read only once a value or
        // control was found.
        if (present && controls.m_OptionPrompt[at])
            option.m_strPrompt = WebFormLayoutMgrBase::GetFrameText(controls.m_OptionPrompt[at]);
        // An absent slot is just marked out of use: whatever m_Options held for it stays, so
        // readers must check the flag first.
        item.m_OptionInUse[at] = present;
        if (present)
            item.m_Options[at] = option;
    }
}

void RomanOptionFields::WriteControls(ECommFieldBuilder& builder, int index, const RomanItem& item,
                                      ECommVisitorItem& controls, NameValueList& values)
{
    for (int slot = 0; slot < RomanItem::kOptionSlots; ++slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        // Slots out of use are passed on as well, with their flag false, so the builder hears
        // about each slot and not just the filled ones.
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
