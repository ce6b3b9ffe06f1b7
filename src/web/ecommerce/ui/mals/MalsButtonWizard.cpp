/*
 * Runs the button wizard for Mal's: it owns nine pages that edit one shared MalsButtonFields. A
 * load method may fill those fields from an existing link, form or record after construction and
 * before DoModal. While the wizard runs, NextItem and PreviousItem move the index that tells the
 * pages which product they show. Afterwards the create, update and save methods turn the same
 * fields into a new object, a changed one, or stored values.
 */
#include "web/ecommerce/ui/mals/MalsButtonWizard.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/webinfo/UniqueAnchorName.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/mals/MalsFormBuilder.h"
#include "web/ecommerce/mals/MalsItemFields.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/mals/MalsOptionFields.h"
#include "web/ecommerce/mals/MalsQuantityFields.h"
#include "web/ecommerce/ui/mals/MalsButtonWizDesc.h"
#include "web/ecommerce/ui/mals/MalsButtonWizExtra.h"
#include "web/ecommerce/ui/mals/MalsButtonWizImage.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItem.h"
#include "web/ecommerce/ui/mals/MalsButtonWizItemMerge.h"
#include "web/ecommerce/ui/mals/MalsButtonWizLayout.h"
#include "web/ecommerce/ui/mals/MalsButtonWizOptions.h"
#include "web/ecommerce/ui/mals/MalsButtonWizQuantity.h"
#include "web/ecommerce/ui/mals/MalsButtonWizStart.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormEditObject.h"

namespace {
using K = MalsKinds;
} // namespace

// One static instance, made at the first call, serves every wizard in the process, so what one
// wizard leaves here the next one reads.
MalsButtonWizard::Memory& MalsButtonWizard::Remembered()
{
    static Memory memory;
    return memory;
}

MalsButtonWizard::MalsButtonWizard(DornelDoc* document, DrawObject* container, bool linkOnly,
                                   bool databaseItem, bool repeating, QWidget* parent)
    : ECommButtonWizard(LoadResString(IDS_CAPTION), document, container, linkOnly, databaseItem, parent)
{
    setObjectName(QStringLiteral("MalsButtonWizard"));
    // Set before the pages are made, because each receives the wizard and may read its fields
    // while being constructed.
    m_Fields.m_bDatabaseRecord = databaseItem;
    // The start page's constructor writes the default account and kind into the fields, so loads
    // must come after construction or they would be overwritten.
    m_pStart = std::make_unique<MalsButtonWizStart>(*this, repeating);
    m_pImage = std::make_unique<MalsButtonWizImage>(*this);
    m_pItem = std::make_unique<MalsButtonWizItem>(*this);
    m_pDesc = std::make_unique<MalsButtonWizDesc>(*this);
    m_pOptions = std::make_unique<MalsButtonWizOptions>(*this);
    m_pQuantity = std::make_unique<MalsButtonWizQuantity>(*this);
    m_pExtra = std::make_unique<MalsButtonWizExtra>(*this);
    m_pLayout = std::make_unique<MalsButtonWizLayout>(*this);
    m_pMergeItem = std::make_unique<MalsButtonWizItemMerge>(*this);
    SetHelpId(HELP_TOPIC);
}

// Defined here because the unique_ptr members need the complete page types to delete them, and the
// header only declares those types.
MalsButtonWizard::~MalsButtonWizard() = default;

INT_PTR MalsButtonWizard::DoModal()
{
    SetWizardMode();
    // Starts at the first item even if an earlier run stopped at a later one.
    m_nCurrentItem = 0;
    // All nine pages are added whatever the kind; the route through them comes from the page
    // numbers that the pages answer, not from this order.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             m_pStart.get(), m_pImage.get(), m_pItem.get(), m_pDesc.get(), m_pOptions.get(),
             m_pQuantity.get(), m_pExtra.get(), m_pLayout.get(), m_pMergeItem.get()})
        AddPage(page);
    // A database item has no kind to choose, so its run opens on the item page.
    SetActivePage(IsDatabaseItem() ? static_cast<CPropertyPage*>(m_pItem.get())
                                   : static_cast<CPropertyPage*>(m_pStart.get()));
    return ECommButtonWizard::DoModal();
}

// Empty when there is no document or it has no shop configuration; GetSiteDomain follows the same
// rule.
CString MalsButtonWizard::GetSiteStoreId() const
{
    const ECommConfigInfo* config = GetDocument() ? GetDocument()->GetECommConfig() : nullptr;
    return config ? config->m_strMalStoreId : CString();
}

CString MalsButtonWizard::GetSiteDomain() const
{
    const ECommConfigInfo* config = GetDocument() ? GetDocument()->GetECommConfig() : nullptr;
    return config ? config->m_strMalsDomain : CString();
}

bool MalsButtonWizard::IsDatabaseKind() const
{
    return K::IsDatabaseKind(GetButtonKind());
}

bool MalsButtonWizard::IsMergeFormKind() const
{
    return GetButtonKind() == K::RepeatingForm;
}

bool MalsButtonWizard::IsButtonKind() const
{
    return !IsLinkOnly() && K::HasNoTextButton(GetButtonKind());
}

// What remains once link-only runs, single database records, repeating kinds and kinds without a
// text button are excluded.
bool MalsButtonWizard::IsFormKind() const
{
    return !IsLinkOnly() && !IsDatabaseItem() && !IsDatabaseKind() && !IsButtonKind();
}

// Unlike IsButtonKind, this looks at the kind alone and so can be true in a link-only run too.
bool MalsButtonWizard::HasNoTextButton() const
{
    return K::HasNoTextButton(GetButtonKind());
}

// Changes nothing, so it can be asked before a move. A database item is a single record and has no
// next one; otherwise the search is limited to kWizardItems.
int MalsButtonWizard::NextItemIndex(bool currentInUse) const
{
    if (IsDatabaseItem())
        return -1;
    return m_Fields.m_Items.NextIndex(m_nCurrentItem, currentInUse, kWizardItems, IsCreating(),
                                      [](const MalsItem& item) { return item.m_bDefined; });
}

bool MalsButtonWizard::NextItem()
{
    const int next = NextItemIndex(m_Fields.m_Items.InUse(m_nCurrentItem));
    if (next < 0)
        return false;
    m_nCurrentItem = next;
    // Makes sure the entry for the new index exists before the pages read it.
    m_Fields.m_Items.Grow(next);
    return true;
}

bool MalsButtonWizard::PreviousItem()
{
    // Item 0 is the first, so the index never goes negative; false tells the caller that it has
    // not moved.
    if (m_nCurrentItem < 1)
        return false;
    --m_nCurrentItem;
    return true;
}

void MalsButtonWizard::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    // Marks the run as an edit, which limits the kinds that the start page offers and is passed to
    // the search for the next item.
    SetCreating(false);
    m_Fields.LoadFromLinkAction(values, action, GetSiteStoreId(), GetSiteDomain());
}

void MalsButtonWizard::LoadFromLinkObject(DrawObject& object)
{
    SetCreating(false);
    // Kept as a plain pointer for UpdateLinkObject, so the object must outlive its use there.
    m_pLinkObject = &object;
    m_pImage->LoadFromObject(&object);
    const Hyperlink* link = object.GetHyperlink();
    // Both the value list and the action are dereferenced below, so each is tested first. An
    // object without a complete shop link is still edited, but the fields keep their present
    // values.
    if (link && link->GetType() == Hyperlink::ECommerce && link->GetNameValueList() &&
        link->GetECommActionInfo())
        m_Fields.LoadFromLinkAction(*link->GetNameValueList(), *link->GetECommActionInfo(), GetSiteStoreId(),
                                    GetSiteDomain());
}

void MalsButtonWizard::LoadFromButton(const ObjectLocation& location)
{
    ECommButtonWizard::LoadFromButton(location);
    // A location that holds no object gets only the base class's load.
    if (DrawObject* object = location.GetDrawObject())
        LoadFromLinkObject(*object);
}

void MalsButtonWizard::LoadFromForm(ECommFormObject& form)
{
    // The base load comes first, because the image, description and layout pages below read the
    // form's controls through the visitor.
    ECommButtonWizard::LoadFromForm(form);
    ECommObjectVisitor& items = GetItems();
    const NameValueList& values = form.GetNameValueList();
    const ECommActionInfo& action = form.GetECommActionInfo();
    m_Fields.LoadStart(action, GetSiteStoreId(), GetSiteDomain());
    m_pImage->LoadFromItem(items);
    m_Fields.m_strCurrency = values.GetValue(u"currency");
    m_Fields.m_strCurrencySymbol = action.m_strMalsCurrencySymbol;
    for (int index = 0; index < K::kMaxItems; ++index) {
        // An empty index is skipped rather than ending the loop, so items after a gap are still
        // loaded.
        if (!MalsItemFields::Load(m_Fields.m_Items, index, values, false))
            continue;
        m_pDesc->LoadFromItem(index, items);
        MalsItem& item = m_Fields.m_Items[static_cast<std::size_t>(index)];
        // The quantity option is worked out from the controls found: fixed if there are none, by
        // tick if there is an include box, and EditBox if there is an edit box. The edit box is
        // tested last and so wins when both exist; one whose initial text is 3 gives a default
        // quantity of 3.
        item.m_nQuantityOption = MalsItem::FixedOnForm;
        // The value list can name more items than the form has controls for; those keep
        // FixedOnForm and load no options.
        if (index < items.GetItemCount()) {
            const ECommVisitorItem& controls = items.GetItem(index);
            // The cast gives null for a missing control as well as for one of another type, so one
            // test covers both.
            if (auto* box = dynamic_cast<const WebFormCheckboxObject*>(controls.m_IncludeBox.GetDrawObject()))
                item.m_nQuantityOption =
                    box->GetCheck() ? MalsItem::CheckBoxSelected : MalsItem::CheckBoxNotSelected;
            if (auto* box = dynamic_cast<const WebFormEditObject*>(controls.m_QuantityEdit.GetDrawObject())) {
                item.m_nQuantityOption = MalsItem::EditBox;
                item.m_nDefaultQuantity = ECommNumberText::IntegerValue(box->GetInitialText().ToQString());
            }
            MalsOptionFields::LoadFromForm(item, index, values, controls);
        }
        // Needs only the value list, so it also runs for items without controls.
        MalsQuantityFields::Load(m_Fields.m_Items, index, values, false);
    }
    m_Fields.m_strContinue = values.GetValue(u"return");
    m_Fields.m_strLanguage = values.GetValue(u"lg");
    // Cleared first so that an action without advanced options does not leave earlier ones in
    // place.
    m_Fields.m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = action.GetAdvancedOptions())
        m_Fields.m_AdvancedOptions = *advanced;
    // Asking through a const reference keeps the callback to the array's const members, so the
    // label load cannot alter the items.
    const MalsItemArray& loaded = m_Fields.m_Items;
    m_pLayout->LoadItemLabels(items, K::kMaxItems, [&](int index) { return loaded.InUse(index); });
    m_pLayout->LoadFromForm(form, items);
}

// There is no loop over items here: the merge item page loads the product settings, and the
// currency comes from the form's own members instead of its value list.
void MalsButtonWizard::LoadFromMergeForm(ECommMergeForm& form)
{
    ECommButtonWizard::LoadFromMergeForm(form);
    const ECommActionInfo& action = form.GetECommActionInfo();
    m_Fields.LoadStart(action, GetSiteStoreId(), GetSiteDomain());
    m_pImage->LoadFromItem(GetItems());
    m_pMergeItem->LoadFromMergeForm(form);
    m_Fields.m_strCurrency = form.m_strCurrency;
    m_Fields.m_strCurrencySymbol = form.m_strMalsCurrencySymbol;
    m_pLayout->LoadFromMergeForm(form, GetItems());
    const NameValueList& values = form.GetNameValueList();
    m_Fields.m_strContinue = values.GetValue(u"return");
    m_Fields.m_strLanguage = values.GetValue(u"lg");
    m_Fields.m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = action.GetAdvancedOptions())
        m_Fields.m_AdvancedOptions = *advanced;
}

void MalsButtonWizard::LoadFromRecord(const NameValueList& record)
{
    SetCreating(false);
    m_Fields.LoadFromRecord(record);
}

void MalsButtonWizard::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    m_Fields.SaveToLinkAction(values, action);
}

void MalsButtonWizard::WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const
{
    m_Fields.WriteLinkParameters(values, action);
}

void MalsButtonWizard::SaveToRecord(NameValueList& record) const
{
    m_Fields.SaveToRecord(record);
}

// Returns a new object, or null for a kind that makes none. Forms are also recorded through
// SetBuiltForm or SetBuiltMergeForm.
DrawObject* MalsButtonWizard::CreateObject()
{
    switch (GetButtonKind()) {
    case K::AddForm: {
        auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
        CString failed;
        // A new form is built without a transaction and with the reformat argument always true,
        // whereas UpdateForm passes the user's layout choice.
        MalsFormBuilder::UpdateForm(GetDocument(), nullptr, *form, m_Fields, true, &failed);
        // A picture that failed is reported after the build, and the form is returned all the
        // same.
        ReportFailedPicture(failed);
        SetBuiltForm(form);
        return form;
    }
    case K::RepeatingForm: {
        auto* form = new ECommMergeForm(GetDocument(), ECommActionInfo::Mals, new ECommFormLayoutMgrSimple);
        form->SetAnchorName(MakeUniqueAnchorName(GetDocument()));
        // Its fields come from the database chosen for it.
        m_pMergeItem->ApplyTo(*form, nullptr);
        CString failed;
        MalsFormBuilder::UpdateMergeForm(GetDocument(), nullptr, *form, m_Fields, true, &failed);
        ReportFailedPicture(failed);
        SetBuiltMergeForm(form);
        return form;
    }
    case K::AddLink:
    case K::ViewBasketLink:
    case K::RepeatingLink:
        // Null stands for the missing transaction; UpdateButton takes the same path with a real
        // one.
        return UpdateLinkObject(nullptr);
    case K::RepeatingArea: {
        // The repeating links placed in it take each product's fields and
        // these settings when the area is merged.
        MergeArea* area = CreateRepeatingArea(*m_pMergeItem);
        area->m_strCurrency = m_Fields.m_strCurrency;
        area->m_strMalsCurrencySymbol = m_Fields.m_strCurrencySymbol;
        area->m_strMalsContinue = m_Fields.m_strContinue;
        area->m_strMalsLanguage = m_Fields.m_strLanguage;
        return area;
    }
    default:
        return nullptr;
    }
}

void MalsButtonWizard::UpdateForm(CmdTransaction& transaction)
{
    ECommFormObject* form = GetBuiltForm();
    // Without a built form there is nothing to change, and the transaction is left untouched.
    if (!form)
        return;
    CString failed;
    MalsFormBuilder::UpdateForm(GetDocument(), &transaction, *form, m_Fields,
                                m_Fields.m_Layout.m_bReformatNow, &failed);
    ReportFailedPicture(failed);
}

void MalsButtonWizard::UpdateMergeForm(CmdTransaction& transaction)
{
    ECommMergeForm* form = GetBuiltMergeForm();
    if (!form)
        return;
    // The database settings go onto the form before its contents are rebuilt, in the same order as
    // in CreateObject.
    m_pMergeItem->ApplyTo(*form, &transaction);
    CString failed;
    MalsFormBuilder::UpdateMergeForm(GetDocument(), &transaction, *form, m_Fields,
                                     m_Fields.m_Layout.m_bReformatNow, &failed);
    ReportFailedPicture(failed);
}

DrawObject* MalsButtonWizard::UpdateButton(CmdTransaction& transaction)
{
    return UpdateLinkObject(&transaction);
}

// Serves both new and edited links: m_pLinkObject is null unless LoadFromLinkObject has set it.
// The values and action are written afresh from the fields, not patched into the old link.
DrawObject* MalsButtonWizard::UpdateLinkObject(CmdTransaction* transaction)
{
    NameValueList values;
    ECommActionInfo action;
    m_Fields.WriteLinkFields(values, action);
    return UpdateLink(*m_pImage, m_Fields.m_Button.m_nKind != ECommButtonChoice::None, m_pLinkObject, values,
                      action, transaction);
}
