/*
 * Turns one product record into a Mal's add-to-cart form or link. The form path opens a layout on
 * the record's form, fills the action and the name/value list from the merge form and the record's
 * columns, has the field builder make the quantity and option controls, and then applies the
 * layout. The link path only rewrites the action and list it is given. Both write a single
 * product, so the product fields set here carry the number 1.
 */
#include "web/ecommerce/mals/MalsRecordWriter.h"

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommOptionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "model/merge/MergeArea.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFieldNames.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/ECommRecordValues.h"
#include "web/ecommerce/mals/MalsItem.h"
#include "web/ecommerce/mals/MalsKinds.h"

namespace {

using K = MalsKinds;
using N = ECommFieldNames;

CString AddUrl()
{
    return ECommProviderHosts::MalsAddUrl(ECommProviderHosts::MalsMainHost());
}

CString Described(const CString& product)
{
    // The description of the AddForm kind serves the link as well as the form.
    CString description;
    K::GetDescription(K::AddForm, product, description);
    return description;
}

} // namespace

void MalsRecordWriter::WriteMergeRecordForm(DornelDoc* document, ECommMergeForm& mergeForm,
                                            ECommFormObject& recordForm)
{
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(recordForm);
    // The layout work is bracketed: BeginForm comes before any control is built, and Apply and End
    // close it at the bottom.
    manager.BeginForm(document, nullptr, false, manager.GetReformatAfterMerge(), &recordForm);
    recordForm.SetSubmitType(WebFormSubmitType::RemoteScript);
    recordForm.SetAction(AddUrl());
    recordForm.SetPost(true);

    const ECommRecordValues column(mergeForm);
    ECommActionInfo& action = recordForm.GetECommActionInfo();
    // The whole action is copied from the merge form first. The assignments after it replace what
    // differs for a single record, so moving them above the copy would lose them.
    action = mergeForm.GetECommActionInfo();
    action.m_nButtonType = K::AddForm;
    action.m_nProvider = ECommActionInfo::Mals;
    action.m_strScriptUrl = AddUrl();
    const CString product = column(u"product");
    action.m_strDescription = Described(product);

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, recordForm);
    // A reference into the visitor, which therefore has to live until the last option is built.
    ECommVisitorItem& item = items.GetItem(0);

    NameValueList& values = recordForm.GetNameValueList();
    values.SetValue(u"currency", mergeForm.m_strCurrency);
    action.m_strMalsCurrencySymbol = mergeForm.m_strMalsCurrencySymbol;
    const NameValueList& template_ = mergeForm.GetNameValueList();
    for (const char16_t* copied : {u"return", u"lg"}) {
        CString value;
        if (template_.GetValue(copied, value))
            values.SetValue(copied, value);
    }
    values.SetValue(u"product1[]", product);
    for (const auto& [field, name] : {std::pair{u"scode1", u"scode"}, {u"price1", u"price"}, {u"tax1", u"tax"}})
        N::SetWhenNotEmpty(values, field, column(name));

    const int read = ECommNumberText::IntegerValue(column(u"qty").ToQString());
    // A quantity below 1 counts as 1, so a column reading 0 still gives a form that orders one.
    const int quantity = read < 1 ? 1 : read;
    ECommFieldBuilder builder(manager);
    const bool box = column(u"QuantityStyle").CompareNoCase(u"1") == 0;
    builder.BuildQuantityBox(box, item, u"qty1", 0, quantity);
    // With an edit box the builder is given the name qty1 for it, so the list keeps no fixed qty1
    // beside it. Without one, the list carries the quantity.
    if (box)
        values.RemoveValue(u"qty1");
    else
        values.SetValue(u"qty1", ECommNumberText::FormatCount(quantity));
    for (const auto& [field, name] :
         {std::pair{u"noqty1", u"noqty"}, {u"units1", u"units"}, {u"discountpr1", u"discountpr"}})
        N::SetWhenNotEmpty(values, field, column(name));

    // Numbers run from 1 in the column names and from 0 in the builder: number 3 reads
    // Option3Style, Option3Prompt and Option3Value and is built as slot 2. A slot without an
    // option is passed on too, with present false.
    for (int number = 1; number <= MalsItem::kOptionSlots; ++number) {
        NameValueList record;
        for (const char16_t* format : {u"Option%dStyle", u"Option%dPrompt", u"Option%dValue"}) {
            const CString name = N::Numbered(format, number);
            record.SetValue(name, column(name));
        }
        ECommOptionInfo option;
        const bool present = ECommOptionInfo::ReadOptionParameter(record, number, option);
        builder.BuildMalsOptionControls(0, number - 1, present, item, option, values);
    }
    manager.Apply();
    manager.End();
}

void MalsRecordWriter::WriteRepeatingLinkRecord(MergeArea& area, ECommActionInfo& action, NameValueList& values)
{
    // The kind becomes AddLink below, so a second call with the same action returns here and
    // changes nothing.
    if (action.m_nButtonType != K::RepeatingLink)
        return;
    const ECommRecordValues column(area);
    const CString product = column(u"product");
    action.m_nButtonType = K::AddLink;
    action.m_strScriptUrl = ECommProviderHosts::MalsReviewUrl(ECommProviderHosts::MalsMainHost());
    action.m_strDescription = Described(product);
    values.SetValue(u"currency", area.m_strCurrency);
    action.m_strMalsCurrencySymbol = area.m_strMalsCurrencySymbol;
    N::SetWhenNotEmpty(values, u"return", area.m_strMalsContinue);
    N::SetWhenNotEmpty(values, u"lg", area.m_strMalsLanguage);
    values.SetValue(u"product1[]", product);
    // Columns with text go over as they stand. Unlike in the form, an empty qty sets no field and
    // a low one is not raised to 1.
    for (const auto& [field, name] : {std::pair{u"scode1", u"scode"}, {u"price1", u"price"}, {u"tax1", u"tax"},
                                      {u"qty1", u"qty"}, {u"noqty1", u"noqty"}, {u"discountpr1", u"discountpr"},
                                      {u"units1", u"units"}})
        N::SetWhenNotEmpty(values, field, column(name));
}
