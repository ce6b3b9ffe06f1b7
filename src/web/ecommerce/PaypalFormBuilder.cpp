/*
 * Carries a button's fields into a form between the layout manager's BeginForm or BeginMergeForm
 * and its Apply and End. In between, the fields write a value list and an action, the controls
 * their kind calls for are built or replaced, and Commit passes list and action on to the form. A
 * repeating form takes the same path without a submission command and without controls.
 */
#include "web/ecommerce/PaypalFormBuilder.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/EditECommFormCmd.h"
#include "web/ecommerce/PaypalButtonFields.h"
#include "web/ecommerce/PaypalEncryptedCode.h"
#include "web/ecommerce/PaypalKinds.h"
#include "web/export/commands/LocatedObjectReplacer.h"

using K = PaypalKinds;

void PaypalFormBuilder::UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                                   const PaypalButtonFields& fields, bool reformat)
{
    const int kind = fields.GetKind();
    // No transaction means the form is being created, which forces the reformat too: creating
    // passes true, true to BeginForm, while an existing form with reformat false passes false,
    // false.
    const bool creating = transaction == nullptr;
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginForm(document, transaction, creating, creating || reformat, &form);

    NameValueList values;
    ECommActionInfo action;
    fields.WriteFormFields(values, action);
    EditECommFormCmd* formCommand =
        ECommFormUpdate::SetSubmission(form, transaction, action.m_strScriptUrl,
                                       PaypalButtonFields::GetTarget(ECommFormUpdate::NamedWindow(document)));

    // The form's present objects are collected before anything is built, so the builder and the
    // button replacement start from what is there.
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommVisitorItem& item = items.GetItem(0);
    ECommFieldBuilder builder(manager);
    if (kind == K::BuyNowForm || kind == K::CartForm)
        builder.BuildQuantityBox(fields.m_Quantity.m_bEditBoxOnPage, item, u"quantity", 0,
                                 fields.m_Quantity.m_nQuantity);
    if (kind == K::BuyNowForm || kind == K::CartForm || kind == K::SubscriptionForm)
        fields.m_Options.WriteControls(builder, item, values);
    // When BuildButton gives null, nothing is replaced. An invalid location is passed on as null
    // instead of as a place to put the button.
    if (kind == K::EncryptedButton) {
        const ObjectLocation& current = items.GetFormButton();
        if (DrawObject* button =
                PaypalEncryptedCode::BuildButton(fields.m_strPictureUrl, current.GetDrawObject()))
            LocatedObjectReplacer::ReplaceInLayout(manager, current.IsValid() ? &current : nullptr, button,
                                                   false);
    }

    // Commit comes after WriteControls, which is given the same list, so the form gets the values
    // as the option controls left them.
    ECommFormUpdate::Commit(form, transaction, formCommand, values, action);
    manager.Apply();
    manager.End();
}

void PaypalFormBuilder::UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction,
                                        ECommMergeForm& form, const PaypalButtonFields& fields,
                                        const CString& currency, bool reformat)
{
    const bool creating = transaction == nullptr;
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginMergeForm(document, transaction, creating, creating || reformat, &form);
    NameValueList values;
    ECommActionInfo action;
    fields.WriteMergeFormFields(values, action, currency);
    ECommFormUpdate::Commit(form, transaction, nullptr, values, action);
    if (!transaction)
        form.m_strCurrency = currency;
    manager.Apply();
    manager.End();
}
