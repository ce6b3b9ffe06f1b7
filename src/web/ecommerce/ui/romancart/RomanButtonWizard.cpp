/*
 * Runs the RomanCart button wizard from loading an existing object to building or updating the
 * result. The pages share one set of fields: a load fills it, the pages edit it for the current
 * item, and the create, update and save methods hand it to the builders or write it out. Loads
 * must come after construction, because the start page's constructor puts remembered values into
 * the same fields, and before DoModal. Creating passes no transaction to the builders, while
 * updating passes the caller's. The kind decides which build is used and whether the result counts
 * as a form or a button.
 */
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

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
#include "web/ecommerce/ECommFormLayoutMgrSearch.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/romancart/RomanOptionFields.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizDesc.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizExtra.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizImage.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItem.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizItemMerge.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizLayout.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizOptions.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizQuantity.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizSearch.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizShipping.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizStart.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormEditObject.h"

namespace {

using K = RomanKinds;
using W = RomanButtonWizard;

} // namespace

// Made on the first call and shared by every wizard. Callers get a reference, so a write to it is
// at once what the next wizard starts from.
RomanButtonWizard::Memory& RomanButtonWizard::Remembered()
{
    static Memory memory;
    return memory;
}

RomanButtonWizard::RomanButtonWizard(DornelDoc* document, DrawObject* container, bool linkOnly,
                                     bool databaseItem, bool repeating, QWidget* parent)
    : ECommButtonWizard(LoadResString(IDS_CAPTION), document, container, linkOnly, databaseItem, parent)
{
    setObjectName(QStringLiteral("RomanButtonWizard"));
    // Set before the pages are made, since each page's constructor receives this wizard and may
    // already use its fields; the start page's does.
    m_Fields.m_bDatabaseRecord = databaseItem;
    m_Fields.m_bAdvancedTax = IsAdvancedTax();
    m_pStart = std::make_unique<RomanButtonWizStart>(*this, repeating);
    m_pItem = std::make_unique<RomanButtonWizItem>(*this);
    m_pQuantity = std::make_unique<RomanButtonWizQuantity>(*this);
    m_pShipping = std::make_unique<RomanButtonWizShipping>(*this);
    m_pImage = std::make_unique<RomanButtonWizImage>(*this);
    m_pDesc = std::make_unique<RomanButtonWizDesc>(*this);
    // No button until the image page is passed or one is loaded: a form
    // finished earlier keeps its own.
    m_Fields.m_Button.m_nKind = ECommButtonChoice::None;
    m_pOptions = std::make_unique<RomanButtonWizOptions>(*this);
    m_pSearch = std::make_unique<RomanButtonWizSearch>(*this);
    m_pLayout = std::make_unique<RomanButtonWizLayout>(*this);
    m_pMergeItem = std::make_unique<RomanButtonWizItemMerge>(*this);
    m_pExtra = std::make_unique<RomanButtonWizExtra>(*this);
    SetHelpId(HELP_TOPIC);
}

RomanButtonWizard::~RomanButtonWizard() = default;

// Begins at the first item whatever was loaded. Every page is added whatever the kind, because
// Back and Next go by the page numbers that the pages answer and not by the order here. A database
// record has its kind fixed, so it opens on the item page instead of the start page.
INT_PTR RomanButtonWizard::DoModal()
{
    SetWizardMode();
    m_nCurrentItem = 0;
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             m_pStart.get(), m_pImage.get(), m_pItem.get(), m_pDesc.get(), m_pOptions.get(),
             m_pQuantity.get(), m_pShipping.get(), m_pSearch.get(), m_pLayout.get(), m_pMergeItem.get(),
             m_pExtra.get()})
        AddPage(page);
    SetActivePage(IsDatabaseItem() ? static_cast<CPropertyPage*>(m_pItem.get())
                                   : static_cast<CPropertyPage*>(m_pStart.get()));
    return ECommButtonWizard::DoModal();
}

// Gives 0 when there is no document or it has no shop settings, so callers need no null test of
// their own.
int RomanButtonWizard::GetSiteStoreId() const
{
    const ECommConfigInfo* config = GetDocument() ? GetDocument()->GetECommConfig() : nullptr;
    return config ? config->m_nRomanStoreId : 0;
}

bool RomanButtonWizard::IsAdvancedTax() const
{
    const ECommConfigInfo* config = GetDocument() ? GetDocument()->GetECommConfig() : nullptr;
    return config && config->m_bRomanAdvancedTax;
}

bool RomanButtonWizard::IsDatabaseKind() const
{
    return K::IsDatabaseKind(GetButtonKind());
}

bool RomanButtonWizard::IsMergeFormKind() const
{
    return K::IsMergeFormKind(GetButtonKind());
}

// Link kinds count as buttons only when an object is placed. In a link-only wizard both this and
// IsFormKind are false.
bool RomanButtonWizard::IsButtonKind() const
{
    const int kind = GetButtonKind();
    return !IsLinkOnly() && (kind == K::AddLink || kind == K::ViewBasketLink || kind == K::RepeatingLink);
}

// Everything that is not a button kind falls here, so a repeating area counts as a form, and so
// does a wizard with no kind chosen.
bool RomanButtonWizard::IsFormKind() const
{
    return !IsLinkOnly() && !IsButtonKind();
}

bool RomanButtonWizard::HasNoTextButton() const
{
    return K::HasNoTextButton(GetButtonKind());
}

// The caller says whether the current item is in use, so a page can ask about a state it has not
// stored yet. The search itself is left to the item list, which gets the item limit, whether this
// is a new object, and a test for items that were already initialised. A database record holds a
// single item, so it has no next one.
int RomanButtonWizard::NextItemIndex(bool currentInUse) const
{
    if (IsDatabaseItem())
        return -1;
    return m_Fields.m_Items.NextIndex(m_nCurrentItem, currentInUse, K::kMaxItems, IsCreating(),
                                      [](const RomanItem& item) { return item.m_bInitialised; });
}

// Uses the stored in-use state of the current item. On false nothing has changed; on true the new
// item exists in the list, ready for the pages to show.
bool RomanButtonWizard::AdvanceItem()
{
    const int next = NextItemIndex(m_Fields.m_Items.InUse(m_nCurrentItem));
    if (next < 0)
        return false;
    m_nCurrentItem = next;
    m_Fields.m_Items.Grow(next);
    return true;
}

// Goes back by exactly one, from item 3 to item 2 for example. At item 0 it returns false and the
// index stays, so it can never become negative.
bool RomanButtonWizard::PreviousItem()
{
    if (m_nCurrentItem < 1)
        return false;
    --m_nCurrentItem;
    return true;
}

// Tests only the limit, not whether the current item is in use, which NextItemIndex takes into
// account. With a limit of 100 items, index 98 can still advance and index 99 cannot.
bool RomanButtonWizard::CanAdvanceItem() const
{
    return !IsDatabaseItem() && m_nCurrentItem < K::kMaxItems - 1;
}

void RomanButtonWizard::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    // The hyperlink dialog's wizard: the action holds the kind and store.
    LoadFromLinkDialog(values, action);
}

// Kind and store are loaded first, replacing what the start page's constructor remembered, and the
// item's values follow.
void RomanButtonWizard::LoadFromLinkDialog(const NameValueList& values, const ECommActionInfo& action)
{
    SetCreating(false);
    m_Fields.LoadStart(action, GetSiteStoreId());
    m_Fields.LoadFromLinkAction(values, action);
}

// Keeps a plain pointer to the object, which the wizard does not own and which must stay alive
// until UpdateLinkObject has used it. If the object has no shop link, or the link lacks its values
// or its action, only the picture is loaded and the fields keep their starting values.
void RomanButtonWizard::LoadFromLinkObject(DrawObject& object)
{
    SetCreating(false);
    m_pLinkObject = &object;
    m_pImage->LoadFromObject(&object);
    const Hyperlink* link = object.GetHyperlink();
    if (link && link->GetType() == Hyperlink::ECommerce && link->GetNameValueList() &&
        link->GetECommActionInfo()) {
        m_Fields.LoadStart(*link->GetECommActionInfo(), GetSiteStoreId());
        m_Fields.LoadFromLinkAction(*link->GetNameValueList(), *link->GetECommActionInfo());
    }
}

// A location without a drawn object gets only the base class's load.
void RomanButtonWizard::LoadFromButton(const ObjectLocation& location)
{
    ECommButtonWizard::LoadFromButton(location);
    if (DrawObject* object = location.GetDrawObject())
        LoadFromLinkObject(*object);
}

// The base load comes first, as the form's items are read right after it. The order of the
// following steps matters too: quantity boxes, then the form's hidden fields, then the controls
// that belong to each item found.
void RomanButtonWizard::LoadFromForm(ECommFormObject& form)
{
    ECommButtonWizard::LoadFromForm(form);
    ECommObjectVisitor& items = GetItems();
    m_pImage->LoadFromItem(items);
    m_Fields.m_SearchTarget = form.GetTarget();
    // The boxes first: an item with a quantity box takes its quantity
    // from the box, not from a hidden field.
    for (int index = 0; index < items.GetItemCount() && index < K::kMaxItems; ++index) {
        // The cast gives null when the item has no such control or one of another type, and the
        // item is then left alone. Grow makes room up to the index, so a box on the third item
        // alone still gets its place.
        ECommVisitorItem& controls = items.GetItem(index);
        if (auto* box = dynamic_cast<WebFormEditObject*>(controls.m_QuantityEdit.GetDrawObject())) {
            RomanItem& item = m_Fields.m_Items.Grow(index);
            item.m_bQuantityEditBox = true;
            item.m_nDefaultQuantity = ECommNumberText::IntegerValue(box->GetInitialText().ToQString());
        }
    }
    m_Fields.LoadFromFormFields(form.GetNameValueList(), form.GetECommActionInfo(), GetSiteStoreId());
    // Stops at the first index the fields do not hold, even if the form has more items. The tick
    // box is read for each item held, but options and description only for those in use.
    for (int index = 0; index < items.GetItemCount() && index < K::kMaxItems; ++index) {
        if (!m_Fields.m_Items.Holds(index))
            break;
        RomanItem& item = m_Fields.m_Items[static_cast<std::size_t>(index)];
        if (auto* box =
                dynamic_cast<WebFormCheckboxObject*>(items.GetItem(index).m_IncludeBox.GetDrawObject())) {
            item.m_bAddedIfSelected = true;
            item.m_bInitiallySelected = box->GetCheck();
        }
        if (item.m_bInUse) {
            RomanOptionFields::LoadFromForm(item, index, form.GetNameValueList(), items.GetItem(index));
            m_pDesc->LoadFromItem(index, items);
        }
    }
    // Emptied first, so that a form without advanced options does not keep those from before.
    m_Fields.m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = form.GetECommActionInfo().GetAdvancedOptions())
        m_Fields.m_AdvancedOptions = *advanced;
    m_pLayout->LoadFromRomanForm(form, items);
}

// There is no loop over items here, since a repeating form takes its products from a database. The
// basket flags are stored on the form itself and are copied after LoadStart, so the form's values
// are the ones that remain.
void RomanButtonWizard::LoadFromMergeForm(ECommMergeForm& form)
{
    ECommButtonWizard::LoadFromMergeForm(form);
    m_pImage->LoadFromItem(GetItems());
    m_pMergeItem->LoadFromMergeForm(form);
    m_pLayout->LoadFromMergeForm(form, GetItems());
    m_Fields.LoadStart(form.GetECommActionInfo(), GetSiteStoreId());
    m_Fields.m_Basket.clear = form.m_bRomanClearBasket;
    m_Fields.m_Basket.display = form.m_bRomanDisplayCart;
    m_Fields.m_AdvancedOptions.RemoveAll();
    if (const NameValueList* advanced = form.GetECommActionInfo().GetAdvancedOptions())
        m_Fields.m_AdvancedOptions = *advanced;
}

// Loads no kind or store: the constructor's database flag already fixes the kind.
void RomanButtonWizard::LoadFromRecord(const NameValueList& record)
{
    SetCreating(false);
    m_Fields.LoadFromRecord(record);
}

void RomanButtonWizard::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    m_Fields.SaveToLinkAction(values, action);
}

void RomanButtonWizard::WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const
{
    m_Fields.WriteLinkParameters(values, action);
}

void RomanButtonWizard::SaveToRecord(NameValueList& record) const
{
    m_Fields.SaveToRecord(record);
}

// Returns null for a kind that has no case here. New forms are always laid out, hence the true
// passed for reformatting, as there is no earlier layout to keep.
DrawObject* RomanButtonWizard::CreateObject()
{
    switch (GetButtonKind()) {
    case K::AddForm:
    case K::SearchForm: {
        // The casts give both branches one common type, which the conditional operator needs. The
        // layout manager is chosen here by kind and handed to the new form.
        auto* manager = GetButtonKind() == K::SearchForm
                            ? static_cast<ECommFormLayoutMgr*>(new ECommFormLayoutMgrSearch)
                            : static_cast<ECommFormLayoutMgr*>(new ECommFormLayoutMgrSimple);
        auto* form = new ECommFormObject(manager);
        // The builder can name a picture that failed. That is reported to the user, but the form
        // is still kept and returned.
        CString failed;
        RomanFormBuilder::UpdateForm(GetDocument(), nullptr, *form, m_Fields, true, &failed);
        ReportFailedPicture(failed);
        SetBuiltForm(form);
        return form;
    }
    case K::RepeatingForm: {
        auto* form = new ECommMergeForm(GetDocument(), ECommActionInfo::Roman, new ECommFormLayoutMgrSimple);
        form->SetAnchorName(MakeUniqueAnchorName(GetDocument()));
        // Its fields come from the database chosen for it.
        m_pMergeItem->ApplyTo(*form, nullptr);
        CString failed;
        RomanFormBuilder::UpdateMergeForm(GetDocument(), nullptr, *form, m_Fields, true, &failed);
        ReportFailedPicture(failed);
        SetBuiltMergeForm(form);
        return form;
    }
    case K::AddLink:
    case K::ViewBasketLink:
    case K::RepeatingLink:
        return UpdateLinkObject(nullptr);
    case K::RepeatingArea: {
        // The repeating links placed in it take each product's fields and
        // these basket settings when the area is merged.
        MergeArea* area = CreateRepeatingArea(*m_pMergeItem);
        area->m_bRomanClearBasket = m_Fields.m_Basket.clear;
        area->m_bRomanDisplayCart = m_Fields.m_Basket.display;
        return area;
    }
    default:
        return nullptr;
    }
}

// Does nothing without a built form. An AddForm takes the layout page's choice on reformatting;
// for the other kinds the user is asked, and a refusal returns before anything in the form is
// touched.
void RomanButtonWizard::UpdateForm(CmdTransaction& transaction)
{
    ECommFormObject* form = GetBuiltForm();
    if (!form)
        return;
    bool reformat = m_Fields.m_Layout.m_bReformatNow;
    if (GetButtonKind() != K::AddForm)
        if (!AskReformat(reformat))
            return;
    CString failed;
    RomanFormBuilder::UpdateForm(GetDocument(), &transaction, *form, m_Fields, reformat, &failed);
    ReportFailedPicture(failed);
}

void RomanButtonWizard::UpdateMergeForm(CmdTransaction& transaction)
{
    ECommMergeForm* form = GetBuiltMergeForm();
    if (!form)
        return;
    // Same order as in CreateObject: the database choice is put on the form before the builder
    // makes its fields.
    m_pMergeItem->ApplyTo(*form, &transaction);
    CString failed;
    RomanFormBuilder::UpdateMergeForm(GetDocument(), &transaction, *form, m_Fields, m_Fields.m_Layout.m_bReformatNow,
                                      &failed);
    ReportFailedPicture(failed);
}

DrawObject* RomanButtonWizard::UpdateButton(CmdTransaction& transaction)
{
    return UpdateLinkObject(&transaction);
}

// Serves both creating and editing. A new link arrives with a null transaction and normally no
// loaded object, while an edit hands over the object kept by LoadFromLinkObject.
DrawObject* RomanButtonWizard::UpdateLinkObject(CmdTransaction* transaction)
{
    NameValueList values;
    ECommActionInfo action;
    m_Fields.WriteLinkFields(values, action);
    // The second argument is false while the button choice is None, which is what the constructor
    // sets until the image page is passed or a button is loaded.
    return UpdateLink(*m_pImage, m_Fields.m_Button.m_nKind != ECommButtonChoice::None, m_pLinkObject, values,
                      action, transaction);
}
