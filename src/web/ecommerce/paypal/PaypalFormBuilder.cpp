/*
 * Turns a button's fields into a form by driving its layout manager from a begin call through
 * Apply to End. Both entry points make sure the form has a manager, write the fields into a local
 * value list and action, and bring the controls found by visiting the form up to date. The list is
 * shared along the way: the labels read the currency from it and the option controls add to it.
 * Commit therefore comes after those steps and hands the finished list to the form.
 */
#include "web/ecommerce/paypal/PaypalFormBuilder.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommItemDescBuilder.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/EditECommFormCmd.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalEncryptedCode.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/export/commands/LocatedObjectReplacer.h"

using K = PaypalKinds;

void PaypalFormBuilder::UpdateItemLabels(ECommFormLayoutMgr& manager, ECommVisitorItem& item,
                                         const NameValueList& values, const PaypalButtonFields& fields)
{
    const int kind = fields.GetKind();
    const bool database = K::IsDatabaseKind(kind);
    // On a database form both labels may be shown without asking CanShowItemName or CanShowPrice,
    // because their content comes from the record and not from these fields.
    ECommFieldBuilder builder(manager);
    // A repeating form's name is the record's.
    builder.UpdateItemLabel(fields.m_Layout.m_bShowName && (database || fields.CanShowItemName(kind)), database,
                            item.m_pNameText, database ? CString() : fields.m_Item.m_strName, u"ItemName",
                            WebFormObjectInfo::ECommItemNameFrame, 0);
    // A code the table does not know gives a negative index, and entry 0 then supplies the symbol.
    const int currency = ECommCurrencyTable::FindCurrency(values.GetValue(u"currency_code"));
    const CString symbol = ECommCurrencyTable::GetCurrencySymbol(currency < 0 ? 0 : currency);
    // A record supplies its own amount, so a database label gets the symbol alone. Otherwise the
    // two are joined: "$" and "9.50" show as "$9.50".
    builder.UpdateItemLabel(fields.m_Layout.m_bShowPrice && (database || fields.CanShowPrice(kind)), database,
                            item.m_pPriceText, database ? symbol : symbol + fields.m_Item.m_strPrice, u"Price",
                            WebFormObjectInfo::ECommPriceFrame, 0);
}

void PaypalFormBuilder::UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                                   const PaypalButtonFields& fields, bool reformat, CString* failedFile)
{
    const int kind = fields.GetKind();
    const bool creating = transaction == nullptr;
    const bool chosenLayout = kind == K::BuyNowForm || kind == K::CartForm;
    // The chosen manager has to be taken over before EnsureManager, since the reference obtained
    // there is used for all the layout work that follows.
    if (chosenLayout)
        ECommFormUpdate::TakeChosenManager(transaction, form, fields.m_Layout.m_pManager.get());
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    // A form being created is always laid out afresh, even when the caller passes reformat as
    // false.
    manager.BeginForm(document, transaction, creating, creating || reformat, &form);

    NameValueList values;
    ECommActionInfo action;
    // This fills the action as well as the list, so it must run before SetSubmission reads the
    // script URL and before the labels look up currency_code.
    fields.WriteFormFields(values, action);
    EditECommFormCmd* formCommand =
        ECommFormUpdate::SetSubmission(form, transaction, action.m_strScriptUrl,
                                       PaypalButtonFields::GetTarget(ECommFormUpdate::NamedWindow(document)));

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    // A button sells one item, so everything below works on entry 0.
    ECommVisitorItem& item = items.GetItem(0);
    ECommFieldBuilder builder(manager);
    if (kind == K::BuyNowForm || kind == K::CartForm)
        builder.BuildQuantityBox(fields.m_Quantity.m_bEditBoxOnPage, item, u"quantity", 0,
                                 fields.m_Quantity.m_nQuantity);
    // The list is passed on because the options write fields as well as controls.
    if (kind == K::BuyNowForm || kind == K::CartForm || kind == K::SubscriptionForm)
        fields.m_Options.WriteControls(builder, item, values);
    if (chosenLayout) {
        UpdateItemLabels(manager, item, values, fields);
        ECommItemDescBuilder::ApplyToForm(manager, item, 0, fields.m_Description, failedFile);
    }
    // The encrypted button is left out here because its picture comes from a URL and is handled
    // separately below.
    if (kind == K::BuyNowForm || kind == K::CartForm || kind == K::DonationForm || kind == K::SubscriptionForm) {
        ECommButtonBuilder::UpdateFormButton(document, manager, items.GetFormButton(), fields.m_Button, failedFile);
    }
    if (kind == K::EncryptedButton) {
        const ObjectLocation& current = items.GetFormButton();
        // When no button can be built, the replacement is skipped and the form keeps the one it
        // has. When the form has no valid button yet, null is passed as the location to replace.
        if (DrawObject* button =
                PaypalEncryptedCode::BuildButton(fields.m_strPictureUrl, current.GetDrawObject(), document))
            LocatedObjectReplacer::ReplaceInLayout(manager, current.IsValid() ? &current : nullptr, button,
                                                   false);
    }

    // Anything written to the list after this point would miss the commit, so new field-writing
    // steps belong above it.
    ECommFormUpdate::Commit(form, transaction, formCommand, values, action);
    manager.Apply();
    manager.End();
}

void PaypalFormBuilder::UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction,
                                        ECommMergeForm& form, const PaypalButtonFields& fields,
                                        const CString& currency, bool reformat)
{
    const bool creating = transaction == nullptr;
    // Unlike UpdateForm, this takes the chosen manager without testing the kind.
    ECommFormUpdate::TakeChosenManager(transaction, form, fields.m_Layout.m_pManager.get());
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginMergeForm(document, transaction, creating, creating || reformat, &form);
    NameValueList values;
    ECommActionInfo action;
    // The currency goes in as an argument because the record prices are in the database's
    // currency, not in one picked for this button.
    fields.WriteMergeFormFields(values, action, currency);
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommVisitorItem& item = items.GetItem(0);
    ECommButtonBuilder::UpdateFormButton(document, manager, items.GetFormButton(), fields.m_Button, nullptr);
    UpdateItemLabels(manager, item, values, fields);
    ECommFieldBuilder(manager).BuildPlaceholders(item, fields.m_Layout);
    // No submission command is made for a repeating form, hence the null.
    ECommFormUpdate::Commit(form, transaction, nullptr, values, action);
    // This plain assignment is not part of any undoable command, so it is limited to a form that
    // is being created.
    if (!transaction)
        form.m_strCurrency = currency;
    manager.Apply();
    manager.End();
}
