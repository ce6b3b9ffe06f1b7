/*
 * Creates or updates the page objects of a RomanCart form from a RomanButtonFields. Both entry
 * points open a layout pass on the form's manager, collect the objects already in the form, build
 * or replace controls through that manager, commit the hidden fields and action, and then apply
 * and end the pass. A null transaction means the form is being created. UpdateForm covers the add
 * form with its items and the search form with its text box, while UpdateMergeForm covers the
 * repeating form, whose contents come from a record.
 */
#include "web/ecommerce/romancart/RomanFormBuilder.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommFormUpdate.h"
#include "web/ecommerce/ECommItemDescBuilder.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/EditECommAreaCmd.h"
#include "web/ecommerce/EditECommFormCmd.h"
#include "web/ecommerce/EditMergeCartCmd.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/romancart/RomanOptionFields.h"
#include "web/export/commands/LocatedObjectReplacer.h"
#include "web/forms/WebFormEditObject.h"

namespace {

using K = RomanKinds;

// Marks a control with its role and item number, so that it can be told apart from the form's
// other objects later.
void Tag(DrawObject& object, int type, int item)
{
    WebFormObjectInfo* tag = object.GetWebFormObjectInfo(true);
    tag->SetECommType(type);
    tag->SetItemIndex(item);
}

void BuildSearchBox(ECommFormLayoutMgr& manager, const ObjectLocation& present)
{
    // An edit box that already has the right name is kept, with whatever size and look it has.
    // Anything else found at this location is replaced by a new box.
    if (auto* box = dynamic_cast<const WebFormEditObject*>(present.GetDrawObject()))
        if (box->GetName() == CString(u"searchterm"))
            return;
    auto* box = new WebFormEditObject;
    box->SetName(u"searchterm");
    box->FitToNaturalSize();
    Tag(*box, WebFormObjectInfo::ECommSearchEdit, 0);
    ECommFormUpdate::PutInPlace(manager, present, box);
}

// Each item's check box and quantity box: those of an item in use built,
// those of an item out of use removed, so that a rebuilt form sends only
// what its fields list.
void BuildItemControls(ECommFormLayoutMgr& manager, const RomanButtonFields& fields, ECommObjectVisitor& items)
{
    ECommFieldBuilder builder(manager);
    // Takes the larger of the two counts so that controls of dropped items are visited too. If the
    // form shows 3 items and the fields hold 1, the loop runs to 3 and the boxes of items 1 and 2
    // are removed.
    const int count = std::max(static_cast<int>(fields.m_Items.size()), items.GetItemCount());
    for (int index = 0; index < count && index < K::kMaxItems; ++index) {
        ECommVisitorItem& controls = items.GetItem(index);
        const bool inUse = fields.m_Items.InUse(index);
        // Stands in for an item out of use, whose index may lie past the end of m_Items, so the
        // array is not indexed there.
        const RomanItem unused;
        const RomanItem& item = inUse ? fields.m_Items[static_cast<std::size_t>(index)] : unused;
        // The include box is built only for an item that is added on selection. Otherwise an
        // existing box is taken out by putting null in its place, and if there is none, nothing
        // happens.
        if (inUse && item.m_bAddedIfSelected)
            ECommFormUpdate::BuildIncludeBox(manager, controls.m_IncludeBox, index, K::ItemField(index, u"include"),
                                             CString(), item.m_bInitiallySelected);
        else if (controls.m_IncludeBox.IsValid())
            ECommFormUpdate::PutInPlace(manager, controls.m_IncludeBox, nullptr);
        // Called for items without a box as well; the false flag tells the builder that none is
        // wanted.
        builder.BuildQuantityBox(inUse && item.m_bQuantityEditBox, controls, K::ItemField(index, u"quantity"),
                                 index, item.m_nDefaultQuantity);
    }
}

CString SiteCurrency(const DornelDoc* document)
{
    // Without a document or without e-commerce settings the currency is empty.
    const ECommConfigInfo* config = document ? document->GetECommConfig() : nullptr;
    return config ? config->m_strRomanCurrency : CString();
}

// Each item's name and price labels; items out of use lose theirs, as
// their controls.
void UpdateItemLabels(DornelDoc* document, ECommFormLayoutMgr& manager, const RomanButtonFields& fields,
                      ECommObjectVisitor& items)
{
    const bool database = K::IsDatabaseKind(fields.GetKind());
    const CString currency = SiteCurrency(document);
    // The larger count again reaches the labels of dropped items, and the minimum keeps it within
    // the item limit.
    const int count =
        std::min(std::max(static_cast<int>(fields.m_Items.size()), items.GetItemCount()), K::kMaxItems);
    ECommFieldBuilder(manager).UpdateItemLabels(
        items, fields.m_Layout, database, count, u"itemname", [&](int index) {
            ECommFieldBuilder::ItemLabels labels;
            // A repeating form shows one record at a time, so only item 0 has labels there,
            // whatever the array says about use.
            labels.inUse = database ? index == 0 : fields.m_Items.InUse(index);
            // The index can exceed the array when the form has more items than the fields. Such an
            // item returns with empty texts and just the flag set above.
            if (!fields.m_Items.Holds(index))
                return labels;
            const RomanItem& item = fields.m_Items[static_cast<std::size_t>(index)];
            labels.name = item.m_strName;
            double price = 0;
            ECommNumberText::ReadNumber(item.m_strPrice.ToQString().trimmed(), price);
            labels.price = ECommCurrencyTable::FormatPriceWithSymbol(currency, price);
            return labels;
        });
}

// Each item's picture and descriptions; a picture that does not load is
// named in failedFile.
void ApplyDescriptions(ECommFormLayoutMgr& manager, const RomanButtonFields& fields,
                       ECommObjectVisitor& items, CString* failedFile)
{
    // Items out of use are passed over here, so their pictures and descriptions are not changed by
    // this step.
    for (int index = 0; index < static_cast<int>(fields.m_Items.size()) && index < K::kMaxItems; ++index)
        if (fields.m_Items.InUse(index)) {
            CString failed;
            ECommItemDescBuilder::ApplyToForm(manager, items.GetItem(index), index,
                                              fields.m_Items[static_cast<std::size_t>(index)].m_Description,
                                              &failed);
            // Only a failure overwrites the name, so a later success does not erase it. If the
            // pictures of items 0 and 2 both fail, the caller sees the one of item 2.
            if (failedFile && !failed.IsEmpty())
                *failedFile = failed;
        }
}

} // namespace

// The layout pass has to be open and the form's objects collected before the fields are written,
// because writing an add form's fields also builds its option controls.
void RomanFormBuilder::UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                                  const RomanButtonFields& fields, bool reformat, CString* failedFile)
{
    const int kind = fields.GetKind();
    // A new form is always laid out afresh; an existing one only when the caller asks for it.
    const bool creating = transaction == nullptr;
    // The search form keeps its own layout.
    if (kind == K::AddForm)
        ECommFormUpdate::TakeChosenManager(transaction, form, fields.m_Layout.m_pManager.get());
    // Fetched only after a chosen manager has been taken over, since this reference serves for the
    // rest of the method.
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginForm(document, transaction, creating, creating || reformat, &form);

    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommFieldBuilder builder(manager);
    NameValueList values;
    ECommActionInfo action;
    // The callback runs inside WriteFormFields, once for each item in use, and places the option
    // fields between that item's own fields and its quantity. It uses builder and items, so both
    // must exist by now.
    fields.WriteFormFields(values, action, [&](int index, const RomanItem& item, NameValueList& list) {
        if (kind == K::AddForm)
            RomanOptionFields::WriteControls(builder, index, item, items.GetItem(index), list);
    });
    // Done for every kind of form. It may set failedFile, which a description picture that fails
    // later then overwrites.
    ECommButtonBuilder::UpdateFormButton(document, manager, items.GetFormButton(), fields.m_Button, failedFile);
    if (kind == K::AddForm) {
        BuildItemControls(manager, fields, items);
        ApplyDescriptions(manager, fields, items, failedFile);
        UpdateItemLabels(document, manager, fields, items);
    }
    if (kind == K::SearchForm)
        BuildSearchBox(manager, items.GetSearchBox());

    // Search results open where the search page says; other forms follow the site's named-window
    // setting.
    const HyperlinkTarget target = kind == K::SearchForm
                                       ? fields.m_SearchTarget
                                       : RomanButtonFields::GetTarget(ECommFormUpdate::NamedWindow(document));
    // Takes the script address that WriteFormFields put into the action, so it cannot move above
    // that call. The command it returns goes to Commit together with the fields.
    EditECommFormCmd* formCommand = ECommFormUpdate::SetSubmission(form, transaction, action.m_strScriptUrl, target);
    ECommFormUpdate::Commit(form, transaction, formCommand, values, action);
    // Ends the pass begun with BeginForm, and comes last because the steps above still add and
    // remove objects through the manager.
    manager.Apply();
    manager.End();
}

// Follows the same sequence as UpdateForm, but without option controls, include boxes or
// descriptions, and with the cart settings of the merge form added.
void RomanFormBuilder::UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction, ECommMergeForm& form,
                                       const RomanButtonFields& fields, bool reformat, CString* failedFile)
{
    const bool creating = transaction == nullptr;
    ECommFormUpdate::TakeChosenManager(transaction, form, fields.m_Layout.m_pManager.get());
    ECommFormLayoutMgr& manager = ECommFormUpdate::EnsureManager(form);
    manager.BeginMergeForm(document, transaction, creating, creating || reformat, &form);
    NameValueList values;
    ECommActionInfo action;
    // No callback is given, and for the repeating kind no item fields are written, because each
    // record supplies its own.
    fields.WriteFormFields(values, action);
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    ECommButtonBuilder::UpdateFormButton(document, manager, items.GetFormButton(), fields.m_Button, failedFile);
    // For a database kind this fills the labels of item 0 alone, and the placeholders below belong
    // to the same item.
    UpdateItemLabels(document, manager, fields, items);
    ECommFieldBuilder(manager).BuildPlaceholders(items.GetItem(0), fields.m_Layout);
    // Passes null where UpdateForm passes its submission command, since no submission settings are
    // changed here.
    ECommFormUpdate::Commit(form, transaction, nullptr, values, action);
    // Starts from the form's present cart settings so that only the two basket flags differ.
    // Without the copy, the other settings would be applied with the defaults of a new
    // MergeObject.
    MergeObject wanted;
    wanted.CopyCartSettings(form);
    wanted.m_bRomanClearBasket = fields.m_Basket.clear;
    wanted.m_bRomanDisplayCart = fields.m_Basket.display;
    EditMergeCartCmd::Apply(form, wanted, transaction);
    manager.Apply();
    manager.End();
}
