/*
 * Holds the option slots of a button and rebuilds them from a placed form or a database record.
 * Loading from a form combines two sources: the controls tell the type and choices of an option,
 * while the field list gives its name, fixed value and price amounts. Both arrays share the slot
 * index, and an option counts only while its m_InUse entry is true.
 */
#include "web/ecommerce/paypal/PaypalOptionFields.h"

#include "model/forms/NameValueList.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommOptionRecords.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommVisitorItem.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/ecommerce/paypal/PaypalEditObject.h"
#include "web/ecommerce/paypal/PaypalRadioObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"

// Makes the field name for a slot: "os%d" with slot 3 gives "os3".
constexpr auto Numbered = &ECommFieldNames::Numbered;

int PaypalOptionFields::CountPriceChanging() const
{
    int count = 0;
    // An unused slot may still hold an option with the price flag set, so m_InUse is tested first.
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_InUse[slot] && m_Options[slot].m_bPriceChange)
            ++count;
    return count;
}

void PaypalOptionFields::LoadFromForm(const NameValueList& values, const ECommVisitorItem& item)
{
    // No slot is -1, so without an option_index field no option is marked as changing the price.
    int priceSlot = -1;
    CString index;
    if (values.GetValue(u"option_index", index))
        priceSlot = ECommNumberText::IntegerValue(index.ToQString());
    for (int slot = 0; slot < kSlots; ++slot) {
        ECommOptionInfo& option = m_Options[slot];
        bool inUse = false;
        if (Frame* prompt = item.m_OptionPrompt[slot])
            option.m_strPrompt = WebFormLayoutMgrBase::GetFrameText(prompt);
        CString fixed;
        // The four checks below run in a fixed order, and a later match overwrites the type: a
        // slot with both a fixed value and a combo box ends as Combo.
        if (values.GetValue(Numbered(u"os%d", slot), fixed)) {
            inUse = true;
            option.m_nType = ECommOptionInfo::Fixed;
            option.m_strFixedValue = fixed;
            // The value counts as shown when the form has a text frame for it.
            option.m_bShowFixedValue = item.m_FixedValueText[slot] != nullptr;
        }
        if (dynamic_cast<const PaypalEditObject*>(item.m_OptionEdit[slot].GetDrawObject())) {
            inUse = true;
            option.m_nType = ECommOptionInfo::Edit;
        }
        if (auto* combo =
                dynamic_cast<const PaypalComboboxObject*>(item.m_OptionCombo[slot].GetDrawObject())) {
            inUse = true;
            option.m_nType = ECommOptionInfo::Combo;
            option.m_Items = combo->GetItems();
        }
        const ObjectLocationArray& radios = item.m_OptionRadios[slot];
        bool anyRadio = false;
        WebFormComboItemArray radioItems;
        for (std::size_t j = 0; j < radios.size(); ++j) {
            auto* radio = dynamic_cast<const PaypalRadioObject*>(radios[j].GetDrawObject());
            // Skipping by continue still advances j, so each radio stays paired with the text at
            // its own position.
            if (!radio)
                continue;
            anyRadio = true;
            WebFormComboItem entry;
            entry.m_strValue = radio->GetValue();
            entry.m_bSelected = radio->GetCheck();
            const std::vector<Frame*>& texts = item.m_OptionRadioTexts[slot];
            // There may be fewer texts than radios; a radio without one keeps an empty name.
            if (j < texts.size() && texts[j])
                entry.m_strName = WebFormLayoutMgrBase::GetFrameText(texts[j]);
            radioItems.push_back(entry);
        }
        if (anyRadio) {
            inUse = true;
            option.m_nType = ECommOptionInfo::Radio;
            option.m_Items = radioItems;
        }
        // Set for every slot, so one whose controls are gone is freed on reload.
        m_InUse[slot] = inUse;
        if (!inUse)
            continue;
        option.m_strName = values.GetValue(Numbered(u"on%d", slot));
        if (slot == priceSlot) {
            option.m_bPriceChange = true;
            // The amount is joined to the value with a colon: "Small" with an option_amount0 of
            // "5.00" becomes "Small:5.00", and without that field "Small:1.00". The items of a
            // combo or radio option were filled anew above, so an amount is not added twice.
            for (std::size_t j = 0; j < option.m_Items.size(); ++j) {
                CString amount;
                if (!values.GetValue(Numbered(u"option_amount%d", static_cast<int>(j)), amount))
                    amount = u"1.00";
                option.m_Items[j].m_strValue += CString(u":") + amount;
            }
        }
    }
}

void PaypalOptionFields::WriteControls(ECommFieldBuilder& builder, ECommVisitorItem& item,
                                       NameValueList& values) const
{
    // Unused slots are passed on too, with a false flag, so the builder is told about the emptied
    // ones.
    for (int slot = 0; slot < kSlots; ++slot)
        builder.BuildPayPalOptionControls(slot, m_InUse[slot], item, m_Options[slot], values);
}

void PaypalOptionFields::LoadFromRecord(const NameValueList& record)
{
    // The helper fills both arrays, which keeps the options and their in-use marks in step.
    ECommOptionRecords::Load(record, m_Options, m_InUse);
}

void PaypalOptionFields::SaveToRecord(NameValueList& record) const
{
    ECommOptionRecords::Save(record, m_Options, m_InUse, true);
}
