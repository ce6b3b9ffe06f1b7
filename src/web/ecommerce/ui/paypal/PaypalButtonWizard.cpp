/*
 * Runs the PayPal button wizard from loading an existing object to building or updating one. The
 * constructor copies the remembered fields and creates the pages, a Load method may then replace
 * the fields with those of an edited object, and DoModal picks the opening page from the result.
 * While the sheet is open, the kind in m_Fields decides through FullSequence which pages follow
 * each other and which buttons show. Afterwards CreateObject or one of the Update methods writes
 * m_Fields into a form, a merge form, a code fragment or a linked object. Loading therefore has to
 * come before DoModal.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "commands/web/HyperlinkCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/webinfo/UniqueAnchorName.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizDesc.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizEncrypted.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizExtraInfo.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizFragment.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizImage.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItemMerge.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizLayout.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizQuantity.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"
#include "web/forms/WebFormEditObject.h"

namespace {

using K = PaypalKinds;
using W = PaypalButtonWizard;

// Gives the page order for a kind. A link-only wizard edits just the link, so its sequences have
// no ImagePage: BuyNowLink runs Start, Item, Quantity, ExtraInfo, Payment there, and has ImagePage
// after Start otherwise. UpdateLinkObject relies on that difference to tell the two modes apart.
std::vector<UINT> FullSequence(int kind, bool linkOnly)
{
    if (linkOnly) {
        switch (kind) {
        case K::BuyNowLink:
        case K::CartLink:
            return {W::StartPage, W::ItemPage, W::QuantityPage, W::ExtraInfoPage, W::PaymentPage};
        case K::DonationLink:
            return {W::StartPage, W::ItemPage, W::ExtraInfoPage, W::PaymentPage};
        case K::SubscriptionLink:
            return {W::StartPage, W::SubscriptionPage, W::ExtraInfoPage, W::PaymentPage};
        case K::RepeatingBuyNowLink:
        case K::RepeatingCartLink:
            return {W::StartPage, W::ExtraInfoPage, W::PaymentPage};
        // Form kinds, encrypted buttons and the other kinds not listed above have no link-only
        // sequence and get the start page alone.
        default:
            return {W::StartPage};
        }
    }
    switch (kind) {
    case K::BuyNowForm:
    case K::CartForm:
        return {W::StartPage,    W::ImagePage,     W::ItemPage,    W::DescriptionPage, W::OptionsPage,
                W::QuantityPage, W::ExtraInfoPage, W::PaymentPage, W::LayoutPage};
    case K::BuyNowLink:
    case K::CartLink:
        return {W::StartPage, W::ImagePage, W::ItemPage, W::QuantityPage, W::ExtraInfoPage, W::PaymentPage};
    case K::ViewCartLink:
    case K::CancelSubscriptionLink:
        return {W::StartPage, W::ImagePage};
    case K::DonationForm:
    case K::DonationLink:
        return {W::StartPage, W::ImagePage, W::ItemPage, W::ExtraInfoPage, W::PaymentPage};
    case K::SubscriptionForm:
        return {W::StartPage,   W::ImagePage,     W::SubscriptionPage,
                W::OptionsPage, W::ExtraInfoPage, W::PaymentPage};
    case K::SubscriptionLink:
        return {W::StartPage, W::ImagePage, W::SubscriptionPage, W::ExtraInfoPage, W::PaymentPage};
    // The only sequence with a single page other than StartPage. Since the page has no neighbours
    // here, SetButtonsFor gives it its Back button separately.
    case K::EncryptedButton:
        return {W::EncryptedPage};
    case K::RepeatingBuyNowForm:
    case K::RepeatingCartForm:
        return {W::StartPage,     W::ImagePage,   W::MergeItemPage,
                W::ExtraInfoPage, W::PaymentPage, W::LayoutPage};
    case K::RepeatingBuyNowLink:
    case K::RepeatingCartLink:
        return {W::StartPage, W::ImagePage, W::ExtraInfoPage, W::PaymentPage};
    case K::RepeatingArea:
        return {W::StartPage, W::MergeItemPage};
    case K::CodeFragment:
        return {W::StartPage, W::FragmentPage};
    // A database record has no start page because its kind is fixed by GetKind; DoModal opens
    // ItemPage, the first one here.
    case K::DatabaseRecord:
        return {W::ItemPage, W::DescriptionPage, W::OptionsPage, W::QuantityPage};
    // Also reached while no kind is chosen, so the start page then has no next page.
    default:
        return {W::StartPage};
    }
}

} // namespace

// One static object, made on the first call and shared by all PayPal wizards until the program
// ends. It is returned by reference, so whatever is written to it is what the next wizard's
// constructor copies.
PaypalButtonFields& PaypalButtonWizard::Remembered()
{
    static PaypalButtonFields remembered;
    return remembered;
}

PaypalButtonWizard::PaypalButtonWizard(DornelDoc* document, DrawObject* container, bool linkOnly,
                                       bool databaseItem, bool repeating, QWidget* parent)
    : ECommButtonWizard(LoadResString(IDS_CAPTION), document, container, linkOnly, databaseItem, parent),
      m_Fields(Remembered())
{
    // m_Fields is a copy of the remembered fields, so the resets below leave the shared object as
    // it is.
    setObjectName(QStringLiteral("PaypalButtonWizard"));
    // The addresses and the advanced settings start empty every time.
    m_Fields.m_Payment.m_strSuccessUrl.Empty();
    m_Fields.m_Payment.m_strCancelUrl.Empty();
    m_Fields.m_Payment.m_Advanced.RemoveAll();
    m_Fields.m_Options = PaypalOptionFields();
    m_Fields.m_strEncrypted.Empty();
    m_Fields.m_strPictureUrl.Empty();
    // The description starts empty: the last one may name another
    // document's picture.
    m_Fields.m_Description = ECommItemDescInfo();
    // The pages receive the wizard while it is still being constructed. m_Fields is declared
    // before the page pointers, so it already exists when they are created and is destroyed after
    // them.
    m_pStart = std::make_unique<PaypalButtonWizStart>(*this, repeating);
    m_pImage = std::make_unique<PaypalButtonWizImage>(*this);
    m_pItem = std::make_unique<PaypalButtonWizItem>(*this);
    m_pDesc = std::make_unique<PaypalButtonWizDesc>(*this);
    m_pQuantity = std::make_unique<PaypalButtonWizQuantity>(*this);
    m_pExtraInfo = std::make_unique<PaypalButtonWizExtraInfo>(*this);
    m_pPayment = std::make_unique<PaypalButtonWizPaymentPages>(*this);
    m_pSubscription = std::make_unique<PaypalButtonWizSubscription>(*this);
    m_pEncrypted = std::make_unique<PaypalButtonWizEncrypted>(*this);
    m_pOptions = std::make_unique<PaypalButtonWizOptions>(*this);
    m_pMergeItem = std::make_unique<PaypalButtonWizItemMerge>(*this);
    m_pLayout = std::make_unique<PaypalButtonWizLayout>(*this);
    m_pFragment = std::make_unique<PaypalButtonWizFragment>(*this);
    SetHelpId(HELP_TOPIC);
}

// Defined here, where the page classes are complete types; the header only forward-declares them,
// and unique_ptr can't delete an incomplete type.
PaypalButtonWizard::~PaypalButtonWizard() = default;

INT_PTR PaypalButtonWizard::DoModal()
{
    SetWizardMode();
    // The order of this list is not the order the user sees: OptionsPage, for instance, is added
    // before QuantityPage for every kind, even those that use neither. Back and Next follow
    // GetSequence instead.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             m_pStart.get(), m_pImage.get(), m_pItem.get(), m_pDesc.get(), m_pOptions.get(), m_pQuantity.get(),
             m_pExtraInfo.get(), m_pPayment.get(), m_pSubscription.get(), m_pEncrypted.get(), m_pMergeItem.get(),
             m_pLayout.get(), m_pFragment.get()})
        AddPage(page);
    // The opening page must belong to the kind's sequence, or GetNextPage and GetPreviousPage
    // would both return 0 for it. Records start at ItemPage and encrypted buttons at
    // EncryptedPage, as neither sequence contains StartPage.
    if (IsDatabaseItem())
        SetActivePage(m_pItem.get());
    else if (m_Fields.GetKind() == K::EncryptedButton)
        SetActivePage(m_pEncrypted.get());
    else
        SetActivePage(m_pStart.get());
    return ECommButtonWizard::DoModal();
}

int PaypalButtonWizard::GetKind() const
{
    // For a database item the kind stored in m_Fields is ignored, so callers should ask here and
    // not the fields.
    return IsDatabaseItem() ? K::DatabaseRecord : m_Fields.GetKind();
}

bool PaypalButtonWizard::IsDatabaseKind() const
{
    return K::IsDatabaseKind(GetKind());
}

bool PaypalButtonWizard::IsMergeFormKind() const
{
    return K::IsMergeFormKind(GetKind());
}

bool PaypalButtonWizard::IsButtonKind() const
{
    // A link kind counts as a button only when the wizard also makes the object that carries the
    // link; in link-only mode the same kind gives false.
    return !IsDatabaseItem() && !IsLinkOnly() && K::IsLinkKind(GetKind());
}

bool PaypalButtonWizard::IsFormKind() const
{
    // Defined as what the other tests leave over, so a change to IsDatabaseKind or IsButtonKind
    // changes this answer too.
    return !IsDatabaseItem() && !IsLinkOnly() && !IsDatabaseKind() && !IsButtonKind();
}

bool PaypalButtonWizard::CanShowItemName() const
{
    // Passes GetKind() so that a database item is judged as a record, whatever kind the fields
    // hold.
    return m_Fields.CanShowItemName(GetKind());
}

bool PaypalButtonWizard::CanShowPrice() const
{
    return m_Fields.CanShowPrice(GetKind());
}

bool PaypalButtonWizard::HasNoTextButton() const
{
    return K::HasNoTextButton(GetKind());
}

// Maps a page number to its page object, with null for an unknown number. A new page needs an
// entry here as well as in FullSequence, since GetSequence drops any number that maps to null.
CPropertyPage* PaypalButtonWizard::PageOf(UINT page) const
{
    switch (page) {
    case StartPage:
        return m_pStart.get();
    case ImagePage:
        return m_pImage.get();
    case LayoutPage:
        return m_pLayout.get();
    case MergeItemPage:
        return m_pMergeItem.get();
    case OptionsPage:
        return m_pOptions.get();
    case ItemPage:
        return m_pItem.get();
    case DescriptionPage:
        return m_pDesc.get();
    case QuantityPage:
        return m_pQuantity.get();
    case ExtraInfoPage:
        return m_pExtraInfo.get();
    case PaymentPage:
        return m_pPayment.get();
    case SubscriptionPage:
        return m_pSubscription.get();
    case EncryptedPage:
        return m_pEncrypted.get();
    case FragmentPage:
        return m_pFragment.get();
    default:
        return nullptr;
    }
}

bool PaypalButtonWizard::HasPage(UINT page) const
{
    return PageOf(page) != nullptr;
}

std::vector<UINT> PaypalButtonWizard::GetSequence() const
{
    // Worked out afresh on each call, so a kind changed on the start page takes effect with the
    // next Back or Next.
    std::vector<UINT> sequence = FullSequence(GetKind(), IsLinkOnly());
    std::erase_if(sequence, [this](UINT page) { return !HasPage(page); });
    return sequence;
}

UINT PaypalButtonWizard::GetNextPage(UINT page) const
{
    const std::vector<UINT> sequence = GetSequence();
    const auto at = std::find(sequence.begin(), sequence.end(), page);
    // The end test has to come first, because at + 1 is not valid for a page that wasn't found.
    // For DonationForm, ItemPage (20345) gives ExtraInfoPage (20343), while PaymentPage, the last,
    // gives 0. A page outside the sequence gives 0 as well.
    return at == sequence.end() || at + 1 == sequence.end() ? 0 : *(at + 1);
}

UINT PaypalButtonWizard::GetPreviousPage(UINT page) const
{
    const std::vector<UINT> sequence = GetSequence();
    const auto at = std::find(sequence.begin(), sequence.end(), page);
    return at == sequence.end() || at == sequence.begin() ? 0 : *(at - 1);
}

void PaypalButtonWizard::SetButtonsFor(UINT page)
{
    // Without a kind the sequence is StartPage alone, and the code below would take it for the
    // last page and enable Finish. The early return shows Finish disabled until a kind is chosen.
    if (page == StartPage && GetKind() == K::None) {
        SetWizardButtons(PSWIZB_DISABLEDFINISH);
        return;
    }
    DWORD buttons = 0;
    const bool first = GetPreviousPage(page) == 0;
    if (!first && !(page == EncryptedPage && !IsCreating()))
        buttons |= PSWIZB_BACK;
    // The encrypted page goes back to the start page when it makes a new one.
    if (page == EncryptedPage && IsCreating())
        buttons |= PSWIZB_BACK;
    // The last page of the sequence offers Finish and the others Next. With ViewCartLink outside
    // link-only mode, StartPage gets Next alone and ImagePage gets Back and Finish.
    buttons |= GetNextPage(page) == 0 ? PSWIZB_FINISH : PSWIZB_NEXT;
    SetWizardButtons(buttons);
}

void PaypalButtonWizard::LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action)
{
    SetCreating(false);
    m_Fields.LoadFromLinkAction(values, action);
}

void PaypalButtonWizard::LoadFromLinkObject(DrawObject& object)
{
    SetCreating(false);
    // Kept without ownership as the object UpdateLinkObject will change; it stays null when a new
    // button is made.
    m_pLinkObject = &object;
    m_pImage->LoadFromObject(&object);
    const Hyperlink* link = object.GetHyperlink();
    // The type and both pointers are tested before they are dereferenced. If the object has no
    // e-commerce link, its image has still been loaded and m_Fields keeps its values.
    if (link && link->GetType() == Hyperlink::ECommerce && link->GetNameValueList() &&
        link->GetECommActionInfo())
        m_Fields.LoadFromLinkAction(*link->GetNameValueList(), *link->GetECommActionInfo());
}

void PaypalButtonWizard::LoadFromButton(const ObjectLocation& location)
{
    ECommButtonWizard::LoadFromButton(location);
    if (DrawObject* object = location.GetDrawObject())
        LoadFromLinkObject(*object);
}

void PaypalButtonWizard::LoadFromForm(ECommFormObject& form)
{
    ECommButtonWizard::LoadFromForm(form);
    // The pages read GetItems(), so the base class load has to run before them.
    m_pImage->LoadFromItem(GetItems());
    m_pDesc->LoadFromItem(0, GetItems());
    m_pLayout->LoadFromPaypalForm(form, GetItems());
    const NameValueList& values = form.GetNameValueList();
    ECommVisitorItem& item = GetItems().GetItem(0);
    // The cast gives null both when the item has no quantity object and when that object is not an
    // edit box; either way the quantity counts as not editable on the page.
    auto* box = dynamic_cast<WebFormEditObject*>(item.m_QuantityEdit.GetDrawObject());
    m_Fields.m_Quantity.m_bEditBoxOnPage = box != nullptr;
    if (box) {
        const int quantity = ECommNumberText::IntegerValue(box->GetInitialText().ToQString());
        // A quantity below 1 becomes 1: an initial text of "3" gives 3, while "0" or "-2" gives 1.
        m_Fields.m_Quantity.m_nQuantity = quantity > 0 ? quantity : 1;
    }
    // Runs after the quantity box has been read, so where both set the same field the form's
    // stored values win.
    m_Fields.LoadFromFormFields(values, form.GetECommActionInfo());
    m_Fields.m_Options.LoadFromForm(values, item);
}

void PaypalButtonWizard::LoadFromMergeForm(ECommMergeForm& form)
{
    ECommButtonWizard::LoadFromMergeForm(form);
    m_pImage->LoadFromItem(GetItems());
    m_pLayout->LoadFromMergeForm(form, GetItems());
    m_pMergeItem->LoadFromPaypalMergeForm(form);
    const NameValueList& values = form.GetNameValueList();
    // Only the start, extra info and payment parts and the currency are loaded into m_Fields. The
    // item's own settings went to the merge item page above, and the other fields keep what the
    // constructor left in them.
    m_Fields.m_Start.Load(values, form.GetECommActionInfo());
    m_Fields.m_ExtraInfo.Load(values);
    m_Fields.m_Payment.Load(values, form.GetECommActionInfo());
    const int currency = ECommCurrencyTable::FindCurrency(form.m_strCurrency);
    // FindCurrency reports an unknown code with a negative number, which must not be kept as an
    // index; entry 0 is used instead.
    m_Fields.m_Item.m_nCurrency = currency < 0 ? 0 : currency;
}

void PaypalButtonWizard::LoadFromRecord(const NameValueList& record)
{
    SetCreating(false);
    m_Fields.LoadFromRecord(record);
}

void PaypalButtonWizard::SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const
{
    m_Fields.SaveToLinkAction(values, action);
}

void PaypalButtonWizard::SaveToRecord(NameValueList& record) const
{
    m_Fields.SaveToRecord(record);
}

// Builds a new object for the chosen kind without a transaction and records it through a SetBuilt
// method, except in the link case. The result can be null, so the caller has to test it.
DrawObject* PaypalButtonWizard::CreateObject()
{
    switch (GetKind()) {
    case K::BuyNowForm:
    case K::CartForm:
    case K::DonationForm:
    case K::SubscriptionForm:
    case K::EncryptedButton: {
        auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
        CString failed;
        // A new form has no layout to preserve, so reformatting is always on here, unlike in
        // UpdateForm.
        PaypalFormBuilder::UpdateForm(GetDocument(), nullptr, *form, m_Fields, true, &failed);
        // A failed load only brings up a warning; the form is still recorded and returned.
        if (!failed.IsEmpty())
            MessageBoxService::ShowText(ECommButtonBuilder::IDS_FAILED_TO_LOAD, failed, MB_OK | MB_ICONWARNING, this);
        SetBuiltForm(form);
        return form;
    }
    case K::RepeatingBuyNowForm:
    case K::RepeatingCartForm: {
        auto* form = new ECommMergeForm(GetDocument(), ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
        // The anchor name is made unique within the document before the form's content is built.
        form->SetAnchorName(MakeUniqueAnchorName(GetDocument()));
        // Its fields come from the database chosen for it.
        m_pMergeItem->ApplyTo(*form, nullptr);
        PaypalFormBuilder::UpdateMergeForm(GetDocument(), nullptr, *form, m_Fields,
                                           ECommCurrencyTable::GetCurrencyCode(m_Fields.m_Item.m_nCurrency),
                                           true);
        SetBuiltMergeForm(form);
        return form;
    }
    case K::CodeFragment: {
        DrawObject* fragment = m_pFragment->Create();
        SetBuiltOther(fragment);
        return fragment;
    }
    default:
        // A button carrying its link, when the kind has the image page.
        return IsButtonKind() ? UpdateLinkObject(nullptr) : nullptr;
    }
}

void PaypalButtonWizard::UpdateForm(CmdTransaction& transaction)
{
    ECommFormObject* form = GetBuiltForm();
    if (!form)
        return;
    bool reformat = m_Fields.m_Layout.m_bReformatNow;
    // Only the BuyNowForm and CartForm sequences among the plain forms contain LayoutPage, where
    // the reformat choice belongs. For other kinds AskReformat settles it, and a false result
    // leaves the form unchanged.
    if (GetKind() != K::BuyNowForm && GetKind() != K::CartForm)
        if (!AskReformat(reformat))
            return;
    CString failed;
    PaypalFormBuilder::UpdateForm(GetDocument(), &transaction, *form, m_Fields, reformat, &failed);
    if (!failed.IsEmpty())
        MessageBoxService::ShowText(ECommButtonBuilder::IDS_FAILED_TO_LOAD, failed, MB_OK | MB_ICONWARNING, this);
}

void PaypalButtonWizard::UpdateMergeForm(CmdTransaction& transaction)
{
    ECommMergeForm* form = GetBuiltMergeForm();
    if (!form)
        return;
    // The database choice is applied before the form is rebuilt, in the same order as in
    // CreateObject and within the same transaction as the rebuild.
    m_pMergeItem->ApplyTo(*form, &transaction);
    PaypalFormBuilder::UpdateMergeForm(GetDocument(), &transaction, *form, m_Fields,
                                       ECommCurrencyTable::GetCurrencyCode(m_Fields.m_Item.m_nCurrency),
                                       m_Fields.m_Layout.m_bReformatNow);
}

DrawObject* PaypalButtonWizard::UpdateButton(CmdTransaction& transaction)
{
    return UpdateLinkObject(&transaction);
}

DrawObject* PaypalButtonWizard::UpdateLinkObject(CmdTransaction* transaction)
{
    NameValueList values;
    ECommActionInfo action;
    m_Fields.WriteLinkFields(values, action);
    // Tells the two modes apart by the page after StartPage. For CartLink that is ImagePage
    // (20075) in the full wizard, so the button is placed with its image; in link-only mode it is
    // ItemPage (20345), so only the link is applied.
    if (HasPage(ImagePage) && GetNextPage(StartPage) == ImagePage)
        return PlaceLinkedButton(*m_pImage, m_pLinkObject, values, action, transaction);
    // Without the button image page (the hyperlink dialog's wizard) the
    // link goes onto the edited object.
    return ApplyLink(m_pLinkObject, values, action, transaction);
}
