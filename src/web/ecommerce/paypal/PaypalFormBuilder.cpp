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
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommItemDescBuilder.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/EditECommFormCmd.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalEncryptedCode.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/export/commands/LocatedObjectReplacer.h"

using K = PaypalKinds;

void PaypalFormBuilder::TakeChosenManager(CmdTransaction* transaction, ECommArea& area,
                                          const PaypalButtonFields& fields)
{
    const ECommFormLayoutMgr* chosen = fields.m_Layout.m_pManager.get();
    if (!chosen || (area.GetLayoutMgr() && area.GetLayoutMgr()->IsEqual(*chosen)))
        return;
    if (transaction) {
        auto* command = new EditECommAreaCmd(area);
        command->SetLayoutMgr(chosen->Clone());
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    } else {
        delete area.SwapLayoutMgr(chosen->Clone());
    }
}

void PaypalFormBuilder::UpdateItemLabels(ECommFormLayoutMgr& manager, ECommVisitorItem& item,
                                         const NameValueList& values, const PaypalButtonFields& fields)
{
    const int kind = fields.GetKind();
    const bool database = K::IsDatabaseKind(kind);
    ECommFieldBuilder builder(manager);
    if (fields.m_Layout.m_bShowName && (database || fields.CanShowItemName(kind))) {
        // A repeating form's name is the record's: an existing field stays.
        if (database && !item.m_pNameText)
            builder.MakeMergeFieldFrame(CString(), u"ItemName", WebFormObjectInfo::ECommItemNameFrame);
        else if (!database)
            if (Frame* frame = manager.SetLabelText(item.m_pNameText, fields.m_Item.m_strName))
                manager.MarkObject(frame, WebFormObjectInfo::ECommItemNameFrame, 0, 0, 0, false);
    } else if (item.m_pNameText) {
        WebFormLayoutMgrBase::DeleteObject(manager.GetTransaction(), manager.GetDocument(), item.m_pNameText);
    }
    item.m_pNameText = nullptr;
    if (fields.m_Layout.m_bShowPrice && (database || fields.CanShowPrice(kind))) {
        const int currency = ECommCurrencyTable::FindCurrency(values.GetValue(u"currency_code"));
        const CString symbol = ECommCurrencyTable::GetCurrencySymbol(currency < 0 ? 0 : currency);
        if (database && !item.m_pPriceText)
            builder.MakeMergeFieldFrame(symbol, u"Price", WebFormObjectInfo::ECommPriceFrame);
        else if (!database)
            if (Frame* frame = manager.SetLabelText(item.m_pPriceText, symbol + fields.m_Item.m_strPrice))
                manager.MarkObject(frame, WebFormObjectInfo::ECommPriceFrame, 0, 0, 0, false);
    } else if (item.m_pPriceText) {
        WebFormLayoutMgrBase::DeleteObject(manager.GetTransaction(), manager.GetDocument(), item.m_pPriceText);
    }
    item.m_pPriceText = nullptr;
}

void PaypalFormBuilder::BuildPlaceholders(ECommFormLayoutMgr& manager, ECommVisitorItem& item,
                                          const ECommFormLayoutChoice& layout)
{
    ECommFieldBuilder builder(manager);
    builder.BuildItemPictureField(layout.m_bShowMergedImage, item);
    builder.BuildShortDescField(layout.m_bShowShort, item.m_pShortDesc);
    builder.BuildLongDescField(layout.m_bShowLong, item.m_pLongDesc);
    for (int option = 0; option < ECommVisitorItem::kOptionSlots; ++option) {
        if (option < layout.m_nDummyOptions) {
            // Existing placeholders and prompts are the user's to keep.
            if (!item.m_DummyOption[std::size_t(option)].IsValid()) {
                auto* dummy = new ECommDummyObject;
                WebFormObjectInfo* tag = dummy->GetWebFormObjectInfo(true);
                tag->SetECommType(WebFormObjectInfo::ECommOptionDummy);
                tag->SetOption(option);
                manager.AddObject(dummy, true);
            }
            if (!item.m_OptionPrompt[std::size_t(option)]) {
                const CString field(QStringLiteral("Option%1Prompt").arg(option + 1));
                builder.MakeMergeFieldFrame(CString(), field, WebFormObjectInfo::ECommOptionPrompt, option);
            }
        } else {
            if (item.m_DummyOption[std::size_t(option)].IsValid())
                LocatedObjectReplacer::Delete(manager.GetTransaction(), manager.GetDocument(),
                                              item.m_DummyOption[std::size_t(option)]);
            if (Frame* prompt = item.m_OptionPrompt[std::size_t(option)])
                WebFormLayoutMgrBase::DeleteObject(manager.GetTransaction(), manager.GetDocument(), prompt);
        }
    }
    builder.BuildQuantityBox(layout.m_bDummyQuantity, item, u"quantity", 0, 1);
}

void PaypalFormBuilder::UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                                   const PaypalButtonFields& fields, bool reformat, CString* failedFile)
{
    const int kind = fields.GetKind();
    const bool creating = transaction == nullptr;
    const bool chosenLayout = kind == K::BuyNowForm || kind == K::CartForm;
    if (chosenLayout)
        TakeChosenManager(transaction, form, fields);
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginForm(document, transaction, creating, creating || reformat, &form);

    NameValueList values;
    ECommActionInfo action;
    fields.WriteFormFields(values, action);
    EditECommFormCmd* formCommand =
        ECommFormUpdate::SetSubmission(form, transaction, action.m_strScriptUrl,
                                       PaypalButtonFields::GetTarget(ECommFormUpdate::NamedWindow(document)));

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommVisitorItem& item = items.GetItem(0);
    ECommFieldBuilder builder(manager);
    if (kind == K::BuyNowForm || kind == K::CartForm)
        builder.BuildQuantityBox(fields.m_Quantity.m_bEditBoxOnPage, item, u"quantity", 0,
                                 fields.m_Quantity.m_nQuantity);
    if (kind == K::BuyNowForm || kind == K::CartForm || kind == K::SubscriptionForm)
        fields.m_Options.WriteControls(builder, item, values);
    if (chosenLayout) {
        UpdateItemLabels(manager, item, values, fields);
        ECommItemDescBuilder::ApplyToForm(manager, item, 0, fields.m_Description, failedFile);
    }
    if (kind == K::BuyNowForm || kind == K::CartForm || kind == K::DonationForm || kind == K::SubscriptionForm) {
        const ObjectLocation& current = items.GetFormButton();
        bool isFormButton = false;
        CString failed;
        DrawObject* button =
            ECommButtonBuilder::Build(document, fields.m_Button, current.GetDrawObject(), isFormButton, failed);
        if (!ECommButtonBuilder::ReplaceFormButton(manager, current, button) && failedFile)
            *failedFile = failed;
    }
    if (kind == K::EncryptedButton) {
        const ObjectLocation& current = items.GetFormButton();
        if (DrawObject* button =
                PaypalEncryptedCode::BuildButton(fields.m_strPictureUrl, current.GetDrawObject()))
            LocatedObjectReplacer::ReplaceInLayout(manager, current.IsValid() ? &current : nullptr, button,
                                                   false);
    }

    ECommFormUpdate::Commit(form, transaction, formCommand, values, action);
    manager.Apply();
    manager.End();
}

void PaypalFormBuilder::UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction,
                                        ECommMergeForm& form, const PaypalButtonFields& fields,
                                        const CString& currency, bool reformat)
{
    const bool creating = transaction == nullptr;
    TakeChosenManager(transaction, form, fields);
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginMergeForm(document, transaction, creating, creating || reformat, &form);
    NameValueList values;
    ECommActionInfo action;
    fields.WriteMergeFormFields(values, action, currency);
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommVisitorItem& item = items.GetItem(0);
    const ObjectLocation& current = items.GetFormButton();
    bool isFormButton = false;
    CString failed;
    ECommButtonBuilder::ReplaceFormButton(
        manager, current, ECommButtonBuilder::Build(document, fields.m_Button, current.GetDrawObject(), isFormButton, failed));
    UpdateItemLabels(manager, item, values, fields);
    BuildPlaceholders(manager, item, fields.m_Layout);
    ECommFormUpdate::Commit(form, transaction, nullptr, values, action);
    if (!transaction)
        form.m_strCurrency = currency;
    manager.Apply();
    manager.End();
}
