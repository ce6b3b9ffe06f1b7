/*
 * Brings a placed or new cart form in line with a button's fields. Both update methods follow one
 * path: settle the layout manager, begin on it, collect the controls already on the form, write
 * the field list and action, build or change the controls, commit the list, then apply and end.
 * The collected controls are shared by the helpers, which find each product's set by its index. A
 * null transaction means the form is being created, and that also forces a fresh layout.
 */
#include "web/ecommerce/mals/MalsFormBuilder.h"

#include <algorithm>

#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormLayoutMgr.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommItemDescBuilder.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/EditMergeCartCmd.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsKinds.h"

namespace {

using K = MalsKinds;

HyperlinkTarget CartWindow(bool named)
{
    return named ? HyperlinkTarget(HyperlinkTarget::Named, u"malscart") : HyperlinkTarget();
}

// Each product's quantity control, named like its "qty" field: an edit box,
// or a check box sending the default quantity; none for a quantity fixed
// on the form or a product out of use.
void BuildQuantityControls(ECommFormLayoutMgr& manager, const MalsButtonFields& fields, ECommObjectVisitor& items)
{
    ECommFieldBuilder builder(manager);
    // The larger count also reaches products that have controls on the form but are gone from the
    // fields: with 2 items and 4 sets of controls, indexes 2 and 3 are visited as out of use.
    const int count = std::max(static_cast<int>(fields.m_Items.size()), items.GetItemCount());
    for (int index = 0; index < count && index < K::kMaxItems; ++index) {
        ECommVisitorItem& controls = items.GetItem(index);
        const bool inUse = fields.m_Items.InUse(index);
        const MalsItem unused;
        const MalsItem& item = inUse ? fields.m_Items[static_cast<std::size_t>(index)] : unused;
        const CString name = K::ItemField(index, u"qty");
        // A product out of use counts as fixed on the form, so it ends up with neither an edit box
        // nor a check box.
        const int option = inUse ? item.m_nQuantityOption : MalsItem::FixedOnForm;
        builder.BuildQuantityBox(option == MalsItem::EditBox, controls, name, index, item.m_nDefaultQuantity);
        if (option == MalsItem::CheckBoxSelected || option == MalsItem::CheckBoxNotSelected)
            ECommFormUpdate::BuildIncludeBox(manager, controls.m_IncludeBox, index, name,
                                             ECommNumberText::FormatCount(item.m_nDefaultQuantity),
                                             option == MalsItem::CheckBoxSelected);
        else if (controls.m_IncludeBox.IsValid())
            ECommFormUpdate::PutInPlace(manager, controls.m_IncludeBox, nullptr);
    }
}

// Each item's name and price labels, the price with the form's currency
// symbol.
void UpdateItemLabels(ECommFormLayoutMgr& manager, const MalsButtonFields& fields, ECommObjectVisitor& items)
{
    const bool database = K::IsDatabaseKind(fields.GetKind());
    // Same reach as for the quantity controls, cut at the item limit: 3 items and 5 sets of
    // controls give 5, while 120 would give 100.
    const int count =
        std::min(std::max(static_cast<int>(fields.m_Items.size()), items.GetItemCount()), K::kMaxItems);
    ECommFieldBuilder(manager).UpdateItemLabels(
        items, fields.m_Layout, database, count, u"product", [&](int index) {
            ECommFieldBuilder::ItemLabels labels;
            // A database form shows one product, so index 0 is the one labelled, whatever its
            // in-use flag says.
            labels.inUse = database ? index == 0 : fields.m_Items.InUse(index);
            // This asks for the item's existence, not its use: an item out of use still supplies
            // its name and price, and an index beyond the array returns empty labels.
            if (!fields.m_Items.Holds(index))
                return labels;
            const MalsItem& item = fields.m_Items[static_cast<std::size_t>(index)];
            labels.name = item.m_strName;
            // The result of ReadNumber is not checked, so the price starts from 0 rather than an
            // undefined value.
            double price = 0;
            ECommNumberText::ReadNumber(item.m_strPrice.ToQString().trimmed(), price);
            labels.price = ECommCurrencyTable::FormatPriceWithSymbol(fields.m_strCurrencySymbol, price);
            return labels;
        });
}

void ApplyDescriptions(ECommFormLayoutMgr& manager, const MalsButtonFields& fields, ECommObjectVisitor& items,
                       CString* failedFile)
{
    for (int index = 0; index < static_cast<int>(fields.m_Items.size()) && index < K::kMaxItems; ++index)
        if (fields.m_Items.InUse(index)) {
            CString failed;
            ECommItemDescBuilder::ApplyToForm(manager, items.GetItem(index), index,
                                              fields.m_Items[static_cast<std::size_t>(index)].m_Description,
                                              &failed);
            // A success must not blank a name reported earlier, by the button picture for example;
            // of several failures the last one stays.
            if (failedFile && !failed.IsEmpty())
                *failedFile = failed;
        }
}

} // namespace

void MalsFormBuilder::UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                                 const MalsButtonFields& fields, bool reformat, CString* failedFile)
{
    const bool creating = transaction == nullptr;
    // The chosen manager has to be taken over before EnsureManager, whose reference is used for
    // all the work below.
    ECommFormUpdate::TakeChosenManager(transaction, form, fields.m_Layout.m_pManager.get());
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginForm(document, transaction, creating, creating || reformat, &form);

    ECommObjectVisitor items;
    // Existing controls are collected before anything is built, so the builders can change them
    // instead of adding a second set.
    ECommObjectVisitor::CollectForm(items, form);
    ECommFieldBuilder builder(manager);
    NameValueList values;
    ECommActionInfo action;
    // The hook ties two jobs together: while the fields are written, each item's option controls
    // are built and the option entries are added to the same list right after that item's
    // quantity.
    fields.WriteFormFields(values, action, [&](int index, const MalsItem& item, NameValueList& list) {
        // Every slot is passed on with its presence flag, so an option that was removed reaches
        // the builder as well.
        for (int slot = 0; slot < MalsItem::kOptionSlots; ++slot) {
            const std::size_t at = static_cast<std::size_t>(slot);
            builder.BuildMalsOptionControls(index, slot, item.m_OptionPresent[at], items.GetItem(index),
                                            item.m_Options[at], list);
        }
    });
    ECommButtonBuilder::UpdateFormButton(document, manager, items.GetFormButton(), fields.m_Button,
                                         failedFile);
    BuildQuantityControls(manager, fields, items);
    ApplyDescriptions(manager, fields, items, failedFile);
    UpdateItemLabels(manager, fields, items);
    // The script address comes from the action, so this must follow WriteFormFields.
    EditECommFormCmd* formCommand = ECommFormUpdate::SetSubmission(
        form, transaction, action.m_strScriptUrl, CartWindow(ECommFormUpdate::NamedWindow(document)));
    // List and action go to the form here, once the hook has added its entries; the command from
    // SetSubmission travels with them.
    ECommFormUpdate::Commit(form, transaction, formCommand, values, action);
    manager.Apply();
    manager.End();
}

void MalsFormBuilder::UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction, ECommMergeForm& form,
                                      const MalsButtonFields& fields, bool reformat, CString* failedFile)
{
    const bool creating = transaction == nullptr;
    ECommFormUpdate::TakeChosenManager(transaction, form, fields.m_Layout.m_pManager.get());
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginMergeForm(document, transaction, creating, creating || reformat, &form);
    NameValueList values;
    ECommActionInfo action;
    // No hook is given, so no option controls are built here; the merge form gets placeholders for
    // item 0 instead.
    fields.WriteFormFields(values, action);
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommButtonBuilder::UpdateFormButton(document, manager, items.GetFormButton(), fields.m_Button,
                                         failedFile);
    UpdateItemLabels(manager, fields, items);
    ECommFieldBuilder(manager).BuildPlaceholders(items.GetItem(0), fields.m_Layout);
    // The command argument is null because this method makes no SetSubmission call.
    ECommFormUpdate::Commit(form, transaction, nullptr, values, action);
    // An edit keeps its changed settings too, as one undoable change.
    MergeObject wanted;
    // Copying the form's own settings first keeps those that the button does not carry; the four
    // assignments below then replace just their own.
    wanted.CopyCartSettings(form);
    wanted.m_strCurrency = fields.m_strCurrency;
    wanted.m_strMalsCurrencySymbol = fields.m_strCurrencySymbol;
    wanted.m_strMalsContinue = fields.m_strContinue;
    wanted.m_strMalsLanguage = fields.m_strLanguage;
    EditMergeCartCmd::Apply(form, wanted, transaction);
    // Apply and End close what BeginMergeForm opened, so all changes to controls belong before
    // them.
    manager.Apply();
    manager.End();
}
