#include "web/ecommerce/PaypalFormBuilder.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ECommFieldBuilder.h"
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

namespace {

using K = PaypalKinds;

bool NamedWindow(const DornelDoc* document)
{
    const ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    return config && config->m_bNamedWindow;
}

ECommFormLayoutMgr& EnsureManager(ECommArea& area)
{
    if (!area.GetLayoutMgr())
        delete area.SwapLayoutMgr(new ECommFormLayoutMgrSimple);
    return *area.GetLayoutMgr();
}

} // namespace

void PaypalFormBuilder::UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                                   const PaypalButtonFields& fields, bool reformat)
{
    const int kind = fields.GetKind();
    const bool creating = transaction == nullptr;
    ECommFormLayoutMgr& manager = EnsureManager(form);
    manager.BeginForm(document, transaction, creating, creating || reformat, &form);

    NameValueList values;
    ECommActionInfo action;
    fields.WriteFormFields(values, action);
    const HyperlinkTarget target = PaypalButtonFields::GetTarget(NamedWindow(document));
    auto* formCommand = transaction ? new EditECommFormCmd(form) : nullptr;
    if (formCommand) {
        const Hyperlink* redirect = form.GetRedirectLink();
        formCommand->SetSettings(form.GetFormName(), WebFormSubmitType::RemoteScript, action.m_strScriptUrl,
                                 form.GetScriptResourcePair().GetResource(),
                                 &form.GetScriptResourcePair().GetOutputFile(), form.GetEncoding(),
                                 form.GetCharset(), true, form.GetUseCaptchaGateway(), target,
                                 redirect ? redirect->Clone() : nullptr);
    } else {
        form.SetSubmitType(WebFormSubmitType::RemoteScript);
        form.SetAction(action.m_strScriptUrl);
        form.SetPost(true);
        form.SetTarget(target);
        form.GetHiddenValues().RemoveAll();
    }

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommVisitorItem& item = items.GetItem(0);
    ECommFieldBuilder builder(manager);
    if (kind == K::BuyNowForm || kind == K::CartForm)
        builder.BuildQuantityBox(fields.m_Quantity.m_bEditBoxOnPage, item, u"quantity", 0,
                                 fields.m_Quantity.m_nQuantity);
    if (kind == K::BuyNowForm || kind == K::CartForm || kind == K::SubscriptionForm)
        fields.m_Options.WriteControls(builder, item, values);
    if (kind == K::EncryptedButton) {
        const ObjectLocation& current = items.GetFormButton();
        if (DrawObject* button =
                PaypalEncryptedCode::BuildButton(fields.m_strPictureUrl, current.GetDrawObject()))
            LocatedObjectReplacer::ReplaceInLayout(manager, current.IsValid() ? &current : nullptr, button,
                                                   false);
    }

    if (transaction) {
        auto* areaCommand = new EditECommAreaCmd(form);
        areaCommand->SetHiddenFields(values);
        areaCommand->SetActionInfo(action);
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(formCommand));
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(areaCommand));
    } else {
        form.SetNameValueList(values);
        form.GetECommActionInfo() = action;
    }
    manager.Apply();
    manager.End();
}

void PaypalFormBuilder::UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction,
                                        ECommMergeForm& form, const PaypalButtonFields& fields,
                                        const CString& currency, bool reformat)
{
    const bool creating = transaction == nullptr;
    ECommFormLayoutMgr& manager = EnsureManager(form);
    manager.BeginMergeForm(document, transaction, creating, creating || reformat, &form);
    NameValueList values;
    ECommActionInfo action;
    fields.WriteMergeFormFields(values, action, currency);
    if (transaction) {
        auto* areaCommand = new EditECommAreaCmd(form);
        areaCommand->SetHiddenFields(values);
        areaCommand->SetActionInfo(action);
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(areaCommand));
    } else {
        form.SetNameValueList(values);
        form.GetECommActionInfo() = action;
        form.m_strCurrency = currency;
    }
    manager.Apply();
    manager.End();
}
