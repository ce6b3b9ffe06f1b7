/*
 * Turns a repeating RomanCart form or link into an ordinary add-to-basket one filled with a
 * record's values. Both paths read columns through ECommRecordValues, take the basket settings
 * from the merge object, and share the helpers for shipping and price breaks. The form path also
 * builds the quantity box and option controls, and has to do so between the layout manager's
 * BeginForm and its Apply and End. The link path has no controls and only fills the action and the
 * value list.
 */
#include "web/ecommerce/romancart/RomanRecordWriter.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommOptionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "model/merge/MergeArea.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ECommRecordValues.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanKinds.h"

namespace {

using K = RomanKinds;
using N = ECommFieldNames;

// Column and field share one name, so the same text serves for lookup and for output. An empty
// column produces no field.
void CopyColumns(const ECommRecordValues& column, NameValueList& values,
                 std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        N::SetWhenNotEmpty(values, name, column(name));
}

// All formats are written for one number before the next, so shipping1 is followed by
// shippingsecond1 and not by shipping2.
void CopyNumberedColumns(const ECommRecordValues& column, NameValueList& values, int count,
                         std::initializer_list<const char16_t*> formats)
{
    for (int number = 1; number <= count; ++number)
        for (const char16_t* format : formats) {
            const CString name = N::Numbered(format, number);
            N::SetWhenNotEmpty(values, name, column(name));
        }
}

// The settings belong to the merge object as a whole, so they are the same for each record written
// from it.
void WriteBasket(const MergeObject& merge, NameValueList& values)
{
    if (merge.m_bRomanClearBasket)
        values.SetValue(u"clearbasket", u"yes");
    if (!merge.m_bRomanDisplayCart)
        values.SetValue(u"displayCart", u"no");
}

// The lists fix the order in which fields are added: limits and weight, then ten shipping methods,
// then the discount group ahead of its five breaks.
void WriteShippingAndBreaks(const ECommRecordValues& column, NameValueList& values)
{
    CopyColumns(column, values,
                {u"minquantity", u"maxquantity", u"fixedquantity", u"tangible", u"weight", u"shippinggroup"});
    CopyNumberedColumns(column, values, 10,
                        {u"shipping%d", u"shippingsecond%d", u"shippingothers%d", u"maxShipping%d"});
    CopyColumns(column, values, {u"qdgroup"});
    CopyNumberedColumns(column, values, 5, {u"threshold%d", u"thresholdprice%d"});
}

// The record's quantity, 1 unless it holds a count of at least 1.
int RecordQuantity(const CString& text)
{
    const int quantity = ECommNumberText::IntegerValue(text.ToQString());
    return quantity >= 1 ? quantity : 1;
}

} // namespace

void RomanRecordWriter::WriteMergeRecordForm(DornelDoc* document, ECommMergeForm& mergeForm,
                                             ECommFormObject& recordForm)
{
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(recordForm);
    // The record form is laid out directly, with a null transaction.
    manager.BeginForm(document, nullptr, false, manager.GetReformatAfterMerge(), &recordForm);

    NameValueList& values = recordForm.GetNameValueList();
    values.SetValue(u"storeid", RomanButtonFields::StoreIdPlaceholder());
    recordForm.SetSubmitType(WebFormSubmitType::RemoteScript);
    recordForm.SetAction(ECommProviderHosts::RomanCartUrl());
    recordForm.SetPost(true);

    ECommActionInfo& action = recordForm.GetECommActionInfo();
    // The whole action is copied first; kind and provider must be set afterwards, or the copy
    // would bring back the repeating kind.
    action = mergeForm.GetECommActionInfo();
    action.m_nButtonType = K::AddForm;
    action.m_nProvider = ECommActionInfo::Roman;

    const ECommRecordValues column(mergeForm);
    action.m_strDescription = K::GetDescription(K::AddForm, column(u"itemname"));
    WriteBasket(mergeForm, values);
    CopyColumns(column, values, {u"itemname", u"itemcode", u"price", u"tax", u"taxband"});

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, recordForm);
    // The same item is handed to the quantity and option builders below, so both work on one set
    // of controls.
    ECommVisitorItem& item = items.GetItem(0);
    ECommFieldBuilder builder(manager);
    const int quantity = RecordQuantity(column(u"quantity"));
    if (column(u"QuantityStyle").CompareNoCase(u"1") == 0) {
        // The quantity box carries the field name itself, so a hidden value of that name must not
        // remain beside it.
        values.RemoveValue(u"quantity");
        builder.BuildQuantityBox(true, item, u"quantity", 0, quantity);
    } else {
        // The builder is called without a box as well, so it learns that none is wanted before the
        // fixed quantity goes into the list.
        builder.BuildQuantityBox(false, item, u"quantity", 0, 0);
        values.SetValue(u"quantity", ECommNumberText::FormatCount(quantity));
    }
    WriteShippingAndBreaks(column, values);

    for (int slot = 0; slot < K::kOptionSlots; ++slot) {
        NameValueList record;
        // ReadOptionParameter takes a name/value list, so the slot's three columns are gathered
        // into a small one first. Slot 0 uses Option1Style, Option1Prompt and Option1Value.
        for (const char16_t* format : {u"Option%dStyle", u"Option%dPrompt", u"Option%dValue"}) {
            const CString name = N::Numbered(format, slot + 1);
            record.SetValue(name, column(name));
        }
        ECommOptionInfo option;
        const bool present = ECommOptionInfo::ReadOptionParameter(record, slot + 1, option);
        // An absent option is passed on too, with present false. The index 0 stands for the single
        // item a record form has.
        builder.BuildRomanCartOptionControls(0, slot, present, item, option, values);
    }
    // Apply comes after all fields and controls are in place, and End closes what BeginForm
    // opened.
    manager.Apply();
    manager.End();
}

void RomanRecordWriter::WriteRepeatingLinkRecord(MergeArea& area, ECommActionInfo& action, NameValueList& values)
{
    // Other kinds are left alone. As the kind becomes AddLink right after, a second call on the
    // same action does nothing.
    if (action.m_nButtonType != K::RepeatingLink)
        return;
    action.m_nButtonType = K::AddLink;
    values.SetValue(u"storeid", RomanButtonFields::StoreIdPlaceholder());
    action.m_strScriptUrl = ECommProviderHosts::RomanCartUrl();
    WriteBasket(area, values);

    const ECommRecordValues column(area);
    const CString name = column(u"itemname");
    // The name is set even when its column is empty, unlike the columns copied below.
    values.SetValue(u"itemname", name);
    action.m_strDescription = K::GetDescription(K::AddLink, name);
    CopyColumns(column, values, {u"itemcode", u"price", u"tax", u"taxband"});
    const CString quantity = column(u"quantity");
    // A count below 1, which an empty column also gives, becomes "1"; otherwise the column's text
    // goes in as it stands, where the form path writes a reformatted count.
    values.SetValue(u"quantity", ECommNumberText::IntegerValue(quantity.ToQString()) < 1 ? CString(u"1") : quantity);
    WriteShippingAndBreaks(column, values);
}
