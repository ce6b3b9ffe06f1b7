/*
 * Puts one product record's values into a PayPal form or link while a merge runs. Both entry
 * points turn the repeating button kind into its ordinary one and read the record through
 * RecordValues. The form path opens a layout pass on the record form's manager, writes the hidden
 * fields, builds the quantity and option controls, copies page settings from the template, and
 * then applies and ends the pass. The link path has no layout to build and changes only the action
 * and the name/value list.
 */
#include "web/ecommerce/paypal/PaypalRecordWriter.h"

#include "document/DornelDoc.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommOptionInfo.h"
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
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalRecordColumns.h"

namespace {

using C = PaypalRecordColumns;
using K = PaypalKinds;

// The current record's columns, by name or by PayPal's column.
class RecordValues : public ECommRecordValues
{
public:
    using ECommRecordValues::ECommRecordValues;
    using ECommRecordValues::operator();
    // Declaring this overload would hide the base class's lookup by name without the
    // using-declaration above. It fetches the column's text name and goes through that same
    // lookup.
    CString operator()(C::Column column) const { return (*this)(C::Name(column)); }
};

constexpr auto Numbered = &ECommFieldNames::Numbered;
constexpr auto SetWhenNotEmpty = &ECommFieldNames::SetWhenNotEmpty;

} // namespace

void PaypalRecordWriter::WriteMergeRecordForm(DornelDoc* document, ECommMergeForm& mergeForm,
                                              ECommFormObject& recordForm)
{
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(recordForm);
    // The pass must be open before the builder below adds controls through the manager, and Apply
    // and End at the bottom close it. There is no transaction, and the layout is redone only if
    // the manager's after-merge setting asks for it.
    manager.BeginForm(document, nullptr, false, manager.GetReformatAfterMerge(), &recordForm);

    NameValueList& values = recordForm.GetNameValueList();
    values.SetValue(u"bn", K::GetBuildNotation());
    const ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    recordForm.SetTarget(PaypalButtonFields::GetTarget(config && config->m_bNamedWindow));
    recordForm.SetSubmitType(WebFormSubmitType::RemoteScript);
    recordForm.SetPost(true);
    ECommActionInfo& action = recordForm.GetECommActionInfo();
    // This copy brings over the repeating button type as well, so the type has to be overwritten
    // after it, in the branch below.
    action = mergeForm.GetECommActionInfo();

    // Read from the merge form, whose kind stays the repeating one. Every kind but the repeating
    // cart form ends up as a Buy Now form.
    const int kind = mergeForm.GetECommActionInfo().m_nButtonType;
    if (kind == K::RepeatingCartForm) {
        values.SetValue(u"cmd", u"_cart");
        values.SetValue(u"add", u"1");
        action.m_nButtonType = K::CartForm;
    } else {
        values.SetValue(u"cmd", u"_xclick");
        action.m_nButtonType = K::BuyNowForm;
    }

    const RecordValues column(mergeForm);
    const CString name = column(C::ItemName);
    // Needs the final button type, so it runs after the branch above. Earlier, the description
    // would be built for the repeating kind.
    K::BuildDescription(action.m_nButtonType, name, action);

    const NameValueList& template_ = mergeForm.GetNameValueList();
    values.SetValue(u"currency_code", mergeForm.m_strCurrency);
    values.SetValue(u"business", template_.GetValue(u"business"));
    values.SetValue(u"item_name", name);
    values.SetValue(u"item_number", column(C::ItemId));
    values.SetValue(u"amount", column(C::Price));
    SetWhenNotEmpty(values, u"tax", column(C::Tax));
    const CString weight = column(C::Weight);
    // The unit is written only together with a weight. A record without one leaves both fields as
    // the form's list already has them.
    if (!weight.IsEmpty()) {
        values.SetValue(u"weight", weight);
        values.SetValue(u"weight_unit", column(C::WeightUnits));
    }

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, recordForm);
    ECommVisitorItem& item = items.GetItem(0);
    ECommFieldBuilder builder(manager);
    const CString quantity = column(C::Quantity);
    // The quantity is sent either by an edit box or by a hidden field, not both. Style "1" with
    // quantity "3" removes the hidden field and builds a box that starts at 3; any other style
    // asks for no box and writes the hidden value "3".
    if (column(C::QuantityStyle).CompareNoCase(u"1") == 0) {
        values.RemoveValue(u"quantity");
        builder.BuildQuantityBox(true, item, u"quantity", 0,
                                 ECommNumberText::IntegerValue(quantity.ToQString()));
    } else {
        builder.BuildQuantityBox(false, item, u"quantity", 0, 0);
        values.SetValue(u"quantity", quantity);
    }
    SetWhenNotEmpty(values, u"handling", column(C::Handling));
    SetWhenNotEmpty(values, u"shipping", column(C::Shipping));
    SetWhenNotEmpty(values, u"shipping2", column(C::Shipping2));

    // Column names count from 1 and the builder's slots from 0, so the Option1 columns fill slot
    // 0. The builder is called for absent options too, with present set to false, so each slot is
    // handled for every record.
    for (int number = 1; number <= ECommVisitorItem::kOptionSlots; ++number) {
        NameValueList record;
        for (const char16_t* format :
             {u"Option%dStyle", u"Option%dName", u"Option%dPrompt", u"Option%dValue"}) {
            const CString columnName = Numbered(format, number);
            record.SetValue(columnName, column(columnName));
        }
        // Declared inside the loop so that nothing read for one option carries over to the next.
        ECommOptionInfo option;
        const bool present = ECommOptionInfo::ReadOptionParameter(record, number, option);
        builder.BuildPayPalOptionControls(number - 1, present, item, option, values);
    }

    for (const char16_t* copied :
         {u"no_shipping", u"no_note", u"cn", u"page_style", u"return", u"cancel_return", u"cbt", u"lc"}) {
        // A setting the template lacks is skipped rather than written as an empty value.
        CString value;
        if (template_.GetValue(copied, value))
            values.SetValue(copied, value);
    }
    manager.Apply();
    manager.End();
}

void PaypalRecordWriter::WriteRepeatingLinkRecord(MergeArea& area, ECommActionInfo& action,
                                                  NameValueList& values)
{
    // Only the two repeating link kinds go on. Since the kind is changed here, a second call with
    // the same action returns early and leaves the list alone.
    if (action.m_nButtonType == K::RepeatingCartLink) {
        values.SetValue(u"add", u"1");
        action.m_nButtonType = K::CartLink;
    } else if (action.m_nButtonType == K::RepeatingBuyNowLink) {
        action.m_nButtonType = K::BuyNowLink;
    } else {
        return;
    }
    const RecordValues column(area);
    values.SetValue(u"currency_code", area.m_strCurrency);
    const CString name = column(C::ItemName);
    values.SetValue(u"item_name", name);
    K::BuildDescription(action.m_nButtonType, name, action);
    values.SetValue(u"item_number", column(C::ItemId));
    values.SetValue(u"amount", column(C::Price));
    SetWhenNotEmpty(values, u"tax", column(C::Tax));
    const CString quantity = column(C::Quantity);
    // A quantity whose integer value is 0 or less is sent as "1", so "0" becomes "1". A usable one
    // such as "3" keeps the record's own text.
    values.SetValue(u"quantity",
                    ECommNumberText::IntegerValue(quantity.ToQString()) > 0 ? quantity : CString(u"1"));
    // Unlike in the form path, the three charges are set even when the column is empty, so a
    // charge left over from the repeating link does not carry into this record.
    values.SetValue(u"handling", column(C::Handling));
    values.SetValue(u"shipping", column(C::Shipping));
    values.SetValue(u"shipping2", column(C::Shipping2));
}
